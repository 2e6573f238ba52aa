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
    return BindRootNode(name, node) || KX_BIND_MEMBER(name, "mNodeTouchLayer", node, mNodeTouchLayer);
}

eng::MenuSelector cvPvpTipLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

eng::ControlSelector cvPvpTipLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

void cvPvpTipLayer::onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) {
    (void)node;
    (void)loader;
    createTouchLayer();
}

void cvPvpTipLayer::createTouchLayer() {
    if (!mNodeTouchLayer) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeTouchLayer->addChild(group);
    eng::gui::Layout* catcher = eng::gui::Layout::create();
    catcher->setContentSize(eng::Size(kCatcherSide, kCatcherSide));
    group->addWidget(catcher);
    catcher->setTouchEnabled(true);
    catcher->addTouchEventListener(this, eng::gui::touchEventSelector(&cvPvpTipLayer::touchEventCallback));
}

void cvPvpTipLayer::touchEventCallback(eng::Ref* sender, eng::gui::TouchEventType type) {
    (void)sender;
    (void)type;
    removeFromParent();
}
