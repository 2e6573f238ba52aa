/*
 * Checks a band that clips its content and carries labels across itself in timed runs. The band
 * joins the running scene first, then takes labels as children, and each test steps time to follow
 * them. Clip size and positions are in design points, while the scissor is in frame pixels, so the
 * GL view's scale comes between the two.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Label.h"
#include "ui/widget/TrottingHorseLampLabel.h"

namespace {

class MarqueeTest : public WidgetTest {
protected:
    static eng::GLView* gl() { return eng::Director::getInstance()->getOpenGLView(); }
};

TEST_F(MarqueeTest, TheScissorIsInPixelsAndKeepsItsSizeHoweverOftenTheBandMoves) {
    // 1920 / 1280 = 1.5, so the default clip of 1280 x 720 becomes a scissor of 1920 x 1080.
    gl()->setFrameSize(eng::Size(1920, 1080));  // GL view scale 1.5
    TrottingHorseLampLabel* band = TrottingHorseLampLabel::create();
    EXPECT_EQ(band->GetClipWidth(), 1280);
    EXPECT_EQ(band->GetClipHeight(), 720);
    band->ShowInCurrentScene(5);
    // The last position is (40, 20). Scaling the stored size anew on each move would make the
    // scissor grow by 1.5 every time.
    for (int i = 0; i < 5; ++i) band->setPosition(10.0f * static_cast<float>(i), 20);
    EXPECT_EQ(band->GetScissorX(), 60);  // 40 x 1.5
    EXPECT_EQ(band->GetScissorY(), 30);
    EXPECT_EQ(band->GetScissorWidth(), 1920);
    EXPECT_EQ(band->GetScissorHeight(), 1080);

    band->setContentSize(eng::Size(200, 100));
    // The corner is (-60, -30) in points, times 1.5. The content size shifts this corner through
    // the anchor but leaves the scissor's size to the clip size.
    band->setAnchorPoint(eng::Point(0.5f, 0.5f));  // the corner: (40 - 100, 20 - 50)
    EXPECT_EQ(band->GetScissorX(), -90);
    EXPECT_EQ(band->GetScissorY(), -45);
    EXPECT_EQ(band->GetScissorWidth(), 1920);

    // Clearing first leaves just the next frame's entry. The scissor must be off again after
    // drawing, or nodes drawn later would be clipped too.
    gl()->clearScissorHistory();
    frame();
    ASSERT_EQ(gl()->getScissorHistory().size(), 1u);
    EXPECT_EQ(gl()->getScissorHistory()[0].pixels, eng::Rect(-90, -45, 1920, 1080));
    EXPECT_FALSE(gl()->isScissorEnabled());
}

TEST_F(MarqueeTest, ALabelCrossesTheBandRightToLeftInTheRunTimeThenGoes) {
    TrottingHorseLampLabel* band = TrottingHorseLampLabel::create();
    band->ShowInCurrentScene(1);
    band->AddInformation("News of the day", "Arial", 24, 400, 30, MOVE_DIR_RIGHT_TO_LEFT);
    ASSERT_EQ(band->getChildrenCount(), 1u);
    eng::Label* label = static_cast<eng::Label*>(band->getChildren()->objectAtIndex(0));
    EXPECT_EQ(label->getPosition(), eng::Point(1280, 360));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Center);
    EXPECT_EQ(label->getDimensions(), eng::Size(400, 30));
    eng::testing::stepSeconds(5.0, 0.1f);
    // The label starts with its left edge on the band's right edge and has to travel the band's
    // 1280 plus its own 400 to be gone. Half of that leaves it at 440.
    EXPECT_NEAR(label->getPositionX(), 1280.0f - 1680.0f / 2.0f, 1.0f);  // 1680 points in 10 s
    // The extra 0.1 s carries the run past its end at 10 s, where the label is removed.
    eng::testing::stepSeconds(5.1, 0.1f);
    EXPECT_EQ(band->getChildrenCount(), 0u);
}

TEST_F(MarqueeTest, ABottomToTopLabelIsRedAndRisesTwiceTheBandsHeight) {
    TrottingHorseLampLabel* band = TrottingHorseLampLabel::create();
    band->SetClipSize(600, 200);
    band->SetRunTime(2.0f);
    band->ShowInCurrentScene(1);
    band->AddInformation("Up", "Arial", 24, 300, 40, MOVE_DIR_BOTTOM_TO_TOP);
    band->AddInformation("Nowhere", "Arial", 24, 300, 40, 7);  // no such direction
    ASSERT_EQ(band->getChildrenCount(), 1u);
    eng::Label* label = static_cast<eng::Label*>(band->getChildren()->objectAtIndex(0));
    EXPECT_EQ(label->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(label->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Top);
    eng::testing::stepSeconds(1.0, 0.1f);
    // The whole rise is 2 x 200 = 400 points in 2 s, so 200 after one second.
    EXPECT_NEAR(label->getPositionY(), 200.0f, 1.0f);
}

TEST_F(MarqueeTest, ItJoinsTheSceneOnceAndLeavesWithoutCleanUp) {
    TrottingHorseLampLabel* band = TrottingHorseLampLabel::create();
    band->ShowInCurrentScene(3);
    // The second call changes nothing: the band keeps its z order of 3.
    band->ShowInCurrentScene(4);
    EXPECT_TRUE(band->IsShown());
    EXPECT_EQ(band->getParent(), scene);
    EXPECT_EQ(band->getZOrder(), 3);
    band->AddInformation("Still running", "Arial", 24, 400, 30, MOVE_DIR_RIGHT_TO_LEFT);
    // Keeps the band alive while no parent holds it; the release at the end balances this.
    band->retain();
    band->HideFromParent();
    EXPECT_FALSE(band->IsShown());
    EXPECT_EQ(band->getParent(), nullptr);
    band->HideFromParent();  // without a parent: nothing
    band->ShowInCurrentScene(3);
    eng::testing::stepSeconds(1.0, 0.1f);
    eng::Node* label = static_cast<eng::Node*>(band->getChildren()->objectAtIndex(0));
    // One second of the run moves the label about 168 points, to around 1112. A clean-up on
    // leaving would have left it at 1280.
    EXPECT_LT(label->getPositionX(), 1280.0f);  // its run went on: no clean-up stopped it
    band->release();
}

}  // namespace
