/*
 * Builds a summon panel whose parts come from a layout: the loader creates the object, hands it
 * each named node, asks it for the handler behind each button name and at last reports the layout
 * as loaded. The nine bound nodes are held from binding until the destructor releases them. The
 * handlers share no state and do not depend on an order of calls.
 */
#include "screens/cards/cvExtractCardLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "ui/widget/cvMoneyLine2Layer.h"

KX_REGISTER_LOADER("cvExtractCardLayer", cvExtractCardLayerLoader)

cvExtractCardLayer* cvExtractCardLayer::create() {
    cvExtractCardLayer* panel = new cvExtractCardLayer;
    // A failed init is answered with a plain delete, which is right only because the object has
    // not yet been given to the autorelease pool.
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    // From here the pool owns the creating reference, so a caller that wants to keep the panel
    // must retain it or add it to a parent.
    panel->autorelease();
    return panel;
}

cvExtractCardLayer::~cvExtractCardLayer() {
    // Gives back the reference each bound member holds. A newly bound member needs its own line
    // here.
    eng::releaseAndClear(mWallet);
    eng::releaseAndClear(mGeneralSummonCost);
    eng::releaseAndClear(mGeneralSummonTenCost);
    eng::releaseAndClear(mAdvancedSummonCost);
    eng::releaseAndClear(mAdvancedSummonTenCost);
    eng::releaseAndClear(mGeneralCar1);
    eng::releaseAndClear(mGeneralCar10);
    eng::releaseAndClear(mAdvancedSummonCar1);
    eng::releaseAndClear(mAdvancedSummonCar10);
}

bool cvExtractCardLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvExtractCardLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first member that takes the name; false means that no member here
    // matches it.
    return BindRootNode(name, node) || KX_BIND(name, node, mWallet) || KX_BIND(name, node, mGeneralSummonCost) ||
           KX_BIND(name, node, mGeneralSummonTenCost) || KX_BIND(name, node, mAdvancedSummonCost) ||
           KX_BIND(name, node, mAdvancedSummonTenCost) || KX_BIND(name, node, mGeneralCar1) ||
           KX_BIND(name, node, mGeneralCar10) || KX_BIND(name, node, mAdvancedSummonCar1) ||
           KX_BIND(name, node, mAdvancedSummonCar10);
}

eng::MenuSelector cvExtractCardLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // These strings are the contract with the layout: renaming one here without the layout leaves
    // its button without a handler.
    KX_MENU_SELECTOR(name, "OnBack", &cvExtractCardLayer::OnBack);
    KX_MENU_SELECTOR(name, "OnGeneralSummonOne", &cvExtractCardLayer::OnGeneralSummonOne);
    KX_MENU_SELECTOR(name, "OnGeneralSummonTen", &cvExtractCardLayer::OnGeneralSummonTen);
    KX_MENU_SELECTOR(name, "OnAdvancedSummon", &cvExtractCardLayer::OnAdvancedSummon);
    KX_MENU_SELECTOR(name, "OnAdvancedSummonTen", &cvExtractCardLayer::OnAdvancedSummonTen);
    return nullptr;
}

eng::ControlSelector cvExtractCardLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvExtractCardLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

void cvExtractCardLayer::OnBack(eng::Ref*) {
    cvCardScreens::LogHandler("OnBack");
    // This may drop the last reference to the panel, so no member may be touched after it.
    removeFromParent();
}

void cvExtractCardLayer::OnGeneralSummonOne(eng::Ref*) {
    cvCardScreens::LogHandler("OnGeneralSummonOne");
}

void cvExtractCardLayer::OnGeneralSummonTen(eng::Ref*) {
    cvCardScreens::LogHandler("OnGeneralSummonTen");
}

void cvExtractCardLayer::OnAdvancedSummon(eng::Ref*) {
    cvCardScreens::LogHandler("OnAdvancedSummon");
}

void cvExtractCardLayer::OnAdvancedSummonTen(eng::Ref*) {
    cvCardScreens::LogHandler("OnAdvancedSummonTen");
}
