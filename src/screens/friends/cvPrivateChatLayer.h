#pragma once
// The private chat panel beside the friend list: who the friend is (portrait,
// name, id as players see it) and an input line that takes up to 7
// characters. Nothing is sent: the send and formation buttons do nothing and
// returned text only moves into the input label. A touch that no button takes
// closes the panel.
#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class ControlButton;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvPrivateChatLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static cvPrivateChatLayer* create();
    ~cvPrivateChatLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the panel and puts the input box over mLabInput.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void initInput();
    // Shows the role's cached summary; without one the texts and portrait
    // stay as they are and the miss goes to the error log.
    void RefreshUI(int roleId);

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    // The typed text moves into mLabInput; the box is emptied.
    void editBoxReturn(eng::EditBox* box) override;
    virtual int getRoleId() const { return mRoleId; }
    virtual void setRoleId(int roleId) { mRoleId = roleId; }

    void onTouchEnded(eng::Touch* touch) override;

    void OnBtnSend(eng::Ref* sender);
    void OnBtnZhenxingInfo(eng::Ref* sender);

    eng::EditBox* getInputBox() const { return mInputBox; }

    eng::Sprite* mSprFriendIcon = nullptr;
    eng::MenuItemImage* mBtnSend = nullptr;
    eng::MenuItemImage* mBtnZhenxingInfo = nullptr;
    eng::Label* mLabFriendId = nullptr;
    eng::Label* mLabFriendName = nullptr;
    eng::Label* mLabInput = nullptr;
    eng::Node* mNodeScr = nullptr;
    eng::Node* mControlNode = nullptr;
    eng::ControlButton* mBtnTouchLayer = nullptr;

protected:
    cvPrivateChatLayer() = default;

    eng::EditBox* mInputBox = nullptr;  // a child of mLabInput
    int mRoleId = 0;
};

class cvPrivateChatLayerLoader : public kxScreenLoader<cvPrivateChatLayer, cvPrivateChatLayerLoader> {};
