/*
 * Checks how a scroll view limits, animates and drags the position of its container. The offset is
 * the container's position inside the view, so it runs from view size minus content size up to
 * zero. Tests set offsets directly or inject touches in scene coordinates, then read the offset
 * back and compare it with what the listener recorded. Animated moves and the glide back after a
 * release need stepped frames, while direct changes and drags show at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/testing/Frames.h"
#include "engine/testing/TouchInjector.h"

namespace {

class Listener : public eng::ScrollViewDelegate {
public:
    // Reads the offset back from the view during the callback, so an entry shows the position
    // already applied at that moment.
    void scrollViewDidScroll(eng::ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(eng::ScrollView*) override { ++zooms; }
    std::vector<eng::Point> offsets;
    int zooms = 0;
};

class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    // A 200x100 view at (100,100) over a 200x400 container, in the scene.
    eng::ScrollView* tallView() {
        // With these sizes the vertical offset runs from 100 - 400 = -300 to 0, and the horizontal
        // range is just 0 because both widths are 200. The view opens at (0, 0).
        eng::ScrollView* view = eng::ScrollView::create(eng::Size(200, 100));
        view->getContainer()->setContentSize(eng::Size(200, 400));
        view->setPosition(100, 100);
        view->setDelegate(&listener);
        scene->addChild(view);
        return view;
    }
    eng::Scene* scene = nullptr;
    Listener listener;
};

TEST_F(ScrollViewTest, OffsetsRunFromTheFarEndToZeroAndShortContentRestsOnTheTopLeft) {
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(200, 100));
    EXPECT_EQ(view->getViewSize(), eng::Size(200, 100));
    EXPECT_EQ(view->getContentSize(), eng::Size(200, 100));
    EXPECT_EQ(view->getContainer()->getParent(), view);
    view->setDelegate(&listener);

    view->getContainer()->setContentSize(eng::Size(500, 300));
    // View size minus content size: 200 - 500 = -300 and 100 - 300 = -200.
    EXPECT_EQ(view->minContainerOffset(), eng::Point(-300, -200));
    EXPECT_EQ(view->maxContainerOffset(), eng::Point(0, 0));
    // Each axis is limited by itself: x 40 comes down to 0 and y -250 comes up to -200.
    EXPECT_EQ(view->restingOffset(eng::Point(40, -250)), eng::Point(0, -200));
    EXPECT_EQ(view->restingOffset(eng::Point(-10, -20)), eng::Point(-10, -20));

    view->setZoomScale(2.0f);
    EXPECT_EQ(listener.zooms, 1);
    // The scaled content counts: 500 x 300 at scale 2 is 1000 x 600, so 200 - 1000 = -800 and 100
    // - 600 = -500.
    EXPECT_EQ(view->minContainerOffset(), eng::Point(-800, -500));
    view->setZoomScale(1.0f);

    // A container smaller than the view: its top-left corner stays on the view's.
    view->getContainer()->setContentSize(eng::Size(100, 40));
    // For content smaller than the view the minimum, (200 - 100, 100 - 40), lies above the maximum
    // of zero, so a plain clamp has no valid range. The resting offset then is x 0 for the left
    // edge and y 60 for the top edge.
    EXPECT_EQ(view->minContainerOffset(), eng::Point(100, 60));
    EXPECT_EQ(view->restingOffset(eng::Point(-30, -30)), eng::Point(0, 60));

    // A direct offset is taken as given and not limited to the resting range, which here would
    // give (0, 60).
    view->setContentOffset(eng::Point(-12, -34));
    EXPECT_EQ(view->getContentOffset(), eng::Point(-12, -34));
    EXPECT_EQ(view->getContainer()->getPosition(), eng::Point(-12, -34));
    // One entry in all: the zoom and content size changes above did not report a scroll.
    EXPECT_EQ(listener.offsets, (std::vector<eng::Point>{eng::Point(-12, -34)}));

    // Nodes added to the view go into the container.
    eng::Sprite* item = eng::Sprite::create();
    view->addChild(item, 3, 77);
    EXPECT_EQ(item->getParent(), view->getContainer());
    EXPECT_EQ(item->getTag(), 77);
    // The count is that of the container's children; the container itself, a child of the view, is
    // not included.
    EXPECT_EQ(view->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, AnAnimatedOffsetMovesLinearlyAndEndsExactlyOnTheTarget) {
    eng::ScrollView* view = tallView();
    view->setContentOffset(eng::Point(0, -300), true);
    EXPECT_TRUE(view->isAnimatingOffset());
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, 0));
    eng::testing::stepFrames(1, 0.05f);
    // One step of 0.05 s covers a third of the way to -300, so the default animation lasts about
    // 0.15 s.
    EXPECT_NEAR(view->getContentOffset().y, -100.0f, 1e-3);
    // Two of these frames finish the move and the third comes after its end, which is why the
    // listener has three entries and not four.
    eng::testing::stepFrames(3, 0.05f);
    EXPECT_FALSE(view->isAnimatingOffset());
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -300));
    ASSERT_EQ(listener.offsets.size(), 3u);  // one step a frame until the end
    EXPECT_EQ(listener.offsets.back(), eng::Point(0, -300));

    // A change without animation stops a running one.
    view->setContentOffsetInDuration(eng::Point(0, -100), 1.0f);
    view->setContentOffset(eng::Point(0, -50));
    // These frames make 2.5 s, longer than the 1 s animation, so one still running would have
    // carried the view to -100.
    eng::testing::stepFrames(5, 0.5f);
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -50));
    // A duration of zero applies the target at once, without waiting for a frame.
    view->setContentOffsetInDuration(eng::Point(0, -20), 0.0f);
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -20));
}

TEST_F(ScrollViewTest, AFingerDragsTheContainerAlongTheDirectionAndAReleasePastAnEndGlidesBack) {
    eng::ScrollView* view = tallView();
    view->setDirection(eng::ScrollViewDirection::Vertical);
    view->setContentOffset(eng::Point(0, -300));
    // Drops the entry made by positioning the view, so the count below covers just the two drag
    // moves.
    listener.offsets.clear();

    eng::testing::touchBegan(eng::Point(150, 150));
    EXPECT_FALSE(view->isDragging());
    // The finger moves by (10, -30). The vertical direction discards the 10, and -300 - 30 = -330
    // may pass the end while the view is bounceable.
    eng::testing::touchMoved(eng::Point(160, 120));
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -330));  // only along y
    // Up by 70 from the last touch point: -330 + 70 = -260.
    eng::testing::touchMoved(eng::Point(160, 190));
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -260));
    EXPECT_EQ(listener.offsets.size(), 2u);
    eng::testing::touchEnded(eng::Point(160, 190));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -260));  // inside the offsets: it stays
    EXPECT_FALSE(view->isAnimatingOffset());

    // Pulled 40 points past the top end: back in kBounceDuration.
    view->setContentOffset(eng::Point(0, -300));
    eng::testing::touchBegan(eng::Point(150, 190));
    eng::testing::touchMoved(eng::Point(150, 150));
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -340));
    eng::testing::touchEnded(eng::Point(150, 150));
    EXPECT_TRUE(view->isAnimatingOffset());
    eng::testing::stepSeconds(eng::ScrollView::kBounceDuration, 0.05f);
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -300));

    // Not bounceable: held within the offsets while dragging.
    view->setBounceable(false);
    eng::testing::touchBegan(eng::Point(150, 190));
    // A move of -80 would lead to -380, but without bounce the drag is held at the end, -300. The
    // cancel therefore has nothing to glide back from.
    eng::testing::touchMoved(eng::Point(150, 110));
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, -300));
    eng::testing::touchCancelled();
    EXPECT_FALSE(view->isAnimatingOffset());
}

TEST_F(ScrollViewTest, OnlyATouchInsideTheVisibleViewIsClaimed) {
    eng::ScrollView* view = tallView();
    eng::Point before = view->getContentOffset();
    // The view spans x 100 to 300. The y values lie within it, and the move of 40 would shift the
    // offset if the touch were claimed.
    eng::testing::touchBegan(eng::Point(350, 150));  // right of the view
    eng::testing::touchMoved(eng::Point(350, 190));
    eng::testing::touchEnded(eng::Point(350, 190));
    EXPECT_EQ(view->getContentOffset(), before);

    view->setVisible(false);
    eng::testing::touchBegan(eng::Point(150, 150));
    eng::testing::touchMoved(eng::Point(150, 190));
    eng::testing::touchEnded(eng::Point(150, 190));
    EXPECT_EQ(view->getContentOffset(), before);

    // A finger that leaves the view stops dragging; the container stays put.
    view->setVisible(true);
    view->setDirection(eng::ScrollViewDirection::Both);
    eng::testing::touchBegan(eng::Point(150, 150));
    eng::testing::touchMoved(eng::Point(140, 140));
    EXPECT_EQ(view->getContentOffset(), before + eng::Point(-10, -10));
    EXPECT_TRUE(view->isDragging());
    // The view's bottom edge is at y 100, so y 50 is outside. This move ends the drag without
    // being applied; otherwise the offset would change by (10, -90).
    eng::testing::touchMoved(eng::Point(150, 50));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), before + eng::Point(-10, -10));
    eng::testing::touchCancelled();
}

}  // namespace
