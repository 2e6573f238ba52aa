/*
 * Shows three of the player's currencies in labels bound from the layout and opens the recharge
 * screen from a button. The loader binds the labels and the button first; UpdatePanel then copies
 * the current values. Nothing here watches the player, so UpdatePanel has to be called again after
 * a change.
 */
#include "ui/widget/cvMoneyLine2Layer.h"

#include "engine/Label.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLineTexts.h"

KX_REGISTER_LOADER("cvMoneyLine2Layer", cvMoneyLine2LayerLoader)

cvMoneyLine2Layer* cvMoneyLine2Layer::create() {
    cvMoneyLine2Layer* bar = new cvMoneyLine2Layer;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

cvMoneyLine2Layer::~cvMoneyLine2Layer() {
    eng::releaseAndClear(mTextCopper);
    eng::releaseAndClear(mTextGold);
    eng::releaseAndClear(mTextLingqi);
}

bool cvMoneyLine2Layer::init() { return kxCcbControl::init(); }

bool cvMoneyLine2Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first binding that accepts the name; the result tells whether one
    // did.
    return BindRootNode(name, node) || KX_BIND(name, node, mTextCopper) || KX_BIND(name, node, mTextGold) ||
           KX_BIND(name, node, mTextLingqi);
}

eng::MenuSelector cvMoneyLine2Layer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvMoneyLine2Layer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnAddMoney", &cvMoneyLine2Layer::OnBtnAddMoney);
    return nullptr;
}

void cvMoneyLine2Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvMoneyLine2Layer::UpdatePanel() {
    kxPlayer* player = cvMoneyLineTexts::Player();
    // Without a player the labels keep their last text.
    if (!player) return;
    // The label names and getters are crossed: mTextCopper shows getGold(), while mTextGold shows
    // getMoney().
    cvMoneyLineTexts::SetNumber(mTextCopper, player->getGold());
    cvMoneyLineTexts::SetNumber(mTextGold, player->getMoney());
    cvMoneyLineTexts::SetNumber(mTextLingqi, player->getAnima());
}

void cvMoneyLine2Layer::OnBtnAddMoney(eng::Ref*, unsigned int) {
    kxUIMgr::OpenByClassName("cvStorePayLayer");
}
