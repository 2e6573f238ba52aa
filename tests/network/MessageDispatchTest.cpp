// The response dispatch: which handler each of the 361 ids reaches, what
// each handler hands on once its message parses (and that it hands on
// nothing when it does not), and the generic result's texts, mask and routes.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/table/kxCsvMgr.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/Integer.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedPort.h"
#include "flow/GameWorld.h"
#include "network/AnswerTable.h"
#include "network/AwaitedAnswers.h"
#include "network/BattleReplyPort.h"
#include "network/FriendReplyPort.h"
#include "network/LoginReplyPort.h"
#include "network/MainSceneReplyPort.h"
#include "network/MessageListener.h"
#include "network/MessageNames.h"
#include "network/PlayerReplyPort.h"
#include "network/ScreenReplyPort.h"
#include "network/kxMsgMgr.h"
#include "peer/TestMessageIds.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRoleAttr.pb.h"

namespace {

using Calls = std::vector<std::string>;

#define RECORD(name) \
    void name() override { calls.push_back(#name); }
#define RECORD_MESSAGE(name, type) \
    void name(const type&) override { calls.push_back(#name); }
#define RECORD_PLAYER(name, type)                \
    bool name(const type&) override {            \
        calls.push_back(#name);                  \
        return hasPlayer;                        \
    }

// Answers every part of the dispatch and records every call it gets, in
// the order of the calls, with their arguments where they matter.
class RecordingServices : public ScreenReplyPort,
                          public LoginReplyPort,
                          public PlayerReplyPort,
                          public MainSceneReplyPort,
                          public BattleReplyPort,
                          public FriendReplyPort {
public:
    void ShowToast(const std::string& text) override { calls.push_back("ShowToast(" + text + ")"); }
    RECORD(RemoveMask)

    void loginResponse(int64_t cltId, int cltState, int svrTime, int ranKey, int version) override {
        calls.push_back("loginResponse(" + std::to_string(cltId) + "," + std::to_string(cltState) + "," +
                        std::to_string(svrTime) + "," + std::to_string(ranKey) + "," + std::to_string(version) + ")");
    }
    void acquireCharacterListResponse(eng::Array* roleIds) override {
        std::string ids;
        for (eng::Ref* r : *roleIds) {
            ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<eng::Integer*>(r)->getValue());
        }
        calls.push_back("acquireCharacterListResponse(" + ids + ")");
    }
    void acquireCharacterListResultResponse(int result) override {
        calls.push_back("acquireCharacterListResultResponse(" + std::to_string(result) + ")");
    }
    void createCharacterResponse(int roleId) override {
        calls.push_back("createCharacterResponse(" + std::to_string(roleId) + ")");
    }
    void createCharacterResultResponse(int result) override {
        calls.push_back("createCharacterResultResponse(" + std::to_string(result) + ")");
    }
    void selectCharacterResponse(bool ok) override {
        calls.push_back(ok ? "selectCharacterResponse(1)" : "selectCharacterResponse(0)");
    }
    void registerResponse(bool ok, int result) override {
        calls.push_back("registerResponse(" + std::to_string(ok) + "," + std::to_string(result) + ")");
    }
    bool IsQuickStarting() override { return quickStarting; }
    RECORD(InitAccoutAndDoQuitStart)

    RECORD_PLAYER(ParseRoleInfo, cl::CltRoleInfo)
    RECORD_PLAYER(ParseAttrUpdate, cl::CltAttrUpdate)
    RECORD_PLAYER(ParseCltMysteriousProductUpdate, cl::CltOtherProductUpdate)
    RECORD_PLAYER(ParseCltUserSimpleUpdate, cl::CltUserSimpleRep)
    RECORD_PLAYER(ParsePetInfo, cl::CltPet)
    RECORD_PLAYER(ParsePetUpdate, cl::CltPetUpdate)
    RECORD_PLAYER(ParseCltPvpLogUpdate, cl::CltPvpLogUpdate)
    RECORD_PLAYER(ParseCltRobberyRep, cl::CltRobberyRep)
    RECORD_PLAYER(ParseBagGoods, cl::CltGoodsUpdate)
    RECORD_PLAYER(ParseBagEquipments, cl::CltEquipmentUpdate)
    RECORD_PLAYER(ParseFYSCombine, cl::CltCombineRep)
    RECORD_PLAYER(ParseStoreHavedBuyCount, cl::CltProductUpdate)
    RECORD_PLAYER(ParseCltLotteryUpdata, cl::CltLotteryUpdate)
    RECORD_PLAYER(ParseCltUint32List, cl::CltFriendUpdate)
    RECORD_PLAYER(OnParseCltTaskUpdate, cl::CltTaskUpdate)
    RECORD_PLAYER(ParseCltRoleSkillUpdate, cl::CltRoleSkillUpdate)
    RECORD_PLAYER(ParseRoleSkillData, cl::CltRoleSkillData)
    RECORD_PLAYER(ParseCltTradeMarketUpdate, cl::CltTradeMarketUpdate)
    RECORD_PLAYER(ParseCltStarrySkyUpdata, cl::CltConstellationUpdate)
    RECORD_PLAYER(ParseCltSkyLvUpdata, cl::CltStarChapterUpdate)
    RECORD_PLAYER(ParseTopList, cl::CltTopUpdate)
    bool ShowNewPetXJ(int) override { return record("ShowNewPetXJ"); }
    bool ShowNewEquipXJ(int) override { return record("ShowNewEquipXJ"); }
    bool ShowNewHunyuXJ(int) override { return record("ShowNewHunyuXJ"); }
    RECORD_MESSAGE(SetChapterData, cl::CltChapterUpdate)
    RECORD_MESSAGE(ParseStarryBonus, cl::CltStarChapterBonus)

    RECORD(UpdateRoleInfo)
    void CheckIsPlayerLevelUp(int level) override {
        calls.push_back("CheckIsPlayerLevelUp(" + std::to_string(level) + ")");
    }
    RECORD(RefreshStock)
    void OnResponceDrawPets(int count, const std::vector<int>& petIds) override {
        std::string ids;
        for (int id : petIds) ids += "," + std::to_string(id);
        calls.push_back("OnResponceDrawPets(" + std::to_string(count) + ids + ")");
    }
    RECORD(OnResponceBuysTili)
    RECORD(OnResponceRecoverTili)
    RECORD(OnResponceRecoverTiliRefused)
    RECORD(OnResponcePvpUpdata)
    RECORD(OnResponcePetBirth)
    RECORD(OnResponcePetSkillUP)
    RECORD(OnResponcePetXJ)
    RECORD(OnResponcePetXJRefused)
    void OnResponcePetLevelUp(int a) override { calls.push_back("OnResponcePetLevelUp(" + std::to_string(a) + ")"); }
    RECORD(OnResponcePetEquipment)
    RECORD(OnResponcePetSkillGH)
    RECORD(OnResponcePetSkillTQ)
    RECORD(OnResponseQueSLXK)
    RECORD(OnResponceSLXKQueRES)
    RECORD(OnResponceSLXKQueRST)
    RECORD(OnResponceSLXKQueCondRefresh)
    RECORD(OnReinforceEquipmentUpdate)
    RECORD(OnResponceEquipRL)
    RECORD(OnResponceHunyuRL)
    RECORD(OnResponceEmbeddedHunyu)
    RECORD(OnResponceRemoveHunyu)
    RECORD(OnResponceRemoveBagGoods)
    RECORD(OnResponceGoCangkuUpdata)
    RECORD(OnResponceSuipianHC)
    RECORD(OnResponceMysteriousBuy)
    RECORD(OnResponceMysteriousRefresh)
    RECORD(OnResponceMysteriousAutoRefresh)
    void OnResponseLottery(bool ok) override { calls.push_back(ok ? "OnResponseLottery(1)" : "OnResponseLottery(0)"); }
    RECORD(OnResponceTaskRW)
    RECORD(OnResponceRest)
    RECORD(OnResponceJinGong)
    RECORD(OnResponceXiulianJD)
    RECORD(OnResponceXiulianXD)
    void OnResponceKeyGift(int gift, bool ok) override {
        calls.push_back("OnResponceKeyGift(" + std::to_string(gift) + "," + std::to_string(ok) + ")");
    }
    RECORD(RefreshBoughtGoods)

    RECORD_MESSAGE(ParseBattleLoot, cl::CltBattleLoot)
    RECORD_MESSAGE(ResponseBattlePP, cl::CltMatchRole)
    RECORD_MESSAGE(ResponseBattlePK, cl::CltChallenge)
    RECORD_MESSAGE(ResponseCltRobberyPet, cl::CltRobberyPet)
    bool AcceptBattleAnswer(int kind, bool ok) override {
        calls.push_back("AcceptBattleAnswer(" + std::to_string(kind) + "," + std::to_string(ok) + ")");
        return battleMayStart && ok;
    }
    RECORD(EnterBattle)
    RECORD(BattleStarPVP)
    RECORD(ResponsePvpUpdata)
    RECORD(OpenBattleLC)
    RECORD(OpenBattleStarrySky)
    int GetSLXKResult() override { return slxkResult; }
    void ResponseFormation(bool ok, int petId) override {
        calls.push_back("ResponseFormation(" + std::to_string(ok) + "," + std::to_string(petId) + ")");
    }

    RECORD(RefreFriendUI)
    RECORD_MESSAGE(OnResponseCltUint32ListForInvite, cl::CltUint32List)
    RECORD_MESSAGE(OnResponseCltUint32ListForSeek, cl::CltUint32List)
    RECORD_MESSAGE(OnResponseCltUint32ListForFind, cl::CltUint32List)

    bool record(const char* name) {
        calls.push_back(name);
        return hasPlayer;
    }

    Calls calls;
    bool hasPlayer = true;
    bool quickStarting = false;
    int slxkResult = 1;
    bool battleMayStart = true;  // the game is where a battle may start
};

// Sets every required field of the message (recursively) to its zero value,
// so that its bytes parse.
void fillRequired(google::protobuf::Message& message) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* field = type->field(i);
        if (!field->is_required()) continue;
        switch (field->cpp_type()) {
            case google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE:
                fillRequired(*reflection->MutableMessage(&message, field));
                break;
            case google::protobuf::FieldDescriptor::CPPTYPE_STRING:
                reflection->SetString(&message, field, "");
                break;
            case google::protobuf::FieldDescriptor::CPPTYPE_ENUM:
                reflection->SetEnum(&message, field, field->enum_type()->value(0));
                break;
            case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
                reflection->SetUInt32(&message, field, 0);
                break;
            case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
                reflection->SetInt32(&message, field, 0);
                break;
            default:
                FAIL() << "field type of " << field->full_name();
        }
    }
}

// The smallest body that parses as the message the server sends with `id`.
std::string minimalBody(int id) {
    const char* name = FindServerMessageName(id);
    if (!name) return std::string();
    const google::protobuf::Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("cl.") + name);
    if (!type) return std::string();
    std::unique_ptr<google::protobuf::Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    fillRequired(*message);
    return message->SerializeAsString();
}

std::string result(int msgCmd, int subCmd, int code, int append1) {
    cl::CltInfoResult info;
    info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
    info.set_result(static_cast<uint32_t>(code));
    info.set_sub_cmd(static_cast<uint32_t>(subCmd));
    info.set_append1(static_cast<uint32_t>(append1));
    return info.SerializeAsString();
}

bool dispatch(int id, const std::string& body) {
    return g_MsgListener.OnRecv(id, body.data(), static_cast<int>(body.size()));
}

// The recording answers in every part of the dispatch while it lives.
struct RecordingPorts {
    explicit RecordingPorts(RecordingServices* services)
        : screens(services), login(services), player(services), mainScene(services), battle(services),
          friends(services) {}
    eng::testing::ScopedPort<ScreenReplyPort> screens;
    eng::testing::ScopedPort<LoginReplyPort> login;
    eng::testing::ScopedPort<PlayerReplyPort> player;
    eng::testing::ScopedPort<MainSceneReplyPort> mainScene;
    eng::testing::ScopedPort<BattleReplyPort> battle;
    eng::testing::ScopedPort<FriendReplyPort> friends;
};

class MessageDispatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        kxCsvMgr::DeleteInst();
    }
    static void TearDownTestSuite() { kxCsvMgr::DeleteInst(); }
    void SetUp() override {
        eng::testing::resetEngine();
        AwaitedAnswers::ForgetAll();
        ports = std::make_unique<RecordingPorts>(&services);
    }
    void TearDown() override {
        AwaitedAnswers::ForgetAll();
        ports.reset();
        kxMsgMgr::DeleteInst();
        GameWorld::DeleteInst();
        eng::testing::resetEngine();
    }
    static std::string toast(int code) { return "ShowToast(" + MessageListener::GetErrorTipsString(code) + ")"; }

    RecordingServices services;
    std::unique_ptr<RecordingPorts> ports;
};

// The client sends the request that a reply or result answers.
void asked(int msgCmd, int subCmd) { AwaitedAnswers::Sent(msgCmd, subCmd); }

// The request a reply answers, from the answer table (the first of its
// rows); none for a message of the server's own.
bool requestOf(int replyId, std::pair<int, int>* request) {
    for (const AnswerRow& row : AnswerTable::Rows()) {
        if (row.messageId != replyId || row.kind != AnswerKind::kAnswer) continue;
        *request = {row.requestId, row.subCmd == AwaitedAnswers::kAnySubCmd ? 0 : row.subCmd};
        return true;
    }
    return false;
}
void askedFor(int replyId) {
    std::pair<int, int> request;
    if (requestOf(replyId, &request)) asked(request.first, request.second);
}

// What each registered server message hands on, with a logged-in player.
const std::map<int, Calls>& handlerActions() {
    static const std::map<int, Calls> actions = {
        {1021, {"loginResponse(0,0,0,0,0)"}},
        {1022, {"ParseCltMysteriousProductUpdate"}},
        {1023, {"RemoveMask", "acquireCharacterListResponse()"}},
        {1025, {"createCharacterResponse(0)"}},
        {1027, {"ParseRoleInfo", "UpdateRoleInfo"}},
        {1029, {"ParseAttrUpdate", "UpdateRoleInfo", "RemoveMask"}},
        {1031, {"ParseCltUserSimpleUpdate", "RefreFriendUI"}},
        {1040, {"ParsePetInfo"}},
        {1041, {"ParsePetUpdate"}},
        {1042, {"ShowNewPetXJ"}},
        {1060, {"SetChapterData"}},
        {1062, {"ParseBattleLoot"}},
        {1063, {"ResponseBattlePP"}},
        {1064, {"ResponseBattlePK"}},
        {1065, {"ParseCltPvpLogUpdate"}},
        {1066, {"ResponseCltRobberyPet"}},
        {1067, {"ParseCltRobberyRep"}},
        {1080, {"ParseBagGoods"}},
        {1081, {"ParseBagEquipments"}},
        {1083, {"ShowNewEquipXJ"}},
        {1084, {"ShowNewHunyuXJ"}},
        {1101, {"ParseFYSCombine"}},
        {1120, {"ParseStoreHavedBuyCount"}},
        {1130, {"ParseCltLotteryUpdata"}},
        {1132, {"OnResponceDrawPets(0)"}},
        {1141, {"ParseCltUint32List", "RefreFriendUI"}},
        {1142, {"OnResponseCltUint32ListForInvite"}},
        {1143, {"OnResponseCltUint32ListForSeek"}},
        {1144, {"OnResponseCltUint32ListForFind"}},
        {1160, {"OnParseCltTaskUpdate"}},
        {1180, {"ParseCltRoleSkillUpdate"}},
        {1181, {"ParseRoleSkillData"}},
        {1201, {"ParseCltTradeMarketUpdate", "RefreshStock"}},
        {1320, {"ParseCltStarrySkyUpdata"}},
        {1321, {"ParseCltSkyLvUpdata"}},
        {1322, {"ParseStarryBonus"}},
        {1340, {"ParseTopList"}},
    };
    return actions;
}

TEST_F(MessageDispatchTest, EveryIdReachesItsHandlerOrTheDefault) {
    int registered = 0;
    for (int id = 1000; id <= 1360; ++id) {
        const bool handled = id == 1000 || handlerActions().count(id) != 0;
        const MessageListener::Handler handler = g_MsgListener.GetMsgContext(id);
        EXPECT_EQ(handler != &MessageListener::OnMsgDefault, handled) << id;
        EXPECT_EQ(FindServerMessageName(id) != nullptr, handled) << id;
        registered += handled ? 1 : 0;
    }
    EXPECT_EQ(registered, 38);
    EXPECT_EQ(g_MsgListener.GetMsgContext(1022), &MessageListener::OnResponse_CltMysteriousBusinessmanUpdate);
    EXPECT_EQ(g_MsgListener.GetMsgContext(1082), &MessageListener::OnMsgDefault);

    // The repository request's parser is registered for no id.
    const std::string que = "\x08\x02\x10\x05";  // sub_cmd 2, id 5
    EXPECT_TRUE(MessageListener::OnResponse_CltRepositoryQue(que.data(), static_cast<int>(que.size())));
    EXPECT_FALSE(MessageListener::OnResponse_CltRepositoryQue("\x08", 1));
    EXPECT_TRUE(services.calls.empty());

    // Ids outside the table, and one without a handler, are ignored.
    for (int id : {999, 1361, testpeer::kFirstTestMsgCmd}) EXPECT_TRUE(dispatch(id, "\x08")) << id;
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(MessageDispatchTest, EachHandlerHandsOnItsParsedMessage) {
    for (const auto& [id, expected] : handlerActions()) {
        services.calls.clear();
        askedFor(id);
        EXPECT_TRUE(dispatch(id, minimalBody(id))) << id;
        EXPECT_EQ(services.calls, expected) << id;
    }
}

// A reply acts only as the answer to the client's own request, once per
// request: the same reply again, or one nobody asked for, is logged and
// dropped. Every reply the answer table names, as it names it.
TEST_F(MessageDispatchTest, AReplyActsOncePerRequestThatWaits) {
    eng::testing::LogCapture log;
    int replies = 0;
    for (const auto& [id, actions] : handlerActions()) {
        std::pair<int, int> request;
        if (!requestOf(id, &request)) continue;
        ++replies;
        SCOPED_TRACE(id);
        services.calls.clear();
        log.clear();
        EXPECT_TRUE(dispatch(id, minimalBody(id)));
        EXPECT_TRUE(services.calls.empty());
        EXPECT_EQ(log.count("[WARN] network: a "), 1u);
        EXPECT_TRUE(log.contains("(" + std::to_string(id) + ") for the "));
        asked(request.first, request.second);
        asked(request.first, request.second);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(dispatch(id, minimalBody(id)));
        Calls twice = actions;
        twice.insert(twice.end(), actions.begin(), actions.end());
        EXPECT_EQ(services.calls, twice);
        EXPECT_EQ(log.count("[WARN] network: a "), 2u);
        // Its request's result ends its wait: no late reply counts for it.
        services.calls.clear();
        AwaitedAnswers::Result(request.first, request.second);
        AwaitedAnswers::Result(request.first, request.second);
        asked(request.first, request.second);
        EXPECT_TRUE(dispatch(id, minimalBody(id)));
        EXPECT_EQ(services.calls, actions);
        AwaitedAnswers::Result(request.first, request.second);
        EXPECT_TRUE(dispatch(id, minimalBody(id)));
        EXPECT_EQ(services.calls, actions);
    }
    EXPECT_EQ(replies, 15) << "the replies of the answer table";
    // The friend search by id is answered the same way as the one by name.
    services.calls.clear();
    asked(1140, 5);
    EXPECT_TRUE(dispatch(1144, minimalBody(1144)));
    EXPECT_EQ(services.calls, (Calls{"OnResponseCltUint32ListForFind"}));
}

TEST_F(MessageDispatchTest, ABodyThatDoesNotParseDoesNothingButLogIt) {
    eng::testing::LogCapture log;
    const std::string truncated = "\x08";  // a field tag without its value
    for (int id = 1000; id <= 1360; ++id) {
        if (g_MsgListener.GetMsgContext(id) == &MessageListener::OnMsgDefault) continue;
        askedFor(id);
        EXPECT_FALSE(dispatch(id, truncated)) << id;
        askedFor(id);
        EXPECT_FALSE(g_MsgListener.OnRecv(id, nullptr, 4)) << id;
    }
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(log.contains("message 1027 (1 bytes) does not parse as cl.CltRoleInfo"));
    // Messages that need fields: an empty body does not parse either.
    EXPECT_FALSE(dispatch(1000, ""));
    askedFor(1021);
    EXPECT_FALSE(dispatch(1021, ""));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(MessageDispatchTest, WithoutAPlayerTheStateMessagesAreDropped) {
    services.hasPlayer = false;
    const std::map<int, Calls> dropped = {
        {1027, {"ParseRoleInfo"}},
        {1031, {"ParseCltUserSimpleUpdate"}},
        {1141, {"ParseCltUint32List"}},
        {1201, {"ParseCltTradeMarketUpdate"}},
    };
    for (const auto& [id, expected] : dropped) {
        services.calls.clear();
        askedFor(id);
        EXPECT_TRUE(dispatch(id, minimalBody(id))) << id;
        EXPECT_EQ(services.calls, expected) << id;
    }
}

TEST_F(MessageDispatchTest, RepliesCarryTheirValuesInOrder) {
    cl::CltAskLoginRep login;
    login.set_clt_id(4000000000u);
    login.set_clt_state(2);
    login.set_svr_time(1700000000);
    login.set_ran_key(77);
    login.set_version(0x01020304);
    for (int id : {1021, 1023, 1132}) askedFor(id);
    EXPECT_TRUE(dispatch(1021, login.SerializeAsString()));

    cl::CltGetRoleRep roles;
    roles.add_role_id_list(501);
    roles.add_role_id_list(502);
    EXPECT_TRUE(dispatch(1023, roles.SerializeAsString()));

    // The level the update leaves is checked once, before the update is applied.
    cl::CltAttrUpdate update;
    for (auto [label, value] : {std::pair<uint32_t, uint32_t>{1, 10}, {6, 500}, {1, 11}}) {
        cl::CltItem* item = update.add_attr_list();
        item->set_label(label);
        item->set_value(value);
    }
    EXPECT_TRUE(dispatch(1029, update.SerializeAsString()));

    cl::CltDrawPetRep draw;
    draw.set_nums(2);
    draw.add_pet_id(7);
    draw.add_pet_id(9);
    EXPECT_TRUE(dispatch(1132, draw.SerializeAsString()));

    EXPECT_EQ(services.calls, (Calls{"loginResponse(4000000000,2,1700000000,77,16909060)",
                                      "acquireCharacterListResponse(501,502)", "CheckIsPlayerLevelUp(11)",
                                      "ParseAttrUpdate", "UpdateRoleInfo", "RemoveMask",
                                      "OnResponceDrawPets(2,7,9)"}));
}

struct ResultRow {
    int msgCmd, subCmd, code, append1;
    Calls expected;  // beyond the mask and the toast of a failure
};

// A result of each route, as the request it answers waits for it.
const std::vector<ResultRow>& resultRows() {
    static const std::vector<ResultRow> rows = {
        {1022, 0, 0, 0, {"acquireCharacterListResultResponse(0)"}},
        {1024, 0, 0, 0, {"createCharacterResultResponse(0)"}},
        {1026, 0, 0, 0, {"selectCharacterResponse(1)"}},
        {1026, 0, 1003, 0, {"selectCharacterResponse(0)"}},
        {1033, 0, 0, 0, {"registerResponse(1,0)"}},
        {1032, 1, 0, 0, {"UpdateRoleInfo"}},
        {1032, 2, 0, 0, {"OnResponceBuysTili"}},
        {1032, 3, 0, 0, {"OnResponceRecoverTili"}},
        {1032, 3, 353, 0, {"OnResponceRecoverTiliRefused"}},
        {1032, 4, 0, 0, {"OnResponcePvpUpdata"}},
        {1032, 2, 353, 0, {}},
        {1040, 1, 0, 0, {"OnResponcePetBirth"}},
        {1040, 2, 0, 0, {"OnResponcePetSkillUP", "RemoveMask"}},
        {1040, 3, 0, 0, {"OnResponcePetXJ", "RemoveMask"}},
        {1040, 3, 1200, 0, {"OnResponcePetXJRefused"}},
        {1040, 4, 0, 1, {"OnResponcePetLevelUp(1)"}},
        {1040, 4, 7, 0, {"OnResponcePetLevelUp(0)"}},
        {1040, 1, 7, 0, {}},
        {1040, 5, 0, 0, {"OnResponcePetEquipment"}},
        {1040, 6, 0, 0, {"OnResponcePetSkillGH"}},
        {1040, 7, 0, 0, {"OnResponcePetSkillTQ"}},
        {1061, 1, 0, 0, {"AcceptBattleAnswer(1,1)", "EnterBattle"}},
        {1061, 1, 1301, 0, {"AcceptBattleAnswer(1,0)"}},
        {1061, 3, 0, 88, {"ResponseFormation(1,88)"}},
        {1061, 3, 1304, 88, {"ResponseFormation(0,88)"}},
        {1061, 4, 0, 0, {"AcceptBattleAnswer(4,1)", "RemoveMask", "BattleStarPVP"}},
        {1061, 5, 0, 0, {"RemoveMask", "ResponsePvpUpdata"}},
        {1061, 7, 0, 1, {"AcceptBattleAnswer(7,1)", "RemoveMask", "OpenBattleLC"}},
        {1061, 7, 0, 0, {"AcceptBattleAnswer(7,1)", "RemoveMask"}},
        {1061, 8, 0, 0, {"RemoveMask"}},
        {1061, 9, 0, 0, {"OnResponseQueSLXK"}},
        {1061, 10, 0, 0, {"AcceptBattleAnswer(10,1)", "OpenBattleStarrySky"}},
        {1061, 11, 0, 0, {"RemoveMask"}},  // a won star-sky battle: no draw screen
        {1061, 12, 0, 0, {"OnResponceSLXKQueRST"}},
        {1061, 13, 0, 0, {"OnResponceSLXKQueCondRefresh"}},
        {1082, 2, 0, 0, {"OnReinforceEquipmentUpdate"}},
        {1082, 3, 1410, 0, {"OnResponceEquipRL", "RemoveMask"}},
        {1082, 4, 0, 0, {"OnResponceHunyuRL", "RemoveMask"}},
        {1082, 5, 0, 0, {"OnResponceEmbeddedHunyu"}},
        {1082, 6, 0, 0, {"OnResponceRemoveHunyu"}},
        {1082, 7, 1432, 0, {"OnResponceRemoveBagGoods"}},
        {1082, 8, 0, 0, {"OnResponceGoCangkuUpdata"}},
        {1100, 1, 0, 0, {"OnResponceSuipianHC"}},
        {1121, 1, 0, 0, {"RefreshBoughtGoods"}},
        {1121, 2, 0, 0, {"OnResponceMysteriousBuy"}},
        {1121, 3, 0, 0, {"OnResponceMysteriousRefresh"}},
        {1121, 4, 0, 0, {"OnResponceMysteriousAutoRefresh"}},
        {1121, 1, 1501, 0, {}},
        {1131, 1, 0, 0, {"OnResponseLottery(1)"}},
        {1131, 1, 1603, 0, {"OnResponseLottery(0)"}},
        {1161, 1, 0, 0, {"OnResponceTaskRW"}},
        {1161, 2, 0, 0, {"OnResponceRest"}},
        {1161, 3, 0, 0, {"OnResponceJinGong"}},
        {1181, 1, 0, 0, {"OnResponceXiulianJD"}},
        {1181, 2, 0, 0, {"OnResponceXiulianXD"}},
        {1360, 0, 0, 12, {"OnResponceKeyGift(12,1)"}},
        {1360, 0, 2400, 12, {"OnResponceKeyGift(12,0)"}},
        {1140, 3, 0, 0, {}},
        {1200, 2, 2103, 0, {}},
    };
    return rows;
}

// What a result of the row hands on: a failure's mask and text, then its route.
Calls handedOn(const ResultRow& row) {
    Calls expected;
    if (row.code != 0) {
        expected.push_back("RemoveMask");
        const std::string text = MessageListener::GetErrorTipsString(row.code);
        if (!text.empty()) expected.push_back("ShowToast(" + text + ")");
    }
    expected.insert(expected.end(), row.expected.begin(), row.expected.end());
    return expected;
}

TEST_F(MessageDispatchTest, TheGenericResultReachesWhoeverSentTheRequest) {
    for (const ResultRow& row : resultRows()) {
        services.calls.clear();
        asked(row.msgCmd, row.subCmd);
        EXPECT_TRUE(dispatch(1000, result(row.msgCmd, row.subCmd, row.code, row.append1)));
        EXPECT_EQ(services.calls, handedOn(row)) << row.msgCmd << "/" << row.subCmd << " result " << row.code;
    }
}

// A result whose request does not wait is dropped whole, whatever its route
// would do: no route, no mask removed, no text; one line. A request asked
// for once is answered once, and a result of another operation of the same
// request answers nothing.
TEST_F(MessageDispatchTest, EveryResultNeedsItsRequest) {
    eng::testing::LogCapture log;
    std::vector<ResultRow> rows = resultRows();
    rows.push_back({1020, 0, 1027, 0, {}});
    rows.push_back({1230, 0, 7, 0, {}});  // a request nothing routes
    for (const ResultRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.msgCmd) + "/" + std::to_string(row.subCmd) + " result " +
                     std::to_string(row.code));
        services.calls.clear();
        log.clear();
        const std::string body = result(row.msgCmd, row.subCmd, row.code, row.append1);
        EXPECT_TRUE(dispatch(1000, body));
        EXPECT_TRUE(services.calls.empty());
        EXPECT_EQ(log.count("[WARN] network: a CltInfoResult (1000) for the "), 1u);
        EXPECT_FALSE(log.contains("ERROE CODE"));
        asked(row.msgCmd, row.subCmd + 1);
        EXPECT_TRUE(dispatch(1000, body));
        EXPECT_TRUE(services.calls.empty()) << "another operation of the same request";
        asked(row.msgCmd, row.subCmd);
        EXPECT_TRUE(dispatch(1000, body));
        EXPECT_EQ(services.calls, handedOn(row));
        EXPECT_TRUE(dispatch(1000, body));
        EXPECT_EQ(services.calls, handedOn(row)) << "answered once";
        AwaitedAnswers::ForgetAll();
    }
}

// The login's success is its answer only after its reply: without the
// reply it is dropped and the login goes on waiting for it.
TEST_F(MessageDispatchTest, TheLoginsSuccessComesAfterItsReply) {
    eng::testing::LogCapture log;
    kxMsgMgr::GetInst()->setOpenSocketAlive(false);
    asked(1020, 0);
    EXPECT_TRUE(dispatch(1000, result(1020, 0, 0, 0)));
    EXPECT_FALSE(kxMsgMgr::GetInst()->getOpenSocketAlive());
    EXPECT_EQ(log.count("[WARN] network: a CltInfoResult (1000) for the CltAskLoginQue (1020, sub_cmd 0) came "
                        "before its CltAskLoginRep (1021); dropped"),
              1u);
    EXPECT_TRUE(AwaitedAnswers::Waits(1020, 0));
    EXPECT_TRUE(dispatch(1021, minimalBody(1021)));
    EXPECT_TRUE(dispatch(1000, result(1020, 0, 0, 0)));
    EXPECT_TRUE(kxMsgMgr::GetInst()->getOpenSocketAlive());
    EXPECT_FALSE(AwaitedAnswers::Waits(1020, 0));
    EXPECT_EQ(services.calls, (Calls{"loginResponse(0,0,0,0,0)"}));
}

// A battle start that its request waits for starts nothing where a battle
// may not start (the battle facade says where).
TEST_F(MessageDispatchTest, ABattleStartWhereNoBattleMayStartDoesNothing) {
    services.battleMayStart = false;
    for (int kind : {1, 4, 7, 10}) {
        services.calls.clear();
        asked(1061, kind);
        EXPECT_TRUE(dispatch(1000, result(1061, kind, 0, 1)));
        EXPECT_EQ(services.calls, (Calls{"AcceptBattleAnswer(" + std::to_string(kind) + ",1)"})) << kind;
    }
}

TEST_F(MessageDispatchTest, TheGenericResultsEdgeCases) {
    eng::testing::LogCapture log;
    kxMsgMgr::GetInst()->setOpenSocketAlive(false);

    // A login accepted: the heartbeat starts, nothing is shown.
    asked(1020, 0);
    EXPECT_TRUE(dispatch(1021, minimalBody(1021)));
    services.calls.clear();
    EXPECT_TRUE(dispatch(1000, result(1020, 0, 0, 0)));
    EXPECT_TRUE(kxMsgMgr::GetInst()->getOpenSocketAlive());
    EXPECT_TRUE(services.calls.empty());

    // A refused login: a quick start begins again with a new account.
    asked(1020, 0);
    EXPECT_TRUE(dispatch(1000, result(1020, 0, 1027, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", toast(1027)}));
    services.quickStarting = true;
    services.calls.clear();
    asked(1020, 0);
    EXPECT_TRUE(dispatch(1000, result(1020, 0, 1027, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", toast(1027), "InitAccoutAndDoQuitStart"}));

    // The role list's 1012: no toast, the mask goes, the guide battle is the login facade's.
    services.calls.clear();
    asked(1022, 0);
    EXPECT_TRUE(dispatch(1000, result(1022, 0, 1012, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", "acquireCharacterListResultResponse(1012)"}));

    // A registration's refusal: no toast here either; the facade decides.
    services.calls.clear();
    asked(1033, 0);
    EXPECT_TRUE(dispatch(1000, result(1033, 0, 2301, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", "registerResponse(0,2301)"}));
    services.calls.clear();
    asked(1033, 0);
    EXPECT_TRUE(dispatch(1000, result(1033, 0, 5, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", "registerResponse(0,5)"}));

    // A refused role creation: its text, and the facade stays where it is.
    services.calls.clear();
    asked(1024, 0);
    EXPECT_TRUE(dispatch(1000, result(1024, 0, 3, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", toast(3), "createCharacterResultResponse(3)"}));

    // A bought product that does not exist: one toast, with its text.
    services.calls.clear();
    log.clear();
    asked(1121, 2);
    EXPECT_TRUE(dispatch(1000, result(1121, 2, 1501, 0)));
    ASSERT_EQ(services.calls, (Calls{"RemoveMask", toast(1501)}));
    EXPECT_NE(toast(1501), "ShowToast()");
    EXPECT_EQ(log.count("ERROE CODE[msg_cmd:1121 result:1501 sub_cmd:2]"), 1u);

    // A friend request that succeeded shows and calls nothing, whatever its sub_cmd.
    services.calls.clear();
    for (int sub = 0; sub <= 8; ++sub) {
        asked(1140, sub);
        EXPECT_TRUE(dispatch(1000, result(1140, sub, 0, 0)));
    }
    EXPECT_TRUE(services.calls.empty());
    asked(1140, 2);
    EXPECT_TRUE(dispatch(1000, result(1140, 2, 1702, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", toast(1702)}));

    // A lost star-sky battle opens the draw and defeat screen.
    services.calls.clear();
    services.slxkResult = 0;
    asked(1061, 11);
    EXPECT_TRUE(dispatch(1000, result(1061, 11, 0, 0)));
    EXPECT_EQ(services.calls, (Calls{"RemoveMask", "OnResponceSLXKQueRES"}));
}


// In a program without the consumers' libraries every part of the dispatch
// answers with its do-nothing default, and a test's own answer, once it
// goes, gives the part back what it had.
TEST_F(MessageDispatchTest, WithoutItsConsumerEachPartDoesNothing) {
    ports.reset();
    EXPECT_NE(LoginReplyPort::Get(), static_cast<LoginReplyPort*>(&services));
    EXPECT_NE(PlayerReplyPort::Get(), static_cast<PlayerReplyPort*>(&services));
    EXPECT_NE(MainSceneReplyPort::Get(), static_cast<MainSceneReplyPort*>(&services));
    EXPECT_NE(BattleReplyPort::Get(), static_cast<BattleReplyPort*>(&services));
    EXPECT_NE(FriendReplyPort::Get(), static_cast<FriendReplyPort*>(&services));
    EXPECT_NE(ScreenReplyPort::Get(), static_cast<ScreenReplyPort*>(&services));
    EXPECT_FALSE(LoginReplyPort::Get()->IsQuickStarting());
    EXPECT_FALSE(PlayerReplyPort::Get()->ParsePetUpdate(cl::CltPetUpdate()));
    EXPECT_FALSE(BattleReplyPort::Get()->AcceptBattleAnswer(1, true));
    EXPECT_EQ(BattleReplyPort::Get()->GetSLXKResult(), 0);
    for (const auto& [id, expected] : handlerActions()) EXPECT_TRUE(dispatch(id, minimalBody(id))) << id;
    EXPECT_TRUE(dispatch(1000, result(1061, 1, 0, 0)));
    EXPECT_TRUE(dispatch(1000, result(1121, 2, 1501, 0)));
    EXPECT_TRUE(services.calls.empty());

    // A second answer put in over the first gives the first back when it goes.
    {
        eng::testing::ScopedPort<MainSceneReplyPort> first(&services);
        {
            RecordingServices second;
            eng::testing::ScopedPort<MainSceneReplyPort> over(&second);
            EXPECT_EQ(MainSceneReplyPort::Get(), static_cast<MainSceneReplyPort*>(&second));
        }
        EXPECT_EQ(MainSceneReplyPort::Get(), static_cast<MainSceneReplyPort*>(&services));
        asked(1161, 1);
        EXPECT_TRUE(dispatch(1000, result(1161, 1, 0, 0)));
        EXPECT_EQ(services.calls, (Calls{"OnResponceTaskRW"}));
    }
    services.calls.clear();
    asked(1161, 1);
    EXPECT_TRUE(dispatch(1000, result(1161, 1, 0, 0)));
    EXPECT_TRUE(services.calls.empty());
}

}  // namespace
