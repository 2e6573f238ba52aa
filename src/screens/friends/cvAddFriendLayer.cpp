/*
 * Shows one player found by a search and sends the invitation when the add button is pressed.
 * ShowData has to follow the loading of the layout, since it writes to bound labels. The role id
 * it stores serves twice: OnBtnAdd sends it, and the friend facade reads it to avoid a second
 * popup for the same player.
 */
#include "screens/friends/cvAddFriendLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protos/CltOther.pb.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvFriendScreens.h"
#include "state/entity/cvRoleCache.h"

KX_REGISTER_LOADER("cvAddFriendLayer", cvAddFriendLayerLoader)

cvAddFriendLayer* cvAddFriendLayer::create() { return eng::initAndAutorelease(new cvAddFriendLayer); }

cvAddFriendLayer::~cvAddFriendLayer() {
    eng::releaseAndClear(mTextName);
    eng::releaseAndClear(mTextID);
    eng::releaseAndClear(mSprFriendIcon);
}

bool cvAddFriendLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvAddFriendLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mTextName) || KX_BIND(name, node, mTextID) ||
           KX_BIND(name, node, mSprFriendIcon);
}

eng::MenuSelector cvAddFriendLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnAdd", &cvAddFriendLayer::OnBtnAdd);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvAddFriendLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvAddFriendLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvAddFriendLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) { SetToVisiblePos(this); }

void cvAddFriendLayer::ShowData(int roleId) {
    mRoleId = roleId;
    // The label gets the form of the id that players see, while mRoleId keeps the plain role id
    // that the request needs.
    cvFriendScreens::SetText(mTextID, cvFriendScreens::ShownId(roleId));
    const cvRoleCache* cache = cvFriendScreens::RoleCache(roleId);
    if (!cache) return;
    cvFriendScreens::SetText(mTextName, cache->getName());
    cvFriendScreens::SetPortrait(mSprFriendIcon, cache->getPortrait());
}

void cvAddFriendLayer::OnBtnAdd(eng::Ref*) {
    // Sent before the removal, because leaving the parent can drop the last reference and destroy
    // this popup, mRoleId included. The popup closes whether or not the request went.
    FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_INVITE1, mRoleId);
    removeFromParent();
}

void cvAddFriendLayer::OnBtnClose(eng::Ref*) { removeFromParent(); }
