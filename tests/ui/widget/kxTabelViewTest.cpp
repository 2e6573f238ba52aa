/*
 * Drives a paged horizontal strip with injected touches and single frames, then checks its state,
 * page positions and reports after each step. The fixture's strip() builds a strip with an
 * observer attached and runs it to rest, so tests start from SCROLLPAGE_RESET. From there a
 * released drag goes through DRAGGING, INERTIA, SELECT and AUTOFIX, then HIGHLIGHT and back to
 * RESET, moving on only as frames are run. That makes the number of frame() calls between two
 * checks part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "ui/widget/kxMenuLayer.h"
#include "ui/widget/kxTabelView.h"

namespace {

// Records what the strip reports. The end of a move arrives twice, through the delegate's EndView
// and through the selector callback, so each has its own list and a test can tell which one
// failed.
class Observer : public eng::Ref, public kxTabelViewDelegate {
public:
    void UpdataView(kxTabelView*, float, eng::Point centre) override {
        ++frames;
        lastCentre = centre;
    }
    void EndView(kxTabelView*, eng::Node* page) override { ended.push_back(page); }
    void onMoveEnd(eng::Node* view, void* page) {
        callbacks.push_back(static_cast<eng::Node*>(page));
        callbackView = view;
    }
    void onTap(eng::Ref* sender) { taps.push_back(sender); }
    int frames = 0;
    eng::Point lastCentre;
    std::vector<eng::Node*> ended;
    std::vector<eng::Node*> callbacks;
    eng::Node* callbackView = nullptr;
    std::vector<eng::Ref*> taps;
};

class kxTabelViewTest : public WidgetTest {
protected:
    // A 400 x 200 strip covering (100, 100) to (500, 300) in the UI layer, its
    // centre at x = 200 in its own space, with `count` pages 400 apart from x = 200.
    kxTabelView* strip(int count) {
        kxTabelView* v = kxTabelView::create();
        v->setPosition(100, 100);
        for (int i = 0; i < count; ++i) {
            eng::Node* page = eng::Node::create();
            page->setContentSize(eng::Size(400, 200));
            page->setPosition(200.0f + 400.0f * static_cast<float>(i), 0);
            v->addChild(page);
        }
        // Sized after the pages are added, because sizing is what picks the page nearest the
        // centre and starts its snap.
        v->setContentSize(eng::Size(400, 200));
        v->SetDelegate(&observer);
        v->SetCallBackMoveEnd(&observer, eng::callfuncNDSelector(&Observer::onMoveEnd));
        kxUILayer::GetInst()->addChild(v);
        settle(v);
        return v;
    }
    // Frames until the strip is at rest (bounded).
    static void settle(kxTabelView* v) {
        // The bound keeps a strip that never rests from hanging the run. Reaching it raises no
        // failure here, so the caller's own checks have to show it.
        for (int i = 0; i < 200 && v->GetState() != SCROLLPAGE_RESET; ++i) frame();
        frame();
    }
    static float x(kxTabelView* v, size_t page) { return v->GetVecNodes()[page]->getPositionX(); }
    Observer observer;
};

TEST_F(kxTabelViewTest, SizingTheViewChoosesThePageNearestTheCentreAndSnapsIt) {
    kxTabelView* v = kxTabelView::create();
    // With a width of 400 the centre is 200: the first page is 60 away and the second 460, so page
    // 0 is the target. No frame is run, which is why the state is still AUTOFIX.
    for (float px : {260.0f, 660.0f}) {
        eng::Node* page = eng::Node::create();
        page->setPositionX(px);
        v->addChild(page);
    }
    v->setContentSize(eng::Size(400, 200));
    EXPECT_EQ(v->GetState(), SCROLLPAGE_AUTOFIX);
    EXPECT_EQ(v->GetTargetPage(), v->GetVecNodes()[0]);
    EXPECT_EQ(v->GetMapLayerToIndex()[v->GetVecNodes()[1]], 1);
}

TEST_F(kxTabelViewTest, ALayoutFileMakesTheStripWithItsPages) {
    using eng::testing::LayoutNode;
    writeLayout("data/ccb/test/pages.ccbi",
                LayoutNode("kxTabelView")
                    .set("size", "400,200")
                    .add(LayoutNode("Node").set("position", "150,0"))
                    .add(LayoutNode("Node").set("position", "550,0")));
    kxTabelView* v = dynamic_cast<kxTabelView*>(kxCcbControl::ReadCcbNode("data/ccb/test/pages.ccbi"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetVecNodes().size(), 2u);
    EXPECT_EQ(v->GetViewSize(), eng::Size(400, 200));
}

// A finger movement and the page movement expected from it. The limit is 30 either way: 50 gives
// 30, 20 passes unchanged, and -30 sits exactly on the limit.
struct DragCase {
    float delta;
    float moved;
};

class kxTabelViewDrag : public kxTabelViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(kxTabelViewDrag, ADragMovesEveryPageByTheDeltaClampedToTheMaximumSpeed) {
    kxTabelView* v = strip(3);
    eng::testing::touchBegan(eng::Point(300, 200));
    eng::testing::touchMoved(eng::Point(300 + GetParam().delta, 200));
    EXPECT_EQ(v->GetState(), SCROLLPAGE_DRAGGING);
    EXPECT_FLOAT_EQ(x(v, 0), 200 + GetParam().moved);
    EXPECT_FLOAT_EQ(x(v, 2), 1000 + GetParam().moved);
    eng::testing::touchEnded(eng::Point(300 + GetParam().delta, 200));
    EXPECT_EQ(v->GetState(), SCROLLPAGE_INERTIA);
}

INSTANTIATE_TEST_SUITE_P(Cases, kxTabelViewDrag,
                         ::testing::Values(DragCase{50, 30}, DragCase{-50, -30}, DragCase{20, 20}, DragCase{-30, -30}));

TEST_F(kxTabelViewTest, AReleaseCoastsAtNineTenthsAFrameDownToTheInertiaLimit) {
    kxTabelView* v = strip(3);
    eng::testing::touchBegan(eng::Point(300, 200));
    eng::testing::touchMoved(eng::Point(260, 200));  // -40, clamped to -30
    eng::testing::touchEnded(eng::Point(260, 200));
    // The first coasting frame still moves the full 30 and the decay applies afterwards: 30, 27,
    // 24.3 and so on to 9.41, twelve moves in all. With the 30 of the drag the pages travel about
    // 245, leaving page 1 near 355 and page 0 near -45, so page 1 is closer to 200.
    float speed = 30.0f;
    while (true) {
        float before = x(v, 0);
        frame();
        EXPECT_NEAR(before - x(v, 0), speed, 1e-3);
        if (speed <= 10.0f) break;
        speed *= 0.9f;
    }
    EXPECT_NEAR(speed, 9.41f, 0.01f);  // the last coasting move is the first at or below the limit
    // The last coasting frame only switches the state; the page is chosen in the frame after it.
    EXPECT_EQ(v->GetState(), SCROLLPAGE_SELECT);
    frame();
    EXPECT_EQ(v->GetState(), SCROLLPAGE_AUTOFIX);
    EXPECT_EQ(v->GetTargetPage(), v->GetVecNodes()[1]);  // page 1 is now nearest the centre
}

TEST_F(kxTabelViewTest, TheSnapMovesDistanceOverItsRootThenLandsAndReportsTheEndTheFrameAfter) {
    kxTabelView* v = strip(3);
    v->GetVecNodes()[0]->setPositionX(100);  // page 1 at 500, page 2 at 900
    v->GetVecNodes()[1]->setPositionX(300);
    v->GetVecNodes()[2]->setPositionX(700);
    v->ScrollToObject(1);  // 100 from the centre
    // The observer was already attached while strip() settled, so earlier reports are dropped and
    // the lists hold this scroll's alone.
    observer.ended.clear();
    observer.callbacks.clear();
    std::vector<float> steps;
    // The signed distance still to go, from page 1 at 300 to the centre at 200. Each step is as
    // long as the root of that distance: 100 gives 10, the remaining 90 gives about 9.49, until 5
    // or less is left.
    float d = -100.0f;
    while (std::fabs(d) > 5.0f) {
        steps.push_back(d / std::sqrt(std::fabs(d)));
        d -= steps.back();
    }
    steps.push_back(d);  // within the limit: onto the centre
    EXPECT_NEAR(steps[0], -10.0f, 1e-4);
    EXPECT_NEAR(steps[1], -90.0f / std::sqrt(90.0f), 1e-4);
    for (float expected : steps) {
        float before = x(v, 1);
        frame();
        EXPECT_NEAR(x(v, 1) - before, expected, 1e-3);
        EXPECT_TRUE(observer.ended.empty());
    }
    EXPECT_FLOAT_EQ(x(v, 1), 200.0f);
    frame();  // the end is reported the frame after the landing
    EXPECT_EQ(v->GetState(), SCROLLPAGE_HIGHLIGHT);
    // Comparing with a one-element list also proves that the end is reported once, not on every
    // frame at the centre.
    EXPECT_EQ(observer.ended, (std::vector<eng::Node*>{v->GetVecNodes()[1]}));
    EXPECT_EQ(observer.callbacks, (std::vector<eng::Node*>{v->GetVecNodes()[1]}));
    EXPECT_EQ(observer.callbackView, v);
    frame();
    EXPECT_EQ(v->GetState(), SCROLLPAGE_RESET);
    EXPECT_EQ(observer.lastCentre, eng::Point(200, 100));
}

TEST_F(kxTabelViewTest, ScrollToAnInvalidIndexDoesNothing) {
    kxTabelView* v = strip(2);
    // Two pages make 0 and 1 the valid indices, so 2 is the first one past the end.
    for (int index : {-1, 2, 5}) {
        v->ScrollToObject(index);
        EXPECT_EQ(v->GetState(), SCROLLPAGE_RESET) << index;
    }
}

TEST_F(kxTabelViewTest, AFastFlickWithTheStepConditionMovesOnePageAgainstItsDirection) {
    kxTabelView* v = strip(3);
    v->SetMoveEndCondition(SELECT_CONDITION_STEP);
    eng::testing::touchBegan(eng::Point(300, 200));
    // The flick leaves page 0 at 180 and page 1 at 580. Page 0 is still far nearer to 200, so only
    // the step condition can make page 1 the target.
    eng::testing::touchMoved(eng::Point(280, 200));  // a 20-point flick to the left
    eng::testing::touchEnded(eng::Point(280, 200));
    frame();  // no coasting with this condition
    EXPECT_EQ(v->GetState(), SCROLLPAGE_SELECT);
    frame();
    EXPECT_EQ(v->GetTargetPage(), v->GetVecNodes()[1]);
    settle(v);
    EXPECT_FLOAT_EQ(x(v, 1), 200.0f);
    // A slow drag settles on the nearest page.
    eng::testing::touchBegan(eng::Point(300, 200));
    // Five points put page 1 at 205, still the nearest, where a step would have left it for a
    // neighbour.
    eng::testing::touchMoved(eng::Point(305, 200));
    eng::testing::touchEnded(eng::Point(305, 200));
    frame();
    frame();
    EXPECT_EQ(v->GetTargetPage(), v->GetVecNodes()[1]);
}

TEST_F(kxTabelViewTest, RemovingPagesReleasesEachOnce) {
    kxTabelView* v = strip(3);
    // A copy, since the strip's own list shrinks as pages are removed.
    std::vector<eng::Node*> pages = v->GetVecNodes();
    std::vector<unsigned int> counts;
    for (eng::Node* page : pages) {
        // The test's own reference keeps each page alive after removal so its count can still be
        // read; the loop at the end gives it back.
        page->retain();
        counts.push_back(page->retainCount());
    }
    v->removeChild(pages[1]);
    EXPECT_EQ(v->GetVecNodes().size(), 2u);
    EXPECT_EQ(pages[1]->retainCount(), counts[1] - 2);  // the page list's and the child's references
    v->removeAllChildren();
    EXPECT_TRUE(v->GetVecNodes().empty());
    EXPECT_EQ(v->getChildrenCount(), 0u);
    EXPECT_EQ(pages[0]->retainCount(), counts[0] - 2);
    EXPECT_EQ(pages[2]->retainCount(), counts[2] - 2);
    for (eng::Node* page : pages) page->release();
}

class kxTabelViewMenus : public kxTabelViewTest {
protected:
    // A strip whose first page holds a button menu with an item covering
    // (300, 100) to (400, 200) on screen.
    void SetUp() override {
        kxTabelViewTest::SetUp();
        v = strip(2);
        menu = kxMenuLayer::create();
        menu->setContentSize(eng::Size(400, 200));
        eng::MenuItem* item = eng::MenuItem::create(&observer, eng::menuSelector(&Observer::onTap));
        // Page 0 rests at x = 200 in a strip placed at 100, which puts the item's left edge at 300
        // on screen.
        item->setContentSize(eng::Size(100, 100));
        menu->addChild(item);
        v->GetVecNodes()[0]->addChild(menu);
        v->AddMenu(menu);
        kxUILayer::ReSortModalLayer();
        frame();
    }
    kxTabelView* v = nullptr;
    kxMenuLayer* menu = nullptr;
};

TEST_F(kxTabelViewMenus, TheStripIsServedBeforeItsButtonsAndLetsTheirTouchesThrough) {
    eng::TouchDispatcher* d = dispatcher();
    // A lower priority number is served earlier. The strip sees the touch first but does not
    // swallow it, so it still reaches the menu.
    EXPECT_LT(d->getPriority(v), d->getPriority(menu));
    EXPECT_FALSE(d->swallowsTouches(v));
    EXPECT_TRUE(d->swallowsTouches(menu));
}

TEST_F(kxTabelViewMenus, ADragOfMoreThanTenWholePointsCancelsTheTap) {
    struct Case {
        float slide;
        bool taps;
    };
    // The slide is cut to whole points before the comparison: 10.9 counts as 10 and still taps, 11
    // does not.
    for (Case c : {Case{0.0f, true}, Case{10.9f, true}, Case{11.0f, false}, Case{25.0f, false}}) {
        // The previous slide may have left the strip moving; the item must be back in place before
        // the next touch.
        settle(v);
        observer.taps.clear();
        // The middle of the item. Even the 25-point slide ends at 375, inside it, so a lost tap
        // cannot come from leaving the item.
        eng::Point start(350, 150);
        eng::testing::touchBegan(start);
        eng::testing::touchMoved(start + eng::Point(c.slide, 0));
        eng::testing::touchEnded(start + eng::Point(c.slide, 0));
        EXPECT_EQ(observer.taps.size(), c.taps ? 1u : 0u) << "slide " << c.slide;
    }
}

TEST_F(kxTabelViewTest, DrawingClipsToTheStrip) {
    strip(1);
    eng::GLView* gl = eng::Director::getInstance()->getOpenGLView();
    // Emptied so that the front entry comes from the one frame drawn next.
    gl->clearScissorHistory();
    frame();
    ASSERT_FALSE(gl->getScissorHistory().empty());
    EXPECT_EQ(gl->getScissorHistory().front().points, eng::Rect(100, 100, 400, 200));
    // Clipping has to be off again after the strip, or whatever is drawn later would be cut to its
    // rectangle.
    EXPECT_FALSE(gl->isScissorEnabled());
}

}  // namespace
