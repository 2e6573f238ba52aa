#pragma once
// The client's one watch on its requests' answers. The waits themselves are
// the client's waiting requests (AwaitedAnswers), each timed from the moment
// it left on the steady clock: a request of the login road (sent with Send)
// and any request behind the loading mask. A wait ends with its own answer,
// its result; one behind the mask also with a change of stage. A wait whose
// time runs out, or a login road's request whose connection closes before
// its answer (or was gone when it was made), ends as a failed connect does:
// one log line, the connection closed, the loading mask removed, a quick
// start ended, "UI_Network_ConnectFailed" shown and the login stage
// requested. Main thread.
#include "network/AwaitedAnswers.h"
#include "network/kxMsgMgr.h"

class AnswerWatch {
public:
    // How long a request may wait for its answer, in seconds.
    static constexpr int kAnswerSeconds = 10;

    // Builds the login road's request `msgCmd` with `build` (as
    // kxMsgMgr::SendRequest does), sends it and watches it when it was built,
    // whether or not it left: on a connection already gone the wait ends at
    // the next look.
    template <class Build>
    static void Send(int msgCmd, Build&& build) {
        bool built = false;
        const bool sent = kxMsgMgr::SendRequest([&](Packet* packet) { return built = build(packet); });
        if (sent) {
            AwaitedAnswers::WatchRoad(msgCmd);
        } else if (built) {
            AwaitedAnswers::RoadRequestUnsent(msgCmd);
        }
    }
    // Ends a wait when its connection has closed or its time is up; once a
    // frame, after the frame's messages have been handled.
    static void Update();
    // The login road's request watched, 0 for none.
    static int Watched();
};
