/*
 * Shows the player's stamina against its maximum in one label bound from the layout. RefreshUI
 * reads both values when called and keeps no copy, so it must run after the layout has loaded and
 * again after each change to be shown.
 */
#include "ui/widget/cvMoneyLine4Layer.h"

#include "engine/Label.h"
#include "state/entity/kxPlayer.h"
#include "ui/widget/cvMoneyLineTexts.h"

KX_REGISTER_LOADER("cvMoneyLine4Layer", cvMoneyLine4LayerLoader)

cvMoneyLine4Layer* cvMoneyLine4Layer::create() {
    cvMoneyLine4Layer* bar = new cvMoneyLine4Layer;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

cvMoneyLine4Layer::~cvMoneyLine4Layer() { eng::releaseAndClear(mTextStamina); }

bool cvMoneyLine4Layer::init() { return kxCcbControl::init(); }

bool cvMoneyLine4Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mTextStamina);
}

eng::MenuSelector cvMoneyLine4Layer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // The layout's button names are matched here as text, so renaming a button in the layout or
    // here breaks the link between them.
    KX_MENU_SELECTOR(name, "OnBtnLife", &cvMoneyLine4Layer::OnBtnLife);
    KX_MENU_SELECTOR(name, "OnBtnCopper", &cvMoneyLine4Layer::OnBtnCopper);
    KX_MENU_SELECTOR(name, "OnBtnGold", &cvMoneyLine4Layer::OnBtnGold);
    return nullptr;
}

eng::ControlSelector cvMoneyLine4Layer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMoneyLine4Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvMoneyLine4Layer::RefreshUI() {
    if (kxPlayer* player = cvMoneyLineTexts::Player()) {
        // Stamina 30 with a maximum of 120 reads "30/120"; without a player the label is left as
        // it was.
        cvMoneyLineTexts::SetFraction(mTextStamina, player->getStamina(), player->getMaxStamina());
    }
}
