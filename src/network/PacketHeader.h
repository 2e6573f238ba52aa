#pragma once
// The fixed 16-byte header in front of every frame, in both directions: four
// unsigned 32-bit words, each little-endian on the wire. The body (one
// protocol-buffer message) follows at offset 16 and is frame_length - 16 bytes.
#include <cstdint>
#include <cstring>

#include "network/ByteOrder.h"

constexpr uint32_t PACKET_MAGIC = 0x0AAAAAAA;

struct PacketHeader {
    static constexpr uint32_t kSize = 16;

    uint32_t magic = PACKET_MAGIC;  // written on every frame sent; not checked on receipt
    uint32_t frame_length = kSize;  // whole frame, header included
    uint32_t msg_cmd = 0;           // the body's message id (PACKET_ID)
    uint32_t reserved = 0;          // 0 on every frame sent; not checked on receipt

    // The header of a frame to send. Any thread.
    static PacketHeader ForBody(int msg_cmd, uint32_t body_length) {
        PacketHeader header;
        header.frame_length = kSize + body_length;
        header.msg_cmd = static_cast<uint32_t>(msg_cmd);
        return header;
    }

    // Reads the four words from the first 16 bytes of a frame, putting each
    // into host order. Any thread.
    static PacketHeader FromWire(const void* bytes);

    // Writes the four words in wire order into 16 bytes. Any thread.
    void ToWire(void* bytes) const {
        uint32_t words[4] = {magic, frame_length, msg_cmd, reserved};
        if (!is_littleEndian()) {
            for (uint32_t& word : words) word = flip32Bytes(word);
        }
        std::memcpy(bytes, words, kSize);
    }
};

static_assert(sizeof(PacketHeader) == PacketHeader::kSize, "the header is four packed words");
