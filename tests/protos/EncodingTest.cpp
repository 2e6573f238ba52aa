// Encodings of cl messages: the byte vectors the protocol fixes, unpacked
// repeated numbers, and messages that lack a required field (also inside a
// nested message) failing to parse.
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protos/CltAskLogin.pb.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"

namespace {

// Builds a string from byte values given as int. A braced list of char would reject constants like
// 0xE9 where char is signed, and a string made from a plain literal would end at the first zero
// byte, which the login result below contains.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Sets all eleven required fields, so that a case which clears one of them lacks that one and
// nothing else.
cl::CltUserSimple completeUser() {
    cl::CltUserSimple user;
    user.set_role_id(1);
    user.set_user_id(2);
    user.set_name("boss");
    user.set_figure(3);
    user.set_levle(40);
    user.set_fighe(5000);
    user.set_medal(6);
    user.set_last_login_time(7);
    user.set_level_rank(8);
    user.set_fight_rank(9);
    user.set_online(1);
    return user;
}

// Sets the three required fields; the repeated ones may stay empty in a complete pet.
cl::CltPet completePet() {
    cl::CltPet pet;
    pet.set_role_id(1);
    pet.set_pet_id(2);
    pet.set_sys_id(3);
    return pet;
}

// Sets the five required fields and leaves boss_info and boss_pets out.
// OptionalNestedMessageMayBeAbsent relies on the missing boss_info, and the incomplete cases add
// their own.
cl::CltStarChapter completeChapter() {
    cl::CltStarChapter chapter;
    chapter.set_star_chapter_id(1);
    chapter.set_glory_cond_id(2);
    chapter.set_boss_role_id(3);
    chapter.set_victory_times(4);
    // The field is a plain uint32, so the enum value is stored as its number, 2.
    chapter.set_state(cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN);
    return chapter;
}

}  // namespace

TEST(ClEncoding, ChapterEntryAndUpdateBytes) {
    cl::CltChapterUpdate update;
    // The update owns the entry, so filling it through the pointer also fills the update
    // serialized below.
    cl::ChapterData* entry = update.add_data();
    entry->set_chapter_id(1001);
    entry->set_stars(3);
    entry->set_victory_times(5);
    // Each field is a tag byte, number times 8 plus wire type, and then the value. 1001 is 7 * 128
    // + 105, so it goes out as 105 with the top bit set, 0xE9, followed by 0x07.
    EXPECT_EQ(entry->SerializeAsString(), bytes({0x08, 0xE9, 0x07, 0x10, 0x03, 0x18, 0x05}));
    // The same seven bytes, preceded by the tag of field 1 with a length, 0x0A, and the length 7.
    EXPECT_EQ(update.SerializeAsString(), bytes({0x0A, 0x07, 0x08, 0xE9, 0x07, 0x10, 0x03, 0x18, 0x05}));
}

TEST(ClEncoding, LoginResultFromFiveBytes) {
    cl::CltInfoResult result;
    // 0xFC 0x07 is 124 + 7 * 128 = 1020. The zero result is written out as 0x10 0x00 and has to
    // be: it is a required field, and without these two bytes the parse would fail.
    ASSERT_TRUE(result.ParseFromString(bytes({0x08, 0xFC, 0x07, 0x10, 0x00})));
    EXPECT_EQ(result.msg_cmd(), 1020u);
    EXPECT_EQ(result.result(), 0u);
    EXPECT_FALSE(result.has_sub_cmd());
    EXPECT_FALSE(result.has_append1());
    // An absent number reads as 0, so only has_append1() tells it from a zero that was sent.
    EXPECT_EQ(result.append1(), 0u);
}

TEST(ClEncoding, RepeatedNumbersAreNotPacked) {
    cl::CltGetRoleRep roles;
    roles.add_role_id_list(1);
    roles.add_role_id_list(300);
    // The tag 0x08 comes before each number, and 300 is 0xAC 0x02. Packed, the list would be 0x0A
    // 0x03 0x01 0xAC 0x02.
    EXPECT_EQ(roles.SerializeAsString(), bytes({0x08, 0x01, 0x08, 0xAC, 0x02}));
    cl::CltGetRoleRep none;
    // Empty input is a valid message here, since no field of CltGetRoleRep is required.
    ASSERT_TRUE(none.ParseFromString(std::string()));
    EXPECT_EQ(none.role_id_list_size(), 0);
}

TEST(ClEncoding, KeywordFieldHasTheCompilersAccessor) {
    cl::EquipmentData equipment;
    // The schema field is called class, a C++ keyword, so the generated accessors end in an
    // underscore.
    equipment.set_class_(4);
    EXPECT_EQ(equipment.class_(), 4u);
}

TEST(ClEncoding, PlainNumberStatesOutsideTheirEnumStillParse) {
    cl::CltTaskData task;
    task.set_task_id(1001);
    task.set_count(2);
    // TASK_TYPE_STATE ends at 4, but state_flag is declared uint32, so 9 is kept. A field of enum
    // type behaves differently, as the last test shows.
    task.set_state_flag(9);
    cl::CltTaskData back;
    ASSERT_TRUE(back.ParseFromString(task.SerializeAsString()));
    EXPECT_EQ(back.state_flag(), 9u);
}

TEST(ClEncoding, OptionalNestedMessageMayBeAbsent) {
    cl::CltStarChapterUpdate update;
    *update.add_data() = completeChapter();
    cl::CltStarChapterUpdate back;
    ASSERT_TRUE(back.ParseFromString(update.SerializeAsString()));
    EXPECT_FALSE(back.data(0).has_boss_info());
    // Reading an absent message gives its default instance, not null, so the chain of calls is
    // sound and yields 0.
    EXPECT_EQ(back.data(0).boss_info().levle(), 0u);
}

// A message that lacks a required field, directly or in a message inside it,
// does not parse as a whole.
struct IncompleteCase {
    const char* what;
    // A function and not a finished message: test parameters have to be copyable, which a
    // unique_ptr is not, and each run gets a fresh message.
    std::function<std::unique_ptr<google::protobuf::Message>()> make;
};

class ClIncomplete : public ::testing::TestWithParam<IncompleteCase> {};

TEST_P(ClIncomplete, DoesNotParse) {
    SCOPED_TRACE(GetParam().what);
    const std::unique_ptr<google::protobuf::Message> message = GetParam().make();
    // Makes sure the case really lacks something; a complete message would make the failed parse
    // below mean something else.
    ASSERT_FALSE(message->IsInitialized());
    std::string wire;
    // The partial form writes what is set without insisting on required fields, which the ordinary
    // call checks in debug builds.
    ASSERT_TRUE(message->SerializePartialToString(&wire));
    // New() gives an empty message of the same concrete type, owned by the caller, so one test
    // body serves all types.
    std::unique_ptr<google::protobuf::Message> parsed(message->New());
    EXPECT_FALSE(parsed->ParseFromString(wire));
}

// The last argument names the cases by index, Case0 and up, because the descriptions contain
// spaces, which test names may not. SCOPED_TRACE shows the description on failure.
INSTANTIATE_TEST_SUITE_P(
    RequiredFields, ClIncomplete,
    ::testing::Values(
        IncompleteCase{"role info without role_attr",
                       [] {
                           auto info = std::make_unique<cl::CltRoleInfo>();
                           info->set_name("hero");
                           info->set_role_id(7);
                           return info;
                       }},
        IncompleteCase{"battle loot with an item lacking value",
                       [] {
                           auto loot = std::make_unique<cl::CltBattleLoot>();
                           loot->set_gold(10);
                           loot->set_exp(20);
                           loot->set_anima(30);
                           // The loot's own required fields are all set; what is missing is the
                           // value inside the item, and that fails the whole message.
                           loot->add_goods()->set_label(5001);
                           return loot;
                       }},
        IncompleteCase{"login reply lacking version",
                       [] {
                           auto rep = std::make_unique<cl::CltAskLoginRep>();
                           rep->set_clt_id(1);
                           rep->set_clt_state(2);
                           rep->set_svr_time(3);
                           rep->set_ran_key(4);
                           return rep;
                       }},
        IncompleteCase{"result lacking result",
                       [] {
                           auto result = std::make_unique<cl::CltInfoResult>();
                           result->set_msg_cmd(1020);
                           return result;
                       }},
        IncompleteCase{"star chapter whose boss lacks online",
                       [] {
                           auto update = std::make_unique<cl::CltStarChapterUpdate>();
                           cl::CltStarChapter* chapter = update->add_data();
                           *chapter = completeChapter();
                           *chapter->mutable_boss_info() = completeUser();
                           // The gap lies two levels below the message parsed: update, chapter,
                           // boss.
                           chapter->mutable_boss_info()->clear_online();
                           return update;
                       }},
        IncompleteCase{"star chapter whose boss pet lacks sys_id",
                       [] {
                           auto update = std::make_unique<cl::CltStarChapterUpdate>();
                           cl::CltStarChapter* chapter = update->add_data();
                           *chapter = completeChapter();
                           *chapter->add_boss_pets() = completePet();
                           // The same depth as the boss case, but through a repeated field.
                           chapter->mutable_boss_pets(0)->clear_sys_id();
                           return update;
                       }},
        IncompleteCase{"pet update whose pet lacks pet_id",
                       [] {
                           auto update = std::make_unique<cl::CltPetUpdate>();
                           *update->add_clt_pet() = completePet();
                           update->mutable_clt_pet(0)->clear_pet_id();
                           return update;
                       }},
        IncompleteCase{"goods update whose stack lacks repeat_num",
                       [] {
                           auto update = std::make_unique<cl::CltGoodsUpdate>();
                           cl::GoodsData* goods = update->add_goods_data();
                           goods->set_id(1);
                           goods->set_sys_id(2);
                           return update;
                       }}),
    [](const ::testing::TestParamInfo<IncompleteCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ClEncoding, RequiredEnumWithAnUnknownNumberDoesNotParse) {
    // The number is kept aside as unknown, which leaves the required field unset.
    cl::CltBattleQue que;
    // 0x63 is 99, beyond the last BATTLE_TYPE, 13.
    EXPECT_FALSE(que.ParseFromString(bytes({0x08, 0x63})));
    // Parsing clears the message first, so the failed attempt leaves nothing behind.
    EXPECT_TRUE(que.ParseFromString(bytes({0x08, 0x05})));
    EXPECT_EQ(que.sub_cmd(), cl::BATTLE_TYPE_PP);
}
