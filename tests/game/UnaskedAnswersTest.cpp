// Every answer a server may send, with no request of the client's waiting
// for it: every registered reply with each of its fields filled, and the
// generic result of every request id, sub_cmd 0 to 15, succeeded and failed.
// None may open a screen or change the stage, at the login screen or at
// home with every screen that a reply redraws open; so a new reply whose
// row in the answer table makes it a message of the server's own, and that
// opens a screen or moves the game, fails here. The one message a server
// sends on its own that may open one is an attribute update that raises the
// level: its level-up screen, once.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "GameFixture.h"
#include "flow/GameStage.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "network/MessageNames.h"
#include "network/PacketId.h"
#include "protos/CltInfoResult.pb.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxUIMgr.h"
#include "ui/kxUILayer.h"

namespace {

namespace pb = google::protobuf;

// Every field set (numbers to `value`, one element of each repeated field,
// nested messages filled the same way, a few levels deep).
void fill(pb::Message& message, uint32_t value, int depth = 0) {
    const pb::Descriptor* type = message.GetDescriptor();
    const pb::Reflection* r = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const pb::FieldDescriptor* f = type->field(i);
        const bool many = f->is_repeated();
        switch (f->cpp_type()) {
            case pb::FieldDescriptor::CPPTYPE_INT32:
                many ? r->AddInt32(&message, f, static_cast<int32_t>(value))
                     : r->SetInt32(&message, f, static_cast<int32_t>(value));
                break;
            case pb::FieldDescriptor::CPPTYPE_INT64:
                many ? r->AddInt64(&message, f, value) : r->SetInt64(&message, f, value);
                break;
            case pb::FieldDescriptor::CPPTYPE_UINT32:
                many ? r->AddUInt32(&message, f, value) : r->SetUInt32(&message, f, value);
                break;
            case pb::FieldDescriptor::CPPTYPE_UINT64:
                many ? r->AddUInt64(&message, f, value) : r->SetUInt64(&message, f, value);
                break;
            case pb::FieldDescriptor::CPPTYPE_BOOL:
                many ? r->AddBool(&message, f, true) : r->SetBool(&message, f, true);
                break;
            case pb::FieldDescriptor::CPPTYPE_FLOAT:
            case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                break;
            case pb::FieldDescriptor::CPPTYPE_ENUM: {
                const pb::EnumValueDescriptor* e = f->enum_type()->value(0);
                many ? r->AddEnum(&message, f, e) : r->SetEnum(&message, f, e);
                break;
            }
            case pb::FieldDescriptor::CPPTYPE_STRING:
                many ? r->AddString(&message, f, "x") : r->SetString(&message, f, "x");
                break;
            case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                if (depth < 3) fill(many ? *r->AddMessage(&message, f) : *r->MutableMessage(&message, f), value, depth + 1);
                break;
        }
    }
}

// The body of server message `id` with every field filled, empty when it cannot be made.
std::string filledBody(int id, uint32_t value) {
    const char* name = FindServerMessageName(id);
    if (!name) return std::string();
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("cl.") + name);
    if (!type) return std::string();
    std::unique_ptr<pb::Message> message(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
    fill(*message, value);
    return message->SerializeAsString();
}

std::string resultBody(int msgCmd, int subCmd, int code, int append1) {
    cl::CltInfoResult info;
    info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
    info.set_sub_cmd(static_cast<uint32_t>(subCmd));
    info.set_result(static_cast<uint32_t>(code));
    info.set_append1(static_cast<uint32_t>(append1));
    return info.SerializeAsString();
}

// The screens a reply redraws or opens a screen over when they are open.
// Not the raid's team match screen: it opens only for the client's own raid
// request, and waits for its opponent (1066) once its result has come.
const char* const kRedrawnScreens[] = {
    "cvStoreLayer",           "cvPvpLayer",          "cvRongLingLayer",          "cvPersonInfoLayer",
    "cvStockLayer",           "cvShilingge40layer",  "cvShilingLevelUpLayer",    "cvEquipmentInfoLayer",
    "cvSkillInfoLayer",       "cvEquipmentLevelUpLayer", "cvRongluLayer",        "cvEquipmentInlayLayer",
    "cvBag40Layer",           "cvStore40Layer",      "cvDaojuBuyTipLayer",       "cvMysteriousBusinessmanLayer",
    "cvStarConvertLayer",     "cvPvpDuihuanLayer",   "cvTask40Layer",            "cvChengjiu40Layer",
    "cvAssistantPanel",       "cvLevelRewardLayer",  "cvStarChestsLayer",        "cvHostelLayer",
    "cvTributeLayer",         "cvPersonXiulianLayer", "cvStarrySkyLayer",        "cvStarFubenLayer",
    "cvInputRewardLayer",     "cvZoneMapLayer",
};

class UnaskedAnswersTest : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        AwaitedAnswers::ForgetAll();
    }

    static std::set<eng::Node*> shown() {
        std::set<eng::Node*> nodes;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            if (!dynamic_cast<kxFlowTipsView*>(child)) nodes.insert(static_cast<eng::Node*>(child));
        }
        return nodes;
    }

    // Dispatches the answers, runs the frames that carry out a stage change
    // and a delayed opening, and names what opened or where the game went.
    void expectNothingMoves(const std::string& what, const std::vector<std::pair<int, std::string>>& answers,
                            const std::set<std::string>& allowed = {}) {
        const int stage = GameWorld::GetInst()->GetCurrentStage();
        const std::set<eng::Node*> before = shown();
        for (const auto& [id, body] : answers) g_MsgListener.OnRecv(id, body.data(), static_cast<int>(body.size()));
        EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), stage) << what;
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(frame(1.0f));
        EXPECT_EQ(GameWorld::GetInst()->GetCurrentStage(), stage) << what;
        for (eng::Node* node : shown()) {
            if (before.count(node)) continue;
            const std::string opened = typeid(*node).name();
            bool fine = false;
            for (const std::string& a : allowed) fine = fine || opened.find(a) != std::string::npos;
            EXPECT_TRUE(fine) << what << " opened " << opened;
            node->removeFromParent();
        }
    }

    // Every result of every request id with no request waiting, one request id at a time.
    void sweepResults() {
        for (int msgCmd = MessageListener::kFirstMsgCmd; msgCmd <= MessageListener::kLastMsgCmd; ++msgCmd) {
            if (!FindRequestMessageName(msgCmd) && msgCmd != PACKET_ID_HEARTBEAT) continue;
            std::vector<std::pair<int, std::string>> results;
            for (int subCmd = 0; subCmd <= 15; ++subCmd) {
                for (int code : {0, 7, 1012}) {
                    for (int append1 : {0, 1}) results.push_back({1000, resultBody(msgCmd, subCmd, code, append1)});
                }
            }
            expectNothingMoves("the results of " + std::to_string(msgCmd), results);
        }
    }

    // Every registered reply, filled twice over (ids 1 and 1002, a pet of the sample tables).
    void sweepReplies() {
        for (int id = MessageListener::kFirstMsgCmd + 1; id <= MessageListener::kLastMsgCmd; ++id) {
            if (g_MsgListener.GetMsgContext(id) == &MessageListener::OnMsgDefault) continue;
            std::set<std::string> allowed;
            if (id == PACKET_ID_ATTR_UPDATE) allowed.insert("cvPlayerLevelUpTipsLayer");
            expectNothingMoves("reply " + std::to_string(id),
                               {{id, filledBody(id, 1)}, {id, filledBody(id, 1002)}, {id, std::string()}}, allowed);
        }
    }
};

TEST_F(UnaskedAnswersTest, AtTheLoginScreenNothingUnaskedOpensAScreenOrMovesTheGame) {
    ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    ASSERT_NE(findScreen("cvLoginLayer"), nullptr);
    sweepReplies();
    sweepResults();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
}

TEST_F(UnaskedAnswersTest, AtHomeNothingUnaskedOpensAScreenOrMovesTheGame) {
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    ASSERT_NE(findScreen("cvBaseMainViewLayer"), nullptr);
    for (const char* screen : kRedrawnScreens) EXPECT_NE(openScreen(screen), nullptr) << screen;
    sweepReplies();
    // A reply may close a screen it redraws: every one is open again for the
    // results, and the level reward of a task the replies gave was claimed
    // before, so that a claim's result would show its reward.
    for (const char* screen : kRedrawnScreens) {
        if (!findScreen(screen)) openScreen(screen);
    }
    cvLevelRewardLineLayer::lvTaskId = 1;
    sweepResults();
    cvLevelRewardLineLayer::lvTaskId = 0;
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
}

}  // namespace
