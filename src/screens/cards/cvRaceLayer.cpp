/*
 * Supplies the least a layout-loaded screen needs: a factory, the touch setting, the root binding
 * and the move into view, with both selector lookups answering null.
 */
#include "screens/cards/cvRaceLayer.h"

KX_REGISTER_LOADER("cvRaceLayer", cvRaceLayerLoader)

cvRaceLayer* cvRaceLayer::create() {
    cvRaceLayer* screen = new cvRaceLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool cvRaceLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvRaceLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The root is the one name accepted; for other names false reports that this class has no
    // member for them.
    return BindRootNode(name, node);
}

eng::MenuSelector cvRaceLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvRaceLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRaceLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}
