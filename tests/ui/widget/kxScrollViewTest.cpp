/*
 * Checks a scroll view by dragging it with injected touches and stepping its clock by hand. A drag
 * moves the container, and on release the last touch delta becomes its speed; update then works in
 * 10 ms steps, in which the container coasts more and more slowly, springs back if it lies past an
 * edge, and comes to rest. Other tests cover list layouts, scroll bars, clipping and touch
 * priorities. State, bars and content size are brought up to date in a step, so tests run one
 * before reading them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"
#include "ui/widget/kxScrollView.h"

namespace {

class kxScrollViewTest : public WidgetTest {
protected:
    // A 200 x 100 view covering (100, 100) to (300, 200) in the scene, over
    // one child of that size at the container's origin.
    kxScrollView* view(const eng::Size& content, SCROLL_DIR dir = SCROLL_DIR_BOTH) {
        kxScrollView* v = kxScrollView::create();
        v->setViewSize(eng::Size(200, 100));
        // The view is placed by its centre: 200 - 100 and 150 - 50 give the lower left corner
        // (100, 100).
        v->setPosition(200, 150);
        v->SetScrollDir(dir);
        v->addChild(sized(content));
        scene->addChild(v);
        return v;
    }
    // The default anchor is the lower left corner, which puts that corner of the child exactly on
    // its position.
    static eng::Node* sized(const eng::Size& size, const eng::Point& anchor = eng::Point()) {
        eng::Node* n = eng::Node::create();
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        return n;
    }
    // Runs exactly one 10 ms step (a frame time that brings the carried time just past 10 ms).
    static void step(kxScrollView* v) { v->update((10.5f - v->GetTimeAccumulator()) / 1000.0f); }
    // The touch ends where the last move left it, so the speed at release is the difference
    // between the last two points. Giving the last point twice makes that difference 0 and
    // releases the content at rest.
    static void drag(const std::vector<eng::Point>& points) {
        eng::testing::touchBegan(points.front());
        for (size_t i = 1; i < points.size(); ++i) eng::testing::touchMoved(points[i]);
        eng::testing::touchEnded(points.back());
    }
};

TEST_F(kxScrollViewTest, AReleasedFlickCoastsAtNinetyEightAndAHalfPercentAStepThenStops) {
    // 20000 points of content keep the far edge out of reach, so no spring-back cuts the coasting
    // short.
    kxScrollView* v = view(eng::Size(20000, 100));
    drag({{150, 150}, {125, 150}});  // a 25-point flick to the left
    eng::Layer* container = v->GetContainer();
    EXPECT_EQ(container->getPositionX(), -25.0f);
    float expected = 25.0f;
    for (int i = 0; i < 4; ++i) {  // 25, 24.625, 24.256...
        float before = container->getPositionX();
        step(v);
        EXPECT_NEAR(before - container->getPositionX(), expected, 1e-3) << "step " << i;
        // The speed falls after the move, so the first step covers the full 25 and the second 25 x
        // 0.985 = 24.625.
        expected *= 0.985f;
    }
    // 300 further steps are well over the roughly 214 that the speed needs to fall below 1, where
    // coasting ends.
    for (int i = 0; i < 300; ++i) step(v);
    EXPECT_EQ(v->GetStateX(), kxScrollView::STATE_STOPPED);
    EXPECT_EQ(v->GetVelocity().x, 0.0f);
    float resting = container->getPositionX();
    step(v);
    EXPECT_EQ(container->getPositionX(), resting);
    // 25 x 0.985^k stays at 1 or more for k up to 213: the flick coasts about 1600 points.
    EXPECT_NEAR(resting, -25.0f - 25.0f * (1.0f - std::pow(0.985f, 214.0f)) / 0.015f, 1.0f);
}

TEST_F(kxScrollViewTest, EveryWholeStepOfAFramesTimeRuns) {
    kxScrollView* v = view(eng::Size(20000, 100));
    drag({{150, 150}, {125, 150}});
    struct Frame {
        int stepsSoFar;
        float carried;
    };
    // 25 ms frames: 2 steps carrying 5, then 2 carrying 10, then 3 carrying 5.
    for (Frame f : {Frame{2, 5.0f}, Frame{4, 10.0f}, Frame{7, 5.0f}}) {
        // A step runs while more than 10 ms are carried. 25 leaves 5 after two steps; 5 + 25 = 30
        // leaves 10 after two, because exactly 10 is not enough for a third; 10 + 25 = 35 leaves 5
        // after three.
        v->update(0.025f);
        // The exponent is the number of steps so far, so a skipped or doubled step would show in
        // the speed.
        EXPECT_NEAR(v->GetVelocity().x, -25.0f * std::pow(0.985f, static_cast<float>(f.stepsSoFar)), 1e-3);
        EXPECT_NEAR(v->GetTimeAccumulator(), f.carried, 1e-3);
    }
}

TEST_F(kxScrollViewTest, APulledContainerSpringsBackByTheDistanceOverItsPowerPointThree) {
    kxScrollView* v = view(eng::Size(600, 100));
    // The repeated point makes the last delta 0, so no coasting speed mixes with the spring-back.
    drag({{150, 150}, {250, 150}, {250, 150}});  // 100 past the left edge, released still
    eng::Layer* container = v->GetContainer();
    step(v);  // the state becomes a spring-back; the speed is set
    EXPECT_EQ(v->GetStateX(), kxScrollView::STATE_SPRING_START);
    EXPECT_EQ(container->getPositionX(), 100.0f);
    float left = 100.0f;
    while (left > 0.0f) {
        // Each step covers the rest to the power 0.7. From 100 the rest goes 74.88, 54.37, 37.97,
        // 25.22, 15.64, 8.79, 4.21 and 1.47; that is under 2, so the ninth step takes it to 0.
        // Without this rule the container would creep towards the edge in ever smaller moves.
        float expected = left >= 2.0f ? left / std::pow(left, 0.3f) : left;  // under 2: all in one step
        step(v);
        EXPECT_NEAR(left - container->getPositionX(), expected, 1e-3);
        left = container->getPositionX();
        // In this run an expected move under 2 is the final jump. Leaving here keeps a tiny float
        // remainder from starting another round.
        if (expected < 2.0f) break;
    }
    EXPECT_NEAR(100.0f - 100.0f / std::pow(100.0f, 0.3f), 74.88f, 0.01f);
    EXPECT_FLOAT_EQ(container->getPositionX(), 0.0f);
    step(v);
    EXPECT_EQ(v->GetStateX(), kxScrollView::STATE_STOPPED);
}

// One pull past an edge. It lies along the axis that dir allows, and the other axis stays 0.
struct SpringCase {
    SCROLL_DIR dir;
    eng::Size content;
    eng::Point pull;
    float firstStep;  // distance covered by the first spring-back step
};

class kxScrollViewSpring : public kxScrollViewTest, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(kxScrollViewSpring, ASmallRestIsCoveredAtOnceHorizontallyUnderTwoAndVerticallyUpToOne) {
    const SpringCase& c = GetParam();
    kxScrollView* v = view(c.content, c.dir);
    eng::Point start(150, 150);
    drag({start, start + c.pull, start + c.pull});
    // The first step sets the spring-back going without moving the container, so the position is
    // read after it and the second step is the one measured.
    step(v);
    eng::Point before = v->GetContainer()->getPosition();
    step(v);
    // The pull is positive, so coming back gives a positive difference. One axis does not move, so
    // the sum is the distance on the other.
    eng::Point moved = before - v->GetContainer()->getPosition();
    EXPECT_NEAR(moved.x + moved.y, c.firstStep, 1e-4);
}

// The cases sit around the two limits. Horizontally 1.5 is covered in one step, while 2.0 moves 2
// to the power 0.7, about 1.62. Vertically 1.5 is already over the limit and moves about 1.33,
// while 0.8 is covered at once.
INSTANTIATE_TEST_SUITE_P(Cases, kxScrollViewSpring,
                         ::testing::Values(SpringCase{SCROLL_DIR_HORIZONTAL, {600, 100}, {1.5f, 0}, 1.5f},
                                           SpringCase{SCROLL_DIR_HORIZONTAL, {600, 100}, {2.0f, 0}, 2.0f / std::pow(2.0f, 0.3f)},
                                           SpringCase{SCROLL_DIR_VERTICAL, {200, 300}, {0, 1.5f}, 1.5f / std::pow(1.5f, 0.3f)},
                                           SpringCase{SCROLL_DIR_VERTICAL, {200, 300}, {0, 0.8f}, 0.8f}));

TEST_F(kxScrollViewTest, WithoutInertiaTheContainerStaysWhereTheFingerLeftItEvenPastAnEdge) {
    kxScrollView* v = view(eng::Size(600, 100));
    // With inertia off a release starts neither coasting nor a spring-back, so fifty steps move
    // nothing and the state stays at dragging.
    v->EnableInertia(false);
    drag({{150, 150}, {250, 150}});
    for (int i = 0; i < 50; ++i) step(v);
    EXPECT_EQ(v->GetContainer()->getPositionX(), 100.0f);
    EXPECT_EQ(v->GetStateX(), kxScrollView::STATE_DRAGGING);
}

TEST_F(kxScrollViewTest, TouchesOutsideTheViewOrWhileDisabledAreRefused) {
    kxScrollView* v = view(eng::Size(600, 100));
    eng::testing::touchBegan(eng::Point(50, 50));
    EXPECT_FALSE(v->IsDragging());
    // With no drag accepted yet the view is in the coasting state, so the refused touch has not
    // made it STATE_DRAGGING.
    EXPECT_EQ(v->GetStateX(), kxScrollView::STATE_COASTING);
    eng::testing::touchEnded(eng::Point(50, 50));
    v->EnableScroll(false);
    // Both points lie inside the view, so the disabled scrolling is what keeps the container at 0.
    drag({{150, 150}, {100, 150}});
    EXPECT_EQ(v->GetContainer()->getPositionX(), 0.0f);
    v->EnableScroll(true);
    // Leaving the view while dragging lets the container coast with the last delta.
    drag({{150, 150}, {140, 150}, {20, 150}});
    EXPECT_FALSE(v->IsDragging());
    // (20, 150) is left of the view's edge at 100, so the drag ends there and the jump of -120
    // does not count. The speed is the -10 from 150 to 140.
    EXPECT_EQ(v->GetVelocity().x, -10.0f);
}

TEST_F(kxScrollViewTest, AChildLeftOfTheOriginMovesTheWholeContentRightByTheNextStep) {
    kxScrollView* v = view(eng::Size(100, 100));
    eng::Node* left = sized(eng::Size(80, 50), eng::Point(0.5f, 0.0f));
    left->setPosition(0, 0);  // left edge at -40
    v->addChild(left);
    eng::Node* first = static_cast<eng::Node*>(v->GetContainer()->getChildren()->objectAtIndex(0));
    // The step shifts both children by the missing 40, which keeps their places relative to each
    // other. The 100-wide first child then ends at 40 + 100 = 140, and that becomes the content's
    // width.
    step(v);
    EXPECT_EQ(left->getPosition(), eng::Point(40, 0));
    EXPECT_EQ(first->getPosition(), eng::Point(40, 0));
    EXPECT_EQ(v->GetContainer()->getContentSize(), eng::Size(140, 100));
    EXPECT_EQ(v->GetContainerRight(), 140.0f);
}

TEST_F(kxScrollViewTest, TheListLayoutsStackTheChildrenAndSizeTheView) {
    kxScrollView* v = kxScrollView::create();
    v->setViewSize(eng::Size(200, 100));
    float heights[] = {50, 30, 40};
    for (float h : heights) v->addChild(sized(eng::Size(100, h), eng::Point(0.5f, 0.5f)));
    // The children stack from 0 with a gap of 10: the centres are 25, then 50 + 10 + 15 = 75, then
    // 60 + 40 + 20 = 120. The gap after the last child counts too, which makes the total 150.
    v->SetVertical(3, 10);
    eng::Array* children = v->GetContainer()->getChildren();
    std::vector<eng::Point> expected = {{100, 25}, {100, 75}, {100, 120}};  // x: the view's anchor x x its width
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<eng::Node*>(children->objectAtIndex(i))->getPosition(), expected[i]);
    }
    EXPECT_EQ(v->GetScrollDir(), SCROLL_DIR_VERTICAL);
    // The first argument is how many children to show: an average child with its gap takes 150 / 3
    // = 50, and three of them give 150. The width is kept.
    EXPECT_EQ(v->getViewSize(), eng::Size(200, 150));  // 3 x 150 / 3

    kxScrollView* h = kxScrollView::create();
    h->setViewSize(eng::Size(200, 100));
    h->addChild(sized(eng::Size(100, 20), eng::Point(0.5f, 0.5f)));
    h->addChild(sized(eng::Size(50, 20), eng::Point(0.5f, 0.5f)));
    // Sideways the same rule gives centres at 50 and 100 + 20 + 25 = 145, and a total of 100 + 20
    // + 50 + 20 = 190. One child of two is shown, so the view becomes 95 wide.
    h->SetHorizontal(1, 20);
    children = h->GetContainer()->getChildren();
    EXPECT_EQ(static_cast<eng::Node*>(children->objectAtIndex(0))->getPosition(), eng::Point(50, 50));
    EXPECT_EQ(static_cast<eng::Node*>(children->objectAtIndex(1))->getPosition(), eng::Point(145, 50));
    EXPECT_EQ(h->getViewSize(), eng::Size(95, 100));  // 1 x 190 / 2
    EXPECT_EQ(h->GetScrollDir(), SCROLL_DIR_HORIZONTAL);

    kxScrollView* empty = kxScrollView::create();
    empty->setViewSize(eng::Size(200, 100));
    // Without children there is no average to take, and the size must stay as it was set.
    empty->SetVertical(3, 10);
    EXPECT_EQ(empty->getViewSize(), eng::Size(200, 100));
}

TEST_F(kxScrollViewTest, TheBarsFollowThePositionRates) {
    loadSheet("img/ui/bars.plist", {{"track.png", eng::Rect(0, 0, 12, 60)}, {"thumb.png", eng::Rect(20, 0, 10, 20)}});
    kxScrollView* v = view(eng::Size(200, 400), SCROLL_DIR_VERTICAL);
    // The 12 x 60 track is stretched to the view's height of 100 and keeps its width. The thumb is
    // the child with tag 0 and sits on the track's middle line, at 12 / 2 = 6.
    v->SetBarVertical("track.png", "thumb.png");
    eng::Node* bar = v->GetBarVertical();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), eng::Size(12, 100));
    EXPECT_EQ(bar->getPosition(), eng::Point(200 - 12 * 0.5f, 50));  // against the right edge
    eng::Node* thumb = bar->getChildByTag(0);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->getPositionX(), 6.0f);

    v->GetContainer()->setPositionY(-150);  // the view stands 150 up a 400-high container
    // The container was moved directly, so the thumb follows in this step. The rate 150 / 400 =
    // 0.375 puts it at 37.5 on the 100-high bar, and the height rate is the visible share, 100 /
    // 400.
    step(v);
    EXPECT_FLOAT_EQ(v->GetPosRateY(), 150.0f / 400.0f);
    EXPECT_FLOAT_EQ(v->GetHeightRate(), 0.25f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 100.0f * 150.0f / 400.0f);

    // A bar can also be a ready-made node that brings its thumb as a child.
    eng::Node* hbar = sized(eng::Size(200, 8), eng::Point(0.5f, 0.5f));
    eng::Node* hthumb = sized(eng::Size(20, 8));
    hbar->addChild(hthumb);
    kxScrollView* wide = view(eng::Size(800, 100), SCROLL_DIR_HORIZONTAL);
    wide->SetBarHorizontal(hbar);
    EXPECT_EQ(hbar->getPosition(), eng::Point(100, 4));  // centred, on the bottom edge
    wide->GetContainer()->setPositionX(-300);
    step(wide);
    // This place is worked out over the 800 - 200 = 600 points that can scroll, whereas the
    // vertical one above uses the whole 400. 300 / 600 of 200 puts the thumb at 100.
    EXPECT_FLOAT_EQ(hthumb->getPositionX(), 200.0f * 300.0f / 600.0f);
    // The thumb is scaled to the visible share of the content, 200 / 800.
    EXPECT_FLOAT_EQ(hthumb->getScaleX(), 0.25f);

    eng::testing::LogCapture log;
    kxScrollView* other = view(eng::Size(200, 400));
    // A track frame that cannot be found must end in a log line and a null bar.
    other->SetBarVertical("missing.png", "thumb.png");
    EXPECT_EQ(other->GetBarVertical(), nullptr);
    EXPECT_TRUE(log.contains("Can not find sprite frame"));
}

TEST_F(kxScrollViewTest, TheHorizontalBarFromFrameNamesGetsAThumb) {
    loadSheet("img/ui/bars.plist", {{"track.png", eng::Rect(0, 0, 60, 12)}, {"thumb.png", eng::Rect(0, 20, 20, 10)}});
    kxScrollView* v = view(eng::Size(800, 100), SCROLL_DIR_HORIZONTAL);
    v->SetBarHorizontal("track.png", "thumb.png");
    eng::Node* bar = v->GetBarHorizontal();
    ASSERT_NE(bar, nullptr);
    // The 60-wide track is stretched along the scroll direction to the view's 200, and its height
    // of 12 stays.
    EXPECT_EQ(bar->getContentSize(), eng::Size(200, 12));
    ASSERT_NE(bar->getChildByTag(0), nullptr);
}

TEST_F(kxScrollViewTest, DrawingClipsToTheViewInsideAnyOuterScissor) {
    kxScrollView* v = view(eng::Size(600, 100));
    eng::GLView* gl = eng::Director::getInstance()->getOpenGLView();
    // Cleared before the frame, so that the first entry comes from this drawing.
    gl->clearScissorHistory();
    frame();
    ASSERT_FALSE(gl->getScissorHistory().empty());
    EXPECT_EQ(gl->getScissorHistory().front().points, eng::Rect(100, 100, 200, 100));
    // Scissoring must be off again after the view, or nodes drawn later would be clipped to it as
    // well.
    EXPECT_FALSE(gl->isScissorEnabled());

    // Inside an outer scissor: the overlap, then the outer one again.
    gl->clearScissorHistory();
    gl->setScissorEnabled(true);
    gl->setScissorInPoints(0, 0, 150, 720);
    v->visit();
    // The three entries are the outer scissor set above, the overlap used for drawing, and the
    // outer one put back. The overlap runs from 100 to the outer right edge at 150, so it is 50
    // wide.
    ASSERT_EQ(gl->getScissorHistory().size(), 3u);
    EXPECT_EQ(gl->getScissorHistory()[1].points, eng::Rect(100, 100, 50, 100));
    EXPECT_EQ(gl->getScissorRect(), eng::Rect(0, 0, 150, 720));
    EXPECT_TRUE(gl->isScissorEnabled());
    // The view put the outer scissor back as it found it, so the test itself has to turn it off.
    gl->setScissorEnabled(false);

    // Mirrored and scaled by its parent.
    eng::Node* parent = eng::Node::create();
    parent->setScaleX(-2.0f);
    parent->setPosition(640, 0);
    v->removeFromParentAndCleanup(false);
    parent->addChild(v);
    // Mirroring swaps the sides: 100 maps to 640 - 200 = 440 and 300 to 640 - 600 = 40. The
    // rectangle must start at the smaller value, 40, so that its width of 400 stays positive.
    EXPECT_EQ(v->GetViewRect(), eng::Rect(640 - 2 * 300, 100, 400, 100));

    // With clipping off, drawing makes no scissor call at all, so the history stays empty.
    v->EnableClip(false);
    gl->clearScissorHistory();
    v->visit();
    EXPECT_TRUE(gl->getScissorHistory().empty());
}

TEST_F(kxScrollViewTest, AfterThePriorityPassTouchesOnItsButtonsStillReachTheView) {
    kxScrollView* v = kxScrollView::create();
    v->setViewSize(eng::Size(200, 100));
    v->setPosition(200, 150);
    eng::Menu* menu = eng::Menu::create();
    menu->setContentSize(eng::Size(600, 100));
    eng::MenuItem* item = eng::MenuItem::create();
    item->setContentSize(eng::Size(100, 100));
    menu->addChild(item);
    v->addChild(menu);
    // The view goes under kxUILayer here and not into the test scene, and the frame that follows
    // sets the priorities before a touch is sent.
    kxUILayer::GetInst()->addChild(v);
    frame();  // the priority pass
    eng::TouchDispatcher* d = dispatcher();
    // The menu comes first but does not swallow, so a touch that it has seen goes on to the view
    // and can still scroll it. If the menu swallowed the touch, the container below would stay at
    // 0.
    EXPECT_FALSE(d->swallowsTouches(menu));
    EXPECT_TRUE(d->swallowsTouches(v));
    EXPECT_LT(d->getPriority(menu), d->getPriority(v));  // the button first, then the view
    drag({{150, 150}, {130, 150}});
    EXPECT_EQ(v->GetContainer()->getPositionX(), -20.0f);
}

}  // namespace
