/*
 * Carries out one action for a single role id, which SetData stores after the popup is opened and
 * which is 0 until then. Each button handler ends by removing the popup from its parent, and so
 * does a touch that ends on it. Private chat is handed to the open friend list, while delete goes
 * out through FriendSystem and changes nothing in the list here.
 */
#include "screens/friends/cvChatOperateLayer.h"

#include "engine/MenuItem.h"
#include "protos/CltOther.pb.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvChatLayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvChatOperateLayer", cvChatOperateLayerLoader)

cvChatOperateLayer* cvChatOperateLayer::create() { return eng::initAndAutorelease(new cvChatOperateLayer); }

cvChatOperateLayer::~cvChatOperateLayer() {
    eng::releaseAndClear(mBtnSendMsg);
    eng::releaseAndClear(mBtnLookZhenxing);
    eng::releaseAndClear(mBtnQiechuo);
    eng::releaseAndClear(mBtnDeleteFriend);
}

bool cvChatOperateLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChatOperateLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnSendMsg) || KX_BIND(name, node, mBtnLookZhenxing) ||
           KX_BIND(name, node, mBtnQiechuo) || KX_BIND(name, node, mBtnDeleteFriend);
}

eng::MenuSelector cvChatOperateLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSendMsg", &cvChatOperateLayer::OnBtnSendMsg);
    KX_MENU_SELECTOR(name, "OnBtnLookZhenxing", &cvChatOperateLayer::OnBtnLookZhenxing);
    KX_MENU_SELECTOR(name, "OnBtnQiechuo", &cvChatOperateLayer::OnBtnQiechuo);
    KX_MENU_SELECTOR(name, "OnBtnDeleteFriend", &cvChatOperateLayer::OnBtnDeleteFriend);
    return nullptr;
}

eng::ControlSelector cvChatOperateLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvChatOperateLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvChatOperateLayer::onTouchEnded(eng::Touch*) { removeFromParent(); }

void cvChatOperateLayer::OnBtnSendMsg(eng::Ref*) {
    // With no friend list open the lookup gives null, and the popup closes without opening a chat.
    if (cvChatLayer* list = kxUIMgr::FindUI<cvChatLayer>()) list->OpenPrivateLayer(mRoleId);
    // Removal comes last because the parent may hold the last reference to the popup; mRoleId must
    // be read before this point.
    removeFromParent();
}

void cvChatOperateLayer::OnBtnLookZhenxing(eng::Ref*) { removeFromParent(); }

void cvChatOperateLayer::OnBtnQiechuo(eng::Ref*) { removeFromParent(); }

// The request carries only the role id, so nothing in it depends on the popup still existing once
// it has been sent.
void cvChatOperateLayer::OnBtnDeleteFriend(eng::Ref*) {
    FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_DEL, mRoleId);
    removeFromParent();
}
