#pragma once
// One goods cell of the shop's goods pages: the product's icon, name, price
// and currency, its purchase limit or the countdown of its sale time, and the
// buy button, which opens the buy-quantity dialog.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class StoreInfo;

class cvStoreDaojuLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvStoreDaojuLayer";
    static constexpr int kNoLimit = 99999;

    static cvStoreDaojuLayer* create();
    ~cvStoreDaojuLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Price, name, price mark and currency mark of the entry (the index is not read).
    void showGoodsIndo(StoreInfo* entry, int index);
    // The product's icon, fragment mark, and its limit or sale-time countdown.
    // A product the table lacks shows the line as unavailable.
    void SetDataInfo(int productId);
    // The sale-time countdown by the shop record's sale-time rule
    // (cvSaleTime), on the server-corrected clock: type 0 a daily window
    // (hour and minute of the two texts), any other type a dated window. A
    // text that does not read, or an empty window, shows the line as outside
    // its sale time.
    void showTime(const std::string& begin, const std::string& end, int timeType);

    void OnBtnBuy(eng::Ref* sender);
    void OnBtnShowIconInfo(eng::Ref* sender, unsigned int event);

    int GetProductId() const { return mProductId; }
    // The product id of the last buy button pressed.
    static int getBuyGoodsId() { return BuygoodsId; }
    static int BuygoodsId;

    eng::Sprite* mGoodIcon = nullptr;
    eng::Node* mGoodIconType = nullptr;
    eng::Node* mGoodIconType1 = nullptr;
    eng::Node* mSprSuipian = nullptr;
    eng::Node* mLabyuanbao = nullptr;
    eng::Node* mLabyuanbao1 = nullptr;
    eng::Label* mLabGoodName = nullptr;
    eng::Label* mLabXiangouName = nullptr;
    eng::Label* mLabXiangouNum = nullptr;
    eng::Label* mLabPrice = nullptr;
    eng::Label* mLabTimesyName = nullptr;
    eng::Label* mLabTimesyNum = nullptr;
    eng::MenuItemImage* mBtnBuy = nullptr;
    eng::Node* mNowTimesy1 = nullptr;
    eng::Node* mNowTimesy2 = nullptr;
    eng::Label* mLabTimesyDayNum = nullptr;
    eng::Label* mLabTimesyHourNum = nullptr;
    eng::Label* mLabTimesyFenNum = nullptr;
    eng::Node* mLabNo = nullptr;

protected:
    cvStoreDaojuLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // Outside the sale time: "mLabNo" shown, the countdown block hidden.
    void ShowClosed();
    void ShowLeft(long long days, long long hours, long long minutes);

    int mProductId = 0;
};

class cvStoreDaojuLayerLoader : public kxScreenLoader<cvStoreDaojuLayer, cvStoreDaojuLayerLoader> {};
