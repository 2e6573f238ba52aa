#pragma once
// One outgoing frame: the 16-byte header followed by the serialised message.
// Built on the main thread by the request builders and the heartbeat, then
// handed to the connection, which copies its bytes.
#include <cstdint>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

class Packet {
public:
    // An empty packet: owns nothing, no data, length 0. Main thread.
    Packet() = default;
    // Frees the bytes when owned and resets the packet to empty. Main thread.
    virtual ~Packet();

    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    // Frees the current content if owned, then keeps an owned copy of `size`
    // bytes as the content (null bytes give an empty content). Main thread.
    void SetContent(const void* bytes, unsigned int size);

    // Builds the frame of `message` with id `msg_cmd` and keeps it as the
    // content. A null message gives a frame without body (the heartbeat).
    // Required fields left unset are not an error: the fields that are set
    // are encoded. Main thread.
    bool SerializeMessage(const google::protobuf::MessageLite* message, int msg_cmd);

    bool IsOwns() const { return owns_; }
    // The id the frame was built with and the message's sub_cmd (0 for a
    // message without one, or a packet not built by SerializeMessage).
    int GetMsgCmd() const { return msgCmd_; }
    int GetSubCmd() const { return subCmd_; }
    const uint8_t* GetData() const { return data_; }
    uint32_t GetLength() const { return length_; }

private:
    void Free();

    bool owns_ = false;
    uint8_t* data_ = nullptr;
    uint32_t length_ = 0;
    int msgCmd_ = 0;
    int subCmd_ = 0;
};
