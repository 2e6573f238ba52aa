#pragma once
// The small pieces every answer of the test server is made of: a message
// added to a reply, the generic result, a body parsed or refused, a role
// attribute and a pet attribute. Server thread only.
#include <google/protobuf/message.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ServerWorld.h"
#include "network/PacketId.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRoleAttr.pb.h"

namespace testserver {

using google::protobuf::Message;

inline void add(Reply& reply, int msgCmd, std::unique_ptr<Message> message) {
    reply.answers.push_back(Answer{msgCmd, std::move(message)});
}

// The generic result of request `msgCmd`; sub_cmd only for requests that
// carry one.
inline void addResult(Reply& reply, int msgCmd, uint32_t result, const uint32_t* subCmd = nullptr) {
    auto info = std::make_unique<cl::CltInfoResult>();
    info->set_msg_cmd(static_cast<uint32_t>(msgCmd));
    info->set_result(result);
    if (subCmd != nullptr) info->set_sub_cmd(*subCmd);
    add(reply, PACKET_ID_INFO_RESULT, std::move(info));
}

// A reply that is the result alone.
inline Reply resultOnly(int msgCmd, uint32_t result, const uint32_t* subCmd = nullptr) {
    Reply reply;
    addResult(reply, msgCmd, result, subCmd);
    return reply;
}

// Parses the body as `message`; on failure the reply is RET_COM_PARAM and
// a remark for the log.
inline bool parse(Message& message, const uint8_t* body, int length, int msgCmd, Reply& reply) {
    if (message.ParseFromArray(body, length)) return true;
    reply.remark = "body does not parse as " + message.GetTypeName() + "; answered RET_COM_PARAM";
    addResult(reply, msgCmd, kResultBadParameter);
    return false;
}

inline void addItem(cl::CltAttrUpdate& update, cl::RA label, uint32_t value) {
    cl::CltItem* item = update.add_attr_list();
    item->set_label(label);
    item->set_value(value);
}

inline void addPetAttr(cl::CltPet& pet, cl::PET_ATTR label, uint32_t value) {
    cl::CltItem* item = pet.add_attr_list();
    item->set_label(label);
    item->set_value(value);
}

// The entries of a reward text of the tables ("kind,id,count;..." and the
// like) that hold exactly `size` whole numbers, in order; other entries are
// skipped.
inline std::vector<std::vector<int>> rewardEntries(const std::string& text, size_t size) {
    std::vector<std::vector<int>> entries;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        std::vector<int> numbers;
        bool whole = !piece.empty();
        for (size_t at = 0; whole && at <= piece.size();) {
            size_t comma = piece.find(',', at);
            if (comma == std::string::npos) comma = piece.size();
            const std::string number = piece.substr(at, comma - at);
            char* rest = nullptr;
            const long value = std::strtol(number.c_str(), &rest, 10);
            whole = !number.empty() && rest != nullptr && *rest == '\0';
            numbers.push_back(static_cast<int>(value));
            at = comma + 1;
        }
        if (whole && numbers.size() == size) entries.push_back(numbers);
        start = end + 1;
    }
    return entries;
}

// Adds a reward entry (kind 0 pet, 1 goods, 2 equipment; then the id and the
// count) to the list of its kind, as a {label: id, value: count} item.
template <class Lists>
void addRewardItem(const std::vector<int>& entry, Lists pets, Lists goods, Lists equipments) {
    Lists list = entry[0] == 0 ? pets : entry[0] == 1 ? goods : entry[0] == 2 ? equipments : nullptr;
    if (list == nullptr) return;
    cl::CltItem* item = list->Add();
    item->set_label(static_cast<uint32_t>(entry[1]));
    item->set_value(static_cast<uint32_t>(entry[2]));
}

}  // namespace testserver
