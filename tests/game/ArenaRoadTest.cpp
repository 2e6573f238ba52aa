// An arena battle and a grain-cart raid battle end to end: the real client,
// logged in by quick start, against the real loopback test server. The arena
// screen asks for its opponents, a row's challenge starts the arena battle,
// the result dialog's close brings the arena back with the fight in its log;
// the raid screen's cart is attacked alone, the battle is won round by round
// and the victory screen brings the raid back with that cart beaten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvSuccessLayer.h"
#include "core/kxServerClock.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "screens/arena/cvPlayerLineLayer.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/arena/cvResultDialogLayer.h"
#include "screens/raid/cvCheLineLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/UiTextFormat.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// Each test starts with a player already logged in and standing on the main scene, and drives the
// screens itself from there. Since arena and raid keep static state that outlives a test, it is
// reset on both sides of the test.
class ArenaRoadTest : public RoadTest {
protected:
    void SetUp() override {
        // Both resets come before the base set-up, so the quick start below already runs on fresh
        // arena and raid state and nothing carries over from an earlier test in the same process.
        cvPvpLayer::ResetArena();
        cvLiangCheLayer::ResetBattleMode();
        RoadTest::SetUp();
        player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
        ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 5000));
        // The scripted player is only needed to reach the main scene; it is dropped here so that
        // from now on the test's own taps are the only ones.
        player.reset();
    }
    void TearDown() override {
        // The base goes first and the statics last, so whatever its tear-down still changes in
        // them is wiped too.
        RoadTest::TearDown();
        cvPvpLayer::ResetArena();
        cvLiangCheLayer::ResetBattleMode();
    }

    // Fights the battle on frames, tapping the next round's button when it shows.
    template <class Done>
    bool fight(Done done) {
        // The predicate does the playing: every time it is evaluated it taps the button if it
        // shows, and only then asks whether the battle is done. The limit is 45 * 300 = 13500;
        // past it the result is false, which the callers assert on.
        return runUntil(
            [&] {
                // Looked up anew on each pass, because the battle screen may not be open yet or
                // may already be gone; a null simply means no tap.
                cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>();
                if (hud && hud->mIconNext && hud->mIconNext->isVisibleInTree()) eng::testing::tapCentreOf(hud->mIconNext);
                return done();
            },
            45 * 300);
    }
    static kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }
};

TEST_F(ArenaRoadTest, AnArenaChallengeIsWonThroughTheBattleStageAndTheArenaComesBackWithItsLog) {
    auto* arena = dynamic_cast<cvPvpLayer*>(kxUIMgr::CreateUI(cvCcbMgr::PathOf("cvPvpLayer"), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(arena, nullptr);
    // Row 4 is the last of the five rows, so once it is visible the whole list is in. The server
    // names 7 roles, but the pool checked below holds five.
    ASSERT_TRUE(runUntil([&] { return arena->GetRow(4)->isVisible(); }, 600)) << "the server's match list fills the rows";
    EXPECT_TRUE(serverSaid("arena match list of 7 roles"));
    EXPECT_EQ(cvPvpLayer::GetMatchRoles(), (std::vector<int>{90001, 90002, 90003, 90004, 90005}));
    // Ten challenges before the fight; the same label must read 9 once one has been spent.
    EXPECT_EQ(arena->mLabSyCount->getString(), "10");
    // The player's timer opens the rows: the new role's cooldown is long over.
    cvPlayerLineLayer* row = arena->GetRow(0);
    ASSERT_TRUE(runUntil([&] { return row->GetBtnTouch(); }, 120));
    EXPECT_EQ(arena->mLabTime->getString(), "00:00");

    eng::testing::tapCentreOf(row->mBtnSelect);
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 600));
    EXPECT_TRUE(serverSaid("arena challenge of role 90001"));
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_PVP);

    ASSERT_TRUE(fight([] { return kxUIMgr::FindUI<cvResultDialogLayer>() != nullptr; }));
    cvResultDialogLayer* dialog = kxUIMgr::FindUI<cvResultDialogLayer>();
    EXPECT_TRUE(dialog->mWinSpr->isVisible());
    EXPECT_EQ(dialog->mGetGlory->getString(), FormatUiTextKey("PVP_WIN_Point", {10}));
    EXPECT_EQ(dialog->mGetCredits->getString(), FormatUiTextKey("PVP_WIN_Point", {5}));
    // The dialog can be up before the server has logged the report, so this is waited for and not
    // checked at once.
    ASSERT_TRUE(runUntil([this] { return serverSaid("arena report: role 90001, won"); }, 300));
    // The beaten role left the pool, which asked again; the reply refilled it.
    ASSERT_TRUE(runUntil([this] { return serverSaidTimes("arena match list") == 2; }, 300));
    ASSERT_TRUE(runUntil([] { return cvPvpLayer::GetMatchRoles().size() == 5; }, 300));

    ASSERT_TRUE(runUntil([] { return true; }, 1));
    eng::testing::tapCentreOf(dialog->mBtnClose);
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvPvpLayer>() != nullptr; }, 600)) << "the main scene opens the arena";
    // The earlier pointer belongs to the screen opened before the battle stage and must not be
    // used any more.
    arena = kxUIMgr::FindUI<cvPvpLayer>();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    ASSERT_TRUE(runUntil([&] { return arena->mLabTime->getString() != "--:--"; }, 120));
    const std::string clock = arena->mLabTime->getString();
    ASSERT_EQ(clock.size(), 5u) << clock;
    // The label reads MM:SS: "14:58" gives 14 * 60 + 58 = 898 seconds, inside the accepted range
    // of 841 to 900. The length check above keeps both substr calls in bounds.
    const int left = std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
    EXPECT_GT(left, 14 * 60) << clock << ": the challenge started a cooldown of 15 minutes";
    EXPECT_LE(left, 15 * 60) << clock;
    EXPECT_EQ(arena->mLabSyCount->getString(), "9");
    EXPECT_EQ(arena->mLabMyRank->getString(), "10") << "the server's honour after the win";
    eng::Array* logs = owner()->getRolePvpLogArray();
    ASSERT_EQ(logs->count(), 1u);
    auto* log = static_cast<PvpleLog*>(logs->objectAtIndex(0));
    EXPECT_EQ(log->getPvpleLogDefRoleId(), 90001);
    // Two minutes of slack cover the run itself; a stamp near zero would be off by more than a
    // billion seconds.
    EXPECT_LE(std::llabs(log->getPvpleLogCreateTime() - kxServerClock::Now()), 120) << "stamped now, not in 1970";
}

TEST_F(ArenaRoadTest, ARaidOnACartIsWonAloneAndTheRaidComesBackWithTheCartBeaten) {
    kxTaskLinksPort::Raid(1);
    cvLiangCheLayer* raid = kxUIMgr::FindUI<cvLiangCheLayer>();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_LC);
    // The pet chooser hands the raid its pet.
    auto* pet = static_cast<cvPet*>(owner()->getPetsArray()->objectAtIndex(0));
    raid->UpdatePortrait(pet->getPetThisId());
    ASSERT_TRUE(runUntil([] { return kxLoadingControl::_mStaticLdgCtl == nullptr; }, 300));

    cvCheLineLayer* cart = raid->GetCart(0);
    // The id is copied out because it has to outlive this screen: the server's lines, the entered
    // map and the kill record are all compared with it after the cart pointer is stale.
    const int target = cart->getCurMapId();
    ASSERT_NE(target, 0);
    ASSERT_TRUE(runUntil([] { return true; }, 1));
    // Attacking takes two taps: the one on the cart brings up its battle button, the next one
    // presses it.
    eng::testing::tapCentreOf(cart->mBtnChe);
    ASSERT_TRUE(cart->mBtnBattle->isVisible());
    ASSERT_TRUE(runUntil([] { return true; }, 1));
    eng::testing::tapCentreOf(cart->mBtnBattle);
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 600));
    EXPECT_TRUE(serverSaid("raid on cart " + std::to_string(target) + " alone"));
    EXPECT_EQ(GameWorld::GetInst()->getEnterMapId(), target);

    ASSERT_TRUE(fight([] { return kxUIMgr::FindUI<cvSuccessLayer>() != nullptr; }));
    // The number of stars depends on how the fight went, so only a win of at least one is
    // required.
    EXPECT_GE(cvBattleSys::mResult.stars, 1);
    EXPECT_TRUE(serverSaid("battle report: chapter " + std::to_string(target)));
    ASSERT_TRUE(runUntil([] { return true; }, 1));
    eng::testing::tapCentreOf(kxUIMgr::FindUI<cvSuccessLayer>()->mBtnClose);
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvLiangCheLayer>() != nullptr; }, 600)) << "the main scene opens the raid";
    raid = kxUIMgr::FindUI<cvLiangCheLayer>();
    EXPECT_TRUE(owner()->GetIsKillById(1, target));
    // This order is what lets the two checks below look at row 0: they only concern the beaten
    // cart if it has moved to the front.
    EXPECT_EQ(owner()->GetCheMapId(1, 0), target) << "the beaten cart comes first";
    EXPECT_TRUE(raid->GetCart(0)->mIconKill->isVisible());
    EXPECT_FALSE(raid->GetCart(0)->mBtnBattle->isEnabled());
}

}  // namespace
