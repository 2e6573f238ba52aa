/*
 * Creates the shortcut bar from its registered layout and works it by tapping its menu items where
 * they are on screen. One item slides the bar out and back: the slide state and the arrow change
 * with the tap, while the position follows over the next frames. The other three items open a
 * note.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/TouchInjector.h"
#include "ui/NoteBox.h"
#include "ui/widget/cvCeLanLayer.h"

namespace {

class cvCeLanLayerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The cast gives null if the created node is of another class, and the asserts then end
        // the set-up before a test can use it.
        bar = dynamic_cast<cvCeLanLayer*>(kxUIMgr::CreateUI(layoutOf("cvCeLanLayer"), 16));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->mMoveNode, nullptr);
        frame();  // the touch priorities
    }
    // Taps the centre of the menu item bound to the selector, wherever it is now.
    void tapItem(int index) {
        eng::Node* menu = static_cast<eng::Node*>(bar->mMoveNode->getChildren()->objectAtIndex(2));
        eng::MenuItem* item = static_cast<eng::MenuItem*>(menu->getChildren()->objectAtIndex(static_cast<unsigned>(index)));
        const eng::Size& s = item->getContentSize();
        // The item moves with the bar, so its centre is converted at each tap. After a slide it is
        // 140 points further left, and a fixed point would miss it.
        eng::testing::tap(item->convertToWorldSpace(eng::Point(s.width / 2, s.height / 2)));
    }
    // Positions of the items among the menu's children; they have to follow the layout's order.
    static constexpr int kTasks = 0, kMessages = 1, kStore = 2, kShowHide = 3;
    cvCeLanLayer* bar = nullptr;
};

TEST_F(cvCeLanLayerTest, TheButtonSlidesTheBar140PointsLeftIn0Point2SecondsAndBack) {
    EXPECT_FALSE(bar->IsSlidIn());
    tapItem(kShowHide);
    EXPECT_TRUE(bar->IsSlidIn());
    EXPECT_FALSE(bar->mSprArrowIn->isVisible());
    eng::testing::stepSeconds(0.1, 0.02f);
    float x = bar->mMoveNode->getPositionX();
    EXPECT_LT(x, 0.0f);
    EXPECT_GT(x, -70.0f);  // easing in: less than half way at half time
    // 0.1 + 0.15 s is past the 0.2 s of the slide, so the end position can be compared exactly.
    eng::testing::stepSeconds(0.15, 0.02f);
    EXPECT_EQ(bar->mMoveNode->getPosition(), eng::Point(-140, 0));
    tapItem(kShowHide);
    EXPECT_FALSE(bar->IsSlidIn());
    EXPECT_TRUE(bar->mSprArrowIn->isVisible());
    eng::testing::stepSeconds(0.1, 0.02f);
    EXPECT_GT(bar->mMoveNode->getPositionX(), -70.0f);  // easing out: more than half way
    eng::testing::stepSeconds(0.15, 0.02f);
    EXPECT_EQ(bar->mMoveNode->getPosition(), eng::Point(0, 0));
}

TEST_F(cvCeLanLayerTest, ASecondQuickTapStopsTheSlideWhereItIsAndSlidesBackFromThere) {
    tapItem(kShowHide);
    eng::testing::stepSeconds(0.1, 0.02f);
    float x = bar->mMoveNode->getPositionX();
    tapItem(kShowHide);
    EXPECT_EQ(bar->mMoveNode->getPositionX(), x);
    // A single action means that the first slide was stopped; two would both be setting the
    // position. The way back ends at 0, not 140 points from where it was stopped.
    EXPECT_EQ(bar->mMoveNode->numberOfRunningActions(), 1u);
    eng::testing::stepSeconds(0.25, 0.02f);
    EXPECT_EQ(bar->mMoveNode->getPosition(), eng::Point(0, 0));
    EXPECT_TRUE(bar->mSprArrowIn->isVisible());
}

TEST_F(cvCeLanLayerTest, EachShortcutShowsTheComingSoonNote) {
    for (int shortcut : {kTasks, kMessages, kStore}) {
        tapItem(shortcut);
        NoteBox* note = kxUIMgr::FindUI<NoteBox>();
        ASSERT_NE(note, nullptr) << shortcut;
        EXPECT_EQ(note->mLableText->getString(), "Coming soon.");
        EXPECT_FLOAT_EQ(note->mLableText->getFontSize(), 28.0f);  // the default note
        // Without this the next round could find the previous shortcut's note.
        note->removeFromParent();
        frame();
    }
}

}  // namespace
