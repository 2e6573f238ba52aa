#include "network/PacketHeader.h"

#include <cstring>

#include "network/ByteOrder.h"

PacketHeader PacketHeader::ForBody(int msg_cmd, uint32_t body_length) {
    PacketHeader header;
    header.frame_length = kSize + body_length;
    header.msg_cmd = static_cast<uint32_t>(msg_cmd);
    return header;
}

PacketHeader PacketHeader::FromWire(const void* bytes) {
    uint32_t words[4];
    std::memcpy(words, bytes, kSize);
    if (!is_littleEndian()) {
        for (uint32_t& word : words) word = flip32Bytes(word);
    }
    PacketHeader header;
    header.magic = words[0];
    header.frame_length = words[1];
    header.msg_cmd = words[2];
    header.reserved = words[3];
    return header;
}

void PacketHeader::ToWire(void* bytes) const {
    uint32_t words[4] = {magic, frame_length, msg_cmd, reserved};
    if (!is_littleEndian()) {
        for (uint32_t& word : words) word = flip32Bytes(word);
    }
    std::memcpy(bytes, words, kSize);
}
