/*
 * Checks how the UI layer hands out touch priorities, answers the back and menu keys, and tests
 * touches against nodes, together with the visitors that walk a node tree. Opening a screen only
 * marks the order as dirty; the next frame makes the pass that numbers the tree from a running
 * counter, so the tests call frame() before they read priorities. The counter goes on downwards
 * from pass to pass, which puts later screens ahead of earlier ones. The visitor tests build a
 * small tagged tree or reuse the screen with a menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScreens.h"
#include "UiFixture.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/testing/TouchInjector.h"
#include "ui/ConfirmBox.h"
#include "ui/kxTouchEnabledVisitor.h"
#include "ui/kxTouchVisitor.h"
#include "ui/kxVisitOrderPort.h"
#include "ui/kxVisitorSwallows.h"

namespace {

using eng::testing::LayoutNode;

class kxUILayerTest : public UiTest {
protected:
    // A touch-enabled screen with a touch-enabled menu whose item covers the window's centre.
    TestPanel* openScreenWithMenu() {
        // The item is centred at 200, 150 in a panel of 400 x 300 and so fills it. Layout flag 16
        // centres the panel in the window, which is why a tap at 640, 360 hits the item.
        writeLayout("data/ccb/test/menu.ccbi",
                    LayoutNode("TestPanel")
                        .set("touchEnabled", "true")
                        .add(LayoutNode("Node")
                                 .member("mRootNode")
                                 .set("size", "400,300")
                                 .set("anchor", "0.5,0.5")
                                 .add(LayoutNode("Menu").add(LayoutNode("MenuItemImage")
                                                                 .set("menuSelector", "onOk")
                                                                 .set("size", "400,300")
                                                                 .set("position", "200,150")))));
        return dynamic_cast<TestPanel*>(kxUIMgr::CreateUI("data/ccb/test/menu.ccbi", 16));
    }
    static eng::Menu* menuOf(TestPanel* screen) {
        // The cast is unchecked and relies on the layout above, where the menu is the root panel's
        // first child.
        return static_cast<eng::Menu*>(screen->mRootNode->getChildren()->objectAtIndex(0));
    }
};

TEST_F(kxUILayerTest, APassNumbersTheWholeTreeDownwardsFromTheCounter) {
    TestPanel* first = openScreenWithMenu();
    // Gives the first screen its numbers before the second opens, so the next pass has to renumber
    // a screen that already had some.
    frame();
    TestPanel* second = openScreenWithMenu();
    ASSERT_NE(second, nullptr);
    // Read before the frame, because the pass starts at the counter's present value and moves it
    // on. From a counter of 0 the first pass uses 0 and -1 and leaves -2; the second then uses -2
    // to -5 and leaves -6.
    const int q = kxUILayer::GetMinPriority();
    frame();
    EXPECT_EQ(dispatcher()->getPriority(first), q);
    EXPECT_EQ(dispatcher()->getPriority(menuOf(first)), q - 1);
    EXPECT_EQ(dispatcher()->getPriority(second), q - 2);
    EXPECT_EQ(dispatcher()->getPriority(menuOf(second)), q - 3);
    EXPECT_EQ(kxUILayer::GetMinPriority(), q - 4);
    EXPECT_EQ(first->getTouchPriority(), q);
    // The casts bring both screens to the delegate type that the dispatcher is asked about.
    for (eng::TouchDelegate* d : {static_cast<eng::TouchDelegate*>(first), static_cast<eng::TouchDelegate*>(second)}) {
        EXPECT_TRUE(dispatcher()->swallowsTouches(d));
    }
    // The newest screen's menu is served first and swallows the touch.
    eng::testing::tap(eng::Point(640, 360));
    EXPECT_EQ(second->menuCalls.size(), 1u);
    EXPECT_TRUE(first->menuCalls.empty());
    // The game layer is not in the UI tree and keeps its own priority.
    EXPECT_EQ(dispatcher()->getPriority(kxGameLayer::GetInst()), 1);
}

TEST_F(kxUILayerTest, APassIsMadeOnlyOnTheFrameAfterAChange) {
    TestPanel* screen = openScreenWithMenu();
    // Opening the screen has only set the flag; the counter is still untouched until a frame runs.
    EXPECT_TRUE(kxUIMgr::GetUILayer()->IsSortDirty());
    EXPECT_EQ(kxUILayer::GetMinPriority(), 0);
    frame();
    EXPECT_FALSE(kxUIMgr::GetUILayer()->IsSortDirty());
    EXPECT_EQ(dispatcher()->getPriority(screen), 0);
    // The screen took 0 and its menu -1, so the next free number is -2.
    EXPECT_EQ(kxUILayer::GetMinPriority(), -2);
    frame();  // nothing changed: no new pass
    EXPECT_EQ(kxUILayer::GetMinPriority(), -2);
}

TEST_F(kxUILayerTest, APassWithoutTouchEnabledNodesLeavesTheCounter) {
    writeLayout("data/ccb/test/quiet.ccbi", LayoutNode("TestPanel").add(LayoutNode("Node").member("mRootNode")));
    kxUIMgr::CreateUI("data/ccb/test/quiet.ccbi", 16);
    // Neither the panel nor its child is touch-enabled in this layout, so the pass has nothing to
    // number, although a new screen was added.
    int before = kxUILayer::GetMinPriority();
    frame();
    EXPECT_EQ(kxUILayer::GetMinPriority(), before);
}

TEST_F(kxUILayerTest, TheBackKeyAsksWhetherToQuitAndAnAnswerYesEndsTheGame) {
    eng::testing::pressBackKey();
    ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), "Leave the game?");
    EXPECT_EQ(box->mLabelYes->getString(), "Yes");
    EXPECT_EQ(box->mLabelNo->getString(), "No");
    // Keeps the first box alive after it is taken off the layer, so its parent can still be read
    // and its address cannot be reused by the new box.
    box->retain();
    eng::testing::pressBackKey();  // closes the open question and asks again
    ConfirmBox* again = kxUIMgr::FindUI<ConfirmBox>();
    EXPECT_NE(again, box);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
    // FindUI stops at the first match, so the children are counted one by one to show that no
    // second box is left.
    size_t boxes = 0;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) boxes += dynamic_cast<ConfirmBox*>(child) ? 1 : 0;
    EXPECT_EQ(boxes, 1u);
    // No closes the box and leaves the game running, so the next key press starts from a clear
    // layer.
    again->onNoClick(nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    eng::testing::pressBackKey();
    kxUIMgr::FindUI<ConfirmBox>()->onYesClick(nullptr);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

TEST_F(kxUILayerTest, TheMenuKeyEndsTheProcess) {
    // The statement runs in a child process, so the exit does not take the test run with it. The
    // empty pattern matches whatever is printed.
    EXPECT_EXIT(eng::testing::pressMenuKey(), ::testing::ExitedWithCode(0), "");
}

TEST_F(kxUILayerTest, IsTouchInsideUsesTheNodesOwnSpaceAndVisibility) {
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(100, 50));
    node->setPosition(200, 200);
    scene->addChild(node);
    // In the node's space this touch is at 50, 20, inside 100 x 50; the other one is at -50, 20,
    // left of the edge.
    eng::Touch* in = eng::Touch::create(0, eng::Point(250, 220));
    eng::Touch* out = eng::Touch::create(1, eng::Point(150, 220));
    kxUILayer* ui = kxUILayer::GetInst();
    EXPECT_TRUE(ui->IsTouchInside(node, in));
    EXPECT_FALSE(ui->IsTouchInside(node, out));
    // The same touch that was inside before is now refused, so visibility alone makes the
    // difference.
    node->setVisible(false);
    EXPECT_FALSE(ui->IsTouchInside(node, in));
}

// Records the order of visits by tag.
class Recorder : public virtual kxTreeVisitor {
public:
    void VisitNode(eng::Node* node) override { tags.push_back(node->getTag()); }
    std::vector<int> tags;
};

// Asks for children first at the node tagged 2 and nowhere else; an object that is no node gets
// false.
class TaggedChildrenFirst : public kxVisitOrderPort {
public:
    bool VisitsChildrenFirst(eng::Ref* object) override {
        auto* n = dynamic_cast<eng::Node*>(object);
        return n && n->getTag() == 2;
    }
};

TEST_F(kxUILayerTest, TreeVisitorsWalkParentFirstOrChildrenFirst) {
    // The tree is 1 with children 2 and 4, and 2 has the child 3.
    eng::Node* root = eng::Node::create();
    root->setTag(1);
    eng::Node* a = eng::Node::create();
    root->addChild(a, 0, 2);
    a->addChild(eng::Node::create(), 0, 3);
    root->addChild(eng::Node::create(), 0, 4);
    Recorder parentFirst;
    root->acceptVisitor(parentFirst);
    EXPECT_EQ(parentFirst.tags, (std::vector<int>{1, 2, 3, 4}));
    Recorder childrenFirst;
    childrenFirst.SetOrder(ORDER_CHILDREN_FIRST);
    EXPECT_EQ(childrenFirst.GetOrder(), ORDER_CHILDREN_FIRST);
    // A node is recorded after its whole subtree: 3 before 2, then 4, and the root 1 last.
    root->acceptVisitor(childrenFirst);
    EXPECT_EQ(childrenFirst.tags, (std::vector<int>{3, 2, 4, 1}));
    // A node the port names (the paged view) is always walked children first.
    TaggedChildrenFirst port;
    kxVisitOrderPort::Register(&port);
    Recorder mixed;
    root->acceptVisitor(mixed);
    // The port is a local object, so it is unregistered before the scope ends and before other
    // walks can consult it.
    kxVisitOrderPort::Register(nullptr);
    // The root still comes before its children, but at node 2 the order turns: 3 is visited before
    // 2, then 4 follows.
    EXPECT_EQ(mixed.tags, (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(kxUILayerTest, SwallowTouchEnabledAndTouchVisitors) {
    TestPanel* screen = openScreenWithMenu();
    frame();
    eng::Menu* menu = menuOf(screen);
    kxVisitorSwallows swallows;
    // Called on the screen alone, yet the menu below it changes too, because the setting is
    // carried through the subtree.
    swallows.SetSwallowsTouches(screen, false);
    EXPECT_FALSE(dispatcher()->swallowsTouches(screen));
    EXPECT_FALSE(dispatcher()->swallowsTouches(menu));

    // Switching touch off also takes the menu out of the dispatcher, not just its flag.
    kxTouchEnabledVisitor off(false);
    screen->acceptVisitor(off);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(menu->isTouchEnabled());
    EXPECT_FALSE(dispatcher()->isRegistered(menu));
    kxTouchEnabledVisitor on(true);
    screen->acceptVisitor(on);
    EXPECT_TRUE(menu->isTouchEnabled());

    // Began goes to the innermost delegate first; the last answer is kept.
    eng::Touch* touch = eng::Touch::create(0, eng::Point(640, 360));
    // The first argument picks the phase: 0 delivers a began, 2 an ended. The visitor calls the
    // delegates itself, without the injector.
    kxTouchVisitor began(0, touch, nullptr);
    screen->acceptVisitor(began);
    EXPECT_EQ(began.mResult, 1);  // the screen claims every touch
    EXPECT_EQ(menu->getState(), eng::Menu::State::Tracking);
    // The order matters: the began left the menu tracking its item, and this ended over the same
    // point completes the click that calls the screen's handler.
    kxTouchVisitor ended(2, touch, nullptr);
    screen->acceptVisitor(ended);
    EXPECT_EQ(screen->menuCalls.size(), 1u);
}

}  // namespace
