#pragma once
// The arena's result dialog: won or lost with the points earned; its close
// button leaves the battle for the main scene, which opens the arena again.
// Its star-sky variant closes itself after three seconds.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvResultDialogLayer : public kxCcbControl {
public:
    static constexpr float kStarrySkyClose = 3.0f;

    static cvResultDialogLayer* create();
    ~cvResultDialogLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void UpdateUI(int result);
    void onBtnClose(eng::Ref* sender) override;
    void SetEndSLXK(int flag);
    void EndSlxk(float dt);

    eng::Sprite* mWinSpr = nullptr;
    eng::Sprite* mFailSpr = nullptr;
    eng::Label* mGetGlory = nullptr;
    eng::Label* mGetCredits = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;

protected:
    cvResultDialogLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mEndSLXK = 0;
};

class cvResultDialogLayerLoader : public kxScreenLoader<cvResultDialogLayer, cvResultDialogLayerLoader> {};
