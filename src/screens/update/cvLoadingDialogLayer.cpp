/*
 * Covers the screen with the loading picture and takes the touches meanwhile. Touch handling is
 * set up in init; the picture is put in by onLayoutLoaded, which needs the nodes that
 * assignLayoutMember has bound by then.
 */
#include "screens/update/cvLoadingDialogLayer.h"

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

KX_REGISTER_LOADER("cvLoadingDialogLayer", cvLoadingDialogLayerLoader)

cvLoadingDialogLayer* cvLoadingDialogLayer::create() { return kxNewScreen<cvLoadingDialogLayer>(); }

cvLoadingDialogLayer::~cvLoadingDialogLayer() { kxReleaseMembers(mBg, mIcon, mAdjustNode); }

bool cvLoadingDialogLayer::init() {
    if (!kxCcbControl::init()) return false;
    // Swallowing keeps a touch this layer has claimed from going on to the layers that would get
    // it next.
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvLoadingDialogLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBg) || KX_BIND(name, node, mIcon) ||
           KX_BIND(name, node, mAdjustNode);
}

eng::MenuSelector cvLoadingDialogLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvLoadingDialogLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvLoadingDialogLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mAdjustNode) SetToVisiblePos(mAdjustNode);
    if (!mIcon) return;
    eng::Texture2D* picture = eng::TextureCache::getInstance()->addImage(kPicture);
    if (!picture) {
        eng::log("[WARN] cvLoadingDialogLayer: the picture %s cannot be read; the layout's stays", kPicture);
        return;
    }
    // The rectangle spans the whole texture, so the sprite takes the size of the picture and not
    // the one the layout gave it.
    mIcon->initWithTexture(picture, eng::Rect(eng::Point(0, 0), picture->getContentSize()));
}
