/*
 * Shows the player's gold in a single label bound from the layout. RefreshUI copies the value on
 * demand, so it has to follow the loading of the layout and be repeated whenever the gold changes.
 */
#include "ui/widget/cvMoneyLineLayer.h"

#include "engine/Label.h"
#include "state/entity/kxPlayer.h"
#include "ui/widget/cvMoneyLineTexts.h"

KX_REGISTER_LOADER("cvMoneyLineLayer", cvMoneyLineLayerLoader)

cvMoneyLineLayer* cvMoneyLineLayer::create() {
    cvMoneyLineLayer* bar = new cvMoneyLineLayer;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

cvMoneyLineLayer::~cvMoneyLineLayer() { eng::releaseAndClear(mTextGold); }

bool cvMoneyLineLayer::init() { return kxCcbControl::init(); }

bool cvMoneyLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Names meant for another target are refused, so the bar binds only its own members.
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mTextGold);
}

eng::MenuSelector cvMoneyLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvMoneyLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMoneyLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvMoneyLineLayer::RefreshUI() {
    // The gold is read afresh on each call; with no player the label keeps its text.
    if (kxPlayer* player = cvMoneyLineTexts::Player()) cvMoneyLineTexts::SetNumber(mTextGold, player->getGold());
}
