// The arena: its opponent pool, the match reply, the cooldown clock and its
// one rule for opening and for the paid refresh, the refresh button's two
// requests, the challenges left, the challenge itself, and a battle's end
// through the battle facade: the result dialog, the log record and the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxServerClock.h"
#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/arena/ArenaFixture.h"
#include "screens/arena/cvPlayerLineLayer.h"
#include "screens/arena/cvResultDialogLayer.h"
#include "state/entity/PvpleLog.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/kxLoadingControl.h"

namespace {

// Drives the arena screen with hand-made clock ticks, button calls and server messages, and checks
// the rows, the labels and the requests that result. The opponent pool and the cooldown's end are
// static in cvPvpLayer: they outlive a closed screen, and the fixture resets them around each
// test. A pool below five makes the screen send a match request, so tests that look for another
// request fill the pool first. Requests are read in the order they were sent. Server messages take
// effect only once pumpUntil has run, while a tick through UpdataCoolingTime acts at once.
class PvpLayerTest : public ArenaTest {
protected:
    cvPvpLayer* openArena() { return open<cvPvpLayer>(cvPvpLayer::kClassName); }
    // A full pool, refreshed at 1000, the screen ticked at 1100: 800 s to go.
    cvPvpLayer* openCoolingArena() {
        // Five ids are a full pool, so opening sends no match request and the next one read is the
        // test's own. The ids need no cached summary for that.
        for (int id = 31; id <= 35; ++id) cvPvpLayer::AddMatchRoleList(id);
        player->setPvpRefreshTime(1000);
        cvPvpLayer* arena = openArena();
        if (arena) arena->UpdataCoolingTime(1100);
        return arena;
    }
    // The rows shown, by role id, in row order.
    static std::vector<int> shownRows(cvPvpLayer* arena) {
        // Hidden rows are left out, so the result can be shorter than the pool when an id has no
        // summary.
        std::vector<int> ids;
        for (int i = 0; i < cvPvpLayer::kRowCount; ++i) {
            cvPlayerLineLayer* row = arena->GetRow(i);
            if (row && row->isVisible()) ids.push_back(row->GetRoleId());
        }
        return ids;
    }
    // Sends the match reply through the loopback. The pool changes only when the client has
    // handled it, so callers wait with pumpUntil before they look.
    void serverMatches(const std::vector<uint32_t>& ids) {
        cl::CltMatchRole match;
        for (uint32_t id : ids) match.add_match_list(id);
        serverSends(1063, match);
    }
};

TEST_F(PvpLayerTest, ThePoolHoldsFiveAndAShortPoolAsksForAMatchList) {
    for (int id : {1, 2, 2, 3, 4, 5}) cvPvpLayer::AddMatchRoleList(id);
    EXPECT_EQ(cvPvpLayer::GetMatchRoles(), (std::vector<int>{1, 2, 2, 3, 4})) << "a repeated id counts; five at most";
    // Removes one entry, not all that match: of the two 2s one remains. The pool drops from five
    // to four, and that is what triggers the request read below.
    cvPvpLayer::RemoveMatchRoleById(2);
    EXPECT_EQ(cvPvpLayer::GetMatchRoles(), (std::vector<int>{1, 2, 3, 4}));
    const cl::CltBattleQue ask = nextBattleRequest();
    EXPECT_EQ(ask.sub_cmd(), cl::BATTLE_TYPE_PP);
    EXPECT_FALSE(ask.has_append1());
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
    cvPvpLayer::RemoveMatchRoleById(77);
    EXPECT_EQ(cvPvpLayer::GetMatchRoles().size(), 4u) << "an absent id removes nothing, and asks again";
    EXPECT_EQ(nextBattleRequest().sub_cmd(), cl::BATTLE_TYPE_PP);
}

TEST_F(PvpLayerTest, OpeningFillsThePoolFromTheCacheWithoutTheOwnRoleAndTheReplyKeepsItsFirstFive) {
    // The own role is cached between the two rivals, so the fill has to step over it and carry on
    // to Bob, not stop there.
    cacheRole(31, "Ann", 4);
    cacheRole(20001, "Me");
    cacheRole(32, "Bob", 5);
    cvPvpLayer* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(cvPvpLayer::GetMatchRoles(), (std::vector<int>{31, 32}));
    EXPECT_EQ(shownRows(arena), (std::vector<int>{31, 32}));
    EXPECT_EQ(nextBattleRequest().sub_cmd(), cl::BATTLE_TYPE_PP) << "a pool short of five asks for more";
    EXPECT_EQ(textOf(arena->GetRow(0)->mLabName), "Ann");
    EXPECT_EQ(textOf(arena->GetRow(0)->mLabPvpRank), "4");

    for (int id = 41; id <= 47; ++id) cacheRole(id, "Rival " + std::to_string(id));
    // Seven ids arrive. The first five replace the pool, so 31 and 32 are gone and 45 and 46 are
    // dropped. Id 99 has no summary but still takes a place in the pool.
    serverMatches({41, 42, 99, 43, 44, 45, 46});
    ASSERT_TRUE(pumpUntil([] { return cvPvpLayer::GetMatchRoles().size() == 5; }));
    EXPECT_EQ(cvPvpLayer::GetMatchRoles(), (std::vector<int>{41, 42, 99, 43, 44}));
    EXPECT_EQ(shownRows(arena), (std::vector<int>{41, 42, 43, 44})) << "an id without a summary leaves its row hidden";

    // The pool outlives the screen: a full pool is neither refilled nor asked for.
    arena->OnBtnClose(nullptr);
    // The count taken before reopening shows that no frame was read during the opening, and
    // noMoreRequests then covers one that might still be on its way.
    const size_t sent = framesRead;
    arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(cvPvpLayer::GetMatchRoles(), (std::vector<int>{41, 42, 99, 43, 44}));
    EXPECT_EQ(framesRead, sent);
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(PvpLayerTest, TheCooldownClockAndTheRowsFollowEachTick) {
    player->setPvpRefreshTime(1000);
    cacheRole(31, "Ann");
    cvPvpLayer::AddMatchRoleList(31);
    cvPvpLayer* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(cvPvpLayer::GetEndTime(), 1900) << "15 minutes after the last refresh";
    cvPlayerLineLayer* row = arena->GetRow(0);
    struct Case {
        long left;
        const char* clock;
        bool open;
    };
    // The tick time is worked back from the end at 1900: 61 s left means a tick at 1839 and reads
    // 01:01. The rows open at exactly 0 s left, and a tick 30 s past the end still shows 00:00,
    // not a negative time.
    for (const Case& c : {Case{900, "15:00", false}, Case{61, "01:01", false}, Case{1, "00:01", false},
                          Case{0, "00:00", true}, Case{-30, "00:00", true}}) {
        SCOPED_TRACE(c.clock);
        arena->UpdataCoolingTime(1900 - c.left);
        EXPECT_EQ(textOf(arena->mLabTime), c.clock);
        // A closed row only clears its own touch flag, while the button stays enabled. A tap
        // during the cooldown therefore still reaches the handler, which can answer with a toast.
        EXPECT_EQ(row->GetBtnTouch(), c.open);
        EXPECT_EQ(row->mBtnSelect->isSelected(), !c.open) << "greyed by its pressed image";
        EXPECT_TRUE(row->mBtnSelect->isEnabled());
        EXPECT_EQ(arena->mSprChongzhi->isVisible(), !c.open);
        EXPECT_EQ(arena->mSprHuan->isVisible(), c.open);
    }
}

TEST_F(PvpLayerTest, RefreshSendsTheArenaRefreshDuringTheCooldownAndAMatchRequestAfter) {
    cvPvpLayer* arena = openCoolingArena();
    ASSERT_NE(arena, nullptr);
    arena->OnBtnRefresh(nullptr);
    const cl::CltAttrModifyQue paid = nextRequest<cl::CltAttrModifyQue>(1032);
    EXPECT_EQ(paid.sub_cmd(), cl::RA_MODIFY_SUB_CMD_ARENA_TIKC);
    ASSERT_EQ(paid.ra_list_size(), 1);
    EXPECT_EQ(paid.ra_list(0).label(), 0u);
    EXPECT_EQ(paid.ra_list(0).value(), 33u);
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr) << "no mask for the paid refresh";
    // A tick at exactly the end time is enough to switch the same button from the paid refresh to
    // a match request, which it sends although the pool is full.
    arena->UpdataCoolingTime(1900);
    arena->OnBtnRefresh(nullptr);
    EXPECT_EQ(nextBattleRequest().sub_cmd(), cl::BATTLE_TYPE_PP);
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
}

// The fault mended: opening added 15 minutes to the refresh time and the paid
// refresh's reply did not, so reopening the screen right after paying showed
// a fresh cooldown. One rule now serves both.
TEST_F(PvpLayerTest, APaidRefreshEndsTheCooldownAlsoForTheNextOpening) {
    cvPvpLayer* arena = openCoolingArena();
    ASSERT_NE(arena, nullptr);
    arena->OnBtnRefresh(nullptr);
    (void)nextRequest<cl::CltAttrModifyQue>(1032);
    serverResults(1032, cl::RA_MODIFY_SUB_CMD_ARENA_TIKC, 0);
    // After the reply the end time equals the refresh time itself, 1000, instead of 1000 + 900 =
    // 1900, so a tick at 1100 is already past it.
    ASSERT_TRUE(pumpUntil([] { return cvPvpLayer::GetEndTime() == 1000; }));
    arena->UpdataCoolingTime(1100);
    EXPECT_EQ(textOf(arena->mLabTime), "00:00");
    arena->OnBtnClose(nullptr);
    arena = openArena();
    ASSERT_NE(arena, nullptr);
    // If opening added the 15 minutes again, the end would be 1900 and this tick would show 13:19.
    arena->UpdataCoolingTime(1101);
    EXPECT_EQ(textOf(arena->mLabTime), "00:00") << "no fresh cooldown right after paying";
    // A later refresh (the next challenge) starts a cooldown again.
    player->setPvpRefreshTime(1200);
    arena->OnBtnClose(nullptr);
    arena = openArena();
    // The refresh time 1200 is not the one that was paid for, so the end is 1200 + 900 = 2100 and
    // a tick at 1200 leaves the full 15 minutes.
    arena->UpdataCoolingTime(1200);
    EXPECT_EQ(textOf(arena->mLabTime), "15:00");
}

TEST_F(PvpLayerTest, ChallengesLeftNeverShowBelowZeroAndTheLabelsFollowTheRoleInfo) {
    for (int id = 31; id <= 35; ++id) cvPvpLayer::AddMatchRoleList(id);
    cvPvpLayer* arena = openArena();
    ASSERT_NE(arena, nullptr);
    // The label shows ten minus the challenges used. With 12 used that would be -2, and it must
    // read 0.
    for (const std::pair<int, const char*>& c : {std::pair<int, const char*>{0, "10"}, {3, "7"}, {10, "0"}, {12, "0"}}) {
        player->setChallenge(c.first);
        arena->UpdatePvpUI();
        EXPECT_EQ(textOf(arena->mLabSyCount), c.second) << c.first << " used";
    }
    // An attribute update redraws the open screen.
    cl::CltAttrUpdate update;
    // Label 16 carries the rank and label 17 the fight value. Both travel in one update, so once
    // the fight label has changed the rank can be checked without another wait.
    for (const std::pair<uint32_t, uint32_t>& item : {std::pair<uint32_t, uint32_t>{16, 120}, {17, 3456}}) {
        cl::CltItem* attr = update.add_attr_list();
        attr->set_label(item.first);
        attr->set_value(item.second);
    }
    serverSends(1029, update);
    ASSERT_TRUE(pumpUntil([&] { return textOf(arena->mLabFight) == "3456"; }));
    EXPECT_EQ(textOf(arena->mLabMyRank), "120");
}

TEST_F(PvpLayerTest, ARowChallengesItsRoleOnlyOnceTheCooldownIsOver) {
    cacheRole(31, "Ann");
    // Only 31 has a summary, but the pool needs all five ids: a short one would send a match
    // request and spoil the check that nothing was sent.
    for (int id : {31, 32, 33, 34, 35}) cvPvpLayer::AddMatchRoleList(id);
    cvPvpLayer* arena = openArena();
    ASSERT_NE(arena, nullptr);
    cvPlayerLineLayer* row = arena->GetRow(0);
    row->OnBtnSelect(row->mBtnSelect);
    EXPECT_EQ(lastToast(), UiText("PVP_TIAOZHAN_ERROR_TIP")) << "before the first tick the rows are closed";
    EXPECT_TRUE(noMoreRequests());
    // A time far past any cooldown opens the rows; until a tick arrives they stay closed even
    // though no refresh was set.
    arena->UpdataCoolingTime(1700000000);
    frame();
    tapOn(row->mBtnSelect);
    const cl::CltBattleQue challenge = nextBattleRequest();
    EXPECT_EQ(challenge.sub_cmd(), cl::BATTLE_TYPE_PK);
    EXPECT_EQ(challenge.append1(), 31u);
    // The chosen role is kept in the battle system, because the battle's end reads it from there
    // to name the defender in the log and to take that role out of the pool.
    EXPECT_EQ(cvBattleSys::mCurSelectRoleId, 31);
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
}

TEST_F(PvpLayerTest, AWonBattleShowsTenAndFiveLogsTheFightOnTheServerClockAndAsksForANewOpponent) {
    cvLoginSys::Xctiem = 250;
    for (int id : {31, 32, 33, 34, 35}) cvPvpLayer::AddMatchRoleList(id);
    struct Case {
        int stars;
        const char* glory;
        const char* credits;
        std::vector<int> pool;
    };
    // The loss runs first because it leaves the pool whole. The win then removes 32, and the
    // shorter pool asks for a new opponent.
    const Case cases[] = {{0, "0", "3", {31, 32, 33, 34, 35}}, {3, "10", "5", {31, 33, 34, 35}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // Stands in for a real challenge against 32: the mode selects the arena's way of ending a
        // battle, and the result is cleared so that nothing carries over from the pass before.
        GameWorld::GetInst()->setBattleMode(BATTLE_MODE_PVP);
        cvBattleSys::mCurSelectRoleId = 32;
        cvBattleSys::mResult = cvBattleSys::BattleResult();
        // The facade is told only won or lost, as 1 or 0. For a win the log must nevertheless hold
        // 3, the star count, while the report to the server carries the 1 in append2.
        cvBattleSys::UpdateBattleResult(c.stars > 0 ? 1 : 0);
        cvResultDialogLayer* dialog = kxUIMgr::FindUI<cvResultDialogLayer>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->mWinSpr->isVisible(), c.stars > 0);
        EXPECT_EQ(dialog->mFailSpr->isVisible(), c.stars == 0);
        EXPECT_EQ(textOf(dialog->mGetGlory), FormatUiTextKey("PVP_WIN_Point", {std::stoi(c.glory)}));
        EXPECT_EQ(textOf(dialog->mGetCredits), FormatUiTextKey("PVP_WIN_Point", {std::stoi(c.credits)}));
        EXPECT_EQ(cvPvpLayer::GetMatchRoles(), c.pool);
        auto* log = static_cast<PvpleLog*>(player->getRolePvpLogArray()->lastObject());
        EXPECT_EQ(log->getPvpleLogAttackRoleId(), 20001);
        EXPECT_EQ(log->getPvpleLogDefRoleId(), 32);
        EXPECT_EQ(log->getPvpleLogResult(), c.stars);
        EXPECT_EQ(log->getPvpleLogCreateTime(), 1700000000 + 250) << "stamped on the server-corrected clock";
        // On a win the match request is sent before the battle report, so it has to be read first.
        // After a loss the pool still has five, and the report is the next request.
        if (c.stars > 0) {
            EXPECT_EQ(nextBattleRequest().sub_cmd(), cl::BATTLE_TYPE_PP) << "the pool is short now";
        }
        const cl::CltBattleQue report = nextBattleRequest();
        EXPECT_EQ(report.sub_cmd(), cl::BATTLE_TYPE_JG);
        EXPECT_EQ(report.append2(), c.stars > 0 ? 1u : 0u);
        dialog->removeFromParent();
    }
}

TEST_F(PvpLayerTest, TheResultDialogClosesToTheArenaOfTheMainScene) {
    auto* dialog = open<cvResultDialogLayer>("cvResultDialogLayer");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->mWinSpr->isVisible());
    EXPECT_FALSE(dialog->mFailSpr->isVisible());
    dialog->UpdateUI(-1);
    EXPECT_TRUE(dialog->mFailSpr->isVisible()) << "a negative result is a loss";
    // Closing does not open the arena directly. It raises the loading mask, asks for the main
    // scene and notes the arena as the layer to open there.
    tapOn(dialog->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvResultDialogLayer>(), nullptr);
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    EXPECT_EQ(GameWorld::GetInst()->getGameOpenLayer(), GAME_LAYER_PVP);
}

TEST_F(PvpLayerTest, TheStarrySkyVariantClosesItselfAfterThreeSeconds) {
    for (int mode : {BATTLE_MODE_SS, BATTLE_MODE_PVP}) {
        SCOPED_TRACE(mode);
        GameWorld::GetInst()->setBattleMode(mode);
        // GameWorld is shared by both passes. The first leaves the starry sky as the layer to
        // open, and without this line the second would find it there instead of none.
        GameWorld::GetInst()->setGameOpenLayer(GAME_LAYER_NONE);
        auto* dialog = open<cvResultDialogLayer>("cvResultDialogLayer");
        ASSERT_NE(dialog, nullptr);
        dialog->SetEndSLXK(1);
        EXPECT_FALSE(dialog->mGetGlory->isVisible());
        // After 132 frames the dialog must still be open, and four more must close it, so the
        // close is pinned between frames 132 and 136.
        eng::testing::stepFrames(44 * 3);
        EXPECT_NE(kxUIMgr::FindUI<cvResultDialogLayer>(), nullptr);
        eng::testing::stepFrames(4);
        EXPECT_EQ(kxUIMgr::FindUI<cvResultDialogLayer>(), nullptr);
        // The dialog closes by itself in both modes, but only the starry sky mode sets a layer to
        // return to.
        EXPECT_EQ(GameWorld::GetInst()->getGameOpenLayer(), mode == BATTLE_MODE_SS ? GAME_LAYER_STARRY_SKY : GAME_LAYER_NONE);
    }
}

}  // namespace
