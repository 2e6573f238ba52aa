#pragma once
// The currency bar with gold, premium currency and anima, and an add-money
// button that opens the recharge screen.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvMoneyLine2Layer : public kxCcbControl {
public:
    static cvMoneyLine2Layer* create();
    ~cvMoneyLine2Layer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // "mTextCopper" := gold, "mTextGold" := premium currency, "mTextLingqi" :=
    // anima; a label the layout lacks is skipped.
    void UpdatePanel();
    using kxCcbControl::UpdatePanel;
    // Opens the recharge screen, centred.
    void OnBtnAddMoney(eng::Ref* sender, unsigned int event);

    eng::Label* mTextCopper = nullptr;
    eng::Label* mTextGold = nullptr;
    eng::Label* mTextLingqi = nullptr;

protected:
    cvMoneyLine2Layer() = default;
};

class cvMoneyLine2LayerLoader : public kxScreenLoader<cvMoneyLine2Layer, cvMoneyLine2LayerLoader> {};
