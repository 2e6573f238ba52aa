#pragma once
// The pet preview: the portrait and stars of the other star stages of one
// pet, whose stages are consecutive pet-table ids ordered by star. Opened
// from the pet status screen; any touch end closes it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Sprite;
}

class cvShilingYulanLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvShilingYulanLayer";
    static constexpr int kStars = 5;

    static cvShilingYulanLayer* create();
    // Opens the preview on the pet's own stage; the preview or null.
    static cvShilingYulanLayer* CreateWithEid(int petId);
    ~cvShilingYulanLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The pet's own stage (its table id and star).
    void ShowPetInfo();
    // Portrait and stars of a pet-table id; an id without a record changes nothing.
    void RefreshPanelWithSysId(int tableId);
    void OnBtnNextPet(eng::Ref* sender);
    void OnBtnPrePet(eng::Ref* sender);

    int GetShowStar() const { return mShowStar; }
    // The table id drawn last (0 before any).
    int GetShownTableId() const { return mShownTableId; }

    eng::Sprite* mSprMainPetImg = nullptr;
    eng::Sprite* mSprStar[kStars] = {};

protected:
    cvShilingYulanLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The table id and star of the pet's own stage; false without a record.
    bool Base(int& base, int& star) const;

    int mPetId = 0;
    int mShowStar = 0;
    int mShownTableId = 0;
};

class cvShilingYulanLayerLoader : public kxScreenLoader<cvShilingYulanLayer, cvShilingYulanLayerLoader> {};
