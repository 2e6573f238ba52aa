/*
 * Supplies the length check for Cut and, after its loop, the buffer's compaction and growth.
 */
#include "network/FrameCutter.h"

#include "network/ByteOrder.h"

int32_t FrameCutter::FrameLength(const uint32_t (&header)[4]) {
    return static_cast<int32_t>(is_littleEndian() ? header[1] : flip32Bytes(header[1]));
}

void FrameCutter::Keep(NetBuffer& buffer, int consumed, int32_t next_length) {
    if (consumed > 0) {
        const int rest = buffer.GetLength() - consumed;
        // Source and target can overlap: with 40 held and 16 consumed, 24 bytes move down from
        // offset 16.
        if (rest > 0) std::memmove(buffer.GetData(), buffer.GetData() + consumed, static_cast<size_t>(rest));
        buffer.SetLength(rest);
    }
    if (buffer.GetCapacity() < next_length) buffer.Grow(next_length);
}
