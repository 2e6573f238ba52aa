// A connection the server closes, end to end: the real client, logged in by
// quick start and played on from the home screen by the headless session,
// against the real loopback test server, which closes every connection while
// the client is loading a battle, fighting it, or on the home screen. The
// client goes back to the login stage without its player; the same account
// logs in again and selects the same role: one player, one copy of each pet,
// the role list of this login only.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessSession.h"
#include "RoadFixture.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Control.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "network/kxMsgMgr.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/shop/cvStoreDaojuLayer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

struct LostIn {
    const char* name;
    int stage;  // the stage the client is in when the server closes the connection
};

void PrintTo(const LostIn& lost, std::ostream* out) { *out << lost.name; }

class ReconnectRoadTest : public RoadTest, public ::testing::WithParamInterface<LostIn> {
protected:
    void serverOptions(testserver::TestServerOptions& options) override {
        options.gamePort = 0;  // the client switches from the login server to the game server
    }
    // Frames, each followed by the player's and the session's turn, until
    // `done`; each frame leaves the server a millisecond or two.
    bool play(const std::function<bool()>& done, int maxFrames, HeadlessSession* session = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < deadline; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kxLoadingControl::_mStaticLdgCtl ? 2 : 1));
            if (!frame()) return false;
            ++frames;
            if (player) player->AfterFrame(frames);
            if (session && player && player->ReachedMainScene()) session->AfterFrame(frames);
            if (done()) return true;
        }
        return false;
    }
    void quickStart() {
        player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    }
    static kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }
    // The instance ids of the owner's pets, sorted (a doubled pet shows twice).
    static std::vector<int> petIds() {
        std::vector<int> ids;
        for (eng::Ref* r : *owner()->getPetsArray()) ids.push_back(static_cast<cvPet*>(r)->getPetThisId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int> roleList() {
        std::vector<int> ids;
        if (!cvLoginSys::mRoleList) return ids;
        for (eng::Ref* r : *cvLoginSys::mRoleList) ids.push_back(static_cast<eng::Integer*>(r)->getValue());
        return ids;
    }

    unsigned long frames = 0;
};

TEST_P(ReconnectRoadTest, TheSameRoleAfterALostConnectionHasOnePlayerAndEachPetOnce) {
    const LostIn lost = GetParam();
    quickStart();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    ASSERT_NE(owner(), nullptr);
    const int roleId = owner()->getRoleId();
    const std::vector<int> pets = petIds();
    ASSERT_EQ(pets.size(), 4u) << "the chosen pet and the starter team";
    ASSERT_EQ(roleList(), std::vector<int>{}) << "a new account's role list is empty";

    // On from the home screen by taps, to the stage the connection is lost in.
    HeadlessSession session([](const std::string&) {});
    const int stage = lost.stage;
    ASSERT_TRUE(play(
        [&session, stage] {
            const bool battling = stage != GAME_STAGE_MAIN_BATTLE || GameWorld::GetInst()->GetBattleEngine();
            return (GameWorld::IsBeInStage(stage) && battling) || session.Failed();
        },
        3000, stage == GAME_STAGE_MAIN_SCENE ? nullptr : &session));
    ASSERT_FALSE(session.Failed()) << session.FailedStep();
    if (stage == GAME_STAGE_MAIN_BATTLE) {
        play([] { return false; }, 45, &session);  // a second of the battle
        ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
    }

    server->CloseConnections();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (GameWorld::GetInst()->GetRequestedStage() != GAME_STAGE_LOGIN &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOGIN);
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_LOGIN); }, 5));
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 0) << "the way back to login ends the player";

    // The same account (the stored quick-start one) and the same role.
    quickStart();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 1);
    ASSERT_NE(owner(), nullptr);
    EXPECT_EQ(owner()->getRoleId(), roleId);
    EXPECT_EQ(petIds(), pets);
    EXPECT_EQ(owner()->GetFormationPetsCount(), 4);
    EXPECT_EQ(roleList(), std::vector<int>{roleId});
    EXPECT_EQ(serverSaidTimes("recv 1022"), 2);
    EXPECT_EQ(serverSaidTimes("recv 1026"), 2);
}

INSTANTIATE_TEST_SUITE_P(ClosedByTheServer, ReconnectRoadTest,
                         ::testing::Values(LostIn{"Loading", GAME_STAGE_LOADING},
                                           LostIn{"Battle", GAME_STAGE_MAIN_BATTLE},
                                           LostIn{"MainScene", GAME_STAGE_MAIN_SCENE}),
                         [](const ::testing::TestParamInfo<LostIn>& info) { return std::string(info.param.name); });

// What the role holds survives the lost connection: two bundles bought in
// the shop by taps (as the shop road buys them) are in the bag after the next
// login, as the server's purchase reply put them there, and the money and the
// limit stay counted.
class ReconnectBagRoadTest : public ReconnectRoadTest {
protected:
    // Goods stacks as {stack id, goods id, count} and equipment items as
    // {id, equipment id}, sorted.
    static std::vector<std::vector<int>> goods() {
        std::vector<std::vector<int>> stacks;
        for (eng::Ref* r : *owner()->GetBag()->GetGoodsArray()) {
            const auto* item = static_cast<cvGoodsItem*>(r);
            stacks.push_back({item->GetUniqueId(), item->GetSysytemId(), item->GetCount()});
        }
        std::sort(stacks.begin(), stacks.end());
        return stacks;
    }
    static std::vector<std::vector<int>> equipment() {
        std::vector<std::vector<int>> items;
        for (eng::Ref* r : *owner()->GetBag()->GetEquipmentArray()) {
            const auto* item = static_cast<cvEquipItem*>(r);
            items.push_back({item->getId(), item->getSys_id()});
        }
        std::sort(items.begin(), items.end());
        return items;
    }
    // A tap on the centre of the node, then a frame.
    void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(eng::testing::tapCentreOf(node));
        frame();
    }
};

TEST_F(ReconnectBagRoadTest, GoodsBoughtBeforeTheConnectionIsLostAreInTheBagAfterTheNextLogin) {
    quickStart();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    ASSERT_TRUE(
        play([] { return owner() && owner()->getChoukaArray() && owner()->getChoukaArray()->count() == 4; }, 500));
    const int moneyBefore = owner()->getMoney();
    ASSERT_TRUE(goods().empty()) << "a new role holds no goods";

    // The store, the goods cell of product 2 (limit 5, ten potions a bundle,
    // 400 each), two bundles bought in the quantity dialog.
    frame();
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    ASSERT_NE(home, nullptr);
    tap(home->mBtnStore);
    cvStore40Layer* shop = kxUIMgr::FindUI<cvStore40Layer>();
    ASSERT_NE(shop, nullptr);
    frame();
    cvStoreDaojuLayer* cell = shop->mCccbdaoju[1];
    ASSERT_EQ(cell->GetProductId(), 2);
    tap(cell->mBtnBuy);
    cvDaojuBuyTipLayer* dialog = kxUIMgr::FindUI<cvDaojuBuyTipLayer>();
    ASSERT_NE(dialog, nullptr);
    frame();
    tap(dialog->mBtnAdd);
    tap(dialog->mBtnBuy);
    ASSERT_TRUE(play([&] { return dialog->mLabDayCanBuyNum->getString() == "3"; }, 500));
    tap(dialog->mBtnClose);
    tap(shop->mBtnClose);
    const std::vector<std::vector<int>> held = goods();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0][1], 3001);
    EXPECT_EQ(held[0][2], 20) << "two bundles of ten";
    const std::vector<std::vector<int>> worn = equipment();
    EXPECT_TRUE(worn.empty()) << "nothing gives the role equipment";

    server->CloseConnections();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_LOGIN); }, 2000));

    // The same account and role: the server's goods and equipment again.
    quickStart();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    ASSERT_TRUE(play([] { return owner() && owner()->GetStore()->GetLlimitThingHavedBuyCount(2) == 2; }, 500));
    EXPECT_EQ(owner()->getMoney(), moneyBefore - 800);
    EXPECT_EQ(goods(), held);
    EXPECT_EQ(equipment(), worn);
}


// The same loss while the app is in the background: it comes back to the
// login stage without the player, from a battle and from the loading stage.
class BackgroundReconnectRoadTest : public ReconnectRoadTest {
protected:
    // Logged in by quick start, then on from the home screen by taps until
    // the client is in `stage` (a second into the battle for the battle).
    void reach(int stage, HeadlessSession& session) {
        quickStart();
        ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
        ASSERT_NE(owner(), nullptr);
        ASSERT_TRUE(play(
            [&session, stage] {
                const bool battling = stage != GAME_STAGE_MAIN_BATTLE || GameWorld::GetInst()->GetBattleEngine();
                return (GameWorld::IsBeInStage(stage) && battling) || session.Failed();
            },
            3000, &session));
        ASSERT_FALSE(session.Failed()) << session.FailedStep();
        if (stage == GAME_STAGE_MAIN_BATTLE) {
            play([] { return false; }, 45, &session);
            ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
        }
    }
};

TEST_P(BackgroundReconnectRoadTest, AConnectionLostInTheBackgroundLeavesNoPlayerAtTheLoginStage) {
    HeadlessSession session([](const std::string&) {});
    ASSERT_NO_FATAL_FAILURE(reach(GetParam().stage, session));

    app->applicationDidEnterBackground();
    server->CloseConnections();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (kxMsgMgr::IsServerConect() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(kxMsgMgr::IsServerConect());
    app->applicationWillEnterForeground();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_LOGIN); }, 5));
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 0) << "the way back to login ends the player";
    EXPECT_EQ(GameWorld::GetInst()->GetBattleEngine(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ClosedInTheBackground, BackgroundReconnectRoadTest,
                         ::testing::Values(LostIn{"Loading", GAME_STAGE_LOADING},
                                           LostIn{"Battle", GAME_STAGE_MAIN_BATTLE}),
                         [](const ::testing::TestParamInfo<LostIn>& info) { return std::string(info.param.name); });

}  // namespace
