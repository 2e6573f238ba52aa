// The bag: goods and equipment updates, the new-item list and the queries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "EntityFixture.h"
#include "engine/Array.h"
#include "protos/CltRepository.pb.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"

namespace {

// Sample goods: 3001 consumable, 3101 fragment (sub-type 1), 3201 and 3202
// soul jades, 3301 material (sub-type 1), 3401 "other" (category 5).
class BagTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The bag is made on its own, without a player, so nothing but the test's calls changes
        // its contents.
        bag = cvBag::Create();
        bag->retain();
    }
    void TearDown() override {
        bag->release();
        EntityTest::TearDown();
    }
    // (unique id, goods id, count) entries.
    static cl::CltGoodsUpdate goods(std::initializer_list<std::tuple<uint32_t, uint32_t, uint32_t>> entries) {
        cl::CltGoodsUpdate update;
        for (const auto& e : entries) {
            cl::GoodsData* data = update.add_goods_data();
            data->set_id(std::get<0>(e));
            data->set_sys_id(std::get<1>(e));
            // The count is the stack's new total, not a difference, and 0 tells the bag to drop
            // the stack.
            data->set_repeat_num(std::get<2>(e));
        }
        return update;
    }
    // (unique id, equipment id, wearer) entries, then the removed ids.
    static cl::CltEquipmentUpdate equipment(std::initializer_list<std::tuple<uint32_t, uint32_t, uint32_t>> entries,
                                            std::initializer_list<uint32_t> removed = {}) {
        cl::CltEquipmentUpdate update;
        for (const auto& e : entries) {
            cl::EquipmentData* data = update.add_equipment_data();
            data->set_id(std::get<0>(e));
            data->set_sys_id(std::get<1>(e));
            // Grade, class and lock are the same for each piece, so the tests vary just the id,
            // the equipment id and the wearer.
            data->set_grade(1);
            data->set_class_(1);
            data->set_lock(0);
            // A wearer of 0 means that nobody wears the piece.
            data->set_host_id(std::get<2>(e));
        }
        for (uint32_t id : removed) update.add_clt_del_equipment_id(id);
        return update;
    }
    // Lists the unique ids in array order, so a comparison checks the order of the stacks as well
    // as their presence. The cast requires an array that holds nothing but goods items.
    static std::vector<int> goodsIds(const eng::Array* array) {
        std::vector<int> ids;
        for (eng::Ref* r : *array) ids.push_back(static_cast<cvGoodsItem*>(r)->GetUniqueId());
        return ids;
    }
    static std::vector<int> equipmentIds(const eng::Array* array) {
        std::vector<int> ids;
        for (eng::Ref* r : *array) ids.push_back(static_cast<cvEquipItem*>(r)->getId());
        return ids;
    }
    std::vector<int> newIds() const {
        std::vector<int> ids;
        for (const cvGoodsItem* item : bag->GetNewAddItemList()) ids.push_back(item->GetUniqueId());
        return ids;
    }

    cvBag* bag = nullptr;
};

TEST_F(BagTest, AGoodsUpdateReplacesByIdAddsNewStacksAndDropsEmptiedOnes) {
    // Five stacks arrive and three stay: 3401 belongs to category 5 and 999999 has no goods
    // record.
    EXPECT_TRUE(bag->ParseGoods(goods({{1, 3001, 5}, {2, 3201, 1}, {3, 3401, 9}, {4, 999999, 2}, {5, 3301, 4}})));
    EXPECT_EQ(goodsIds(bag->GetGoodsArray()), (std::vector<int>{1, 2, 5}))
        << "category 5 and unknown goods are dropped";
    EXPECT_EQ(newIds(), (std::vector<int>{1, 2, 5}));
    // The screens are told once for the whole update, not once for each stack in it.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"bag screens"}));

    // Empties the new-item list without touching the goods, so the check below can tell whether
    // the next update puts anything back.
    bag->RemoveNewAddItemByType(-1);
    bag->ParseGoods(goods({{1, 3001, 8}, {2, 3201, 0}}));
    // An update names just what changed. Stack 5 is not in it and stays, stack 2 came with 0 and
    // goes, and stack 1 keeps the first place.
    EXPECT_EQ(goodsIds(bag->GetGoodsArray()), (std::vector<int>{1, 5}));
    EXPECT_EQ(bag->getGoodsItemById(1, 1)->GetCount(), 8) << "kept its place, took the new count";
    // getNowCount keeps the count from before the update, 5, while GetCount has the new 8.
    EXPECT_EQ(bag->getGoodsItemById(1, 1)->getNowCount(), 5);
    EXPECT_TRUE(newIds().empty()) << "a changed stack is not new";

    // A new stack at 0 leaves the new-item list too.
    bag->ParseGoods(goods({{6, 3101, 2}}));
    EXPECT_EQ(newIds(), (std::vector<int>{6}));
    bag->ParseGoods(goods({{6, 3101, 0}}));
    EXPECT_TRUE(newIds().empty());
    // Stack 6 is a fragment, category 2, so that is the category to look in. A missing stack gives
    // null.
    EXPECT_EQ(bag->getGoodsItemById(2, 6), nullptr);
}

TEST_F(BagTest, AZeroCountForAStackTheBagDoesNotHoldAddsNothing) {
    // Goods 3201 are known, so the zero count alone keeps this stack out.
    bag->ParseGoods(goods({{7, 3201, 0}}));
    EXPECT_EQ(bag->GetGoodsArray()->count(), 0u);
    EXPECT_TRUE(bag->GetNewAddItemList().empty());
}

TEST_F(BagTest, ARemovedStackNeverStaysInTheNewItemList) {
    bag->ParseGoods(goods({{1, 3001, 2}, {2, 3301, 1}}));
    // Arguments are the category, the unique id and the amount. Taking 2 from a stack of 2 leaves
    // 0, which removes it from the goods and from the new-item list together, so the list of raw
    // pointers keeps none to a removed stack.
    bag->UseGoodsItem(1, 1, 2);  // used up
    EXPECT_EQ(goodsIds(bag->GetGoodsArray()), (std::vector<int>{2}));
    EXPECT_EQ(newIds(), (std::vector<int>{2}));
    bag->UseGoodsItem(4, 2, 1);
    bag->CleanBag();
    EXPECT_TRUE(bag->GetNewAddItemList().empty());
}

TEST_F(BagTest, TheNewItemListDropsOneCategoryOrAll) {
    bag->ParseGoods(goods({{1, 3001, 1}, {2, 3201, 1}, {3, 3002, 1}, {4, 3301, 1}}));
    // Stacks 1 and 3 are both consumables with a jade between them, so the removal has to go on
    // after its first match and leave the others in order.
    bag->RemoveNewAddItemByType(1);
    EXPECT_EQ(newIds(), (std::vector<int>{2, 4}));
    // A category that no new item has changes nothing, unlike -1, which empties the list.
    bag->RemoveNewAddItemByType(7);
    EXPECT_EQ(newIds(), (std::vector<int>{2, 4}));
    bag->RemoveNewAddItemByType(-1);
    EXPECT_TRUE(newIds().empty());
}

TEST_F(BagTest, GoodsQueriesPickByCategorySubTypeAndCount) {
    // Stack 2 arrives at 0 and is never held, so the bag has 1, 3, 4, 5 and 6 in that order.
    bag->ParseGoods(goods({{1, 3001, 1}, {2, 3201, 0}, {3, 3101, 2}, {4, 3201, 3}, {5, 3301, 4}, {6, 3202, 1}}));
    // A null item is ignored. The position checks below would be off by one if it took a place in
    // the array.
    bag->AddGoods(nullptr);
    cvGoodsItem* emptyJade = cvGoodsItem::Create();
    cl::GoodsData data;
    data.set_id(9);
    data.set_sys_id(3202);
    data.set_repeat_num(1);
    emptyJade->ParseCltGoods(data);
    bag->AddGoods(emptyJade);
    // The count is set to 0 after the item is in the bag, which goes round the update that would
    // have dropped it. That leaves a held stack of 0 for the query that filters on the count.
    emptyJade->SetCount(0);

    EXPECT_EQ(goodsIds(bag->GetXiaoHaoItemArray()), (std::vector<int>{1}));
    EXPECT_EQ(goodsIds(bag->GetSuipianArray()), (std::vector<int>{3}));
    EXPECT_EQ(goodsIds(bag->GetHunyuArray()), (std::vector<int>{4, 6, 9}));
    EXPECT_EQ(goodsIds(bag->GetCaiLiaoItemArray()), (std::vector<int>{5}));
    EXPECT_EQ(bag->GetOtherItemArray()->count(), 0u);
    // The plain jade query also returns stack 9, which is held at 0, and this one leaves it out.
    EXPECT_EQ(goodsIds(bag->GetHunyuArrayButNumNoZero()), (std::vector<int>{4, 6}));
    // The fragment 3101 has sub-type 1 too, yet just the material comes back: this query stays
    // within the materials, as the fragment query below stays within the fragments.
    EXPECT_EQ(goodsIds(bag->GetItemArrBySubType(1)), (std::vector<int>{5}));
    EXPECT_EQ(bag->GetItemArrBySubType(2)->count(), 0u);
    EXPECT_EQ(goodsIds(bag->GetSuipianArrayBySubType(1)), (std::vector<int>{3}));
    EXPECT_EQ(goodsIds(bag->GetSkillJZArrBySubType(99)), (std::vector<int>{5}));

    eng::Array* jades = bag->GetGoodsItemArrayByType(3);
    ASSERT_NE(jades, nullptr);
    EXPECT_EQ(goodsIds(jades), (std::vector<int>{4, 6, 9}));
    jades->release();  // retained for the caller
    // Types 0 and 6 give null rather than an empty array, so a caller has to check before using or
    // releasing the result.
    EXPECT_EQ(bag->GetGoodsItemArrayByType(0), nullptr);
    EXPECT_EQ(bag->GetGoodsItemArrayByType(6), nullptr);

    // With 1 as the first argument the index runs over the whole goods array, whatever the
    // category: 1, 3, 4, 5, 6, 9, so index 2 is jade 4. An index outside the array gives null.
    EXPECT_EQ(bag->getGoodsItemAtIndex(1, 2)->GetUniqueId(), 4);
    EXPECT_EQ(bag->getGoodsItemAtIndex(1, 9), nullptr);
    EXPECT_EQ(bag->getGoodsItemAtIndex(1, -1), nullptr);
    EXPECT_EQ(bag->getGoodsItemAtIndex(2, 0), nullptr);
    // Stacks 6 and 9 both hold goods 3202, and the first in bag order is returned.
    EXPECT_EQ(bag->getGoodsItemByLocalId(3, 3202)->GetUniqueId(), 6);
    EXPECT_EQ(bag->getGoodsItemByLocalId(6, 3202), nullptr);
    EXPECT_EQ(bag->getGoodsItemById(3, 4)->GetSysytemId(), 3201);
    // Stack 4 is in the bag, but it is a jade, and the search stays within the category asked for.
    EXPECT_EQ(bag->getGoodsItemById(1, 4), nullptr);
    // Returns a position and not an id: 5 is fourth in the array, hence 3. A miss gives -1.
    EXPECT_EQ(cvBag::FindObjectByID(bag->GetGoodsArray(), 5), 3);
    EXPECT_EQ(cvBag::FindObjectByID(bag->GetGoodsArray(), 50), -1);

    bag->getGoodsItemById(1, 1)->Selected();
    bag->CleanAllSelected();
    EXPECT_FALSE(bag->getGoodsItemById(1, 1)->IsSelected());
}

TEST_F(BagTest, RecipePositionAndSynthesis) {
    // Recipe 3202 lists goods 3201 (three of them) as its first material.
    EXPECT_EQ(bag->GetFYSNumByLocalId(3201, 3202), 1);
    // The material comes first and the recipe second, and the result is a position counted from 1,
    // with 0 for no match. The recipe stores each material next to its amount, so a search for 3
    // must not hit the amount of 3201.
    EXPECT_EQ(bag->GetFYSNumByLocalId(3, 3202), 0) << "a count is not a material";
    EXPECT_EQ(bag->GetFYSNumByLocalId(3201, 1), 0) << "an unknown recipe";
    EXPECT_FALSE(bag->IsCanSynthesis(2));
    cl::CltGoodsUpdate jades = goods({{1, 3201, 1}});
    for (int i = 0; i < 7; ++i) {
        cvGoodsItem* jade = cvGoodsItem::Create();
        jade->ParseCltGoods(jades.goods_data(0));  // star 2
        // The pieces go straight into the synthesis array. The bag itself stays empty, so the
        // answer depends on this array alone.
        bag->GetSynthesisArray()->addObject(jade);
        // Seven pieces of the same star are needed: the answer is false for one to six and turns
        // true at i == 6, the seventh.
        EXPECT_EQ(bag->IsCanSynthesis(2), i == 6) << i + 1 << " of star 2";
    }
    // The seven pieces of star 2 do not count towards star 3.
    EXPECT_FALSE(bag->IsCanSynthesis(3));
}

TEST_F(BagTest, AnEquipmentUpdateReplacesInPlaceThenRemoves) {
    EXPECT_TRUE(bag->ParseEquipments(equipment({{1, 4001, 0}, {2, 4002, 0}, {3, 4003, 7}})));
    EXPECT_EQ(equipmentIds(bag->GetEquipmentArray()), (std::vector<int>{1, 2, 3}));
    bag->ParseEquipments(equipment({{2, 4005, 0}, {4, 4006, 0}, {1, 4001, 0}}, {1, 99}));
    // Piece 2 is replaced where it stood, piece 3 is not named and stays, and piece 4 is appended.
    // Piece 1 is both updated and listed for removal; removals run last, so it goes. The unknown
    // id 99 is ignored.
    EXPECT_EQ(equipmentIds(bag->GetEquipmentArray()), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(bag->getEquipmentById(2)->getSys_id(), 4005);
    EXPECT_EQ(bag->getEquipmentById(1), nullptr);
    // Each of the two updates makes one service call, however many pieces it names.
    EXPECT_EQ(services.calls.size(), 2u);
}

TEST_F(BagTest, EquipmentQueriesPickUnwornPiecesByPetJobAndColour) {
    // 4001 jobs "0" colour 1; 4002 "1,2" colour 2; 4003 "2,4" colour 3;
    // 4004 "3" colour 4; 4005 "1,3" colour 5; 4006 "0" colour 6.
    bag->ParseEquipments(equipment({{1, 4001, 0}, {2, 4002, 0}, {3, 4003, 0}, {4, 4004, 0}, {5, 4005, 8},
                                    {6, 4006, 0}, {7, 888888, 0}}));
    // Marks piece 4 as selected, which matters to the first query below but not to the one by pet
    // type.
    bag->getEquipmentById(4)->setIsSelect(true);
    // Piece 4 is left out as selected and piece 5 as worn by 8. Piece 7 has no equipment record,
    // yet it is listed, because this query does not need one.
    EXPECT_EQ(equipmentIds(bag->GetUnUsedEquipmentArray()), (std::vector<int>{1, 2, 3, 6, 7}));
    // Pieces 1 and 6 fit through job 0, and 2 and 3 through the 2 in "1,2" and "2,4". Piece 7
    // drops out, having no job list to match.
    EXPECT_EQ(equipmentIds(bag->GetUnUsedEquipmentArrayWithPetType(2)), (std::vector<int>{1, 2, 3, 6}));
    // Piece 4 is returned here although it is selected: this query leaves out worn pieces, such as
    // 5, but not selected ones.
    EXPECT_EQ(equipmentIds(bag->GetUnUsedEquipmentArrayWithPetType(3)), (std::vector<int>{1, 4, 6}));
    EXPECT_EQ(equipmentIds(bag->GetUnUsedEquipmentArrayWithPetType(9)), (std::vector<int>{1, 6}))
        << "a job list of 0 fits every pet";
    EXPECT_EQ(equipmentIds(bag->GetUnUsedEquipmentArrayWithColorType(3)), (std::vector<int>{3}));
    EXPECT_EQ(bag->GetUnUsedEquipmentArrayWithColorType(5)->count(), 0u) << "worn";
}

}  // namespace
