#pragma once
// What the merchant's cells and the shared buy dialog read of an offer: the
// items of its product's content text ("kind,id,count" separated by ";", kind
// 0 goods, 1 equipment) and their icon frames.
#include <string>
#include <vector>

struct GoodsTable_s;
namespace eng {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace eng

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
    // A goods item of a cell: its name on the label and the fragment mark
    // shown exactly for a fragment; its record, or null when the goods table
    // has none (nothing changes then).
    static const GoodsTable_s* ShowGoods(int goodsId, eng::Sprite* fragmentMark, eng::Label* name);
    // An equipment item of a cell: its name on the label and, when its icon
    // frame is loaded, the icon at scale 1.2 with the quality frame of its
    // colour. False when the equipment table has no such record.
    static bool ShowEquipment(int equipmentId, eng::Sprite* icon, eng::Label* name);
};
