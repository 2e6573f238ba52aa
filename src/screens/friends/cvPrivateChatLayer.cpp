/*
 * Runs the private chat panel as a layout-driven screen. The layout loader hands over the named
 * nodes and asks for the button handlers, then onLayoutLoaded places the panel and lays an input
 * box over mLabInput. RefreshUI fills name, id and portrait from the role cache, so it is useful
 * only once the nodes are bound. The panel is its own edit box delegate: the return event copies
 * the typed text into the label and clears the box.
 */
#include "screens/friends/cvPrivateChatLayer.h"

#include <cstdio>

#include "base/utils/MiscUtil.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/friends/cvFriendScreens.h"
#include "state/entity/cvRoleCache.h"

KX_REGISTER_LOADER("cvPrivateChatLayer", cvPrivateChatLayerLoader)

cvPrivateChatLayer* cvPrivateChatLayer::create() { return eng::initAndAutorelease(new cvPrivateChatLayer); }

cvPrivateChatLayer::~cvPrivateChatLayer() {
    // The box belongs to mLabInput and points back at this panel. It is detached before the
    // releases below, because releasing mLabInput may destroy the box and leave mInputBox
    // dangling.
    if (mInputBox) mInputBox->setDelegate(nullptr);
    eng::releaseAndClear(mSprFriendIcon);
    eng::releaseAndClear(mBtnSend);
    eng::releaseAndClear(mBtnZhenxingInfo);
    eng::releaseAndClear(mLabFriendId);
    eng::releaseAndClear(mLabFriendName);
    eng::releaseAndClear(mLabInput);
    eng::releaseAndClear(mNodeScr);
    eng::releaseAndClear(mControlNode);
    eng::releaseAndClear(mBtnTouchLayer);
}

bool cvPrivateChatLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPrivateChatLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first name that matches. The members named here are the ones the
    // destructor releases, so the two lists have to change together.
    return BindRootNode(name, node) || KX_BIND(name, node, mSprFriendIcon) || KX_BIND(name, node, mBtnSend) ||
           KX_BIND(name, node, mBtnZhenxingInfo) || KX_BIND(name, node, mLabFriendId) ||
           KX_BIND(name, node, mLabFriendName) || KX_BIND(name, node, mLabInput) || KX_BIND(name, node, mNodeScr) ||
           KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mBtnTouchLayer);
}

eng::MenuSelector cvPrivateChatLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSend", &cvPrivateChatLayer::OnBtnSend);
    KX_MENU_SELECTOR(name, "OnBtnZhenxingInfo", &cvPrivateChatLayer::OnBtnZhenxingInfo);
    return nullptr;
}

eng::ControlSelector cvPrivateChatLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvPrivateChatLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    initInput();
}

void cvPrivateChatLayer::initInput() {
    // The test keeps a repeated call from stacking a second box on the label.
    if (!mInputBox) mInputBox = cvFriendScreens::AddInputBox(mLabInput, this);
}

void cvPrivateChatLayer::RefreshUI(int roleId) {
    // The id is stored before the lookup, so getRoleId gives the requested role even when its
    // summary is missing.
    setRoleId(roleId);
    const cvRoleCache* cache = cvFriendScreens::RoleCache(roleId);
    if (!cache) {
        char message[64];
        // The longest text, with id -2147483648, is 38 characters and fits the 64-byte buffer with
        // its terminator.
        std::snprintf(message, sizeof message, "%s roleid not found:%d", "RefreshUI", roleId);
        MiscUtil::DetailErrorMessageBox(message, "", __FILE__, 150);
        return;
    }
    cvFriendScreens::SetText(mLabFriendName, cache->getName());
    cvFriendScreens::SetText(mLabFriendId, cvFriendScreens::ShownId(cache->getRoleId()));
    cvFriendScreens::SetPortrait(mSprFriendIcon, cache->getPortrait());
}

void cvPrivateChatLayer::editBoxEditingDidBegin(eng::EditBox*) {}

void cvPrivateChatLayer::editBoxEditingDidEnd(eng::EditBox*) {}

void cvPrivateChatLayer::editBoxTextChanged(eng::EditBox*, const std::string&) {}

void cvPrivateChatLayer::editBoxReturn(eng::EditBox* box) {
    if (!box) return;
    // Copy first, then clear: the other order would put an empty text into the label.
    cvFriendScreens::SetText(mLabInput, box->getText());
    box->setText("");
}

// Removal can drop the last reference to the panel, so no member may be used after this call.
void cvPrivateChatLayer::onTouchEnded(eng::Touch*) { removeFromParent(); }

void cvPrivateChatLayer::OnBtnSend(eng::Ref*) {}

void cvPrivateChatLayer::OnBtnZhenxingInfo(eng::Ref*) {}
