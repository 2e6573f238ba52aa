#include "screens/update/LoadingLayer.h"

KX_REGISTER_LOADER("LoadingLayer", LoadingLayerLoader)

LoadingLayer* LoadingLayer::create() { return createScreen<LoadingLayer>(); }

void LoadingLayer::SetLoadingTipString(const std::string& text, float rate) {
    mTip = text;
    mRate = rate;
}
