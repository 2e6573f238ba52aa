// What each table reads: the load order, the fields in read order, their
// kinds, and the record member each field lands in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/TableSchemas.h"
#include "engine/MessageBox.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace tablefiles;

// Adds nothing to TableTest; the separate name groups these tests, which write their tables
// through the inherited folders.
class TableSchemaTest : public TableTest {};

TEST_F(TableSchemaTest, ReadLoadsTheThirtyTablesInOrder) {
    // No table is written here, so the load order is recovered from the "can not read" lines that
    // Read() logs. The capture has to exist before Read() runs, or those lines are missed. Read()
    // is expected to return 0 even though no table could be opened.
    eng::testing::LogCapture log;
    EXPECT_EQ(CXmlReader::GetInstance()->Read(), 0);
    std::vector<std::string> order;
    for (const std::string& line : log.lines()) {
        // The table name is what stands between the marker and ".xml". For "can not read pet.xml"
        // the marker starts at 0 and is 13 characters long, ".xml" is found at 16, and substr(13,
        // 16 - 0 - 13) gives "pet". Lines without the marker are passed over.
        const std::string marker = "can not read ";
        size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        size_t end = line.find(".xml", at);
        order.push_back(line.substr(at + marker.size(), end - at - marker.size()));
    }
    std::vector<std::string> expected;
    for (const TableSchema& s : Schemas()) expected.push_back(s.table);
    // Comparing whole lists catches a missing, repeated or swapped table in one check.
    EXPECT_EQ(order, expected);
    // An absent file is only logged; boxes are for fields that cannot be read, as the next tests
    // show.
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
}

// For every table: with the first k fields of the read order present, the
// failure names field k; with all present, the record is read.
TEST_F(TableSchemaTest, AFailureNamesTheFirstMissingFieldInReadOrder) {
    for (const TableSchema& schema : Schemas()) {
        SCOPED_TRACE(schema.table);
        // Names are kept once, at their first place in the read order, because one element in the
        // file serves every read of that name. The pet table lists res_name twice, so its 16
        // entries become 15 names here; counting it twice would expect a failure at a field that
        // is already present.
        std::vector<std::string> names;
        for (const auto& f : schema.fields) {
            bool seen = false;
            for (const std::string& n : names) seen = seen || n == f.first;
            if (!seen) names.push_back(f.first);
        }
        // The bound is inclusive so that the last pass writes the complete record. The tips table
        // (id, text) takes three passes: none present names id, one present names text, both
        // present shows no box.
        for (size_t present = 0; present <= names.size(); ++present) {
            Record record;
            // Written in reverse, so the file's own order cannot decide.
            for (size_t i = present; i-- > 0;) record.emplace_back(names[i], "1");
            WriteTable(folders, schema.table, {record});
            // Boxes from earlier passes stay recorded until cleared, and would otherwise be
            // counted against this load.
            eng::clearShownMessageBoxes();
            CXmlReader::GetInstance()->LoadConfigXML(schema.table);
            std::vector<std::string> expected;
            // One box at most is expected, however many fields are missing: the first gap is
            // reported and the later ones are not.
            if (present < names.size()) expected.push_back("can not find \"" + names[present] + "\"");
            EXPECT_EQ(ErrorBoxes(), expected) << "with " << present << " fields present";
        }
    }
}

// Starts from a complete record and spoils one field at a time, so a box can come from no other
// field. Text fields get the same three texts and must load without a box.
TEST_F(TableSchemaTest, IntegerFieldsMustReadAsIntegers) {
    for (const TableSchema& schema : Schemas()) {
        for (const auto& field : schema.fields) {
            SCOPED_TRACE(schema.table + "." + field.first);
            for (const char* text : {"x12", "", kNoText}) {
                WriteTable(folders, schema.table, {With(ValidRecord(schema.table, 1), field.first, text)});
                eng::clearShownMessageBoxes();
                CXmlReader::GetInstance()->LoadConfigXML(schema.table);
                std::vector<std::string> expected;
                // Text that is no integer is reported with the same "can not find" message as an
                // absent field, so the box alone does not tell the two cases apart.
                if (field.second == 'i') expected.push_back("can not find \"" + field.first + "\"");
                EXPECT_EQ(ErrorBoxes(), expected) << "text '" << text << "'";
            }
        }
    }
}

// Integer fields get distinct values from their names, text fields their
// name followed by "-text".
int Value(const std::string& name) {
    int v = 0;
    // For "id" the loop gives 105, then 105 * 31 + 100 = 3355, and the result is 3356. The
    // remainder keeps v below 100000, so the multiplication cannot overflow an int. Adding 1 keeps
    // the result above 0, so a member left at zero cannot pass as one that was read.
    for (char c : name) v = (v * 31 + c) % 100000;
    return v + 1;
}

// Writes a one-record table, loads just that table and fetches the record through the getter
// passed in, a pointer to a const member function from which T is deduced. On a failed lookup it
// records a failure and returns null, so the caller skips that table's checks and goes on with the
// next table.
template <class T>
const T* LoadDistinct(const eng::testing::TempFolders& folders, const std::string& table,
                      const T* (CXmlReader::*getter)(int) const) {
    Record record;
    // Every field of the schema is filled, since one gap would make the load fail. The pet table's
    // second res_name entry is an integer like the first, so both passes give it the same value.
    for (const auto& f : SchemaOf(table).fields) {
        record = With(record, f.first, f.second == 'i' ? std::to_string(Value(f.first)) : f.first + "-text");
    }
    WriteTable(folders, table, {record});
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->LoadConfigXML(table);
    // The id field received a derived value like the others, so the record is found under
    // Value("id"), not under 1.
    const T* read = (reader->*getter)(Value("id"));
    if (!read) ADD_FAILURE() << "no record read from " << table;
    return read;
}

// The member's name is turned into a string to derive the expected value, so this works only where
// the member and the XML field share a name.
#define EXPECT_INT(record, field) EXPECT_EQ((record)->field, Value(#field))
// Adjacent literals join: for the member name, #field "-text" becomes "name-text", the text
// LoadDistinct wrote.
#define EXPECT_TEXT(record, field) EXPECT_EQ((record)->field, #field "-text")

// Each block loads its own table and is independent of the others. The checks follow no required
// order; read order is covered by the test of missing fields. What matters here is that a value
// stored in the wrong member shows up as another field's number or text.
TEST_F(TableSchemaTest, FieldsLandInTheirMembers) {
    if (auto* r = LoadDistinct(folders, "monster", &CXmlReader::GetMonsterTable)) {
        // The monster schema has no pet_id, so that member is compared with 0 directly; EXPECT_INT
        // would demand a value that is not in the file.
        EXPECT_INT(r, id); EXPECT_EQ(r->pet_id, 0); EXPECT_INT(r, level); EXPECT_INT(r, hp); EXPECT_INT(r, wgqd);
        EXPECT_INT(r, ngqd); EXPECT_INT(r, wfhj); EXPECT_INT(r, nfkx); EXPECT_INT(r, wgbj); EXPECT_INT(r, ngbj);
        EXPECT_INT(r, mz); EXPECT_INT(r, sb); EXPECT_INT(r, wbcf); EXPECT_INT(r, nbcf); EXPECT_INT(r, gdcf);
        EXPECT_INT(r, skill1); EXPECT_INT(r, skill2); EXPECT_INT(r, skill3); EXPECT_INT(r, skill4);
        EXPECT_INT(r, skill5); EXPECT_INT(r, chapter_id); EXPECT_INT(r, wave); EXPECT_INT(r, pos);
        EXPECT_TEXT(r, resource); EXPECT_INT(r, dist); EXPECT_TEXT(r, normal_ani); EXPECT_INT(r, normal_case_type);
        EXPECT_INT(r, interval_time);
    }
    // res_name and res_portrait are integers although resource is text, so the macro has to follow
    // the schema's kind and not the sound of the name.
    if (auto* r = LoadDistinct(folders, "pet", &CXmlReader::GetPetTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, init); EXPECT_INT(r, job); EXPECT_INT(r, race);
        EXPECT_INT(r, level); EXPECT_INT(r, star); EXPECT_INT(r, type); EXPECT_INT(r, dist);
        EXPECT_TEXT(r, normal_ani); EXPECT_INT(r, normal_case_type); EXPECT_INT(r, res_name);
        EXPECT_INT(r, res_portrait); EXPECT_TEXT(r, resource); EXPECT_TEXT(r, desc);
    }
    // The table name and the getter differ here, as they do for chapter, fqa and some others:
    // "instance" is the name of the file, and GetWorldMapTable returns its records. A wrong
    // pairing would find no record or fail on the members.
    if (auto* r = LoadDistinct(folders, "instance", &CXmlReader::GetWorldMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, level_req); EXPECT_TEXT(r, name);
    }
    if (auto* r = LoadDistinct(folders, "chapter", &CXmlReader::GetZoneMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, instance_id); EXPECT_INT(r, energy_consume);
        EXPECT_INT(r, map_mode); EXPECT_INT(r, nextid); EXPECT_TEXT(r, pic); EXPECT_INT(r, background);
        EXPECT_INT(r, fighting); EXPECT_INT(r, exp); EXPECT_INT(r, gold); EXPECT_INT(r, anima);
        EXPECT_TEXT(r, item_list); EXPECT_TEXT(r, single_goods_list);
    }
    if (auto* r = LoadDistinct(folders, "birth", &CXmlReader::GetBirthMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, pet_id); EXPECT_INT(r, gold); EXPECT_TEXT(r, desc);
    }
    if (auto* r = LoadDistinct(folders, "skill", &CXmlReader::GetSkillMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, star); EXPECT_INT(r, level); EXPECT_INT(r, up);
        EXPECT_INT(r, need_lv); EXPECT_INT(r, need_gold); EXPECT_INT(r, job); EXPECT_INT(r, race);
        EXPECT_INT(r, type); EXPECT_INT(r, target); EXPECT_INT(r, mode); EXPECT_INT(r, harm); EXPECT_INT(r, state);
        EXPECT_INT(r, state_own); EXPECT_INT(r, state_mode); EXPECT_TEXT(r, add); EXPECT_TEXT(r, del);
        EXPECT_TEXT(r, buff_ani); EXPECT_TEXT(r, passive_skill_activated_condition); EXPECT_INT(r, round);
        EXPECT_INT(r, cooltime); EXPECT_TEXT(r, ani); EXPECT_INT(r, case_type); EXPECT_TEXT(r, action);
        EXPECT_INT(r, sound); EXPECT_INT(r, ratio); EXPECT_TEXT(r, resource); EXPECT_TEXT(r, desc);
    }
    if (auto* r = LoadDistinct(folders, "goods", &CXmlReader::GetGoodsTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, type); EXPECT_INT(r, sub_type); EXPECT_INT(r, star);
        EXPECT_INT(r, max_level); EXPECT_INT(r, max_repeat_num); EXPECT_INT(r, require_role_level);
        EXPECT_INT(r, require_pet_race); EXPECT_INT(r, require_pet_job); EXPECT_INT(r, require_pet_star);
        EXPECT_INT(r, host_type); EXPECT_INT(r, useable); EXPECT_TEXT(r, effect); EXPECT_TEXT(r, resource);
        EXPECT_TEXT(r, description);
    }
    if (auto* r = LoadDistinct(folders, "level", &CXmlReader::GetLevelTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, exp_min); EXPECT_INT(r, exp_max); EXPECT_INT(r, life);
    }
    // The schema's material field is written too, so that the load gets past it, but this block
    // compares just id and desc.
    if (auto* r = LoadDistinct(folders, "fyscombine", &CXmlReader::GetFysCombineTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, desc);
    }
    // limit_role_attr is filled so that the load succeeds; it is not among the members compared
    // here.
    if (auto* r = LoadDistinct(folders, "product", &CXmlReader::GetProductTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, type); EXPECT_INT(r, price_type);
        EXPECT_INT(r, price); EXPECT_INT(r, discount_price); EXPECT_INT(r, limit_time_type);
        EXPECT_TEXT(r, limit_begin_time); EXPECT_TEXT(r, limit_end_time); EXPECT_INT(r, limit_num);
        EXPECT_INT(r, goods_id); EXPECT_INT(r, goods_stacks); EXPECT_TEXT(r, resource); EXPECT_TEXT(r, description);
    }
    // The last character enters Value() unscaled, so exp_min1 to exp_min5 get five different
    // numbers, and a pair stored one column off is noticed.
    if (auto* r = LoadDistinct(folders, "pet_level", &CXmlReader::GetPetLevelTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, exp_min1); EXPECT_INT(r, exp_max1); EXPECT_INT(r, exp_min2);
        EXPECT_INT(r, exp_max2); EXPECT_INT(r, exp_min3); EXPECT_INT(r, exp_max3); EXPECT_INT(r, exp_min4);
        EXPECT_INT(r, exp_max4); EXPECT_INT(r, exp_min5); EXPECT_INT(r, exp_max5);
    }
    if (auto* r = LoadDistinct(folders, "serverlist", &CXmlReader::GetServerlistTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_TEXT(r, login_ip); EXPECT_INT(r, login_port);
        EXPECT_TEXT(r, svr_ip); EXPECT_INT(r, svr_port);
    }
    if (auto* r = LoadDistinct(folders, "dialog", &CXmlReader::GetDialogTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, dir); EXPECT_TEXT(r, name); EXPECT_TEXT(r, icon); EXPECT_INT(r, nextid);
        EXPECT_TEXT(r, context);
    }
    if (auto* r = LoadDistinct(folders, "lottery", &CXmlReader::GetLotteryTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, type); EXPECT_INT(r, draw_count); EXPECT_INT(r, cooldown_time);
        EXPECT_INT(r, free_max); EXPECT_INT(r, price);
    }
    // display_condition is written for the load to succeed but is not compared in this block.
    if (auto* r = LoadDistinct(folders, "task", &CXmlReader::GetTasklistTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_TEXT(r, name_icon); EXPECT_TEXT(r, icon); EXPECT_INT(r, type);
        EXPECT_INT(r, sub_type); EXPECT_INT(r, pre_task_id); EXPECT_TEXT(r, description); EXPECT_TEXT(r, bonus);
        EXPECT_TEXT(r, require); EXPECT_INT(r, limit_time_type); EXPECT_TEXT(r, limit_begin_time);
        EXPECT_TEXT(r, limit_end_time); EXPECT_TEXT(r, link);
    }
    // require_pet_job is text in this table, while goods reads the field of the same name as an
    // integer.
    if (auto* r = LoadDistinct(folders, "equipment", &CXmlReader::GetEquipmentTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, type); EXPECT_INT(r, init_grade);
        EXPECT_INT(r, init_class); EXPECT_INT(r, max_grade); EXPECT_INT(r, equipment_color);
        EXPECT_TEXT(r, base_attr_val); EXPECT_TEXT(r, require_pet_job); EXPECT_TEXT(r, resource);
        EXPECT_TEXT(r, description);
    }
    if (auto* r = LoadDistinct(folders, "tips", &CXmlReader::GetTipsTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, text);
    }
    if (auto* r = LoadDistinct(folders, "roleskills", &CXmlReader::GetRoleSkillMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, type); EXPECT_INT(r, max_level);
        EXPECT_TEXT(r, practice_points); EXPECT_INT(r, role_lv_req); EXPECT_INT(r, effect);
        EXPECT_TEXT(r, description);
    }
    if (auto* r = LoadDistinct(folders, "trade_market", &CXmlReader::GetTradeMarketTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, type); EXPECT_INT(r, tag); EXPECT_INT(r, sys_id); EXPECT_INT(r, type_price);
        EXPECT_INT(r, base_price); EXPECT_INT(r, buy_stop); EXPECT_INT(r, buy_open); EXPECT_INT(r, buy_limit);
        EXPECT_INT(r, sell_limit);
    }
    if (auto* r = LoadDistinct(folders, "mysterious_product", &CXmlReader::GetMysteriousProductMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, type); EXPECT_INT(r, price_type); EXPECT_INT(r, price);
        EXPECT_INT(r, limit_num); EXPECT_TEXT(r, limit_role_attr); EXPECT_TEXT(r, content);
    }
    // note has no field in the schema, so it must stay empty even after a successful load. The
    // material and result texts are written but not compared here.
    if (auto* r = LoadDistinct(folders, "combine", &CXmlReader::GetCombinelistMapTable)) {
        EXPECT_INT(r, id); EXPECT_EQ(r->note, "");
    }
    if (auto* r = LoadDistinct(folders, "sound", &CXmlReader::GetSoundMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, path);
    }
    if (auto* r = LoadDistinct(folders, "fqa", &CXmlReader::GetSmallHelperMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, type); EXPECT_TEXT(r, button); EXPECT_TEXT(r, name);
        EXPECT_TEXT(r, description);
    }
    if (auto* r = LoadDistinct(folders, "actors_name", &CXmlReader::GetActorNameMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, first_name); EXPECT_TEXT(r, second_name);
    }
    // resource is an integer here and text in the other tables that have it.
    if (auto* r = LoadDistinct(folders, "activity", &CXmlReader::GetActivityMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, start1); EXPECT_INT(r, valid1); EXPECT_INT(r, start2); EXPECT_INT(r, valid2);
        EXPECT_INT(r, resource); EXPECT_INT(r, open_level); EXPECT_TEXT(r, name); EXPECT_TEXT(r, desc);
    }
    // background is text here, unlike the integer of the same name in chapter.
    if (auto* r = LoadDistinct(folders, "star_chapter", &CXmlReader::GetStarChapterMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, constellation_id); EXPECT_INT(r, pre_chapter_id);
        EXPECT_INT(r, victory_max_everyday); EXPECT_INT(r, percentage); EXPECT_INT(r, star_coin);
        EXPECT_TEXT(r, bonus); EXPECT_INT(r, glory_star_coin); EXPECT_TEXT(r, glory_bonus);
        EXPECT_TEXT(r, background);
    }
    if (auto* r = LoadDistinct(folders, "constellation", &CXmlReader::GetConstellationMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, name); EXPECT_INT(r, max_reset); EXPECT_INT(r, open_week_date);
        EXPECT_TEXT(r, resource); EXPECT_TEXT(r, description);
    }
    if (auto* r = LoadDistinct(folders, "glory_condition", &CXmlReader::GetGloryConditionMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, cond_type); EXPECT_INT(r, cond_value_type); EXPECT_INT(r, cond_single_value);
        EXPECT_INT(r, cond_range_lower_value); EXPECT_INT(r, cond_range_upper_value); EXPECT_TEXT(r, extra_require);
        EXPECT_TEXT(r, cond_multi_value); EXPECT_TEXT(r, desc);
    }
    if (auto* r = LoadDistinct(folders, "arena_reward", &CXmlReader::GetArenaRewardMapTable)) {
        EXPECT_INT(r, id); EXPECT_INT(r, min); EXPECT_INT(r, max); EXPECT_TEXT(r, reward);
    }
    // The field and its member are spelled des, not desc as in other tables; the macro relies on
    // that exact spelling.
    if (auto* r = LoadDistinct(folders, "key_gift", &CXmlReader::GetKeyGiftMapTable)) {
        EXPECT_INT(r, id); EXPECT_TEXT(r, gift); EXPECT_TEXT(r, des);
    }
}

}  // namespace
