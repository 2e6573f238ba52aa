/*
 * Serves as either end of the strip, the role being picked after loading. Loading writes 0 into
 * the number; UseforBegin then hides the note, while UseforEnd hides the number. Neither makes
 * anything visible again, so calling both on one page leaves both hidden.
 */
#include "screens/vip/VipPowerBeginEndLayer.h"

#include "screens/vip/VipLevelNumber.h"

KX_REGISTER_LOADER("VipLine", VipPowerEndLayerLoader)

VipPowerBeginEndLayer* VipPowerBeginEndLayer::create() { return eng::initAndAutorelease(new VipPowerBeginEndLayer); }

VipPowerBeginEndLayer::~VipPowerBeginEndLayer() {
    eng::releaseAndClear(EndTipStr);
    eng::releaseAndClear(VipLevel0);
}

bool VipPowerBeginEndLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, EndTipStr) || KX_BIND(name, node, VipLevel0);
}

eng::MenuSelector VipPowerBeginEndLayer::resolveMenuSelector(eng::Ref*, const char*) { return nullptr; }

eng::ControlSelector VipPowerBeginEndLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void VipPowerBeginEndLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // SetLevel drops its value while the number's own label is unbound, so the nested number has
    // to be loaded before this runs.
    if (VipLevel0) VipLevel0->SetLevel(0);
}

void VipPowerBeginEndLayer::UseforBegin() {
    if (EndTipStr) EndTipStr->setVisible(false);
}

void VipPowerBeginEndLayer::UseforEnd() {
    if (VipLevel0) VipLevel0->setVisible(false);
}
