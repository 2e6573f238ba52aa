#include "network/MessageReceiver.h"

#include <cstdint>

#include "flow/GameWorld.h"
#include "network/MessageProcessor.h"
#include "network/PacketHeader.h"

void MessageReceiver::OnConnected() {}

void MessageReceiver::OnConnectTimeout() {
    connect_timeout_.store(true);
}

void MessageReceiver::OnRecv(const void* frame, int body_length) {
    const PacketHeader header = PacketHeader::FromWire(frame);
    MessageProcessor::RecvMessage(static_cast<int>(header.msg_cmd),
                                  static_cast<const uint8_t*>(frame) + PacketHeader::kSize, body_length);
}

void MessageReceiver::OnConnectClose() {
    GameWorld::NetworkClosed();
}

void MessageReceiver::OnConnectionError(unsigned int, int) {}

void MessageReceiver::ShowErrorString(const char*) {}
