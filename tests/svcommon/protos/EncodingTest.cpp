// Wire vectors of solvane messages, written by hand: what a message is
// written as, and what given bytes parse into. Messages that may lack
// required fields are written with the partial serialise.
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "svcommon/protos/HexBytes.h"
#include "svcommon/protos/acquire_character_list_info.pb.h"
#include "svcommon/protos/basic_property_info.pb.h"
#include "svcommon/protos/character_property_info.pb.h"
#include "svcommon/protos/chat_info.pb.h"
#include "svcommon/protos/client_auth_common_info.pb.h"
#include "svcommon/protos/client_heartbeat_info.pb.h"
#include "svcommon/protos/friend_operation.pb.h"
#include "svcommon/protos/guide_operation.pb.h"
#include "svcommon/protos/item_info.pb.h"
#include "svcommon/protos/item_operation_info.pb.h"
#include "svcommon/protos/mail_operation.pb.h"
#include "svcommon/protos/notice_info.pb.h"
#include "svcommon/protos/playing_in_world_info.pb.h"
#include "svcommon/protos/rank_operation.pb.h"
#include "svcommon/protos/roleserver_test.pb.h"
#include "svcommon/protos/rpc_meta_info.pb.h"
#include "svcommon/protos/scenes_info.pb.h"
#include "svcommon/protos/shop_operation.pb.h"
#include "svcommon/protos/skill_info.pb.h"
#include "svcommon/protos/supermarket_operation.pb.h"
#include "svcommon/protos/task_operation.pb.h"
#include "svcommon/protos/team_operation.pb.h"

namespace {

using svtest::bytes;
using svtest::hex;

// Runs fill on a default-constructed T and returns its wire form as hex text. T can't be deduced
// from a lambda passed as a std::function, so callers name the message type. A message with
// nothing written yields an empty string.
template <typename T>
std::string written(const std::function<void(T&)>& fill) {
    T message;
    fill(message);
    return hex(message.SerializePartialAsString());
}

// One row of the write table. The rows are aggregates, so the order of the members is the order in
// which the table lists its values.
struct WriteCase {
    const char* what;
    // A closure instead of a message, because rows use different message types and some join the
    // bytes of several messages with " | ". It runs only when the test calls it, not while the
    // table is built.
    std::function<std::string()> write;
    // Compared character by character with what hex() returns, so it must use the same layout:
    // upper-case pairs with one space between bytes.
    const char* expected;
};

// The static vector is built on the first call and lives on, so the returned reference stays valid
// while the test iterates over it.
const std::vector<WriteCase>& writeCases() {
    static const std::vector<WriteCase> cases = {
        {"an envelope with every field, 16 and 17 last with two-byte tags",
         [] {
             // The setters run from the highest field number down, yet the bytes come out
             // ascending: order on the wire follows the field numbers, not the calls. A tag is
             // number * 8 + wire type. Field 15 gives 0x78 and fits one byte; field 16 gives 128,
             // written 80 01; the string in field 17 gives 138, written 8A 01.
             return written<solvane::RpcMeta>([](solvane::RpcMeta& m) {
                 m.set_reserve_gate_id("g");
                 m.set_reserve(13);
                 m.set_version(12);
                 m.set_device_type(solvane::kIPad);
                 m.set_digest64(11);
                 m.set_modified_time(10);
                 m.set_message_timestamp(9);
                 m.set_rpc_timeout(8);
                 m.set_session_id(7);
                 m.set_character_id(6);
                 m.set_game_server_id(5);
                 m.set_area_id(4);
                 m.set_player_id(3);
                 m.set_rpc_result(solvane::RpcMeta::kRpcFail);
                 m.set_message_type(solvane::RpcMeta::kLogin);
                 m.set_sequence_id(2);
                 m.set_meta_type(solvane::RpcMeta::kRESPONSE);
             });
         },
         "08 01 10 02 18 02 20 02 28 03 30 04 38 05 40 06 48 07 50 08 58 09 60 0A 68 0B 70 03 78 0C "
         "80 01 0D 8A 01 01 67"},
        {"envelope fields set to their defaults are written",
         [] {
             // Setting a field marks it as present even when the value equals its default, and
             // presence decides what is written. kREQUEST goes out as 0 and kNormal as 4.
             return written<solvane::RpcMeta>([](solvane::RpcMeta& m) {
                 m.set_meta_type(solvane::RpcMeta::kREQUEST);
                 m.set_sequence_id(0);
                 m.set_message_type(solvane::RpcMeta::kNormal);
             });
         },
         "08 00 10 00 18 04"},
        {"an unsigned 64-bit id above 2^63 takes ten bytes",
         [] {
             return written<solvane::RegisterUserResponse>([](solvane::RegisterUserResponse& m) {
                 m.set_register_result(solvane::kRegisterSucc);
                 m.set_error_message("ok");
                 // A varint carries seven bits per byte. Nine bytes hold 63 bits, so the 64th goes
                 // into a tenth byte: nine times FF, then 01. The tag 18 in front is not part of
                 // the ten.
                 m.set_account_id(18446744073709551615ull);
             });
         },
         "08 10 12 02 6F 6B 18 FF FF FF FF FF FF FF FF FF 01"},
        {"character record fields 15 to 18: one-byte tag, then two-byte tags",
         [] {
             // With wire type 0 the tags are 15 * 8 = 120 (78), 128 (80 01), 136 (88 01) and 144
             // (90 01). One tag byte has room for values up to 127, so field 15 is the last that
             // fits.
             return written<solvane::CharacterBasicInfo>([](solvane::CharacterBasicInfo& m) {
                 m.set_accu_feats(4);
                 m.set_vip_fetch_bits(3);
                 m.set_vip_level(2);
                 m.set_charge_currency(1);
             });
         },
         "78 01 80 01 02 88 01 03 90 01 04"},
        {"item id 4294967295 is a five-byte varint",
         [] { return written<solvane::Item>([](solvane::Item& m) { m.set_id(4294967295u); }); }, "08 FF FF FF FF 0F"},
        {"an accumulate of 1 set explicitly is written",
         [] { return written<solvane::Item>([](solvane::Item& m) { m.set_accumulate(1); }); }, "50 01"},
        {"critical_damage is a 32-bit fixed float",
         [] { return written<solvane::Monster>([](solvane::Monster& m) { m.set_critical_damage(1.5f); }); },
         "45 00 00 C0 3F"},
        {"both coordinates of a point make ten bytes",
         [] {
             // Floats use wire type 5: field 1 gives tag 0D and field 2 gives 15. Four
             // little-endian bytes follow, so 1.0f, which is 0x3F800000, appears as 00 00 80 3F.
             // Two fields of 1 + 4 bytes make the ten.
             return written<solvane::CSPoint>([](solvane::CSPoint& m) {
                 m.set_y(2.0f);
                 m.set_x(1.0f);
             });
         },
         "0D 00 00 80 3F 15 00 00 00 40"},
        {"a tile coordinate of -1 is a ten-byte varint",
         [] { return written<solvane::CSTilePoint>([](solvane::CSTilePoint& m) { m.set_x(-1); }); },
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"mark -1 set explicitly: tag 16 and ten bytes",
         [] { return written<solvane::MapMetaInfo>([](solvane::MapMetaInfo& m) { m.set_mark(-1); }); },
         "10 FF FF FF FF FF FF FF FF FF 01"},
        {"a negative event and a negative 64-bit time",
         [] {
             // A negative int32 is sign-extended to 64 bits before it is encoded, so it takes as
             // many bytes as the 64-bit time: ten for the value, plus the tag. Changing such a
             // field to sint32 would change these bytes.
             return written<solvane::ServerPushNotice>([](solvane::ServerPushNotice& m) { m.set_event(-1); }) + " | " +
                    written<solvane::ChatMessage>([](solvane::ChatMessage& m) { m.set_generate_time(-1); });
         },
         "08 FF FF FF FF FF FF FF FF FF 01 | 30 FF FF FF FF FF FF FF FF FF 01"},
        {"the strengthen request numbered 1 and 3",
         [] {
             // Tag 08 is field 1 and tag 18 is field 3. Number 2 does not appear, and renumbering
             // is_on to close the gap would break this row.
             return written<solvane::StrengthenEquipmentRequest>([](solvane::StrengthenEquipmentRequest& m) {
                 m.set_is_on(true);
                 m.set_package_slot(5);
             });
         },
         "08 05 18 01"},
        {"the stone combine response writes token before gold",
         [] {
             return written<solvane::CombineStoneResponse>([](solvane::CombineStoneResponse& m) {
                 m.set_result(solvane::kOperationOK);
                 // An explicitly set empty string is still present and is written as tag 12 with
                 // length 00.
                 m.set_error_message("");
                 m.set_curr_gold(4);
                 // Token is field 3 and gold is field 4, so token 3 comes out as 18 03 ahead of
                 // gold 4 as 20 04. Both are varints, so swapping their numbers would still parse
                 // but exchange the amounts.
                 m.set_curr_token(3);
                 m.set_combine_ret(true);
             });
         },
         "08 00 12 00 18 03 20 04 28 01"},
        {"repeated numbers are written one tag per value",
         [] {
             // These lists are not packed: the tag is repeated before every value, and values keep
             // the order in which they were added. Making a list packed would turn 08 03 08 04
             // into 0A 02 03 04 and fail the row.
             return written<solvane::CombineStoneRequest>([](solvane::CombineStoneRequest& m) {
                        m.add_stones_index(3);
                        m.add_stones_index(4);
                    }) +
                    " | " +
                    written<solvane::SendOutTroopMessage>([](solvane::SendOutTroopMessage& m) {
                        // The three lists are filled in reverse, but the output groups them by
                        // field number: characters under tag 08, monsters under 10, npcs under 18.
                        // Only the order within one list depends on the calls.
                        m.add_npcs(4);
                        m.add_monsters(3);
                        m.add_characters(1);
                        m.add_characters(2);
                    }) +
                    " | " +
                    written<solvane::DeleteMailRequest>([](solvane::DeleteMailRequest& m) {
                        m.add_mailid(5);
                        m.add_mailid(6);
                        // is_all is field 1, so it leads the output although it is set after both
                        // ids.
                        m.set_is_all(true);
                    });
         },
         "08 03 08 04 | 08 01 08 02 10 03 18 04 | 08 01 10 05 10 06"},
        {"the repeated task list comes before the required field 4",
         [] {
             return written<solvane::GetTaskListResponse>([](solvane::GetTaskListResponse& m) {
                 m.set_trace_task_id(7);
                 // The added task is written as a length-delimited field: tag 1A, length 02, then
                 // its own bytes 08 01. The following 20 07 is trace_task_id, field 4.
                 m.add_task_list()->set_task_id(1);
                 m.set_error_message("");
                 m.set_result(solvane::kOperationOK);
             });
         },
         "08 00 12 00 1A 02 08 01 20 07"},
        {"supermarket purchase fields in number order",
         [] {
             return written<solvane::BuySupermarketResponse>([](solvane::BuySupermarketResponse& m) {
                 m.set_cur_point(6);
                 m.set_cur_gold(5);
                 // add_item_info() returns a pointer to an element owned by m, so it is filled in
                 // place and must not be deleted. Its two zero values are set explicitly and
                 // therefore written, giving the length 04.
                 solvane::ItemSlot* slot = m.add_item_info();
                 slot->set_slot_index(0);
                 slot->set_have_item(false);
                 // Both mutable_update() calls return the same sub-message, so the second adds id
                 // to the count limit already set. The result is a single 1A 04 08 01 10 02.
                 m.mutable_update()->set_count_limit(2);
                 m.mutable_update()->set_id(1);
                 m.set_error_message("");
                 m.set_result(solvane::kOperationOK);
             });
         },
         "08 00 12 00 1A 04 08 01 10 02 22 04 08 00 10 00 28 05 30 06"},
        {"nested lengths: reward info, unit, slot, empty item",
         [] {
             // Lengths build from the inside out. The slot is 08 01 10 01 1A 00, six bytes; its
             // wrapper in the unit adds tag 2A and length 06, making eight; the reward info then
             // writes 0A 08 in front.
             return written<solvane::RewardInfo>([](solvane::RewardInfo& m) {
                 solvane::ItemSlot* slot = m.add_reward_unit()->mutable_item();
                 slot->set_slot_index(1);
                 slot->set_have_item(true);
                 // The returned pointer is ignored on purpose of presence alone: the call creates
                 // the item, which adds 1A 00 to the slot. Without it the slot would be four bytes
                 // and both outer lengths would shrink.
                 slot->mutable_item();
             });
         },
         "0A 08 2A 06 08 01 10 01 1A 00"},
        {"a sub-message asked for with mutable_ is present and empty",
         [] { return written<solvane::ItemSlot>([](solvane::ItemSlot& m) { m.mutable_item(); }); }, "1A 00"},
        {"empty strings are written with length 0",
         [] {
             return written<solvane::ClientCmdRequest>([](solvane::ClientCmdRequest& m) {
                 m.set_character_id(1);
                 m.set_cmd("");
             });
         },
         "08 01 12 00"},
        {"absent optional indexes are not written",
         [] {
             // The same message is written twice, without and with equip_index, so the row shows
             // that the optional field adds exactly 10 02 and leaves the rest unchanged.
             return written<solvane::GetPropertyRequest>([](solvane::GetPropertyRequest& m) { m.set_character_id(7); }) +
                    " | " + written<solvane::GetPropertyRequest>([](solvane::GetPropertyRequest& m) {
                        m.set_character_id(7);
                        m.set_equip_index(2);
                    });
         },
         "08 07 | 08 07 10 02"},
        {"kSyncMapFailed is the three-byte varint of 20011",
         [] {
             // The low seven bits come first and the top bit of a byte means that more follow. AB
             // 9C 01 is 43 + 28 * 128 + 1 * 16384 = 20011.
             return written<solvane::DeleteCharacterResponse>(
                 [](solvane::DeleteCharacterResponse& m) { m.set_result(solvane::kSyncMapFailed); });
         },
         "08 AB 9C 01"},
        {"the heartbeat response with its code",
         [] {
             return written<solvane::ClientHeartbeatResponse>(
                 [](solvane::ClientHeartbeatResponse& m) { m.set_ret_code(solvane::kClientHeartbeatOk); });
         },
         "08 02"},
        {"device info: the defaults are not written, set values are",
         [] {
             // The first message writes nothing, so the joined text starts directly with the bar.
             // That is why the separator here is "| " with no leading space, unlike in the other
             // rows.
             return written<solvane::DeviceInfo>([](solvane::DeviceInfo&) {}) + "| " +
                    written<solvane::DeviceInfo>([](solvane::DeviceInfo& m) {
                        m.set_resolution("1280*720");
                        m.set_device_type(solvane::kIPhone);
                    });
         },
         "| 08 02 22 08 31 32 38 30 2A 37 32 30"},
        {"messages without fields or with nothing set write nothing",
         [] {
             // The four results are joined without a separator. The sum is empty only if each part
             // is, so one comparison covers all four, though a failure does not tell which message
             // wrote something.
             return written<solvane::ClientHeartbeatRequest>([](solvane::ClientHeartbeatRequest&) {}) +
                    written<solvane::RewardInfo>([](solvane::RewardInfo&) {}) +
                    written<solvane::AcquireDistrictsResponse>([](solvane::AcquireDistrictsResponse&) {}) +
                    written<solvane::ActorChangeInSceneMessage>([](solvane::ActorChangeInSceneMessage&) {});
         },
         ""},
    };
    return cases;
}

using Check = std::function<void(const google::protobuf::Message&)>;

// Wraps a check on a concrete message type so that rows of different types fit in one table. The
// wrapper keeps its own copy of the check, so it outlives this call. T must be the type of the
// row's prototype: the reference dynamic_cast throws std::bad_cast otherwise.
template <typename T>
Check as(std::function<void(const T&)> check) {
    return [check](const google::protobuf::Message& message) { check(dynamic_cast<const T&>(message)); };
}

// One row of the parse table. The same input is parsed twice, once ignoring missing required
// fields and once insisting on them, and the two results are stated separately.
struct ParseCase {
    const char* what;
    // Refers to the generated default instance, which outlives the table. It is used only to
    // create new messages of its type and is never parsed into.
    const google::protobuf::Message& prototype;
    const char* input;
    bool partialParses;
    // True also requires that no required field is missing, in nested messages as well. For input
    // that parses partially, the test compares this same value with IsInitialized().
    bool completeParses;
    // It can differ from the input: known fields come out in number order, repeated scalars are
    // merged to the last value, and unknown fields move to the end.
    const char* writtenBack;  // after the partial parse; nullptr when it fails
    // May be nullptr, which makes an empty std::function that the test skips. Such rows rely on
    // the parse results and, where parsing succeeds, on the bytes written back.
    Check check;              // on the message after the partial parse, also a failed one
};

// Built once on the first call, like the write table, and returned by reference. The rows at the
// end hold malformed input, where both parses fail and writtenBack is nullptr.
const std::vector<ParseCase>& parseCases() {
    static const std::vector<ParseCase> cases = {
        {"empty input: every field at its default, none present", solvane::DeviceInfo::default_instance(), "", true,
         false, "", as<solvane::DeviceInfo>([](const solvane::DeviceInfo& m) {
             // The getters return defaults for absent fields, so only the has_ call tells an
             // absent device type from one that was sent as kAndroid.
             EXPECT_FALSE(m.has_device_type());
             EXPECT_EQ(m.device_type(), solvane::kAndroid);
             EXPECT_EQ(m.resolution(), "1024*768");
         })},
        {"an undeclared enum number is kept unknown and written after the known fields",
         solvane::DeviceInfo::default_instance(), "08 05 12 01 78", true, false, "12 01 78 08 05",
         as<solvane::DeviceInfo>([](const solvane::DeviceInfo& m) {
             // Tag 08 carries 5, which the enum does not declare. The parser does not fail and
             // does not set the field; it stores the number among the unknown fields, so a rewrite
             // preserves it.
             EXPECT_FALSE(m.has_device_type());
             EXPECT_EQ(m.vendor(), "x");
             // ASSERT rather than EXPECT, because field(0) below is valid only if there is at
             // least one unknown field.
             ASSERT_EQ(m.unknown_fields().field_count(), 1);
             EXPECT_EQ(m.unknown_fields().field(0).number(), 1);
             EXPECT_EQ(m.unknown_fields().field(0).varint(), 5u);
         })},
        {"device type 0 is no device type", solvane::DeviceInfo::default_instance(), "08 00", true, false, "08 00",
         as<solvane::DeviceInfo>([](const solvane::DeviceInfo& m) { EXPECT_FALSE(m.has_device_type()); })},
        {"a string field sent as a varint is unknown", solvane::DeviceInfo::default_instance(), "10 05", true, false,
         "10 05", as<solvane::DeviceInfo>([](const solvane::DeviceInfo& m) {
             // Field 2 as a string needs tag 12, wire type 2. Tag 10 has the same number with wire
             // type 0, so the value is kept as unknown and vendor still reads its default.
             EXPECT_FALSE(m.has_vendor());
             EXPECT_EQ(m.vendor(), "unknown");
         })},
        {"a string read twice keeps the last", solvane::DeviceInfo::default_instance(), "12 01 61 12 01 62", true,
         false, "12 01 62", as<solvane::DeviceInfo>([](const solvane::DeviceInfo& m) { EXPECT_EQ(m.vendor(), "b"); })},
        {"a district with undeclared state keeps its default state", solvane::DistrictInfo::default_instance(),
         "28 05 0A 00 10 01 1A 00 20 02", true, true, "0A 00 10 01 1A 00 20 02 28 05",
         as<solvane::DistrictInfo>([](const solvane::DistrictInfo& m) {
             // The state arrives first as 28 05 but is written last, since unknown fields follow
             // the known ones. The complete parse still succeeds: an optional field that ends up
             // unknown does not count as missing.
             EXPECT_FALSE(m.has_district_state());
             EXPECT_EQ(m.district_state(), solvane::kDistrictOK);
             EXPECT_EQ(m.district_gm(), solvane::kDistrictNormal);
         })},
        {"rank type 0 is undeclared: the required field is missing", solvane::RankListRequest::default_instance(),
         "08 00", true, false, "08 00", as<solvane::RankListRequest>([](const solvane::RankListRequest& m) {
             // The getter returns the default although the field is missing, so reading the value
             // alone would not reveal that the request is incomplete.
             EXPECT_EQ(m.rank_type(), solvane::kRankType_Token);
         })},
        {"kRankType_Max is a value like the others", solvane::RankListRequest::default_instance(), "08 05", true, true,
         "08 05", as<solvane::RankListRequest>([](const solvane::RankListRequest& m) {
             EXPECT_EQ(m.rank_type(), solvane::kRankType_Max);
         })},
        {"an undeclared operation number leaves the envelope incomplete", solvane::RpcMeta::default_instance(),
         "08 00 10 00 18 0F", true, false, "08 00 10 00 18 0F", as<solvane::RpcMeta>([](const solvane::RpcMeta& m) {
             // Here the undeclared number, 0F or 15, hits a required field. The bytes are well
             // formed, so the partial parse succeeds, but the complete one fails because
             // message_type counts as missing.
             EXPECT_FALSE(m.has_message_type());
             EXPECT_EQ(m.message_type(), solvane::RpcMeta::kNormal);
         })},
        {"rpc result 0 is unknown and reads kRpcSucc", solvane::RpcMeta::default_instance(), "08 00 10 00 18 04 20 00",
         true, true, "08 00 10 00 18 04 20 00", as<solvane::RpcMeta>([](const solvane::RpcMeta& m) {
             // In contrast to message_type, rpc_result is not required, so the complete parse
             // accepts this envelope. A reader that skips the has_ call sees success.
             EXPECT_FALSE(m.has_rpc_result());
             EXPECT_EQ(m.rpc_result(), solvane::RpcMeta::kRpcSucc);
         })},
        {"mail type 2 is undeclared", solvane::MailInfo::default_instance(), "20 02", true, false, "20 02",
         as<solvane::MailInfo>([](const solvane::MailInfo& m) {
             EXPECT_FALSE(m.has_mail_type());
             EXPECT_EQ(m.mail_type(), solvane::kMailType_System);
         })},
        {"task type 9 goes behind the task id", solvane::TaskMetaInfo::default_instance(), "10 09 08 01", true, false,
         "08 01 10 09", as<solvane::TaskMetaInfo>([](const solvane::TaskMetaInfo& m) {
             // The input has the type before the id, 10 09 08 01. The id is known and goes first,
             // the unknown type follows: 08 01 10 09.
             EXPECT_FALSE(m.has_type());
             EXPECT_EQ(m.task_id(), 1);
         })},
        {"team status 3 is undeclared", solvane::CharacterTeam::default_instance(), "40 03", true, false, "40 03",
         as<solvane::CharacterTeam>([](const solvane::CharacterTeam& m) { EXPECT_FALSE(m.has_status()); })},
        {"result 2011 is no code", solvane::DeleteCharacterResponse::default_instance(), "08 DB 0F", true, false,
         "08 DB 0F", as<solvane::DeleteCharacterResponse>([](const solvane::DeleteCharacterResponse& m) {
             // DB 0F is 91 + 15 * 128 = 2011. The required result stays unset, yet the getter
             // returns kOperationOK, so a caller has to look at presence or at the complete parse.
             EXPECT_FALSE(m.has_result());
             EXPECT_EQ(m.result(), solvane::kOperationOK);
         })},
        {"result 20011 is kSyncMapFailed", solvane::DeleteCharacterResponse::default_instance(), "08 AB 9C 01", true,
         true, "08 AB 9C 01", as<solvane::DeleteCharacterResponse>([](const solvane::DeleteCharacterResponse& m) {
             EXPECT_EQ(m.result(), solvane::kSyncMapFailed);
         })},
        {"a chat type of 6 is kept unknown in an all-optional message", solvane::ChatMessage::default_instance(),
         "18 06 08 01", true, true, "08 01 18 06",
         as<solvane::ChatMessage>([](const solvane::ChatMessage& m) { EXPECT_FALSE(m.has_chat_type()); })},
        {"kUnknownChatType sent explicitly is a value", solvane::SendChatMsgRequest::default_instance(),
         "08 00 10 00 1A 00", true, true, "08 00 10 00 1A 00", nullptr},
        {"critical_damage sent as a varint is unknown", solvane::Monster::default_instance(), "40 01", true, false,
         "40 01", as<solvane::Monster>([](const solvane::Monster& m) { EXPECT_FALSE(m.has_critical_damage()); })},
        {"critical_damage as a fixed float", solvane::Monster::default_instance(), "45 00 00 C0 3F", true, false,
         "45 00 00 C0 3F",
         as<solvane::Monster>([](const solvane::Monster& m) { EXPECT_EQ(m.critical_damage(), 1.5f); })},
        {"a message field sent as a varint is unknown", solvane::ItemSlot::default_instance(), "08 01 10 01 18 05",
         true, true, "08 01 10 01 18 05",
         as<solvane::ItemSlot>([](const solvane::ItemSlot& m) { EXPECT_FALSE(m.has_item()); })},
        {"mixed packed and unpacked lists are written back unpacked", solvane::CharacterFriendship::default_instance(),
         "08 01 0A 02 02 03 08 04 12 01 09 18 05", true, true, "08 01 08 02 08 03 08 04 10 09 18 05",
         as<solvane::CharacterFriendship>([](const solvane::CharacterFriendship& m) {
             // The parser accepts both forms for one list and appends in input order: 1 from 08
             // 01, then 2 and 3 from the packed run 0A 02 02 03, then 4 from 08 04. Checking the
             // size first keeps the index below in range.
             ASSERT_EQ(m.friends_list_size(), 4);
             EXPECT_EQ(m.friends_list(2), 3);
         })},
        {"mail ids, 64-bit, packed and unpacked", solvane::DeleteMailRequest::default_instance(),
         "08 01 12 02 05 06 10 07", true, true, "08 01 10 05 10 06 10 07", nullptr},
        {"panel skills, tags 40 and 42", solvane::SelectSkillResponse::default_instance(), "28 01 2A 02 02 03", true,
         false, "28 01 28 02 28 03", nullptr},
        {"team maps, tags 24 and 26", solvane::GetTeamMapListResponse::default_instance(), "1A 02 01 02 18 03", true,
         false, "18 01 18 02 18 03", nullptr},
        {"a number read twice keeps the last", solvane::ItemSlot::default_instance(), "08 01 08 02", true, false,
         "08 02", nullptr},
        {"a message read twice is merged", solvane::ItemSlot::default_instance(), "1A 02 08 05 1A 02 10 06", true,
         false, "1A 04 08 05 10 06", as<solvane::ItemSlot>([](const solvane::ItemSlot& m) {
             // The first 1A block brings only the id, the second only the owner. A repeated
             // occurrence of a singular message is merged field by field, so both survive and are
             // written as one block of length 4.
             EXPECT_EQ(m.item().id(), 5u);
             EXPECT_EQ(m.item().owner_id(), 6);
         })},
        {"any non-zero varint is true", solvane::GetTeamListRequest::default_instance(), "08 05", true, false, "08 01",
         as<solvane::GetTeamListRequest>([](const solvane::GetTeamListRequest& m) { EXPECT_TRUE(m.is_show_join()); })},
        {"fields sent to a message without fields are kept", solvane::ClientHeartbeatRequest::default_instance(),
         "08 01 12 01 61", true, true, "08 01 12 01 61", nullptr},
        {"a guide written into a behaviour entry leaves it without do_times",
         solvane::GetGuideListResponse::default_instance(), "08 00 12 00 1A 06 08 01 12 02 08 02", true, false,
         "08 00 12 00 1A 06 08 01 12 02 08 02", as<solvane::GetGuideListResponse>([](const solvane::GetGuideListResponse& m) {
             // The size is asserted before guide_list(0) is read. The outer result and error
             // message are present, so it is the incomplete entry inside the list that makes the
             // complete parse fail.
             ASSERT_EQ(m.guide_list_size(), 1);
             EXPECT_FALSE(m.guide_list(0).has_do_times());
         })},
        {"a present empty string counts", solvane::GenerateCharacterNameResponse::default_instance(), "08 00 12 00",
         true, true, "08 00 12 00", nullptr},
        {"a character entry without its level reads 1", solvane::CharacterInfo::default_instance(),
         "08 01 10 02 1A 01 61 28 03", true, false, "08 01 10 02 1A 01 61 28 03",
         as<solvane::CharacterInfo>([](const solvane::CharacterInfo& m) {
             // Level is absent from the input and from the bytes written back: reading a default
             // does not make the field present.
             EXPECT_FALSE(m.has_level());
             EXPECT_EQ(m.level(), 1);
         })},
        {"a map entry without its mark reads -1", solvane::MapMetaInfo::default_instance(), "08 01", true, false,
         "08 01", as<solvane::MapMetaInfo>([](const solvane::MapMetaInfo& m) { EXPECT_EQ(m.mark(), -1); })},
        {"basic property bytes are an incomplete extra property", solvane::ExtraProperty::default_instance(),
         "08 01 10 02 18 03 20 04 28 05", true, false, "08 01 10 02 18 03 20 04 28 05",
         as<solvane::ExtraProperty>([](const solvane::ExtraProperty& m) { EXPECT_FALSE(m.has_hit()); })},
        {"and a complete basic property", solvane::BasicProperty::default_instance(), "08 01 10 02 18 03 20 04 28 05",
         true, true, "08 01 10 02 18 03 20 04 28 05", nullptr},
        {"a ten-byte -1 into an int32", solvane::ServerPushNotice::default_instance(),
         "08 FF FF FF FF FF FF FF FF FF 01", true, true, "08 FF FF FF FF FF FF FF FF FF 01",
         as<solvane::ServerPushNotice>([](const solvane::ServerPushNotice& m) { EXPECT_EQ(m.event(), -1); })},
        {"an account id with every bit set", solvane::EnterMapInstantRequest::default_instance(),
         "08 FF FF FF FF FF FF FF FF FF 01 10 01 18 02", true, true, "08 FF FF FF FF FF FF FF FF FF 01 10 01 18 02",
         as<solvane::EnterMapInstantRequest>([](const solvane::EnterMapInstantRequest& m) {
             EXPECT_EQ(m.account_id(), 18446744073709551615ull);
         })},
        {"no units is a complete reward", solvane::RewardInfo::default_instance(), "", true, true, "", nullptr},
        {"a truncated varint fails", solvane::Item::default_instance(), "08 FF", false, false, nullptr, nullptr},
        {"a length past the end fails", solvane::DeviceInfo::default_instance(), "12 05 61", false, false, nullptr,
         nullptr},
        {"a varint longer than ten bytes fails", solvane::Item::default_instance(),
         "08 FF FF FF FF FF FF FF FF FF FF 01", false, false, nullptr, nullptr},
        {"a truncated sub-message fails", solvane::ItemSlot::default_instance(), "08 01 10 01 1A 04 08 05", false,
         false, nullptr, nullptr},
        {"a zero tag inside the input fails; what came before stays merged", solvane::ItemSlot::default_instance(),
         "08 01 00 10 01", false, false, nullptr, as<solvane::ItemSlot>([](const solvane::ItemSlot& m) {
             // Parsing stops at the 00, so slot_index from 08 01 is already stored while the
             // following 10 01 is never read. A message whose parse returned false can thus be
             // partly filled.
             EXPECT_EQ(m.slot_index(), 1);
             EXPECT_FALSE(m.has_have_item());
         })},
        {"an end-group tag at the top fails", solvane::ItemSlot::default_instance(), "08 01 0C", false, false, nullptr,
         nullptr},
    };
    return cases;
}

}  // namespace

TEST(SolvaneEncoding, MessagesAreWrittenAsTheseBytes) {
    for (const WriteCase& row : writeCases()) {
        // Names the row in failure output. The trace ends with the iteration, so it does not leak
        // into the next row.
        SCOPED_TRACE(row.what);
        // EXPECT lets the loop go on after a mismatch, so one run reports all differing rows. The
        // std::string on the left makes this a comparison of text, not of pointers.
        EXPECT_EQ(row.write(), row.expected);
    }
}

TEST(SolvaneEncoding, BytesParseIntoTheseMessages) {
    // Silencing lasts as long as this object, so it has to be a named local that spans the whole
    // loop.
    google::protobuf::LogSilencer quiet;  // the complete parse logs each missing field
    for (const ParseCase& row : parseCases()) {
        SCOPED_TRACE(row.what);
        // Held as a std::string because the inputs contain zero bytes, which would cut short a
        // plain C string.
        const std::string input = bytes(row.input);
        // New() creates an empty message of the prototype's concrete type, and the caller owns it.
        std::unique_ptr<google::protobuf::Message> partial(row.prototype.New());
        EXPECT_EQ(partial->ParsePartialFromString(input), row.partialParses);
        // A separate message, so the second parse does not overwrite the partial result that the
        // checks below look at.
        std::unique_ptr<google::protobuf::Message> complete(row.prototype.New());
        EXPECT_EQ(complete->ParseFromString(input), row.completeParses);
        // Must stay ahead of the continue: the zero-tag row fails to parse and still has a check
        // on what was stored before the failure.
        if (row.check) row.check(*partial);
        // For failed rows writtenBack is nullptr and must not reach the string comparison below.
        if (!row.partialParses) continue;
        // Once the bytes are well formed, missing required fields are the only reason for the
        // complete parse to fail, so one column serves both expectations.
        EXPECT_EQ(partial->IsInitialized(), row.completeParses);
        EXPECT_EQ(hex(partial->SerializePartialAsString()), row.writtenBack);
    }
}
