/*
 * Binds the named nodes of one world cell and releases them on destruction; the world map fills in
 * the public members once the cell's layout has been read.
 */
#include "battle/maps/cvWorldMapLineLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

KX_REGISTER_LOADER("cvWorldMapLineLayer", cvWorldMapLineLayerLoader)

cvWorldMapLineLayer* cvWorldMapLineLayer::create() {
    cvWorldMapLineLayer* cell = new cvWorldMapLineLayer;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

cvWorldMapLineLayer::~cvWorldMapLineLayer() {
    // These four match the members bound in assignLayoutMember, and a new binding needs its
    // release here.
    eng::releaseAndClear(mInstanceName);
    eng::releaseAndClear(mDarkMask);
    eng::releaseAndClear(mBgIcon);
    eng::releaseAndClear(mLockIcon);
}

bool cvWorldMapLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mInstanceName) || KX_BIND(name, node, mDarkMask) ||
           KX_BIND(name, node, mBgIcon) || KX_BIND(name, node, mLockIcon);
}

// The cell handles no buttons itself; taps arrive through the widget the world map wraps around
// it.
eng::MenuSelector cvWorldMapLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvWorldMapLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}
