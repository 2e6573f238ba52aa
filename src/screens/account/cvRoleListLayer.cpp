/*
 * Offers three ways on from the role list: send the character selection again, open the server
 * list, or return to the login. The screen keeps no state of its own beyond the nodes bound from
 * its layout, and each button passes straight on to the login facade or the shared account
 * helpers.
 */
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
    // Swallowed touches do not go on to the screens below this one.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvRoleListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mMenu) || KX_BIND(name, node, mControlRoot) ||
           KX_BIND(name, node, mNameLabel);
}

eng::MenuSelector cvRoleListLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickEnterGame", &cvRoleListLayer::OnClickEnterGame);
    KX_MENU_SELECTOR(name, "OnClickBackToLogin", &cvRoleListLayer::OnClickBackToLogin);
    KX_MENU_SELECTOR(name, "OnClickSelectSever", &cvRoleListLayer::OnClickSelectSever);
    return nullptr;
}

eng::ControlSelector cvRoleListLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRoleListLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The children of the two containers are moved, so this has to follow the binding of both
    // members.
    cvAccountScreens::MoveChildrenIntoView(this, mMenu);
    cvAccountScreens::MoveChildrenIntoView(this, mControlRoot);
}

void cvRoleListLayer::OnClickEnterGame(eng::Ref*) {
    cvLoginSys::doSelectCharacter();
}

void cvRoleListLayer::OnClickBackToLogin(eng::Ref*) {
    cvAccountScreens::BackToLogin(this);
}

void cvRoleListLayer::OnClickSelectSever(eng::Ref*) {
    // This screen does not remove itself here, so it is still there when the server list closes.
    cvAccountScreens::OpenLayout(cvAccountScreens::kServerListLayout);
}
