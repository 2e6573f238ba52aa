#pragma once
// A layer of menu items. Touch-enabled from the start, swallowing, at
// kDefaultTouchPriority, so that outside a renumbered tree its items are
// served before the plain layers around them (a lower value comes first).
//
// Touch rules: a touch begins on the menu only while the menu is enabled,
// visible with all its ancestors, and not already tracking a touch; it is
// claimed when it lands on an enabled, visible item (the topmost child first),
// which becomes selected. Moving reselects the item under the finger (or
// none). Ending unselects the item and activates it; cancelling only unselects.
#include "engine/Layer.h"

namespace eng {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;
    enum class State { Waiting, Tracking };

    static Menu* create();
    // The items of the array that are menu items, in order.
    static Menu* createWithArray(Array* items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void removeChild(Node* child, bool cleanup = true) override;

protected:
    Menu() = default;
    // The enabled, visible item under the touch, topmost first, or null.
    MenuItem* itemForTouch(Touch* touch) const;

    bool enabled_ = true;
    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;  // a child, so not retained
};

}  // namespace eng
