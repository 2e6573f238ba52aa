/*
 * Shows the updater's tip and sizes the progress bar to the downloaded rate. The bar's full size
 * is taken once, when the layout has loaded, and each later call scales from that kept size, not
 * from the width the previous call left.
 */
#include "screens/update/LoadingLayer.h"

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"

KX_REGISTER_LOADER("LoadingLayer", LoadingLayerLoader)

LoadingLayer* LoadingLayer::create() {
    LoadingLayer* layer = new LoadingLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LoadingLayer::~LoadingLayer() {
    eng::releaseAndClear(mLabelTip);
    eng::releaseAndClear(mSprCenterBar);
}

void LoadingLayer::SetLoadingTipString(const std::string& tip, float rate) {
    mTip = tip;
    mRate = rate;
    if (mLabelTip) mLabelTip->setString(tip);
    // The rate is not clamped here: with a full width of 400, a rate of 0.25 gives 100 and one of
    // 1.5 would give 600.
    if (mSprCenterBar) mSprCenterBar->setPreferredSize(eng::Size(rate * mBarFullSize.width, mBarFullSize.height));
}

bool LoadingLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelTip) || KX_BIND(name, node, mSprCenterBar);
}

eng::MenuSelector LoadingLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector LoadingLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void LoadingLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mSprCenterBar) mBarFullSize = mSprCenterBar->getContentSize();
}
