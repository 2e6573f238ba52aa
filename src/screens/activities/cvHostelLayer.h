#pragma once
// The inn: two meal windows a day with an open or closed word each, the
// stamina of the current or next meal, and the eat button, which asks to rest
// with the meal whose window is running. Redrawn on opening, after each
// successful rest and every second.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItemImage;
}  // namespace eng

class cvHostelLayer : public kxCcbControl {
public:
    static constexpr int kRunningState = 2;
    static constexpr int kEatenState = 4;
    static constexpr float kRedrawInterval = 1.0f;

    static cvHostelLayer* create();
    ~cvHostelLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the root, draws the screen and redraws it every second.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Draws the whole screen from the inn tasks and the server-corrected clock.
    void UpdataUI();
    void UpdateTime(float dt);
    // Asks to rest with the meal whose window is running.
    void OnBtnEat(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);

    // The task the eat button rests with (0 before any window).
    int GetRestTaskId() const { return mRestTaskId; }

    eng::Label* mLabTime1 = nullptr;
    eng::Label* mLabIsOpen1 = nullptr;
    eng::Label* mLabTime2 = nullptr;
    eng::Label* mLabIsOpen2 = nullptr;
    eng::Label* mLabTili = nullptr;
    eng::MenuItemImage* mBtnEat = nullptr;

protected:
    friend class cvTaskScreens;
    cvHostelLayer() = default;

    eng::Array* mInnTasks = nullptr;  // held
    int mRestTaskId = 0;
};

class cvHostelLayerLoader : public kxScreenLoader<cvHostelLayer, cvHostelLayerLoader> {};
