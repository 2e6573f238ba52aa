/*
 * Lets a finished touch reach the base menu's activation while mTouchCondition is set, and
 * otherwise turns it into a cancel.
 */
#include "ui/widget/kxMenuLayer.h"

#include "ui/kxScreenLoader.h"

KX_REGISTER_LOADER("kxMenuLayer", kxMenuLayerLoader)

kxMenuLayer* kxMenuLayer::create() {
    kxMenuLayer* menu = new kxMenuLayer;
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

kxMenuLayer::~kxMenuLayer() = default;

bool kxMenuLayer::init() { return eng::Menu::init(); }

void kxMenuLayer::onTouchEnded(eng::Touch* touch) {
    if (mTouchCondition) {
        eng::Menu::onTouchEnded(touch);
        // Cleared after the base call, so a condition set during that call does not last.
        mTouchCondition = false;
    } else {
        eng::Menu::onTouchCancelled(touch);
    }
}
