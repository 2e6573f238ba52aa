#pragma once
// The player's inventory: the goods stacks and equipment pieces the server
// has sent, the goods that arrived new since the player last looked, and the
// queries the item, pet, fusion, furnace and trade screens pick items with.
#include <vector>

#include "state/entity/kxEntity.h"

namespace cl {
class CltEquipmentUpdate;
class CltGoodsUpdate;
}  // namespace cl
namespace eng {
class Array;
}
class cvEquipItem;
class cvGoodsItem;

class cvBag : public kxEntity {
public:
    // A new autoreleased bag with empty lists.
    static cvBag* Create();
    ~cvBag() override;

    // Every goods stack of categories 1 to 4, in arrival order.
    eng::Array* GetGoodsArray() const { return m_goods; }
    // Counted by IsCanSynthesis; nothing fills it.
    eng::Array* GetSynthesisArray() const { return m_synthesis; }
    // Every equipment piece, in arrival order.
    eng::Array* GetEquipmentArray() const { return m_equipments; }
    // The goods stacks added since they were last acknowledged, in the
    // order they came.
    const std::vector<cvGoodsItem*>& GetNewAddItemList() const;

    // Message 1080: each entry becomes a stack that goes through AddGoods;
    // then the screens are refreshed. Always true.
    bool ParseGoods(const cl::CltGoodsUpdate& update);
    // Stacks of categories 1 to 4 go to AddItemToArray; others are dropped.
    void AddGoods(cvGoodsItem* item);
    // A stack of a held unique id takes the new data, or leaves the bag (and
    // the new-item list) when its new count is 0; a stack of a new id with a
    // count is appended and marked new.
    void AddItemToArray(eng::Array* array, cvGoodsItem* item);
    // Message 1081: each entry goes through AddEquipments, then the listed
    // ids are removed, then the screens are refreshed. Always true.
    bool ParseEquipments(const cl::CltEquipmentUpdate& update);
    // Replaces the piece of the same unique id in place, or appends.
    void AddEquipments(cvEquipItem* item);
    // The open bag screen's refresh and the town's bag-full check.
    void UpdateWindow();
    // Empties the goods, equipment and synthesis lists (and the new-item list).
    void CleanBag();
    // Sends the use-goods request for a goods id.
    void SendUseGoodsMessage(int goodsId);
    void OnUseGoodsMessageOk() {}

    // New autoreleased arrays of the goods stacks of one category, in list order.
    eng::Array* GetXiaoHaoItemArray() const { return CategoryArray(1); }
    eng::Array* GetSuipianArray() const { return CategoryArray(2); }
    eng::Array* GetHunyuArray() const { return CategoryArray(3); }
    eng::Array* GetCaiLiaoItemArray() const { return CategoryArray(4); }
    // Category 5 is never stored: always empty.
    eng::Array* GetOtherItemArray() const { return CategoryArray(5); }
    // The array of a category 1 to 5, retained for the caller, who releases
    // it; null for any other value.
    eng::Array* GetGoodsItemArrayByType(int category) const;
    // Soul jades whose count is not 0.
    eng::Array* GetHunyuArrayButNumNoZero() const;
    // Materials of that sub-type whose count is not 0.
    eng::Array* GetItemArrBySubType(int subType) const;
    // Fragments of that sub-type.
    eng::Array* GetSuipianArrayBySubType(int subType) const;
    // Every material; the sub-type is not read.
    eng::Array* GetSkillJZArrBySubType(int subType) const;
    // With kind 1 the stack at that index of the goods list; null otherwise
    // or out of range.
    cvGoodsItem* getGoodsItemAtIndex(int kind, int index) const;
    // The first stack of the category with that goods-table id; null when none.
    cvGoodsItem* getGoodsItemByLocalId(int category, int tableId) const;
    // The first stack of the category with that unique id; null when none.
    cvGoodsItem* getGoodsItemById(int category, int uniqueId) const;
    // Lowers that stack's count by n; a stack at 0 or below leaves the bag.
    void UseGoodsItem(int category, int uniqueId, int n);
    void CleanAllSelected();
    static void CleanGoodsArray(eng::Array* goods);
    // Index of the first goods item of that unique id in the array; -1 when absent.
    static int FindObjectByID(eng::Array* goods, int uniqueId);
    // At least seven goods of the synthesis list have that table star.
    bool IsCanSynthesis(int star) const;
    // 1 to 7: which of the recipe's first seven materials is that goods id;
    // 0 when none is, or the recipe is unknown.
    int GetFYSNumByLocalId(int goodsId, int recipeId) const;
    // -1 empties the new-item list; another value removes the entries of
    // that category.
    void RemoveNewAddItemByType(int category);

    // The piece with that unique id; null when absent. The goods and the
    // pieces are found by unique id through their arrays' own index, so that
    // an update costs what its entries cost, whatever the bag holds.
    cvEquipItem* getEquipmentById(int uniqueId) const;
    // New autoreleased arrays: pieces no pet wears that are not selected;
    eng::Array* GetUnUsedEquipmentArray() const;
    // pieces no pet wears that a pet of that type (or any, 0) may wear;
    eng::Array* GetUnUsedEquipmentArrayWithPetType(int petType) const;
    // pieces no pet wears of that colour.
    eng::Array* GetUnUsedEquipmentArrayWithColorType(int color) const;

protected:
    cvBag();

private:
    eng::Array* CategoryArray(int category) const;
    // Drops the new-item entries of a stack that is leaving the goods list.
    void ForgetNewItem(const cvGoodsItem* item);

    eng::Array* m_goods = nullptr;
    eng::Array* m_synthesis = nullptr;
    eng::Array* m_equipments = nullptr;
    // The new stacks, keyed by unique id like the goods list, and the copy
    // GetNewAddItemList answers, made again when the list has changed.
    eng::Array* m_newItems = nullptr;
    mutable std::vector<cvGoodsItem*> m_newItemsSeen;
    mutable unsigned long long m_newItemsSeenRevision = ~0ull;
};
