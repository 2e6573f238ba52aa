// The battle HUD on the bundled stage battle: slots and button positions,
// the clock, speed, the drag thresholds and the queue's guards, the start
// condition, one ultimate's release, the preview, the combo, the next round
// and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "ai/Skill.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/AutoreleasePool.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/GuiLabelAtlas.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "ui/ConfirmBox.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxGameLayer.h"

namespace {

// Drives the battle HUD in a real battle and checks its nodes against the engine's state. A test
// calls start(), which logs pets in, enters the map, starts the battle and opens the HUD in that
// order, then acts through injected touches or direct handler calls. Results are read back from
// the HUD's nodes, the engine's ultimate lists, the world's pause flag and the global anger value.
// Delayed effects need time stepped by hand. The next-round flag and the scheduler's time scale
// outlive a HUD, so the fixture resets them after a test.
constexpr int kHowl = 2008;

class HudTest : public BattleTest {
protected:
    // Both resets touch state that is not owned by the HUD: a static flag and the shared
    // scheduler. A test that stops early at double speed would otherwise hand that speed to the
    // next one. The base class tears down last.
    void TearDown() override {
        cvBattleMainLayer::ResetNextRoundFlag();
        eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        BattleTest::TearDown();
    }
    // Pets 501.. at the positions, each knowing Howl as its ultimate; the
    // battle map, its actors, the engine and the HUD.
    cvBattleMainLayer* start(const std::vector<int>& positions, std::vector<int> ultimates = {kHowl}) {
        // Ids follow the order of the list and not the position: {1, 2, 3, 5} gives pets 501 to
        // 504, so pet 504 stands at position 5. Tests rely on this when they name a pet by id.
        std::vector<Pet> pets;
        int id = 501;
        for (int position : positions) pets.push_back({id++, 1001, position, {2001}, ultimates});
        logIn(pets);
        enterMap();
        startBattle();
        return openHud();
    }
    // Can also be called alone to open a second HUD on a battle already running. The cast gives
    // null if the created UI is of another class, so callers that depend on it assert first.
    static cvBattleMainLayer* openHud() {
        return dynamic_cast<cvBattleMainLayer*>(
            kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvBattleMainLayer"), kxUIMgr::LAYOUT_CENTER));
    }
    // Asked from the world at each use and not kept, because some tests tear the battle down and
    // set up another one halfway.
    static ai::BattleEngine* engine() { return world()->GetBattleEngine(); }
    static eng::Point centreOf(const eng::Node* node) { return eng::testing::centreOf(node); }
    // Drags the slot's agent by (dx, dy) and ends (or cancels) the touch.
    static void drag(cvBattleMainLayer* hud, int slot, float dx, float dy, bool cancel = false) {
        // Slots count from 1 here, while mBtnFinalSkill counts from 0. The start point is taken
        // before the touch begins, so dx and dy are measured from the agent's centre at rest.
        const eng::Point from = centreOf(hud->GetButtonAgent(slot));
        eng::testing::touchBegan(from);
        eng::testing::touchMoved(eng::Point(from.x + dx, from.y + dy));
        // A cancelled touch is given no end point, so the move before it is what sets the
        // distance. An ended touch repeats the moved point and adds no further travel.
        if (cancel) eng::testing::touchCancelled();
        else eng::testing::touchEnded(eng::Point(from.x + dx, from.y + dy));
    }
    static size_t queued() { return engine()->GetUltimateList().size(); }
    static int petIdOf(cvBattleMainLayer* hud, int slot) {
        // The button's user data holds the pet id itself, cast to a pointer, and does not point at
        // an object. A slot without a pet has null there, which reads as 0.
        return static_cast<int>(reinterpret_cast<intptr_t>(hud->mBtnFinalSkill[slot - 1]->getUserData()));
    }
};

TEST_F(HudTest, TheSlotsAreTheOwnPetsAndTheButtonRowIsCentredOnThem) {
    for (const std::vector<int>& positions : {std::vector<int>{1}, {1, 2, 3}, {1, 2, 3, 5, 6}}) {
        SCOPED_TRACE(positions.size());
        cvBattleMainLayer* hud = start(positions);
        ASSERT_NE(hud, nullptr);
        const int n = static_cast<int>(positions.size());
        // Slots are packed without gaps: with positions 1, 2, 3, 5 and 6, the pet at position 5
        // takes slot 4. Slots past the last pet must be both hidden and without an id.
        for (int slot = 1; slot <= cvBattleMainLayer::kSlots; ++slot) {
            EXPECT_EQ(hud->mBtnFinalSkill[slot - 1]->isVisible(), slot <= n) << slot;
            EXPECT_EQ(petIdOf(hud, slot), slot <= n ? 500 + slot : 0) << slot;
        }
        // Each further pet moves the row by half of 174.7. One pet gives -353.4, three give 174.7
        // - 353.4 = -178.7, and five give 349.4 - 353.4 = -4.
        EXPECT_FLOAT_EQ(hud->mNodeSkillBtns->getPositionX(), (n - 1) * 174.7f * 0.5f - 353.4f);
        kxUIMgr::CloseAllUI();
        // The framework sets up and tears down once per test, so the loop does it by hand to give
        // the next row a fresh battle. Ending on SetUp() leaves something for the framework's own
        // TearDown() to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(HudTest, TheSlotsKeepTheOwnPetsWhenTheEnemiesAreListedFirst) {
    start({1, 2});
    // The enemies in front of the own pets in the actor manager's list.
    eng::Array* monsters = kxActorMgr::GetInst()->getMonsters();
    // Own pets are gathered into a separate vector first, because the second loop changes the
    // monster list and must not be walking it at the same time.
    std::vector<eng::Ref*> own;
    kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer();
    for (eng::Ref* r : *monsters) {
        if (player->GetPetById(static_cast<kxMonster*>(r)->getPetThisId())) own.push_back(r);
    }
    ASSERT_EQ(own.size(), 2u);
    for (eng::Ref* r : own) {
        // Removing the monster may drop the last reference to it, so it is held until the list has
        // it back.
        r->retain();
        monsters->removeObject(r);
        // Five plain monsters go in for each of the two own pets, so ten end up in front.
        // Re-adding at the end keeps 501 before 502.
        for (int i = 0; i < 5; ++i) monsters->insertObject(kxMonster::Create(), 0);  // more than five in front
        monsters->addObject(r);
        r->release();
    }
    // The first HUD filled its slots before the list was reordered, so a new one has to be opened
    // to see the new order.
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
    // The clock starts at 180 s: 180 - 61 = 119, shown as 01:59.
    eng::testing::stepSeconds(61.0);
    EXPECT_EQ(hud->mTextTime->getString(), "01:59");
    // Now 186 s have passed, six more than the clock holds, so the text and both counters must
    // stop at zero and not go negative.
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
    // A loose menu item stands in as the sender; the handler marks whichever item it is given as
    // selected.
    eng::MenuItem* button = eng::MenuItem::create();
    hud->OnBtnSpeed(button);
    EXPECT_EQ(scheduler->getTimeScale(), 2.0f);
    EXPECT_TRUE(button->isSelected());
    hud->OnBtnSpeed(button);
    EXPECT_EQ(scheduler->getTimeScale(), 1.0f);
    EXPECT_FALSE(button->isSelected());
    // Back to double speed, so that closing the HUD has something to undo.
    hud->OnBtnSpeed(button);
    kxUIMgr::CloseAllUI();
    eng::testing::stepFrames(1);
    EXPECT_EQ(scheduler->getTimeScale(), 1.0f) << "a HUD that goes sets normal speed again";
}

// One drag and the queue length expected after it.
struct DragCase {
    float dx, dy;
    bool cancel;
    size_t queued;
};

TEST_F(HudTest, AnUltimateIsQueuedByADragBeyondItsThreshold) {
    // Rows sit in pairs on either side of a limit. A finished drag needs more than 10 along one
    // axis, so 10 queues nothing and 11 does. A cancelled one needs more than 20, so 20 queues
    // nothing and 21 does.
    const DragCase cases[] = {
        {10, 0, false, 0}, {0, -10, false, 0}, {11, 0, false, 1}, {0, 11, false, 1},
        {20, 0, true, 0},  {21, 0, true, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + (c.cancel ? " cancelled" : ""));
        cvBattleMainLayer* hud = start({1});
        drag(hud, 1, c.dx, c.dy, c.cancel);
        EXPECT_EQ(queued(), c.queued);
        // A fresh battle for the next row empties the queue, so the expected length counts this
        // row's drag alone.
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
    // Taking one out leaves two in the queue, so a full queue can't be why 504 is refused below;
    // the playing ultimate is.
    engine()->RemoveFromUltimateList(engine()->GetUltimateList().back());
    engine()->StartPlayUltimatedSkill();
    EXPECT_FALSE(hud->ClickBSBtnLogic(504)) << "while an ultimate plays";
}

TEST_F(HudTest, AQueueWaitsForEnoughFullBarsAndStartsOnTheNextEngineUpdate) {
    cvBattleMainLayer* hud = start({1, 2});
    // 100 anger is one full bar, but two ultimates get queued. When the countdown ends the queue
    // therefore has to wait, with the lock shown, instead of starting.
    engine()->ChangedResidualAnger(100);
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    ASSERT_TRUE(hud->ClickBSBtnLogic(502));
    eng::testing::stepSeconds(1.6);  // the release countdown
    EXPECT_TRUE(hud->getIs_Waiting_Using_Skill());
    EXPECT_TRUE(hud->mSprSkillLockOn->isVisible());
    EXPECT_FALSE(engine()->IsUltimatePlaying());
    // The second hundred makes two full bars for two ultimates. The update is called by hand, so
    // the start is seen without stepping time.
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
    // Played directly, without waiting for the countdown. One bar is taken: 300 - 100 = 200.
    hud->playUltimateSkill(501);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 200);
    ASSERT_NE(actor->GetSkillById(kHowl), nullptr);
    // The pointer and the list size are kept from the first release. The second must find the same
    // skill object and must not add another.
    const ai::Skill* learnt = actor->GetSkillById(kHowl);
    const size_t skills = actor->GetSkills().size();
    hud->playUltimateSkill(501);
    EXPECT_EQ(actor->GetSkillById(kHowl), learnt) << "the known skill is used again";
    EXPECT_EQ(actor->GetSkills().size(), skills);
}

TEST_F(HudTest, APetWithoutUltimatesLeavesTheQueueAndCostsNothing) {
    cvBattleMainLayer* hud = start({1}, {});
    engine()->ChangedResidualAnger(200);
    // The queue accepts a pet that has no ultimate; the lack shows when it is played. It must then
    // leave the queue, and the 200 anger must stay whole.
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    hud->playUltimateSkill(501);
    EXPECT_EQ(queued(), 0u);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 200);
}

TEST_F(HudTest, ThePreviewPausesTheBattleUntilItsAnimationEnds) {
    cvBattleMainLayer* hud = start({1});
    ASSERT_TRUE(hud->ClickBSBtnLogic(501));
    // The preview itself sets the battle pause, and its end lifts it again. A preview that failed
    // to finish would leave the battle standing still.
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
    // The engine's count reaches the widget without a call to the HUD here. Both number labels
    // must show the same count.
    engine()->AddComboCount();
    engine()->AddComboCount();
    auto* widget = dynamic_cast<eng::gui::Widget*>(hud->mNodeCombo->getChildByTag(cvBattleMainLayer::kComboWidgetTag));
    ASSERT_NE(widget, nullptr) << "read from the combo's widget file";
    EXPECT_TRUE(widget->isVisible());
    for (const char* name : {"combo_num", "mohu_num"}) {
        auto* atlas = dynamic_cast<eng::gui::LabelAtlas*>(widget->findWidgetByName(name));
        ASSERT_NE(atlas, nullptr) << name;
        EXPECT_EQ(atlas->getStringValue(), "2") << name;
    }
    EXPECT_EQ(hud->getbm_combo_count(), 2);
    // The widget lingers after the combo ends: still there at 1.4 s, gone by 1.6 s.
    engine()->ResetComboCount();
    eng::testing::stepSeconds(1.4);
    EXPECT_TRUE(widget->isVisible());
    eng::testing::stepSeconds(0.2);
    EXPECT_FALSE(widget->isVisible());
}

// The combo's numbers as copies from the sharp and the blurred digit sheets:
// the sharp one appears from 0.2 s (225 at 0.4 s, 255 at 0.5 s), the blurred
// one flashes from 0.1 s to 0.2 s and is gone at 0.4 s; the picture bobs.
TEST_F(HudTest, TheComboAnimationFadesSharpAndBlurredCopiesOfTheCount) {
    cvBattleMainLayer* hud = start({1});
    for (int i = 0; i < 12; ++i) engine()->AddComboCount();
    auto* widget = dynamic_cast<eng::gui::Widget*>(hud->mNodeCombo->getChildByTag(cvBattleMainLayer::kComboWidgetTag));
    ASSERT_NE(widget, nullptr);
    // Called by hand to restart the animation, so the frame counts below are measured from this
    // line.
    hud->ComboAni(widget, false);
    auto* sharpAtlas = dynamic_cast<eng::gui::LabelAtlas*>(widget->findWidgetByName("combo_num"));
    auto* blurAtlas = dynamic_cast<eng::gui::LabelAtlas*>(widget->findWidgetByName("mohu_num"));
    ASSERT_NE(sharpAtlas, nullptr);
    ASSERT_NE(blurAtlas, nullptr);
    // The widget's own labels are made transparent and the copies beneath them do the fading.
    EXPECT_EQ(sharpAtlas->getOpacity(), 0);
    EXPECT_EQ(blurAtlas->getOpacity(), 0);
    auto* sharp = dynamic_cast<eng::LabelAtlas*>(sharpAtlas->getChildByTag(cvBattleMainLayer::kComboCopyTag));
    auto* blur = dynamic_cast<eng::LabelAtlas*>(blurAtlas->getChildByTag(cvBattleMainLayer::kComboCopyTag));
    ASSERT_NE(sharp, nullptr);
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(sharp->getString(), "12");
    EXPECT_EQ(blur->getString(), "12");
    EXPECT_EQ(sharp->getItemWidth(), 100);
    EXPECT_EQ(blur->getItemWidth(), 104);
    EXPECT_EQ(sharp->getItemHeight(), 157);
    ASSERT_NE(sharp->getTexture(), nullptr) << "the bundled digit sheet";
    EXPECT_NE(sharp->getTexture()->getFilePath().find("lianjishuzi.png"), std::string::npos);
    ASSERT_NE(blur->getTexture(), nullptr);
    EXPECT_NE(blur->getTexture()->getFilePath().find("mohu2.png"), std::string::npos);
    // Anchored at the right edge, so a longer number grows to the left.
    EXPECT_EQ(sharp->getAnchorPoint(), eng::Point(1.0f, 0.5f));
    EXPECT_EQ(sharp->getOpacity(), 0);
    EXPECT_EQ(blur->getOpacity(), 0);
    eng::gui::Widget* image = widget->findWidgetByName("Image_1");
    ASSERT_NE(image, nullptr);
    // This is the picture's resting place. The bob dips below 467, stays above 459 and must return
    // here exactly.
    EXPECT_EQ(image->getPosition(), eng::Point(565.0f, 467.0f));

    // Frames of 1/45 s: at 3, 7 and 14 frames, and well after the end.
    eng::testing::stepFrames(3);  // 0.067 s
    EXPECT_EQ(sharp->getOpacity(), 0);
    EXPECT_EQ(blur->getOpacity(), 0);
    EXPECT_LT(image->getPositionY(), 467.0f);
    EXPECT_GT(image->getPositionY(), 459.0f);
    eng::testing::stepFrames(4);  // 0.156 s
    EXPECT_EQ(sharp->getOpacity(), 0) << "the sharp copy waits 0.2 s";
    // At 7/45 = 0.156 s the flash is a little over halfway through its rise. A straight rise to
    // 255 would give about 142, and the bounds leave room around that.
    EXPECT_GT(blur->getOpacity(), 100);
    EXPECT_LT(blur->getOpacity(), 200);
    EXPECT_GT(image->getPositionY(), 459.0f) << "on its way back";
    eng::testing::stepFrames(7);  // 0.311 s
    // At 14/45 = 0.311 s the copies cross: the sharp one is near 0.111/0.2 of 225, about 125, and
    // the blurred one is falling to zero at 0.4 s.
    EXPECT_GT(sharp->getOpacity(), 90);
    EXPECT_LT(sharp->getOpacity(), 160);
    EXPECT_GT(blur->getOpacity(), 80);
    EXPECT_LT(blur->getOpacity(), 150);
    EXPECT_FLOAT_EQ(image->getPositionY(), 467.0f);
    eng::testing::stepFrames(5);  // 0.422 s: past 225, on to 255
    EXPECT_GE(sharp->getOpacity(), 225);
    EXPECT_LT(sharp->getOpacity(), 255);
    EXPECT_EQ(blur->getOpacity(), 0);
    // 24 frames are 0.533 s, past the end of the fade at 0.5 s.
    eng::testing::stepFrames(5);
    EXPECT_EQ(sharp->getOpacity(), 255);

    // Again with a new count: the same copies, unseen again, with the new text.
    engine()->AddComboCount();
    hud->ComboAni(widget, true);
    EXPECT_EQ(sharpAtlas->getChildByTag(cvBattleMainLayer::kComboCopyTag), sharp);
    EXPECT_EQ(sharpAtlas->getChildrenCount(), 2u) << "the renderer and one copy";
    EXPECT_EQ(sharp->getString(), "13");
    EXPECT_EQ(sharp->getOpacity(), 0);
}

// An ultimate button's pet joins the engine's list without the queue's checks.
TEST_F(HudTest, ThePreviewButtonQueuesItsPetWithoutTheChecks) {
    cvBattleMainLayer* hud = start({1, 2});
    // ClickBSBtnLogic would refuse the second of these two calls; this path puts the pet in twice.
    hud->ShowPreAni(hud->mBtnFinalSkill[0]);
    hud->ShowPreAni(hud->mBtnFinalSkill[0]);
    ASSERT_EQ(queued(), 2u) << "the same pet twice";
    EXPECT_EQ(engine()->GetUltimateList()[1]->GetPetThisId(), 501);
    engine()->StartPlayUltimatedSkill();
    hud->ShowPreAni(hud->mBtnFinalSkill[1]);
    EXPECT_EQ(queued(), 3u) << "while ultimates play";
    // The fifth button has no pet id, and a null sender has no button, so both calls must leave
    // the queue as it was.
    hud->ShowPreAni(hud->mBtnFinalSkill[4]);  // an empty slot
    hud->ShowPreAni(nullptr);
    EXPECT_EQ(queued(), 3u);
}

// The order line: the bar sprite clipped by a stencil that starts beside it,
// the fire at the bar's end, and the heads of the waiting ultimates.
TEST_F(HudTest, TheOrderLineClipsItsBarAndShowsTheWaitingHeadsAfterTheStartedOnes) {
    cvBattleMainLayer* hud = start({1, 2, 3});
    eng::Sprite* bar = hud->mSprUltValue;
    ASSERT_NE(bar, nullptr);
    const eng::Size size = bar->getContentSize();
    hud->CreateOrderLineProcess();
    auto* clip = dynamic_cast<eng::ClippingNode*>(bar->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), hud->mNodeUltiMaskLayer);
    // The clip moves half the bar's size left and down, and the bar moves the same amount right
    // and up inside it. The shifts cancel out, so the bar's centre stays on the mask layer's
    // origin.
    EXPECT_EQ(clip->getPosition(), eng::Point(-size.width / 2, -size.height / 2));
    EXPECT_EQ(bar->getPosition(), eng::Point(size.width / 2, size.height / 2));
    auto* stencil = dynamic_cast<eng::LayerColor*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getContentSize(), eng::Size(size.width, size.height * 3));
    // Inside the clip the bar spans 0 to its width and the stencil spans minus that width to 0.
    // They do not overlap, so the bar starts hidden, and sliding the stencil right uncovers it
    // from the left.
    EXPECT_EQ(stencil->getPosition(), eng::Point(-size.width, 0));
    EXPECT_EQ(stencil->getOpacity(), 0);
    eng::Armature* fire = nullptr;
    for (eng::Ref* child : *hud->mNodeUtlimateBar->getChildren()) {
        if (auto* a = dynamic_cast<eng::Armature*>(child)) fire = a;
    }
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getName(), "huo");
    EXPECT_EQ(fire->getAnimation()->getCurrentMovementID(), "huo");
    EXPECT_EQ(fire->getPosition(), eng::Point(size.width / 2 - 8, 0));
    EXPECT_EQ(fire->getScale(), 2.0f);
    // A second call must not wrap the bar in another clip.
    hud->CreateOrderLineProcess();
    EXPECT_EQ(bar->getParent(), clip) << "once";

    EXPECT_FALSE(hud->mNodeUtlimateBar->isVisible());
    hud->ShowOrderLine();
    EXPECT_TRUE(hud->mNodeUtlimateBar->isVisible());
    // Stands for a line almost full, so that hiding has a position to reset. Without that reset
    // the next showing would begin part-filled.
    stencil->setPosition(eng::Point(-10, 0));
    hud->HideOrderLine();
    EXPECT_FALSE(hud->mNodeUtlimateBar->isVisible());
    EXPECT_EQ(stencil->getPosition(), eng::Point(-size.width, 0));

    // Counts the heads in the five holders, tagged 1001 to 1005, in order.
    const auto heads = [hud] {
        std::vector<size_t> n;
        for (int tag = 1001; tag <= 1005; ++tag) n.push_back(hud->mNodeUtlimateBar->getChildByTag(tag)->getChildrenCount());
        return n;
    };
    // Five waiting (the button's queue without its checks), of which one starts.
    for (int i = 0; i < 5; ++i) hud->ShowPreAni(hud->mBtnFinalSkill[i % 3]);
    hud->ShowBiShaJiOrderTips();
    EXPECT_EQ(heads(), (std::vector<size_t>{1, 1, 1, 1, 1}));
    auto* head = dynamic_cast<eng::Sprite*>(hud->mNodeUtlimateBar->getChildByTag(1002)->getChildren()->objectAtIndex(0));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getPosition(), eng::Point(0, 20));
    EXPECT_EQ(head->getScale(), 0.3f);
    engine()->ChangedResidualAnger(300);
    engine()->StartPlayUltimatedSkill();
    eng::testing::stepSeconds(1.5);  // the preview
    // With the preview over and enough anger, this call moves one ultimate to the started list and
    // leaves four waiting.
    engine()->UpdateUltimateWaitingList(0);
    ASSERT_EQ(engine()->GetUltimateStartedList().size(), 1u);
    ASSERT_EQ(engine()->GetUltimateWaitingList().size(), 4u);
    hud->ShowBiShaJiOrderTips();
    EXPECT_EQ(heads(), (std::vector<size_t>{0, 1, 1, 1, 1})) << "the waiting ones after the started one";
    // Six waiting after the started one: holder k mod 5 from k = 1.
    hud->ShowPreAni(hud->mBtnFinalSkill[0]);
    hud->ShowPreAni(hud->mBtnFinalSkill[1]);
    hud->ShowBiShaJiOrderTips();
    // The waiting ones take k = 1 to 6, which modulo 5 is 1, 2, 3, 4, 0, 1. Holder 1 therefore
    // gets two heads and the others one.
    EXPECT_EQ(heads(), (std::vector<size_t>{1, 2, 1, 1, 1}));

    world()->setBattleMode(BATTLE_MODE_GUIDE);
    hud->ShowBiShaJiOrderTips();
    EXPECT_EQ(heads(), (std::vector<size_t>{0, 0, 0, 0, 0})) << "emptied, and no heads in the guide battle";
    // 1001 is a holder's tag here, not the base id that start() gives its pets.
    hud->SetIconInOrderLine(hud->mNodeUtlimateBar->getChildByTag(1001), 999999);
    EXPECT_EQ(heads()[0], 0u) << "no pet record, no head";
}

// The ultimate pips under the anger bar: one per full bar, none before the first.
TEST_F(HudTest, TheUltimatePipsCountTheFullBars) {
    cvBattleMainLayer* hud = start({1});
    const auto pips = [hud] {
        int shown = 0;
        // Null entries in the pip array are skipped and count as not shown.
        for (eng::Sprite* pip : hud->mSpr_DaZhao_count) shown += pip && pip->isVisible() ? 1 : 0;
        return shown;
    };
    struct Row {
        int change;  // to the anger gauge
        int pips;
    };
    // Changes add up from row to row, giving totals of 0, 99, 100, 200, 300, 199 and 0. The rows
    // at 99 and 199 show that a part-filled bar earns no pip.
    const Row rows[] = {{0, 0}, {99, 0}, {1, 1}, {100, 2}, {100, 3}, {-101, 1}, {-199, 0}};
    for (const Row& row : rows) {
        engine()->ChangedResidualAnger(row.change);
        // No time is stepped in this loop, so the display is refreshed by hand.
        hud->UpdateAnger();
        EXPECT_EQ(pips(), row.pips) << "at " << GameWorld::g_battelTotalAnger;
    }
}

TEST_F(HudTest, TheNextRoundShowsOnceAndAddsTwentyAnger) {
    cvBattleMainLayer* hud = start({1});
    hud->ShowNextRound();
    // A repeated call while the sign is up must not stack a second animation on the icon.
    hud->ShowNextRound();
    EXPECT_TRUE(hud->mNodeNext->isVisible());
    EXPECT_TRUE(hud->mIconNext->isVisible());
    EXPECT_EQ(hud->mIconNext->numberOfRunningActions(), 1u) << "shown once";
    hud->OnBtnNextRound(nullptr);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 20);
    EXPECT_FALSE(hud->mIconNext->isVisible());
    // Casting is switched off once the player has moved on to the next round.
    EXPECT_FALSE(hud->getCanCastSkill());
    hud->OnBtnNextRound(nullptr);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 20) << "a second tap adds nothing";
    // The camera move clears the static flag, so the sign can be shown again in a later round.
    hud->ChangeCamera();
    EXPECT_FALSE(cvBattleMainLayer::IsNextRoundShown());
}

TEST_F(HudTest, ACameraMoveStillRunningWhenTheHudGoesCallsNothingBack) {
    cvBattleMainLayer* hud = start({1});
    kxGameLayer* layer = kxGameLayer::GetInst();
    // Other actions may already run on the game layer, so the test compares against this count and
    // not against zero.
    const unsigned int before = layer->numberOfRunningActions();
    hud->ChangeCamera();
    EXPECT_EQ(layer->numberOfRunningActions(), before + 1);
    hud->removeFromParent();
    // The autorelease pool may still hold the HUD after it leaves its parent. Clearing it destroys
    // the HUD now, while the move is under way.
    eng::AutoreleasePool::current().clear();
    EXPECT_EQ(kxUIMgr::FindUI<cvBattleMainLayer>(), nullptr);
    EXPECT_EQ(layer->numberOfRunningActions(), before) << "the move went with its screen";
    // A callback left behind would fire during these steps and reach a deleted HUD.
    step(250);  // past the move's 3.5 s
}

TEST_F(HudTest, PauseAsksFirstAndDoesNothingInTheGuideBattle) {
    cvBattleMainLayer* hud = start({1});
    hud->OnBtnPause(nullptr);
    ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(world()->getBattlePause());
    // Answering no lifts the pause and leaves the HUD open.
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
    // Raises the static next-round flag first, so the test can show that leaving the battle clears
    // it.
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
    // The troop holds both sides; own pets are those on fight points 1 to 9. Everyone else is
    // marked dead once and stays so, which means a star count that included enemies would fail
    // from the first row.
    for (const auto& entry : engine()->GetTroop(ai::kObjectMonster)) {
        ai::Actor* actor = entry.second;
        if (actor->GetFightPointIndex() >= 1 && actor->GetFightPointIndex() <= 9) own.push_back(actor);
        else actor->SetDead(true);
    }
    ASSERT_EQ(own.size(), 5u);
    // Indexed by the number of own dead, from 0 to 5.
    const int starsFor[] = {3, 2, 2, 1, 1, 1};
    for (int dead = 0; dead <= 5; ++dead) {
        // Sets the first `dead` pets dead and the rest alive, so a row does not depend on the one
        // before.
        for (size_t i = 0; i < own.size(); ++i) own[i]->SetDead(static_cast<int>(i) < dead);
        EXPECT_EQ(cvBattleSys::CheckBattleStars(), starsFor[dead]) << dead << " dead";
    }
}

// The guide battle's tutorial steps; a story dialog's end runs the next step
// (the chains without bundled lines end at once).
TEST_F(HudTest, TheGuideBattlesStepsPauseTalkAndPoint) {
    cvBattleMainLayer* hud = start({1, 2, 3});
    const auto talkThrough = [] {
        // The dialog is looked up again before each click because a click may close it. The limit
        // of 20 turns an endless dialog into a failure and not a hang.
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
    // The pause is lifted by hand so that a step wrongly run a second time would show up as a new
    // pause.
    world()->setBattlePause(false);
    hud->GuideLoop(0);  // the tag is recorded: once only
    EXPECT_FALSE(world()->getBattlePause());

    hud->GuideLoop(2);  // the first drag done: resume, and after 8 s the full-bar grid
    EXPECT_EQ(hud->GetGuideDragStage(), 1);
    EXPECT_FALSE(world()->getBattlePause());
    // 7.9 s and then 8.1 s in all, one check on either side of the 8 s delay.
    eng::testing::stepSeconds(7.9f);
    EXPECT_FALSE(world()->getBattlePause());
    eng::testing::stepSeconds(0.2f);
    EXPECT_TRUE(world()->getBattlePause());
    EXPECT_EQ(guide->GetGuideTarget(), hud->mSpr_DaZhao_count[1]);

    hud->GuideLoop(1102);  // the round-three dialog -> 11021
    EXPECT_TRUE(hud->getCanCastSkill());
    EXPECT_FALSE(world()->getBattlePause());

    // This step both stops casting and pauses the battle; step 1106 below must undo the two
    // together, or the player stays locked out.
    hud->GuideLoop(1402);  // hold the ultimates; dialog -> 1113 -> (0.01 s) 1103
    EXPECT_FALSE(hud->getCanCastSkill());
    EXPECT_TRUE(world()->getBattlePause());
    // Long enough for the 0.01 s delay before the pointer appears.
    eng::testing::stepSeconds(0.05f);
    EXPECT_EQ(guide->GetGuideTarget(), hud->mBtnFinalSkill[0]);
    hud->GuideLoop(1106);
    EXPECT_TRUE(hud->getCanCastSkill());
    EXPECT_FALSE(world()->getBattlePause());

    hud->GuideLoop(40);
    EXPECT_EQ(guide->GetGuideTarget(), hud->mIconNext);
}

}  // namespace
