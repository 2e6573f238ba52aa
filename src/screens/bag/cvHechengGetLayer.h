#pragma once
// The synthesis result popup: the pet or equipment a fragment synthesis
// gave, its icon and name. Any touch that reaches it closes it when it ends.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvHechengGetLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvHechengGetLayer";
    // COMBINE_TYPE_RESULT: what a synthesis gives.
    static constexpr int kResultPet = 1;
    static constexpr int kResultEquipment = 2;

    static cvHechengGetLayer* create();
    ~cvHechengGetLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the head sheet that holds the small pet heads.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Kind 1: the pet of that pet-table id (its small head, scale 1.08);
    // kind 2: the equipment of that table id (its icon, scale 1.25); any
    // other kind, or an id the table lacks, changes nothing.
    void ShowInfo(int kind, int id);

    eng::Sprite* mSprIcon = nullptr;
    eng::Label* mLabName = nullptr;

protected:
    cvHechengGetLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvHechengGetLayerLoader : public kxScreenLoader<cvHechengGetLayer, cvHechengGetLayerLoader> {};
