/*
 * Shows one text that its opener supplies. The layout reader binds the label and the close button
 * by name, the opener then calls SetContent, and the button takes the popup off its parent. Before
 * the layout has been read the label is null, and SetContent drops the text without notice.
 */
#include "screens/home/cvGonggaoLayer.h"

#include "engine/Label.h"

KX_REGISTER_LOADER("cvGonggaoLayer", cvGonggaoLayerLoader)

cvGonggaoLayer* cvGonggaoLayer::create() { return kxNewScreen<cvGonggaoLayer>(); }

cvGonggaoLayer::~cvGonggaoLayer() { kxReleaseMembers(mLabelText); }

bool cvGonggaoLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvGonggaoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelText);
}

eng::MenuSelector cvGonggaoLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClosed", &cvGonggaoLayer::OnBtnClosed);
    return nullptr;
}

eng::ControlSelector cvGonggaoLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGonggaoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvGonggaoLayer::SetContent(const std::string& text) {
    if (mLabelText) mLabelText->setString(text);
}

void cvGonggaoLayer::OnBtnClosed(eng::Ref*) {
    removeFromParent();
}
