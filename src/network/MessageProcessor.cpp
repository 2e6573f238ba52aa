#include "network/MessageProcessor.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "network/MessageListener.h"
#include "network/RecvBuffer.h"

namespace {

using Messages = std::vector<std::unique_ptr<RecvBuffer>>;

struct ReceiveQueue {
    std::mutex lock;
    Messages messages;  // in arrival order, under the lock
    // Whether messages may be waiting: lets an idle pump skip the lock, so
    // that a pump called in a tight loop does not hold up the network thread.
    std::atomic<bool> filled{false};
    // The list the pump swaps in for the queue and dispatches from, emptied
    // after each pump: the two lists keep their room, so that taking the
    // messages out allocates nothing. Main thread.
    Messages spare;
    bool dispatching = false;  // a pump is running; main thread
};

// Never destroyed: the network thread may still append while the process ends.
ReceiveQueue& queue() {
    static ReceiveQueue* instance = new ReceiveQueue;
    return *instance;
}

}  // namespace

void MessageProcessor::RecvMessage(int msg_cmd, const void* body, int length) {
    if (body == nullptr) return;
    auto message = std::make_unique<RecvBuffer>(msg_cmd, body, length);
    ReceiveQueue& q = queue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.messages.push_back(std::move(message));
    q.filled.store(true, std::memory_order_release);
}

void MessageProcessor::ProcessMessage(const Watcher& watcher) {
    ReceiveQueue& q = queue();
    if (!q.filled.load(std::memory_order_acquire)) return;
    // A handler that pumps again takes the newer messages into a list of its own.
    Messages own;
    Messages& taken = q.dispatching ? own : q.spare;
    const bool outer = !q.dispatching;
    q.dispatching = true;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        taken.swap(q.messages);
        q.filled.store(false, std::memory_order_relaxed);
    }
    for (std::unique_ptr<RecvBuffer>& message : taken) {
        if (watcher) watcher(message->GetMsgCmd(), message->GetLength());
        g_MsgListener.OnRecv(message->GetMsgCmd(), message->GetData(), message->GetLength());
        message.reset();
    }
    taken.clear();
    if (outer) q.dispatching = false;
}
