#pragma once
// Prints every message the client sends and every one it receives, with its
// id and message name (never a body: no password form, digest or ticket),
// and tells how many requests still wait for their generic result (the
// client's own count: a result answers the request of the kind it names,
// and a closed connection answers none of them).
#include <functional>
#include <string>

class HeadlessTraffic {
public:
    using Output = std::function<void(const std::string& line)>;

    // Lines go to `output`, or to standard output when it is empty.
    explicit HeadlessTraffic(Output output = Output());
    // Stops watching (when the message manager is still there).
    ~HeadlessTraffic();

    HeadlessTraffic(const HeadlessTraffic&) = delete;
    HeadlessTraffic& operator=(const HeadlessTraffic&) = delete;

    // Starts watching the message manager's traffic; `frame` is the frame
    // the lines are printed with (the one being run).
    void Watch(const unsigned long* frame);
    void Stop();

    // Requests sent (the heartbeat aside) whose generic result has not come
    // on the connection still up; those of a closed connection are forgotten.
    int Outstanding();

    // "CltAskLoginQue" for a request 1020, "heartbeat" for 1001, "unknown"
    // for an id without a message.
    static std::string MessageName(bool outgoing, int msgCmd);

private:
    void Report(bool outgoing, int msgCmd, int bodyLength);

    Output mOutput;
    const unsigned long* mFrame = nullptr;
    bool mWatching = false;
};
