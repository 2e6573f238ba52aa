// The battle facade's requests and rules, with the frames read back from a
// loopback peer: the fields of each request kind, the result latch, rounds,
// the arena's key and log, the raid's mode switch, the star sky's
// statistic, the loot's order on the victory screen and the retry.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/cvSuccessLayer.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInstance.pb.h"
#include "screens/ConnectedUiTest.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/widget/cvCommonItemBox.h"

namespace {

// Fixture for tests that read requests back through the loopback connection. The facade, the world
// and the managers keep their state in statics and singletons, so whatever one test leaves behind
// would be seen by the next. SetUp therefore puts the result, key, mode and round back to known
// values before connecting, and TearDown drops the player and the chapter progress.
class BattleRulesTest : public ConnectedUiTest {
protected:
    void SetUp() override {
        ConnectedUiTest::SetUp();
        // The tables come first because the rules look records up in them; the loot test, for one,
        // needs the row of equipment 4001.
        CXmlReader::GetInstance()->Read();
        kxCsvMgr::GetInst()->FindAllCsv();
        // A fresh result has reported false and no stars. With reported left true by an earlier
        // test, the first UpdateBattleResult would be ignored as a repeat.
        cvBattleSys::mResult = cvBattleSys::BattleResult();
        cvBattleSys::mRandKey = 0;
        world()->setBattleMode(BATTLE_MODE_PVE);
        world()->setBattleRound(0);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to wait for
        // frames without a connection.
        ASSERT_TRUE(connect());
    }
    void TearDown() override {
        kxActorMgr::DeleteInst();
        InstanceSeverData::DeleteInst();
        cvBattleMainLayer::ResetNextRoundFlag();
        world()->setBattleMode(BATTLE_MODE_PVE);
        ConnectedUiTest::TearDown();
    }
    static GameWorld* world() { return GameWorld::GetInst(); }
    // Role id 501 is what the arena log must name as the attacker, so changing it here breaks that
    // test.
    static kxPlayer* logIn() {
        kxPlayer* player = kxPlayer::Create();
        player->setActorId(8);
        player->setRoleId(501);
        kxActorMgr::GetInst()->AddPlayer(player);
        return player;
    }
    // Records progress for one chapter by the same message the server's update uses.
    // RequestBattleStart only sends for a chapter that has such a record.
    static void open(int chapterId, int stars) {
        cl::CltChapterUpdate update;
        cl::ChapterData* data = update.add_data();
        data->set_chapter_id(static_cast<uint32_t>(chapterId));
        data->set_stars(static_cast<uint32_t>(stars));
        data->set_victory_times(0);
        InstanceSeverData::GetInst()->SetData(update);
    }
    // The next battle request the peer got.
    cl::CltBattleQue nextBattle() {
        // Takes one frame per call, so tests must read requests in the order they were sent. The
        // parse check is not fatal: on failure the caller gets a message that did not parse, and
        // its own checks fail as well.
        cl::CltBattleQue que;
        EXPECT_TRUE(que.ParseFromString(nextBody(1061)));
        return que;
    }
    // A marker request after `n` frames: nothing else was sent in between.
    void expectNothingSent() {
        // Frames arrive in the order they were sent, so a stray request of another kind would be
        // read here in place of the marker. The check itself uses up the marker, leaving the queue
        // ready for further requests.
        cvBattleSys::OnRequestBattlePP();
        EXPECT_EQ(nextBattle().sub_cmd(), cl::BATTLE_TYPE_PP) << "nothing was sent before the marker";
    }
    static bool masked() { return kxLoadingControl::_mStaticLdgCtl != nullptr; }
};

// One call and the frame it must produce. An append field the request does not use is listed as 0,
// which is also what protobuf returns for an unset number. The mask column says whether the call
// puts up the loading mask.
struct RequestRow {
    const char* name;
    std::function<void()> send;
    cl::BATTLE_TYPE kind;
    uint32_t append1, append2, append3;
    bool mask;
};

TEST_F(BattleRulesTest, EachRequestKindCarriesItsFields) {
    // Without this record the first row would send nothing and every later row would be compared
    // with the wrong frame.
    open(10111, 0);
    // RequestBattleEndPVP takes only the result as its argument; append1 comes from this stored
    // key, so its row expects 4242 and then 1.
    cvBattleSys::mRandKey = 4242;
    // The order of the last two rows matters. StartStarrySkyBattle(61) stores the chapter, and
    // EndStarrySkyBattle(1, 37) sends that stored 61 as append1, which moves its own arguments to
    // append2 and append3.
    const RequestRow rows[] = {
        {"RequestBattleStart", [] { cvBattleSys::RequestBattleStart(10111); }, cl::BATTLE_TYPE_FB, 10111, 0, 0, true},
        {"RequestBattleEnd", [] { cvBattleSys::RequestBattleEnd(10111, 2); }, cl::BATTLE_TYPE_JL, 10111, 2, 0, false},
        {"RequestFormation", [] { cvBattleSys::RequestFormation(4, 30002); }, cl::BATTLE_TYPE_BZ, 4, 30002, 0, true},
        {"OnRequestBattlePK", [] { cvBattleSys::OnRequestBattlePK(777); }, cl::BATTLE_TYPE_PK, 777, 0, 0, false},
        {"OnRequestBattlePP", [] { cvBattleSys::OnRequestBattlePP(); }, cl::BATTLE_TYPE_PP, 0, 0, 0, false},
        {"RequestBattleEndPVP", [] { cvBattleSys::RequestBattleEndPVP(1); }, cl::BATTLE_TYPE_JG, 4242, 1, 0, false},
        {"OnRequestBattleSZ", [] { cvBattleSys::OnRequestBattleSZ(30003); }, cl::BATTLE_TYPE_SZ, 30003, 0, 0, true},
        {"StartStarrySkyBattle", [] { cvBattleSys::StartStarrySkyBattle(61); }, cl::BATTLE_TYPE_SLXK_FIGHT, 61, 0, 0, true},
        {"EndStarrySkyBattle", [] { cvBattleSys::EndStarrySkyBattle(1, 37); }, cl::BATTLE_TYPE_SLXK_RES, 61, 1, 37, true},
    };
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing the mask before each call makes masked() tell what this row did rather than
        // what an earlier row left up.
        kxLoadingControl::RemoveMask();
        row.send();
        const cl::CltBattleQue que = nextBattle();
        EXPECT_EQ(que.sub_cmd(), row.kind);
        EXPECT_EQ(que.append1(), row.append1);
        EXPECT_EQ(que.append2(), row.append2);
        EXPECT_EQ(que.append3(), row.append3);
        EXPECT_EQ(masked(), row.mask);
    }
    // Besides sending, three of the calls remember their argument for later: the stage start its
    // map, the arena request the chosen opponent, the star sky start its chapter. No later row
    // overwrites these values.
    EXPECT_EQ(world()->getEnterMapId(), 10111);
    EXPECT_EQ(cvBattleSys::mCurSelectRoleId, 777);
    EXPECT_EQ(cvBattleSys::mStarrySkyBattleId, 61);
}

// No progress is recorded for 10112, so the request is dropped before it reaches the connection
// and the main scene is requested instead.
TEST_F(BattleRulesTest, AStageWithoutProgressIsNotRequestedAndTheGameGoesBack) {
    enterStage(GAME_STAGE_MAIN_BATTLE);
    cvBattleSys::RequestBattleStart(10112);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    expectNothingSent();
}

TEST_F(BattleRulesTest, RoundsZeroAndOneOnlyShowTheNextRoundAndTheLastWinIsReportedOnce) {
    auto* hud = dynamic_cast<cvBattleMainLayer*>(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvBattleMainLayer"), 16));
    ASSERT_NE(hud, nullptr);
    // The stage report takes its chapter from the entered map id, which is where the 10111 in
    // append1 comes from.
    world()->setEnterMapId(10111);
    for (int round : {0, 1}) {
        world()->setBattleRound(round);
        // The flag is cleared for each round, otherwise the check in round 1 could pass on what
        // round 0 had shown.
        cvBattleMainLayer::ResetNextRoundFlag();
        for (int i = 0; i < 3; ++i) cvBattleSys::UpdateBattleResult(1);
        EXPECT_TRUE(cvBattleMainLayer::IsNextRoundShown()) << round;
        EXPECT_FALSE(cvBattleSys::mResult.reported) << round;
    }
    // Round 2 is the last of three. The first call sends the report and sets the latch, so the
    // second and third send nothing; one frame is read here and the marker must follow it
    // directly.
    world()->setBattleRound(2);
    for (int i = 0; i < 3; ++i) cvBattleSys::UpdateBattleResult(1);
    const cl::CltBattleQue report = nextBattle();
    EXPECT_EQ(report.sub_cmd(), cl::BATTLE_TYPE_JL);
    EXPECT_EQ(report.append1(), 10111u);
    EXPECT_EQ(report.append2(), 3u) << "no battle engine: nobody of the own side died";
    EXPECT_TRUE(masked());
    expectNothingSent();  // the repeats were ignored
}

TEST_F(BattleRulesTest, ALostStageOpensTheDefeatScreenOnceAndReportsNothing) {
    // The round is still 0 here: a loss ends the stage in any round tried, while a win in round 0
    // would only lead on to the next one.
    for (int i = 0; i < 3; ++i) cvBattleSys::UpdateBattleResult(0);
    EXPECT_NE(kxUIMgr::FindUI<cvPlanishLayer>(), nullptr);
    int defeats = 0;
    // FindUI shows only that a defeat screen exists, so the children of the UI layer are counted
    // to catch a second one opened by the repeated calls.
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) defeats += dynamic_cast<cvPlanishLayer*>(child) ? 1 : 0;
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(cvBattleSys::mResult.stars, 0);
    expectNothingSent();
}

TEST_F(BattleRulesTest, TheGuideBattleNeverReports) {
    cvBattleSys::OpenBattleNewGui();
    // Opening the guide battle sets the round to 0 and marks the result as reported. The round is
    // raised afterwards, to the one in which a stage win would be sent, so that silence here is
    // due to the latch and not to an early round.
    world()->setBattleRound(2);
    cvBattleSys::UpdateBattleResult(1);
    cvBattleSys::UpdateBattleResult(0);
    cvBattleSys::UpdateBattleResult(5);
    expectNothingSent();
}

TEST_F(BattleRulesTest, RetryingFromTheDefeatScreenReportsTheRetriedBattle) {
    world()->setEnterMapId(10111);
    world()->setBattleRound(2);
    // The loss closes the result latch. Unless the retry button opened it again, the win below
    // would be taken for a repeat and dropped.
    cvBattleSys::UpdateBattleResult(0);
    cvPlanishLayer* defeat = kxUIMgr::FindUI<cvPlanishLayer>();
    ASSERT_NE(defeat, nullptr);
    defeat->OnBtnAgain(nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_LOADING);
    EXPECT_FALSE(cvBattleSys::mResult.reported);
    defeat->removeFromParent();
    cvBattleSys::UpdateBattleResult(1);
    EXPECT_EQ(nextBattle().sub_cmd(), cl::BATTLE_TYPE_JL) << "the retried battle's win is reported";
}

TEST_F(BattleRulesTest, TheArenaSendsItsKeyAndLogsMedalAndPoint) {
    kxPlayer* player = logIn();
    world()->setBattleMode(BATTLE_MODE_PVP);
    cvBattleSys::mRandKey = 9001;
    // The opponent's role id is not an argument of UpdateBattleResult; the log takes it from this
    // static, normally filled by OnRequestBattlePK.
    cvBattleSys::mCurSelectRoleId = 33;
    struct Case {
        int result, won, stars, medal, point;
    };
    // A win gives 3 stars, 10 medals and 5 points; a loss gives no stars and no medals but still 3
    // points. Unlike a stage, the arena reports its losses too, and it does so in round 0.
    for (const Case& c : {Case{1, 1, 3, 10, 5}, Case{0, 0, 0, 0, 3}}) {
        // A new result per case, since the latch set by the win would swallow the loss.
        cvBattleSys::mResult = cvBattleSys::BattleResult();
        cvBattleSys::UpdateBattleResult(c.result);
        // The repeat must not send. A second frame from the win would be read in the next case,
        // where append2 would be 1 instead of 0, and one from the loss would be caught by the
        // marker at the end.
        cvBattleSys::UpdateBattleResult(c.result);
        const cl::CltBattleQue que = nextBattle();
        EXPECT_EQ(que.sub_cmd(), cl::BATTLE_TYPE_JG);
        EXPECT_EQ(que.append1(), 9001u);
        EXPECT_EQ(que.append2(), static_cast<uint32_t>(c.won));
        EXPECT_EQ(cvBattleSys::mResult.stars, c.stars);
        // The newest log is the last in the array, so after the second case this is the loss's
        // entry and not the win's.
        auto* log = dynamic_cast<PvpleLog*>(player->getRolePvpLogArray()->lastObject());
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->getPvpleLogAttackRoleId(), 501);
        EXPECT_EQ(log->getPvpleLogDefRoleId(), 33);
        EXPECT_EQ(log->getPvpleLogResult(), c.stars);
        EXPECT_EQ(log->getPvpleLogMedal(), c.medal);
        EXPECT_EQ(log->getPvpleLogPoint(), c.point);
    }
    expectNothingSent();
}

TEST_F(BattleRulesTest, TheRaidKeepsOrSwitchesItsModeAndAWinAddsTheTarget) {
    kxPlayer* player = logIn();
    // In LC mode the request keeps the mode and sends 1 in append2. From PVE mode, tried below, it
    // sends 2 and switches the world to LC_TEAM.
    world()->setBattleMode(BATTLE_MODE_LC);
    cvBattleSys::OnRequestBattleLC(300);
    cl::CltBattleQue que = nextBattle();
    EXPECT_EQ(que.sub_cmd(), cl::BATTLE_TYPE_LC);
    EXPECT_EQ(que.append1(), 300u);
    EXPECT_EQ(que.append2(), 1u);
    EXPECT_EQ(world()->getBattleMode(), BATTLE_MODE_LC);

    world()->setBattleMode(BATTLE_MODE_PVE);
    cvBattleSys::OnRequestBattleLC(301);
    que = nextBattle();
    EXPECT_EQ(que.append2(), 2u);
    EXPECT_EQ(world()->getBattleMode(), BATTLE_MODE_LC_TEAM);
    EXPECT_EQ(world()->getEnterMapId(), 301);

    // A raid win counts in the last round, as a stage win does.
    world()->setBattleRound(2);
    cvBattleSys::UpdateBattleResult(0);
    EXPECT_TRUE(player->GetKillList().empty()) << "a lost raid adds nothing";
    // The loss has set the latch, so the win needs a fresh result to be counted.
    cvBattleSys::mResult = cvBattleSys::BattleResult();
    cvBattleSys::UpdateBattleResult(1);
    // This is the first frame after the two raid requests, which also shows that the lost raid
    // sent none.
    EXPECT_EQ(nextBattle().sub_cmd(), cl::BATTLE_TYPE_JL);
    // The kill list gets the entered map id, 301 from the second request, and not the 300 of the
    // first.
    EXPECT_EQ(player->GetKillList(), std::vector<int>{301});
}

TEST_F(BattleRulesTest, AStarSkyWinSendsItsChapterAndTheGloryStatistic) {
    kxPlayer* player = logIn();
    kxSkyLv* chapter = kxSkyLv::Create();
    // The chapter must be filed with the player under the id that mStarrySkyBattleId holds,
    // because its glory condition chooses the statistic sent in append3.
    chapter->setSkyLvId(61);
    chapter->setgloryCondId(1);
    player->UpdataSkyLv(chapter);
    world()->setBattleMode(BATTLE_MODE_SS);
    cvBattleSys::mStarrySkyBattleId = 61;
    cvBattleSys::UpdateBattleResult(1);
    // A second frame from this repeat would be read below as the loss's answer and fail there with
    // append2 at 1.
    cvBattleSys::UpdateBattleResult(1);
    cl::CltBattleQue que = nextBattle();
    EXPECT_EQ(que.sub_cmd(), cl::BATTLE_TYPE_SLXK_RES);
    EXPECT_EQ(que.append1(), 61u);
    EXPECT_EQ(que.append2(), 1u);
    EXPECT_EQ(que.append3(), 0u) << "no battle engine: every statistic is 0";
    EXPECT_EQ(cvBattleSys::GetSLXKResult(), 3);

    // The star sky reports a loss as well, with 0 in append2; the latch has to be opened first.
    cvBattleSys::mResult = cvBattleSys::BattleResult();
    cvBattleSys::UpdateBattleResult(0);
    que = nextBattle();
    EXPECT_EQ(que.append2(), 0u);
    EXPECT_EQ(que.append3(), 0u);
    expectNothingSent();
}

TEST_F(BattleRulesTest, TheLootFillsTheVictoryScreenInItsOrder) {
    // The stars of the last result decide which screen the loot opens; with 0 the defeat screen
    // would come up and there would be no victory screen to look at.
    cvBattleSys::mResult.stars = 2;
    cl::CltBattleLoot loot;
    loot.set_gold(100);
    loot.set_exp(50);
    loot.set_anima(20);
    // 999999 has no record among the goods. It is skipped without leaving a gap, so 3002 moves up
    // to slot 1 and the equipment to slot 2.
    for (int id : {3001, 999999, 3002}) loot.add_goods()->set_label(static_cast<uint32_t>(id));
    const int equipment = 4001;
    // Checked first, so that a missing table row fails here and not as a puzzling empty slot
    // further down.
    ASSERT_NE(CXmlReader::GetInstance()->GetEquipmentTable(equipment), nullptr);
    loot.add_equipments()->set_label(static_cast<uint32_t>(equipment));
    for (int id : {1002, 888888, 1003}) loot.add_pets()->set_label(static_cast<uint32_t>(id));
    kxLoadingControl::CreateMask();
    cvBattleSys::ParseBattleLoot(loot);  // handed on as the answer to the battle's report
    EXPECT_FALSE(masked());
    cvSuccessLayer* victory = kxUIMgr::FindUI<cvSuccessLayer>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->mTextExp->getString(), "50");
    EXPECT_EQ(victory->mTextGold->getString(), "100");
    // The anima amount is the one shown in the honor text.
    EXPECT_EQ(victory->mTextHonor->getString(), "20");
    // Goods 3001 and 3002 in slots 0 and 1, the equipment in slot 2.
    const int ids[] = {3001, 3002, equipment};
    // Kind 1 is goods and kind 2 is equipment; the box needs both numbers, as the id alone does
    // not say which table it belongs to.
    const int kinds[] = {1, 1, 2};
    for (int slot = 0; slot < 3; ++slot) {
        eng::Node* cell = victory->mNodeGridRoot->getChildByTag(cvSuccessLayer::kFirstCellTag + slot);
        ASSERT_NE(cell, nullptr);
        cvCommonItemBox* box = nullptr;
        // Keeps the first item box among the cell's children; once box is set, later children are
        // no longer cast.
        for (eng::Ref* child : *cell->getChildren()) box = box ? box : dynamic_cast<cvCommonItemBox*>(child);
        ASSERT_NE(box, nullptr) << slot;
        EXPECT_EQ(box->GetItemId(), ids[slot]);
        EXPECT_EQ(box->GetItemKind(), kinds[slot]);
    }
    // Of the three pets sent, 888888 has no record and gets no picture.
    EXPECT_EQ(victory->mNodeRewardPet->getChildren()->count(), 2u) << "the pets with records";
}

}  // namespace
