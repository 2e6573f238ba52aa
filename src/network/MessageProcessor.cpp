#include "network/MessageProcessor.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "network/MessageListener.h"
#include "network/RecvBuffer.h"

namespace {

struct ReceiveQueue {
    std::mutex lock;
    std::deque<std::unique_ptr<RecvBuffer>> messages;
    // Whether messages may be waiting: lets an idle pump skip the lock, so
    // that a pump called in a tight loop does not hold up the network thread.
    std::atomic<bool> filled{false};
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
    std::deque<std::unique_ptr<RecvBuffer>> taken;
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
}
