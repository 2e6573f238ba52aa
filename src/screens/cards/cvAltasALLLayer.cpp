/*
 * Gathers four race pages as members bound from one layout. Creation runs init, which sets the
 * centre placement; loading then offers named nodes to assignLayoutMember, and the destructor
 * releases what was bound. It resolves no handlers and does nothing once loading ends.
 */
#include "screens/cards/cvAltasALLLayer.h"

#include "screens/cards/cvAltasDemonLayer.h"
#include "screens/cards/cvAltasGhostLayer.h"
#include "screens/cards/cvAltasGodLayer.h"
#include "screens/cards/cvAltasHumanLayer.h"

KX_REGISTER_LOADER("cvAltasALLLayer", cvAltasALLLayerLoader)

cvAltasALLLayer* cvAltasALLLayer::create() {
    cvAltasALLLayer* page = new cvAltasALLLayer;
    if (!page->init()) {
        // Deleted directly, because the page has not been handed to the autorelease pool yet.
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

cvAltasALLLayer::~cvAltasALLLayer() {
    eng::releaseAndClear(mAltasDemonLayer);
    eng::releaseAndClear(mAltasGhostLayer);
    eng::releaseAndClear(mAltasGodLayer);
    eng::releaseAndClear(mAltasHumanLayer);
}

bool cvAltasALLLayer::init() {
    if (!kxCcbControl::init()) return false;
    PlaceAltasPageByCentre(this);
    return true;
}

bool cvAltasALLLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first match, so a node lands in one member at most.
    return BindRootNode(name, node) || KX_BIND(name, node, mAltasDemonLayer) || KX_BIND(name, node, mAltasGhostLayer) ||
           KX_BIND(name, node, mAltasGodLayer) || KX_BIND(name, node, mAltasHumanLayer);
}

eng::MenuSelector cvAltasALLLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvAltasALLLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvAltasALLLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}
