/*
 * Follows one touch at a time over the menu's items and activates the one under it on release.
 * onTouchBegan moves the state from Waiting to Tracking when it hits an item, moves shift the
 * selection, and an end or a cancel returns to Waiting. selectedItem_ is a plain pointer, so it
 * has to be cleared when its item leaves.
 */
#include "engine/Menu.h"

#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace eng {

Menu* Menu::create() {
    Menu* m = new Menu;
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

Menu* Menu::createWithArray(Array* items) {
    Menu* m = create();
    if (m && items) {
        for (Ref* r : *items) {
            // Entries that are not menu items are skipped.
            if (MenuItem* item = dynamic_cast<MenuItem*>(r)) m->addChild(item);
        }
    }
    return m;
}

Menu* Menu::createWithItem(MenuItem* item) {
    Menu* m = create();
    if (m && item) m->addChild(item);
    return m;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    touchPriority_ = kDefaultTouchPriority;
    swallowsTouches_ = true;
    touchEnabled_ = true;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Point location = touch->getLocation();
    // Goes from the last child to the first, so the later of two overlapping items wins. Testing
    // before the decrement keeps the unsigned index from wrapping, also with no children.
    for (unsigned int i = children_->count(); i-- > 0;) {
        MenuItem* item = dynamic_cast<MenuItem*>(children_->objectAtIndex(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Point local = item->convertToNodeSpace(location);
        Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (state_ != State::Waiting || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    state_ = State::Tracking;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (state_ != State::Tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    // May become null when the touch slides off the items; tracking goes on, so sliding back
    // selects again.
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*) {
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    // The item's action may remove the item or the menu, so both are held until the calls are
    // done.
    retain();
    item->retain();
    item->unselected();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch*) {
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Forgets the item before it is removed, so a touch still being tracked does not reach it
    // later.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

}  // namespace eng
