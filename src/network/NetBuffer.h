#pragma once
// A growable byte buffer with 2048 bytes of inline storage: every frame sent
// is copied into one, and the connection reuses one for the frame being
// received. Frames up to 2048 bytes never touch the heap.
#include <cstdint>

class NetBuffer {
public:
    static constexpr int kInlineSize = 2048;

    // Empty, capacity 2048, inline storage zero-filled. Any thread.
    NetBuffer();
    // Frees the heap block and resets capacity and length. Any thread.
    virtual ~NetBuffer();

    NetBuffer(const NetBuffer&) = delete;
    NetBuffer& operator=(const NetBuffer&) = delete;

    // Makes the capacity at least `size`: exactly `size` when leaving the
    // inline storage, twice `size` when a heap block is already in use. The
    // bytes held are kept; the length is unchanged. Any thread.
    void Grow(int size);

    // Replaces the content by a copy of `length` bytes, growing as needed.
    // Any thread.
    void Assign(const void* bytes, int length);

    uint8_t* GetData() { return heap_ != nullptr ? heap_ : inline_; }
    const uint8_t* GetData() const { return heap_ != nullptr ? heap_ : inline_; }
    int GetLength() const { return length_; }
    // Sets the length; the caller has grown the buffer to at least `length`.
    void SetLength(int length) { length_ = length; }
    int GetCapacity() const { return capacity_; }
    bool IsHeap() const { return heap_ != nullptr; }

private:
    int capacity_ = kInlineSize;
    int length_ = 0;
    uint8_t* heap_ = nullptr;
    uint8_t inline_[kInlineSize] = {};
};
