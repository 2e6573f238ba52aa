#include "screens/account/cvRoleListLayer.h"

#include "core/cvLoginSys.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "screens/account/cvAccountScreens.h"

KX_REGISTER_LOADER("cvRoleListLayer", cvRoleListLayerLoader)

cvRoleListLayer* cvRoleListLayer::create() { return kxNewScreen<cvRoleListLayer>(); }

cvRoleListLayer::~cvRoleListLayer() { kxReleaseMembers(mMenu, mControlRoot, mNameLabel); }

bool cvRoleListLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvRoleListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND_MEMBER(name, "mMenu", node, mMenu) ||
           KX_BIND_MEMBER(name, "mControlRoot", node, mControlRoot) ||
           KX_BIND_MEMBER(name, "mNameLabel", node, mNameLabel);
}

eng::MenuSelector cvRoleListLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickEnterGame", &cvRoleListLayer::OnClickEnterGame);
    KX_MENU_SELECTOR(name, "OnClickBackToLogin", &cvRoleListLayer::OnClickBackToLogin);
    KX_MENU_SELECTOR(name, "OnClickSelectSever", &cvRoleListLayer::OnClickSelectSever);
    return nullptr;
}

eng::ControlSelector cvRoleListLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

void cvRoleListLayer::onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) {
    (void)node;
    (void)loader;
    cvAccountScreens::MoveChildrenIntoView(this, mMenu);
    cvAccountScreens::MoveChildrenIntoView(this, mControlRoot);
}

void cvRoleListLayer::OnClickEnterGame(eng::Ref* sender) {
    (void)sender;
    cvLoginSys::doSelectCharacter();
}

void cvRoleListLayer::OnClickBackToLogin(eng::Ref* sender) {
    (void)sender;
    cvAccountScreens::BackToLogin(this);
}

void cvRoleListLayer::OnClickSelectSever(eng::Ref* sender) {
    (void)sender;
    cvAccountScreens::OpenLayout(cvAccountScreens::kServerListLayout);
}
