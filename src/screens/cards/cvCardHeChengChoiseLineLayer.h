#pragma once
// The pet card of the workshop's fusion page: half portrait (at half scale),
// name plate, race and job icons, level, up to five stars (the root node's
// children tagged 101 to 105) and the fighting capacity.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}
class cvPet;

class cvCardHeChengChoiseLineLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/kapai/pet_lin2.ccbi";
    static constexpr int kStarTag = 100;  // + k: star k under the root node
    static constexpr float kPortraitScale = 0.5f;

    static cvCardHeChengChoiseLineLayer* create();
    ~cvCardHeChengChoiseLineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // No stars, the portrait at half scale, the card sheets loaded.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Star k (1 to 5) is visible exactly when k <= stars.
    void ShowStar(int stars);
    // Level, stars, icons and fighting capacity of the pet; nothing for no pet.
    void ShowCar(cvPet* pet);

    eng::Sprite* mPortraitPicture = nullptr;
    eng::Sprite* mRacePicture = nullptr;
    eng::Sprite* mJobPicture = nullptr;
    eng::Sprite* mNamePicture = nullptr;
    eng::Label* mTextLv = nullptr;
    eng::Label* mLabelPower = nullptr;

protected:
    cvCardHeChengChoiseLineLayer() = default;
};

class cvCardHeChengChoiseLineLayerLoader
    : public kxScreenLoader<cvCardHeChengChoiseLineLayer, cvCardHeChengChoiseLineLayerLoader> {};
