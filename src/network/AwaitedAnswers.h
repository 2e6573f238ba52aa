#pragma once
// The client's own requests that wait for their answer, each on its own, in
// the order they left. Every request that leaves through kxMsgMgr is noted
// here with its kind (its id and its sub_cmd, 0 for a request without one)
// and the moment it left, on the steady clock. The dispatcher hands an
// answer on only while a request of its kind waits (AnswerTable): a reply
// once per waiting request, the generic result once, which ends the wait.
//
// Some waits are watched, and end when their time runs out (AnswerWatch asks
// with TakeEnded):
// - a request of the login road (WatchRoad), with or without the mask, in
//   every stage; a close of its connection ends it too;
// - a request behind the loading mask: sent while the mask is up, or in the
//   frame the mask is raised. It is watched until its result comes or the
//   stage changes (which closes the mask with the other screens); a mask
//   removed by anything else changes nothing.
// Nothing of a connection's waits outlives it. Main thread.
class AwaitedAnswers final {
public:
    // Stands for every sub_cmd of a request.
    static constexpr int kAnySubCmd = -1;

    // A request of kind (requestId, subCmd) has been handed to the connection.
    // It is watched when the loading mask is up.
    static void Sent(int requestId, int subCmd);
    // A frame's message pump begins: requests sent from now on are this frame's.
    static void Pumped();
    // The loading mask has been raised, or raised again: the requests sent
    // since the frame's pump wait behind it.
    static void MaskRaised();
    // The request `requestId` just sent is the login road's: it is watched,
    // with or without the mask, whatever the stage.
    static void WatchRoad(int requestId);
    // The login road's request `requestId` could not leave (the connection
    // is gone): it ends as a request whose connection closed.
    static void RoadRequestUnsent(int requestId);

    // The generic result for (requestId, subCmd) has come: whether a request
    // of exactly that kind waited. The oldest such wait ends.
    static bool Result(int requestId, int subCmd);
    // The reply `replyId` to a request of kind (requestId, subCmd), subCmd
    // kAnySubCmd for any: whether a request of that kind waits that has not
    // had this reply yet; the oldest such has had it now.
    static bool Reply(int replyId, int requestId, int subCmd);
    // Whether a request of exactly the kind (requestId, subCmd) waits.
    static bool Waits(int requestId, int subCmd);
    // Whether the oldest request of kind (requestId, subCmd) that waits has
    // had the reply `replyId`; false when none waits.
    static bool HadReply(int replyId, int requestId, int subCmd);
    // How many requests wait for their result.
    static int Outstanding();
    // Forgets the waits of every request `requestId`.
    static void Forget(int requestId);
    // Forgets every wait, watched or not (a new login stage, a watch that
    // gave up).
    static void ForgetAll();
    // The connection is gone and what it brought has been handed on: no
    // answer comes. Every wait goes; a watched request of the login road is
    // kept as lost, for TakeEnded.
    static void ConnectionGone();
    // A new connection begins: no answer to a request of an earlier one
    // comes on it. Every wait goes.
    static void ConnectionBegins();

    // How a watched wait ended without its answer.
    struct Ended {
        int requestId = 0;
        bool road = false;    // the login road's request
        bool closed = false;  // its connection closed (else its time ran out)
    };
    // Whether any wait is watched, or lost; reads no clock.
    static bool Watching();
    // Takes the first watched wait that ended without its answer: one lost
    // with its connection, else the oldest whose `waitMilliseconds` have
    // passed at `now` (steady milliseconds). False when none has.
    static bool TakeEnded(long long now, long long waitMilliseconds, Ended* ended);
    // The oldest request of the login road watched now (or lost), 0 for none.
    static int WatchedRoad();
};
