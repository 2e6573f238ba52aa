/*
 * Turns protobuf messages into short texts and packet bytes back into messages, using reflection,
 * so no message type is named at compile time. describe walks the set fields and value renders
 * each one, calling describe again for nested messages. Both parseBody forms end in the string
 * one; the packet form first cuts off the header.
 */
#include "WireMessage.h"

#include <google/protobuf/descriptor.h>

#include "network/PacketHeader.h"

namespace wire {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// `index` counts only for a repeated field and must then be below its FieldSize; a singular field
// ignores it.
std::string value(const Message& message, const FieldDescriptor* field, int index) {
    const Reflection* r = message.GetReflection();
    const bool repeated = field->is_repeated();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::to_string(repeated ? r->GetRepeatedUInt32(message, field, index) : r->GetUInt32(message, field));
        case FieldDescriptor::CPPTYPE_ENUM:
            return std::to_string(repeated ? r->GetRepeatedEnumValue(message, field, index)
                                           : r->GetEnumValue(message, field));
        case FieldDescriptor::CPPTYPE_STRING:
            // The text goes in raw, so a quote inside it is not escaped.
            return "\"" + (repeated ? r->GetRepeatedString(message, field, index) : r->GetString(message, field)) +
                   "\"";
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return "{" + describe(repeated ? r->GetRepeatedMessage(message, field, index) : r->GetMessage(message, field)) +
                   "}";
        default:
            // Signed, 64-bit, bool and floating-point fields all end here, so two different values
            // of them look the same.
            return "?";
    }
}

}  // namespace

std::string describe(const Message& message) {
    std::vector<const FieldDescriptor*> fields;
    // ListFields skips empty repeated fields, so the brackets below hold at least one element: 3
    // and 5 give name=[3,5].
    message.GetReflection()->ListFields(message, &fields);
    std::string out;
    for (const FieldDescriptor* field : fields) {
        if (!out.empty()) out += " ";
        out += field->name() + "=";
        if (!field->is_repeated()) {
            out += value(message, field, 0);
            continue;
        }
        out += "[";
        const int size = message.GetReflection()->FieldSize(message, field);
        for (int i = 0; i < size; ++i) out += (i > 0 ? "," : "") + value(message, field, i);
        out += "]";
    }
    return out;
}

std::unique_ptr<Message> parseBody(const std::string& body, const std::string& type) {
    const google::protobuf::Descriptor* descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("cl." + type);
    if (descriptor == nullptr) return nullptr;
    std::unique_ptr<Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
    // Parsing also fails when a proto2 required field is missing.
    if (!message->ParseFromString(body)) return nullptr;
    return message;
}

std::unique_ptr<Message> parseBody(const Packet& packet, const std::string& type) {
    // A frame shorter than its header would make the body length below negative or wrap.
    if (packet.GetLength() < PacketHeader::kSize) return nullptr;
    return parseBody(std::string(reinterpret_cast<const char*>(packet.GetData()) + PacketHeader::kSize,
                                 packet.GetLength() - PacketHeader::kSize),
                     type);
}

std::vector<uint8_t> body(const Packet& packet) {
    // A header-only frame gives the same empty result as a too short one.
    if (packet.GetLength() < PacketHeader::kSize) return {};
    return std::vector<uint8_t>(packet.GetData() + PacketHeader::kSize, packet.GetData() + packet.GetLength());
}

}  // namespace wire
