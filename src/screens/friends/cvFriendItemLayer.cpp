/*
 * Fills a friend row from the cached summary of a role id and opens screens for that same id.
 * ShowData must run before the buttons are of use, since both handlers pass on the id it stored,
 * which is 0 at first. Chat is routed through the open friend list, which places the panel,
 * whereas the action popup is opened and placed from here.
 */
#include "screens/friends/cvFriendItemLayer.h"

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/friends/cvChatOperateLayer.h"
#include "screens/friends/cvFriendScreens.h"
#include "state/entity/cvRoleCache.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvFriendItemLayer", cvFriendItemLayerLoader)

cvFriendItemLayer* cvFriendItemLayer::create() { return eng::initAndAutorelease(new cvFriendItemLayer); }

cvFriendItemLayer::~cvFriendItemLayer() {
    eng::releaseAndClear(mSprFriendIcon);
    eng::releaseAndClear(mLabFriendLv);
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mLabZhanli);
    eng::releaseAndClear(mBtnSendMsg);
    eng::releaseAndClear(mBtnInfo);
    eng::releaseAndClear(mNodePosition);
}

bool cvFriendItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprFriendIcon) || KX_BIND(name, node, mLabFriendLv) ||
           KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabZhanli) || KX_BIND(name, node, mBtnSendMsg) ||
           KX_BIND(name, node, mBtnInfo) || KX_BIND(name, node, mNodePosition);
}

eng::MenuSelector cvFriendItemLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSendMsg", &cvFriendItemLayer::OnBtnSendMsg);
    KX_MENU_SELECTOR(name, "OnBtnInfo", &cvFriendItemLayer::OnBtnInfo);
    return nullptr;
}

eng::ControlSelector cvFriendItemLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvFriendItemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

// A missing summary writes empty strings instead of skipping the labels, because a reused row
// would otherwise keep the previous friend's texts.
void cvFriendItemLayer::ShowData(int roleId) {
    mRoleId = roleId;
    const cvRoleCache* cache = cvFriendScreens::RoleCache(roleId);
    cvFriendScreens::SetText(mLabName, cache ? cache->getName() : std::string());
    cvFriendScreens::SetText(mLabZhanli, cache ? cvFriendScreens::Number(cache->getFight()) : std::string());
    cvFriendScreens::SetText(mLabFriendLv, cache ? cvFriendScreens::Number(cache->getLevel()) : std::string());
    cvFriendScreens::ShowRowPortrait(mSprFriendIcon, cache);
    // The labels are already filled at this point; only the scale and tint below need the sprite.
    if (!mSprFriendIcon) return;
    mSprFriendIcon->setScale(kPortraitScale);
    // The tint has to follow ShowRowPortrait, which resets the colour to white. That reset is also
    // what clears the grey when a row passes from an offline friend to an online one. Without a
    // summary the online state is unknown and no tint is set.
    if (cache && cache->getOnline() == 0) {
        mSprFriendIcon->setColor(eng::Color3B(kOfflineGrey, kOfflineGrey, kOfflineGrey));
    }
}

void cvFriendItemLayer::OnBtnSendMsg(eng::Ref*) {
    // Nothing happens when no friend list is open, as the panel is placed relative to that list.
    if (cvChatLayer* list = kxUIMgr::FindUI<cvChatLayer>()) list->OpenPrivateLayer(mRoleId);
}

void cvFriendItemLayer::OnBtnInfo(eng::Ref*) {
    cvChatOperateLayer* popup = cvFriendScreens::Open<cvChatOperateLayer>("cvChatOperateLayer");
    if (!popup) return;
    // The row's position is relative to its table cell and so says nothing about where it is on
    // screen; the parent converts it to world coordinates, scrolling included. A row without a
    // parent uses its own position unchanged.
    const eng::Point world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // The popup's position is put half a row width to the left of the row's: at world x 500 with a
    // row 400 wide it is 500 - 200 = 300.
    popup->setPosition(world.x - getContentSize().width / 2.0f, world.y);
    // Until this call the popup holds role id 0, so it must follow every successful opening.
    popup->SetData(mRoleId);
}
