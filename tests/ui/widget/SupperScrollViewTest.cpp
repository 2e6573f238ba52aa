/*
 * Builds lists of plain items, drives them with injected touches and stepped frames, and checks
 * where the inner container comes to rest. Most checks read the container's y: with ten items of
 * 100 in a view of 300 it is -700 when item 0's top meets the view's top, and rises towards 0 as
 * the list scrolls on. After a touch the list may coast or bounce, then aligns by gliding until an
 * item's top is on the view's top. Frames have to be stepped for this motion, as a release only
 * starts it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/testing/TouchInjector.h"
#include "ui/widget/SupperScrollView.h"

namespace {

class SupperScrollViewTest : public WidgetTest {
protected:
    // A 200 x 300 list at the window's origin with `count` items of 200 x `h`.
    SupperScrollView* list(int count, float h = 100, eng::gui::ScrollDirection dir = eng::gui::SCROLLVIEW_DIR_VERTICAL) {
        eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
        scene->addChild(group);
        SupperScrollView* v = SupperScrollView::create();
        v->setDirection(dir);
        v->setContentSize(eng::Size(200, 300));
        for (int i = 0; i < count; ++i) {
            eng::gui::Layout* item = eng::gui::Layout::create();
            // `h` is the length along the scroll direction, so a horizontal list with 150 gets
            // items of 150 x 300.
            item->setContentSize(dir == eng::gui::SCROLLVIEW_DIR_VERTICAL ? eng::Size(200, h) : eng::Size(h, 300));
            v->insertItem(item, static_cast<unsigned int>(i));
        }
        group->addWidget(v);
        return v;
    }
    static float y(SupperScrollView* v) { return v->getInnerContainer()->getPositionY(); }
    // The cast is unchecked and the index has to be below the item count.
    static eng::Node* item(SupperScrollView* v, unsigned int i) {
        return static_cast<eng::Node*>(v->getItems()->objectAtIndex(i));
    }
};

TEST_F(SupperScrollViewTest, ItemsStackFromTheTopAndTheContainerGrowsToHoldThem) {
    SupperScrollView* v = list(10);
    EXPECT_EQ(v->getInnerContainerSize(), eng::Size(200, 1000));
    EXPECT_EQ(y(v), -700.0f);  // its top on the view's top
    // Items hang from their upper left corner, so item i's y is its top: 1000 - 100 x i, which
    // gives 700 for item 3.
    EXPECT_EQ(item(v, 0)->getPosition(), eng::Point(0, 1000));
    EXPECT_EQ(item(v, 3)->getPosition(), eng::Point(0, 700));
    EXPECT_EQ(item(v, 3)->getAnchorPoint(), eng::Point(0, 1));
    eng::gui::Layout* extra = eng::gui::Layout::create();
    extra->setContentSize(eng::Size(200, 100));
    v->insertItem(extra, 1);
    EXPECT_EQ(item(v, 1), extra);
    EXPECT_EQ(extra->getParent(), v->getInnerContainer());
    EXPECT_EQ(v->getInnerContainerSize().height, 1100.0f);
    v->removeItem(1);
    EXPECT_EQ(extra->getParent(), nullptr);
    EXPECT_EQ(v->getItems()->count(), 10u);
    v->removeItem(99);  // nothing there
    EXPECT_EQ(v->getItems()->count(), 10u);

    SupperScrollView* h = list(3, 150, eng::gui::SCROLLVIEW_DIR_HORIZONTAL);
    // Two items of 150 lie before item 2, hence x = 300; three of them make the container 450
    // wide.
    EXPECT_EQ(item(h, 2)->getPosition(), eng::Point(300, 0));
    EXPECT_EQ(h->getInnerContainerSize(), eng::Size(450, 300));
}

TEST_F(SupperScrollViewTest, AfterAReleaseTheListGlidesHalfTheRestAFrameThenSnapsOntoTheItem) {
    SupperScrollView* v = list(10);
    // At -670 the view's top is at 300 + 670 = 970 in the container, while item 0's top is at
    // 1000.
    v->getInnerContainer()->setPositionY(-670);  // the view's top 30 below item 0's top
    eng::testing::tap(eng::Point(100, 150));     // no slide: no coasting
    EXPECT_FALSE(v->isAutoScrolling());
    ASSERT_TRUE(v->isAlignPending());
    EXPECT_EQ(v->getSelectedItem(), item(v, 0));
    float rest = 30.0f;
    // The rest goes 30, 15, 7.5, 3.75, 1.875, 0.9375, so the loop takes five frames and leaves the
    // snap to a sixth.
    while (rest >= 1.0f) {
        frame();
        rest /= 2.0f;
        EXPECT_FLOAT_EQ(y(v), -700.0f + rest);  // 15, 7.5, 3.75 ...
    }
    frame();  // the rest is under a point: exactly onto the item
    EXPECT_FALSE(v->isAlignPending());
    EXPECT_EQ(y(v), -700.0f);
}

TEST_F(SupperScrollViewTest, ASlideOfAtMostSixteenMillisecondsDoesNotCoast) {
    SupperScrollView* v = list(10);
    eng::testing::touchBegan(eng::Point(100, 100));
    // The step between touch and move sets the slide's duration. Here it is 10 ms, so even 120
    // points of travel start no coasting and alignment is due at once.
    eng::testing::stepFrames(1, 0.01f);
    eng::testing::touchMoved(eng::Point(100, 220));
    eng::testing::touchEnded(eng::Point(100, 220));
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_TRUE(v->isAlignPending());
}

TEST_F(SupperScrollViewTest, ASlideCoastsFromItsSpeedAndAlignsOnceTheSpeedIsDownTo200) {
    SupperScrollView* v = list(10);
    eng::testing::touchBegan(eng::Point(100, 20));
    eng::testing::stepFrames(1, 0.2f);
    eng::testing::touchMoved(eng::Point(100, 340));
    eng::testing::touchEnded(eng::Point(100, 340));  // 320 points in 0.2 s: 320 / 640 x 1000 = 500
    // The container follows the finger one to one during the slide: -700 + 320.
    EXPECT_EQ(y(v), -380.0f);
    ASSERT_TRUE(v->isAutoScrolling());
    // 50 ms frames: the average speed of each, 475, 425, 375, 325, 275, times 0.05.
    for (float expected : {23.75f, 21.25f, 18.75f, 16.25f, 13.75f}) {
        // The speed falls by 1000 a second, 50 in each of these frames. The first goes from 500 to
        // 450, so it covers 475 x 0.05 = 23.75 points.
        float before = y(v);
        eng::testing::stepFrames(1, 0.05f);
        EXPECT_NEAR(y(v) - before, expected, 1e-3);
    }
    EXPECT_TRUE(v->isAutoScrolling());
    eng::testing::stepFrames(1, 0.05f);  // 500 - 1000 x 0.3 = 200
    EXPECT_FALSE(v->isAutoScrolling());
    // The five steps add up to 93.75, and -380 + 93.75 = -286.25. The sixth frame, which brings
    // the speed down to 200, ends the coasting without moving the list.
    EXPECT_NEAR(y(v), -286.25f, 1e-3);
    EXPECT_EQ(v->getSelectedItem(), item(v, 4));  // its top (600) is nearest the view's top (586.25)
    // The limit of 20 makes a glide that never ends fail the next check instead of hanging the
    // test. The end is 300 - 600 = -300.
    for (int i = 0; i < 20 && v->isAlignPending(); ++i) eng::testing::stepFrames(1, 0.05f);
    EXPECT_EQ(y(v), -300.0f);
}

TEST_F(SupperScrollViewTest, AListThatFitsTheViewNeverAligns) {
    // Two items of 100 fill 200 of the view's 300, so there is nothing to align and no item gets
    // selected.
    SupperScrollView* v = list(2);
    eng::testing::touchBegan(eng::Point(100, 100));
    eng::testing::touchMoved(eng::Point(100, 130));
    eng::testing::touchEnded(eng::Point(100, 130));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(v->isAlignPending());
    EXPECT_EQ(v->getSelectedItem(), nullptr);
    EXPECT_EQ(y(v), 0.0f);  // bounced back to the top
}

TEST_F(SupperScrollViewTest, APullPastTheEndMovesFreelyBouncesBackAndThenAligns) {
    SupperScrollView* v = list(10);
    eng::testing::touchBegan(eng::Point(100, 200));
    eng::testing::touchMoved(eng::Point(100, 100));  // 100 past the top
    EXPECT_EQ(y(v), -800.0f);
    eng::testing::touchEnded(eng::Point(100, 100));
    EXPECT_TRUE(v->isBouncing());
    // Either state keeps the loop going, since the alignment follows the bounce.
    for (int i = 0; i < 60 && (v->isBouncing() || v->isAlignPending()); ++i) frame();
    EXPECT_EQ(y(v), -700.0f);
    EXPECT_EQ(v->getSelectedItem(), item(v, 0));
}

TEST_F(SupperScrollViewTest, JumpingMovesTheContainerToTheItemThenGlidesToIt) {
    SupperScrollView* v = list(10);
    v->jumpToItem(3);  // item 3's top is at 700
    // At -700 item 3's top is on the view's lower edge, 300 below its place. Halving that rest
    // takes ten frames with the snap, well inside the limit of 30.
    EXPECT_EQ(y(v), -700.0f);
    EXPECT_TRUE(v->isAlignPending());
    for (int i = 0; i < 30 && v->isAlignPending(); ++i) frame();
    EXPECT_EQ(y(v), 300.0f - 700.0f);
    v->setAutoAlignEnaled(false);
    // With alignment off the call leaves the container where the last glide ended.
    v->scrollToItem(0);
    frame();
    EXPECT_EQ(y(v), -400.0f);  // alignment off: no glide
}

TEST_F(SupperScrollViewTest, TheScriptHandlerIdsAreOnlyKept) {
    SupperScrollView* v = list(1);
    // -1 stands for no handler, and removing a handler brings it back.
    EXPECT_EQ(v->getMoveEndHandler(), -1);
    v->addMoveEndEventForLua(7);
    v->addMovingEventForLua(9);
    EXPECT_EQ(v->getMoveEndHandler(), 7);
    EXPECT_EQ(v->getMovingHandler(), 9);
    v->removeMoveEndEventForLua();
    EXPECT_EQ(v->getMoveEndHandler(), -1);
}

}  // namespace
