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
    return BindRootNode(name, node);
}

eng::MenuSelector cvRaceLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

eng::ControlSelector cvRaceLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

void cvRaceLayer::onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) {
    (void)node;
    (void)loader;
    SetToVisiblePos(this);
}
