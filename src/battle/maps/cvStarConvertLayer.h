#pragma once
// The star-coin exchange: up to eight offers of the player's exchange-shop
// goods of shop kind 3, the player's star coins, the refresh hour and a paid
// refresh. A purchase goes through the shared buy dialog in star coins.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvStarConvertLineLayer;
namespace eng {
class Array;
class Label;
class MenuItem;
}  // namespace eng

class cvStarConvertLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/version40/xingkongpozhen/duihuanjiemian40.ccbi";
    static constexpr int kShopKind = 3;
    static constexpr int kCells = 8;
    static constexpr int kRefreshHour = 4;

    // The paid refresh's price after `refreshes` refreshes: (n / 2) x 20 + 20.
    static int RefreshPrice(int refreshes);

    static cvStarConvertLayer* create();
    ~cvStarConvertLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The star coins, the refresh hour and the offers; without offers the
    // cells keep what they showed.
    void UpdataConvertArrat();
    // The confirm box's answer to the paid refresh.
    void ToStarShuaxin(bool yes, eng::Ref* object);

    void OnBtnClose(eng::Ref* sender);
    void OnBtnUpdata(eng::Ref* sender);

    cvStarConvertLineLayer* Cell(int i) const;
    eng::Array* GetOffers() const { return mOffers; }

    eng::Label* mLabNowStarNum = nullptr;
    eng::Label* mLabTime = nullptr;
    eng::MenuItem* mBtnUpdata = nullptr;
    cvStarConvertLineLayer* mCcb1 = nullptr;
    cvStarConvertLineLayer* mCcb2 = nullptr;
    cvStarConvertLineLayer* mCcb3 = nullptr;
    cvStarConvertLineLayer* mCcb4 = nullptr;
    cvStarConvertLineLayer* mCcb5 = nullptr;
    cvStarConvertLineLayer* mCcb6 = nullptr;
    cvStarConvertLineLayer* mCcb7 = nullptr;
    cvStarConvertLineLayer* mCcb8 = nullptr;

protected:
    cvStarConvertLayer() = default;

    eng::Array* mOffers = nullptr;
};

class cvStarConvertLayerLoader : public kxScreenLoader<cvStarConvertLayer, cvStarConvertLayerLoader> {};
