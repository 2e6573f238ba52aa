#pragma once
// The older chat panel: the chat partner (a FriendObject, the screen's game
// object) with name, level and signature, an input box and a message label.
// Sending reads the typed text and drops it; adding the partner as a friend
// goes to the framework friend request, which sends nothing. No layout path is
// registered for it and nothing opens it. It takes every touch and closes only
// by its close button.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class EditBox;
class Label;
class ScrollView;
class Sprite;
}  // namespace eng
class FriendObject;

class ChatPrivate : public kxCcbControl {
public:
    static constexpr int kInputMaxLength = 32;

    static ChatPrivate* create();
    ~ChatPrivate() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The input box over mEditTextBg and the message label in mScrollViewText.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The partner becomes the game object and is shown; null does nothing.
    void SetChatPlayer(FriendObject* player);
    // Reads the game object; changes nothing.
    void UpdateMsgList();
    void ClearInputBox();

    void onSendClick(eng::Ref* sender, unsigned int event);
    void onAddFriend(eng::Ref* sender, unsigned int event);
    void onAddItemClick(eng::Ref* sender, unsigned int event);
    void onExpressClick(eng::Ref* sender);

    eng::EditBox* getInputBox() const { return mInputBox; }
    eng::Label* getMessageLabel() const { return mMessageLabel; }

    eng::Sprite* mSprPlayerIcon = nullptr;
    eng::Label* mLabelName = nullptr;
    eng::Label* mLabelLevel = nullptr;
    eng::Label* mLabelSignature = nullptr;
    eng::Node* mBtnAddFriend = nullptr;
    eng::ScrollView* mScrollViewText = nullptr;
    eng::Node* mEditTextBg = nullptr;

protected:
    ChatPrivate() = default;

    // The game object when it is a FriendObject, else null.
    FriendObject* Partner() const;

    eng::EditBox* mInputBox = nullptr;     // a child of mEditTextBg
    eng::Label* mMessageLabel = nullptr;  // in mScrollViewText
};

class ChatPrivateLoader : public kxScreenLoader<ChatPrivate, ChatPrivateLoader> {};
