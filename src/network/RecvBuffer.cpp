/*
 * Copies a message body so that it outlives the bytes it came from.
 */
#include "network/RecvBuffer.h"

#include <cstring>

RecvBuffer::RecvBuffer(int msg_cmd, const void* body, int length)
    : msg_cmd_(msg_cmd), data_(nullptr), length_(body != nullptr && length > 0 ? length : 0) {
    // An empty body still gets one byte, so GetData() is never null.
    data_ = new uint8_t[length_ > 0 ? length_ : 1];
    if (length_ > 0) std::memcpy(data_, body, static_cast<size_t>(length_));
}

RecvBuffer::~RecvBuffer() {
    delete[] data_;
}
