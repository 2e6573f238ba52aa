// Behaviour of the generated solvane classes: declared defaults, presence,
// deep required-field checks, merge, copy and swap with unknown fields, the
// fatal self-merge, and the runtime's shutdown.
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "svcommon/protos/HexBytes.h"
#include "svcommon/protos/acquire_character_list_info.pb.h"
#include "svcommon/protos/client_auth_common_info.pb.h"
#include "svcommon/protos/client_heartbeat_info.pb.h"
#include "svcommon/protos/daily_operation.pb.h"
#include "svcommon/protos/item_info.pb.h"
#include "svcommon/protos/mail_operation.pb.h"
#include "svcommon/protos/playing_in_world_info.pb.h"
#include "svcommon/protos/rank_operation.pb.h"
#include "svcommon/protos/rpc_meta_info.pb.h"
#include "svcommon/protos/scenes_info.pb.h"
#include "svcommon/protos/sv_common_info.pb.h"

namespace {

// Supplies each field the message needs to count as initialized. Zeros and the empty remark are
// set on purpose, because the required check looks at presence and not at the value. The tests
// below clear single fields from this complete state.
solvane::CharacterBasicInfo completeBasicInfo() {
    solvane::CharacterBasicInfo info;
    info.set_id(1);
    info.set_character_type(3);
    info.set_nickname("a");
    info.set_personal_remark("");
    info.set_gold(1);
    info.set_token(1);
    info.set_level(1);
    info.set_experience(0);
    info.set_feats(0);
    info.set_soul(0);
    info.set_soul_point(0);
    info.set_team_id(0);
    info.set_skill_point(0);
    info.set_stamina(10);
    return info;
}

// Both coordinates are needed: clearing y alone is enough to make the enclosing response
// incomplete.
void setPoint(solvane::CSPoint* point) {
    point->set_x(1.0f);
    point->set_y(2.0f);
}

// Sets the whole group together, because a property message that is present but only partly filled
// makes its owners incomplete. The reward test shows this with health alone.
void fillExtraProperty(solvane::ExtraProperty* property) {
    property->set_health(100);
    property->set_physical_damage(1);
    property->set_mana_damage(1);
    property->set_armor(1);
    property->set_mana_resistence(1);
    property->set_hit(1);
    property->set_dodge(1);
    property->set_critical(1);
    property->set_anti_critical(1);
}

// Builds a response that passes the full required check, with one actor and one monster. It
// returns a new object each time, so a test can damage one field and then start again from a
// complete one. The optional skills are left unset.
solvane::EnterMapResponse completeEnterMap() {
    solvane::EnterMapResponse response;
    response.set_result(solvane::kOperationOK);
    response.set_error_message("");
    solvane::EnterMapInfo* info = response.mutable_enter_info();
    info->set_is_in_battle(false);
    info->set_arena_id(0);
    // The pointers taken from mutable_ and add_ calls point into response, which keeps ownership;
    // nothing here is to be deleted.
    solvane::CharacterEnterMapInfo* actor = info->mutable_actor();
    *actor->mutable_basic_info() = completeBasicInfo();
    setPoint(actor->mutable_entry());
    actor->set_direction(solvane::kDirectionUnknown);
    solvane::Monster* monster = info->add_monster_info();
    monster->set_id(1);
    monster->set_monster_type_id(2);
    monster->set_monster_level(3);
    monster->set_monster_ai(0);
    monster->set_force_dead(0);
    monster->set_monster_wave(1);
    fillExtraProperty(monster->mutable_extra_property());
    monster->set_critical_damage(1.5f);
    monster->set_anti_knockback(0);
    setPoint(monster->mutable_start_location());
    monster->set_is_boss(false);
    monster->set_direction(solvane::kDirection4);
    return response;
}

}  // namespace

// Runs the same expectations twice, first on new objects and then on objects that were changed and
// cleared. Clear() must therefore bring back declared defaults such as "unknown" or 2000, and not
// merely zeros and empty strings.
TEST(SolvaneMessages, DeclaredDefaultsNewAndAfterClear) {
    solvane::DeviceInfo device;
    solvane::ClientHeartbeatResponse heartbeat;
    solvane::MapMetaInfo map;
    solvane::Item item;
    solvane::CharacterInfo character;
    solvane::RankListRequest rank;
    solvane::MailInfo mail;
    solvane::SendMailRequest send;
    solvane::DailyInfo daily;
    solvane::DistrictInfo district;
    solvane::RpcMeta meta;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "new" : "cleared");
        EXPECT_EQ(device.device_type(), solvane::kAndroid);
        EXPECT_EQ(device.vendor(), "unknown");
        EXPECT_EQ(device.model(), "unknown");
        EXPECT_EQ(device.resolution(), "1024*768");
        EXPECT_EQ(device.os_version(), "0");
        EXPECT_EQ(device.phone_number(), "0");
        EXPECT_EQ(device.mac_address(), "0");
        EXPECT_EQ(heartbeat.ret_code(), 2);
        EXPECT_EQ(map.mark(), -1);
        EXPECT_EQ(item.accumulate(), 1);
        EXPECT_FALSE(item.binding());
        EXPECT_EQ(character.level(), 1);
        // No default is declared for this field in the expectations' sense of a special value, so
        // it reads the zero of its type, unlike level just above.
        EXPECT_EQ(character.id(), 0);
        EXPECT_EQ(rank.rank_type(), solvane::kRankType_Token);
        EXPECT_EQ(mail.mail_type(), solvane::kMailType_System);
        EXPECT_EQ(send.mail_type(), solvane::kMailType_System);
        EXPECT_EQ(daily.time_type(), solvane::kDailyTimeDay);
        EXPECT_EQ(district.district_state(), solvane::kDistrictOK);
        EXPECT_EQ(district.district_gm(), solvane::kDistrictNormal);
        EXPECT_EQ(meta.meta_type(), solvane::RpcMeta::kREQUEST);
        EXPECT_EQ(meta.message_type(), solvane::RpcMeta::kNormal);
        EXPECT_EQ(meta.rpc_result(), solvane::RpcMeta::kRpcSucc);
        EXPECT_EQ(meta.rpc_timeout(), 2000);
        EXPECT_EQ(meta.device_type(), solvane::kAndroid);
        EXPECT_EQ(meta.version(), 1u);
        EXPECT_EQ(meta.reserve_gate_id(), "");
        // The getters above have already been called, so this also shows that reading a default
        // does not mark a field as set.
        EXPECT_FALSE(device.has_resolution() || heartbeat.has_ret_code() || map.has_mark() || item.has_accumulate() ||
                     character.has_level() || rank.has_rank_type() || mail.has_mail_type() || meta.has_rpc_timeout());
        // A readable default does not satisfy a required field: both messages answer every getter
        // above and still count as incomplete.
        EXPECT_FALSE(device.IsInitialized());
        EXPECT_FALSE(heartbeat.IsInitialized());
        // The second pass only checks; changing and clearing belong to the first.
        if (pass == 1) break;
        // The values from here on differ from the defaults, so a field that Clear() missed would
        // show up in the second pass.
        device.set_device_type(solvane::kIPad);
        device.set_vendor("v");
        device.set_resolution("800*480");
        device.set_mac_address("m");
        heartbeat.set_ret_code(solvane::kClientHeartbeatFail);
        map.set_mark(5);
        item.set_accumulate(9);
        item.set_binding(true);
        character.set_level(40);
        character.set_id(3);
        rank.set_rank_type(solvane::kRankType_Level);
        daily.set_time_type(solvane::kDailyTimeWeek);
        district.set_district_state(solvane::kDistrictBusy);
        meta.set_rpc_timeout(1);
        meta.set_version(7);
        meta.set_reserve_gate_id("gate");
        // The list holds base class pointers, so Clear() is reached through the virtual call.
        // Objects that were left unchanged, such as mail and send, are cleared as well and must
        // not change.
        for (google::protobuf::Message* m : std::initializer_list<google::protobuf::Message*>{
                 &device, &heartbeat, &map, &item, &character, &rank, &mail, &send, &daily, &district, &meta}) {
            m->Clear();
        }
    }
}

// The getter of an absent sub-message returns a reference to the shared default instance, so
// callers need no null check. Only mutable_item() creates an object owned by the slot.
TEST(SolvaneMessages, AnUnsetSubMessageReadsItsDefaultInstanceUntilAskedFor) {
    solvane::ItemSlot slot;
    EXPECT_FALSE(slot.has_item());
    // Comparing addresses proves that nothing was allocated; equal contents would not show that.
    EXPECT_EQ(&slot.item(), &solvane::Item::default_instance());
    EXPECT_EQ(slot.item().accumulate(), 1);
    EXPECT_FALSE(slot.has_item());
    // The call alone makes the field present, even though the result is dropped and no field of
    // the item is set.
    slot.mutable_item();
    EXPECT_TRUE(slot.has_item());
    EXPECT_NE(&slot.item(), &solvane::Item::default_instance());
    solvane::RegisterUserRequest request;
    // Reading through an absent message still gives the defaults declared in it, because the
    // default instance answers.
    EXPECT_EQ(request.device_info().resolution(), "1024*768");
}

// Each step makes one part incomplete and reads the path of the missing field from
// InitializationErrorString(). The steps within a section build on each other, so their order
// matters.
TEST(SolvaneMessages, RequiredFieldsAreCheckedThroughNestedMessages) {
    google::protobuf::LogSilencer quiet;  // the complete parse logs the missing fields
    solvane::EnterMapResponse response = completeEnterMap();
    EXPECT_TRUE(response.IsInitialized()) << response.InitializationErrorString();
    const std::string bytes = response.SerializeAsString();
    solvane::EnterMapResponse parsed;
    EXPECT_TRUE(parsed.ParseFromString(bytes));

    // One property missing four levels down.
    response.mutable_enter_info()->mutable_monster_info(0)->mutable_extra_property()->clear_anti_critical();
    EXPECT_FALSE(response.IsInitialized());
    EXPECT_EQ(response.InitializationErrorString(), "enter_info.monster_info[0].extra_property.anti_critical");
    // The bytes are well formed, and only the required check turns the result to false; the
    // partial parse below accepts the same bytes. They are also written with the partial call,
    // since the message is incomplete at that point.
    EXPECT_FALSE(parsed.ParseFromString(response.SerializePartialAsString()));
    EXPECT_TRUE(parsed.ParsePartialFromString(response.SerializePartialAsString()));

    // A point without y inside the actor.
    response = completeEnterMap();
    response.mutable_enter_info()->mutable_actor()->mutable_entry()->clear_y();
    EXPECT_EQ(response.InitializationErrorString(), "enter_info.actor.entry.y");

    // An optional sub-message is looked at only once present.
    response = completeEnterMap();
    EXPECT_TRUE(response.IsInitialized());
    // A skill with nothing but its id is incomplete. Its presence makes the whole response
    // incomplete, and clearing the optional skills message that holds it mends this.
    response.mutable_enter_info()->mutable_actor()->mutable_skills()->add_skills()->set_skill_id(1);
    EXPECT_FALSE(response.IsInitialized());
    response.mutable_enter_info()->mutable_actor()->clear_skills();
    EXPECT_TRUE(response.IsInitialized());

    // Reward, unit, slot, item, property: each level may break it.
    solvane::GetLoginRewardResponse reward;
    reward.set_result(solvane::kOperationOK);
    reward.set_error_message("");
    reward.set_reward_days(3);
    solvane::LoginRewardInfo* login = reward.mutable_login_reward();
    login->set_can_get(true);
    login->set_is_get(false);
    solvane::ItemSlot* slot = login->mutable_reward_info()->add_reward_unit()->mutable_item();
    // Adding the slot brought its own required fields into play. Missing paths are listed
    // together, separated by a comma and a space, with the index of the repeated element in
    // brackets.
    EXPECT_EQ(reward.InitializationErrorString(),
              "login_reward.reward_info.reward_unit[0].item.slot_index, login_reward.reward_info.reward_unit[0].item.have_item");
    slot->set_slot_index(1);
    slot->set_have_item(true);
    EXPECT_TRUE(reward.IsInitialized());
    // The slot was complete without an item, but asking for the mutable item makes it present, so
    // the item's required fields now count too.
    solvane::Item* item = slot->mutable_item();
    item->set_id(1);
    item->set_owner_id(1);
    item->set_item_id(1);
    item->set_item_type(1);
    item->set_binding(false);
    item->set_exist_type(0);
    item->set_exist_time(0);
    item->set_starting_time(0);
    item->set_unlock_time(0);
    // accumulate has a declared default of 1 and reads as 1 here, yet it is reported as missing
    // until it is set. Setting it to the same 1 is what completes the item.
    EXPECT_EQ(reward.InitializationErrorString(), "login_reward.reward_info.reward_unit[0].item.item.accumulate");
    item->set_accumulate(1);
    EXPECT_TRUE(reward.IsInitialized());
    item->mutable_extra_property()->set_health(1);
    EXPECT_FALSE(reward.IsInitialized());
    // The new inlay is incomplete, and the half-filled property is removed in the next step, so
    // that the message names the inlay alone.
    item->add_inlayids();
    item->clear_extra_property();
    EXPECT_EQ(reward.InitializationErrorString(), "login_reward.reward_info.reward_unit[0].item.item.inlayids[0].slot_index");
    item->mutable_inlayids(0)->set_slot_index(0);
    *reward.mutable_basic_info() = completeBasicInfo();
    reward.mutable_basic_info()->clear_stamina();
    EXPECT_EQ(reward.InitializationErrorString(), "basic_info.stamina");
}

// Merging keeps what the target has and adds to it: set singular fields overwrite, repeated fields
// append, sub-messages merge and unknown fields accumulate. Copying empties the target first, and
// swapping trades the complete contents.
TEST(SolvaneMessages, MergeAppendsAndMergesCopyReplacesSwapExchanges) {
    solvane::SyncCommandMessage a;
    a.set_arena_id(1);
    a.add_commands()->set_sequence_id(1);
    a.mutable_unknown_fields()->AddVarint(50, 5);
    solvane::SyncCommandMessage b;
    b.add_commands()->set_sequence_id(2);
    b.mutable_unknown_fields()->AddVarint(51, 6);
    a.MergeFrom(b);
    EXPECT_EQ(a.arena_id(), 1);
    ASSERT_EQ(a.commands_size(), 2);
    EXPECT_EQ(a.commands(1).sequence_id(), 2);
    // 08 01 is arena_id, and each 12 02 opens a two-byte command holding 08 and its sequence id.
    // The unknown fields follow the known ones: field 50 as a varint has the tag 50 * 8 = 400,
    // written 90 03, and field 51 has 408, written 98 03.
    EXPECT_EQ(svtest::hex(a.SerializePartialAsString()), "08 01 12 02 08 01 12 02 08 02 90 03 05 98 03 06");

    // Sub-messages merge field by field.
    solvane::ItemSlot left;
    left.mutable_item()->set_id(5);
    solvane::ItemSlot right;
    right.mutable_item()->set_owner_id(6);
    right.set_slot_index(2);
    // The item on the right has no id, so the 5 on the left survives while owner_id is added
    // beside it.
    left.MergeFrom(right);
    EXPECT_EQ(left.item().id(), 5u);
    EXPECT_EQ(left.item().owner_id(), 6);
    EXPECT_EQ(left.slot_index(), 2);

    solvane::SyncCommandMessage copy;
    copy.set_arena_id(9);
    copy.add_commands();
    // Both the arena id 9 and the empty command must vanish, since b has no arena id and its one
    // command replaces the old list.
    copy.CopyFrom(b);
    EXPECT_FALSE(copy.has_arena_id());
    EXPECT_EQ(copy.SerializePartialAsString(), b.SerializePartialAsString());

    const std::string before = a.SerializePartialAsString();
    // Copying onto itself has to return before clearing, or the contents would be lost. Swapping
    // with itself must likewise leave everything in place.
    a.CopyFrom(a);
    a.Swap(&a);
    EXPECT_EQ(a.SerializePartialAsString(), before);
    copy.Swap(&a);
    EXPECT_EQ(copy.SerializePartialAsString(), before);
    EXPECT_EQ(a.SerializePartialAsString(), b.SerializePartialAsString());
    // Unknown fields travel with a swap: a now holds b's single field 51 and no longer its own 50.
    EXPECT_EQ(a.unknown_fields().field(0).number(), 51);
}

// The runtime reports a failed check by throwing its fatal exception; nothing
// of ours catches it, so the process ends in std::terminate. The noexcept
// wrapper keeps the test framework from catching it first.
template <typename Call>
void uncaught(Call call) noexcept {
    call();
}

// Each statement runs in a child process, so the aborts leave the objects in this process
// untouched. The pattern is matched against the child's error output, and the brackets are escaped
// because it is a regular expression.
TEST(SolvaneMessagesDeathTest, MergingAMessageIntoItselfAborts) {
    solvane::Item item;
    item.set_id(1);
    EXPECT_DEATH(uncaught([&] { item.MergeFrom(item); }), "CHECK failed: \\(&from\\) != \\(_this\\)");
    // The base class reference selects the overload that takes a generic Message, which must end
    // in the same check.
    google::protobuf::Message& generic = item;
    EXPECT_DEATH(uncaught([&] { generic.MergeFrom(item); }), "CHECK failed: \\(&from\\) != \\(_this\\)");
    solvane::BattleStartRequest empty;
    // The failed check names its operands differently for this message, so the pattern used above
    // would not match.
    EXPECT_DEATH(uncaught([&] { empty.MergeFrom(empty); }), "CHECK failed: \\(from\\) != \\(to\\)");
}

TEST(SolvaneMessagesDeathTest, ShuttingTheRuntimeDownTwiceDoesNothingTheSecondTime) {
    // The shutdown happens in a child process, because later tests here still need the runtime.
    // _Exit skips exit handlers and static destructors, which would otherwise run after the
    // library has been taken down. The text goes to stderr, where the matcher looks.
    EXPECT_EXIT(
        {
            google::protobuf::ShutdownProtobufLibrary();
            google::protobuf::ShutdownProtobufLibrary();
            std::fputs("both shutdowns returned\n", stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "both shutdowns returned");
}
