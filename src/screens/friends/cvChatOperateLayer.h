#pragma once
// The action popup of a friend row: private chat, formation and sparring
// (which only close it), and delete, which sends the delete request (the row
// goes when the server's friend update comes). A touch that no button takes
// closes it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItemImage;
}

class cvChatOperateLayer : public kxCcbControl {
public:
    static cvChatOperateLayer* create();
    ~cvChatOperateLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The friend the popup acts on.
    void SetData(int roleId) { mRoleId = roleId; }
    int getRoleId() const { return mRoleId; }

    void onTouchEnded(eng::Touch* touch) override;

    void OnBtnSendMsg(eng::Ref* sender);
    void OnBtnLookZhenxing(eng::Ref* sender);
    void OnBtnQiechuo(eng::Ref* sender);
    void OnBtnDeleteFriend(eng::Ref* sender);

    eng::MenuItemImage* mBtnSendMsg = nullptr;
    eng::MenuItemImage* mBtnLookZhenxing = nullptr;
    eng::MenuItemImage* mBtnQiechuo = nullptr;
    eng::MenuItemImage* mBtnDeleteFriend = nullptr;

protected:
    cvChatOperateLayer() = default;

    int mRoleId = 0;
};

class cvChatOperateLayerLoader : public kxScreenLoader<cvChatOperateLayer, cvChatOperateLayerLoader> {};
