#pragma once
// One received message between the network thread, which creates it from a
// frame, and the main thread, which dispatches and deletes it: the header's
// msg_cmd and an owned copy of the body alone, without the header.
#include <cstdint>

class RecvBuffer {
public:
    // Copies `length` bytes of `body`; a null body or a negative length gives
    // an empty body. Network thread.
    RecvBuffer(int msg_cmd, const void* body, int length);
    // Frees the body copy. Main thread.
    virtual ~RecvBuffer();

    RecvBuffer(const RecvBuffer&) = delete;
    RecvBuffer& operator=(const RecvBuffer&) = delete;

    int GetMsgCmd() const { return msg_cmd_; }
    const uint8_t* GetData() const { return data_; }
    int GetLength() const { return length_; }

private:
    int msg_cmd_;
    uint8_t* data_;
    int length_;
};
