#pragma once
// The letter view, with its reply, delete and take-attachment buttons, each
// of which closes it. No class-to-layout entry names it; the received-letter
// layout holds it. It takes every touch and closes only by its buttons.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvMailWriteMsgLayer : public kxCcbControl {
public:
    static cvMailWriteMsgLayer* create();
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void OnBtnResponce(eng::Ref* sender);
    void OnBtnDelete(eng::Ref* sender);
    void OnBtnGetAttachment(eng::Ref* sender);

protected:
    cvMailWriteMsgLayer() = default;
};

class cvMailWriteMsgLayerLoader : public kxScreenLoader<cvMailWriteMsgLayer, cvMailWriteMsgLayerLoader> {};
