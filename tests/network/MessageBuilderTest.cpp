// Every request builder: its message id, sub_cmd, and which argument lands in
// which field (a field set to 0 is written, a field left out is absent), the
// byte-exact requests the protocol fixes, and what happens on bad arguments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WireMessage.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "flow/GameWorld.h"
#include "network/MessageBuilder.h"
#include "network/PacketHeader.h"

namespace {

using Build = std::function<bool(Packet*)>;
using MB = MessageBuilder;

struct BuilderRow {
    const char* builder;
    Build build;
    int msg_cmd;
    const char* type;
    const char* fields;  // as wire::describe writes them
};

// The arguments are distinct numbers, so that a value landing in the wrong
// field shows.
std::vector<BuilderRow> builderRows() {
    return {
        // Login and role.
        {"CreateRegisterUserRequest", [](Packet* p) { return MB::CreateRegisterUserRequest(p, "acct", "5f4dcc3b"); },
         1033, "CltRegisterQue", R"(account="acct" passWord="5f4dcc3b")"},
        {"CreateUserLoginRequest", [](Packet* p) { return MB::CreateUserLoginRequest(p, "acct", "pw"); }, 1020,
         "CltAskLoginQue", R"(account="acct" passWord="pw")"},
        {"CreateAcquireCharacterRequest", [](Packet* p) { return MB::CreateAcquireCharacterRequest(p); }, 1022,
         "CltGetRoleQue", "clt_id=4242"},
        {"CreateNewCharacterRequest", [](Packet* p) { return MB::CreateNewCharacterRequest(p, 1, 2, "ab"); }, 1024,
         "CltCreateRole", R"(name="ab" sex=2 img=1)"},
        {"CreateSelCharacterRequest", [](Packet* p) { return MB::CreateSelCharacterRequest(p, 11, 22, 33, 44); }, 1026,
         "CltRoleLoginQue", "user_id=11 role_id=22 rand_id=33 version=44"},
        // Pets.
        {"CreatePetBirthRequest", [](Packet* p) { return MB::CreatePetBirthRequest(p, 300, 2); }, 1040, "CltPetQue",
         "sub_cmd=1 pet_id=300 append1=2"},
        {"CreatePetSkillUpRequest", [](Packet* p) { return MB::CreatePetSkillUpRequest(p, 7, 8, 9); }, 1040,
         "CltPetQue", "sub_cmd=2 pet_id=7 append1=9"},
        {"CreatePetXJRequest", [](Packet* p) { return MB::CreatePetXJRequest(p, 1, 2, 3, 4, 5); }, 1040, "CltPetQue",
         "sub_cmd=3 pet_id=1 append1=2 append2=3 append3=4 append4=5"},
        {"CreatePetLevelUpRequest", [](Packet* p) { return MB::CreatePetLevelUpRequest(p, 7, 120); }, 1040,
         "CltPetQue", "sub_cmd=4 pet_id=7 append1=120"},
        {"CreatePetEquipment", [](Packet* p) { return MB::CreatePetEquipment(p, 7, 8, 0); }, 1040, "CltPetQue",
         "sub_cmd=5 pet_id=7 append1=8 append2=0"},
        {"CreatePetSkillGHRequest", [](Packet* p) { return MB::CreatePetSkillGHRequest(p, 7, 8, 9); }, 1040,
         "CltPetQue", "sub_cmd=6 pet_id=7 append1=9 append2=8"},
        {"CreatePetSkillTQRequest", [](Packet* p) { return MB::CreatePetSkillTQRequest(p, 7, 1); }, 1040, "CltPetQue",
         "sub_cmd=7 pet_id=7 append1=1"},
        // Battles.
        {"OnRequestBattle", [](Packet* p) { return MB::OnRequestBattle(p, 1001); }, 1061, "CltBattleQue",
         "sub_cmd=1 append1=1001"},
        {"OnRequestBattleEnd", [](Packet* p) { return MB::OnRequestBattleEnd(p, 1001, 0); }, 1061, "CltBattleQue",
         "sub_cmd=2 append1=1001 append2=0"},
        {"OnRequestFormation", [](Packet* p) { return MB::OnRequestFormation(p, 2, 5005); }, 1061, "CltBattleQue",
         "sub_cmd=3 append1=5005 append2=2"},
        {"OnRequestCltBattleQuePK", [](Packet* p) { return MB::OnRequestCltBattleQuePK(p, 77, 88); }, 1061,
         "CltBattleQue", "sub_cmd=4 append1=77"},
        {"OnRequestCltBattleQuePP", [](Packet* p) { return MB::OnRequestCltBattleQuePP(p, 77, 88); }, 1061,
         "CltBattleQue", "sub_cmd=5"},
        {"OnRequestBattleEndPVP", [](Packet* p) { return MB::OnRequestBattleEndPVP(p, 999, 1); }, 1061, "CltBattleQue",
         "sub_cmd=6 append1=999 append2=1"},
        {"OnRequestCltBattleQueLC", [](Packet* p) { return MB::OnRequestCltBattleQueLC(p, 1, 300); }, 1061,
         "CltBattleQue", "sub_cmd=7 append1=300 append2=1"},
        {"OnRequestCltBattleQueSZ", [](Packet* p) { return MB::OnRequestCltBattleQueSZ(p, 7); }, 1061, "CltBattleQue",
         "sub_cmd=8 append1=7"},
        {"OnRequestCltQueSLXK", [](Packet* p) { return MB::OnRequestCltQueSLXK(p, 5, 6); }, 1061, "CltBattleQue",
         "sub_cmd=9"},
        {"OnRequestCltSLXKQueFIGHT", [](Packet* p) { return MB::OnRequestCltSLXKQueFIGHT(p, 12); }, 1061,
         "CltBattleQue", "sub_cmd=10 append1=12"},
        {"OnRequestCltSLXKQueRES", [](Packet* p) { return MB::OnRequestCltSLXKQueRES(p, 12, 1, 40); }, 1061,
         "CltBattleQue", "sub_cmd=11 append1=12 append2=1 append3=40"},
        {"OnRequestCltSLXKQueRST", [](Packet* p) { return MB::OnRequestCltSLXKQueRST(p, 3, 4); }, 1061,
         "CltBattleQue", "sub_cmd=12 append1=3"},
        {"OnRequestCltSLXKQueCondRefresh", [](Packet* p) { return MB::OnRequestCltSLXKQueCondRefresh(p, 12, 4); },
         1061, "CltBattleQue", "sub_cmd=13 append1=12"},
        // Repository.
        {"CreateReinforceEquipment", [](Packet* p) { return MB::CreateReinforceEquipment(p, 2, 900); }, 1082,
         "CltRepositoryQue", "sub_cmd=2 id=900"},
        {"CreateReinforceEquipment", [](Packet* p) { return MB::CreateReinforceEquipment(p, 7, 12); }, 1082,
         "CltRepositoryQue", "sub_cmd=7 id=12 append1=1"},
        {"CreateReinforceEquipment", [](Packet* p) { return MB::CreateReinforceEquipment(p, 8, 0); }, 1082,
         "CltRepositoryQue", "sub_cmd=8 id=0"},
        {"CreateEquipRLRequest", [](Packet* p) { return MB::CreateEquipRLRequest(p, 1, 2, 3, 4, 5); }, 1082,
         "CltRepositoryQue", "sub_cmd=3 id=1 append1=2 append2=3 append3=4 append4=5"},
        {"CreateHunyuRLRequest", [](Packet* p) { return MB::CreateHunyuRLRequest(p, 1, 2, 3); }, 1082,
         "CltRepositoryQue", "sub_cmd=4 id=1 append1=2 append2=3"},
        {"CreatEquipmentInlay", [](Packet* p) { return MB::CreatEquipmentInlay(p, 11, 22, 3); }, 1082,
         "CltRepositoryQue", "sub_cmd=5 id=22 append1=11 append2=3"},
        {"CreatEquipmentRemove", [](Packet* p) { return MB::CreatEquipmentRemove(p, 11, 22, 3); }, 1082,
         "CltRepositoryQue", "sub_cmd=6 id=22 append1=11 append2=3"},
        // Shops.
        {"CreateBuyThing", [](Packet* p) { return MB::CreateBuyThing(p, 2001, 5); }, 1121, "CltMallQue",
         "sub_cmd=1 id=2001 append1=5"},
        {"CreateMysteriousBuyRequest", [](Packet* p) { return MB::CreateMysteriousBuyRequest(p, 31, 1); }, 1121,
         "CltMallQue", "sub_cmd=2 id=31 append1=1"},
        {"CreateMysteriousRefreshRequest", [](Packet* p) { return MB::CreateMysteriousRefreshRequest(p, 2); }, 1121,
         "CltMallQue", "sub_cmd=3 id=0 append1=2"},
        {"CreateMysteriousAutoRefreshRequest", [](Packet* p) { return MB::CreateMysteriousAutoRefreshRequest(p, 3); },
         1121, "CltMallQue", "sub_cmd=4 id=0 append1=3"},
        // Tasks.
        {"RequestCltTaskQue", [](Packet* p) { return MB::RequestCltTaskQue(p, 1001, 5); }, 1161, "CltTaskQue",
         "sub_cmd=1 sys_id=1001"},
        {"ResquestCltToRestQue", [](Packet* p) { return MB::ResquestCltToRestQue(p, 2001); }, 1161, "CltTaskQue",
         "sub_cmd=2 sys_id=2001"},
        {"ResquestCltToJinGongQue", [](Packet* p) { return MB::ResquestCltToJinGongQue(p, 0); }, 1161, "CltTaskQue",
         "sub_cmd=3 sys_id=0"},
        // Friends.
        {"RequestCltFriendQueById", [](Packet* p) { return MB::RequestCltFriendQueById(p, 2, 77); }, 1140,
         "CltFriendQue", "sub_cmd=2 role_id=77"},
        {"RequestCltFriendQueById", [](Packet* p) { return MB::RequestCltFriendQueById(p, 1, 0); }, 1140,
         "CltFriendQue", "sub_cmd=1"},
        {"RequestCltFriendQueByName", [](Packet* p) { return MB::RequestCltFriendQueByName(p, 4, "Lin"); }, 1140,
         "CltFriendQue", R"(sub_cmd=4 role_name="Lin")"},
        {"RequestCltFriendQueByRoleIdList",
         [](Packet* p) { return MB::RequestCltFriendQueByRoleIdList(p, 7, {5, 6, 7}); }, 1140, "CltFriendQue",
         "sub_cmd=7 role_list={role_id_list=[5,6,7]}"},
        {"RequestCltFriendQueByRoleIdList", [](Packet* p) { return MB::RequestCltFriendQueByRoleIdList(p, 7, {}); },
         1140, "CltFriendQue", "sub_cmd=7"},
        // Role attributes.
        {"RequestCltAttrModifyQue", [](Packet* p) { return MB::RequestCltAttrModifyQue(p, 6); }, 1032,
         "CltAttrModifyQue", "sub_cmd=1 ra_list=[{label=12 value=6}]"},
        {"RequestCltToBuyTiliQue", [](Packet* p) { return MB::RequestCltToBuyTiliQue(p); }, 1032, "CltAttrModifyQue",
         "sub_cmd=2 ra_list=[{label=0 value=4}]"},
        {"RequestCltToRecoverTiliQue", [](Packet* p) { return MB::RequestCltToRecoverTiliQue(p, 1700000000); }, 1032,
         "CltAttrModifyQue", "sub_cmd=3 ra_list=[{label=0 value=1700000000}]"},
        {"CreatePvpUpdataRequest", [](Packet* p) { return MB::CreatePvpUpdataRequest(p); }, 1032, "CltAttrModifyQue",
         "sub_cmd=4 ra_list=[{label=0 value=33}]"},
        // Other requests.
        {"OnRequestCltUserSimpleQue", [](Packet* p) { return MB::OnRequestCltUserSimpleQue(p, 5); }, 1030,
         "CltUserSimpleQue", "role_list=[5]"},
        {"CreateLotteryPetsRequest", [](Packet* p) { return MB::CreateLotteryPetsRequest(p, 100); }, 1131,
         "CltLotteryQue", "sub_cmd=1 sys_id=100"},
        {"RequestCltToSuipianHCQue", [](Packet* p) { return MB::RequestCltToSuipianHCQue(p, 3001); }, 1100,
         "CltCombineQue", "sub_cmd=1 combine_id=3001"},
        {"CreateXiulianJDRequest", [](Packet* p) { return MB::CreateXiulianJDRequest(p, {12, 15}, {3, 1}); }, 1181,
         "CltRoleSkillQue", "sub_cmd=1 role_skill_que_list=[{label=12 value=3},{label=15 value=1}]"},
        {"CreateXiulianXiDianRequest", [](Packet* p) { return MB::CreateXiulianXiDianRequest(p); }, 1181,
         "CltRoleSkillQue", "sub_cmd=2"},
        {"RequestCltTradeMarketQue", [](Packet* p) { return MB::RequestCltTradeMarketQue(p, 2, 40, 150); }, 1200,
         "CltTradeMarketQue", "sub_cmd=2 append1=40 append2=150"},
        {"RequestCltTradeMarketQue", [](Packet* p) { return MB::RequestCltTradeMarketQue(p, 3, 0, 150); }, 1200,
         "CltTradeMarketQue", "sub_cmd=3 append2=150"},
        {"RequestCltTradeMarketQue", [](Packet* p) { return MB::RequestCltTradeMarketQue(p, 1, 0, 0); }, 1200,
         "CltTradeMarketQue", "sub_cmd=1"},
        {"CreateKeyGiftRequest", [](Packet* p) { return MB::CreateKeyGiftRequest(p, "ABCD1234"); }, 1360, "CltCdKey",
         R"(cd_key="ABCD1234")"},
    };
}

class MessageBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        GameWorld::GetInst()->setLoginAccountId(4242);
    }
    void TearDown() override { GameWorld::DeleteInst(); }
};

}  // namespace

TEST_F(MessageBuilderTest, EveryBuilderFramesItsMessageWithItsFields) {
    for (const BuilderRow& row : builderRows()) {
        SCOPED_TRACE(std::string(row.builder) + " -> " + row.fields);
        Packet packet;
        ASSERT_TRUE(row.build(&packet));
        ASSERT_GE(packet.GetLength(), PacketHeader::kSize);
        const PacketHeader header = PacketHeader::FromWire(packet.GetData());
        EXPECT_EQ(header.magic, PACKET_MAGIC);
        EXPECT_EQ(header.frame_length, packet.GetLength());
        EXPECT_EQ(header.msg_cmd, static_cast<uint32_t>(row.msg_cmd));
        EXPECT_EQ(header.reserved, 0u);
        // Parsing checks every required field too: no builder sends an
        // incomplete message.
        const auto message = wire::parseBody(packet, row.type);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(wire::describe(*message), row.fields);
    }
}

TEST_F(MessageBuilderTest, EveryBuilderRefusesANullPacket) {
    for (const BuilderRow& row : builderRows()) {
        SCOPED_TRACE(row.builder);
        EXPECT_FALSE(row.build(nullptr));
    }
    EXPECT_FALSE(MB::CreateUseGoodsReques(nullptr, 5));
    EXPECT_FALSE(MB::SerializMsg(nullptr, nullptr, 1001));
}

// Requests whose bytes the protocol fixes.
TEST_F(MessageBuilderTest, ByteExactRequests) {
    struct Vector {
        const char* what;
        Build build;
        int msg_cmd;
        std::vector<uint8_t> body;
    };
    const std::vector<Vector> vectors = {
        {"role creation, name ab", [](Packet* p) { return MB::CreateNewCharacterRequest(p, 0, 0, "ab"); }, 1024,
         {0x0A, 0x02, 0x61, 0x62, 0x10, 0x00, 0x18, 0x00}},
        {"arena opponents", [](Packet* p) { return MB::OnRequestCltBattleQuePP(p, 4, 9); }, 1061, {0x08, 0x05}},
        {"pet 7 into cell 3", [](Packet* p) { return MB::OnRequestFormation(p, 3, 7); }, 1061,
         {0x08, 0x03, 0x10, 0x07, 0x18, 0x03}},
        {"pet 7 out of the formation", [](Packet* p) { return MB::OnRequestFormation(p, 0, 7); }, 1061,
         {0x08, 0x03, 0x10, 0x07, 0x18, 0x00}},
        {"combine recipe 3001", [](Packet* p) { return MB::RequestCltToSuipianHCQue(p, 3001); }, 1100,
         {0x08, 0x01, 0x10, 0xB9, 0x17}},
        {"draw of kind 100", [](Packet* p) { return MB::CreateLotteryPetsRequest(p, 100); }, 1131,
         {0x08, 0x01, 0x10, 0x64}},
        {"buy 5 of product 2001", [](Packet* p) { return MB::CreateBuyThing(p, 2001, 5); }, 1121,
         {0x08, 0x01, 0x10, 0xD1, 0x0F, 0x18, 0x05}},
        {"enter the arena exchange", [](Packet* p) { return MB::CreateMysteriousAutoRefreshRequest(p, 2); }, 1121,
         {0x08, 0x04, 0x10, 0x00, 0x18, 0x02}},
        {"buy stamina", [](Packet* p) { return MB::RequestCltToBuyTiliQue(p); }, 1032,
         {0x08, 0x02, 0x12, 0x04, 0x08, 0x00, 0x10, 0x04}},
        {"arena refresh", [](Packet* p) { return MB::CreatePvpUpdataRequest(p); }, 1032,
         {0x08, 0x04, 0x12, 0x04, 0x08, 0x00, 0x10, 0x21}},
        {"summary of role 5", [](Packet* p) { return MB::OnRequestCltUserSimpleQue(p, 5); }, 1030, {0x08, 0x05}},
        {"skill-up of pet 7, place 0", [](Packet* p) { return MB::CreatePetSkillUpRequest(p, 7, 1234, 0); }, 1040,
         {0x08, 0x02, 0x10, 0x07, 0x18, 0x00}},
        {"birth of the third choice", [](Packet* p) { return MB::CreatePetBirthRequest(p, 300, 2); }, 1040,
         {0x08, 0x01, 0x10, 0xAC, 0x02, 0x18, 0x02}},
        {"use goods item 12", [](Packet* p) { return MB::CreateReinforceEquipment(p, 7, 12); }, 1082,
         {0x08, 0x07, 0x10, 0x0C, 0x18, 0x01}},
        {"tidy the bag", [](Packet* p) { return MB::CreateReinforceEquipment(p, 8, 0); }, 1082,
         {0x08, 0x08, 0x10, 0x00}},
        {"daily tribute", [](Packet* p) { return MB::ResquestCltToJinGongQue(p, 0); }, 1161, {0x08, 0x03, 0x10, 0x00}},
        {"reward of task 1001", [](Packet* p) { return MB::RequestCltTaskQue(p, 1001, 0); }, 1161,
         {0x08, 0x01, 0x10, 0xE9, 0x07}},
        {"market read", [](Packet* p) { return MB::RequestCltTradeMarketQue(p, 1, 0, 0); }, 1200, {0x08, 0x01}},
        {"friend seek", [](Packet* p) { return MB::RequestCltFriendQueById(p, 1, 0); }, 1140, {0x08, 0x01}},
        {"friend search by id 0", [](Packet* p) { return MB::RequestCltFriendQueById(p, 5, 0); }, 1140, {0x08, 0x05}},
        {"skill 12 up by 3 levels", [](Packet* p) { return MB::CreateXiulianJDRequest(p, {12}, {3}); }, 1181,
         {0x08, 0x01, 0x12, 0x04, 0x08, 0x0C, 0x10, 0x03}},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.what);
        Packet packet;
        ASSERT_TRUE(v.build(&packet));
        EXPECT_EQ(PacketHeader::FromWire(packet.GetData()).msg_cmd, static_cast<uint32_t>(v.msg_cmd));
        EXPECT_EQ(PacketHeader::FromWire(packet.GetData()).frame_length, 16u + v.body.size());
        EXPECT_EQ(wire::body(packet), v.body);
    }
}

TEST_F(MessageBuilderTest, MissingTextsBuildNothing) {
    Packet packet;
    EXPECT_FALSE(MB::CreateRegisterUserRequest(&packet, nullptr, "pw"));
    EXPECT_FALSE(MB::CreateRegisterUserRequest(&packet, "acct", nullptr));
    EXPECT_FALSE(MB::CreateUserLoginRequest(&packet, nullptr, "pw"));
    EXPECT_FALSE(MB::CreateUserLoginRequest(&packet, "acct", nullptr));
    EXPECT_FALSE(MB::CreateNewCharacterRequest(&packet, 0, 0, nullptr));
    EXPECT_FALSE(MB::RequestCltFriendQueByName(&packet, 4, nullptr));
    EXPECT_EQ(packet.GetLength(), 0u);
}

TEST_F(MessageBuilderTest, SubCommandsOutsideTheirEnumBuildNothing) {
    // The sub_cmd field is required and typed by its enum: a number outside it
    // would reach the server as a message that does not parse.
    eng::testing::LogCapture log;
    Packet packet;
    EXPECT_FALSE(MB::CreateReinforceEquipment(&packet, 9, 1));
    EXPECT_FALSE(MB::CreateReinforceEquipment(&packet, 0, 1));
    EXPECT_FALSE(MB::RequestCltFriendQueById(&packet, 8, 1));
    EXPECT_FALSE(MB::RequestCltFriendQueByName(&packet, 0, "Lin"));
    EXPECT_FALSE(MB::RequestCltFriendQueByRoleIdList(&packet, -1, {1}));
    EXPECT_FALSE(MB::RequestCltTradeMarketQue(&packet, 4, 1, 1));
    EXPECT_EQ(packet.GetLength(), 0u);
    EXPECT_EQ(log.count("is not an operation"), 6u);
}

TEST_F(MessageBuilderTest, SkillIdsWithoutALevelAreLeftOut) {
    eng::testing::LogCapture log;
    Packet packet;
    ASSERT_TRUE(MB::CreateXiulianJDRequest(&packet, {12, 15, 18}, {3}));
    const auto message = wire::parseBody(packet, "CltRoleSkillQue");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(wire::describe(*message), "sub_cmd=1 role_skill_que_list=[{label=12 value=3}]");
    EXPECT_TRUE(log.contains("CreateXiulianJDRequest"));
}

TEST_F(MessageBuilderTest, LoginAccountIdIsReadAtBuildTime) {
    Packet packet;
    GameWorld::GetInst()->setLoginAccountId(0);
    ASSERT_TRUE(MB::CreateAcquireCharacterRequest(&packet));
    EXPECT_EQ(wire::body(packet), (std::vector<uint8_t>{0x08, 0x00}));
    GameWorld::GetInst()->setLoginAccountId(300);
    ASSERT_TRUE(MB::CreateAcquireCharacterRequest(&packet));
    EXPECT_EQ(wire::body(packet), (std::vector<uint8_t>{0x08, 0xAC, 0x02}));
}

TEST_F(MessageBuilderTest, UseGoodsBuildsNothingAndSequenceIdsCount) {
    Packet packet;
    EXPECT_TRUE(MB::CreateUseGoodsReques(&packet, 5));
    EXPECT_EQ(packet.GetLength(), 0u);
    const uint64_t first = MB::GenerateMessageSequenceId();
    EXPECT_EQ(MB::GenerateMessageSequenceId(), first + 1);
}
