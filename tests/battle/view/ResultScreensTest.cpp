// The victory, defeat and pause screens: their texts, the star animation,
// the loot grid, where each button leads, the speed set back to normal and
// the defeat screen's own way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUi.h"
#include "battle/view/cvBattlePauseLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/cvSuccessLayer.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Director.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "engine/testing/ScopedPort.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/UiFixture.h"
#include "ui/UiText.h"
#include "ui/kxItemInfoPort.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

// Opens the result screens over a prepared game world, presses their buttons by calling the
// handlers, and reads the outcome from the world: requested stage, layer to open, battle mode and
// pause flag. Much of what a button does depends on the battle mode, which tests change freely;
// SetUp and TearDown therefore both set it back to the stage battle. The helpers search the
// screens' node trees for armatures by drawing order or name, since the animations have no members
// of their own to ask.
class ResultScreensTest : public UiTest {
protected:
    // The texts and tables are read before any screen is opened. Zone 10111 is the one that the
    // tests of the next and retry buttons start from.
    void SetUp() override {
        UiTest::SetUp();
        CXmlReader::GetInstance()->Read();
        kxCsvMgr::GetInst()->FindAllCsv();
        world()->setBattleMode(BATTLE_MODE_PVE);
        world()->setEnterMapId(10111);
    }
    void TearDown() override {
        // Drops the progress data that tests fill in, so that an opened zone does not carry over
        // into the next test.
        InstanceSeverData::DeleteInst();
        world()->setBattleMode(BATTLE_MODE_PVE);
        UiTest::TearDown();
    }
    static GameWorld* world() { return GameWorld::GetInst(); }
    static cvSuccessLayer* victory() { return battle_ui::Open<cvSuccessLayer>("cvSuccessLayer"); }
    // Tells the armatures in one holder apart by their drawing order. The "(none)" makes a missing
    // armature readable in a failed comparison.
    static std::string movementAt(eng::Node* holder, int z) {
        for (eng::Ref* child : *holder->getChildren()) {
            auto* armature = dynamic_cast<eng::Armature*>(child);
            if (armature && armature->getZOrder() == z) return armature->getAnimation()->getCurrentMovementID();
        }
        return "(none)";
    }
    // Looks for the defeat animation by its armature name, so it answers both whether it was added
    // and whether it has been removed again.
    static bool hasLose(cvPlanishLayer* defeat) {
        for (eng::Ref* child : *defeat->mFixScreenNode->getChildren()) {
            auto* armature = dynamic_cast<eng::Armature*>(child);
            if (armature && armature->getName() == cvPlanishLayer::kArmature) return true;
        }
        return false;
    }
    // Reads the number that goes with the layer to open. A parameter that is missing or not an
    // Integer gives 0, because the cast then yields null.
    static int worldOpened() {
        auto* param = dynamic_cast<eng::Integer*>(world()->getGameOpenParam());
        return param ? param->getValue() : 0;
    }
};

TEST_F(ResultScreensTest, TheVictoryScreenShowsItsNumbersAtNormalSpeed) {
    // Stands for a battle fought at double speed. The scheduler is shared by the whole game, so a
    // screen that left it alone would run its own animations too fast.
    eng::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    cvSuccessLayer* screen = victory();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(screen->mTextExp->getString(), "0");
    // Stays hidden until the first item is shown, so a victory without loot has no empty frame.
    EXPECT_FALSE(screen->mNodeGridRoot->isVisible());
    screen->UpdateUI(120, 340, 56);
    EXPECT_EQ(screen->mTextExp->getString(), "120");
    EXPECT_EQ(screen->mTextGold->getString(), "340");
    EXPECT_EQ(screen->mTextHonor->getString(), "56");
    EXPECT_TRUE(screen->mBtnTryAgain->isEnabled());
}

TEST_F(ResultScreensTest, TheStarsPlayTheirMovement) {
    // One to three stars have a movement each; any other count tried here, 0 and 7, falls back to
    // that of three.
    const std::pair<int, const char*> cases[] = {
        {1, "Animation1"}, {2, "Animation2"}, {3, "Animation3"}, {0, "Animation3"}, {7, "Animation3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        cvSuccessLayer* screen = victory();
        screen->ShowStar(c.first);
        // Two armatures share the holder: the one at order 0 plays the same movement whatever the
        // count, and the one at order 1 depends on it.
        EXPECT_EQ(movementAt(screen->mNodeStarAni, 0), "Animation");
        EXPECT_EQ(movementAt(screen->mNodeStarAni, 1), c.second);
        // Takes the screen away so that the next count plays on a screen of its own.
        screen->removeFromParent();
    }
}

TEST_F(ResultScreensTest, TheLootGridShowsFiveCellsAtMostAndCentresOnTheItems) {
    cvSuccessLayer* screen = victory();
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(slot);
        screen->ShowGoodsPicture(slot, "x.png", 3001, 1);
        EXPECT_TRUE(screen->mNodeGridRoot->isVisible());
        // The root moves by half a cell of 117 for each further item: 56 for the first, 114.5 for
        // the second, 290 for the fifth. It goes on moving for slots 5 and 6, though no further
        // cell appears.
        EXPECT_FLOAT_EQ(screen->mNodeGridRoot->getPositionX(), slot * 117.0f * 0.5f + 56.0f);
        EXPECT_FLOAT_EQ(screen->mNodeGridRoot->getPositionY(), 59.0f);
        for (int i = 0; i < cvSuccessLayer::kGridCells; ++i) {
            eng::Node* cell = screen->mNodeGridRoot->getChildByTag(cvSuccessLayer::kFirstCellTag + i);
            // Cells up to the current slot are filled and visible, the later ones empty and
            // hidden. Slots 5 and 6 fill no new cell and must not put a second box into an old
            // one.
            EXPECT_EQ(cell->isVisible(), i <= slot) << i;
            EXPECT_EQ(cell->getChildren()->count(), i <= slot ? 2u : 0u) << "a box and its menu, cell " << i;
        }
    }
    // All three pets are given slot 0, yet they end up side by side: their places follow from how
    // many there are, and the row is centred again with each new one.
    for (int pet : {1001, 1002, 1003}) screen->showPetPicture(0, pet);
    ASSERT_EQ(screen->mNodeRewardPet->getChildren()->count(), 3u);
    EXPECT_FLOAT_EQ(static_cast<eng::Node*>(screen->mNodeRewardPet->getChildren()->objectAtIndex(0))->getPositionX(), -117.0f);
    EXPECT_FLOAT_EQ(static_cast<eng::Node*>(screen->mNodeRewardPet->getChildren()->objectAtIndex(2))->getPositionX(), 117.0f);
}

// A loot of more than the rows show: the grid's five cells and "+N" beside
// them for the other items; the pet row's ten places, the last saying "+N"
// once an eleventh pet comes, the pets after that only counted. Another loot
// on the open screen starts again.
TEST_F(ResultScreensTest, ALootOfMoreThanTheRowsShowSaysHowManyMore) {
    cvSuccessLayer* screen = victory();
    // The counts are written into their texts when the screen is drawn.
    const auto more = [screen]() -> std::string {
        frame();
        auto* label = dynamic_cast<eng::Label*>(screen->mNodeGridRoot->getChildByTag(cvSuccessLayer::kMoreItemsTag));
        return label ? label->getString() : "(none)";
    };
    // Writes the row as one string of kind and position in child order, so that one comparison
    // covers number, order, type and place. Positions are cut to whole numbers.
    const auto petRow = [screen]() {
        frame();
        std::string row;
        for (eng::Ref* child : *screen->mNodeRewardPet->getChildren()) {
            auto* node = static_cast<eng::Node*>(child);
            auto* label = dynamic_cast<eng::Label*>(node);
            row += (label ? label->getString() : dynamic_cast<cvPortraitLineLayer*>(node) ? "pet" : "?") + std::string("@") +
                   std::to_string(static_cast<int>(node->getPositionX())) + " ";
        }
        return row;
    };
    for (int slot = 0; slot < 5; ++slot) screen->ShowGoodsPicture(slot, "x.png", 3001, 1);
    EXPECT_EQ(more(), "(none)") << "five items fit";
    // The sixth item finds the five cells taken, so the label appears with 6 - 5 = 1.
    screen->ShowGoodsPicture(5, "x.png", 3002, 1);
    EXPECT_EQ(more(), "+1");
    for (int slot = 6; slot < 2000; ++slot) screen->ShowGoodsPicture(slot, "x.png", 3002, 1);
    // 2000 items less the 5 in the cells.
    EXPECT_EQ(more(), "+1995");
    for (int i = 0; i < cvSuccessLayer::kGridCells; ++i) {
        // The cells still hold one box and one menu after nearly two thousand further calls, so
        // surplus items create no nodes there.
        EXPECT_EQ(screen->mNodeGridRoot->getChildByTag(cvSuccessLayer::kFirstCellTag + i)->getChildrenCount(), 2u) << i;
    }

    // Ten pets span 9 * 117 = 1053. Half of it in whole numbers is 526, so the row runs from -526
    // to 527 and not evenly around zero.
    const std::string tenPets = "pet@-526 pet@-409 pet@-292 pet@-175 pet@-58 pet@59 pet@176 pet@293 pet@410 pet@527 ";
    for (int i = 0; i < 10; ++i) screen->showPetPicture(i, 1001);
    EXPECT_EQ(petRow(), tenPets);
    // The label takes the tenth place, so the pet that stood there is now counted as well: 11 pets
    // less the 9 still drawn make "+2".
    screen->showPetPicture(10, 1002);
    EXPECT_EQ(petRow(), "pet@-526 pet@-409 pet@-292 pet@-175 pet@-58 pet@59 pet@176 pet@293 pet@410 +2@527 ");
    for (int i = 11; i < 2000; ++i) screen->showPetPicture(i, 1003);
    // 2000 pets less the 9 that are drawn.
    EXPECT_EQ(petRow(), "pet@-526 pet@-409 pet@-292 pet@-175 pet@-58 pet@59 pet@176 pet@293 pet@410 +1991@527 ");

    // Must reset the counts along with the nodes; otherwise the first item of the next loot would
    // again be shown with a "+N".
    screen->ClearLoot();
    EXPECT_EQ(more(), "(none)");
    EXPECT_EQ(petRow(), "");
    screen->ShowGoodsPicture(0, "x.png", 3001, 1);
    EXPECT_EQ(more(), "(none)");
    for (int i = 0; i < 10; ++i) screen->showPetPicture(i, 1001);
    EXPECT_EQ(petRow(), tenPets);
}

// Each loot box answers a tap on the box as drawn with its own item, and
// only there: the box's layout node spans the window, its drawn part is its
// root node.
TEST_F(ResultScreensTest, EachLootBoxOpensTheInformationOfItsOwnItem) {
    // Stands in for the item information window and records the ids it is asked for, in order.
    struct Shown : kxItemInfoPort {
        void ShowItemInfo(int itemId) override { ids.push_back(itemId); }
        std::vector<int> ids;
    } port;
    // The port is in force for as long as this object lives. It sits in a unique_ptr so that it
    // can be withdrawn before the end of the test, and it is declared after the port it points to.
    auto shown = std::make_unique<eng::testing::ScopedPort<kxItemInfoPort>>(&port);
    // A player in the middle of the tutorial: the screen points at nothing.
    kxActorMgr::GetInst()->AddPlayer(kxPlayer::Create());
    cvSuccessLayer* screen = victory();
    screen->ShowGoodsPicture(0, "x.png", 3001, 1);
    screen->ShowGoodsPicture(1, "x.png", 4001, 2);
    // Lets the boxes take their places before their centres are worked out for the taps.
    frame();
    const auto drawnBox = [screen](int slot) -> eng::Node* {
        eng::Node* cell = screen->mNodeGridRoot->getChildByTag(cvSuccessLayer::kFirstCellTag + slot);
        for (eng::Ref* r : *cell->getChildren()) {
            if (auto* box = dynamic_cast<cvCommonItemBox*>(r)) return box->mRootNode;
        }
        return nullptr;
    };
    ASSERT_NE(drawnBox(0), nullptr);
    ASSERT_NE(drawnBox(1), nullptr);
    eng::testing::tapCentreOf(drawnBox(0));
    eng::testing::tapCentreOf(drawnBox(1));
    eng::testing::tap(eng::Point(1200.0f, 650.0f));  // far from both
    shown.reset();
    // Removes the player added above, so later tests find the actor manager without one.
    kxActorMgr::DeleteInst();
    // Compares the whole list, so a box that reported its neighbour's item, answered twice or
    // caught the distant tap would fail here.
    EXPECT_EQ(port.ids, (std::vector<int>{3001, 4001}));
}

TEST_F(ResultScreensTest, NextGoesToTheNextChaptersWorldOnlyWhenItIsOpen) {
    cvSuccessLayer* screen = victory();
    // The first press comes without any progress data for the next zone. It must leave a toast and
    // change nothing else, since the same screen is used again below.
    screen->OnBtnNext(nullptr);
    EXPECT_EQ(battle_ui::Toasts(), std::vector<std::string>{UiText("UI_TEXT_SHENGLIJIEMIAN_NEXT_CHACTOR_NOT_OPEN")});
    EXPECT_NE(kxUIMgr::FindUI<cvSuccessLayer>(), nullptr) << "the screen stays";
    // Zone 10112 follows the entered 10111; its presence in the progress is enough to open it,
    // even with 0 as its value.
    battle_ui::Progress({{10112, 0}});
    screen->OnBtnNext(nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    EXPECT_EQ(world()->getGameOpenLayer(), GAME_LAYER_ZONE_MAP);
    EXPECT_EQ(worldOpened(), 1000);
}

TEST_F(ResultScreensTest, RetryAsksForTheSameZoneAndCloseGoesBackByMode) {
    battle_ui::Progress({{10111, 2}});
    cvSuccessLayer* screen = victory();
    // Another mode is set on purpose, so that the return to the stage battle can be seen to come
    // from the retry button.
    world()->setBattleMode(BATTLE_MODE_LC);
    screen->OnBtnTryAgain(nullptr);
    EXPECT_EQ(world()->getBattleMode(), BATTLE_MODE_PVE) << "a new stage battle of the zone";
    EXPECT_EQ(world()->getEnterMapId(), 10111);

    world()->setBattleMode(BATTLE_MODE_LC_TEAM);
    screen->OnBtnClose(nullptr);
    EXPECT_EQ(world()->getGameOpenLayer(), GAME_LAYER_LIANG_CHE);

    // The guide battle leads to the role creation instead of the main scene. The request also
    // differs from the one expected at the end, which makes that last check meaningful.
    world()->setBattleMode(BATTLE_MODE_GUIDE);
    victory()->OnBtnClose(nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_ROLE_CREATE);
    world()->setBattleMode(BATTLE_MODE_PVE);
    // Clears the layer and the screens of the earlier cases, so that the search for an open
    // victory screen afterwards concerns the one opened here.
    world()->setGameOpenLayer(GAME_LAYER_NONE);
    kxUIMgr::CloseAllUI();
    victory()->OnBtnClose(nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    EXPECT_EQ(kxUIMgr::FindUI<cvSuccessLayer>(), nullptr);
}

TEST_F(ResultScreensTest, TheGuideBattlesVictoryOffersNeitherNextNorRetry) {
    // Set before the screen is opened, because the buttons are switched while it is being built.
    world()->setBattleMode(BATTLE_MODE_GUIDE);
    cvSuccessLayer* screen = victory();
    EXPECT_FALSE(screen->mBtnNextChapter->isEnabled());
    EXPECT_FALSE(screen->mBtnTryAgain->isEnabled());
}

TEST_F(ResultScreensTest, TheDefeatScreenGoesBackByItselfWhenItsAnimationStarts) {
    struct Case {
        int mode, layer;
    };
    // Each mode returns to its own layer; the last case expects none, so its mode must leave the
    // world's layer as it was.
    for (const Case& c : {Case{BATTLE_MODE_PVE, GAME_LAYER_ZONE_MAP}, Case{BATTLE_MODE_LC, GAME_LAYER_LIANG_CHE},
                          Case{BATTLE_MODE_SS, GAME_LAYER_STARRY_SKY}, Case{BATTLE_MODE_PVP, GAME_LAYER_NONE}}) {
        SCOPED_TRACE(c.mode);
        world()->setBattleMode(c.mode);
        // Reset for each case, or the layer requested by the case before could pass for this
        // one's.
        world()->setGameOpenLayer(GAME_LAYER_NONE);
        cvPlanishLayer* defeat = battle_ui::Open<cvPlanishLayer>("cvPlanishLayer");
        ASSERT_NE(defeat, nullptr);
        EXPECT_TRUE(hasLose(defeat));
        // Nobody presses anything: two frames are enough for the animation to start, and its start
        // is the signal that sends the player back and removes the armature.
        eng::testing::stepFrames(2);
        EXPECT_EQ(world()->getGameOpenLayer(), c.layer);
        EXPECT_FALSE(hasLose(defeat)) << "the armature has gone";
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(ResultScreensTest, ThePausePopupClearsThePause) {
    // The pause flag is in the game world and not in the popup, so a popup that closed without
    // clearing it would leave the battle standing still.
    world()->setBattlePause(true);
    cvBattlePauseLayer* popup = cvBattlePauseLayer::create();
    kxUIMgr::GetUILayer()->addChild(popup);
    popup->OnBtnContinus(nullptr);
    EXPECT_FALSE(world()->getBattlePause());
    EXPECT_EQ(popup->getParent(), nullptr);
    // Paused again, because the first button has already cleared the flag and the second must be
    // seen to do so by itself.
    world()->setBattlePause(true);
    popup = cvBattlePauseLayer::create();
    kxUIMgr::GetUILayer()->addChild(popup);
    popup->OnBtnClose(nullptr);
    EXPECT_FALSE(world()->getBattlePause());
    // Closing differs from continuing in this request: it gives up the battle for the main scene,
    // and still has to clear the pause for the next one.
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
}

}  // namespace
