#pragma once
// One recommended player of the friend finder: portrait, name and level from
// the player's cached summary, and a check mark that the row's button turns
// on and off. The finder's layout holds four of them and reuses them for each
// recommendation reply: every value is set anew, and a player without a
// cached summary shows empty texts and no portrait.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class ControlButton;
class Label;
class Sprite;
}  // namespace eng

class cvFIndFriendItemLayer : public kxCcbControl {
public:
    static cvFIndFriendItemLayer* create();
    ~cvFIndFriendItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Placed in the visible area, not ticked.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the player of that role id.
    void RefreshData(int roleId);
    // The check mark is visible exactly when the row is ticked.
    void RefreshSelect();
    // The role id when ticked, else 0.
    int GetSelectRoleID() const { return mSelected ? mRoleId : 0; }
    virtual bool getIsSelect() const { return mSelected; }
    virtual void setIsSelect(bool selected) { mSelected = selected; }
    int getRoleId() const { return mRoleId; }

    // Ticks or unticks the row.
    void OnBtnClick(eng::Ref* sender, unsigned int event);

    eng::Sprite* mSprFriendIcon = nullptr;
    eng::Sprite* mSprSelect = nullptr;
    eng::Label* mLabFriendName = nullptr;
    eng::Label* mLabFriendLv = nullptr;
    eng::ControlButton* mBtnClick = nullptr;

protected:
    cvFIndFriendItemLayer() = default;

    bool mSelected = false;
    int mRoleId = 0;
};

class cvFIndFriendItemLayerLoader : public kxScreenLoader<cvFIndFriendItemLayer, cvFIndFriendItemLayerLoader> {};
