#pragma once
// Cuts whole frames out of the bytes a connection has read. The receive
// buffer holds the bytes read and not yet delivered; every complete frame at
// its front is handed on in order, and the incomplete rest is moved to the
// front, the buffer grown to hold the whole of its frame once its header is
// in. So one read may deliver several frames, and a frame may take several
// reads, split anywhere, its header included. Runs on the network thread.
#include <cstdint>
#include <cstring>

#include "network/NetBuffer.h"

class FrameCutter {
public:
    static constexpr int kHeaderSize = 16;

    enum class Result {
        Waiting,    // every complete frame was delivered; the rest waits for more bytes
        BadLength,  // a header's frame_length is below 16 or above the limit; nothing from it on was delivered
        Stopped,    // the receiver asked to stop after a frame
    };

    // Hands each complete frame at the front of `buffer` to `deliver(frame
    // bytes, body length)`, which answers false to stop after it. Every header
    // looked at is copied to `header` (its four words in wire order), so that
    // it holds the header in hand when Cut returns. The buffer then holds
    // what was not delivered, at its front. A refused header stays in the
    // buffer.
    template <typename Deliver>
    static Result Cut(NetBuffer& buffer, int max_frame_length, uint32_t (&header)[4], Deliver&& deliver);

    // The frame_length of a header in wire order, as a signed value in host order.
    static int32_t FrameLength(const uint32_t (&header)[4]);

private:
    // Drops the first `consumed` bytes and makes room for a frame of
    // `next_length` bytes (0: not known yet).
    static void Keep(NetBuffer& buffer, int consumed, int32_t next_length);
};

template <typename Deliver>
FrameCutter::Result FrameCutter::Cut(NetBuffer& buffer, int max_frame_length, uint32_t (&header)[4],
                                     Deliver&& deliver) {
    const uint8_t* const data = buffer.GetData();
    const int held = buffer.GetLength();
    int at = 0;
    int32_t next_length = 0;
    Result result = Result::Waiting;
    while (held - at >= kHeaderSize) {
        std::memcpy(header, data + at, kHeaderSize);
        const int32_t frame_length = FrameLength(header);
        if (frame_length < kHeaderSize || frame_length > max_frame_length) {
            result = Result::BadLength;
            break;
        }
        if (held - at < frame_length) {
            next_length = frame_length;
            break;
        }
        const bool more = deliver(data + at, frame_length - kHeaderSize);
        at += frame_length;
        if (!more) {
            result = Result::Stopped;
            break;
        }
    }
    Keep(buffer, at, next_length);
    return result;
}
