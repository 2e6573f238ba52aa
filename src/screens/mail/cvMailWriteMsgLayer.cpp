/*
 * Shows a letter that closes from each of its three buttons. The loader asks resolveMenuSelector
 * for the handler behind a button's name, and the handler removes the layer from its parent.
 */
#include "screens/mail/cvMailWriteMsgLayer.h"

KX_REGISTER_LOADER("cvMailWriteMsgLayer", cvMailWriteMsgLayerLoader)

cvMailWriteMsgLayer* cvMailWriteMsgLayer::create() { return eng::initAndAutorelease(new cvMailWriteMsgLayer); }

bool cvMailWriteMsgLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvMailWriteMsgLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // The root is the one node bound here; the class adds no fields that would need releasing.
    return target == this && BindRootNode(name, node);
}

eng::MenuSelector cvMailWriteMsgLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    // Names are answered just for buttons aimed at this layer; another target or an unknown name
    // gets null.
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnResponce", &cvMailWriteMsgLayer::OnBtnResponce);
    KX_MENU_SELECTOR(name, "OnBtnDelete", &cvMailWriteMsgLayer::OnBtnDelete);
    KX_MENU_SELECTOR(name, "OnBtnGetAttachment", &cvMailWriteMsgLayer::OnBtnGetAttachment);
    return nullptr;
}

eng::ControlSelector cvMailWriteMsgLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvMailWriteMsgLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) { SetToVisiblePos(this); }

void cvMailWriteMsgLayer::OnBtnResponce(eng::Ref*) { removeFromParent(); }

void cvMailWriteMsgLayer::OnBtnDelete(eng::Ref*) { removeFromParent(); }

void cvMailWriteMsgLayer::OnBtnGetAttachment(eng::Ref*) { removeFromParent(); }
