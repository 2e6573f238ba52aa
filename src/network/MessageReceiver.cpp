/*
 * Turns the connection's notices into queue entries, a flag or a call into the game flow; OnRecv
 * only splits header from body and queues, so message handlers run later, when the queue is
 * pumped.
 */
#include "network/MessageReceiver.h"

#include <cstdint>

#include "engine/Log.h"
#include "flow/GameWorld.h"
#include "network/MessageProcessor.h"
#include "network/PacketHeader.h"

void MessageReceiver::OnConnected() {}

void MessageReceiver::OnConnectTimeout() {
    connect_timeout_.store(true);
}

bool MessageReceiver::OnRecv(const void* frame, int body_length) {
    const PacketHeader header = PacketHeader::FromWire(frame);
    if (MessageProcessor::RecvMessage(static_cast<int>(header.msg_cmd),
                                      static_cast<const uint8_t*>(frame) + PacketHeader::kSize, body_length)) {
        return true;
    }
    // Taken under a fresh lock after the refusal, so a pump in between may have emptied the queue
    // and the logged figures can lie below the bound.
    const MessageProcessor::Held held = MessageProcessor::Queued();
    eng::log("[ERROR] MessageReceiver: the receive queue is full (%zu messages, %zu of %zu bytes); message %u of %d "
             "bytes refused; closing the connection",
             held.messages, held.bytes, MessageProcessor::GetLimit(), header.msg_cmd, body_length);
    return false;
}

void MessageReceiver::OnConnectClose() {
    GameWorld::NetworkClosed();
}

void MessageReceiver::OnConnectionError(unsigned int, int) {}

void MessageReceiver::ShowErrorString(const char*) {}
