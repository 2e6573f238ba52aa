#include "network/Packet.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/message_lite.h>

#include <climits>
#include <cstring>

#include "engine/Log.h"
#include "network/PacketHeader.h"

Packet::~Packet() {
    Free();
}

namespace {

// The sub_cmd a request carries, read through its descriptor: most requests
// name one of several operations with it; 0 when it has none.
int subCmdOf(const google::protobuf::MessageLite* lite) {
    const auto* message = dynamic_cast<const google::protobuf::Message*>(lite);
    if (message == nullptr) return 0;
    const google::protobuf::FieldDescriptor* field = message->GetDescriptor()->FindFieldByName("sub_cmd");
    if (field == nullptr || field->is_repeated()) return 0;
    const google::protobuf::Reflection* reflection = message->GetReflection();
    switch (field->cpp_type()) {
        case google::protobuf::FieldDescriptor::CPPTYPE_ENUM: return reflection->GetEnumValue(*message, field);
        case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
            return static_cast<int>(reflection->GetUInt32(*message, field));
        case google::protobuf::FieldDescriptor::CPPTYPE_INT32: return reflection->GetInt32(*message, field);
        default: return 0;
    }
}

}  // namespace

void Packet::Free() {
    if (owns_) delete[] data_;
    owns_ = false;
    data_ = nullptr;
    length_ = 0;
    msgCmd_ = 0;
    subCmd_ = 0;
}

void Packet::SetContent(const void* bytes, unsigned int size) {
    Free();
    // Without bytes there is nothing to copy: the content is empty.
    if (bytes == nullptr) size = 0;
    data_ = new uint8_t[size > 0 ? size : 1];
    if (size > 0) std::memcpy(data_, bytes, size);
    owns_ = true;
    length_ = size;
}

bool Packet::SerializeMessage(const google::protobuf::MessageLite* message, int msg_cmd) {
    // The body is written straight behind the header in the packet's own
    // buffer: one allocation and no intermediate copy per frame.
    const size_t body = message != nullptr ? message->ByteSizeLong() : 0;
    if (body > static_cast<size_t>(INT_MAX) - PacketHeader::kSize) {
        eng::log("[ERROR] Packet::SerializeMessage: message %d too large to frame (%zu bytes)", msg_cmd, body);
        Free();
        return false;
    }
    const uint32_t frame = PacketHeader::kSize + static_cast<uint32_t>(body);
    uint8_t* buffer = new uint8_t[frame];
    PacketHeader::ForBody(msg_cmd, static_cast<uint32_t>(body)).ToWire(buffer);
    if (body > 0) message->SerializeWithCachedSizesToArray(buffer + PacketHeader::kSize);

    Free();
    owns_ = true;
    data_ = buffer;
    length_ = frame;
    msgCmd_ = msg_cmd;
    subCmd_ = subCmdOf(message);
    return true;
}
