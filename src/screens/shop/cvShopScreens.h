#pragma once
// What the shop's screens share beyond the screen kit: the player's purchase
// record, the product and goods records of a product id, the unit price, and
// small display helpers.
#include <string>

#include "ui/ScreenKit.h"

namespace eng {
class Sprite;
}  // namespace eng
class StoreInfo;
class cvStore;
struct GoodsTable_s;
struct ProductTable_s;

class cvShopScreens : public ScreenKit {
public:
    // The player's purchase record, or null without a player.
    static cvStore* Store();
    static const ProductTable_s* Product(int productId);
    // The goods a product sells, or null.
    static const GoodsTable_s* GoodsOf(const ProductTable_s* product);
    // How many more of the product may be bought; 0 without a player.
    static int CanBuyCount(int productId);
    // The unit price: the discount price, or the price when it is 0; of a
    // product, or of a goods page's entry (which holds the product's two prices).
    static int UnitPrice(const ProductTable_s& product);
    static int UnitPrice(const StoreInfo& entry);

    static void SetNumber(eng::Label* label, long long value) { SetText(label, std::to_string(value)); }
    // The goods' icon frame ("<resource>.png") on the sprite, and the fragment
    // mark shown for goods of type 2. Without goods nothing changes.
    static void ShowGoodsIcon(eng::Sprite* icon, eng::Node* fragmentMark, const GoodsTable_s* goods);
};
