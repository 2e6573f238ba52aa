/*
 * Connects the layout's nodes and buttons to the chat panel, then adds an input box and a message
 * label once the layout has loaded. SetChatPlayer stores the partner as the screen's game object,
 * and the handlers that need the partner read it back through Partner, so that object is the state
 * they share. SetChatPlayer writes to bound labels and so belongs after loading.
 */
#include "screens/friends/ChatPrivate.h"

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "screens/friends/FriendObject.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvFriendScreens.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("ChatPrivate", ChatPrivateLoader)

ChatPrivate* ChatPrivate::create() { return eng::initAndAutorelease(new ChatPrivate); }

// Gives up the references held on the seven nodes bound by assignLayoutMember. mInputBox and
// mMessageLabel are not released here, because they are plain pointers to nodes that live inside
// mEditTextBg and mScrollViewText.
ChatPrivate::~ChatPrivate() {
    eng::releaseAndClear(mSprPlayerIcon);
    eng::releaseAndClear(mLabelName);
    eng::releaseAndClear(mLabelLevel);
    eng::releaseAndClear(mLabelSignature);
    eng::releaseAndClear(mBtnAddFriend);
    eng::releaseAndClear(mScrollViewText);
    eng::releaseAndClear(mEditTextBg);
}

bool ChatPrivate::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

// The chain stops at the first member that accepts the name, so one node goes to one member. False
// means that the name belongs to another target or that no member took it.
bool ChatPrivate::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprPlayerIcon) || KX_BIND(name, node, mLabelName) ||
           KX_BIND(name, node, mLabelLevel) || KX_BIND(name, node, mLabelSignature) ||
           KX_BIND(name, node, mBtnAddFriend) || KX_BIND(name, node, mScrollViewText) ||
           KX_BIND(name, node, mEditTextBg);
}

eng::MenuSelector ChatPrivate::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "onBtnClose", &ChatPrivate::onBtnClose);
    KX_MENU_SELECTOR(name, "onExpressClick", &ChatPrivate::onExpressClick);
    return nullptr;
}

eng::ControlSelector ChatPrivate::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "onSendClick", &ChatPrivate::onSendClick);
    KX_CONTROL_SELECTOR(name, "onAddFriend", &ChatPrivate::onAddFriend);
    KX_CONTROL_SELECTOR(name, "onAddItemClick", &ChatPrivate::onAddItemClick);
    return nullptr;
}

void ChatPrivate::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The null tests keep a repeated load from adding a second box or label. The assignment inside
    // the condition also skips the setup when no box was made.
    if (!mInputBox && (mInputBox = AddEditBoxTo(mEditTextBg))) {
        mInputBox->setPlaceHolder("Input");
        mInputBox->setMaxLength(kInputMaxLength);
    }
    if (!mMessageLabel) mMessageLabel = AddLabelToScrollView(mScrollViewText);
}

// The cast gives null both for an unset game object and for one of another type, so callers need a
// single test.
FriendObject* ChatPrivate::Partner() const { return dynamic_cast<FriendObject*>(getGameObject()); }

void ChatPrivate::SetChatPlayer(FriendObject* player) {
    if (!player) return;
    // Stored before the refresh, because UpdateMsgList takes no argument and looks the partner up
    // through the game object.
    setGameObject(player);
    UpdateMsgList();
    cvFriendScreens::SetText(mLabelName, player->GetName());
    cvFriendScreens::SetText(mLabelSignature, player->GetSignature());
    cvFriendScreens::SetText(mLabelLevel, cvFriendScreens::Number(player->GetLevel()));
}

void ChatPrivate::UpdateMsgList() { (void)Partner(); }

void ChatPrivate::ClearInputBox() {
    if (mInputBox) mInputBox->setText("");
}

void ChatPrivate::onSendClick(eng::Ref*, unsigned int) {
    if (!Partner() || !mInputBox) return;
    [[maybe_unused]] const std::string typed = mInputBox->getText();  // no chat message is ever built
}

void ChatPrivate::onAddFriend(eng::Ref*, unsigned int) {
    if (FriendObject* partner = Partner()) FriendSystem::AddFriendRequest(partner->GetPlayerId());
}

void ChatPrivate::onAddItemClick(eng::Ref*, unsigned int) {
    kxUIMgr::EchoMessage(UiText("UI_CommonInfo_ToBeContinue"));
}

void ChatPrivate::onExpressClick(eng::Ref*) { kxUIMgr::EchoMessage(UiText("UI_CommonInfo_ToBeContinue")); }
