#pragma once
// One line of the early chapter list; its record is its game object.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvInstanceOneLineLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/guanka/quyuditu_line.ccbi";

    static cvInstanceOneLineLayer* create();
    ~cvInstanceOneLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}

    // Asks the open list to select this line's record.
    void OnBtnTouch(eng::Ref* sender);
    // The selection mark (it draws nothing).
    void SetIconSelectShow([[maybe_unused]] bool shown) {}
    void SetTouchable(bool on) { mTouchable = on; }
    bool IsTouchable() const { return mTouchable; }

    eng::Label* mTextName = nullptr;
    eng::Label* mTextLevel = nullptr;
    eng::Sprite* mIconStar = nullptr;
    eng::Sprite* mIconHeader = nullptr;

protected:
    cvInstanceOneLineLayer() = default;

    bool mTouchable = false;
};

class cvInstanceOneLineLayerLoader : public kxScreenLoader<cvInstanceOneLineLayer, cvInstanceOneLineLayerLoader> {};
