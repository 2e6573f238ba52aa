#include "network/Packet.h"

#include <google/protobuf/message_lite.h>

#include <climits>
#include <cstring>

#include "engine/Log.h"
#include "network/PacketHeader.h"

Packet::~Packet() {
    Free();
}

void Packet::Free() {
    if (owns_) delete[] data_;
    owns_ = false;
    data_ = nullptr;
    length_ = 0;
}

void Packet::SetContent(const void* bytes, unsigned int size) {
    Free();
    // Without bytes there is nothing to copy: the content is empty.
    if (bytes == nullptr) size = 0;
    data_ = new uint8_t[size > 0 ? size : 1];
    if (size > 0) std::memcpy(data_, bytes, size);
    owns_ = true;
    length_ = size;
}

bool Packet::SerializeMessage(const google::protobuf::MessageLite* message, int msg_cmd) {
    // The body is written straight behind the header in the packet's own
    // buffer: one allocation and no intermediate copy per frame.
    const size_t body = message != nullptr ? message->ByteSizeLong() : 0;
    if (body > static_cast<size_t>(INT_MAX) - PacketHeader::kSize) {
        eng::log("[ERROR] Packet::SerializeMessage: message %d too large to frame (%zu bytes)", msg_cmd, body);
        Free();
        return false;
    }
    const uint32_t frame = PacketHeader::kSize + static_cast<uint32_t>(body);
    uint8_t* buffer = new uint8_t[frame];
    PacketHeader::ForBody(msg_cmd, static_cast<uint32_t>(body)).ToWire(buffer);
    if (body > 0) message->SerializeWithCachedSizesToArray(buffer + PacketHeader::kSize);

    Free();
    owns_ = true;
    data_ = buffer;
    length_ = frame;
    return true;
}
