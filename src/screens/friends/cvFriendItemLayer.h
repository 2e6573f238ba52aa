#pragma once
// One row of the friend list: the friend's portrait (at scale 0.3, grey while
// the friend is offline), level, name and fight value from the player's
// cached summary, a button that opens the private chat and one that opens the
// action popup. Cells reuse rows: every value is set anew for each friend, and
// a friend without a cached summary shows empty texts and no portrait.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvFriendItemLayer : public kxCcbControl {
public:
    static constexpr float kPortraitScale = 0.3f;
    // The portrait's tint while the friend is offline.
    static constexpr unsigned char kOfflineGrey = 50;

    static cvFriendItemLayer* create();
    ~cvFriendItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the friend of that role id.
    void ShowData(int roleId);
    int getRoleId() const { return mRoleId; }

    // Opens the private chat of the row's friend beside the open friend list.
    void OnBtnSendMsg(eng::Ref* sender);
    // Opens the action popup at the row for the row's friend.
    void OnBtnInfo(eng::Ref* sender);

    eng::Sprite* mSprFriendIcon = nullptr;
    eng::Label* mLabFriendLv = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabZhanli = nullptr;
    eng::MenuItemImage* mBtnSendMsg = nullptr;
    eng::MenuItemImage* mBtnInfo = nullptr;
    eng::Node* mNodePosition = nullptr;

protected:
    cvFriendItemLayer() = default;

    int mRoleId = 0;
};

class cvFriendItemLayerLoader : public kxScreenLoader<cvFriendItemLayer, cvFriendItemLayerLoader> {};
