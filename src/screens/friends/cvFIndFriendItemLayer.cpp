/*
 * Shows one player and keeps a tick for that player, as two separate states. RefreshData changes
 * the player and leaves the tick alone, while a click or setIsSelect changes the tick and leaves
 * the player alone. GetSelectRoleID joins the two, giving the role id only while the tick is on.
 */
#include "screens/friends/cvFIndFriendItemLayer.h"

#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/friends/cvFriendScreens.h"
#include "state/entity/cvRoleCache.h"

KX_REGISTER_LOADER("cvFIndFriendItemLayer", cvFIndFriendItemLayerLoader)

cvFIndFriendItemLayer* cvFIndFriendItemLayer::create() { return eng::initAndAutorelease(new cvFIndFriendItemLayer); }

cvFIndFriendItemLayer::~cvFIndFriendItemLayer() {
    eng::releaseAndClear(mSprFriendIcon);
    eng::releaseAndClear(mSprSelect);
    eng::releaseAndClear(mLabFriendName);
    eng::releaseAndClear(mLabFriendLv);
    eng::releaseAndClear(mBtnClick);
}

bool cvFIndFriendItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprFriendIcon) || KX_BIND(name, node, mSprSelect) ||
           KX_BIND(name, node, mLabFriendName) || KX_BIND(name, node, mLabFriendLv) || KX_BIND(name, node, mBtnClick);
}

eng::MenuSelector cvFIndFriendItemLayer::resolveMenuSelector(eng::Ref*, const char*) { return nullptr; }

// The click arrives here and not through the menu selectors because mBtnClick is a ControlButton,
// whose handler also receives the event.
eng::ControlSelector cvFIndFriendItemLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnClick", &cvFIndFriendItemLayer::OnBtnClick);
    return nullptr;
}

void cvFIndFriendItemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The flag is set before RefreshSelect so that the check mark starts hidden, whatever
    // visibility the layout gave it.
    mSelected = false;
    RefreshSelect();
}

// The role id is stored even when no summary is cached, so a ticked row with empty texts still
// reports its player.
void cvFIndFriendItemLayer::RefreshData(int roleId) {
    mRoleId = roleId;
    const cvRoleCache* cache = cvFriendScreens::RoleCache(roleId);
    cvFriendScreens::SetText(mLabFriendName, cache ? cache->getName() : std::string());
    cvFriendScreens::SetText(mLabFriendLv, cache ? cvFriendScreens::Number(cache->getLevel()) : std::string());
    cvFriendScreens::ShowRowPortrait(mSprFriendIcon, cache);
}

// setIsSelect changes only the flag, so code that uses it must call this afterwards or the check
// mark keeps its old state.
void cvFIndFriendItemLayer::RefreshSelect() { cvFriendScreens::Show(mSprSelect, mSelected); }

void cvFIndFriendItemLayer::OnBtnClick(eng::Ref*, unsigned int) {
    mSelected = !mSelected;
    RefreshSelect();
}
