/*
 * Shows a single number in a popup that removes itself when a touch ends. The opener calls
 * ShowDays after the layout is loaded, since the label is bound during loading.
 */
#include "screens/activities/cvTributeLineLayer.h"

#include <cstdio>

#include "engine/Label.h"
#include "screens/tasks/cvTaskScreens.h"

KX_REGISTER_LOADER("cvTributeLineLayer", cvTributeLineLayerLoader)

cvTributeLineLayer* cvTributeLineLayer::create() { return cvTaskScreens::Create<cvTributeLineLayer>(); }

cvTributeLineLayer::~cvTributeLineLayer() { eng::releaseAndClear(mLabDays); }

bool cvTributeLineLayer::init() {
    if (!kxCcbControl::init()) return false;
    // onTouchEnded is the way this class closes itself, so it depends on touches being enabled
    // here.
    setTouchEnabled(true);
    return true;
}

bool cvTributeLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabDays);
}

eng::MenuSelector cvTributeLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvTributeLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTributeLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvTributeLineLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvTributeLineLayer::ShowDays(int n) {
    // Without the label in the layout the call does nothing, and the popup can still be closed.
    if (!mLabDays) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    mLabDays->setString(text);
}
