#pragma once
// The fusion comparison: the kept pet's three growth values before and after
// a fusion, each with its change (up in green, down in red, none in black).
// The fusion screen opens it, fills it with UpdateUI and shows it once its
// animation is done; closing it hands the tutorial back to the fusion screen.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class cvPortraitLineLayer;
class cvRoleInfoLayer;
class cvShilingDetilInfoLayer;

class cvRoleInfoMainLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvRoleInfoMainLayer";
    static constexpr const char* kUpFrame = "40192656.png";
    static constexpr const char* kDownFrame = "40192655.png";
    static constexpr int kRows = 3;  // BL (growth 2), NX (4), LQ (3)
    static const int kRowAttribute[kRows];

    static cvRoleInfoMainLayer* create();
    ~cvRoleInfoMainLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places itself and pops its panel in.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the comparison from the open fusion screen's kept values and the
    // newest pet; nothing without them.
    void UpdateUI();
    // The change text of a growth change d (already divided by 1000).
    static std::string ChangeText(float d);
    void OnBtnClosed(eng::Ref* sender);

    cvRoleInfoLayer* mCcbRole = nullptr;
    cvShilingDetilInfoLayer* mCcbInfo = nullptr;
    cvPortraitLineLayer* mPrePetHeadIcon = nullptr;
    cvPortraitLineLayer* mCurPetHeadIcon = nullptr;
    eng::Label* mPreValue[kRows] = {};
    eng::Label* mCurValue[kRows] = {};
    eng::Label* mChangeLabel[kRows] = {};
    eng::Sprite* mChangeSprite[kRows] = {};

protected:
    cvRoleInfoMainLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvRoleInfoMainLayerLoader : public kxScreenLoader<cvRoleInfoMainLayer, cvRoleInfoMainLayerLoader> {};
