/*
 * Checks which item a kxMenu picks for a touch, and when it and kxMenuLayer answer at all. The
 * item helper makes 100 x 100 items bound to a Taps object, injected touches reach the menus
 * through the scene, and the recorded senders show what fired. A menu has to be in the scene
 * before a touch is sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/testing/TouchInjector.h"
#include "ui/widget/kxMenu.h"
#include "ui/widget/kxMenuLayer.h"

namespace {

class Taps : public eng::Ref {
public:
    // Keeps the sender, so a test can tell which item fired and how often.
    void onTap(eng::Ref* sender) { taps.push_back(sender); }
    std::vector<eng::Ref*> taps;
};

class kxMenuTest : public WidgetTest {
protected:
    eng::MenuItem* item(eng::Menu* menu, float x, float y) {
        eng::MenuItem* i = eng::MenuItem::create(&taps, eng::menuSelector(&Taps::onTap));
        i->setContentSize(eng::Size(100, 100));
        i->setPosition(x, y);
        menu->addChild(i);
        return i;
    }
    Taps taps;
};

TEST_F(kxMenuTest, ATouchWhereItemsOverlapPicksTheOneAddedLater) {
    kxMenu* menu = kxMenu::create();
    eng::MenuItem* first = item(menu, 100, 100);
    eng::MenuItem* second = item(menu, 150, 150);  // anchored at their centres: both hold (100..150, 100..150)
    scene->addChild(menu);
    // The point lies in both items: the first spans 50 to 150 and the second 100 to 200 on each
    // axis.
    eng::testing::touchBegan(eng::Point(125, 125));
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(first->isSelected());
    eng::testing::touchMoved(eng::Point(75, 75));  // onto the first alone
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    eng::testing::touchEnded(eng::Point(75, 75));
    // The item under the finger at release fires; the one selected at the start does not.
    EXPECT_EQ(taps.taps, (std::vector<eng::Ref*>{first}));
    // An invisible item is passed over, so the overlap now falls to the first item. A point over
    // no item gives null.
    second->setVisible(false);
    EXPECT_EQ(menu->SelectItemForTouch(eng::Touch::create(1, eng::Point(125, 125))), first);
    EXPECT_EQ(menu->SelectItemForTouch(eng::Touch::create(1, eng::Point(500, 500))), nullptr);
}

TEST_F(kxMenuTest, AMenuInsideAHiddenParentRefusesTouches) {
    eng::Node* parent = eng::Node::create();
    kxMenu* menu = kxMenu::create();
    item(menu, 100, 100);
    parent->addChild(menu);
    scene->addChild(parent);
    parent->setVisible(false);
    // (150, 150) is the very corner of the item's 50 to 150 square, and edges count as inside. The
    // hidden parent is what stops it, as the same tap works further down.
    eng::testing::tap(eng::Point(150, 150));
    EXPECT_TRUE(taps.taps.empty());
    EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);
    parent->setVisible(true);
    eng::testing::tap(eng::Point(150, 150));
    EXPECT_EQ(taps.taps.size(), 1u);
}

TEST_F(kxMenuTest, AConditionalMenuAnswersOnlyWhileItsConditionIsSet) {
    kxMenuLayer* menu = kxMenuLayer::create();
    eng::MenuItem* button = item(menu, 100, 100);
    scene->addChild(menu);
    // The menu starts with its condition set, so the first of the two taps fires and the second is
    // refused until the condition is set again.
    eng::testing::tap(eng::Point(150, 150));
    eng::testing::tap(eng::Point(150, 150));  // the first tap cleared the condition
    EXPECT_EQ(taps.taps.size(), 1u);
    EXPECT_FALSE(menu->GetTouchCondition());
    EXPECT_FALSE(button->isSelected());
    menu->SetTouchCondition(true);
    eng::testing::tap(eng::Point(150, 150));
    EXPECT_EQ(taps.taps.size(), 2u);
}

TEST_F(kxMenuTest, LayoutFilesMakeBothMenusByName) {
    writeLayout("data/ccb/test/menus.ccbi",
                eng::testing::LayoutNode("Node")
                    .add(eng::testing::LayoutNode("kxMenu").set("tag", "1").set("enabled", "false"))
                    .add(eng::testing::LayoutNode("kxMenuLayer").set("tag", "2")));
    // The layout reader has to know both class names, or the casts below would give null.
    eng::Node* root = kxCcbControl::ReadCcbNode("data/ccb/test/menus.ccbi");
    ASSERT_NE(root, nullptr);
    kxMenu* menu = dynamic_cast<kxMenu*>(root->getChildByTag(1));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isEnabled());  // the engine menu's properties apply
    EXPECT_NE(dynamic_cast<kxMenuLayer*>(root->getChildByTag(2)), nullptr);
}

}  // namespace
