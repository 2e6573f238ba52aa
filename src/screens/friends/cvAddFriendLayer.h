#pragma once
// The found-player popup of a search: the player's id as players see it, name
// and portrait, with a button that invites the player and one that closes it.
// It takes every touch and closes only by its buttons.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvAddFriendLayer : public kxCcbControl {
public:
    static cvAddFriendLayer* create();
    ~cvAddFriendLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The id first; then, from the role's cached summary when there is one,
    // the name and the portrait (else those of the layout stay).
    void ShowData(int roleId);
    int getRoleId() const { return mRoleId; }

    // Invites the player, then closes.
    void OnBtnAdd(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);

    eng::Label* mTextName = nullptr;
    eng::Label* mTextID = nullptr;
    eng::Sprite* mSprFriendIcon = nullptr;

protected:
    cvAddFriendLayer() = default;

    int mRoleId = 0;
};

class cvAddFriendLayerLoader : public kxScreenLoader<cvAddFriendLayer, cvAddFriendLayerLoader> {};
