#pragma once
// The "reward received" popup: a holder node meant for a list, which it
// never fills. Nothing opens it (its layout file is the reward popup's).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvGetRewardLayer : public kxCcbControl {
public:
    static cvGetRewardLayer* create();
    ~cvGetRewardLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Does nothing.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // Does nothing.
    void GreateScrollView();

    eng::Node* mNodeScr = nullptr;

protected:
    cvGetRewardLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvGetRewardLayerLoader : public kxScreenLoader<cvGetRewardLayer, cvGetRewardLayerLoader> {};
