/*
 * Claims touches by answering true from onTouchBegan; create hands back an autoreleased layer, or
 * null when init fails.
 */
#include "ui/kxTouchLayer.h"

kxTouchLayer* kxTouchLayer::create() {
    kxTouchLayer* l = new kxTouchLayer;
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool kxTouchLayer::onTouchBegan(eng::Touch*) {
    return true;
}
