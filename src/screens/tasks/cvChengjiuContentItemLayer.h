#pragma once
// One achievement row: the name one character a sprite (at most seven),
// the description, the reward count, the progress (done of target), the
// completed mark and the claim button, which asks for the reward. Cells reuse
// rows: every value is set anew, and what the achievement's record does not
// set (the reward and progress of a record without a reward text, the
// progress of a requirement the rules skip) is shown empty.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class kxTask;

class cvChengjiuContentItemLayer : public kxCcbControl {
public:
    static constexpr int kNameSprites = 7;
    static constexpr int kLetterTag = 11;  // a name character on its sprite
    static constexpr const char* kNameFont = "fonts/cj_font.fnt";

    static cvChengjiuContentItemLayer* create();
    ~cvChengjiuContentItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The completed mark hidden.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The task id becomes the claim button's user data.
    void SetDataInfo(int taskId);
    // Shows the achievement.
    void ShowTaskContent(kxTask* task);

    // Asks for the reward of the row's achievement.
    void OnBtnGetReward(eng::Ref* sender);

    eng::MenuItemImage* mBtnGetReward = nullptr;
    eng::Node* mNodeLab = nullptr;
    eng::Label* mLabContent = nullptr;
    eng::Label* mLabReward = nullptr;
    eng::Label* mLabNowNum = nullptr;
    eng::Label* mLabMaxNum = nullptr;
    eng::Sprite* mSprIsFinishIcon = nullptr;
    eng::Sprite* mSpColor = nullptr;
    eng::Sprite* mSp[kNameSprites] = {};

protected:
    friend class cvTaskScreens;
    cvChengjiuContentItemLayer() = default;

    // Steps of ShowTaskContent.
    void ShowName(const std::string& name);
    void ShowState(int state);
    void ShowReward(const std::string& bonus);
    void ShowProgress(const kxTask* task, const std::string& require, int subType);
};

class cvChengjiuContentItemLayerLoader
    : public kxScreenLoader<cvChengjiuContentItemLayer, cvChengjiuContentItemLayerLoader> {};
