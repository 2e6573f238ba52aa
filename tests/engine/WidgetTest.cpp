/*
 * Injects touches into a running scene and checks what menus, control buttons and touch-group
 * widgets report back. The widgets call a Screen object through member-function selectors, and it
 * appends each call to the list for that kind of callback. A touch test adds its widgets to the
 * scene, sends touches at points inside or outside them and compares the lists, order included.
 * The lists grow until a test clears them, so a second gesture is judged either after a clear or
 * by an unchanged size. Item images and widget names are checked by direct calls, without touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Control.h"
#include "engine/GuiWidget.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/testing/TouchInjector.h"

namespace {

// Callback target for the widgets. The fixture holds it as a plain member, so each test starts
// with empty lists.
class Screen : public eng::Ref {
public:
    void onItem(eng::Ref* sender) { items.push_back(sender); }
    void onControl(eng::Ref*, unsigned int event) { events.push_back(event); }
    // The type is stored as an int, and the tests compare plain numbers: began 0, moved 1, ended
    // 2, cancelled 3.
    void onPanel(eng::Ref*, eng::gui::TouchEventType type) { touches.push_back(type); }
    std::vector<eng::Ref*> items;
    std::vector<unsigned int> events;
    std::vector<int> touches;
};

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene is already running when a test adds widgets, so a menu is registered with the
        // touch dispatcher right after addChild, with no frame in between.
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    eng::MenuItem* itemAt(float x, float y) {
        // Each state gets a sprite of its own, because the item shows and hides them separately.
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(sized(100, 40), sized(100, 40), sized(100, 40),
                                                                &screen, eng::menuSelector(&Screen::onItem));
        item->setPosition(x, y);
        return item;
    }
    static eng::Node* sized(float w, float h) {
        // No image is loaded; the size set by hand is what gives the item its touch area.
        eng::Sprite* s = eng::Sprite::create();
        s->setContentSize(eng::Size(w, h));
        return s;
    }
    eng::Scene* scene = nullptr;
    Screen screen;
};

TEST_F(WidgetTest, AMenuActivatesTheItemATouchBeganAndEndedOn) {
    eng::Menu* menu = eng::Menu::create();
    eng::MenuItem* a = itemAt(100, 100);  // covers 50..150 x 80..120
    // Covers 250..350 x 80..120, clear of the first item, so (310, 100) can only mean this one.
    eng::MenuItem* b = itemAt(300, 100);
    menu->addChild(a);
    menu->addChild(b);
    scene->addChild(menu);
    EXPECT_EQ(eng::Director::getInstance()->getTouchDispatcher()->getPriority(menu), eng::Menu::kDefaultTouchPriority);

    eng::testing::touchBegan(eng::Point(60, 90));
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(menu->getState(), eng::Menu::State::Tracking);
    eng::testing::touchMoved(eng::Point(310, 100));  // onto b: reselects
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    // The item under the finger at release is activated, and it passes itself as the sender. The
    // first item, where the touch began, is not reported.
    eng::testing::touchEnded(eng::Point(310, 100));
    EXPECT_EQ(screen.items, (std::vector<eng::Ref*>{b}));
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);

    eng::testing::touchBegan(eng::Point(60, 90));
    eng::testing::touchCancelled();
    EXPECT_EQ(screen.items.size(), 1u);  // a cancel activates nothing
    EXPECT_FALSE(a->isSelected());

    eng::testing::tap(eng::Point(600, 600));  // on no item: not claimed
    a->setEnabled(false);
    eng::testing::tap(eng::Point(60, 90));
    // The second item is still enabled, so only the hidden menu can keep this last tap from
    // activating it.
    menu->setVisible(false);
    eng::testing::tap(eng::Point(310, 100));
    EXPECT_EQ(screen.items.size(), 1u);
}

TEST_F(WidgetTest, AMenuItemShowsTheImageOfItsState) {
    // The cast holds because itemAt creates a MenuItemSprite and merely returns it as its base
    // type.
    eng::MenuItemSprite* item = static_cast<eng::MenuItemSprite*>(itemAt(0, 0));
    EXPECT_EQ(item->getContentSize(), eng::Size(100, 40));
    EXPECT_EQ(item->getShownImage(), item->getNormalImage());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    item->selected();
    EXPECT_EQ(item->getShownImage(), item->getSelectedImage());
    // Selection is undone first, so the image shown next depends on the disabled state alone.
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(item->getShownImage(), item->getDisabledImage());
    item->activate();  // disabled: calls nothing
    EXPECT_TRUE(screen.items.empty());
}

TEST_F(WidgetTest, AControlButtonSendsItsTouchEvents) {
    eng::ControlButton* button = eng::ControlButton::create("Next", "Arial", 20);
    button->setPreferredSize(eng::Size(100, 50));
    button->setPosition(200, 200);  // centred: covers 150..250 x 175..225
    // The events are bits joined into one mask, and the handler receives the single bit that
    // fired.
    button->addTargetWithActionForControlEvents(&screen, eng::controlSelector(&Screen::onControl),
                                                eng::kControlEventTouchDown | eng::kControlEventTouchUpInside |
                                                    eng::kControlEventTouchUpOutside |
                                                    eng::kControlEventTouchDragExit);
    scene->addChild(button);
    eng::testing::touchBegan(eng::Point(200, 200));
    EXPECT_TRUE(button->isHighlighted());
    eng::testing::touchEnded(eng::Point(200, 200));
    EXPECT_EQ(screen.events, (std::vector<unsigned int>{eng::kControlEventTouchDown, eng::kControlEventTouchUpInside}));
    screen.events.clear();
    eng::testing::touchBegan(eng::Point(200, 200));
    // Leaving the button drops the highlight and sends the drag exit at once; the release then
    // counts as outside.
    eng::testing::touchMoved(eng::Point(400, 400));
    EXPECT_FALSE(button->isHighlighted());
    eng::testing::touchEnded(eng::Point(400, 400));
    EXPECT_EQ(screen.events, (std::vector<unsigned int>{eng::kControlEventTouchDown, eng::kControlEventTouchDragExit,
                                                        eng::kControlEventTouchUpOutside}));
    screen.events.clear();
    eng::testing::tap(eng::Point(10, 10));  // outside: not claimed
    button->setEnabled(false);
    eng::testing::tap(eng::Point(200, 200));
    EXPECT_TRUE(screen.events.empty());
}

TEST_F(WidgetTest, ATouchGroupHandsTheTouchToTheWidgetUnderIt) {
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    eng::gui::Layout* panel = eng::gui::Layout::create();
    // Large enough to lie under both (500, 500) and (1, 1) without being positioned.
    panel->setContentSize(eng::Size(2000, 1000));
    panel->setTouchEnabled(true);
    panel->addTouchEventListener(&screen, eng::gui::touchEventSelector(&Screen::onPanel));
    group->addWidget(panel);
    scene->addChild(group);
    eng::testing::touchBegan(eng::Point(500, 500));
    eng::testing::touchMoved(eng::Point(510, 500));
    eng::testing::touchEnded(eng::Point(510, 500));
    EXPECT_EQ(screen.touches, (std::vector<int>{0, 1, 2}));
    screen.touches.clear();
    eng::testing::touchBegan(eng::Point(1, 1));
    eng::testing::touchCancelled();
    EXPECT_EQ(screen.touches, (std::vector<int>{0, 3}));
    // The listener stays attached, so silence after this comes from the touch switch alone.
    panel->setTouchEnabled(false);
    screen.touches.clear();
    eng::testing::tap(eng::Point(500, 500));
    EXPECT_TRUE(screen.touches.empty());
}

TEST_F(WidgetTest, AWidgetIsFoundByItsNameAmongItsParentsChildren) {
    eng::gui::Layout* panel = eng::gui::Layout::create();
    eng::gui::Layout* first = eng::gui::Layout::create();
    eng::gui::Layout* second = eng::gui::Layout::create();
    first->setName("page");
    second->setName("page");
    panel->addChild(first);
    panel->addChild(second);
    // With two children of the same name, the one added first is returned.
    EXPECT_EQ(panel->getChildByName("page"), first);
    EXPECT_EQ(panel->getChildByName("other"), nullptr);
    EXPECT_EQ(second->getName(), "page");
}

}  // namespace
