/*
 * Holds the expected layout of the data tables as compact text and turns it into the TableSchema
 * list the tests compare the reader with. The text is parsed once, on the first call of Schemas(),
 * and the result is kept until the program ends. SchemaOf searches that list by table name, and
 * ValidRecord builds a loadable record from the schema it finds. Order carries meaning twice: the
 * rows stand in load order and the words of a row in read order, so moving either changes what the
 * tests expect.
 */
#include "base/table/TableSchemas.h"

#include <sstream>
#include <stdexcept>

namespace tablefiles {

namespace {

// Plain pointers to string literals, which live as long as the program; Schemas() copies them into
// std::string members.
struct SchemaText {
    const char* table;
    const char* record;
    const char* fields;  // "name:kind" pairs separated by spaces
};

// The literals of a row are joined without a separator, so a row that continues on the next line
// needs the space before its closing quote. Without it, "nbcf:i" and "gdcf:i" would fuse into one
// word, parsed as a single integer field called "nbcf:igdcf". The second res_name in the pet row
// is a second read and has to stay.
const SchemaText kSchemas[] = {
        {"monster", "MonsterTable_s",
         "id:i level:i hp:i wgqd:i ngqd:i wfhj:i nfkx:i wgbj:i ngbj:i mz:i sb:i wbcf:i nbcf:i "
         "gdcf:i skill1:i skill2:i skill3:i skill4:i skill5:i chapter_id:i wave:i pos:i "
         "resource:t dist:i normal_ani:t normal_case_type:i interval_time:i"},
        {"pet", "PetTable_s",
         "id:i name:t res_portrait:i res_name:i init:i race:i job:i level:i star:i type:i "
         "dist:i normal_ani:t normal_case_type:i res_name:i resource:t desc:t"},
        {"instance", "WorldMapTable_s",
         "id:i level_req:i name:t"},
        {"chapter", "ZoneMapTable_s",
         "id:i name:t instance_id:i energy_consume:i map_mode:i nextid:i pic:t background:i "
         "fighting:i exp:i gold:i anima:i item_list:t single_goods_list:t"},
        {"birth", "BirthTable_s",
         "id:i pet_id:i gold:i desc:t"},
        {"skill", "SkillTable_s",
         "id:i name:t star:i level:i up:i need_lv:i need_gold:i job:i race:i type:i target:i "
         "mode:i harm:i state:i state_own:i state_mode:i add:t del:t buff_ani:t "
         "passive_skill_activated_condition:t round:i cooltime:i ani:t case_type:i action:t "
         "sound:i ratio:i resource:t desc:t"},
        {"goods", "GoodsTable_s",
         "id:i name:t star:i type:i sub_type:i max_level:i max_repeat_num:i "
         "require_role_level:i require_pet_race:i require_pet_job:i require_pet_star:i "
         "resource:t host_type:i useable:i effect:t description:t"},
        {"level", "LevelTable_s",
         "id:i exp_min:i exp_max:i life:i"},
        {"fyscombine", "FyscombineTable_s",
         "id:i material:t desc:t"},
        {"product", "ProductTable_s",
         "id:i name:t type:i price_type:i price:i discount_price:i limit_role_attr:t "
         "limit_time_type:i limit_begin_time:t limit_end_time:t limit_num:i goods_id:i "
         "goods_stacks:i resource:t description:t"},
        {"pet_level", "PetLevelTable_s",
         "id:i exp_min1:i exp_max1:i exp_min2:i exp_max2:i exp_min3:i exp_max3:i exp_min4:i "
         "exp_max4:i exp_min5:i exp_max5:i"},
        {"serverlist", "ServerlistTable_s",
         "id:i name:t login_ip:t login_port:i svr_ip:t svr_port:i"},
        {"dialog", "DialogTable_s",
         "id:i dir:i name:t icon:t nextid:i context:t"},
        {"lottery", "LotteryTable_s",
         "id:i type:i draw_count:i cooldown_time:i price:i free_max:i"},
        {"task", "TasklistTable_s",
         "id:i name:t name_icon:t icon:t pre_task_id:i type:i sub_type:i display_condition:t "
         "description:t bonus:t require:t limit_time_type:i limit_begin_time:t "
         "limit_end_time:t link:t"},
        {"equipment", "EquipmentTable_s",
         "id:i name:t type:i init_grade:i init_class:i max_grade:i equipment_color:i "
         "base_attr_val:t require_pet_job:t resource:t description:t"},
        {"tips", "TipsTable_s",
         "id:i text:t"},
        {"roleskills", "RoleSkillTable_s",
         "id:i name:t type:i max_level:i practice_points:t role_lv_req:i effect:i "
         "description:t"},
        {"trade_market", "TradeMarketTable_s",
         "id:i type:i tag:i sys_id:i type_price:i base_price:i buy_stop:i buy_open:i "
         "buy_limit:i sell_limit:i"},
        {"mysterious_product", "MysteriousProductTable_s",
         "id:i type:i price_type:i price:i limit_num:i limit_role_attr:t content:t"},
        {"combine", "CombinelistTable_s",
         "id:i material:t result:t"},
        {"sound", "SoundTable_s",
         "id:i path:t"},
        {"fqa", "SmallHelperTable_s",
         "id:i type:i button:t name:t description:t"},
        {"actors_name", "ActorNameTable_s",
         "id:i first_name:t second_name:t"},
        {"activity", "ActivityTable_s",
         "id:i start1:i valid1:i start2:i valid2:i resource:i open_level:i name:t desc:t"},
        {"star_chapter", "StarChapterTable_s",
         "id:i constellation_id:i pre_chapter_id:i victory_max_everyday:i percentage:i "
         "star_coin:i glory_star_coin:i bonus:t glory_bonus:t background:t"},
        {"constellation", "ConstellationTable_s",
         "id:i max_reset:i open_week_date:i description:t name:t resource:t"},
        {"glory_condition", "GloryConditionTable_s",
         "id:i cond_type:i cond_value_type:i cond_single_value:i cond_range_lower_value:i "
         "cond_range_upper_value:i extra_require:t cond_multi_value:t desc:t"},
        {"arena_reward", "Arena_Reward_Table_s",
         "id:i min:i max:i reward:t"},
        {"key_gift", "KeyGiftTable_s",
         "id:i gift:t des:t"},
};

}  // namespace

const std::vector<TableSchema>& Schemas() {
    // The lambda fills the list during the initialization of the static, which C++ runs once even
    // with several threads. Later calls return the same object, so references into it stay valid.
    static const std::vector<TableSchema> schemas = [] {
        std::vector<TableSchema> all;
        for (const SchemaText& text : kSchemas) {
            TableSchema schema{text.table, text.record, {}};
            // Splits the row at white space. In each word the last character is the kind and the
            // one before it the colon: "hp:i" gives the name "hp" and 'i'. A kind must therefore
            // be exactly one character long.
            std::istringstream words(text.fields);
            std::string word;
            while (words >> word) schema.fields.emplace_back(word.substr(0, word.size() - 2), word.back());
            all.push_back(schema);
        }
        return all;
    }();
    return schemas;
}

const TableSchema& SchemaOf(const std::string& table) {
    for (const TableSchema& s : Schemas()) {
        if (s.table == table) return s;
    }
    // An unknown name throws, so a misspelled table ends the test with a message instead of an
    // empty schema.
    throw std::invalid_argument("no table " + table);
}

Record ValidRecord(const std::string& table, int id) {
    Record record;
    // Looping over a member of the returned reference is sound because the schema belongs to the
    // static list and not to a temporary.
    for (const auto& field : SchemaOf(table).fields) {
        bool seen = false;
        for (const auto& f : record) seen = seen || f.first == field.first;
        // A field that is read twice is written once, at its first place: the pet table's 16
        // entries give a record of 15 fields.
        if (seen) continue;
        // The name is tested before the kind, because id is an integer too and would otherwise
        // become "1" whatever id was asked for. ValidRecord("tips", 7) gives id "7" and text "t".
        record.emplace_back(field.first, field.first == "id" ? std::to_string(id) : field.second == 'i' ? "1" : "t");
    }
    return record;
}

}  // namespace tablefiles
