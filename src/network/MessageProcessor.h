#pragma once
// The receive queue: the hand-over point between the network thread, which
// appends each received message, and the main thread, which takes them all
// once a frame and dispatches them by message id. It is the only container
// the two threads share; its lock is never held while a handler runs.
#include <functional>

class MessageProcessor {
public:
    // Appends a copy of the body as a RecvBuffer, under the lock; a null
    // body is dropped. Network thread.
    static void RecvMessage(int msg_cmd, const void* body, int length);
    // Called with each message's id and body length just before it is
    // dispatched. Main thread.
    using Watcher = std::function<void(int msg_cmd, int length)>;

    // Takes every queued message out under the lock, then, without it and in
    // arrival order, hands each to g_MsgListener (after `watcher`, when
    // given) and deletes it. Messages that arrive meanwhile wait for the
    // next call. Main thread.
    static void ProcessMessage(const Watcher& watcher = Watcher());
};
