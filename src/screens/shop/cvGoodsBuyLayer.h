#pragma once
// The first-generation goods buy popup: the unit price of a shop product (its
// discount price when it has one), how many more may be bought when it has a
// limit, and a count the player raises and lowers before buying. Closed only
// by its close button.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvGoodsBuyLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvGoodsBuyLayer";
    static constexpr int kNoLimit = -1;

    static cvGoodsBuyLayer* create();
    ~cvGoodsBuyLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Keeps the limit label's layout text as its format and hides it; places the popup.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The product and the store row it was bought from.
    void ShowBuyGoods(int productId, int storeRow);
    void OnCloskClick(eng::Ref* sender);
    // One more, up to the limit when there is one.
    void OnAddClick(eng::Ref* sender);
    // One fewer, down to 0.
    void OnDecClick(eng::Ref* sender);
    // Sends the purchase of the count (nothing at 0) and updates the store's row.
    void OnBuyClick(eng::Ref* sender);

    int GetBuyCount() const { return mBuyCount; }
    int GetMaxCount() const { return mMaxCount; }
    int GetUnitPrice() const { return mUnitPrice; }

    eng::Sprite* mGoodsIcon = nullptr;
    eng::Label* mPrice = nullptr;
    eng::Label* mCountLabel = nullptr;
    eng::Label* mCanBuyCount = nullptr;
    eng::MenuItemImage* mBuyItemImage = nullptr;

protected:
    cvGoodsBuyLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    void ShowCount();

    std::string mCanBuyFormat;
    int mBuyCount = 0;
    int mMaxCount = kNoLimit;
    int mProductId = 0;
    int mUnitPrice = 0;
    int mStoreRow = 0;
};

class cvGoodsBuyLayerLoader : public kxScreenLoader<cvGoodsBuyLayer, cvGoodsBuyLayerLoader> {};
