/*
 * Declares the bar and the loader that builds it from its layout; the label arrives through
 * assignLayoutMember, and RefreshUI fills it.
 */
#pragma once
// The stamina bar: current / maximum stamina, with three buttons that do nothing.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvMoneyLine4Layer : public kxCcbControl {
public:
    static cvMoneyLine4Layer* create();
    ~cvMoneyLine4Layer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // "mTextStamina" := "stamina/maximum".
    void RefreshUI();
    // Empty, but resolveMenuSelector takes the address of all three handlers, so they must stay
    // declared.
    void OnBtnLife(eng::Ref*) {}
    void OnBtnCopper(eng::Ref*) {}
    void OnBtnGold(eng::Ref*) {}

    eng::Label* mTextStamina = nullptr;

protected:
    // Protected so that outside code goes through create(), which runs init() and autoreleases the
    // bar.
    cvMoneyLine4Layer() = default;
};

class cvMoneyLine4LayerLoader : public kxScreenLoader<cvMoneyLine4Layer, cvMoneyLine4LayerLoader> {};
