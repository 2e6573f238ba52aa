#pragma once
// The furnace's one-click choices, on the player's bag as it is shown:
//
// Equipment: the first colour of 1 to 4 with five free pieces (worn by no
// pet); within it the first part of 1 to 5 with five pieces, else the
// colour's first five; within that part the first job of 0 to 4 (the leading
// number of require_pet_job) with five pieces, else the part's first five.
//
// Soul jades (stacks with a count): a stack of three or more fills all three
// slots; else three stacks of one level (levels 1 to 10, a level with three or
// more stacks contributing them all); else the first two neighbouring stacks of
// one level whose counts make three, the one with two or more filling slots 1
// and 2. Levels above 10 are never chosen.
#include <vector>

namespace eng {
class Array;
}
class cvBag;
class cvEquipItem;
class cvGoodsItem;

class cvRongluFill {
public:
    static constexpr int kEquipSlots = 5;
    static constexpr int kJadeSlots = 3;
    static constexpr int kMaxAutoColor = 4;
    static constexpr int kMaxAutoJadeLevel = 10;

    // The five pieces for the slots in order, or none.
    static std::vector<cvEquipItem*> ChooseEquipment(const cvBag* bag);
    // The stacks for jade slots 1 to 3 (a stack may fill several), or none.
    static std::vector<cvGoodsItem*> ChooseJades(const cvBag* bag);

    // The colour group: free pieces of the first colour 1 to 4 that has five.
    static std::vector<cvEquipItem*> GetSameColorArrayByUnUsedEquipment(const cvBag* bag);
    static std::vector<cvEquipItem*> GetSamePartEquipmentArrayBySameColorType(const std::vector<cvEquipItem*>& colour,
                                                                              int part);
    // The first part 1 to 5 with five pieces, or none.
    static std::vector<cvEquipItem*> Get5SamePartEquipmentArrayBySameColor(const std::vector<cvEquipItem*>& colour);
    static std::vector<cvEquipItem*> GetSameJobEquipmentArrayBySamePart(const std::vector<cvEquipItem*>& part, int job);
    // The first job 0 to 4 with five pieces, or none.
    static std::vector<cvEquipItem*> Get5SameJobEquipmentArray(const std::vector<cvEquipItem*>& part);

    static std::vector<cvGoodsItem*> get3SameTypeHunyuArray(const std::vector<cvGoodsItem*>& stacks);
    static std::vector<cvGoodsItem*> get3SameLVHunyuArray(const std::vector<cvGoodsItem*>& stacks);
    static std::vector<cvGoodsItem*> get3SameSumHunyuArray(const std::vector<cvGoodsItem*>& stacks);

    // An equipment piece's colour, part and job (0 without a record); a jade's level.
    static int ColourOf(const cvEquipItem* item);
    static int PartOf(const cvEquipItem* item);
    static int JobOf(const cvEquipItem* item);
    static int LevelOf(const cvGoodsItem* jade);
};
