#pragma once
// What the merchant's cells and the shared buy dialog read of an offer: the
// items of its product's content text ("kind,id,count" separated by ";", kind
// 0 goods, 1 equipment) and their icon frames.
#include <string>
#include <vector>

namespace eng {
class SpriteFrame;
}

class cvMysteriousItems {
public:
    static constexpr int kGoods = 0;
    static constexpr int kEquipment = 1;
    static constexpr int kGoodsTypeFragment = 2;

    struct Item {
        int kind = 0;
        int id = 0;
        int count = 0;
    };

    // The items in order; an entry of fewer than three numbers is left out
    // (with a log line), numbers after the third are ignored.
    static std::vector<Item> Parse(const std::string& content);
    // The icon frame named resource + ".png" in the shared cache, or null.
    static eng::SpriteFrame* IconFrame(const std::string& resource);
};
