// Every file, message, field and enum of the cl protocol as the schema tables
// give them, compared with what the runtime registered at load. The table
// below is written from the schema tables, not from the .proto files.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

// Linking one generated header pulls in the library whose load registers
// every file.
#include "protos/CltInfoResult.pb.h"

namespace {

// "file" opens a schema file, "imports" lists its imports by bare name, then
// its messages and enums in file order. A field line is number, label, type
// (a scalar, or a message or enum of package cl) and name; an enum value line
// is number and name.
const char* const kSchema = R"(
file CltAskLogin.proto
imports 
message CltRegisterQue
  1 required string account
  2 required string passWord
message CltAskLoginQue
  1 required string account
  2 required string passWord
message CltAskLoginRep
  1 required uint32 clt_id
  2 required uint32 clt_state
  3 required uint32 svr_time
  4 required uint32 ran_key
  5 required uint32 version
message CltGetRoleQue
  1 required uint32 clt_id
message CltGetRoleRep
  1 repeated uint32 role_id_list
message CltCreateRole
  1 required string name
  2 optional uint32 sex
  3 optional uint32 img
message CltCreateRoleRep
  1 required uint32 role_id
message CltRoleLoginQue
  1 required uint32 user_id
  2 required uint32 role_id
  3 required uint32 rand_id
  4 required uint32 version
file CltInfoResult.proto
imports 
message CltInfoResult
  1 required uint32 msg_cmd
  2 required uint32 result
  3 optional uint32 sub_cmd
  4 optional uint32 append1
message CltItem
  1 required uint32 label
  2 required uint32 value
message CltUint32List
  1 repeated uint32 role_id_list
file CltBattle.proto
imports CltInfoResult.proto CltPet.proto CltRoleAttr.proto
message CltBattleQue
  1 required BATTLE_TYPE sub_cmd
  2 optional uint32 append1
  3 optional uint32 append2
  4 optional uint32 append3
message CltFightData
  1 required uint32 pet_id
  2 required uint32 skill_id
  3 required uint32 effect_id
  4 repeated CltItem battle_list
message CltBattleLoot
  1 required uint32 gold
  2 required uint32 exp
  3 required uint32 anima
  4 repeated CltItem goods
  5 repeated CltItem pets
  6 repeated CltItem equipments
message CltMatchRole
  1 repeated uint32 match_list
message CltChallenge
  1 required uint32 rand_key
  2 repeated CltPet pet_list
message CltPvpleLog
  1 required uint32 role_id
  3 required uint32 atk_role_id
  4 required uint32 def_role_id
  5 required uint32 result
  6 required uint32 medal
  7 required uint32 point
  8 required uint32 create_time
message CltPvpLogUpdate
  1 repeated CltPvpleLog pvp_log_list
message CltRobberyRep
  1 repeated uint32 robbery_id
message CltRobberyPet
  1 repeated CltPet pet_list
message CltConstellation
  1 required uint32 constellation_id
  2 required uint32 reset_count
message CltConstellationUpdate
  1 repeated CltConstellation data
message CltStarChapter
  1 required uint32 star_chapter_id
  2 required uint32 glory_cond_id
  3 required uint32 boss_role_id
  4 required uint32 victory_times
  5 required uint32 state
  6 optional CltUserSimple boss_info
  7 repeated CltPet boss_pets
message CltStarChapterUpdate
  1 repeated CltStarChapter data
message CltStarChapterBonus
  1 required uint32 star_coin
  2 repeated CltItem goods
  3 repeated CltItem pets
  4 repeated CltItem equipments
  5 required uint32 glory_star_coin
  6 repeated CltItem glory_goods
  7 repeated CltItem glory_pets
  8 repeated CltItem glory_equipments
enum BATTLE_TYPE
  1 BATTLE_TYPE_FB
  2 BATTLE_TYPE_JL
  3 BATTLE_TYPE_BZ
  4 BATTLE_TYPE_PK
  5 BATTLE_TYPE_PP
  6 BATTLE_TYPE_JG
  7 BATTLE_TYPE_LC
  8 BATTLE_TYPE_SZ
  9 BATTLE_TYPE_SLXK_QUE
  10 BATTLE_TYPE_SLXK_FIGHT
  11 BATTLE_TYPE_SLXK_RES
  12 BATTLE_TYPE_SLXK_RST
  13 BATTLE_TYPE_SLXK_COND_REFRESH
enum STAR_CHAPTER_STATE_TYPE
  1 STAR_CHAPTER_STATE_TYPE_NOT_OPEN
  2 STAR_CHAPTER_STATE_TYPE_HAD_OPEN
  3 STAR_CHAPTER_STATE_TYPE_VICTORY
  4 STAR_CHAPTER_STATE_TYPE_GLORY_VICTORY
file CltInstance.proto
imports 
message ChapterData
  1 required uint32 chapter_id
  2 required uint32 stars
  3 required uint32 victory_times
message CltChapterUpdate
  1 repeated ChapterData data
file CltCombine.proto
imports CltInfoResult.proto
message CltCombineQue
  1 required COMBINE_TYPE_QUE sub_cmd
  2 required uint32 combine_id
message CltCombineRep
  1 repeated CltItem combine_item
enum COMBINE_TYPE_QUE
  1 COMBINE_TYPE_QUE_FRAGMENT
enum COMBINE_TYPE_RESULT
  1 COMBINE_TYPE_RESULT_PET
  2 COMBINE_TYPE_RESULT_EQUIPMENT
file CltLottery.proto
imports 
message CltLotteryData
  1 required uint32 sys_id
  2 required uint32 last_draw_time_sec
  3 required uint32 free_count
message CltLotteryUpdate
  1 repeated CltLotteryData data
message CltLotteryQue
  1 required uint32 sub_cmd
  2 required uint32 sys_id
  3 optional uint32 append1
message CltDrawPetRep
  1 required uint32 nums
  2 repeated uint32 pet_id
enum LOTTERY_TYPE_SUB_CMD
  1 LOTTERY_TYPE_SUB_CMD_DRAW_PET
file CltMall.proto
imports 
message ProductData
  1 required uint32 sys_id
  2 required uint32 buys
message CltProductUpdate
  1 repeated ProductData product_data
message CltMallQue
  1 required uint32 sub_cmd
  2 required uint32 id
  3 optional uint32 append1
message OtherProductData
  1 required uint32 id
  2 required uint32 sys_id
  3 required uint32 buys
message CltOtherProductUpdate
  1 repeated OtherProductData data
enum MALL_TYPE_SUB_CMD
  1 MALL_TYPE_SUB_CMD_BUY_PRODUCT
  2 MALL_TYPE_SUB_CMD_BUY_OTHER_PRODUCT
  3 MALL_TYPE_SUB_CMD_REFRESH_OTHER_MALL
  4 MALL_TYPE_SUB_CMD_ENTER_OTHER_MALL
file CltRoleAttr.proto
imports CltInfoResult.proto
message CltAttrUpdate
  1 repeated CltItem attr_list
message CltRoleInfo
  1 required string name
  2 required uint32 role_id
  3 required CltAttrUpdate role_attr
message CltUserSimple
  1 required uint32 role_id
  2 required uint32 user_id
  3 required string name
  4 required uint32 figure
  5 required uint32 levle
  6 required uint32 fighe
  7 required uint32 medal
  8 required uint32 last_login_time
  9 required uint32 level_rank
  10 required uint32 fight_rank
  11 required uint32 online
message CltUserSimpleQue
  1 repeated uint32 role_list
message CltUserSimpleRep
  1 repeated CltUserSimple simple_list
message CltAttrModifyQue
  1 required RA_MODIFY_SUB_CMD sub_cmd
  2 repeated CltItem ra_list
enum RA
  1 RA_LEVEL
  2 RA_EXP
  3 RA_EXP_MAX
  4 RA_LIFE
  5 RA_LIFE_MAX
  6 RA_GOLD
  7 RA_FIRST
  8 RA_GOODS_MAX
  9 RA_EQUIPMENT_MAX
  10 RA_PET_MAX
  11 RA_SEX
  12 RA_IMG
  13 RA_MONEY
  14 RA_ANIMA
  15 RA_POINT
  16 RA_MEDAL
  17 RA_POWER
  18 RA_CHALLENGE
  19 RA_ACHIEVEMENT
  20 RA_PRACTICE
  21 RA_MT_REFRESH
  22 RA_MT_LAST_REFRESH_TICK
  23 RA_BUY_LIFE_COUNTER
  24 RA_REFRESH_TIME
  25 RA_UPDATE_LIFE_TIME
  26 RA_ACTIVE_POINT
  27 RA_CONTINUES_TRIBUTE_DAYS
  28 RA_LAST_TRIBUTE_TIME
  29 RA_STAR_COIN
  30 RA_ARENA_ID
  31 RA_ARENA_LAST_REFRESH_TICK
  32 RA_SLXK_LAST_REFRESH_TICK
  33 RA_ARENA_REFRESH_TICK
enum RA_MODIFY_SUB_CMD
  1 RA_MODIFY_SUB_CMD_ROLE_IMG
  2 RA_MODIFY_SUB_CMD_ROLE_LIFE
  3 RA_MODIFY_SUB_CMD_TIME_LIFE
  4 RA_MODIFY_SUB_CMD_ARENA_TIKC
file CltPet.proto
imports CltInfoResult.proto
message CltPet
  1 required uint32 role_id
  2 required uint32 pet_id
  3 required uint32 sys_id
  4 repeated uint32 sys_skillid
  5 repeated CltItem attr_list
  6 repeated uint32 sys_inborn_skillid
message CltPetQue
  1 required PET_TYPE_QUE sub_cmd
  2 required uint32 pet_id
  3 optional uint32 append1
  4 optional uint32 append2
  5 optional uint32 append3
  6 optional uint32 append4
message CltPetUpdate
  1 repeated CltPet clt_pet
  2 repeated uint32 clt_del_pet_id
message CltPetFuseRep
  1 required uint32 pet_id
enum PET_ATTR
  1 PET_ATTR_HP
  2 PET_ATTR_BLCZ
  3 PET_ATTR_LQCZ
  4 PET_ATTR_NXCZ
  5 PET_ATTR_XS
  6 PET_ATTR_BL
  7 PET_ATTR_LQ
  8 PET_ATTR_NX
  9 PET_ATTR_WGQD
  10 PET_ATTR_WGBJ
  11 PET_ATTR_WFHJ
  12 PET_ATTR_NGQD
  13 PET_ATTR_NFKX
  14 PET_ATTR_LV
  15 PET_ATTR_NBZ
  16 PET_ATTR_GD
  17 PET_ATTR_MZ
  18 PET_ATTR_SB
  19 PET_ATTR_WZ
  20 PET_ATTR_POWER
  21 PET_ATTR_ANIMA
  22 PET_ATTR_XXLV
enum PET_TYPE_QUE
  1 PET_TYPE_QUE_BIRTH
  2 PET_TYPE_QUE_SKILL_UP
  3 PET_TYPE_QUE_XJ
  4 PET_TYPE_QUE_LEVEL_UP
  5 PET_TYPE_QUE_EQUIP
  6 PET_TYPE_QUE_SKILL_GH
  7 PET_TYPE_QUE_SKILL_TQ
file CltRepository.proto
imports CltInfoResult.proto
message CltRepositoryQue
  1 required REPOSITORY_TYPE_QUE sub_cmd
  2 required uint32 id
  3 optional uint32 append1
  4 optional uint32 append2
  5 optional uint32 append3
  6 optional uint32 append4
message GoodsData
  1 required uint32 id
  2 required uint32 sys_id
  3 required uint32 repeat_num
  4 optional uint32 level
  5 optional uint32 lock
  6 optional uint32 host_id
  7 optional uint32 host_pos
message CltGoodsUpdate
  1 repeated GoodsData goods_data
message CltSoulJadeSmeltingRep
  1 required uint32 goods_sys_id
message EquipmentData
  1 required uint32 id
  2 required uint32 sys_id
  3 required uint32 grade
  4 required uint32 class
  5 repeated CltItem base_attr
  7 required uint32 lock
  8 required uint32 host_id
  9 repeated uint32 soul_jade_sys_id
message CltEquipmentUpdate
  1 repeated EquipmentData equipment_data
  2 repeated uint32 clt_del_equipment_id
message CltEquipmentSmeltingRep
  1 required uint32 equipment_id
enum REPOSITORY_TYPE_QUE
  1 REPOSITORY_TYPE_QUE_EQUIPMENT_SALE
  2 REPOSITORY_TYPE_QUE_EQUIPMENT_LEVEL_UP
  3 REPOSITORY_TYPE_QUE_EQUIPMENT_SMELTING
  4 REPOSITORY_TYPE_QUE_SOUL_JADE_SMELTING
  5 REPOSITORY_TYPE_QUE_EMBEDDED_SOUL_JADE
  6 REPOSITORY_TYPE_QUE_REMOVE_SOUL_JADE
  7 REPOSITORY_TYPE_QUE_USE_GOODS
  8 REPOSITORY_TYPE_QUE_FINISHING_BACKPACK
enum GOODS_TYPE
  1 GOODS_TYPE_CONSUMPTION
  2 GOODS_TYPE_FRAGMENT
  3 GOODS_TYPE_SOUL_JADE
  4 GOODS_TYPE_MATERIAL
  5 GOODS_TYPE_OTHER
enum CONSUMPTION_SUB_TYPE
  1 CONSUMPTION_SUB_TYPE_LB
  2 CONSUMPTION_SUB_TYPE_COUPON
enum FRAGMENT_SUB_TYPE
  1 FRAGMENT_SUB_TYPE_PET
  2 FRAGMENT_SUB_TYPE_EQUIPMENT
enum SOUL_JADE_SUB_TYPE
  1 SOUL_JADE_SUB_TYPE_CC
  2 SOUL_JADE_SUB_TYPE_WH
  3 SOUL_JADE_SUB_TYPE_XW
  4 SOUL_JADE_SUB_TYPE_BH
  5 SOUL_JADE_SUB_TYPE_YM
  6 SOUL_JADE_SUB_TYPE_QL
  7 SOUL_JADE_SUB_TYPE_ZQ
  8 SOUL_JADE_SUB_TYPE_TT
  9 SOUL_JADE_SUB_TYPE_CM
  10 SOUL_JADE_SUB_TYPE_YG
  11 SOUL_JADE_SUB_TYPE_SX
enum MATERIAL_SUB_TYPE
  1 MATERIAL_SUB_TYPE_BDD
  2 MATERIAL_SUB_TYPE_SLD
  3 MATERIAL_SUB_TYPE_JNZ0
  4 MATERIAL_SUB_TYPE_JNZ1
  5 MATERIAL_SUB_TYPE_JNZ2
  6 MATERIAL_SUB_TYPE_JNZ3
  7 MATERIAL_SUB_TYPE_JNZ4
  8 MATERIAL_SUB_TYPE_JNZ5
enum EQUIPMENT_TYPE
  1 EQUIPMENT_TYPE_HELMET
  2 EQUIPMENT_TYPE_GLOVE
  3 EQUIPMENT_TYPE_ARMOR
  4 EQUIPMENT_TYPE_SHOULDER
  5 EQUIPMENT_TYPE_SHOE
enum EQUIPMENT_COLOR_TYPE
  1 EQUIPMENT_COLOR_TYPE_WHITE
  2 EQUIPMENT_COLOR_TYPE_GREEN
  3 EQUIPMENT_COLOR_TYPE_BLUE
  4 EQUIPMENT_COLOR_TYPE_PURPLE
  5 EQUIPMENT_COLOR_TYPE_ORANGE
  6 EQUIPMENT_COLOR_TYPE_PEACH
file CltTask.proto
imports 
message CltTaskData
  1 required uint32 task_id
  2 required uint32 count
  3 required uint32 state_flag
message CltTaskUpdate
  1 repeated CltTaskData data
message CltTaskQue
  1 required TASK_TYPE_SUB_CMD sub_cmd
  2 required uint32 sys_id
  3 optional uint32 append1
enum TASK_TYPE_SUB_CMD
  1 TASK_TYPE_SUB_CMD_GET_BONUS
  2 TASK_TYPE_SUB_CMD_DO_TASK
  3 TASK_TYPE_SUB_CMD_TRIBUTE
enum TASK_TYPE_STATE
  1 TASK_TYPE_STATE_NOT_OPEN
  2 TASK_TYPE_STATE_HAD_OPEN
  3 TASK_TYPE_STATE_COMPLETED
  4 TASK_TYPE_STATE_ATTAIN_BONUS
file CltOther.proto
imports CltInfoResult.proto
message CltFriendQue
  1 required FRIEND_TYPE sub_cmd
  2 optional string role_name
  3 optional uint32 role_id
  4 optional CltUint32List role_list
message CltFriendUpdate
  1 optional CltUint32List friend_add
  2 optional CltUint32List friend_del
message CltRoleSkillData
  1 required uint32 sys_id
  2 required uint32 type
  3 required uint32 cur_level
  4 required uint32 effect
  5 required uint32 open_flag
message CltRoleSkillUpdate
  1 repeated CltRoleSkillData data
  2 repeated uint32 sys_id
message CltRoleSkillQue
  1 required uint32 sub_cmd
  2 repeated CltItem role_skill_que_list
message CltTradeMarket
  1 required uint32 id
  2 required uint32 buy
  3 required uint32 sell
  4 required uint32 stop
message CltTradeMarketUpdate
  1 repeated CltTradeMarket list
message CltTradeMarketQue
  1 required TRADE_QUE_TYPE sub_cmd
  2 optional uint32 append1
  3 optional uint32 append2
message CltChatQue
  1 required CHAT_TYPE chat_type
  2 required uint32 role_id
  3 required string chat_text
message CltChatRep
  1 required CHAT_TYPE chat_type
  2 required uint32 role_id
  3 required string chat_text
message CltTopData
  1 required TOP_TYPE type
  2 required uint32 rank
  3 required uint32 value
  4 required uint32 roleid
message CltTopUpdate
  1 repeated CltTopData top_list
message CltCdKey
  1 required string cd_key
enum FRIEND_TYPE
  1 FRIEND_TYPE_SEEK
  2 FRIEND_TYPE_DEL
  3 FRIEND_TYPE_ADD
  4 FRIEND_TYPE_FIND1
  5 FRIEND_TYPE_FIND2
  6 FRIEND_TYPE_INVITE1
  7 FRIEND_TYPE_INVITE2
enum ROLE_SKILL_TYPE
  1 ROLE_SKILL_TYPE_LIFE
  2 ROLE_SKILL_TYPE_PS
  3 ROLE_SKILL_TYPE_PK
  4 ROLE_SKILL_TYPE_JS
  5 ROLE_SKILL_TYPE_JK
  6 ROLE_SKILL_TYPE_HB
  7 ROLE_SKILL_TYPE_GD
  8 ROLE_SKILL_TYPE_XX
  9 ROLE_SKILL_TYPE_ANGER
enum ROLE_SKILL_SUB_CMD
  1 ROLE_SKILL_SUB_CMD_ROLE_SKILL_LV_UP
  2 ROLE_SKILL_SUB_CMD_ROLE_SKILL_CLEAR
enum TRADE_QUE_TYPE
  1 TRADE_QUE_TYPE_GET
  2 TRADE_QUE_TYPE_BUY
  3 TRADE_QUE_TYPE_SELL
enum CHAT_TYPE
  1 CHAT_TYPE_GL
  2 CHAT_TYPE_SL
  3 CHAT_TYPE_GH
  4 CHAT_TYPE_XT
enum TOP_TYPE
  0 TOP_TYPE_DJ
  1 TOP_TYPE_RY
  2 TOP_TYPE_CF
  3 TOP_TYPE_ZD
)";

// One field line of the table, split into its four words. The line "4 repeated CltItem
// battle_list" gives 4, "repeated", "CltItem" and "battle_list". Label and type keep the table's
// spelling, and labelOf and expectedType bring the two sides to the same form for comparing.
struct FieldRow {
    // The number used on the wire, not a position: CltPvpleLog goes from 1 to 3 and EquipmentData
    // from 5 to 7, so it cannot be worked out from the index in the vector.
    int number;
    std::string label;
    // A message or enum type stands here without its package; expectedType puts "cl." in front
    // before the comparison.
    std::string type;
    std::string name;
};

// A message or an enum of the table. isEnum tells which of the two vectors parseSchema fills; the
// other one stays empty, so a reader has to check isEnum first.
struct TypeRow {
    // Set from the word that opens the type, and from then on it decides how parseSchema splits
    // the number lines that follow.
    bool isEnum = false;
    std::string name;
    // In table order, which the field test compares by index with the declaration order of the
    // descriptor.
    std::vector<FieldRow> fields;                 // messages
    // Number first, then name. The number is stored because it does not follow from the position:
    // TOP_TYPE starts at 0 while CHAT_TYPE starts at 1.
    std::vector<std::pair<int, std::string>> values;  // enums
};

// One schema file of the table. Its messages and enums share one vector in table order, and the
// tests that need them apart split them by isEnum.
struct FileRow {
    std::string name;
    // Empty when the "imports" line names nothing, which compares equal to a descriptor without
    // dependencies.
    std::vector<std::string> imports;
    std::vector<TypeRow> types;
};

// Turns kSchema into rows, one line at a time. The only state between lines is the last file and
// the last type added, so a "file" line has to come before its imports and types, and a "message"
// or "enum" line before its number lines. The order is not checked: a line with no file or type
// before it would call back() on an empty vector. Each call parses the table afresh and hands the
// caller its own copy.
std::vector<FileRow> parseSchema() {
    std::vector<FileRow> files;
    std::istringstream in(kSchema);
    std::string line;
    while (std::getline(in, line)) {
        // The raw string begins with a line break right after its opening bracket, so the first
        // line read is empty. Without this skip it would fall through to the last branch, where no
        // file exists yet.
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string first;
        // The first word alone picks the branch. Field and value lines start with a number, so a
        // field name can never be taken for a keyword.
        words >> first;
        if (first == "file") {
            // The row is added first and the name read straight into it, so back() means this file
            // until the next "file" line.
            files.emplace_back();
            words >> files.back().name;
        } else if (first == "imports") {
            // The loop ends when the line runs out of words. An "imports" line with nothing after
            // it leaves the vector empty.
            std::string import;
            while (words >> import) files.back().imports.push_back(import);
        } else if (first == "message" || first == "enum") {
            TypeRow type;
            type.isEnum = first == "enum";
            words >> type.name;
            // The type goes in without its rows; the number lines that follow reach it through
            // back() and fill it in place.
            files.back().types.push_back(type);
        } else {
            // This reference is good for the current line only. A later push_back into types may
            // move the elements, so it is taken again for each line.
            TypeRow& type = files.back().types.back();
            // std::stoi throws when the word does not start with a number, so a misspelt keyword
            // in the table ends the test with an exception instead of being skipped.
            const int number = std::stoi(first);
            if (type.isEnum) {
                std::string name;
                words >> name;
                // The line "10 BATTLE_TYPE_SLXK_FIGHT" becomes the pair of 10 and that name.
                type.values.emplace_back(number, name);
            } else {
                FieldRow field;
                field.number = number;
                // Words are split at white space. A line with a word too few leaves the last
                // strings empty, and the comparison with the descriptor then fails, since a
                // descriptor's names are not empty.
                words >> field.label >> field.type >> field.name;
                type.fields.push_back(field);
            }
        }
    }
    return files;
}

// Gives a descriptor's label as the word the table uses, so that a mismatch prints as "required"
// against "optional" rather than as two enum numbers.
std::string labelOf(const google::protobuf::FieldDescriptor* field) {
    // There is no default branch, which lets a compiler that warns about unhandled enum values
    // point out a label missing here.
    switch (field->label()) {
        case google::protobuf::FieldDescriptor::LABEL_REQUIRED: return "required";
        case google::protobuf::FieldDescriptor::LABEL_OPTIONAL: return "optional";
        case google::protobuf::FieldDescriptor::LABEL_REPEATED: return "repeated";
    }
    // Reached only for a label not listed above. The table has no label "?", so such a field fails
    // its comparison.
    return "?";
}

// Gives a field's type in the form expectedType produces: the full name with package for a message
// or enum, the plain protobuf word for a scalar. The sub_cmd of CltBattleQue gives
// "cl.BATTLE_TYPE", its append1 gives "uint32".
std::string typeOf(const google::protobuf::FieldDescriptor* field) {
    // The descriptor answers null here unless the field holds a message. Both this test and the
    // enum test must come before type_name(), which would say just "message" or "enum" and lose
    // which one.
    if (field->message_type() != nullptr) return field->message_type()->full_name();
    if (field->enum_type() != nullptr) return field->enum_type()->full_name();
    return field->type_name();
}

// Turns the type word of the table into the form typeOf gives: "CltItem" becomes "cl.CltItem" and
// "uint32" stays as it is. These two scalars are the ones the table uses; a table line with
// another one, say bool, would be looked for as "cl.bool" until it is added here.
std::string expectedType(const std::string& type) {
    return type == "uint32" || type == "string" ? type : "cl." + type;
}

// An options message with nothing set takes zero bytes, so its size answers for all options at
// once, without naming them. Taking the base Message lets one function serve the options of files,
// messages, fields and enums.
bool hasNoOptions(const google::protobuf::Message& options) {
    return options.ByteSizeLong() == 0;
}

// The pool that generated code registers its descriptors in. A lookup by name answers null when
// nothing is registered under it, which is why the tests assert on the result before using it. The
// pool owns the descriptors, so nobody deletes them.
const google::protobuf::DescriptorPool* pool() {
    return google::protobuf::DescriptorPool::generated_pool();
}

}  // namespace

// Guards the table itself. The other tests walk the table, so a whole file missing from it would
// simply not be looked at and they would still pass. Whoever adds a file, message or enum to the
// table has to raise the matching count here.
TEST(ClDescriptors, TheSchemaTableIsComplete) {
    const std::vector<FileRow> files = parseSchema();
    // A wrong number of files makes the two sums below meaningless, so the test stops here.
    ASSERT_EQ(files.size(), 12u);
    int messages = 0;
    int enums = 0;
    for (const FileRow& file : files) {
        // The conditional yields the counter itself, not a copy, so the increment lands on enums
        // or messages.
        for (const TypeRow& type : file.types) (type.isEnum ? enums : messages)++;
    }
    EXPECT_EQ(messages, 71);
    EXPECT_EQ(enums, 26);
}

// Looks each file up by the name in the table and compares what belongs to the file as a whole.
// Its messages and enums are left to the tests below.
TEST(ClDescriptors, EveryFileIsRegisteredUnderItsBareNameWithItsImports) {
    // The loop keeps the temporary vector alive until it ends. Looping over a part of the result
    // instead, such as parseSchema()[0].types, would not reliably do so before C++23.
    for (const FileRow& row : parseSchema()) {
        // Adds the file name to each failure inside the loop, which would otherwise show the same
        // source line for all twelve files.
        SCOPED_TRACE(row.name);
        // The lookup takes the exact registered name. A file compiled as "protos/CltPet.proto"
        // would not be found as "CltPet.proto", so this also fixes the path the schema compiler is
        // run with.
        const google::protobuf::FileDescriptor* file = pool()->FindFileByName(row.name);
        // An assertion leaves the whole test, not just this round of the loop, so after one
        // missing file the later ones are not checked in that run.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->package(), "cl");
        // The syntax matters to the rest of the table: required fields exist in proto2 and not in
        // proto3, and proto2 leaves repeated numbers unpacked by default.
        EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2);
        EXPECT_TRUE(hasNoOptions(file->options()));
        std::vector<std::string> imports;
        // Dependencies are the direct imports in the order written, not the imports of imports.
        for (int i = 0; i < file->dependency_count(); ++i) imports.push_back(file->dependency(i)->name());
        // Comparing vectors compares the order too: CltBattle.proto must import
        // CltInfoResult.proto, CltPet.proto and CltRoleAttr.proto in just that order.
        EXPECT_EQ(imports, row.imports);
        // The table has no line for services or extensions, so the two counts are held at zero
        // here; otherwise one could be added unnoticed.
        EXPECT_EQ(file->service_count(), 0);
        EXPECT_EQ(file->extension_count(), 0);
    }
}

// Compares the names of the types in both directions: a type in the table but not in the file
// fails, and so does one in the file but not in the table. The two tests below look types up from
// the table and would miss the second kind.
TEST(ClDescriptors, MessagesAndEnumsComeInFileOrder) {
    for (const FileRow& row : parseSchema()) {
        SCOPED_TRACE(row.name);
        const google::protobuf::FileDescriptor* file = pool()->FindFileByName(row.name);
        ASSERT_NE(file, nullptr);
        std::vector<std::string> messages;
        std::vector<std::string> enums;
        // A descriptor keeps messages and enums in separate lists, so the table's single list is
        // split to match. How messages and enums are mixed within a file is therefore not
        // compared.
        for (const TypeRow& type : row.types) (type.isEnum ? enums : messages).push_back(type.name);
        // Equal counts keep messages[i] in range in the loop below, so this has to be an assertion
        // and not an expectation.
        ASSERT_EQ(file->message_type_count(), static_cast<int>(messages.size()));
        for (int i = 0; i < file->message_type_count(); ++i) EXPECT_EQ(file->message_type(i)->name(), messages[i]);
        // The same guard for enums[i]. A file without enums, such as CltAskLogin.proto, passes
        // with 0 on both sides.
        ASSERT_EQ(file->enum_type_count(), static_cast<int>(enums.size()));
        for (int i = 0; i < file->enum_type_count(); ++i) EXPECT_EQ(file->enum_type(i)->name(), enums[i]);
    }
}

// Finds each message of the table by its full name and compares its fields one by one, in the
// order they are declared.
TEST(ClDescriptors, EveryFieldHasItsNumberLabelTypeAndName) {
    for (const FileRow& file : parseSchema()) {
        for (const TypeRow& type : file.types) {
            if (type.isEnum) continue;
            SCOPED_TRACE(type.name);
            // The pool knows types by package and name, so CltItem is asked for as "cl.CltItem".
            const google::protobuf::Descriptor* message = pool()->FindMessageTypeByName("cl." + type.name);
            ASSERT_NE(message, nullptr);
            // The lookup above searches all registered files, so it would also find a message that
            // had moved to another one. This line ties it to its file.
            EXPECT_EQ(message->file()->name(), file.name);
            // Nested messages, nested enums and oneofs cannot be written in the table, so their
            // absence is checked here.
            EXPECT_EQ(message->nested_type_count(), 0);
            EXPECT_EQ(message->enum_type_count(), 0);
            EXPECT_EQ(message->oneof_decl_count(), 0);
            EXPECT_TRUE(hasNoOptions(message->options()));
            // Comes before the loop because type.fields is read there with the descriptor's index.
            // It also catches a field the table does not list.
            ASSERT_EQ(message->field_count(), static_cast<int>(type.fields.size()));
            for (int i = 0; i < message->field_count(); ++i) {
                // field(i) counts in declaration order, not by number: index 5 of EquipmentData is
                // the field with number 7.
                const google::protobuf::FieldDescriptor* field = message->field(i);
                const FieldRow& expected = type.fields[static_cast<size_t>(i)];
                // Adds the field name to the message name already in the trace, so a failure shows
                // both.
                SCOPED_TRACE(expected.name);
                EXPECT_EQ(field->number(), expected.number);
                // This is the name in the schema, "class" in EquipmentData, and not the C++
                // accessor, which is class_.
                EXPECT_EQ(field->name(), expected.name);
                EXPECT_EQ(labelOf(field), expected.label);
                // Both sides carry the package here: for battle_list of CltFightData they are
                // "cl.CltItem".
                EXPECT_EQ(typeOf(field), expectedType(expected.type));
                // With no default given in the schema, an unset number reads as 0, an unset string
                // as empty and an unset enum as its first declared value.
                EXPECT_FALSE(field->has_default_value());
                // Packing would change the bytes of a repeated number field, from one tag per
                // number to one block with a length.
                EXPECT_FALSE(field->is_packed());
                // Catches options the two checks above do not see, such as a field marked
                // deprecated.
                EXPECT_TRUE(hasNoOptions(field->options()));
            }
        }
    }
}

// The counterpart of the field test for enums: each is found by full name, and its values are
// compared by position, number and name.
TEST(ClDescriptors, EveryEnumHasItsValuesInOrder) {
    for (const FileRow& file : parseSchema()) {
        for (const TypeRow& type : file.types) {
            if (!type.isEnum) continue;
            SCOPED_TRACE(type.name);
            const google::protobuf::EnumDescriptor* descriptor = pool()->FindEnumTypeByName("cl." + type.name);
            ASSERT_NE(descriptor, nullptr);
            // As with messages, the lookup covers the whole pool, so the file has to be compared
            // separately.
            EXPECT_EQ(descriptor->file()->name(), file.name);
            EXPECT_TRUE(hasNoOptions(descriptor->options()));
            // Keeps the index into type.values in range and catches a value that is in the schema
            // but not in the table.
            ASSERT_EQ(descriptor->value_count(), static_cast<int>(type.values.size()));
            for (int i = 0; i < descriptor->value_count(); ++i) {
                // The order counts as well as the number: in proto2 an unset enum field reads as
                // the first value declared, so for BATTLE_TYPE that is 1, and moving another value
                // to the front would change it.
                EXPECT_EQ(descriptor->value(i)->number(), type.values[static_cast<size_t>(i)].first);
                EXPECT_EQ(descriptor->value(i)->name(), type.values[static_cast<size_t>(i)].second);
            }
        }
    }
}
