#pragma once
// A slide-out side bar with a show/hide button and three shortcut buttons
// (tasks, messages, store) that only show a "coming soon" note for now. The
// bar starts out at its layout position; the button slides it 140 points to
// the left in 0.2 s and back.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Sprite;
}

class cvCeLanLayer : public kxCcbControl {
public:
    static constexpr float kSlideDistance = 140.0f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kEaseRate = 2.0f;

    static cvCeLanLayer* create();
    ~cvCeLanLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void OnBtanShowHide(eng::Ref* sender);
    void OnClickTrask(eng::Ref* sender);
    void OnClickMessage(eng::Ref* sender);
    void OnClickStore(eng::Ref* sender);
    bool IsSlidIn() const { return mSlidIn; }

    eng::Sprite* mSprArrowIn = nullptr;
    eng::Sprite* mSprArrowOut = nullptr;
    eng::Node* mMoveNode = nullptr;

protected:
    cvCeLanLayer() = default;
    void ShowToBeContinued();

    bool mSlidIn = false;
};

class cvCeLanLayerLoader : public kxScreenLoader<cvCeLanLayer, cvCeLanLayerLoader> {};
