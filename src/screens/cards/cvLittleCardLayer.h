#pragma once
// The small pet card of pet grids and lists: head, job icon, star count,
// level and a selection mark. It keeps only the instance id of the pet it
// shows and opens the card detail screen for it on request. Not a screen: a
// holder reads its layout by class name and adds it as a child.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}
class cvPet;

class cvLittleCardLayer : public kxCcbControl {
public:
    static cvLittleCardLayer* create();
    ~cvLittleCardLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The selection mark is hidden.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Keeps the pet's instance id and shows its level ("Lv%d"), job, head and
    // star count; a pet without a pet-table record shows only its level.
    void ShowPet(cvPet* pet);
    void Selected();
    void UnSelected();
    // Opens the card detail screen for the kept pet; nothing when the pet has
    // left the player's state.
    void OnShowInfoItemClick();

    int GetPetThisId() const { return mPetThisId; }

    eng::Sprite* mSelectedPicture = nullptr;
    eng::Sprite* nHeadIcon = nullptr;
    eng::Sprite* mJobIcon = nullptr;
    eng::Label* mStarCountLabel = nullptr;
    eng::Label* mLeve = nullptr;

protected:
    cvLittleCardLayer() = default;

    int mPetThisId = 0;
};

class cvLittleCardLayerLoader : public kxScreenLoader<cvLittleCardLayer, cvLittleCardLayerLoader> {};
