#pragma once
// One cell of the star-sky screen's constellation list: the constellation's
// description and icon on a button whose look marks the constellation of the
// day.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class ConstellationInfo;
namespace eng {
class Label;
class MenuItem;
class Sprite;
}  // namespace eng

class cvSkyMapLayer : public kxCcbControl {
public:
    static constexpr const char* kSheet = "img/ui/huodonjiemian40/xingkongpozhen40.plist";

    static cvSkyMapLayer* create();
    ~cvSkyMapLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Description and icon of the constellation; the day's constellation
    // takes the unselected look, every other the selected one.
    void SetDataInfo(ConstellationInfo* constellation);
    // On: the selected look of the button; off: the unselected look.
    void SetIconSel(bool on);
    void OnBtnSelect(eng::Ref* sender);

    eng::MenuItem* mBtnSelect = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Sprite* mSprIcon = nullptr;

protected:
    cvSkyMapLayer() = default;
};

class cvSkyMapLayerLoader : public kxScreenLoader<cvSkyMapLayer, cvSkyMapLayerLoader> {};
