/*
 * Declares a display panel without button handlers, two of which cvMatchLayer holds and fills
 * through UpdateUI.
 */
#pragma once
// One side of the raid's matching: a pet's small head and name.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class cvPet;

class cvMatchLineLayer : public kxCcbControl {
public:
    static cvMatchLineLayer* create();
    ~cvMatchLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void UpdateUI(cvPet* pet);

    // Both members stay null until assignLayoutMember binds them, so UpdateUI tests each one
    // before use.
    eng::Sprite* mIconHead = nullptr;
    eng::Label* mTextName = nullptr;

protected:
    // The constructor is protected, so outside code obtains instances through create, which relies
    // on the friend below.
    cvMatchLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvMatchLineLayerLoader : public kxScreenLoader<cvMatchLineLayer, cvMatchLineLayerLoader> {};
