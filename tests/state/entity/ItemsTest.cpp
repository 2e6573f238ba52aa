// Equipment and goods items from their messages, and the item formulas.
#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "protos/CltRepository.pb.h"
#include "state/entity/ItemFormulas.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"

namespace {

class ItemsTest : public EntityTest {
protected:
    // Fills just the id, the table id and the count; tests set further fields themselves where
    // they matter.
    static cl::GoodsData goods(uint32_t id, uint32_t sysId, uint32_t count) {
        cl::GoodsData data;
        data.set_id(id);
        data.set_sys_id(sysId);
        data.set_repeat_num(count);
        return data;
    }
};

TEST_F(ItemsTest, AnEquipmentEntryKeepsTheFirstValueOfARepeatedLabel) {
    cl::EquipmentData data;
    data.set_id(31);
    data.set_sys_id(4003);
    data.set_grade(4);
    data.set_class_(2);
    data.set_lock(1);
    data.set_host_id(9);
    // Label 9 comes twice, first with 120 and then with 999; the later value has to be ignored, so
    // 120 is read back below.
    for (auto attr : {std::make_pair(9u, 120u), std::make_pair(11u, 40u), std::make_pair(9u, 999u)}) {
        cl::CltItem* item = data.add_base_attr();
        item->set_label(attr.first);
        item->set_value(attr.second);
    }
    data.add_soul_jade_sys_id(3201);
    data.add_soul_jade_sys_id(3202);
    cvEquipItem* item = cvEquipItem::Create();
    EXPECT_TRUE(item->ParseCltEquips(data));
    EXPECT_EQ(item->getId(), 31);
    EXPECT_EQ(item->getSys_id(), 4003);
    EXPECT_EQ(item->getGrade(), 4);
    EXPECT_EQ(item->getClass(), 2);
    EXPECT_EQ(item->getLock(), 1);
    EXPECT_EQ(item->getHost_id(), 9);
    EXPECT_EQ(item->GetBaseAttrs().at(9), 120);
    EXPECT_EQ(item->GetBaseAttrs().at(11), 40);
    EXPECT_EQ(item->GetSoulJades(), (std::vector<int>{3201, 3202}));
    ASSERT_NE(item->GetLocalInfo(), nullptr);
    EXPECT_EQ(item->GetLocalInfo()->name, "Scale Armour");

    // The same message with a table id that has no record: parsing still succeeds, and callers
    // have to check the local info for null.
    data.set_sys_id(777777);
    cvEquipItem* unknown = cvEquipItem::Create();
    EXPECT_TRUE(unknown->ParseCltEquips(data));
    EXPECT_EQ(unknown->GetLocalInfo(), nullptr);
}

TEST_F(ItemsTest, AGoodsStackTakesANewerStackKeepingItsFirstCount) {
    cvGoodsItem* held = cvGoodsItem::Create();
    cl::GoodsData first = goods(5, 3001, 5);
    first.set_level(3);
    first.set_lock(0);
    EXPECT_TRUE(held->ParseCltGoods(first));
    EXPECT_EQ(held->GetCount(), 5);
    EXPECT_EQ(held->getNowCount(), 5);
    EXPECT_EQ(held->getNewCount(), 5);
    EXPECT_EQ(held->GetItemIconStr(), "goods_potion_small.png");
    // Selected before the update, to see that taking over newer data keeps the selection.
    held->Selected();

    cvGoodsItem* newer = cvGoodsItem::Create();
    cl::GoodsData second = goods(5, 3001, 7);
    // The newer stack differs in level, lock and host, so the checks below can tell which fields
    // are carried over and which stay.
    second.set_level(9);
    second.set_lock(1);
    second.set_host_id(44);
    second.set_host_pos(2);
    newer->ParseCltGoods(second);
    // The count goes from 5 to 7 in both GetCount and getNewCount, while getNowCount keeps the 5
    // it began with. Lock and host come from the newer stack; the level stays 3 although the newer
    // one says 9.
    EXPECT_TRUE(held->ChangeData(newer));
    EXPECT_EQ(held->GetCount(), 7);
    EXPECT_EQ(held->getNewCount(), 7);
    EXPECT_EQ(held->getNowCount(), 5);
    EXPECT_EQ(held->GetLevel(), 3);
    EXPECT_TRUE(held->GetIsLock());
    EXPECT_EQ(held->GetHostId(), 44);
    EXPECT_EQ(held->GetHostPos(), 2);
    EXPECT_TRUE(held->IsSelected());

    // A stack without a table record still parses, but has an empty icon name, and the held stack
    // refuses to take its data.
    cvGoodsItem* unknown = cvGoodsItem::Create();
    EXPECT_TRUE(unknown->ParseCltGoods(goods(6, 999999, 1)));
    EXPECT_EQ(unknown->GetGoodsLocalData(), nullptr);
    EXPECT_EQ(unknown->GetItemIconStr(), "");
    EXPECT_FALSE(held->ChangeData(unknown));
}

TEST_F(ItemsTest, TheItemFormulasFollowTheirTables) {
    struct Property {
        int base, quality, star, result;
    } properties[] = {
        {100, 2, 3, 246},   // int(100 x 1.7 x 1.45) in single precision
        {100, 0, 13, 300},  // quality 1.0, star capped at 12 (3.0)
        {100, 4, -1, 840},  // a negative star counts as 12: 100 x 2.8 x 3.0
        {100, 1, 0, 130},   // star 0 keeps rate 1.0
        {2147483647, 4, 12, 2147483647},  // saturates instead of overflowing
    };
    for (const Property& p : properties) {
        EXPECT_EQ(get_item_integral_property(p.base, p.quality, p.star), p.result)
            << p.base << ", " << p.quality << ", " << p.star;
    }
    // The level depends on the value as a share of the base: below 100% it is 0, at 100% it is 1,
    // and each further 25% adds one, up to 5 at 200%. So 124 is still 1 and 125 is 2. A base of 0
    // gives level 0, with no division by it.
    struct Level {
        int base, value, level;
    } levels[] = {{100, 99, 0}, {100, 100, 1}, {100, 124, 1}, {100, 125, 2}, {100, 149, 2},
                  {100, 150, 3}, {100, 175, 4}, {100, 199, 4}, {100, 200, 5}, {0, 50, 0}};
    for (const Level& l : levels) {
        EXPECT_EQ(get_item_extraproperty_starlevel(l.base, l.value), l.level) << l.base << ", " << l.value;
    }
    EXPECT_FLOAT_EQ(get_item_property_quality_coefficient(3), 2.2f);
    // Quality 5 lies past the last coefficient and falls back to 1.0.
    EXPECT_FLOAT_EQ(get_item_property_quality_coefficient(5), 1.0f);
    EXPECT_FLOAT_EQ(get_item_property_star_rate(9), 2.4f);
    // The rate lookup does not cap the star: 13 falls back to 1.0. The cap at 12 seen above
    // belongs to get_item_integral_property, so the two disagree for the same star.
    EXPECT_FLOAT_EQ(get_item_property_star_rate(13), 1.0f);
    EXPECT_FLOAT_EQ(get_item_sell_quality_coefficient(4), 2.0f);
    // The fallback for selling is 0.4, not the 1.0 used for properties.
    EXPECT_FLOAT_EQ(get_item_sell_quality_coefficient(5), 0.4f);
    // These two calls differ in the last argument alone; the price is a whole number, and the
    // smaller argument brings it to 0.
    EXPECT_EQ(get_item_integral_sell_price(1000, 4, 12, 4), 2);
    EXPECT_EQ(get_item_integral_sell_price(1000, 4, 12, 2), 0);
}

}  // namespace
