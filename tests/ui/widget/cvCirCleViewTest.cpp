/*
 * Places items on an elliptical ring, turns it by angle or by drag, and checks each item's
 * position, depth and look. Item i of n stands at the ring's angle plus i x 360 / n degrees, and
 * an item at 0 is in front. A drag of 1200 points is one full turn, 0.3 degrees a point. A release
 * after a turn starts an alignment, which needs both the clock and the frames to advance, and the
 * aligned item is then reported to the recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/TouchInjector.h"
#include "ui/widget/cvCirCleView.h"

namespace {

// Keeps the touch events and the aligned items in the order they arrive. The item pointers are not
// retained, so they serve for comparison while the ring is alive. Touches are stored as numbers: 0
// began, 1 moved, 2 ended, 3 cancelled.
class Recorder : public eng::Ref {
public:
    void onItem(eng::Ref*, eng::gui::TouchEventType type) { touches.push_back(type); }
    void onAligned(eng::Ref* item) { aligned.push_back(item); }
    std::vector<int> touches;
    std::vector<eng::Ref*> aligned;
};

class cvCirCleViewTest : public WidgetTest {
protected:
    // An 800 x 400 ring covering (240, 160) to (1040, 560), its centre at
    // (640, 360), with `count` 100 x 100 items.
    cvCirCleView* ring(int count) {
        eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
        scene->addChild(group);
        cvCirCleView* r = cvCirCleView::create(eng::Size(800, 400));
        r->setPosition(240, 160);
        for (int i = 0; i < count; ++i) {
            eng::gui::Layout* item = eng::gui::Layout::create();
            item->setContentSize(eng::Size(100, 100));
            item->setTouchEnabled(true);
            item->addTouchEventListener(&recorder, eng::gui::touchEventSelector(&Recorder::onItem));
            r->InsertItem(item, i);
        }
        r->RegisterAlignCallBackFunc(&recorder, eng::callfuncOSelector(&Recorder::onAligned));
        group->addWidget(r);
        return r;
    }
    // Drags on the ring's empty upper part by dx.
    static void drag(float dx) {
        // 20 points below the ring's upper edge, clear of the items, so the ring itself gets the
        // touch.
        eng::Point start(640, 540);
        eng::testing::touchBegan(start);
        eng::testing::touchMoved(start + eng::Point(dx, 0));
        eng::testing::touchEnded(start + eng::Point(dx, 0));
    }
    Recorder recorder;
    // Alignment measures its progress with this clock, so a test has to advance it before each
    // frame to see the ring turn.
    eng::testing::ManualClock clock;
};

TEST_F(cvCirCleViewTest, TheXOnTheRingIsATriangleWaveOfTheAngle) {
    struct Case {
        int angle;
        float x;
    };
    // The 1200 points are four legs of 300: out to the right, back, out to the left, back. 45
    // degrees is 1200 x 45 / 360 = 150; 120 degrees is 30 past the peak, 300 - 100 = 200. Angles
    // outside 0 to 360 give 0.
    for (Case c : {Case{0, 0}, Case{45, 150}, Case{90, 300}, Case{120, 200}, Case{180, 0}, Case{240, -200},
                   Case{270, -300}, Case{315, -150}, Case{360, 0}, Case{-10, 0}, Case{400, 0}}) {
        EXPECT_FLOAT_EQ(GetXposByAngel(c.angle, 1200), c.x) << c.angle;
    }
}

TEST_F(cvCirCleViewTest, ThreeItemsSitAtZeroAndAThirdAndTwoThirdsOfATurnWithTheirDepth) {
    cvCirCleView* r = ring(3);
    // The ellipse has half axes of 300 across and 100 in depth. At x = 200 this gives e = 74.5,
    // and items 1 and 2 are on the back half, so their depth is 100 + 74.5 = 174.5 of 200.
    float e = 100.0f * std::sqrt(1.0f - (200.0f / 300.0f) * (200.0f / 300.0f));
    struct Expected {
        float x, depth;
    };
    std::vector<Expected> expected = {{0, 0}, {200, 100 + e}, {-200, 100 + e}};
    for (int i = 0; i < 3; ++i) {
        eng::gui::Widget* item = r->GetItem(i);
        float depth = expected[static_cast<size_t>(i)].depth;
        EXPECT_FLOAT_EQ(item->getPositionX(), expected[static_cast<size_t>(i)].x) << i;
        EXPECT_FLOAT_EQ(item->getPositionY(), depth) << i;
        // Items nearer the front are drawn over those behind. For items 1 and 2 the z order is 25,
        // the scale about 0.56 and the opacity 145, each cut down to a whole number where it is an
        // integer.
        EXPECT_EQ(item->getZOrder(), static_cast<int>(200 - depth)) << i;
        EXPECT_FLOAT_EQ(item->getScale(), 1.0f - 0.5f * depth / 200.0f) << i;
        EXPECT_EQ(item->getOpacity(), static_cast<int>(255.0f - depth / 200.0f * 125.0f)) << i;
        EXPECT_EQ(item->getColor(), eng::Color3B(255, 255, 255));
    }
    // The role-creation settings: no fading, black at the back, children tinted too.
    eng::gui::Widget* back = r->GetItem(1);
    eng::gui::Widget* badge = eng::gui::Widget::create();
    back->addChild(badge);
    r->mOpacityDrop = 0;
    r->mBackColor = 0;
    // The two settings are plain fields; resizing lays the items out again and so applies them.
    // The depth now runs from 0 to 100, which is why it is read again for the grey.
    r->SetCircleSize(700, 100);
    float depth = back->getPositionY();
    uint8_t grey = static_cast<uint8_t>(255.0f - 255.0f * depth / 100.0f);
    EXPECT_EQ(back->getOpacity(), 255);
    EXPECT_EQ(back->getColor(), eng::Color3B(grey, grey, grey));
    EXPECT_EQ(badge->getColor(), eng::Color3B(grey, grey, grey));
}

TEST_F(cvCirCleViewTest, InsertingInsideTheKeysMovesTheLaterItemsUp) {
    cvCirCleView* r = ring(2);
    eng::gui::Widget* first = r->GetItem(0);
    eng::gui::Widget* middle = eng::gui::Widget::create();
    r->InsertItem(middle, 0);
    EXPECT_EQ(r->GetItem(0), middle);
    EXPECT_EQ(r->GetItem(1), first);
    eng::gui::Widget* last = eng::gui::Widget::create();
    // Key 9 is beyond the three items, so the new one takes the next key, 3, and no gap arises.
    r->InsertItem(last, 9);
    EXPECT_EQ(r->GetItem(3), last);
    EXPECT_EQ(r->GetItemCount(), 4);
}

TEST_F(cvCirCleViewTest, TheAngleIsKeptInWholeDegreesFromZeroTo359) {
    cvCirCleView* r = ring(2);
    struct Case {
        float in, out;
    };
    // -30 + 360 = 330, and 725.7 - 720 = 5.7 is cut to 5. The fraction is dropped, not rounded, so
    // 359.9 stays below 360.
    for (Case c : {Case{-30, 330}, Case{725.7f, 5}, Case{359.9f, 359}, Case{360, 0}}) {
        r->SetCircleAngle(c.in);
        EXPECT_EQ(r->GetCircleAngle(), c.out) << c.in;
    }
}

TEST_F(cvCirCleViewTest, ADragTurnsTheRingByItsShareOfTwiceTheWidth) {
    cvCirCleView* r = ring(4);
    eng::testing::touchBegan(eng::Point(640, 540));
    eng::testing::touchMoved(eng::Point(790, 540));  // 150 x 360 / 1200
    EXPECT_EQ(r->GetCircleAngle(), 45.0f);
    eng::testing::touchMoved(eng::Point(640 + 1200, 540));  // twice the width: one whole turn
    EXPECT_EQ(r->GetCircleAngle(), 0.0f);
    eng::testing::touchEnded(eng::Point(640 + 1200, 540));
    // A turn that ends with an item exactly in front still goes through alignment; one frame
    // finishes it and makes the callback.
    EXPECT_TRUE(r->IsAligning());
    frame();
    EXPECT_FALSE(r->IsAligning());
    EXPECT_EQ(r->GetCircleAngle(), 0.0f);
    EXPECT_EQ(recorder.aligned, (std::vector<eng::Ref*>{r->GetItem(0)}));
}

TEST_F(cvCirCleViewTest, SmallDragsOnAnItemNeitherTurnTheRingNorTakeItsFocus) {
    cvCirCleView* r = ring(3);
    eng::Point front(690, 410);  // the front item covers (640, 360) to (740, 460)
    eng::testing::touchBegan(front);
    // 5 points are 1.5 degrees, too little for the ring to take the touch from the item.
    eng::testing::touchMoved(front + eng::Point(5, 5));
    EXPECT_EQ(r->GetCircleAngle(), 0.0f);
    eng::testing::touchMoved(front + eng::Point(-5, -5));
    EXPECT_EQ(r->GetCircleAngle(), 0.0f);
    eng::testing::touchEnded(front + eng::Point(-5, -5));
    EXPECT_EQ(recorder.touches, (std::vector<int>{0, 1, 1, 2}));  // the item's own tap
    // The end of the touch sets the angle from where it ended: -5 points are
    // -1.5 degrees, -1 in whole degrees; without a turn there is no alignment.
    EXPECT_EQ(r->GetCircleAngle(), 359.0f);
    EXPECT_FALSE(r->IsAligning());
    // The second half starts from an empty record and angle 0, so that 40 points give exactly 12
    // degrees.
    recorder.touches.clear();
    r->SetCircleAngle(0);

    eng::testing::touchBegan(front);
    eng::testing::touchMoved(front + eng::Point(40, 0));  // 12 degrees: the ring takes over
    EXPECT_EQ(r->GetCircleAngle(), 12.0f);
    eng::testing::touchEnded(front + eng::Point(40, 0));
    EXPECT_EQ(recorder.touches, (std::vector<int>{0, 3}));  // the item's touch is cancelled
    EXPECT_TRUE(r->IsAligning());
}

TEST_F(cvCirCleViewTest, AlignmentTurnsAtTheDragsRateUntilTheNearestItemIsInFront) {
    cvCirCleView* r = ring(4);
    drag(-200);  // -60 degrees: item 1 stands at 30
    EXPECT_EQ(r->GetCircleAngle(), 300.0f);
    ASSERT_TRUE(r->IsAligning());
    // At 300 item 1 stands at 90 + 300 - 360 = 30 and item 0 is 60 away, so item 1 is nearest. The
    // remaining angle is what has to be taken off the ring's angle: 300 - 30 = 270.
    EXPECT_EQ(r->GetTargetIndex(), 1);
    EXPECT_EQ(r->GetRemainingAngle(), 30.0f);
    int frames = 0;
    while (r->IsAligning() && frames < 100) {
        clock.advanceMilliseconds(10);  // 0.3 degrees a millisecond
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 11);  // 30 degrees in 100 ms, then the finishing step
    EXPECT_EQ(r->GetCircleAngle(), 270.0f);
    EXPECT_FLOAT_EQ(r->GetItem(1)->getPositionX(), 0.0f);
    EXPECT_EQ(r->GetFrontItem(), r->GetItem(1));
    EXPECT_EQ(recorder.aligned, (std::vector<eng::Ref*>{r->GetItem(1)}));
}

TEST_F(cvCirCleViewTest, AligningToTheFirstItemEndsAtAngleZero) {
    cvCirCleView* r = ring(4);
    drag(-50);  // -15 degrees: item 0 stands at 345, 15 to go the other way
    EXPECT_EQ(r->GetTargetIndex(), 0);
    // A negative rest turns the ring upwards: 345 + 15 = 360, which has to be stored as 0 to stay
    // in the range.
    EXPECT_EQ(r->GetRemainingAngle(), -15.0f);
    for (int i = 0; i < 20 && r->IsAligning(); ++i) {
        clock.advanceMilliseconds(10);
        frame();
    }
    EXPECT_FALSE(r->IsAligning());
    EXPECT_EQ(r->GetCircleAngle(), 0.0f);
}

}  // namespace
