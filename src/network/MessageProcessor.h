#pragma once
// The receive queue: the hand-over point between the network thread, which
// appends each received message, and the main thread, which takes them out
// once a frame and dispatches them by message id. It is the only container
// the two threads share; its lock is never held while a handler runs.
//
// The queue has a bound, counted in bytes: each message is charged its body
// and kMessageOverhead for the buffer that holds it. A message that would
// take the queue past its bound is refused, and the connection's listener
// closes the connection, so that a server sending faster than the game can
// dispatch cannot take the client's memory.
//
// A frame hands on at most kFrameBudget bytes charged (at least one message,
// however large): a server that fills the queue cannot hold one frame for
// the whole of it. What is left waits, in its order and still counted
// against the bound, for the next frames.
#include <cstddef>
#include <functional>

class MessageProcessor {
public:
    // What a queued message is charged beyond its body.
    static constexpr size_t kMessageOverhead = 64;
    // The bound unless one is set: far more than a server sends in a frame.
    static constexpr size_t kDefaultLimit = size_t{64} << 20;
    // What one pump hands on at most, in bytes charged as for the bound: far
    // more than a server's answers to a frame's requests.
    static constexpr size_t kFrameBudget = size_t{1} << 20;

    // Appends a copy of the body as a RecvBuffer, under the lock, and
    // answers true; a null body is dropped (true as well). False, queuing
    // nothing, when the message would take the queue past its bound.
    // Network thread.
    static bool RecvMessage(int msg_cmd, const void* body, int length);
    // Called with each message's id, body and body length just before it is
    // dispatched; the body lives for the call. Main thread.
    using Watcher = std::function<void(int msg_cmd, const void* body, int length)>;

    // Takes the oldest queued messages out under the lock, as many as fit in
    // kFrameBudget and at least one, then, without it and in arrival order,
    // hands each to g_MsgListener (after `watcher`, when given) and deletes
    // it. The rest, and what arrives meanwhile, wait for the next call. A
    // handler that calls it again dispatches, inside it, the oldest of those
    // within a budget of its own. Main thread.
    static void ProcessMessage(const Watcher& watcher = Watcher());

    // The bound of the queue in bytes charged; 0 restores the default.
    // Main thread; the network thread reads it.
    static void SetLimit(size_t bytes);
    // Any thread.
    static size_t GetLimit();

    // What the queue holds now (not what a pump has taken out).
    struct Held {
        size_t messages = 0;
        size_t bytes = 0;  // charged, as for the bound
    };
    // Any thread.
    static Held Queued();
};
