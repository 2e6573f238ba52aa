/*
 * Picks sets of items from a bag and only reads from it; the choosing functions return vectors of
 * borrowed pointers, empty when nothing fits. ChooseEquipment narrows one group step by step, by
 * colour, then part, then job, and falls back to the last group that was large enough. ChooseJades
 * instead runs up to three separate searches over the same list of stacks and takes the first that
 * finds something. Nothing is kept between calls, so a result reflects the bag's contents and
 * counts at that moment.
 */
#include "screens/pets/cvRongluFill.h"

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/utils/StringTool.h"
#include "engine/Array.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"

namespace {

// The dynamic_cast drops entries of another type, so the result can be shorter than the array.
// Array order is kept, and later steps that take the first items depend on it.
template <class T>
std::vector<T*> itemsOf(const eng::Array* array) {
    std::vector<T*> out;
    if (!array) return out;
    for (eng::Ref* r : *array) {
        if (T* item = dynamic_cast<T*>(r)) out.push_back(item);
    }
    return out;
}

template <class T, class Pred>
std::vector<T*> where(const std::vector<T*>& items, Pred pred) {
    std::vector<T*> out;
    for (T* item : items) {
        if (pred(item)) out.push_back(item);
    }
    return out;
}

// The end is capped at the size, since an iterator past the end would be undefined: seven items
// give five, three items give three.
template <class T>
std::vector<T*> firstFive(const std::vector<T*>& items) {
    return std::vector<T*>(items.begin(), items.begin() + (items.size() < 5 ? items.size() : 5));
}

}  // namespace

int cvRongluFill::ColourOf(const cvEquipItem* item) {
    const EquipmentTable_s* record = item ? item->GetLocalInfo() : nullptr;
    return record ? record->equipment_color : 0;
}

int cvRongluFill::PartOf(const cvEquipItem* item) {
    const EquipmentTable_s* record = item ? item->GetLocalInfo() : nullptr;
    return record ? record->type : 0;
}

// Job 0 is both the fallback here and a group Get5SameJobEquipmentArray tries. Pieces without a
// record do not get that far through ChooseEquipment, because their part is 0 and parts start at
// 1.
int cvRongluFill::JobOf(const cvEquipItem* item) {
    const EquipmentTable_s* record = item ? item->GetLocalInfo() : nullptr;
    return record ? StringTool::ToInt32(record->require_pet_job.c_str()) : 0;
}

int cvRongluFill::LevelOf(const cvGoodsItem* jade) {
    const GoodsTable_s* record = jade ? jade->GetGoodsLocalData() : nullptr;
    return record ? record->max_level : 0;
}

std::vector<cvEquipItem*> cvRongluFill::GetSameColorArrayByUnUsedEquipment(const cvBag* bag) {
    if (!bag) return {};
    // Lower colours are used first. Four free pieces of colour 1 and seven of colour 2 return all
    // seven; ChooseEquipment cuts them to five.
    for (int colour = 1; colour <= kMaxAutoColor; ++colour) {
        std::vector<cvEquipItem*> group = itemsOf<cvEquipItem>(bag->GetUnUsedEquipmentArrayWithColorType(colour));
        if (group.size() >= kEquipSlots) return group;
    }
    return {};
}

std::vector<cvEquipItem*> cvRongluFill::GetSamePartEquipmentArrayBySameColorType(const std::vector<cvEquipItem*>& colour,
                                                                                  int part) {
    return where(colour, [part](const cvEquipItem* item) { return PartOf(item) == part; });
}

std::vector<cvEquipItem*> cvRongluFill::Get5SamePartEquipmentArrayBySameColor(const std::vector<cvEquipItem*>& colour) {
    for (int part = 1; part <= 5; ++part) {
        std::vector<cvEquipItem*> group = GetSamePartEquipmentArrayBySameColorType(colour, part);
        if (group.size() >= kEquipSlots) return group;
    }
    return {};
}

std::vector<cvEquipItem*> cvRongluFill::GetSameJobEquipmentArrayBySamePart(const std::vector<cvEquipItem*>& part, int job) {
    return where(part, [job](const cvEquipItem* item) { return JobOf(item) == job; });
}

std::vector<cvEquipItem*> cvRongluFill::Get5SameJobEquipmentArray(const std::vector<cvEquipItem*>& part) {
    for (int job = 0; job <= 4; ++job) {
        std::vector<cvEquipItem*> group = GetSameJobEquipmentArrayBySamePart(part, job);
        if (group.size() >= kEquipSlots) return group;
    }
    return {};
}

std::vector<cvEquipItem*> cvRongluFill::ChooseEquipment(const cvBag* bag) {
    const std::vector<cvEquipItem*> colour = GetSameColorArrayByUnUsedEquipment(bag);
    if (colour.empty()) return {};
    const std::vector<cvEquipItem*> part = Get5SamePartEquipmentArrayBySameColor(colour);
    if (part.empty()) return firstFive(colour);
    const std::vector<cvEquipItem*> job = Get5SameJobEquipmentArray(part);
    return firstFive(job.empty() ? part : job);
}

std::vector<cvGoodsItem*> cvRongluFill::get3SameTypeHunyuArray(const std::vector<cvGoodsItem*>& stacks) {
    for (cvGoodsItem* stack : stacks) {
        // One stack may fill every slot because the caller takes one unit per returned entry, so
        // its count must cover all three. Level 0, a jade without a record, is refused.
        if (stack->GetCount() >= kJadeSlots && LevelOf(stack) <= kMaxAutoJadeLevel && LevelOf(stack) >= 1) {
            return {stack, stack, stack};
        }
    }
    return {};
}

std::vector<cvGoodsItem*> cvRongluFill::get3SameLVHunyuArray(const std::vector<cvGoodsItem*>& stacks) {
    std::vector<cvGoodsItem*> result;
    // Groups are appended from level 1 upward, so the first three entries share the lowest level
    // with enough stacks: two stacks of level 1 and four of level 2 give three of level 2.
    for (int level = 1; level <= kMaxAutoJadeLevel; ++level) {
        std::vector<cvGoodsItem*> group = where(stacks, [level](const cvGoodsItem* jade) { return LevelOf(jade) == level; });
        if (group.size() >= kJadeSlots) result.insert(result.end(), group.begin(), group.end());
    }
    if (result.size() < kJadeSlots) return {};
    return {result[0], result[1], result[2]};
}

std::vector<cvGoodsItem*> cvRongluFill::get3SameSumHunyuArray(const std::vector<cvGoodsItem*>& stacks) {
    std::vector<cvGoodsItem*> result;
    for (int level = 1; level <= kMaxAutoJadeLevel; ++level) {
        std::vector<cvGoodsItem*> group = where(stacks, [level](const cvGoodsItem* jade) { return LevelOf(jade) == level; });
        if (group.size() < 2) continue;
        // Only neighbours in the list are paired. Reached through ChooseJades, a level has at most
        // two stacks here, each with one or two units, so a passing pair is 1 + 2, 2 + 1 or 2 + 2.
        for (size_t i = 0; i + 1 < group.size(); ++i) {
            if (group[i]->GetCount() + group[i + 1]->GetCount() >= kJadeSlots) {
                result.push_back(group[i]);
                result.push_back(group[i + 1]);
            }
        }
    }
    if (result.size() < 2) return {};
    cvGoodsItem* r = result[0];
    cvGoodsItem* s = result[1];
    // The stack used twice must hold two units: counts 1 and 2 give s, s, r.
    if (r->GetCount() >= 2) return {r, r, s};
    if (s->GetCount() >= 2) return {s, s, r};
    return {};
}

std::vector<cvGoodsItem*> cvRongluFill::ChooseJades(const cvBag* bag) {
    if (!bag) return {};
    const std::vector<cvGoodsItem*> stacks = itemsOf<cvGoodsItem>(bag->GetHunyuArrayButNumNoZero());
    std::vector<cvGoodsItem*> chosen = get3SameTypeHunyuArray(stacks);
    if (chosen.empty()) chosen = get3SameLVHunyuArray(stacks);
    if (chosen.empty()) chosen = get3SameSumHunyuArray(stacks);
    return chosen;
}
