// The world maps: the eight region buttons of the reachable worlds (every
// world of the table, the last two too), the taps that open a zone map or
// the note of worlds still to come, the tutorial's highlight, and the
// first-generation carousel with its dark cells.
#include <gtest/gtest.h>

#include "battle/maps/MapsFixture.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/maps/cvWorldMapLayer.h"
#include "battle/maps/cvWorldMapLineLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/maps/kxWorldMapLayer.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/TouchInjector.h"
#include "state/entity/kxTask.h"
#include "ui/GuideManager.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"

namespace {

// Checks two kinds of world map over a table with one chapter in each of eight worlds. A world
// needs progress in its chapter to be reachable, and on kxWorldMapLayer a high enough level too;
// that map hides the buttons of the others, while the carousel of cvWorldMapLayer darkens their
// cells. Choosing a reachable world closes the map and opens a zone map with that world's id, or
// puts up a note when the world is still to come. Progress and the tutorial task are set before a
// map is opened.
class WorldMapTest : public MapsTest {
protected:
    void SetUp() override {
        MapsTest::SetUp();
        // One chapter in each of the eight worlds.
        writeChapters({{1011}, {2011}, {3011}, {4011}, {5011}, {6011}, {7011}, {8011}});
    }
    static kxWorldMapLayer* open() { return battle_ui::Open<kxWorldMapLayer>("kxWorldMapLayer"); }
    // Asks for the eight world ids in rising order, so the result compares as a sorted list. These
    // ids must have a button, since the pointer is used unchecked.
    static std::vector<int> shownWorlds(kxWorldMapLayer* map) {
        std::vector<int> worlds;
        for (int w = 1000; w <= 8000; w += 1000) {
            if (map->ButtonOfWorld(w)->isVisible()) worlds.push_back(w);
        }
        return worlds;
    }
    // Gives a marker text when no note is up, so a missing note fails the comparison instead of
    // crashing on a null pointer.
    static std::string noteText() {
        NoteBox* note = kxUIMgr::FindUI<NoteBox>();
        return note && note->mLableText ? note->mLableText->getString() : std::string("(no note)");
    }
};

TEST_F(WorldMapTest, EachWorldHasItsFixedButton) {
    kxWorldMapLayer* map = open();
    ASSERT_NE(map, nullptr);
    // Button numbers count from 1 and the array from 0, so world 1000 has button 6, held in
    // mBtn[5].
    const int buttonOf[8] = {6, 2, 1, 3, 7, 8, 5, 4};  // worlds 1000 .. 8000 -> mBtnN
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(map->ButtonOfWorld((k + 1) * 1000), map->mBtn[buttonOf[k] - 1]) << (k + 1) * 1000;
    }
    EXPECT_EQ(map->ButtonOfWorld(1500), nullptr);
    EXPECT_EQ(map->ButtonOfWorld(9000), nullptr);
}

TEST_F(WorldMapTest, AButtonShowsWhenItsWorldHasProgressAndTheLevelReachesIt) {
    {
        kxWorldMapLayer* map = open();
        EXPECT_TRUE(shownWorlds(map).empty()) << "no progress at all";
        // Removed so that the next step opens a new map, with the progress changed in between.
        map->removeFromParent();
    }
    battle_ui::Progress({{1011, 1}, {2011, 1}});
    {
        kxWorldMapLayer* map = open();
        EXPECT_EQ(shownWorlds(map), std::vector<int>{1000}) << "world 2000 needs level 10";
        map->removeFromParent();
    }
    // Every world of the table shows, the last two too.
    player->setLevel(10);
    // This call names only worlds 3000 to 8000, yet 1000 and 2000 show below as well: progress
    // adds to what was there. World 2000 appears because level 10 now meets its limit.
    battle_ui::Progress({{3011, 1}, {4011, 1}, {5011, 1}, {6011, 1}, {7011, 1}, {8011, 1}});
    kxWorldMapLayer* map = open();
    EXPECT_EQ(shownWorlds(map), (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}));
}

TEST_F(WorldMapTest, ATapOpensTheZoneMapOfItsWorldOrTheNoteOfWorldsToCome) {
    player->setLevel(10);
    battle_ui::Progress({{1011, 1}, {2011, 1}, {5011, 1}});
    kxWorldMapLayer* map = open();
    eng::testing::stepFrames(1);
    // World 5000 has progress and its button shows, but the tap leads to the note: a visible
    // button does not mean that the world can be entered.
    ASSERT_TRUE(eng::testing::tapCentreOf(map->ButtonOfWorld(5000)));
    EXPECT_EQ(noteText(), UiText("UI_CommonInfo_ToBeContinue"));
    EXPECT_EQ(kxUIMgr::FindUI<cvZoneMapLayer>(), nullptr);
    kxUIMgr::FindUI<NoteBox>()->removeFromParent();

    // A disabled region is still to come as well.
    map->ButtonOfWorld(1000)->setEnabled(false);
    // The handler is called directly because a disabled button takes no tap. Button 6 belongs to
    // world 1000.
    map->OnBtn6(nullptr);
    EXPECT_EQ(noteText(), UiText("UI_CommonInfo_ToBeContinue"));
    kxUIMgr::FindUI<NoteBox>()->removeFromParent();
    map->ButtonOfWorld(1000)->setEnabled(true);

    ASSERT_TRUE(eng::testing::tapCentreOf(map->ButtonOfWorld(2000)));
    EXPECT_EQ(kxUIMgr::FindUI<kxWorldMapLayer>(), nullptr) << "the world map goes first";
    cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetWorldId(), 2000);
}

TEST_F(WorldMapTest, TheTutorialHighlightsWorldOneThousand) {
    battle_ui::Progress({{1011, 1}});
    kxTask* task = kxTask::Create();
    task->setTaskId(108004);
    task->setTaskState(2);
    player->AddTask(task);
    kxWorldMapLayer* map = open();
    // Right after opening, the highlight is not on the button yet. It arrives with a later step of
    // time, which is why the clock is stepped before the second check.
    EXPECT_NE(GuideManager::GetInst()->GetGuideTarget(), map->ButtonOfWorld(1000));
    eng::testing::stepSeconds(0.05f);
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), map->ButtonOfWorld(1000));
}

TEST_F(WorldMapTest, TheFirstGenerationMapDarkensLockedWorldsAndOpensTheOthers) {
    // The bundled cell file is the zone map's chapter cell (which the carousel
    // leaves as it is); here it is a world cell.
    folders.writeResource("data/ccb/chongwu/zhandou/ditu1.ccbi",
                          "<layout version=\"1\"><node class=\"cvWorldMapLineLayer\">"
                          "<node class=\"Node\" member=\"mRootNode\" size=\"300,200\">"
                          "<node class=\"Sprite\" member=\"mBgIcon\" size=\"300,200\"/>"
                          "<node class=\"Sprite\" member=\"mDarkMask\" size=\"300,200\"/>"
                          "<node class=\"Sprite\" member=\"mLockIcon\" size=\"40,40\"/>"
                          "<node class=\"Label\" member=\"mInstanceName\" text=\"\" fontSize=\"20\"/>"
                          "</node></node></layout>");
    battle_ui::Progress({{2011, 1}});
    auto* map = dynamic_cast<cvWorldMapLayer*>(kxUIMgr::CreateUI(cvZoneMapLayer::kWorldMapLayout, kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(cvWorldMapLayer::IsInstUnlock(1)) << "true means locked";
    EXPECT_FALSE(cvWorldMapLayer::IsInstUnlock(2));
    for (int key = 1; key <= 8; ++key) {
        ASSERT_NE(map->GetWidget(key), nullptr) << "one cell a world: " << key;
        // The carousel's widget wraps the cell, which hangs under it with tag 101. Keys 1 to 8
        // stand for worlds 1000 to 8000.
        auto* cell = dynamic_cast<cvWorldMapLineLayer*>(map->GetWidget(key)->getChildByTag(101));
        ASSERT_NE(cell, nullptr) << "the bundled cell layout is a world cell";
        ASSERT_NE(cell->mDarkMask, nullptr);
        // Only world 2 has progress, from chapter 2011, so its cell alone is without mask and
        // lock.
        EXPECT_EQ(cell->mDarkMask->isVisible(), key != 2) << key;
        ASSERT_NE(cell->mLockIcon, nullptr);
        EXPECT_EQ(cell->mLockIcon->isVisible(), key != 2) << key;
        ASSERT_NE(cell->mInstanceName, nullptr);
        EXPECT_EQ(cell->mInstanceName->getString(), "World " + std::to_string(key));
    }
    // A dark cell ignores its touch; an open one opens its zone map.
    map->TouchEventCallFunc(map->GetWidget(1), eng::gui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(kxUIMgr::FindUI<cvZoneMapLayer>(), nullptr);
    map->TouchEventCallFunc(map->GetWidget(2), eng::gui::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(kxUIMgr::FindUI<cvZoneMapLayer>(), nullptr) << "only the end of a touch";
    // Key 2 becomes world id 2000, and the carousel is gone once the zone map is up.
    map->TouchEventCallFunc(map->GetWidget(2), eng::gui::TOUCH_EVENT_ENDED);
    ASSERT_NE(kxUIMgr::FindUI<cvZoneMapLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvZoneMapLayer>()->GetWorldId(), 2000);
    EXPECT_EQ(kxUIMgr::FindUI<cvWorldMapLayer>(), nullptr);
}

TEST_F(WorldMapTest, TheFirstGenerationFormationTabOpensTheFormationScreen) {
    auto* map = dynamic_cast<cvWorldMapLayer*>(kxUIMgr::CreateUI(cvZoneMapLayer::kWorldMapLayout, kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(map, nullptr);
    map->OnBtnPK(nullptr, 0);
    EXPECT_EQ(map->GetSelectedTab(), 1);
    // Tab 1 was selected just before, so the change to 4 is known to come from this handler.
    map->OnBtnBuZhen(nullptr, 0);
    EXPECT_EQ(map->GetSelectedTab(), 4);
    EXPECT_NE(kxUIMgr::FindUI<cvCardLayoutLayer>(), nullptr);
}

}  // namespace
