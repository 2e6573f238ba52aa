#pragma once
// The client's own requests that still wait for their answer, counted by
// kind: the request's id and its sub_cmd (0 for a request without one).
// Every request that leaves through kxMsgMgr counts itself here, so an
// answer that opens a screen or changes the stage can tell whether the
// client asked for it: it acts only while a request of its kind waits, and
// only once per request; anything else a server sends is logged and
// dropped.
//
// A request is answered by its generic result (CltInfoResult), which ends
// its wait; a reply message of its own comes before that result, once per
// request. The waits are forgotten when the connection is gone. Main thread.
class AwaitedAnswers final {
public:
    // A request of kind (requestId, subCmd) has been handed to the connection.
    static void Sent(int requestId, int subCmd);
    // The generic result for (requestId, subCmd) has come: whether a request
    // of that kind waited; its wait ends either way (a refusal answers too).
    static bool Result(int requestId, int subCmd);
    // The reply `replyId` to a request of kind (requestId, subCmd) has come:
    // whether a request of that kind waits that has not had this reply yet.
    static bool Reply(int replyId, int requestId, int subCmd);
    // How many requests of every kind wait for their result.
    static int Outstanding();
    // Forgets the waits of every kind of request `requestId`.
    static void Forget(int requestId);
    // Forgets every wait (the connection is gone, or a new login begins).
    static void ForgetAll();

    // Logs that the answer `answerId` (for the request `requestId`,
    // `subCmd`) came with no request of its kind waiting, and is dropped.
    static void LogDropped(int answerId, int requestId, int subCmd);

    // The last request sent (not the heartbeat), 0 for none, and when it was
    // sent (wall-clock milliseconds).
    static int LastRequest();
    static long long LastRequestAt();
};
