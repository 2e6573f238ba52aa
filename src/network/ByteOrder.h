#pragma once
// Byte order of the frame header words. Frames are little-endian on the wire;
// a big-endian host reverses each 32-bit word on the way in and out.
#include <cstdint>

// The word with its four bytes in reverse order. Any thread.
inline uint32_t flip32Bytes(uint32_t value) {
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8) |
           ((value & 0xFF000000u) >> 24);
}

// Whether the host stores words little-endian. Any thread.
inline bool is_littleEndian() {
    const uint32_t probe = 1;
    return *reinterpret_cast<const unsigned char*>(&probe) == 1;
}
