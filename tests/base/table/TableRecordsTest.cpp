// The lists that records build from their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/TableSchemas.h"

namespace {

using namespace tablefiles;

class TableRecordsTest : public TableTest {
protected:
    static CXmlReader* reader() { return CXmlReader::GetInstance(); }
};

// Lines up three numbers per effect, so that a whole list can be compared with plain integers.
std::vector<int> Flatten(const std::vector<goodsEffect>& effects) {
    std::vector<int> out;
    for (const goodsEffect& e : effects) out.insert(out.end(), {e.kind, e.id, e.value});
    return out;
}

TEST_F(TableRecordsTest, GoodsEffects) {
    struct Case {
        std::string text;
        std::vector<int> effects;  // kind, id, value of each effect
    };
    // An entry needs three numbers: "2,101" has two and is dropped without harming the entry after
    // it. A fourth number is ignored, so "3,7,1,9" gives 3, 7, 1. Empty entries add nothing.
    const std::vector<Case> cases = {
        {"2,101,1;3,7,1;", {2, 101, 1, 3, 7, 1}},
        {"2,101,1;3,7,1", {2, 101, 1, 3, 7, 1}},  // the entry after the last ";" is kept
        {"2,101;", {}},
        {"2,101;3,7,1,9;", {3, 7, 1}},
        {"1,5,5;;4,6,6;", {1, 5, 5, 4, 6, 6}},
        {"", {}},
        {";", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case uses id 1 again, so its record replaces the one from the case before and the
        // table needs no clearing.
        WriteTable(folders, "goods", {With(ValidRecord("goods", 1), "effect", c.text)});
        reader()->LoadConfigXML("goods");
        ASSERT_NE(reader()->GetGoodsTable(1), nullptr);
        EXPECT_EQ(Flatten(reader()->GetGoodsTable(1)->effects), c.effects);
    }
    GoodsTable_s goods;
    goods.effect = "2,5,1;";
    // Parsing adds to the list and does not reset it, so a second call doubles the effects. It
    // should run once for each record.
    goods.ParseEffect();
    goods.ParseEffect();
    EXPECT_EQ(Flatten(goods.effects), (std::vector<int>{2, 5, 1, 2, 5, 1}));
}

TEST_F(TableRecordsTest, FusionMaterials) {
    struct Case {
        std::string text;
        std::vector<int> material;
    };
    // Materials form one flat list split on both separators, and an empty piece counts as 0 here,
    // where goods effects would skip it. "101,2;" therefore ends in an extra 0, and an empty text
    // gives a single 0 and not an empty list.
    const std::vector<Case> cases = {
        {"101,2;102,3", {101, 2, 102, 3}},
        {"101,2;", {101, 2, 0}},
        {"", {0}},
        {"101,2;;7", {101, 2, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteTable(folders, "fyscombine", {With(ValidRecord("fyscombine", 1), "material", c.text)});
        reader()->LoadConfigXML("fyscombine");
        ASSERT_NE(reader()->GetFysCombineTable(1), nullptr);
        EXPECT_EQ(reader()->GetFysCombineTable(1)->material, c.material);
    }
}

TEST_F(TableRecordsTest, NumberListsOnCommas) {
    // The comma after 202 opens one more, empty piece, which is read as 0, so the material list
    // has four numbers while the result list has two.
    WriteTable(folders, "combine", {{{"id", "5"}, {"result", "301,1"}, {"material", "201,10,202,"}}});
    WriteTable(folders, "product",
               {With(With(ValidRecord("product", 1), "limit_role_attr", "1,10,2,30"), "limit_num", "0")});
    WriteTable(folders, "task", {With(ValidRecord("task", 10000), "display_condition", "3,15")});
    reader()->Read();
    const CombinelistTable_s* combine = reader()->GetCombinelistMapTable(5);
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->material, (std::vector<int>{201, 10, 202, 0}));
    EXPECT_EQ(combine->result, (std::vector<int>{301, 1}));
    const ProductTable_s* product = reader()->GetProductTable(1);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->limit_role_attr, (std::vector<int>{1, 10, 2, 30}));
    EXPECT_EQ(product->limit_num, 0);
    const TasklistTable_s* task = reader()->GetTasklistTable(10000);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->display_condition, (std::vector<int>{3, 15}));
}

}  // namespace
