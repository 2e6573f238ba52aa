/*
 * Checks how touches travel through nested widgets and how a scroll view turns them into movement
 * of its inner container. Injected touches reach the widgets by way of a touch group in the
 * running scene, and a shared recorder keeps the touch and scroll events as plain numbers.
 * Containers hear of a child's touch before the child reports it, which lets a scroll view take
 * over a drag by removing the child's focus. Coasting and bouncing move on when a test steps
 * frames with a given length, so positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/GuiScrollView.h"
#include "engine/Scene.h"
#include "engine/testing/Frames.h"
#include "engine/testing/TouchInjector.h"

namespace {

// Derives from eng::Ref because listeners are registered as a Ref and a member selector. In
// touches, 0 is began, 1 moved, 2 ended and 3 cancelled.
class Recorder : public eng::Ref {
public:
    void onTouch(eng::Ref*, eng::gui::TouchEventType type) { touches.push_back(type); }
    void onScroll(eng::Ref*, eng::gui::ScrollViewEventType type) { events.push_back(type); }
    std::vector<int> touches;
    std::vector<int> events;
};

class GuiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        group = eng::gui::TouchGroup::create();
        scene->addChild(group);
    }
    // A touch-enabled 100x100 panel at (x, y) recording its events.
    eng::gui::Layout* panel(float x, float y) {
        // The panel is returned without a parent, so the caller has to add it to a widget before
        // touches can reach it.
        eng::gui::Layout* p = eng::gui::Layout::create();
        p->setContentSize(eng::Size(100, 100));
        p->setPosition(x, y);
        p->setTouchEnabled(true);
        p->addTouchEventListener(&recorder, eng::gui::touchEventSelector(&Recorder::onTouch));
        return p;
    }
    // A vertical 200x300 list view at (0, 0) over a 200x1000 container.
    eng::gui::ScrollView* list() {
        eng::gui::ScrollView* view = eng::gui::ScrollView::create();
        view->setContentSize(eng::Size(200, 300));
        // The container is 700 taller than the view, so its y runs from 300 - 1000 = -700 with the
        // top end shown to 0 with the bottom end shown. The positions in the tests below follow
        // from this range.
        view->setInnerContainerSize(eng::Size(200, 1000));
        view->addEventListenerScrollView(&recorder, eng::gui::scrollViewEventSelector(&Recorder::onScroll));
        group->addWidget(view);
        return view;
    }
    eng::Scene* scene = nullptr;
    eng::gui::TouchGroup* group = nullptr;
    Recorder recorder;
};

// Takes the focus from any child that reports a move.
class FocusTaker : public eng::gui::Layout {
public:
    static FocusTaker* create() {
        FocusTaker* f = new FocusTaker;
        // The autorelease pool now owns the one reference, so the object has to be added to a
        // parent before the pool is emptied.
        f->autorelease();
        return f;
    }
    // The base version is not called, so the event is not passed on from here to this widget's own
    // parent.
    void checkChildInfo(int event, eng::gui::Widget* sender, const eng::Point& point) override {
        seen.push_back(event);
        lastPoint = point;
        if (event == eng::gui::TOUCH_EVENT_MOVED) sender->setFocused(false);
    }
    std::vector<int> seen;
    eng::Point lastPoint;
};

TEST_F(GuiTest, AContainerHearsItsChildsTouchFirstAndCanTakeItsFocus) {
    FocusTaker* holder = FocusTaker::create();
    holder->setContentSize(eng::Size(400, 400));
    eng::gui::Layout* inner = eng::gui::Layout::create();  // passes the phases on upwards
    eng::gui::Layout* child = panel(10, 10);
    inner->addChild(child);
    holder->addChild(inner);
    group->addWidget(holder);

    eng::testing::touchBegan(eng::Point(50, 50));
    EXPECT_TRUE(child->isFocused());
    EXPECT_EQ(child->getTouchStartPos(), eng::Point(50, 50));
    eng::testing::touchMoved(eng::Point(80, 50));
    eng::testing::touchEnded(eng::Point(80, 50));
    // The holder still hears a plain end (2), while the child's listener gets a cancel (3) for the
    // same release: what a container hears does not depend on the child's focus.
    EXPECT_EQ(holder->seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(holder->lastPoint, eng::Point(80, 50));
    // The move took the focus before the child could report it; the end is a cancel.
    EXPECT_EQ(recorder.touches, (std::vector<int>{0, 3}));
    // The end position is stored even when the touch finishes as a cancel.
    EXPECT_EQ(child->getTouchEndPos(), eng::Point(80, 50));
}

TEST_F(GuiTest, AClippingLayoutLetsNoTouchReachWhatLiesOutsideIt) {
    eng::gui::Layout* clip = eng::gui::Layout::create();
    clip->setContentSize(eng::Size(100, 100));
    clip->setClippingEnabled(true);
    // The panel spans x 50 to 150 and the clip ends at 100. So x = 120 hits the panel but not the
    // clip and must do nothing, while x = 80 lies in both.
    clip->addChild(panel(50, 0));  // half of it lies outside the clip
    group->addWidget(clip);
    eng::testing::tap(eng::Point(120, 50));
    EXPECT_TRUE(recorder.touches.empty());
    eng::testing::tap(eng::Point(80, 50));
    EXPECT_EQ(recorder.touches, (std::vector<int>{0, 2}));
}

TEST_F(GuiTest, AWidgetTakesColourAndOpacity) {
    eng::gui::Widget* w = eng::gui::Widget::create();
    w->setOpacity(100);
    w->setColor(eng::Color3B(10, 20, 30));
    EXPECT_EQ(w->getOpacity(), 100);
    EXPECT_EQ(w->getColor().g, 20);
}

TEST_F(GuiTest, TheScrollViewStartsTopAlignedAndDragsAlongItsDirection) {
    eng::gui::ScrollView* view = list();
    EXPECT_EQ(view->getInnerContainer()->getPosition(), eng::Point(0, -700));
    view->setInnerContainerSize(eng::Size(100, 100));  // never smaller than the view
    // Width and height are raised separately to the view's own size: 100 becomes 200 and 100
    // becomes 300.
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(200, 300));
    // Restores room to scroll; at 200x300 the container would fit exactly and the drag below could
    // not move it.
    view->setInnerContainerSize(eng::Size(200, 1000));

    eng::testing::touchBegan(eng::Point(100, 100));
    // The finger moves by (30, 40). The view is vertical, so the 30 is dropped and y goes from
    // -700 to -660.
    eng::testing::touchMoved(eng::Point(130, 140));
    EXPECT_EQ(view->getInnerContainer()->getPosition(), eng::Point(0, -660));  // only y follows
    eng::testing::touchMoved(eng::Point(130, 150));
    EXPECT_EQ(view->getInnerContainer()->getPosition(), eng::Point(0, -650));
    eng::testing::touchCancelled();
    EXPECT_EQ(recorder.events, (std::vector<int>{eng::gui::SCROLLVIEW_EVENT_SCROLLING,
                                                 eng::gui::SCROLLVIEW_EVENT_SCROLLING}));
}

TEST_F(GuiTest, WithoutBouncingTheContainerStopsAtTheEndAndSaysSo) {
    eng::gui::ScrollView* view = list();
    // Keeps the release from starting to coast, so the events come from the two moves alone.
    view->setInertiaScrollEnabled(false);
    eng::testing::touchBegan(eng::Point(100, 100));
    eng::testing::touchMoved(eng::Point(100, 50));  // down: the top end is already shown
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -700.0f);
    // Unlimited, the move would give -700 + 800 = 100; it is held at 0. Each move that hits an end
    // reports the scrolling first and then the end it reached.
    eng::testing::touchMoved(eng::Point(100, 850));  // up by 800: stops with the bottom end shown
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), 0.0f);
    eng::testing::touchEnded(eng::Point(100, 850));
    EXPECT_EQ(recorder.events,
              (std::vector<int>{eng::gui::SCROLLVIEW_EVENT_SCROLLING, eng::gui::SCROLLVIEW_EVENT_SCROLL_TO_TOP,
                                eng::gui::SCROLLVIEW_EVENT_SCROLLING, eng::gui::SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM}));
}

TEST_F(GuiTest, APulledContainerBouncesBackInItsBounceTime) {
    eng::gui::ScrollView* view = list();
    view->setBounceEnabled(true);
    eng::testing::touchBegan(eng::Point(100, 100));
    eng::testing::touchMoved(eng::Point(100, 40));  // 60 past the top
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -760.0f);
    eng::testing::touchEnded(eng::Point(100, 40));
    // Beyond its end the view bounces on release and does not coast, although inertia was not
    // switched off here.
    EXPECT_TRUE(view->isBouncing());
    EXPECT_FALSE(view->isAutoScrolling());
    eng::testing::stepFrames(1, 0.1f);
    // 20 of the 60 points are covered in 0.1 s. At that rate the other 40 need 0.2 s, so the three
    // frames below leave one to spare and must not carry the container beyond -700.
    EXPECT_NEAR(view->getInnerContainer()->getPositionY(), -740.0f, 1e-3);
    eng::testing::stepFrames(3, 0.1f);
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -700.0f);
    EXPECT_FALSE(view->isBouncing());
}

TEST_F(GuiTest, AReleaseCoastsFromTheSlidesSpeedAndSlowsDown) {
    eng::gui::ScrollView* view = list();
    eng::testing::touchBegan(eng::Point(100, 100));
    // The frame passes between touch and move so that the slide has a duration; the speed at
    // release is the distance divided by this time, 100 / 0.25 = 400 points a second.
    eng::testing::stepFrames(1, 0.25f);
    eng::testing::touchMoved(eng::Point(100, 200));
    eng::testing::touchEnded(eng::Point(100, 200));  // 100 points in 0.25 s
    EXPECT_FLOAT_EQ(view->getSlidTime(), 0.25f);
    ASSERT_TRUE(view->isAutoScrolling());
    eng::testing::stepFrames(1, 0.1f);  // 400 - 1000 x 0.05 average: 35 points
    EXPECT_NEAR(view->getInnerContainer()->getPositionY(), -600.0f + 35.0f, 1e-3);
    // The speed drops by 100 in each 0.1 s frame. After the first 35 points come 25 (300 to 200)
    // and 15 (200 to 100), 75 together; the remaining frames add nothing.
    eng::testing::stepFrames(10, 0.1f);
    EXPECT_FALSE(view->isAutoScrolling());
    // The frame in which the speed would reach 0 moves nothing: 0.3 s of coasting.
    EXPECT_NEAR(view->getInnerContainer()->getPositionY(), -600.0f + 75.0f, 1e-2);
}

TEST_F(GuiTest, ADragOnAChildScrollsTheViewAndTakesTheChildsFocus) {
    eng::gui::ScrollView* view = list();
    eng::gui::Layout* item = panel(0, 900);
    view->addChild(item);  // into the container: on screen at (0, 200)
    eng::testing::touchBegan(eng::Point(50, 250));
    // Three points are too few to count as a drag, so the child keeps its focus and reports this
    // move itself.
    eng::testing::touchMoved(eng::Point(50, 253));  // within the focus distance
    EXPECT_TRUE(item->isFocused());
    eng::testing::touchMoved(eng::Point(50, 270));
    EXPECT_FALSE(item->isFocused());
    // The offset is the full 20 points from where the touch began, so the first 3 are not lost
    // when the view takes over.
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -680.0f);
    eng::testing::touchEnded(eng::Point(50, 270));
    // The second move never reaches the child's listener, because the view took the focus first;
    // the release then arrives as a cancel.
    EXPECT_EQ(recorder.touches, (std::vector<int>{0, 1, 3}));
}

TEST_F(GuiTest, AViewThatCannotScrollLeavesTheDragToTheChild) {
    eng::gui::ScrollView* view = list();
    view->setDirection(eng::gui::SCROLLVIEW_DIR_NONE);
    eng::gui::Layout* item = panel(0, 900);
    view->addChild(item);
    eng::testing::touchBegan(eng::Point(50, 250));
    // The same 20 points made the view take the focus in the test above. With no direction to
    // scroll in, it leaves the child alone.
    eng::testing::touchMoved(eng::Point(50, 270));
    // The panel shows at y 200 to 300, so this point is off it. The child still keeps its focus
    // and later reports a normal end, not a cancel.
    eng::testing::touchMoved(eng::Point(80, 150));
    EXPECT_TRUE(item->isFocused());
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -700.0f) << "the container stays";
    eng::testing::touchEnded(eng::Point(80, 150));
    EXPECT_EQ(recorder.touches, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(EngineTest, ScissorRectanglesAreKeptInPointsAndPixelsAndRecorded) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    // Both ratios are 1.5 (1920 / 1280 and 1080 / 720), so nothing is cropped and points turn into
    // pixels by multiplying, with no offset to add.
    view->setFrameSize(eng::Size(1920, 1080));  // scale 1.5
    view->clearScissorHistory();
    view->setScissorInPoints(10, 20, 100, 50);
    EXPECT_EQ(view->getScissorRectInPixels(), eng::Rect(15, 30, 150, 75));
    view->setScissorInPixels(30, 60, 300, 150);
    // Setting pixels updates the points as well, by dividing by the scale: 30 / 1.5 = 20 and 300 /
    // 1.5 = 200.
    EXPECT_EQ(view->getScissorRect(), eng::Rect(20, 40, 200, 100));
    // Each setter call adds one record, whichever unit it was given in. The history was cleared
    // after the resize, so just these two calls count.
    ASSERT_EQ(view->getScissorHistory().size(), 2u);
    EXPECT_EQ(view->getScissorHistory()[0].points, eng::Rect(10, 20, 100, 50));
    EXPECT_EQ(view->getScissorHistory()[1].pixels, eng::Rect(30, 60, 300, 150));
}

}  // namespace
