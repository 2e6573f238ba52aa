#pragma once
// One row of the assistant panel: the task's name, how often it was done, the
// points it gives, its state marks and the go button.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class kxTask;

class cvAssistantPanelLine : public kxCcbControl {
public:
    static constexpr int kRunningState = 2;
    static constexpr int kGoBattle = 1;
    static constexpr int kGoPanel = 2;

    static cvAssistantPanelLine* create();
    ~cvAssistantPanelLine() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetAssistantInfo(kxTask* task);
    // The task becomes the go button's.
    void SetDataInfo(kxTask* task);
    // A running task goes where its `link` leads: kind 1 the battle of a zone,
    // kind 2 a panel (closing the assistant panel); each needs its argument.
    void OnBtnState(eng::Ref* sender);

    eng::Label* mLabAssName = nullptr;
    eng::Label* mLabNum = nullptr;
    eng::Label* mLabAssNum = nullptr;
    eng::Sprite* mLabStated = nullptr;
    eng::Sprite* mLabStateing = nullptr;
    eng::MenuItemImage* mBtnState = nullptr;

protected:
    friend class cvTaskScreens;
    cvAssistantPanelLine() = default;
};

class cvAssistantPanelLineLoader : public kxScreenLoader<cvAssistantPanelLine, cvAssistantPanelLineLoader> {};
