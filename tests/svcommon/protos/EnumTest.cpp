// The generated enumeration functions: validity against the declared numbers
// (written down here as runs), the range constants, and the aliases of
// EquipType.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "svcommon/protos/basic_property_info.pb.h"
#include "svcommon/protos/chat_info.pb.h"
#include "svcommon/protos/client_auth_common_info.pb.h"
#include "svcommon/protos/client_heartbeat_info.pb.h"
#include "svcommon/protos/daily_operation.pb.h"
#include "svcommon/protos/item_info.pb.h"
#include "svcommon/protos/mail_operation.pb.h"
#include "svcommon/protos/notice_info.pb.h"
#include "svcommon/protos/operation_error_code_info.pb.h"
#include "svcommon/protos/playing_in_world_info.pb.h"
#include "svcommon/protos/rank_operation.pb.h"
#include "svcommon/protos/rpc_meta_info.pb.h"
#include "svcommon/protos/sv_common_info.pb.h"

namespace {

using Runs = std::vector<std::pair<int, int>>;

// The runs include both ends, so {10, 23} takes in 10 and 23 but not 24. An empty list accepts
// nothing. The order of the runs does not matter, because the search stops at the first one that
// holds n.
bool inRuns(const Runs& runs, int n) {
    for (const auto& [first, last] : runs) {
        if (n >= first && n <= last) return true;
    }
    return false;
}

// One row ties a generated validity function to numbers written down by hand, so the expected side
// owes nothing to the generated code.
struct ValidityCase {
    const char* name;
    std::function<bool(int)> isValid;
    // Counts distinct numbers, not names. EquipType is 9 here although it declares eleven names,
    // because two of its numbers carry two names each.
    int declaredCount;
    // Runs must not overlap if their lengths are to add up to declaredCount. For CharacterType,
    // {0, 0} and {3, 5} give 1 + 3 = 4, leaving 1 and 2 as a gap that must be refused.
    Runs declared;
};

}  // namespace

TEST(SolvaneEnums, IsValidAcceptsExactlyTheDeclaredNumbers) {
    const std::vector<ValidityCase> cases = {
        {"OperationErrorCode", solvane::OperationErrorCode_IsValid, 167,
         {{0, 1},       {10, 23},     {34, 41},     {50, 77},     {100, 101},   {111, 118},   {1070, 1083},
          {1110, 1127}, {1135, 1143}, {1145, 1145}, {1150, 1165}, {1167, 1168}, {1201, 1204}, {1211, 1214},
          {1241, 1247}, {2001, 2006}, {2010, 2010}, {2012, 2020}, {2998, 2998}, {3000, 3006}, {4000, 4000},
          {4100, 4101}, {4200, 4201}, {20011, 20011}}},
        {"PlayInWorldErrorCode", solvane::PlayInWorldErrorCode_IsValid, 14, {{2000, 2011}, {2998, 2999}}},
        {"RpcMeta.MessageType", solvane::RpcMeta::MessageType_IsValid, 109,
         {{1, 14},      {100, 117},   {120, 124},   {131, 141},   {145, 148},   {150, 153}, {155, 156},
          {160, 163},   {165, 169},   {201, 201},   {1000, 1000}, {1010, 1014}, {1020, 1029}, {2000, 2004},
          {2020, 2020}, {3001, 3003}, {4000, 4013}, {4999, 4999}, {9999, 9999}}},
        {"CreatureDirection", solvane::CreatureDirection_IsValid, 17, {{0, 16}}},
        {"CharacterType", solvane::CharacterType_IsValid, 4, {{0, 0}, {3, 5}}},
        {"EquipType", solvane::EquipType_IsValid, 9, {{0, 8}}},
    };
    for (const ValidityCase& row : cases) {
        SCOPED_TRACE(row.name);
        int accepted = 0;
        // The sweep starts one below zero and ends above 20011, the highest number in the table,
        // so both the gaps between runs and the space outside them are tried. A row with a number
        // above 21000 would need a higher limit.
        for (int n = -1; n <= 21000; ++n) {
            // A mismatch ends the whole test at once, which keeps one wrong run from printing
            // thousands of failures. The number printed is the first one in dispute.
            ASSERT_EQ(row.isValid(n), inRuns(row.declared, n)) << n;
            accepted += row.isValid(n) ? 1 : 0;
        }
        // After the loop has passed, accepted equals the number of integers the runs cover, so
        // this checks the hand-written runs against a separately written total. For
        // PlayInWorldErrorCode, 2000 to 2011 gives 12 and 2998 to 2999 gives 2, together 14.
        EXPECT_EQ(accepted, row.declaredCount);
    }
}

// Compares two generated sources with each other, the compiled validity function and the
// reflection descriptor, so no numbers need to be written down here. The test above supplies the
// outside evidence for six of these enumerations.
TEST(SolvaneEnums, EveryIsValidAgreesWithItsDescriptor) {
    const std::vector<std::pair<const google::protobuf::EnumDescriptor*, std::function<bool(int)>>> enums = {
        {solvane::DeviceType_descriptor(), solvane::DeviceType_IsValid},
        {solvane::CharacterType_descriptor(), solvane::CharacterType_IsValid},
        {solvane::TaskStatus_descriptor(), solvane::TaskStatus_IsValid},
        {solvane::TaskType_descriptor(), solvane::TaskType_IsValid},
        {solvane::TeamStatus_descriptor(), solvane::TeamStatus_IsValid},
        {solvane::ItemPropertyType_descriptor(), solvane::ItemPropertyType_IsValid},
        {solvane::ItemSlotType_descriptor(), solvane::ItemSlotType_IsValid},
        {solvane::MoneyType_descriptor(), solvane::MoneyType_IsValid},
        {solvane::EquipType_descriptor(), solvane::EquipType_IsValid},
        {solvane::ClientHeartbeatRetCode_descriptor(), solvane::ClientHeartbeatRetCode_IsValid},
        {solvane::DistrictState_descriptor(), solvane::DistrictState_IsValid},
        {solvane::DistrictGM_descriptor(), solvane::DistrictGM_IsValid},
        {solvane::ChatType_descriptor(), solvane::ChatType_IsValid},
        {solvane::DailyTimeType_descriptor(), solvane::DailyTimeType_IsValid},
        {solvane::MailType_descriptor(), solvane::MailType_IsValid},
        {solvane::EventType_descriptor(), solvane::EventType_IsValid},
        {solvane::OperationErrorCode_descriptor(), solvane::OperationErrorCode_IsValid},
        {solvane::PlayInWorldErrorCode_descriptor(), solvane::PlayInWorldErrorCode_IsValid},
        {solvane::RankType_descriptor(), solvane::RankType_IsValid},
        {solvane::RpcMeta_Type_descriptor(), solvane::RpcMeta_Type_IsValid},
        {solvane::RpcMeta_RpcResult_descriptor(), solvane::RpcMeta_RpcResult_IsValid},
        {solvane::RpcMeta_MessageType_descriptor(), solvane::RpcMeta_MessageType_IsValid},
        {solvane::ActorBehavior_descriptor(), solvane::ActorBehavior_IsValid},
        {solvane::MonsterBehavior_descriptor(), solvane::MonsterBehavior_IsValid},
        {solvane::CreatureDirection_descriptor(), solvane::CreatureDirection_IsValid},
        {solvane::CreatureAIState_descriptor(), solvane::CreatureAIState_IsValid},
    };
    // Guards the length of the list above. Adding a row means raising this number too.
    ASSERT_EQ(enums.size(), 26u);
    for (const auto& [descriptor, isValid] : enums) {
        SCOPED_TRACE(descriptor->full_name());
        // FindValueByNumber returns null for a number without a declared value, so a non-null
        // result means declared. A number with two names still yields one descriptor, which makes
        // aliases harmless to this comparison.
        for (int n = -1; n <= 21000; ++n) ASSERT_EQ(isValid(n), descriptor->FindValueByNumber(n) != nullptr) << n;
    }
}

// MIN and MAX are the smallest and largest declared numbers, and ARRAYSIZE is MAX + 1, the length
// of an array indexed by the number itself. The range may have holes: PlayInWorldErrorCode runs
// from 2000 to 2999, yet 2012 to 2997 are not valid.
TEST(SolvaneEnums, RangeConstants) {
    EXPECT_EQ(solvane::OperationErrorCode_MIN, 0);
    EXPECT_EQ(solvane::OperationErrorCode_MAX, 20011);
    EXPECT_EQ(solvane::OperationErrorCode_ARRAYSIZE, 20012);
    EXPECT_EQ(solvane::PlayInWorldErrorCode_MIN, 2000);
    EXPECT_EQ(solvane::PlayInWorldErrorCode_MAX, 2999);
    EXPECT_EQ(solvane::RpcMeta::Type_MIN, 0);
    EXPECT_EQ(solvane::RpcMeta::Type_MAX, 1);
    EXPECT_EQ(solvane::RpcMeta::Type_ARRAYSIZE, 2);
    EXPECT_EQ(solvane::RpcMeta::RpcResult_MIN, 1);
    EXPECT_EQ(solvane::RpcMeta::RpcResult_MAX, 6);
    // With numbers 1 to 6 the size is 7, not 6, since slot 0 is counted although no value uses it.
    EXPECT_EQ(solvane::RpcMeta::RpcResult_ARRAYSIZE, 7);
    EXPECT_EQ(solvane::RpcMeta::MessageType_MIN, 1);
    EXPECT_EQ(solvane::RpcMeta::MessageType_MAX, 9999);
    EXPECT_EQ(solvane::RpcMeta::MessageType_ARRAYSIZE, 10000);
    // The short name inside the class and the long name at namespace level must be the same value.
    EXPECT_EQ(solvane::RpcMeta::kRESPONSE, solvane::RpcMeta_Type_kRESPONSE);
    EXPECT_EQ(solvane::CreatureDirection_MAX, solvane::kDirectionUnknown);
    EXPECT_EQ(solvane::kDirectionUnknown, 16);
    EXPECT_EQ(solvane::EquipType_MIN, 0);
    EXPECT_EQ(solvane::EquipType_MAX, 8);
    EXPECT_EQ(solvane::DistrictState_MIN, 1);
    EXPECT_EQ(solvane::RankType_MIN, solvane::kRankType_Token);
}

// Numbers 0 and 8 each have two names, hence 11 names for 9 numbers. Parsing accepts both names of
// a pair, but turning a number back into text can give only one of them.
TEST(SolvaneEnums, EquipTypeHasElevenNamesForNineNumbers) {
    const google::protobuf::EnumDescriptor& equip = *solvane::EquipType_descriptor();
    ASSERT_EQ(equip.value_count(), 11);
    EXPECT_EQ(solvane::kEquipTypeMin, solvane::kEquipTypeWeapon);
    EXPECT_EQ(solvane::kEquipTypeFashion, solvane::kEquipTypeMax);
    // The first name declared for a number is the one reflection reports.
    EXPECT_EQ(equip.FindValueByNumber(0)->name(), "kEquipTypeMin");
    EXPECT_EQ(equip.FindValueByNumber(8)->name(), "kEquipTypeFashion");
    // The name is looked up by number, so the constant used in the call is lost: Weapon is 0, and
    // 0 is reported as Min.
    EXPECT_EQ(solvane::EquipType_Name(solvane::kEquipTypeWeapon), "kEquipTypeMin");
    const std::vector<std::pair<std::string, int>> names = {
        {"kEquipTypeMin", 0},      {"kEquipTypeWeapon", 0},   {"kEquipTypeClothes", 1}, {"kEquipTypeHeadwear", 2},
        {"kEquipTypeBoots", 3},    {"kEquipTypeWrist", 4},    {"kEquipTypeBelt", 5},    {"kEquipTypeNecklace", 6},
        {"kEquipTypePrecept", 7},  {"kEquipTypeFashion", 8},  {"kEquipTypeMax", 8},
    };
    for (const auto& [name, number] : names) {
        solvane::EquipType parsed;
        // The assertion has to come before the comparison, because parsed has no initial value and
        // is filled in only by a successful parse.
        ASSERT_TRUE(solvane::EquipType_Parse(name, &parsed)) << name;
        EXPECT_EQ(parsed, number) << name;
    }
    solvane::EquipType parsed;
    // A name outside the declaration is refused with false and does not throw.
    EXPECT_FALSE(solvane::EquipType_Parse("kEquipTypeRing", &parsed));
}
