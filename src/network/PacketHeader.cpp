/*
 * Turns the first 16 bytes of a frame into a host-order header, leaving its values unchecked for
 * the caller.
 */
#include "network/PacketHeader.h"

#include <cstring>

#include "network/ByteOrder.h"

PacketHeader PacketHeader::FromWire(const void* bytes) {
    uint32_t words[4];
    // Copied rather than cast, since the bytes may have any alignment.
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
