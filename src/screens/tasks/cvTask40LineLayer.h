#pragma once
// One row of the task list: the task's name and description, the completed
// mark, the claim button and the reward icons.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class kxTask;

class cvTask40LineLayer : public kxCcbControl {
public:
    static constexpr int kCompletedState = 3;
    static constexpr int kCountLabelZ = 8;  // a goods count, drawn on its icon

    static cvTask40LineLayer* create();
    ~cvTask40LineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the goods icon sheets.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Marks, name, description, button and rewards of the task.
    void ShowTask(kxTask* task);
    // The task becomes the claim button's; the button and the marks follow its state.
    void SetDataInfo(kxTask* task);
    // The reward icons of the task's reward text.
    void ShowReward(kxTask* task);
    // The quality ring of the icon (none outside 1..6).
    void SetBackBg(eng::Sprite* icon, int quality);
    // Asks for the reward of the button's task.
    void OnBtnAward(eng::Ref* sender);

    eng::Sprite* mSprIsFinishIcon = nullptr;
    eng::Label* mLabTaskName = nullptr;
    eng::Label* mLabTaskDec = nullptr;
    eng::MenuItemImage* mBtnAward = nullptr;
    eng::Node* mNodeLab = nullptr;
    eng::Node* mNodeSpr = nullptr;
    eng::Sprite* mSprNoGet = nullptr;
    eng::Sprite* mSprCanGet = nullptr;

protected:
    friend class cvTaskScreens;
    cvTask40LineLayer() = default;
};

class cvTask40LineLayerLoader : public kxScreenLoader<cvTask40LineLayer, cvTask40LineLayerLoader> {};
