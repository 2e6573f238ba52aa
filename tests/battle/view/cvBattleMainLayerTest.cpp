// The battle HUD on the bundled stage battle: slots and button positions,
// the clock, speed, the drag thresholds and the queue's guards, the start
// condition, one ultimate's release, the preview, the combo, the next round
// and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/ai/Skill.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "core/flow/GameStage.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "engine/testing/TouchInjector.h"
#include "ui/ConfirmBox.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/cvCcbMgr.h"

namespace {

constexpr int kHowl = 2008;

class HudTest : public BattleTest {
protected:
    void TearDown() override {
        cvBattleMainLayer::ResetNextRoundFlag();
        eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        BattleTest::TearDown();
    }
    // Pets 501.. at the positions, each knowing Howl as its ultimate; the
    // battle map, its actors, the engine and the HUD.
    cvBattleMainLayer* start(const std::vector<int>& positions, std::vector<int> ultimates = {kHowl}) {
        std::vector<Pet> pets;
        int id = 501;
        for (int position : positions) pets.push_back({id++, 1001, position, {2001}, ultimates});
        logIn(pets);
        enterMap();
        startBattle();
        return openHud();
    }
    static cvBattleMainLayer* openHud() {
        return dynamic_cast<cvBattleMainLayer*>(
            kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvBattleMainLayer"), kxUIMgr::LAYOUT_CENTER));
    }
    static ai::BattleEngine* engine() { return world()->GetBattleEngine(); }
    static eng::Point centreOf(eng::Node* node) {
        return node->convertToWorldSpace(eng::Point(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // Drags the slot's agent by (dx, dy) and ends (or cancels) the touch.
    static void drag(cvBattleMainLayer* hud, int slot, float dx, float dy, bool cancel = false) {
        const eng::Point from = centreOf(hud->GetButtonAgent(slot));
        eng::testing::touchBegan(from);
        eng::testing::touchMoved(eng::Point(from.x + dx, from.y + dy));
        if (cancel) eng::testing::touchCancelled();
        else eng::testing::touchEnded(eng::Point(from.x + dx, from.y + dy));
    }
    static size_t queued() { return engine()->GetUltimateList().size(); }
    static int petIdOf(cvBattleMainLayer* hud, int slot) {
        return static_cast<int>(reinterpret_cast<intptr_t>(hud->mBtnFinalSkill[slot - 1]->getUserData()));
    }
};

TEST_F(HudTest, TheSlotsAreTheOwnPetsAndTheButtonRowIsCentredOnThem) {
    for (const std::vector<int>& positions : {std::vector<int>{1}, {1, 2, 3}, {1, 2, 3, 5, 6}}) {
        SCOPED_TRACE(positions.size());
        cvBattleMainLayer* hud = start(positions);
        ASSERT_NE(hud, nullptr);
        const int n = static_cast<int>(positions.size());
        for (int slot = 1; slot <= cvBattleMainLayer::kSlots; ++slot) {
            EXPECT_EQ(hud->mBtnFinalSkill[slot - 1]->isVisible(), slot <= n) << slot;
            EXPECT_EQ(petIdOf(hud, slot), slot <= n ? 500 + slot : 0) << slot;
        }
        EXPECT_FLOAT_EQ(hud->mNodeSkillBtns->getPositionX(), (n - 1) * 174.7f * 0.5f - 353.4f);
        kxUIMgr::CloseAllUI();
        TearDown();
        SetUp();
    }
}

TEST_F(HudTest, TheSlotsKeepTheOwnPetsWhenTheEnemiesAreListedFirst) {
    start({1, 2});
    // The enemies in front of the own pets in the actor manager's list.
    eng::Array* monsters = kxActorMgr::GetInst()->getMonsters();
    std::vector<eng::Ref*> own;
    kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer();
    for (eng::Ref* r : *monsters) {
        if (player->GetPetById(static_cast<kxMonster*>(r)->getPetThisId())) own.push_back(r);
    }
    ASSERT_EQ(own.size(), 2u);
    for (eng::Ref* r : own) {
        r->retain();
        monsters->removeObject(r);
        for (int i = 0; i < 5; ++i) monsters->insertObject(kxMonster::Create(), 0);  // more than five in front
        monsters->addObject(r);
        r->release();
    }
    kxUIMgr::CloseAllUI();
    cvBattleMainLayer* hud = openHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(petIdOf(hud, 1), 501);
    EXPECT_EQ(petIdOf(hud, 2), 502);
    EXPECT_FALSE(hud->mBtnFinalSkill[2]->isVisible());
}

TEST_F(HudTest, TheClockStopsAtZeroAndTheBattleGoesOn) {
    cvBattleMainLayer* hud = start({1});
    EXPECT_EQ(hud->mTextTime->getString(), "03:00");
    eng::testing::stepSeconds(61.0);
    EXPECT_EQ(hud->mTextTime->getString(), "01:59");
    eng::testing::stepSeconds(125.0);
    EXPECT_EQ(hud->mTextTime->getString(), "00:00");
    EXPECT_EQ(hud->GetRemainingSeconds(), 0);
    EXPECT_EQ(engine()->GetBattleSecondsLeft(), 0);
    EXPECT_EQ(world()->GetRonyYuDataByType(6), 180);
    ASSERT_NE(engine(), nullptr) << "the battle goes on";
}

TEST_F(HudTest, TheSpeedButtonTogglesTheTimeScaleUntilTheHudGoes) {
    cvBattleMainLayer* hud = start({1});
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    eng::MenuItem* button = eng::MenuItem::create();
    hud->OnBtnSpeed(button);
    EXPECT_EQ(scheduler->getTimeScale(), 2.0f);
    EXPECT_TRUE(button->isSelected());
    hud->OnBtnSpeed(button);
    EXPECT_EQ(scheduler->getTimeScale(), 1.0f);
    EXPECT_FALSE(button->isSelected());
    hud->OnBtnSpeed(button);
    kxUIMgr::CloseAllUI();
    eng::testing::stepFrames(1);
    EXPECT_EQ(scheduler->getTimeScale(), 1.0f) << "a HUD that goes sets normal speed again";
}

struct DragCase {
    float dx, dy;
    bool cancel;
    size_t queued;
};

TEST_F(HudTest, AnUltimateIsQueuedByADragBeyondItsThreshold) {
    const DragCase cases[] = {
        {10, 0, false, 0}, {0, -10, false, 0}, {11, 0, false, 1}, {0, 11, false, 1},
        {20, 0, true, 0},  {21, 0, true, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + (c.cancel ? " cancelled" : ""));
        cvBattleMainLayer* hud = start({1});
        drag(hud, 1, c.dx, c.dy, c.cancel);
        EXPECT_EQ(queued(), c.queued);
        kxUIMgr::CloseAllUI();
        TearDown();
        SetUp();
    }
}

TEST_F(HudTest, TheQueueTakesThreeDifferentPetsAndNoneWhileOnePlays) {
    cvBattleMainLayer* hud = start({1, 2, 3, 5});
    EXPECT_TRUE(hud->ClickBSBtnLogic(501));
    EXPECT_FALSE(hud->ClickBSBtnLogic(501)) << "the same pet twice";
    EXPECT_TRUE(hud->ClickBSBtnLogic(502));
    EXPECT_TRUE(hud->ClickBSBtnLogic(503));
    EXPECT_FALSE(hud->ClickBSBtnLogic(504)) << "a fourth";
    EXPECT_EQ(queued(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(hud->mSprPetSkill_Icon[i]->getChildByTag(cvBattleMainLayer::kIconTag), nullptr) << i;
    }
    EXPECT_FALSE(hud->ClickBSBtnLogic(999)) << "a pet without a sprite";
    engine()->RemoveFromUltimateList(engine()->GetUltimateList().back());
    engine()->StartPlayUltimatedSkill();
    EXPECT_FALSE(hud->ClickBSBtnLogic(504)) << "while an ultimate plays";
}

TEST_F(HudTest, AQueueWaitsForEnoughFullBarsAndStartsOnTheNextEngineUpdate) {
    cvBattleMainLayer* hud = start({1, 2});
    engine()->ChangedResidualAnger(100);
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    ASSERT_TRUE(hud->ClickBSBtnLogic(502));
    eng::testing::stepSeconds(1.6);  // the release countdown
    EXPECT_TRUE(hud->getIs_Waiting_Using_Skill());
    EXPECT_TRUE(hud->mSprSkillLockOn->isVisible());
    EXPECT_FALSE(engine()->IsUltimatePlaying());
    engine()->ChangedResidualAnger(100);
    hud->UpdateOrderLineProcess();
    EXPECT_TRUE(engine()->IsUltimatePlaying());
    EXPECT_FALSE(hud->getIs_Waiting_Using_Skill());
}

TEST_F(HudTest, AReleaseCostsOneFullBarAndReusesTheSkillThePetKnows) {
    cvBattleMainLayer* hud = start({1});
    engine()->ChangedResidualAnger(300);
    ai::Monster* actor = engine()->FindActorFromPetThisId(501);
    ASSERT_NE(actor, nullptr);
    actor->SetTransformCount(2);  // clamped to the one ultimate the pet has
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    hud->playUltimateSkill(501);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 200);
    ASSERT_NE(actor->GetSkillById(kHowl), nullptr);
    const ai::Skill* learnt = actor->GetSkillById(kHowl);
    const size_t skills = actor->GetSkills().size();
    hud->playUltimateSkill(501);
    EXPECT_EQ(actor->GetSkillById(kHowl), learnt) << "the known skill is used again";
    EXPECT_EQ(actor->GetSkills().size(), skills);
}

TEST_F(HudTest, APetWithoutUltimatesLeavesTheQueueAndCostsNothing) {
    cvBattleMainLayer* hud = start({1}, {});
    engine()->ChangedResidualAnger(200);
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    hud->playUltimateSkill(501);
    EXPECT_EQ(queued(), 0u);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 200);
}

TEST_F(HudTest, ThePreviewPausesTheBattleUntilItsAnimationEnds) {
    cvBattleMainLayer* hud = start({1});
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    hud->ShowUltimateSkillPreAni(501);
    EXPECT_TRUE(world()->getBattlePause());
    eng::Node* preview = hud->mNodeBiShaAni->getChildByTag(cvBattleMainLayer::kPreviewTag);
    ASSERT_NE(preview, nullptr);
    auto* armature = dynamic_cast<eng::Armature*>(preview);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "Animation2") << "\"Howl\" has four letters";
    eng::testing::stepSeconds(1.5);
    EXPECT_EQ(hud->mNodeBiShaAni->getChildByTag(cvBattleMainLayer::kPreviewTag), nullptr);
    EXPECT_FALSE(world()->getBattlePause());
}

TEST_F(HudTest, TheComboWidgetShowsTheCountAndHidesAfterTheCombo) {
    cvBattleMainLayer* hud = start({1});
    engine()->AddComboCount();
    engine()->AddComboCount();
    eng::Node* widget = hud->mNodeCombo->getChildByTag(cvBattleMainLayer::kComboWidgetTag);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(static_cast<eng::Label*>(widget->getChildByTag(1))->getString(), "2");
    EXPECT_EQ(hud->getbm_combo_count(), 2);
    engine()->ResetComboCount();
    eng::testing::stepSeconds(1.4);
    EXPECT_TRUE(widget->isVisible());
    eng::testing::stepSeconds(0.2);
    EXPECT_FALSE(widget->isVisible());
}

TEST_F(HudTest, TheNextRoundShowsOnceAndAddsTwentyAnger) {
    cvBattleMainLayer* hud = start({1});
    hud->ShowNextRound();
    hud->ShowNextRound();
    EXPECT_TRUE(hud->mNodeNext->isVisible());
    EXPECT_TRUE(hud->mIconNext->isVisible());
    EXPECT_EQ(hud->mIconNext->numberOfRunningActions(), 1u) << "shown once";
    hud->OnBtnNextRound(nullptr);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 20);
    EXPECT_FALSE(hud->mIconNext->isVisible());
    EXPECT_FALSE(hud->getCanCastSkill());
    hud->OnBtnNextRound(nullptr);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 20) << "a second tap adds nothing";
    hud->ChangeCamera();
    EXPECT_FALSE(cvBattleMainLayer::IsNextRoundShown());
}

TEST_F(HudTest, PauseAsksFirstAndDoesNothingInTheGuideBattle) {
    cvBattleMainLayer* hud = start({1});
    hud->OnBtnPause(nullptr);
    ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(world()->getBattlePause());
    box->onNoClick(nullptr);
    EXPECT_FALSE(world()->getBattlePause());
    EXPECT_NE(kxUIMgr::FindUI<cvBattleMainLayer>(), nullptr);

    world()->setBattleMode(BATTLE_MODE_GUIDE);
    hud->OnBtnPause(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    EXPECT_FALSE(world()->getBattlePause());
}

TEST_F(HudTest, LeavingFromThePauseGoesBackToTheZoneMapOfTheChapter) {
    cvBattleMainLayer* hud = start({1});
    hud->ShowNextRound();
    hud->OnBtnPause(nullptr);
    kxUIMgr::FindUI<ConfirmBox>()->onYesClick(nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    EXPECT_EQ(world()->getGameOpenLayer(), GAME_LAYER_ZONE_MAP);
    EXPECT_FALSE(cvBattleMainLayer::IsNextRoundShown());
    EXPECT_EQ(kxUIMgr::FindUI<cvBattleMainLayer>(), nullptr);
}

// The stars of a won stage: 3 with no own pet dead, 2 with one or two, 1
// with three or more; dead enemies do not count.
TEST_F(HudTest, TheStarsCountTheOwnDead) {
    start({1, 2, 3, 4, 5});
    std::vector<ai::Actor*> own;
    for (const auto& entry : engine()->GetTroop(ai::kObjectMonster)) {
        ai::Actor* actor = entry.second;
        if (actor->GetFightPointIndex() >= 1 && actor->GetFightPointIndex() <= 9) own.push_back(actor);
        else actor->SetDead(true);
    }
    ASSERT_EQ(own.size(), 5u);
    const int starsFor[] = {3, 2, 2, 1, 1, 1};
    for (int dead = 0; dead <= 5; ++dead) {
        for (size_t i = 0; i < own.size(); ++i) own[i]->SetDead(static_cast<int>(i) < dead);
        EXPECT_EQ(cvBattleSys::CheckBattleStars(), starsFor[dead]) << dead << " dead";
    }
}

// The guide battle's tutorial steps; a story dialog's end runs the next step
// (the chains without bundled lines end at once).
TEST_F(HudTest, TheGuideBattlesStepsPauseTalkAndPoint) {
    cvBattleMainLayer* hud = start({1, 2, 3});
    const auto talkThrough = [] {
        for (int i = 0; i < 20; ++i) {
            cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
            if (!dialog) return;
            dialog->OnBtnClick(nullptr);
        }
        ADD_FAILURE() << "the dialog does not end";
    };
    GuideManager* guide = GuideManager::GetInst();
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();

    // Outside the guide battle, without a tutorial, nothing runs.
    hud->GuideLoop(20);
    EXPECT_FALSE(world()->getBattlePause());

    world()->setBattleMode(BATTLE_MODE_GUIDE);
    hud->GuideLoop(0);  // -> 10: pause, tag, dialog 4 -> 1: point at the first ultimate
    EXPECT_TRUE(checker->HasProcessTag(108020));
    EXPECT_TRUE(world()->getBattlePause());
    ASSERT_NE(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
    talkThrough();
    EXPECT_EQ(guide->GetGuideTarget(), hud->mBtnFinalSkill[0]);
    world()->setBattlePause(false);
    hud->GuideLoop(0);  // the tag is recorded: once only
    EXPECT_FALSE(world()->getBattlePause());

    hud->GuideLoop(2);  // the first drag done: resume, and after 8 s the full-bar grid
    EXPECT_EQ(hud->GetGuideDragStage(), 1);
    EXPECT_FALSE(world()->getBattlePause());
    eng::testing::stepSeconds(7.9f);
    EXPECT_FALSE(world()->getBattlePause());
    eng::testing::stepSeconds(0.2f);
    EXPECT_TRUE(world()->getBattlePause());
    EXPECT_EQ(guide->GetGuideTarget(), hud->mSpr_DaZhao_count[1]);

    hud->GuideLoop(1102);  // the round-three dialog -> 11021
    EXPECT_TRUE(hud->getCanCastSkill());
    EXPECT_FALSE(world()->getBattlePause());

    hud->GuideLoop(1402);  // hold the ultimates; dialog -> 1113 -> (0.01 s) 1103
    EXPECT_FALSE(hud->getCanCastSkill());
    EXPECT_TRUE(world()->getBattlePause());
    eng::testing::stepSeconds(0.05f);
    EXPECT_EQ(guide->GetGuideTarget(), hud->mBtnFinalSkill[0]);
    hud->GuideLoop(1106);
    EXPECT_TRUE(hud->getCanCastSkill());
    EXPECT_FALSE(world()->getBattlePause());

    hud->GuideLoop(40);
    EXPECT_EQ(guide->GetGuideTarget(), hud->mIconNext);
}

}  // namespace
