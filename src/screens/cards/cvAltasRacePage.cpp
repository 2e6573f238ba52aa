/*
 * Binds a layout's numbered buttons into an array, then indexes them by number once loading ends.
 * The dictionary is created in init, so init must succeed before a layout loads.
 */
#include "screens/cards/cvAltasRacePage.h"

#include <string>

#include "engine/Control.h"
#include "engine/Dictionary.h"
#include "screens/cards/cvAltasDemonLayer.h"
#include "screens/cards/cvAltasGhostLayer.h"
#include "screens/cards/cvAltasGodLayer.h"
#include "screens/cards/cvAltasHumanLayer.h"

KX_REGISTER_LOADER("cvAltasHumanLayer", cvAltasHumanLayerLoader)
KX_REGISTER_LOADER("cvAltasGodLayer", cvAltasGodLayerLoader)
KX_REGISTER_LOADER("cvAltasDemonLayer", cvAltasDemonLayerLoader)
KX_REGISTER_LOADER("cvAltasGhostLayer", cvAltasGhostLayerLoader)

void PlaceAltasPageByCentre(kxCcbControl* page) {
    page->ignoreAnchorPointForPosition(false);
    page->setAnchorPoint(eng::Point(0.5f, 0.5f));
}

cvAltasRacePage::~cvAltasRacePage() {
    eng::releaseAndClear(mBtnDict);
    // Taken by reference, so the array slot itself is cleared and not a copy of the pointer.
    for (eng::ControlButton*& button : mBtnGrid) eng::releaseAndClear(button);
}

bool cvAltasRacePage::init() {
    if (!kxCcbControl::init()) return false;
    PlaceAltasPageByCentre(this);
    mBtnDict = eng::Dictionary::create();
    mBtnDict->retain();
    return true;
}

bool cvAltasRacePage::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (int k = 1; k <= kGridCount; ++k) {
        // Names count from 1 and slots from 0: "mBtnGrid_1" goes to slot 0 and "mBtnGrid_15" to
        // slot 14.
        const std::string member = "mBtnGrid_" + std::to_string(k);
        if (KX_BIND_MEMBER(name, member.c_str(), node, mBtnGrid[k - 1])) return true;
    }
    return BindRootNode(name, node);
}

eng::MenuSelector cvAltasRacePage::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvAltasRacePage::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvAltasRacePage::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    setAltasBtnList();
}

void cvAltasRacePage::setAltasBtnList() {
    // Emptied first, so a repeated call leaves no entry from an earlier binding.
    mBtnDict->removeAllObjects();
    for (int k = 1; k <= kGridCount; ++k) {
        // A button missing from the layout leaves a gap and shifts nothing: without button 7, key
        // 7 is absent and key 8 still gives slot 7.
        if (mBtnGrid[k - 1]) mBtnDict->setObject(mBtnGrid[k - 1], static_cast<long long>(k));
    }
}
