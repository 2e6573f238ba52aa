/*
 * Declares a popup layer whose node mNodeTouchLayer carries the touch catcher: the layout binds
 * the node first, and onLayoutLoaded then builds the catcher on it.
 */
#pragma once
// The arena's tip: closes at the first touch anywhere. Nothing opens it.
#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvPvpTipLayer : public kxCcbControl {
public:
    static cvPvpTipLayer* create();
    ~cvPvpTipLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Needs mNodeTouchLayer bound. Each call adds one more catcher, so onLayoutLoaded calls it
    // just once.
    void createTouchLayer();
    void touchEventCallback(eng::Ref* sender, eng::gui::TouchEventType type);

    eng::Node* mNodeTouchLayer = nullptr;

protected:
    cvPvpTipLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvPvpTipLayerLoader : public kxScreenLoader<cvPvpTipLayer, cvPvpTipLayerLoader> {};
