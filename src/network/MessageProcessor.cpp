#include "network/MessageProcessor.h"

#include <deque>
#include <memory>
#include <mutex>

#include "network/MessageListener.h"
#include "network/RecvBuffer.h"

namespace {

struct ReceiveQueue {
    std::mutex lock;
    std::deque<std::unique_ptr<RecvBuffer>> messages;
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
}

void MessageProcessor::ProcessMessage() {
    ReceiveQueue& q = queue();
    std::deque<std::unique_ptr<RecvBuffer>> taken;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        if (q.messages.empty()) return;
        taken.swap(q.messages);
    }
    for (std::unique_ptr<RecvBuffer>& message : taken) {
        g_MsgListener.OnRecv(message->GetMsgCmd(), message->GetData(), message->GetLength());
        message.reset();
    }
}
