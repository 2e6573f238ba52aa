/*
 * Holds bytes inline until they outgrow that storage, then in one owned heap block that is
 * replaced only by a larger one.
 */
#include "network/NetBuffer.h"

#include <climits>
#include <cstring>

NetBuffer::NetBuffer() = default;

NetBuffer::~NetBuffer() {
    delete[] heap_;
    heap_ = nullptr;
    capacity_ = kInlineSize;
    length_ = 0;
}

void NetBuffer::Grow(int size) {
    if (size <= capacity_) return;
    // Doubling is skipped where it would overflow an int.
    const int capacity = heap_ != nullptr && size <= INT_MAX / 2 ? size * 2 : size;
    uint8_t* block = new uint8_t[static_cast<size_t>(capacity)];
    // Must precede the switch of heap_: GetData still yields the old storage here.
    if (length_ > 0) std::memcpy(block, GetData(), static_cast<size_t>(length_));
    delete[] heap_;
    heap_ = block;
    capacity_ = capacity;
}

void NetBuffer::Assign(const void* bytes, int length) {
    if (length < 0) length = 0;
    // Zeroed first so that Grow does not copy content about to be overwritten.
    length_ = 0;
    Grow(length);
    if (length > 0) std::memcpy(GetData(), bytes, static_cast<size_t>(length));
    length_ = length;
}
