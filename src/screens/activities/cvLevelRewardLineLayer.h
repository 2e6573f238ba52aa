#pragma once
// One row of the level rewards: name, icon, description, the level needed or
// the claimed word, and the claim button.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class kxTask;

class cvLevelRewardLineLayer : public kxCcbControl {
public:
    static constexpr int kClaimableState = 3;
    static constexpr int kClaimedState = 4;
    static constexpr const char* kSheet = "img/ui/daoju/daoju40.plist";

    static cvLevelRewardLineLayer* create();
    ~cvLevelRewardLineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the goods sheet.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Name, icon, description, state and level text of the task.
    void ShowInfo(kxTask* task);
    // The task becomes the claim button's (null: the button carries none).
    void SetDataInfo(kxTask* task);
    // Remembers the button's task as the one claimed and asks for its reward.
    void OnBtnReward(eng::Ref* sender);
    // The task the claim button carries, or null.
    kxTask* GetButtonTask() const;

    // Opens the reward popup with the reward of the task claimed last, looked
    // up among the player's tasks now; nothing when there is none.
    static void ShowLvReward();
    // The id of the task claimed last (0 for none). It outlives the screen.
    static int lvTaskId;

    eng::Sprite* mSprIcon = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabContent = nullptr;
    eng::Label* mLabStateFinish = nullptr;
    eng::Label* mLabStateNoFinish = nullptr;
    eng::MenuItemImage* mBtnReward = nullptr;
    eng::Node* mNodeScale = nullptr;

protected:
    friend class cvTaskScreens;
    cvLevelRewardLineLayer() = default;
};

class cvLevelRewardLineLayerLoader : public kxScreenLoader<cvLevelRewardLineLayer, cvLevelRewardLineLayerLoader> {};
