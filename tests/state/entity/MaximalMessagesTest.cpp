// Every parse of the player's state fed an empty message and a maximal one:
// every repeated field long, every number at its largest (ids the tables do
// not know), every text long. Nothing may read past a list or use a missing
// table record; the sanitizer build checks it.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <functional>
#include <set>
#include <string>

#include "EntityFixture.h"
#include "engine/Array.h"
#include "engine/testing/LogCapture.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/cvRankRoleCache.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"
#include "state/entity/kxTask.h"
#include "state/entity/kxTaskBonus.h"
#include "svcommon/protos/item_info.pb.h"
#include "svcommon/protos/skill_info.pb.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Fills every field: repeated ones with `count` entries at the top and a few
// below, numbers at their largest, texts of 1000 letters, the last enum value.
void fillMaximal(Message& message, int depth = 0) {
    const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    // Depth only picks the list length and doesn't stop the recursion, so a message type fed here
    // must not contain itself, directly or through another. A repeated message at the top gets 300
    // entries, and a repeated field inside each of those gets 12, which keeps the total size
    // bearable.
    const int count = depth == 0 ? 300 : 12;
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        const int entries = field->is_repeated() ? count : 1;
        for (int n = 0; n < entries; ++n) {
            const bool repeated = field->is_repeated();
            switch (field->cpp_type()) {
                case FieldDescriptor::CPPTYPE_UINT32:
                    // Repeated ids cycle through three values: n = 0, 1, 2 give 4294967295,
                    // 4294967294 and 4294967293, and n = 3 starts again. A list of 300 therefore
                    // holds each id 100 times, so the parses meet duplicates as well as unknown
                    // ids.
                    repeated ? reflection->AddUInt32(&message, field, 0xFFFFFFFFu - static_cast<uint32_t>(n % 3))
                             : reflection->SetUInt32(&message, field, 0xFFFFFFFFu);
                    break;
                case FieldDescriptor::CPPTYPE_INT32:
                    // Signed entries are all the same number, so an int32 list is made of nothing
                    // but duplicates. Adding even 1 to such a value overflows.
                    repeated ? reflection->AddInt32(&message, field, 0x7FFFFFFF)
                             : reflection->SetInt32(&message, field, 0x7FFFFFFF);
                    break;
                case FieldDescriptor::CPPTYPE_UINT64:
                    repeated ? reflection->AddUInt64(&message, field, ~0ull) : reflection->SetUInt64(&message, field, ~0ull);
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    repeated ? reflection->AddInt64(&message, field, 0x7FFFFFFFFFFFFFFFll)
                             : reflection->SetInt64(&message, field, 0x7FFFFFFFFFFFFFFFll);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    repeated ? reflection->AddBool(&message, field, true) : reflection->SetBool(&message, field, true);
                    break;
                case FieldDescriptor::CPPTYPE_FLOAT:
                    // This is just under the float limit of about 3.4e38, so the value is huge but
                    // still finite. The double below, 1.0e308 against a limit of about 1.8e308,
                    // follows the same idea.
                    repeated ? reflection->AddFloat(&message, field, 3.0e38f) : reflection->SetFloat(&message, field, 3.0e38f);
                    break;
                case FieldDescriptor::CPPTYPE_DOUBLE:
                    repeated ? reflection->AddDouble(&message, field, 1.0e308) : reflection->SetDouble(&message, field, 1.0e308);
                    break;
                case FieldDescriptor::CPPTYPE_STRING:
                    repeated ? reflection->AddString(&message, field, std::string(1000, 'x'))
                             : reflection->SetString(&message, field, std::string(1000, 'x'));
                    break;
                case FieldDescriptor::CPPTYPE_ENUM: {
                    const auto* values = field->enum_type();
                    // value() takes an index in order of declaration, so this is the enum value
                    // declared last, which need not be the one with the largest number. The index
                    // is valid because protobuf requires an enum to declare at least one value.
                    const auto* last = values->value(values->value_count() - 1);
                    repeated ? reflection->AddEnum(&message, field, last) : reflection->SetEnum(&message, field, last);
                    break;
                }
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    // AddMessage and MutableMessage both return a pointer to a submessage that the
                    // parent owns, so it is filled in place and nothing has to be freed. Setting
                    // even one of its fields also makes a singular submessage count as present.
                    fillMaximal(repeated ? *reflection->AddMessage(&message, field)
                                         : *reflection->MutableMessage(&message, field),
                                depth + 1);
                    break;
                default:
                    // A field type without a case fails the test instead of staying empty
                    // unnoticed. The failure is not fatal, so the other fields are still filled.
                    ADD_FAILURE() << "no filler for " << field->full_name();
            }
        }
    }
}

// M has to be a concrete generated message, because it is built here by its default constructor.
// The filling itself goes through reflection and needs no code for each type.
template <class M>
M maximal() {
    M message;
    fillMaximal(message);
    return message;
}

// Each test first runs every parse and then every query, so the queries work on whatever the
// parses left in the player. The order inside feedEveryParse matters too, since the later player
// parses meet the state of the earlier ones.
class MaximalMessagesTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        player = kxPlayer::Create();
        // The fixture takes a reference of its own, so the player lives through the whole test
        // whatever happens to the reference Create() came with. TearDown gives it back with the
        // matching release().
        player->retain();
    }
    void TearDown() override {
        player->release();
        // The chapter feed fills a shared instance that does not belong to the player. Deleting it
        // here keeps its chapters from reaching the next test.
        InstanceSeverData::DeleteInst();
        EntityTest::TearDown();
    }
    // Feeds every parse its empty and its maximal message, twice each.
    void feedEveryParse(bool full) {
        // The second argument only carries the message type, which decltype reads; its contents
        // are not used. That lets one generic lambda serve every parse, with `full` choosing
        // between a filled and a default message.
        auto feed = [full](auto parse, auto proto) {
            using M = decltype(proto);
            M message = full ? maximal<M>() : M();
            EXPECT_TRUE(parse(message));
            // The second run repeats the same message. For the player's parses it meets the state
            // left by the first, which covers replacing and adding again; lambdas that call
            // Create() parse into a new object each time.
            EXPECT_TRUE(parse(message));
        };
        feed([](const cl::CltPet& m) { return cvPet::Create()->ParseCltPet(m); }, cl::CltPet());
        feed([](const cl::EquipmentData& m) { return cvEquipItem::Create()->ParseCltEquips(m); }, cl::EquipmentData());
        feed([](const cl::GoodsData& m) { return cvGoodsItem::Create()->ParseCltGoods(m); }, cl::GoodsData());
        feed([](const cl::CltLotteryData& m) { return kxLottery::Create()->ParseCltLotteryData(m); }, cl::CltLotteryData());
        feed([](const cl::CltRoleSkillData& m) { return kxSkill::Create()->ParseCltRoleSkillData(m); },
             cl::CltRoleSkillData());
        feed([](const cl::CltTaskData& m) { return kxTask::Create()->ParseCltTaskData(m); }, cl::CltTaskData());
        feed([](const solvane::CSkill& m) { return kxSkill::Create()->FromBasicMessage(m); }, solvane::CSkill());
        feed([](const solvane::RewardUnit& m) { return kxTaskBonus::Create()->FromBasicMessage(m); },
             solvane::RewardUnit());
        // The comma expression hands feed a true whatever the parse itself returns, so this entry
        // checks only that the call gets through. The chapter feed below does the same.
        feed([this](const cl::CltTaskUpdate& m) { return player->OnParseCltTaskUpdate(m), true; }, cl::CltTaskUpdate());
        feed([](const cl::CltChapterUpdate& m) { return InstanceSeverData::GetInst()->SetData(m), true; },
             cl::CltChapterUpdate());
        feed([](const cl::CltUserSimple& m) { return cvRoleCache::Create()->ParseCltUserSimple(m); }, cl::CltUserSimple());
        feed([](const cl::CltTopData& m) { return cvRankRoleCache::Create()->ParseCltTopData(m); }, cl::CltTopData());
        // This goes through the player's own ranking manager, so the lists stay with the player
        // after the feed, unlike the single cvRankRoleCache records made just above.
        feed([this](const cl::CltTopUpdate& m) { return player->GetRankCacheMgr()->parse_Top_List(m); },
             cl::CltTopUpdate());
        feed([](const cl::CltStarChapter& m) { return kxSkyLv::Create()->ParseCltkxSkyLvData(m); }, cl::CltStarChapter());
        feed([](const cl::CltConstellation& m) { return kxStarrySky::Create()->ParseCltStarrySkyData(m); },
             cl::CltConstellation());
        feed([this](const cl::CltRoleInfo& m) { return player->ParseRoleInfo(m); }, cl::CltRoleInfo());
        feed([this](const cl::CltAttrUpdate& m) { return player->ParseAttrUpdate(m); }, cl::CltAttrUpdate());
        feed([this](const cl::CltPet& m) { return player->ParsePetInfo(m); }, cl::CltPet());
        feed([this](const cl::CltPetUpdate& m) { return player->ParsePetUpdate(m); }, cl::CltPetUpdate());
        // Same message type as ParsePetInfo, but a separate parse: the pets of an opponent are
        // asked for through their own query, GetPetEnemyBaseIdToSet.
        feed([this](const cl::CltPet& m) { return player->ParsePetEnemyInfo(m); }, cl::CltPet());
        feed([this](const cl::CltGoodsUpdate& m) { return player->ParseBagGoods(m); }, cl::CltGoodsUpdate());
        feed([this](const cl::CltEquipmentUpdate& m) { return player->ParseBagEquipments(m); }, cl::CltEquipmentUpdate());
        feed([this](const cl::CltProductUpdate& m) { return player->ParseStoreHavedBuyCount(m); }, cl::CltProductUpdate());
        feed([this](const cl::CltCombineRep& m) { return player->ParseFYSCombine(m); }, cl::CltCombineRep());
        feed([this](const cl::CltRoleSkillUpdate& m) { return player->ParseCltRoleSkillUpdate(m); },
             cl::CltRoleSkillUpdate());
        feed([this](const cl::CltRoleSkillData& m) { return player->ParseRoleSkillData(m); }, cl::CltRoleSkillData());
        feed([this](const cl::CltUserSimpleRep& m) { return player->ParseCltUserSimpleUpdate(m); },
             cl::CltUserSimpleRep());
        feed([this](const cl::CltPvpLogUpdate& m) { return player->ParseCltPvpLogUpdate(m); }, cl::CltPvpLogUpdate());
        feed([this](const cl::CltTradeMarketUpdate& m) { return player->ParseCltTradeMarketUpdate(m); },
             cl::CltTradeMarketUpdate());
        feed([this](const cl::CltOtherProductUpdate& m) { return player->ParseCltMysteriousProductUpdate(m); },
             cl::CltOtherProductUpdate());
        feed([this](const cl::CltLotteryUpdate& m) { return player->ParseCltLotteryUpdata(m); }, cl::CltLotteryUpdate());
        feed([this](const cl::CltConstellationUpdate& m) { return player->ParseCltStarrySkyUpdata(m); },
             cl::CltConstellationUpdate());
        feed([this](const cl::CltStarChapterUpdate& m) { return player->ParseCltSkyLvUpdata(m); },
             cl::CltStarChapterUpdate());
        feed([this](const cl::CltFriendUpdate& m) { return player->ParseCltUint32List(m); }, cl::CltFriendUpdate());
        feed([this](const cl::CltRobberyRep& m) { return player->ParseCltRobberyRep(m); }, cl::CltRobberyRep());
    }
    // Every query over what the parses left.
    void queryEverything() {
        // After the maximal feed these pets have no table record, so this recomputes the fighting
        // capacity with GetPetLocalData() null.
        for (eng::Ref* r : *player->getPetsArray()) static_cast<cvPet*>(r)->FreshFightingCapacity();
        // One set collects the ids of all three calls and is not looked at afterwards. Most
        // results in this method are dropped in the same way, because the check is that each query
        // gets through.
        std::set<int> ids;
        player->GetPetBaseIdToSet(ids);
        player->GetPetEnemyBaseIdToSet(ids);
        player->GetPetSkillIdToSet(ids);
        player->GetEquipArrayToSell(0);
        player->GetEquipArrayToSell(1);
        player->GetEquipListByType(0);
        player->GetMysteriousGoodsByType(0);
        player->GetActiveSkills();
        // The filler 0xFFFFFFFF reads as -1 once it is held in a 32-bit int. Asking for -1 thus
        // looks for the very ids the maximal messages carried, here and in GetFYSNumByLocalId
        // below.
        player->GetSSPetByLvAndId(-1, -1);
        player->IniLiangChe();
        player->GetCheMapId(1, 5);
        player->GetCommonTipsCtrller()->CheckShilinggeTips();
        player->GetCommonTipsCtrller()->RemoveStoreNewaddList(3);
        player->GetCommonTipsCtrller()->CheckStoreFull();
        cvBag* bag = player->GetBag();
        bag->GetUnUsedEquipmentArrayWithPetType(1);
        bag->GetUnUsedEquipmentArrayWithColorType(1);
        bag->GetHunyuArrayButNumNoZero();
        bag->GetFYSNumByLocalId(-1, -1);
        // Any text the parses kept from a maximal message is 1000 letters long, so this also tries
        // the text building with oversized parts.
        player->ToString();
    }

    // As a member it is built before SetUp runs, so it is already in place while the player is
    // created and the messages are fed.
    eng::testing::LogCapture logs;
    kxPlayer* player = nullptr;
};

TEST_F(MaximalMessagesTest, EmptyMessagesChangeNothingAndBreakNothing) {
    feedEveryParse(false);
    queryEverything();
    // feed runs ParsePetInfo twice, and each run adds a pet even without an id. ParsePetEnemyInfo
    // gets a pet message twice as well, yet the count is 2 and not 4, so enemy pets are kept
    // apart.
    EXPECT_EQ(player->GetPetCount(), 2) << "a pet message always makes a pet";
    EXPECT_EQ(player->GetBag()->GetGoodsArray()->count(), 0u);
    EXPECT_EQ(player->getVecFriendList().size(), 0u);
}

TEST_F(MaximalMessagesTest, MaximalMessagesWithUnknownIdsBreakNothing) {
    feedEveryParse(true);
    queryEverything();
    EXPECT_EQ(player->GetBag()->GetGoodsArray()->count(), 0u) << "goods of unknown kinds are dropped";
    EXPECT_EQ(player->GetBag()->GetEquipmentArray()->count(), 0u) << "the same ids are in the delete list";
    EXPECT_EQ(player->getVecFriendList().size(), 0u) << "every id added twice was removed twice";
    // The count equals one top-level list of 300, although the parse ran twice: the second run
    // does not add another 300 to the first. Entries are not merged by id either, as the filler
    // has at most three different ids for a list.
    EXPECT_EQ(player->GetKillList().size(), 300u);
    for (eng::Ref* r : *player->getPetsArray()) {
        cvPet* pet = static_cast<cvPet*>(r);
        // A pet with an unknown id is kept without a table record, whereas goods of unknown kinds
        // are dropped. Code that reads GetPetLocalData() has to expect null.
        EXPECT_EQ(pet->GetPetLocalData(), nullptr);
        EXPECT_EQ(pet->getPetSkills()->count(), 0u);
    }
    // Unknown skills are not dropped in silence: the failed lookup leaves this line in the log.
    EXPECT_TRUE(logs.contains("can not find skillid"));
}

}  // namespace
