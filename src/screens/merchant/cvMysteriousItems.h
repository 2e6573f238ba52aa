#pragma once
// What the merchant's cells and the shared buy dialog read of an offer: the
// items of its product's content text ("kind,id,count" separated by ";", kind
// 0 goods, 1 equipment), their icon frames and their quality frames.
#include <string>
#include <vector>

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace eng

class cvMysteriousItems {
public:
    static constexpr int kGoods = 0;
    static constexpr int kEquipment = 1;
    static constexpr int kGoodsTypeFragment = 2;
    static constexpr int kQualityFrameTag = 888;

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
    // The quality frame of a goods star or an equipment colour (1 to 6) as
    // the icon's child of tag kQualityFrameTag, centred on it; null for
    // another quality or when the frame is not in the cache.
    static eng::Sprite* AddQualityFrame(eng::Node* icon, int quality);
};
