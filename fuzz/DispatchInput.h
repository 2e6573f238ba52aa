#pragma once
// The input of the dispatch targets, queued as the network thread queues a
// received message. The first byte chooses the id: even, one of the 361 ids
// of the table (1000 plus the next two bytes, little-endian, modulo 361);
// odd, the next four bytes as the raw 32-bit word of the frame. The rest is
// the body.
#include <cstddef>
#include <cstdint>

#include "network/MessageListener.h"
#include "network/MessageProcessor.h"

namespace fuzz {

// False when the input is too short to name an id (nothing is queued).
inline bool QueueInput(const uint8_t* data, size_t size) {
    if (size < 1) return false;
    int msgCmd = 0;
    size_t head = 0;
    if ((data[0] & 1) == 0) {
        if (size < 3) return false;
        msgCmd = MessageListener::kFirstMsgCmd + static_cast<int>((data[1] | (data[2] << 8)) % MessageListener::kMsgCount);
        head = 3;
    } else {
        if (size < 5) return false;
        const uint32_t word = static_cast<uint32_t>(data[1]) | (static_cast<uint32_t>(data[2]) << 8) |
                              (static_cast<uint32_t>(data[3]) << 16) | (static_cast<uint32_t>(data[4]) << 24);
        msgCmd = static_cast<int>(word);
        head = 5;
    }
    MessageProcessor::RecvMessage(msgCmd, data + head, static_cast<int>(size - head));
    return true;
}

}  // namespace fuzz
