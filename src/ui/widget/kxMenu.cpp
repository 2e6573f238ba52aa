/*
 * Replaces the hit test and the first two touch phases of the engine menu. A touch that begins on
 * an item moves the menu from waiting to tracking, and moves then shift the highlight between
 * items; ending and cancelling stay with the base class, which shares selectedItem_ and state_.
 */
#include "ui/widget/kxMenu.h"

#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "ui/kxScreenLoader.h"

KX_REGISTER_LOADER("kxMenu", kxMenuLoder)

kxMenu* kxMenu::create() {
    kxMenu* menu = new kxMenu;
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

kxMenu::~kxMenu() = default;

bool kxMenu::init() { return eng::Menu::init(); }

eng::MenuItem* kxMenu::SelectItemForTouch(eng::Touch* touch) {
    eng::Point location = touch->getLocation();
    eng::MenuItem* found = nullptr;
    for (eng::Ref* r : *children_) {
        eng::MenuItem* item = dynamic_cast<eng::MenuItem*>(r);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The test runs in the item's own space, so its position, scale and rotation are already
        // accounted for.
        eng::Point local = item->convertToNodeSpace(location);
        const eng::Size& size = item->getContentSize();
        // No early exit: a later child overwrites an earlier hit, which makes the last one win.
        if (eng::Rect(0, 0, size.width, size.height).containsPoint(local)) found = item;
    }
    return found;
}

bool kxMenu::onTouchBegan(eng::Touch* touch) {
    // A menu that is already tracking refuses a second touch.
    if (state_ != State::Waiting || !enabled_ || !isVisibleInTree()) return false;
    eng::MenuItem* item = SelectItemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    state_ = State::Tracking;
    item->selected();
    return true;
}

void kxMenu::onTouchMoved(eng::Touch* touch) {
    if (state_ != State::Tracking) return;
    eng::MenuItem* item = SelectItemForTouch(touch);
    // Off the items this becomes null, and sliding back onto one selects it again.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}
