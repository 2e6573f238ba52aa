#pragma once
// The large card face of a pet: half portrait, name plate, race and job
// icons, level, up to five stars and the fighting capacity. The card detail
// screen embeds one and the card list shows one per row. Its touch button is
// disabled once the layout has loaded; a tap would run the registered
// callback and then take the face off its parent.
#include "ui/CallBackFuncModule.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class CardIndoObject;

class cvCardLineLayer : public kxCcbControl, public CallBackFuncModule {
public:
    static constexpr int kStarCount = 5;

    static cvCardLineLayer* create();
    ~cvCardLineLayer() override;
    // The plain initialisation, then the six full-body portrait sheets.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Level, stars, race, job, portrait and name plate of the record's pet-table
    // record, then the fighting capacity of the player's pet. A record without
    // a pet-table record changes nothing; without the player's pet the
    // capacity stays as it was.
    void SetLineDataShow(CardIndoObject* record);
    // Star k (1 to 5) is visible exactly when k <= stars.
    void ShowStart(int stars);
    void OnBtnTouchEvent(eng::Ref* sender);

    eng::Sprite* mIconHead = nullptr;
    eng::Sprite* mIconCategory = nullptr;
    eng::Sprite* mIconProfession = nullptr;
    eng::Sprite* mRacePicture = nullptr;
    eng::Sprite* mJobIcon = nullptr;
    eng::Label* mTextLv = nullptr;
    eng::Sprite* mIconStar[kStarCount] = {};
    eng::MenuItemImage* mTouchEventBtn = nullptr;
    eng::Label* mFightingCapacityLabel = nullptr;

protected:
    cvCardLineLayer() = default;
};

class cvCardLineLayerLoader : public kxScreenLoader<cvCardLineLayer, cvCardLineLayerLoader> {};
