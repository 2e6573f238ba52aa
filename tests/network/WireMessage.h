#pragma once
// Test helpers: decode a built frame and describe the fields set in a message.
#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

#include "network/Packet.h"

namespace wire {

// The fields present in `message`, in field-number order: "name=value" for
// numbers (enums by number), name="text" for strings, name={...} for a
// message, name=[...] for a repeated field. A field left out does not appear;
// a field set to 0 does.
std::string describe(const google::protobuf::Message& message);

// The frame's body parsed as the cl message `type` ("CltBattleQue"); null when
// it does not parse. The header is checked by the caller.
std::unique_ptr<google::protobuf::Message> parseBody(const Packet& packet, const std::string& type);
// The same for a body as it came over the wire.
std::unique_ptr<google::protobuf::Message> parseBody(const std::string& body, const std::string& type);

// The frame's body bytes.
std::vector<uint8_t> body(const Packet& packet);

}  // namespace wire
