/*
 * Closes itself through one huge widget that catches touches. Once the layout is read,
 * onLayoutLoaded has createTouchLayer put a touch group with the catcher under mNodeTouchLayer,
 * and the catcher's listener removes the whole layer.
 */
#include "screens/arena/cvPvpTipLayer.h"

KX_REGISTER_LOADER("cvPvpTipLayer", cvPvpTipLayerLoader)

namespace {

constexpr float kCatcherSide = 10000.0f;

}  // namespace

cvPvpTipLayer* cvPvpTipLayer::create() { return kxNewScreen<cvPvpTipLayer>(); }

cvPvpTipLayer::~cvPvpTipLayer() { kxReleaseMembers(mNodeTouchLayer); }

bool cvPvpTipLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPvpTipLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeTouchLayer);
}

eng::MenuSelector cvPvpTipLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvPvpTipLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpTipLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    createTouchLayer();
}

void cvPvpTipLayer::createTouchLayer() {
    // Without the bound node no catcher is built, and so nothing in this class closes the layer.
    if (!mNodeTouchLayer) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeTouchLayer->addChild(group);
    eng::gui::Layout* catcher = eng::gui::Layout::create();
    catcher->setContentSize(eng::Size(kCatcherSide, kCatcherSide));
    group->addWidget(catcher);
    catcher->setTouchEnabled(true);
    catcher->addTouchEventListener(this, eng::gui::touchEventSelector(&cvPvpTipLayer::touchEventCallback));
}

void cvPvpTipLayer::touchEventCallback(eng::Ref*, eng::gui::TouchEventType) {
    // The event type is not looked at, so the catcher's first event closes the layer, without
    // waiting for the touch to end.
    removeFromParent();
}
