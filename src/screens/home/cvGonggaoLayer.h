#pragma once
// The announcement popup: one text and a close button. Only the town's mail
// building would open it, and nothing calls that building's handler.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvGonggaoLayer : public kxCcbControl {
public:
    static cvGonggaoLayer* create();
    ~cvGonggaoLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetContent(const std::string& text);
    // Closes the popup.
    void OnBtnClosed(eng::Ref* sender);

    eng::Label* mLabelText = nullptr;

protected:
    cvGonggaoLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvGonggaoLayerLoader : public kxScreenLoader<cvGonggaoLayer, cvGonggaoLayerLoader> {};
