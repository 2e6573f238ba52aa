// The main-scene facade's requests, each to the exact frame a real loopback
// server receives (with the loading mask where one is shown), and its two
// screen slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kxMainSys.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/testing/EngineReset.h"
#include "flow/GameWorld.h"
#include "network/WireMessage.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "ui/ConfirmBox.h"
#include "ui/MessageBoxLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

// The tests work on shared state: the message manager, the world, the UI layer and the two screen
// slots. TearDown puts each of these back.
class MainSysTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    }
    void TearDown() override {
        // Screens go before what holds them: Exit empties the slots and the remaining children are
        // removed while the UI layer still exists, then the layer and the engine are taken down.
        kxMainSys::Exit();
        kxUIMgr::GetUILayer()->removeAllChildren();
        kxMsgMgr::DeleteInst();
        GameWorld::DeleteInst();
        kxUILayer::DestroyInstance();
        eng::testing::resetEngine();
    }
    // There is no flag for the mask; it counts as shown while a kxLoadingControl is found in the
    // UI.
    static bool maskShown() { return kxUIMgr::FindUI<kxLoadingControl>() != nullptr; }
};

// One request with the frame it must produce. Rows that share a command number are told apart by
// the sub_cmd in the fields.
struct RequestRow {
    const char* request;
    // Held as a function so that building the table sends nothing; the call runs in the loop, once
    // the connection is up.
    std::function<void()> send;
    uint32_t msgCmd;
    // The frame carries a number rather than a type name, so the row says which message to parse
    // the body as.
    const char* type;
    const char* fields;  // as wire::describe writes them
    bool mask = false;
};

TEST_F(MainSysTest, EveryRequestSendsItsFrame) {
    using M = kxMainSys;
    // Arguments do not always travel in the order of the call. OnRequestPetSkillUP(7, 8, 9) sends
    // 8 as the pet and leaves out 7, and OnRequestPetSkillGH(7, 8, 9) sends 9 before 8. The first
    // argument of OnRequestReinforceEquipment becomes the sub_cmd, and 7 also adds append1=1.
    // OnRequestCltXiulianJD pairs its two lists by position, so {12, 15} and {3, 1} give 12 with 3
    // and 15 with 1. Two rows show the mask.
    const std::vector<RequestRow> rows = {
        // Pets.
        {"OnRequestPetBirth", [] { M::OnRequestPetBirth(300, 2); }, 1040, "CltPetQue",
         "sub_cmd=1 pet_id=300 append1=2"},
        {"OnRequestPetSkillUP", [] { M::OnRequestPetSkillUP(7, 8, 9); }, 1040, "CltPetQue",
         "sub_cmd=2 pet_id=8 append1=9", true},
        {"OnRequestPetXJ", [] { M::OnRequestPetXJ(1, 2, 3, 4, 5); }, 1040, "CltPetQue",
         "sub_cmd=3 pet_id=1 append1=2 append2=3 append3=4 append4=5"},
        {"OnRequestPetLevelUp", [] { M::OnRequestPetLevelUp(7, 120); }, 1040, "CltPetQue",
         "sub_cmd=4 pet_id=7 append1=120"},
        {"OnRequestPetEquipment", [] { M::OnRequestPetEquipment(7, 8, 1); }, 1040, "CltPetQue",
         "sub_cmd=5 pet_id=7 append1=8 append2=1"},
        {"OnRequestPetSkillGH", [] { M::OnRequestPetSkillGH(7, 8, 9); }, 1040, "CltPetQue",
         "sub_cmd=6 pet_id=7 append1=9 append2=8"},
        {"OnRequestPetSkillTQ", [] { M::OnRequestPetSkillTQ(7, 1); }, 1040, "CltPetQue",
         "sub_cmd=7 pet_id=7 append1=1"},
        // Repository.
        {"OnRequestReinforceEquipment", [] { M::OnRequestReinforceEquipment(2, 900); }, 1082, "CltRepositoryQue",
         "sub_cmd=2 id=900"},
        {"OnRequestReinforceEquipment (use goods)", [] { M::OnRequestReinforceEquipment(7, 12); }, 1082,
         "CltRepositoryQue", "sub_cmd=7 id=12 append1=1"},
        {"OnRequestEquipRL", [] { M::OnRequestEquipRL(1, 2, 3, 4, 5); }, 1082, "CltRepositoryQue",
         "sub_cmd=3 id=1 append1=2 append2=3 append3=4 append4=5"},
        {"OnRequestHunyuRL", [] { M::OnRequestHunyuRL(1, 2, 3); }, 1082, "CltRepositoryQue",
         "sub_cmd=4 id=1 append1=2 append2=3"},
        {"OnRequestEmbeddedHunyu", [] { M::OnRequestEmbeddedHunyu(11, 22, 3); }, 1082, "CltRepositoryQue",
         "sub_cmd=5 id=11 append1=22 append2=3"},
        {"OnRequestRemoveHunyu", [] { M::OnRequestRemoveHunyu(11, 22, 3); }, 1082, "CltRepositoryQue",
         "sub_cmd=6 id=11 append1=22 append2=3"},
        // Role attributes.
        {"OnRequestCltAttrModifyQue", [] { M::OnRequestCltAttrModifyQue(6); }, 1032, "CltAttrModifyQue",
         "sub_cmd=1 ra_list=[{label=12 value=6}]"},
        {"OnRequestBuysTili", [] { M::OnRequestBuysTili(); }, 1032, "CltAttrModifyQue",
         "sub_cmd=2 ra_list=[{label=0 value=4}]"},
        {"OnRequestRecoverTili", [] { M::OnRequestRecoverTili(1700000060); }, 1032, "CltAttrModifyQue",
         "sub_cmd=3 ra_list=[{label=0 value=1700000060}]"},
        {"OnRequestPvpUpdata", [] { M::OnRequestPvpUpdata(); }, 1032, "CltAttrModifyQue",
         "sub_cmd=4 ra_list=[{label=0 value=33}]"},
        // Tasks.
        {"OnRequestCltTaskQue", [] { M::OnRequestCltTaskQue(1001, 0); }, 1161, "CltTaskQue", "sub_cmd=1 sys_id=1001"},
        {"OnRequestRest", [] { M::OnRequestRest(2001); }, 1161, "CltTaskQue", "sub_cmd=2 sys_id=2001"},
        {"OnRequestJinGong", [] { M::OnRequestJinGong(3001); }, 1161, "CltTaskQue", "sub_cmd=3 sys_id=3001"},
        // Star sky.
        {"OnRequestQueSLXK", [] { M::OnRequestQueSLXK(); }, 1061, "CltBattleQue", "sub_cmd=9"},
        {"OnRequestSLXKQueFIGHT", [] { M::OnRequestSLXKQueFIGHT(12); }, 1061, "CltBattleQue", "sub_cmd=10 append1=12"},
        {"OnRequestSLXKQueRST", [] { M::OnRequestSLXKQueRST(3); }, 1061, "CltBattleQue", "sub_cmd=12 append1=3"},
        {"OnRequestSLXKQueCondRefresh", [] { M::OnRequestSLXKQueCondRefresh(12, 4); }, 1061, "CltBattleQue",
         "sub_cmd=13 append1=12"},
        // Shops, synthesis, lottery, cultivation, market and gift codes.
        {"OnRequestMysteriousBuy", [] { M::OnRequestMysteriousBuy(31, 1); }, 1121, "CltMallQue",
         "sub_cmd=2 id=31 append1=1"},
        {"OnRequestMysteriousRefresh", [] { M::OnRequestMysteriousRefresh(2); }, 1121, "CltMallQue",
         "sub_cmd=3 id=0 append1=2"},
        {"OnRequestMysteriousAutoRefresh", [] { M::OnRequestMysteriousAutoRefresh(3); }, 1121, "CltMallQue",
         "sub_cmd=4 id=0 append1=3"},
        {"OnRequestSuipianHC", [] { M::OnRequestSuipianHC(3001); }, 1100, "CltCombineQue", "sub_cmd=1 combine_id=3001"},
        {"OnRequestLottery", [] { M::OnRequestLottery(100); }, 1131, "CltLotteryQue", "sub_cmd=1 sys_id=100"},
        {"OnRequestCltXiulianJD", [] { M::OnRequestCltXiulianJD({12, 15}, {3, 1}); }, 1181, "CltRoleSkillQue",
         "sub_cmd=1 role_skill_que_list=[{label=12 value=3},{label=15 value=1}]"},
        {"OnRequestCltXiulianXD", [] { M::OnRequestCltXiulianXD(); }, 1181, "CltRoleSkillQue", "sub_cmd=2"},
        {"OnRequestCltTradeMarketQue", [] { M::OnRequestCltTradeMarketQue(2, 40, 150); }, 1200, "CltTradeMarketQue",
         "sub_cmd=2 append1=40 append2=150"},
        {"OnRequestKeyGift", [] { M::OnRequestKeyGift("ABCD1234"); }, 1360, "CltCdKey", R"(cd_key="ABCD1234")", true},
    };

    // The peer is made first, because its host and port are needed for the connection.
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    for (const RequestRow& row : rows) {
        row.send();
        EXPECT_EQ(maskShown(), row.mask) << row.request;
        // Without this a mask shown by one row would still be up when the next row is checked.
        kxLoadingControl::RemoveMask();
    }
    // Sending does not wait for the peer, so the frames are copied once the full number has
    // arrived.
    ASSERT_TRUE(peer.waitForFrames(rows.size()));
    std::vector<testpeer::Frame> frames = peer.frames();
    // Frames are matched to rows by position, so one too many or too few would shift the
    // comparison; this stops the test before that, and keeps the index in range.
    ASSERT_EQ(frames.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(frames[i].msgCmd, rows[i].msgCmd) << rows[i].request;
        std::unique_ptr<google::protobuf::Message> message = wire::parseBody(frames[i].body, rows[i].type);
        // Stops here when the body does not parse as the row's type, since the message is
        // dereferenced next.
        ASSERT_NE(message, nullptr) << rows[i].request;
        // The message is compared as one text, so an extra field fails as well as a wrong value.
        EXPECT_EQ(wire::describe(*message), rows[i].fields) << rows[i].request;
    }

    // Disconnected, a request is dropped without a word.
    kxMsgMgr::OnCloseNet();
    // Once the peer has seen the close, a further frame could come only from the request below.
    ASSERT_TRUE(peer.waitForDisconnects(1));
    kxMainSys::OnRequestBuysTili();
    // Waits for one frame more than the rows sent and expects the wait to run out; the 100 ms is
    // what it costs to show that nothing arrives.
    EXPECT_FALSE(peer.waitForFrames(rows.size() + 1, std::chrono::milliseconds(100)));
}

TEST_F(MainSysTest, TheSubScreenSlotOpensOneScreenCentredAndForgetsItOnceClosed) {
    eng::Node* first = kxMainSys::OpenSubLayer(MessageBoxLayer::kLayoutFile);
    ASSERT_NE(first, nullptr);
    // While a screen is open the slot ignores the new layout and returns the node it already
    // holds, so a non-null result does not mean that the asked screen was opened.
    EXPECT_EQ(kxMainSys::OpenSubLayer(ConfirmBox::kLayoutFile), first);
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    eng::Size window = eng::Director::getInstance()->getWinSize();
    // The slot places the screen itself; the test sets no position.
    EXPECT_EQ(first->getPosition().x, window.width / 2);
    EXPECT_EQ(first->getPosition().y, window.height / 2);

    kxMainSys::CloseSubLayer();
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
    EXPECT_EQ(kxMainSys::GetSubLayer(), nullptr);

    // Closed by anything else (every stage change closes every screen), the
    // slot lets it go: the next screen opens.
    kxMainSys::OpenSubLayer(MessageBoxLayer::kLayoutFile);
    // This goes round kxMainSys, so the slot has to notice by itself that its node is gone.
    kxUIMgr::CloseAllUI();
    EXPECT_EQ(kxMainSys::GetSubLayer(), nullptr);
    eng::Node* second = kxMainSys::OpenSubLayer(ConfirmBox::kLayoutFile);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(kxUIMgr::FindUI<ConfirmBox>(), nullptr);

    // Unlike OpenSubLayer, this closes the open screen first and then opens the new one.
    kxMainSys::ChangeSubLayer(MessageBoxLayer::kLayoutFile);
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
}

TEST_F(MainSysTest, TheMainScreenSlotReplacesItsScreenAndForgetsItOnceClosed) {
    eng::Node* first = kxMainSys::ChangeMainLayer(MessageBoxLayer::kLayoutFile);
    ASSERT_NE(first, nullptr);
    // The main slot has no refusal as OpenSubLayer has: a second call replaces the first screen,
    // and `first` must not be used after it.
    eng::Node* second = kxMainSys::ChangeMainLayer(ConfirmBox::kLayoutFile);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
    EXPECT_EQ(kxMainSys::GetMainLayer(), second);

    // Taken straight out of the node tree, without telling the slot. GetMainLayer has to give null
    // afterwards, not a pointer to a node that may be freed.
    second->removeFromParent();
    EXPECT_EQ(kxMainSys::GetMainLayer(), nullptr);
    EXPECT_NE(kxMainSys::ChangeMainLayer(MessageBoxLayer::kLayoutFile), nullptr);
    // Puts one screen in each slot, so that Exit is seen to close both.
    kxMainSys::OpenSubLayer(ConfirmBox::kLayoutFile);
    EXPECT_EQ(kxMainSys::Exit(), 1);
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    EXPECT_EQ(kxMainSys::GetMainLayer(), nullptr);
    EXPECT_EQ(kxMainSys::GetSubLayer(), nullptr);
}

}  // namespace
