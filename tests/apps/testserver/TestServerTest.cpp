// The loopback game server against a bare client on 127.0.0.1: the login
// road from registration to the first pet, the refusals with their result
// codes, the generic answer, bad input, the log, the data folder, the stage
// battle's loot and the star sky's glory goal. The connections' limits are
// tested in TestServerConnectionsTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RawClient.h"
#include "ServerWorld.h"
#include "TestServer.h"
#include "TestServerFixture.h"
#include "engine/testing/TempFolders.h"
#include "flow/GameWorld.h"
#include "network/MessageBuilder.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "network/ResultCodes.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"
using testserver::TestServer;
using testserver::TestServerOptions;

namespace {

// The value of attribute `label` in an attribute list, -1 when absent.
long long attr(const cl::CltAttrUpdate& update, int label) {
    long long value = -1;
    for (const cl::CltItem& item : update.attr_list()) {
        if (static_cast<int>(item.label()) == label) value = item.value();
    }
    return value;
}

// The whole road of a new player, on a login port and a game port of its
// own, and the same account entering again with its first pet.
TEST_F(TestServerTest, ServesTheLoginRoadFromRegistrationToTheFirstPet) {
    TestServerOptions options;
    options.gamePort = 0;
    start(options);
    ASSERT_NE(server->LoginPort(), server->GamePort());

    RawClient login;
    cl::CltAskLoginRep account;
    registerAndLogin(login, "QUICKSTART", account);
    EXPECT_NE(account.ran_key(), 0u);
    EXPECT_EQ(account.version(), 100u);  // version_no of the bundled config.xml
    EXPECT_GT(account.svr_time(), 1600000000u);

    // A fresh account has no role: an empty list with success leads the
    // client to role creation.
    sendRoleList(login, account.clt_id());
    cl::CltGetRoleRep roles;
    ASSERT_TRUE(ReadMessage(login, PACKET_ID_GET_ROLE_REP, roles));
    EXPECT_EQ(roles.role_id_list_size(), 0);
    ASSERT_TRUE(expectResult(login, PACKET_ID_GET_ROLE_QUE, 0));

    sendCreateRole(login, "Hero");
    cl::CltCreateRoleRep created;
    ASSERT_TRUE(ReadMessage(login, PACKET_ID_CREATE_ROLE_REP, created));
    ASSERT_TRUE(expectResult(login, PACKET_ID_CREATE_ROLE, 0));

    // The game server: a connection of its own, known by the login's key.
    RawClient game;
    ASSERT_TRUE(game.Connect(server->GamePort()));
    sendRoleLogin(game, account, created.role_id());
    cl::CltRoleInfo info;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_ROLE_INFO, info));
    EXPECT_EQ(info.name(), "Hero");
    EXPECT_EQ(info.role_id(), created.role_id());
    EXPECT_EQ(attr(info.role_attr(), cl::RA_LEVEL), 1);
    EXPECT_EQ(attr(info.role_attr(), cl::RA_EXP_MAX), 100);  // level 1 of the level table
    EXPECT_EQ(attr(info.role_attr(), cl::RA_LIFE), 120);
    EXPECT_EQ(attr(info.role_attr(), cl::RA_FIRST), 0);  // the first-pet screen comes next
    cl::CltGoodsUpdate goods;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_GOODS_UPDATE, goods));
    cl::CltEquipmentUpdate equipment;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_EQUIPMENT_UPDATE, equipment));
    cl::CltTaskUpdate tasks;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_TASK_UPDATE, tasks));
    ASSERT_EQ(tasks.data_size(), 14);  // every task of the task table
    EXPECT_EQ(tasks.data(0).task_id(), 10000u);
    EXPECT_EQ(tasks.data(0).state_flag(), static_cast<uint32_t>(cl::TASK_TYPE_STATE_HAD_OPEN));
    EXPECT_EQ(tasks.data(1).state_flag(), static_cast<uint32_t>(cl::TASK_TYPE_STATE_NOT_OPEN));  // after 10000
    cl::CltChapterUpdate chapters;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_CHAPTER_UPDATE, chapters));
    ASSERT_EQ(chapters.data_size(), 1);
    EXPECT_EQ(chapters.data(0).chapter_id(), 10111u);
    EXPECT_EQ(chapters.data(0).stars(), 0u);
    cl::CltLotteryUpdate draws;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_LOTTERY_UPDATE, draws));
    ASSERT_EQ(draws.data_size(), 4);  // one unused record per draw kind
    EXPECT_EQ(draws.data(0).sys_id(), 100u);
    EXPECT_EQ(draws.data(0).free_count(), 0u);
    cl::CltProductUpdate bought;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_PRODUCT_UPDATE, bought));
    EXPECT_EQ(bought.product_data_size(), 0);
    ASSERT_TRUE(expectResult(game, PACKET_ID_ROLE_LOGIN_QUE, 0));

    // The first pet: the first button's code and index; the bundled birth
    // table numbers its rows by the buttons' codes, so code 100 is row 100.
    sendPetBirth(game, 100, 0);
    cl::CltPetUpdate pets;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_PET_UPDATE, pets));
    ASSERT_EQ(pets.clt_pet_size(), 1);
    EXPECT_EQ(pets.clt_pet(0).sys_id(), 1001u);
    EXPECT_EQ(pets.clt_pet(0).role_id(), created.role_id());
    ASSERT_EQ(pets.clt_pet(0).sys_skillid_size(), 1);
    EXPECT_EQ(pets.clt_pet(0).sys_skillid(0), 2001u);  // its job's and race's first-level skill
    cl::CltAttrUpdate attrs;
    ASSERT_TRUE(ReadMessage(game, PACKET_ID_ATTR_UPDATE, attrs));
    EXPECT_EQ(attr(attrs, cl::RA_GOLD), 1000);
    EXPECT_EQ(attr(attrs, cl::RA_FIRST), 1);
    ASSERT_TRUE(expectResult(game, PACKET_ID_PET_QUE, 0));
    EXPECT_EQ(lastResult.sub_cmd(), 1u);

    // Entering again: the role is listed, has its pet and goes to the main
    // scene (first-enter set).
    RawClient again;
    ASSERT_TRUE(again.Connect(server->LoginPort()));
    sendLogin(again, "QUICKSTART", kDigest);
    cl::CltAskLoginRep second;
    ASSERT_TRUE(ReadMessage(again, PACKET_ID_ASK_LOGIN_REP, second));
    EXPECT_EQ(second.clt_id(), account.clt_id());
    ASSERT_TRUE(expectResult(again, PACKET_ID_ASK_LOGIN_QUE, 0));
    sendRoleList(again, second.clt_id());
    ASSERT_TRUE(ReadMessage(again, PACKET_ID_GET_ROLE_REP, roles));
    ASSERT_EQ(roles.role_id_list_size(), 1);
    EXPECT_EQ(roles.role_id_list(0), created.role_id());
    ASSERT_TRUE(expectResult(again, PACKET_ID_GET_ROLE_QUE, 0));
    RawClient gameAgain;
    ASSERT_TRUE(gameAgain.Connect(server->GamePort()));
    sendRoleLogin(gameAgain, second, created.role_id());
    ASSERT_TRUE(ReadMessage(gameAgain, PACKET_ID_ROLE_INFO, info));
    EXPECT_EQ(attr(info.role_attr(), cl::RA_FIRST), 1);
    EXPECT_EQ(attr(info.role_attr(), cl::RA_GOLD), 1000);
    cl::CltPet pet;
    ASSERT_TRUE(ReadMessage(gameAgain, PACKET_ID_PET, pet));
    EXPECT_EQ(pet.pet_id(), pets.clt_pet(0).pet_id());

    // The key of the first login is spent once the account logs in again.
    RawClient stale;
    ASSERT_TRUE(stale.Connect(server->GamePort()));
    sendRoleLogin(stale, account, created.role_id());
    EXPECT_TRUE(expectResult(stale, PACKET_ID_ROLE_LOGIN_QUE, testserver::kResultNoLogin));
}

// One listener serves both servers: the client keeps its connection.
TEST_F(TestServerTest, OneListenerServesLoginAndGame) {
    start();
    EXPECT_EQ(server->LoginPort(), server->GamePort());
    RawClient client;
    cl::CltAskLoginRep login;
    uint32_t roleId = 0;
    accountWithRole(client, "ONEPORT", "Solo", login, roleId);
    sendRoleLogin(client, login, roleId);
    cl::CltRoleInfo info;
    ASSERT_TRUE(ReadMessage(client, PACKET_ID_ROLE_INFO, info));
    EXPECT_EQ(info.name(), "Solo");
}

TEST_F(TestServerTest, RefusesAccountsWithTheirResultCodes) {
    start();
    RawClient client;
    cl::CltAskLoginRep login;
    registerAndLogin(client, "ALICE", login);

    struct Case {
        const char* what;
        bool registration;
        const char* account;
        const char* digest;
        uint32_t result;
    };
    const Case cases[] = {
        {"wrong password", false, "ALICE", kOtherDigest, testserver::kResultWrongPassword},
        {"unknown account", false, "BOB", kDigest, testserver::kResultUnknownAccount},
        {"account taken", true, "ALICE", kOtherDigest, testserver::kResultAccountNameTaken},
        {"empty account", true, "", kDigest, testserver::kResultAccountNameInvalid},
        {"empty password", true, "CAROL", "", testserver::kResultAccountNameInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.registration) {
            sendRegister(client, c.account, c.digest);
        } else {
            sendLogin(client, c.account, c.digest);
        }
        // A refused login has no login reply: the result comes first.
        EXPECT_TRUE(expectResult(client, c.registration ? PACKET_ID_REGISTER_QUE : PACKET_ID_ASK_LOGIN_QUE, c.result));
    }
}

TEST_F(TestServerTest, RefusesRolesWithTheirResultCodes) {
    start();
    RawClient first;
    cl::CltAskLoginRep firstLogin;
    uint32_t firstRole = 0;
    accountWithRole(first, "FIRST", "Taken", firstLogin, firstRole);

    RawClient second;
    cl::CltAskLoginRep secondLogin;
    registerAndLogin(second, "SECOND", secondLogin);
    struct Case {
        const char* what;
        RawClient* client;
        std::string name;
        uint32_t result;
    };
    const Case cases[] = {
        {"name of another role", &second, "Taken", testserver::kResultRoleNameTaken},
        {"17 bytes", &second, std::string(17, 'n'), testserver::kResultRoleNameInvalid},
        {"a second role", &first, "Another", testserver::kResultRoleExists},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sendCreateRole(*c.client, c.name.c_str());
        EXPECT_TRUE(expectResult(*c.client, PACKET_ID_CREATE_ROLE, c.result));
    }
    // 16 bytes is a name.
    sendCreateRole(second, std::string(16, 'n').c_str());
    cl::CltCreateRoleRep created;
    EXPECT_TRUE(ReadMessage(second, PACKET_ID_CREATE_ROLE_REP, created));

    // Role login: another account's role, a wrong key, another version.
    RawClient game;
    ASSERT_TRUE(game.Connect(server->GamePort()));
    sendRoleLogin(game, secondLogin, firstRole);
    EXPECT_TRUE(expectResult(game, PACKET_ID_ROLE_LOGIN_QUE, testserver::kResultNoRole));
    cl::CltAskLoginRep wrongKey = firstLogin;
    wrongKey.set_ran_key(firstLogin.ran_key() + 1);
    sendRoleLogin(game, wrongKey, firstRole);
    EXPECT_TRUE(expectResult(game, PACKET_ID_ROLE_LOGIN_QUE, testserver::kResultNoLogin));
    cl::CltAskLoginRep otherVersion = firstLogin;
    otherVersion.set_version(firstLogin.version() + 1);
    sendRoleLogin(game, otherVersion, firstRole);
    EXPECT_TRUE(expectResult(game, PACKET_ID_ROLE_LOGIN_QUE, testserver::kResultLoginVersion));

    // The first pet is born once.
    sendRoleLogin(game, firstLogin, firstRole);
    ASSERT_TRUE(skipToResult(game));
    sendPetBirth(game, 100, 0);
    ASSERT_TRUE(skipToResult(game));
    sendPetBirth(game, 200, 1);
    EXPECT_TRUE(expectResult(game, PACKET_ID_PET_QUE, testserver::kResultPetError));
}

TEST_F(TestServerTest, AsksForALoginBeforeTheRoleRequests) {
    start();
    RawClient client;
    ASSERT_TRUE(client.Connect(server->LoginPort()));
    sendRoleList(client, 10001);
    EXPECT_TRUE(expectResult(client, PACKET_ID_GET_ROLE_QUE, testserver::kResultNoLogin));
    sendCreateRole(client, "Nobody");
    EXPECT_TRUE(expectResult(client, PACKET_ID_CREATE_ROLE, testserver::kResultNoLogin));
    sendPetBirth(client, 100, 0);
    EXPECT_TRUE(expectResult(client, PACKET_ID_PET_QUE, testserver::kResultNoLogin));

    // Another account's id is not this connection's login.
    cl::CltAskLoginRep login;
    RawClient other;
    registerAndLogin(other, "OTHER", login);
    sendRoleList(other, login.clt_id() + 1);
    EXPECT_TRUE(expectResult(other, PACKET_ID_GET_ROLE_QUE, testserver::kResultNoLogin));
}

// With the guide battle, a new account's first role list answers "no role
// yet"; the next one leads to role creation.
TEST_F(TestServerTest, GuideBattleOptionAnswersNoRoleOnce) {
    TestServerOptions options;
    options.guideBattle = true;
    start(options);
    RawClient client;
    cl::CltAskLoginRep login;
    registerAndLogin(client, "NEWBIE", login);
    for (uint32_t expected : {testserver::kResultNoRole, testserver::kResultOk}) {
        sendRoleList(client, login.clt_id());
        cl::CltGetRoleRep roles;
        ASSERT_TRUE(ReadMessage(client, PACKET_ID_GET_ROLE_REP, roles));
        EXPECT_EQ(roles.role_id_list_size(), 0);
        EXPECT_TRUE(expectResult(client, PACKET_ID_GET_ROLE_QUE, expected));
    }
}

// Requests the server does not serve itself succeed, with their sub_cmd;
// the heartbeat gets no answer.
TEST_F(TestServerTest, AnswersOtherRequestsWithSuccessAndTheirSubCmd) {
    start();
    RawClient client;
    ASSERT_TRUE(client.Connect(server->LoginPort()));
    Packet heartbeat;
    ASSERT_TRUE(heartbeat.SerializeMessage(nullptr, PACKET_ID_HEARTBEAT));
    ASSERT_TRUE(client.Send(heartbeat));

    Packet tribute;
    ASSERT_TRUE(MessageBuilder::ResquestCltToJinGongQue(&tribute, 0));
    ASSERT_TRUE(client.Send(tribute));
    ASSERT_TRUE(expectResult(client, PACKET_ID_TASK_QUE, 0));  // the first answer: none for the heartbeat
    EXPECT_EQ(lastResult.sub_cmd(), 3u);

    Packet tidy;
    ASSERT_TRUE(MessageBuilder::CreateReinforceEquipment(&tidy, 8, 0));
    ASSERT_TRUE(client.Send(tidy));
    ASSERT_TRUE(expectResult(client, PACKET_ID_REPOSITORY_QUE, 0));
    EXPECT_EQ(lastResult.sub_cmd(), 8u);

    Packet gift;
    ASSERT_TRUE(MessageBuilder::CreateKeyGiftRequest(&gift, "CODE"));
    ASSERT_TRUE(client.Send(gift));
    ASSERT_TRUE(expectResult(client, PACKET_ID_CD_KEY, 0));
    EXPECT_FALSE(lastResult.has_sub_cmd());

    Packet unknown;
    ASSERT_TRUE(unknown.SerializeMessage(nullptr, 1250));
    ASSERT_TRUE(client.Send(unknown));
    ASSERT_TRUE(expectResult(client, 1250, 0));
    EXPECT_FALSE(lastResult.has_sub_cmd());
}

TEST_F(TestServerTest, RefusesBadInputAndGoesOn) {
    start();
    RawClient client;
    ASSERT_TRUE(client.Connect(server->LoginPort()));
    const auto frame = [](PacketHeader header, const std::string& body) {
        char bytes[PacketHeader::kSize];
        header.ToWire(bytes);
        return std::string(bytes, sizeof(bytes)) + body;
    };
    // A body that is not the request's message: a string field cut short.
    const std::string cut("\x0a\x05" "a", 3);
    ASSERT_TRUE(client.SendBytes(frame(PacketHeader::ForBody(PACKET_ID_ASK_LOGIN_QUE, 3), cut)));
    EXPECT_TRUE(expectResult(client, PACKET_ID_ASK_LOGIN_QUE, testserver::kResultBadParameter));

    // A frame shorter than its header closes that connection only.
    PacketHeader tooShort = PacketHeader::ForBody(PACKET_ID_ASK_LOGIN_QUE, 0);
    tooShort.frame_length = 8;
    ASSERT_TRUE(client.SendBytes(frame(tooShort, "")));
    EXPECT_TRUE(client.ReadsEnd());

    RawClient next;
    cl::CltAskLoginRep login;
    registerAndLogin(next, "AFTER", login);
}

// One line per frame, with id and name; never the password's digest.
TEST_F(TestServerTest, LogsFramesWithoutThePassword) {
    start();
    RawClient client;
    cl::CltAskLoginRep login;
    registerAndLogin(client, "LOGGED", login);
    sendLogin(client, "LOGGED", kOtherDigest);
    ASSERT_TRUE(expectResult(client, PACKET_ID_ASK_LOGIN_QUE, testserver::kResultWrongPassword));

    EXPECT_TRUE(logged("[testserver] #1 recv 1033 CltRegisterQue"));
    EXPECT_TRUE(logged("[testserver] #1 recv 1020 CltAskLoginQue"));
    EXPECT_TRUE(logged("[testserver] #1 send 1021 CltAskLoginRep"));
    EXPECT_TRUE(logged("[testserver] #1 send 1000 CltInfoResult (msg_cmd 1020, result 0)"));
    EXPECT_TRUE(logged("[testserver] #1 send 1000 CltInfoResult (msg_cmd 1020, result 1027)"));
    EXPECT_FALSE(logged(kDigest));
    EXPECT_FALSE(logged(kOtherDigest));
}

// A data folder of its own: birth rows numbered by the client's codes, and
// tables that are missing or broken.
TEST_F(TestServerTest, HandsOutTheFirstPetFromTheDataFolder) {
    eng::testing::TempFolders folders;
    folders.writeResource("data/xml/birth.xml",
                          "<root><birth><id>100</id><pet_id>7</pet_id><gold>5</gold><desc>a</desc></birth>"
                          "<birth><id>200</id><pet_id>8</pet_id><gold>9</gold><desc>b</desc></birth></root>");
    folders.writeResource("data/xml/pet.xml",
                          "<root><pet><id>8</id><name>Eight</name><init>42</init><job>1</job><race>1</race>"
                          "<level>3</level><star>1</star><type>1</type><dist>1</dist><normal_ani>1</normal_ani>"
                          "<normal_case_type>0</normal_case_type><res_name>1</res_name><res_portrait>1</res_portrait>"
                          "<resource>r</resource><desc>d</desc></pet></root>");
    folders.writeResource("data/xml/level.xml", "<root><level><id>1</id></level></root>");  // lacks fields
    folders.writeResource("data/xml/skill.xml", "<root><skill>");                           // malformed
    TestServerOptions options;
    options.dataFolder = folders.resourceRoot();
    start(options);

    RawClient client;
    cl::CltAskLoginRep login;
    uint32_t roleId = 0;
    accountWithRole(client, "DATA", "Keeper", login, roleId);
    EXPECT_EQ(login.version(), 0u);  // no config.xml
    sendRoleLogin(client, login, roleId);
    cl::CltRoleInfo info;
    ASSERT_TRUE(ReadMessage(client, PACKET_ID_ROLE_INFO, info));
    EXPECT_EQ(attr(info.role_attr(), cl::RA_LIFE), 100);  // no level row: the defaults
    ASSERT_TRUE(skipToResult(client));
    // A code that is no row's id is refused, whatever its index; code 200
    // is row 200 whatever its index.
    sendPetBirth(client, 1, 0);
    ASSERT_TRUE(expectResult(client, PACKET_ID_PET_QUE, testserver::kResultBadParameter));
    sendPetBirth(client, 200, 0);
    cl::CltPetUpdate pets;
    ASSERT_TRUE(ReadMessage(client, PACKET_ID_PET_UPDATE, pets));
    ASSERT_EQ(pets.clt_pet_size(), 1);
    EXPECT_EQ(pets.clt_pet(0).sys_id(), 8u);
    EXPECT_EQ(pets.clt_pet(0).sys_skillid_size(), 0);
    cl::CltAttrUpdate attrs;
    ASSERT_TRUE(ReadMessage(client, PACKET_ID_ATTR_UPDATE, attrs));
    EXPECT_EQ(attr(attrs, cl::RA_GOLD), 9);

    EXPECT_TRUE(logged("table level: record 1 has no readable <exp_min>"));
    EXPECT_TRUE(logged("table skill not read"));
    EXPECT_TRUE(logged("table task not read"));
}

TEST_F(TestServerTest, RefusesToStartWithoutTables) {
    TestServerOptions options;
    options.dataFolder = "/nonexistent-data-folder";
    TestServer missing(options);
    std::string error;
    EXPECT_FALSE(missing.Start(error));
    EXPECT_NE(error.find("no data/xml/ folder"), std::string::npos);
}

// The codes the server answers with are the client's own.
// Draws and purchases of a role in the game: within the product's limit and
// the role's purses, each success with its updates before the result.
TEST_F(TestServerTest, DrawsAndSellsWithinLimitsAndPurses) {
    start();
    RawClient client;
    roleInGame(client, "SHOPPER", "Shopper");
    sendPetBirth(client, 100, 0);  // the first pet brings the starting gold
    ASSERT_TRUE(skipToResult(client));
    // The next generic result, the frames before it counted by id.
    using Build = std::function<bool(Packet*)>;
    auto resultOf = [&](const Build& build, std::map<uint32_t, int>* before = nullptr) {
        Packet packet;
        EXPECT_TRUE(build(&packet));
        EXPECT_TRUE(client.Send(packet));
        RawClient::Frame frame;
        cl::CltInfoResult info;
        while (client.Read(frame)) {
            if (frame.msgCmd == PACKET_ID_INFO_RESULT) {
                EXPECT_TRUE(info.ParseFromString(frame.body));
                break;
            }
            if (before) ++(*before)[frame.msgCmd];
        }
        return info.result();
    };
    auto draw = [](int kind) -> Build {
        return [kind](Packet* p) { return MessageBuilder::CreateLotteryPetsRequest(p, kind); };
    };
    auto buy = [](int product, int count) -> Build {
        return [product, count](Packet* p) { return MessageBuilder::CreateBuyThing(p, product, count); };
    };

    std::map<uint32_t, int> frames;
    EXPECT_EQ(resultOf(draw(100), &frames), 0u);  // the free ordinary draw
    EXPECT_EQ(frames, (std::map<uint32_t, int>{{PACKET_ID_PET_UPDATE, 1}, {PACKET_ID_ATTR_UPDATE, 1},
                                               {PACKET_ID_LOTTERY_UPDATE, 1}, {PACKET_ID_DRAW_PET_REP, 1}}));
    EXPECT_EQ(resultOf(draw(999)), static_cast<uint32_t>(testserver::kResultLotteryNotExist));
    // 10000 money pays for four special multi draws of 2500, not a fifth.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(resultOf(draw(103)), 0u) << i;
    EXPECT_EQ(resultOf(draw(103)), static_cast<uint32_t>(testserver::kResultLotteryMoney));

    frames.clear();
    EXPECT_EQ(resultOf(buy(3, 2), &frames), 0u);  // 2 x 20 gold of the starting gold
    EXPECT_EQ(frames, (std::map<uint32_t, int>{{PACKET_ID_GOODS_UPDATE, 1}, {PACKET_ID_ATTR_UPDATE, 1},
                                               {PACKET_ID_PRODUCT_UPDATE, 1}}));
    EXPECT_EQ(resultOf(buy(3, 9)), static_cast<uint32_t>(testserver::kResultProductLimit));  // 2 + 9 > 10
    EXPECT_EQ(resultOf(buy(2, 1)), static_cast<uint32_t>(testserver::kResultProductMoney));   // the money is spent
    EXPECT_EQ(resultOf(buy(999, 1)), static_cast<uint32_t>(testserver::kResultProductNotExist));
    EXPECT_EQ(resultOf(buy(3, 0)), static_cast<uint32_t>(testserver::kResultBadParameter));
}

// The frames of one request's answer up to its generic result, by id, and
// the result.
struct Answered {
    std::map<uint32_t, std::vector<std::string>> bodies;
    cl::CltInfoResult result;
};

Answered answer(RawClient& client, const std::function<bool(Packet*)>& build) {
    Answered answered;
    Packet packet;
    EXPECT_TRUE(build(&packet));
    EXPECT_TRUE(client.Send(packet));
    RawClient::Frame frame;
    while (client.Read(frame)) {
        if (frame.msgCmd == PACKET_ID_INFO_RESULT) {
            EXPECT_TRUE(answered.result.ParseFromString(frame.body));
            break;
        }
        answered.bodies[frame.msgCmd].push_back(frame.body);
    }
    return answered;
}

// The {label, value} pairs of an item list.
template <class Items>
std::vector<std::pair<uint32_t, uint32_t>> pairs(const Items& items) {
    std::vector<std::pair<uint32_t, uint32_t>> list;
    for (const cl::CltItem& item : items) list.emplace_back(item.label(), item.value());
    return list;
}
using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// A won stage battle is answered with the chapter's gold, experience and
// anima and with every entry of its reward lists, by kind.
TEST_F(TestServerTest, AWonStageBattleBringsTheChaptersRewardsOfEveryKind) {
    start();
    RawClient client;
    roleInGame(client, "FIGHTER", "Fighter");
    EXPECT_EQ(answer(client, [](Packet* p) { return MessageBuilder::OnRequestBattle(p, 10111); }).result.result(), 0u);
    Answered report = answer(client, [](Packet* p) { return MessageBuilder::OnRequestBattleEnd(p, 10111, 3); });
    EXPECT_EQ(report.result.result(), 0u);
    ASSERT_EQ(report.bodies[PACKET_ID_BATTLE_REP].size(), 1u);
    cl::CltBattleLoot loot;
    ASSERT_TRUE(loot.ParseFromString(report.bodies[PACKET_ID_BATTLE_REP][0]));
    // The bundled chapter 10111: 50 experience, 100 gold, 20 anima; goods
    // 3001, 3301 and 3101, equipment 4001 and pet 1006 with their counts.
    EXPECT_EQ(loot.exp(), 50u);
    EXPECT_EQ(loot.gold(), 100u);
    EXPECT_EQ(loot.anima(), 20u);
    EXPECT_EQ(pairs(loot.goods()), (Pairs{{3001, 1}, {3301, 2}, {3101, 1}}));
    EXPECT_EQ(pairs(loot.equipments()), (Pairs{{4001, 1}}));
    EXPECT_EQ(pairs(loot.pets()), (Pairs{{1006, 1}}));
    // A report of 0 stars wins nothing.
    EXPECT_EQ(answer(client, [](Packet* p) { return MessageBuilder::OnRequestBattle(p, 10111); }).result.result(), 0u);
    report = answer(client, [](Packet* p) { return MessageBuilder::OnRequestBattleEnd(p, 10111, 0); });
    ASSERT_TRUE(loot.ParseFromString(report.bodies[PACKET_ID_BATTLE_REP].at(0)));
    EXPECT_EQ(loot.gold(), 0u);
    EXPECT_EQ(loot.goods_size() + loot.equipments_size() + loot.pets_size(), 0);
}

// A star chapter's glory condition is drawn anew in table order; a won
// report meets it by the condition's value type (1 at least the single
// value, 2 within the range, 3 one of the listed values), and is then
// answered with the glory coins and rewards as well, the chapter won with glory.
TEST_F(TestServerTest, AStarChapterWinMeetsItsGloryConditionByItsValueType) {
    start();
    RawClient client;
    roleInGame(client, "GAZER", "Gazer");
    Answered sky = answer(client, [](Packet* p) { return MessageBuilder::OnRequestCltQueSLXK(p, 0, 0); });
    cl::CltStarChapterUpdate chapters;
    ASSERT_TRUE(chapters.ParseFromString(sky.bodies[PACKET_ID_STAR_CHAPTER_UPDATE].at(0)));
    ASSERT_GT(chapters.data_size(), 0);
    const cl::CltStarChapter& first = chapters.data(0);
    ASSERT_EQ(first.state(), static_cast<uint32_t>(cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN));
    EXPECT_EQ(first.glory_cond_id(), 1u);
    const int chapter = static_cast<int>(first.star_chapter_id());

    struct Report {
        uint32_t condition;  // drawn before the fight
        int statistic;
        bool glory;
    };
    // The bundled conditions: 1 at least 5, 2 from 1 to 3, 3 one of 1, 2, 3, 4 from 0 to 0.
    const Report reports[] = {{1, 4, false}, {1, 5, true},  {2, 0, false}, {2, 3, true},
                              {3, 2, true},  {3, 4, false}, {4, 0, true},  {4, 1, false}};
    uint32_t drawn = 1;
    for (const Report& r : reports) {
        SCOPED_TRACE("condition " + std::to_string(r.condition) + ", statistic " + std::to_string(r.statistic));
        while (drawn != r.condition) {
            Answered refresh = answer(client, [chapter](Packet* p) {
                return MessageBuilder::OnRequestCltSLXKQueCondRefresh(p, chapter, 0);
            });
            ASSERT_EQ(refresh.result.result(), 0u);
            cl::CltStarChapterUpdate update;
            ASSERT_TRUE(update.ParseFromString(refresh.bodies[PACKET_ID_STAR_CHAPTER_UPDATE].at(0)));
            ASSERT_EQ(update.data_size(), 1);
            EXPECT_EQ(update.data(0).glory_cond_id(), drawn % 4 + 1);  // 1, 2, 3, 4, then 1 again
            drawn = update.data(0).glory_cond_id();
        }
        ASSERT_EQ(answer(client, [chapter](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueFIGHT(p, chapter); })
                      .result.result(),
                  0u);
        const int statistic = r.statistic;
        Answered won = answer(client, [chapter, statistic](Packet* p) {
            return MessageBuilder::OnRequestCltSLXKQueRES(p, chapter, 1, statistic);
        });
        ASSERT_EQ(won.result.result(), 0u);
        cl::CltStarChapterBonus bonus;
        ASSERT_TRUE(bonus.ParseFromString(won.bodies[PACKET_ID_Starry_sky_REP].at(0)));
        EXPECT_GT(bonus.star_coin(), 0u);
        EXPECT_EQ(bonus.glory_star_coin() > 0, r.glory);
        // Every bundled star chapter gives goods and equipment, and with
        // glory goods and a pet.
        EXPECT_EQ(bonus.goods_size(), 1);
        EXPECT_EQ(bonus.equipments_size(), 1);
        EXPECT_EQ(bonus.glory_goods_size(), r.glory ? 1 : 0);
        EXPECT_EQ(pairs(bonus.glory_pets()), r.glory ? (Pairs{{1006, 1}}) : Pairs{});
        cl::CltStarChapterUpdate state;
        ASSERT_TRUE(state.ParseFromString(won.bodies[PACKET_ID_STAR_CHAPTER_UPDATE].at(0)));
        EXPECT_EQ(state.data(0).state(), static_cast<uint32_t>(r.glory ? cl::STAR_CHAPTER_STATE_TYPE_GLORY_VICTORY
                                                                        : cl::STAR_CHAPTER_STATE_TYPE_VICTORY));
    }
    EXPECT_TRUE(logged("glory goal met"));
    // A chapter that is not shown has no condition to draw.
    EXPECT_EQ(answer(client, [](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueCondRefresh(p, 999, 0); })
                  .result.result(),
              static_cast<uint32_t>(testserver::kResultBadParameter));
}

TEST(TestServerResultCodes, AreTheKeysOfTheClientsTable) {
    struct Code {
        uint32_t code;
        const char* key;
    };
    const Code codes[] = {
        {testserver::kResultNoLogin, "RET_NO_LOGIN"},
        {testserver::kResultBadParameter, "RET_COM_PARAM"},
        {testserver::kResultLoginVersion, "RET_LOGIN_VERSION"},
        {testserver::kResultNoRole, "RET_LOGIN_NOT_EXIST"},
        {testserver::kResultUnknownAccount, "RET_LOGIN_NAME_NOT_EXIST"},
        {testserver::kResultWrongPassword, "RET_LOGIN_PW_ERROR"},
        {testserver::kResultRoleExists, "RET_CREATE_ROLE_EXISTED"},
        {testserver::kResultRoleNameTaken, "RET_CREATE_ROLE_NAME_EXISTED"},
        {testserver::kResultRoleNameInvalid, "RET_CREATE_ROLE_NAME_ERR"},
        {testserver::kResultPetError, "RET_PET_ERROR"},
        {testserver::kResultAccountNameInvalid, "RET_REGISTER_NAME_ILLEGAL"},
        {testserver::kResultAccountNameTaken, "RET_REGISTER_NAME_ALREADY_EXIST"},
        {testserver::kResultProductNotExist, "RET_PRODUCT_NOT_EXIST"},
        {testserver::kResultProductLimit, "RET_PRODUCT_REACH_MAX_STACKS"},
        {testserver::kResultProductMoney, "RET_PRODUCT_MONEY_NOT_ENOUGH"},
        {testserver::kResultProductGold, "RET_PRODUCT_GOLD_NOT_ENOUGH"},
        {testserver::kResultLotteryNotExist, "RET_LOTTERY_NOT_EXIST"},
        {testserver::kResultLotteryMoney, "RET_LOTTERY_MONEY_NOT_ENOUGH"},
        {testserver::kResultLotteryGold, "RET_LOTTERY_GOLD_NOT_ENOUGH"},
    };
    for (const Code& c : codes) {
        const char* key = FindResultCodeKey(static_cast<int>(c.code));
        ASSERT_NE(key, nullptr) << c.code;
        EXPECT_STREQ(key, c.key) << c.code;
    }
}

}  // namespace
