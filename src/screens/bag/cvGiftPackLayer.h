#pragma once
// The first-generation gift pack popup: what a gift pack holds, as pictures
// in up to nine places (goods icons and pet card heads), with its name and,
// for a shop product, its price. Place i is three children of the root node:
// tags 1001 + i and 1101 + i, shown or hidden together, and tag 1100 + i,
// which takes the picture. Any touch that reaches it closes it when it ends.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
struct goodsEffect;

class cvGiftPackLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvGiftPackLayer";
    static constexpr int kPlaces = 9;
    static constexpr int kPlaceTag = 1001;
    static constexpr int kPlaceSecondTag = 1101;
    static constexpr int kPictureTag = 1100;

    static cvGiftPackLayer* create();
    ~cvGiftPackLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Keeps the price label's layout text as its format (price 0 shown),
    // loads the card heads, hides places 0 to 7 and places the popup.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The gift goods of that id: its name and one place per effect entry, no price.
    void ShowGiftWithGoodsID(int goodsId);
    // The gift sold as that shop product: its goods' name and places, and the price.
    void ShowGift(int productId);
    // Shows or hides place i (0 to 8); a non-empty frame name goes into its picture.
    void ShowGeftGoodsSprite(int place, const std::string& frameName, bool show);
    void InitGiftGoodsSprite();
    // The picture of an effect entry: kind 2 a goods icon, kind 3 a pet's card
    // head; empty for other kinds or ids the tables lack.
    static std::string PictureOf(const goodsEffect& effect);
    void OnClickBuy(eng::Ref*) {}

    eng::Sprite* mEquipment = nullptr;
    eng::Label* mNameLabel = nullptr;
    eng::Label* mPrice = nullptr;

protected:
    cvGiftPackLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    void ShowPlacesOf(int goodsId);

    std::string mPriceFormat;
};

class cvGiftPackLayerLoader : public kxScreenLoader<cvGiftPackLayer, cvGiftPackLayerLoader> {};
