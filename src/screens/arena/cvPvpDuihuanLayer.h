#pragma once
// The arena exchange shop: the player's arena points, the daily restock hour
// (4:00) and up to eight of the player's offers of shop type 2; a paid refresh
// after a confirmation. Each offer's buy button opens the shared buy dialog
// with arena points.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItemImage;
}  // namespace eng
class cvPvpDuihuanLineLayer;

class cvPvpDuihuanLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvPvpDuihuanLayer";
    static constexpr int kCellCount = 8;
    static constexpr int kShopType = 2;
    static constexpr int kRestockHour = 4;
    static constexpr int kRefreshCost = 10;

    static cvPvpDuihuanLayer* create();
    ~cvPvpDuihuanLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void showGoods();
    void OnBtnClose(eng::Ref* sender);
    void OnBtnUpdata(eng::Ref* sender);
    void ToStarShuaxin(bool yes, eng::Ref* param);
    cvPvpDuihuanLineLayer* GetCell(int i) const { return i >= 0 && i < kCellCount ? mCells[i] : nullptr; }

    eng::Label* mLabNowStarNum = nullptr;
    eng::Label* mLabTime = nullptr;
    eng::MenuItemImage* mBtnUpdata = nullptr;

protected:
    cvPvpDuihuanLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    cvPvpDuihuanLineLayer* mCells[kCellCount] = {};
    eng::Array* mGoodsArray = nullptr;
};

class cvPvpDuihuanLayerLoader : public kxScreenLoader<cvPvpDuihuanLayer, cvPvpDuihuanLayerLoader> {};
