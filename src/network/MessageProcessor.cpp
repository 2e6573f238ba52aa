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
    size_t bytes = 0;   // what they are charged, under the lock
    std::atomic<size_t> limit{MessageProcessor::kDefaultLimit};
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

bool MessageProcessor::RecvMessage(int msg_cmd, const void* body, int length) {
    if (body == nullptr) return true;
    const size_t charge = static_cast<size_t>(length > 0 ? length : 0) + kMessageOverhead;
    ReceiveQueue& q = queue();
    const size_t limit = q.limit.load(std::memory_order_relaxed);
    if (charge > limit) return false;
    auto message = std::make_unique<RecvBuffer>(msg_cmd, body, length);
    std::lock_guard<std::mutex> guard(q.lock);
    if (q.bytes > limit - charge) return false;
    q.messages.push_back(std::move(message));
    q.bytes += charge;
    q.filled.store(true, std::memory_order_release);
    return true;
}

void MessageProcessor::SetLimit(size_t bytes) {
    queue().limit.store(bytes == 0 ? kDefaultLimit : bytes, std::memory_order_relaxed);
}

size_t MessageProcessor::GetLimit() { return queue().limit.load(std::memory_order_relaxed); }

MessageProcessor::Held MessageProcessor::Queued() {
    ReceiveQueue& q = queue();
    std::lock_guard<std::mutex> guard(q.lock);
    Held held;
    held.messages = q.messages.size();
    held.bytes = q.bytes;
    return held;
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
        q.bytes = 0;
        q.filled.store(false, std::memory_order_relaxed);
    }
    for (std::unique_ptr<RecvBuffer>& message : taken) {
        if (watcher) watcher(message->GetMsgCmd(), message->GetData(), message->GetLength());
        g_MsgListener.OnRecv(message->GetMsgCmd(), message->GetData(), message->GetLength());
        message.reset();
    }
    taken.clear();
    if (outer) q.dispatching = false;
}
