#pragma once
// The client's one watch on its requests' answers. It ends a wait that no
// answer ends as a failed connect does: one log line, the connection
// closed, the loading mask removed, a quick start ended,
// "UI_Network_ConnectFailed" shown and the login stage requested.
//
// It watches two kinds of wait:
// - the request of the login road that waits for its answer (the
//   registration, the login, the role list, the role creation, the role
//   login and the first pet), told by Watch and Answered: it ends when the
//   connection closes before the answer comes (or was gone when the request
//   was made), or after kAnswerSeconds without an answer; a close in the
//   login stage asks for the stage already current, which changes nothing,
//   so without the watch the road's screens would wait behind the mask for
//   ever;
// - any request behind the loading mask, in every stage: the mask stays
//   until what answers the request removes it (its reply, its result, a
//   change of stage). When it has been up kAnswerSeconds since it was last
//   raised, with no request sent and no answer of the login road since, the
//   wait ends.
// Main thread.
#include "network/kxMsgMgr.h"

class AnswerWatch {
public:
    // How long a request may wait for its answer, in seconds.
    static constexpr int kAnswerSeconds = 10;

    // `msgCmd` of the login road has just been sent and waits for its
    // answer; it replaces the request watched before.
    static void Watch(int msgCmd);
    // Builds the request `msgCmd` with `build` (as kxMsgMgr::SendRequest
    // does), sends it and watches it when it was built, whether or not it
    // left: on a connection already gone the wait ends at the next look.
    template <class Build>
    static void Send(int msgCmd, Build&& build) {
        bool built = false;
        kxMsgMgr::SendRequest([&](Packet* packet) { return built = build(packet); });
        if (built) Watch(msgCmd);
    }
    // The answer to `msgCmd` of the login road (its reply or its generic
    // result) has come.
    static void Answered(int msgCmd);
    // Ends a wait when the connection has closed or the time is up; once a
    // frame, after the frame's messages have been handled.
    static void Update();
    // Forgets the login road's request watched (a new login stage).
    static void Forget();
    // The login road's request watched, 0 for none.
    static int Watched();
};
