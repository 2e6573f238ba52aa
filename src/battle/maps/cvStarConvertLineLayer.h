#pragma once
// One offer of the star-coin exchange: its item's icon, name and count, the
// price, the bought and fragment marks and the buy button.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class MysteriousManInfo;
namespace eng {
class Label;
class MenuItem;
class Sprite;
}  // namespace eng

class cvStarConvertLineLayer : public kxCcbControl {
public:
    static constexpr int kCountTag = 66;
    static constexpr int kFrameTag = 888;

    static cvStarConvertLineLayer* create();
    ~cvStarConvertLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}

    // The offer's price and bought mark, then each piece of its product's
    // content in order (the last one decides what is shown).
    void ShowConvertInfo(MysteriousManInfo* offer);
    // Keeps the offer on the buy button.
    void SetConvertDataInfo(MysteriousManInfo* offer);
    void OnBtnBuy(eng::Ref* sender);

    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprYiBuys = nullptr;
    eng::Sprite* mSprSuipian = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabMoney = nullptr;
    eng::MenuItem* mBtnBuy = nullptr;

protected:
    cvStarConvertLineLayer() = default;
    void showPiece(int kind, int id, int count);
};

class cvStarConvertLineLayerLoader : public kxScreenLoader<cvStarConvertLineLayer, cvStarConvertLineLayerLoader> {};
