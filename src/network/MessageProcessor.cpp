#include "network/MessageProcessor.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "network/MessageListener.h"
#include "network/RecvBuffer.h"

namespace {

using Messages = std::vector<std::unique_ptr<RecvBuffer>>;

size_t chargeOf(int length) {
    return static_cast<size_t>(length > 0 ? length : 0) + MessageProcessor::kMessageOverhead;
}

struct ReceiveQueue {
    std::mutex lock;
    // In arrival order, under the lock: appended at the back, taken from the
    // front a frame's budget at a time.
    std::deque<std::unique_ptr<RecvBuffer>> messages;
    size_t bytes = 0;   // what they are charged, under the lock
    std::atomic<size_t> limit{MessageProcessor::kDefaultLimit};
    // Whether messages may be waiting: lets an idle pump skip the lock, so
    // that a pump called in a tight loop does not hold up the network thread.
    std::atomic<bool> filled{false};
    // The list the pump moves the frame's messages into and dispatches from,
    // emptied after each pump: it keeps its room, so that taking the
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
    const size_t charge = chargeOf(length);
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
    // A handler that pumps again takes the oldest of the messages still
    // queued into a list of its own.
    Messages own;
    Messages& taken = q.dispatching ? own : q.spare;
    const bool outer = !q.dispatching;
    q.dispatching = true;
    {
        // The oldest first, while they fit in the budget; the first whatever its size.
        std::lock_guard<std::mutex> guard(q.lock);
        size_t spent = 0;
        while (!q.messages.empty()) {
            const size_t charge = chargeOf(q.messages.front()->GetLength());
            if (spent > 0 && (spent >= kFrameBudget || charge > kFrameBudget - spent)) break;
            spent += charge;
            taken.push_back(std::move(q.messages.front()));
            q.messages.pop_front();
        }
        q.bytes -= spent;
        q.filled.store(!q.messages.empty(), std::memory_order_relaxed);
    }
    for (std::unique_ptr<RecvBuffer>& message : taken) {
        if (watcher) watcher(message->GetMsgCmd(), message->GetData(), message->GetLength());
        g_MsgListener.OnRecv(message->GetMsgCmd(), message->GetData(), message->GetLength());
        message.reset();
    }
    taken.clear();
    if (outer) q.dispatching = false;
}
