// The player's collections: the update messages, their keys and queries,
// and the grain-cart cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EntityFixture.h"
#include "engine/Array.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/StockInfo.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"

namespace {

// Adds one player to the shared entity fixture, whose services write down the calls that the
// player makes to the screens. The tests feed the player with protocol messages and read the
// collections back.
class CollectionsTest : public EntityTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the player lives entirely within the
        // environment that the base prepares.
        EntityTest::SetUp();
        player = kxPlayer::Create();
        player->retain();
    }
    void TearDown() override {
        player->release();
        EntityTest::TearDown();
    }
    // Position and level are not fields of the message but entries of its attribute list, under
    // label 19 for the position and label 14 for the level. Position 0 stands for a pet outside
    // the formation.
    static void fillPet(cl::CltPet* pet, uint32_t id, uint32_t sysId, uint32_t position, uint32_t level = 1) {
        pet->set_role_id(1);
        pet->set_pet_id(id);
        pet->set_sys_id(sysId);
        cl::CltItem* wz = pet->add_attr_list();
        wz->set_label(19);
        wz->set_value(position);
        cl::CltItem* lv = pet->add_attr_list();
        lv->set_label(14);
        lv->set_value(level);
    }
    template <class T, class Key>
    static std::vector<int> keys(const eng::Array* array, Key key) {
        // Turns an array into the list of its keys, so that content and order are compared in one
        // check. T must be the real type of the elements, since the cast is unchecked; a null
        // array gives an empty list, just as an empty array does.
        std::vector<int> out;
        if (!array) return out;
        for (eng::Ref* r : *array) out.push_back(key(static_cast<T*>(r)));
        return out;
    }
    std::vector<int> petIds() const {
        return keys<cvPet>(player->getPetsArray(), [](const cvPet* p) { return p->getPetThisId(); });
    }

    // Owned through the retain in SetUp and released in TearDown.
    kxPlayer* player = nullptr;
};

TEST_F(CollectionsTest, APetUpdateReplacesByIdMovingThePetToTheEndAndRemovesListedIds) {
    cl::CltPetUpdate update;
    fillPet(update.add_clt_pet(), 1, 1001, 1);
    fillPet(update.add_clt_pet(), 2, 1002, 0);
    fillPet(update.add_clt_pet(), 3, 1003, 2);
    EXPECT_TRUE(player->ParsePetUpdate(update));
    EXPECT_EQ(petIds(), (std::vector<int>{1, 2, 3}));
    // The card screen is told once for the whole update, not once for each of its three pets.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"card info"}));

    cl::CltPetUpdate change;
    fillPet(change.add_clt_pet(), 1, 1001, 3, 9);
    // Pet 2 is held and goes; 77 is not held and is passed over without stopping the update.
    change.add_clt_del_pet_id(2);
    change.add_clt_del_pet_id(77);
    // While this state is set, the pets are still updated but the card screen gets no call, so the
    // number of calls stays at one.
    player->setCurrentPetUpdateSate(1);
    player->ParsePetUpdate(change);
    EXPECT_EQ(petIds(), (std::vector<int>{3, 1}));
    EXPECT_EQ(player->GetPetById(1)->GetPetProperty(PET_ATTR_PROPERTY_LV), 9);
    EXPECT_EQ(services.calls.size(), 1u) << "the card screen is not refreshed while the state is set";
    // Pets 3 and 1 are in positions 2 and 3, so both count for the formation.
    EXPECT_EQ(player->GetFormationPetsCount(), 2);
    EXPECT_EQ(player->GetPetCount(), 2);
    EXPECT_EQ(player->GetPetById(2), nullptr);
    EXPECT_FALSE(player->RemovePetById(2));

    cl::CltPet single;
    fillPet(&single, 3, 1003, 0);
    player->ParsePetInfo(single);
    // Pet 3 is now held twice. Such doubles are possible through single messages, which is why the
    // cases further down define what an update does with them.
    EXPECT_EQ(petIds(), (std::vector<int>{3, 1, 3})) << "a pet message appends without replacing";
    EXPECT_FALSE(player->AddPet(nullptr));
    EXPECT_FALSE(player->UpdatePet(nullptr));

    // The selection is a mark on the pet itself, so clearing it leaves the list as it was.
    player->GetPetById(1)->Selected();
    player->ClearAllSelectedPet();
    EXPECT_FALSE(player->GetPetById(1)->IsSelected());
    player->CleanupPetList();
    EXPECT_EQ(player->GetPetCount(), 0);
}

// Pets are told apart by instance id and level: {id, level}.
using PetMark = std::pair<int, int>;

// One run of a pet update: the state before, the message, and the order expected afterwards. The
// same cases drive both the whole update and the calls for one pet at a time.
struct PetUpdateCase {
    // Also becomes the name of the test, stripped to its letters and digits, so two cases must
    // still differ after that.
    const char* name;
    std::vector<PetMark> held;     // given by pet messages, which append without replacing
    std::vector<PetMark> listed;   // the update's pets, in order
    std::vector<int> removed;      // the update's removed ids
    std::vector<PetMark> after;    // the own pets afterwards, in order
};

// Each listed pet takes the place of the first own pet with its id (or is
// added) at the end, then each removed id takes the first own pet with it; a
// lookup answers the first pet of an id.
const PetUpdateCase kPetUpdateCases[] = {
    {"new pets are appended", {{1, 1}}, {{2, 1}, {3, 1}}, {}, {{1, 1}, {2, 1}, {3, 1}}},
    {"a replaced pet moves to the end", {{1, 1}, {2, 1}, {3, 1}}, {{2, 5}}, {}, {{1, 1}, {3, 1}, {2, 5}}},
    {"an id listed twice: the second replaces the first", {{1, 1}, {2, 1}}, {{1, 5}, {1, 6}}, {},
     {{2, 1}, {1, 6}}},
    {"a new id listed twice", {{1, 1}}, {{9, 1}, {9, 2}}, {}, {{1, 1}, {9, 2}}},
    {"of a doubled pet the first is replaced", {{1, 1}, {2, 1}, {1, 2}}, {{1, 5}}, {},
     {{2, 1}, {1, 2}, {1, 5}}},
    {"a doubled pet listed twice: both are replaced", {{1, 1}, {1, 2}, {2, 1}}, {{1, 5}, {1, 6}}, {},
     {{2, 1}, {1, 5}, {1, 6}}},
    {"a doubled pet listed three times: the third replaces the first new one", {{1, 1}, {1, 2}, {2, 1}},
     {{1, 5}, {1, 6}, {1, 7}}, {}, {{2, 1}, {1, 6}, {1, 7}}},
    {"a removed id takes the replaced pet", {{1, 1}, {2, 1}}, {{1, 5}}, {1}, {{2, 1}}},
    {"a removed id takes the first of a doubled pet", {{3, 1}, {4, 1}, {3, 2}}, {}, {3}, {{4, 1}, {3, 2}}},
    {"an id removed three times takes both and no more", {{3, 1}, {3, 2}, {4, 1}}, {}, {3, 3, 3}, {{4, 1}}},
    {"an id listed twice and removed once leaves none", {}, {{9, 1}, {9, 2}}, {9}, {}},
    {"an unknown removed id changes nothing", {{1, 1}}, {{2, 1}}, {77}, {{1, 1}, {2, 1}}},
    {"a mixed update", {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {4, 1}}, {{2, 5}, {5, 1}, {3, 5}, {2, 6}}, {4, 1},
     {{2, 5}, {5, 1}, {3, 5}, {2, 6}}},
};

// Runs a test body once for each case on top of the collection fixture. The helpers translate
// between the short marks of the cases and real pets.
class PetUpdateTest : public CollectionsTest, public ::testing::WithParamInterface<PetUpdateCase> {
protected:
    // System id and position are fixed, as just the id and the level tell the pets of a case
    // apart.
    static void fillMarked(cl::CltPet* pet, const PetMark& mark) {
        fillPet(pet, static_cast<uint32_t>(mark.first), 1001, 0, static_cast<uint32_t>(mark.second));
    }
    // The case's held pets, each by a pet message.
    void hold(const std::vector<PetMark>& held) {
        // Single pet messages are used because an update would replace pets with equal ids, and
        // the doubles that several cases start from could not be set up.
        for (const PetMark& mark : held) {
            cl::CltPet pet;
            fillMarked(&pet, mark);
            player->ParsePetInfo(pet);
        }
    }
    std::vector<PetMark> marks() const {
        std::vector<PetMark> out;
        // Reads the array in its order and keeps doubles. The array is used without a null check,
        // so the player must have one.
        for (eng::Ref* r : *player->getPetsArray()) {
            const cvPet* pet = static_cast<cvPet*>(r);
            out.emplace_back(pet->getPetThisId(), pet->GetPetProperty(PET_ATTR_PROPERTY_LV));
        }
        return out;
    }
};

// GoogleTest finds this by the type of its argument and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const PetUpdateCase& c, std::ostream* out) { *out << c.name; }

TEST_P(PetUpdateTest, KeepsTheOrderTheFirstMatchAndTheDoubles) {
    const PetUpdateCase& c = GetParam();
    hold(c.held);
    // Stops at once if the starting state is not the one described, since the result would then
    // say nothing about the update.
    ASSERT_EQ(marks(), c.held);
    // A lookup before the update: the index is built of the held pets.
    if (!c.held.empty()) {
        EXPECT_NE(player->GetPetById(c.held.front().first), nullptr);
    }
    cl::CltPetUpdate update;
    for (const PetMark& mark : c.listed) fillMarked(update.add_clt_pet(), mark);
    for (int id : c.removed) update.add_clt_del_pet_id(static_cast<uint32_t>(id));
    // The mixed case shows the order of work. From 1, 2, 3, 2, 4 the listed pets 2, 5, 3, 2 each
    // take out the first own pet with their id and go to the end, which gives 1, 4, 2, 5, 3, 2.
    // The second listed 2 finds the older double before the new one. Then the removed ids 4 and 1
    // leave 2, 5, 3, 2.
    player->ParsePetUpdate(update);
    EXPECT_EQ(marks(), c.after);
    EXPECT_EQ(player->GetPetCount(), static_cast<int>(c.after.size()));
    // Every id answers its first pet; an id without pets answers null.
    std::set<int> ids{77};
    for (const PetMark& mark : c.held) ids.insert(mark.first);
    for (const PetMark& mark : c.listed) ids.insert(mark.first);
    for (int id : ids) {
        // The expected answer is worked out from the case by a plain search from the front,
        // independent of the player's index.
        const auto first =
            std::find_if(c.after.begin(), c.after.end(), [id](const PetMark& m) { return m.first == id; });
        const cvPet* pet = player->GetPetById(id);
        if (first == c.after.end()) {
            EXPECT_EQ(pet, nullptr) << "id " << id;
        } else {
            ASSERT_NE(pet, nullptr) << "id " << id;
            EXPECT_EQ(pet->GetPetProperty(PET_ATTR_PROPERTY_LV), first->second) << "id " << id;
            // The level alone could match by chance, so the pointer is compared as well: the
            // lookup must answer the very object at that place in the array.
            EXPECT_EQ(pet, player->getPetsArray()->objectAtIndex(static_cast<unsigned int>(first - c.after.begin())))
                << "id " << id;
        }
    }
}

// The same results one pet at a time, through UpdatePet and RemovePetById.
TEST_P(PetUpdateTest, UpdatePetAndRemovePetByIdGiveTheSame) {
    const PetUpdateCase& c = GetParam();
    hold(c.held);
    for (const PetMark& mark : c.listed) {
        cl::CltPet message;
        fillMarked(&message, mark);
        cvPet* pet = cvPet::Create();
        pet->ParseCltPet(message);
        // True comes back both when a pet was replaced and when the id was new and the pet was
        // just added.
        EXPECT_TRUE(player->UpdatePet(pet));
    }
    for (int id : c.removed) {
        // Asked before the removal, because afterwards the first pet with this id is gone. For the
        // case that removes id 3 three times the answers are true, true and false.
        const bool had = player->GetPetById(id) != nullptr;
        EXPECT_EQ(player->RemovePetById(id), had) << "id " << id;
    }
    EXPECT_EQ(marks(), c.after);
}

// GoogleTest allows letters, digits and underscores in these names, so spaces and punctuation are
// dropped: "new pets are appended" becomes "newpetsareappended".
INSTANTIATE_TEST_SUITE_P(Cases, PetUpdateTest, ::testing::ValuesIn(kPetUpdateCases),
                         [](const ::testing::TestParamInfo<PetUpdateCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

// The index by id follows the array however it changes: a pet added or
// taken out of the array itself, the array emptied or replaced, a held
// pet's id changed.
TEST_F(CollectionsTest, PetLookupsFollowEveryChangeOfTheArray) {
    cl::CltPetUpdate update;
    fillPet(update.add_clt_pet(), 1, 1001, 0);
    fillPet(update.add_clt_pet(), 2, 1002, 0);
    player->ParsePetUpdate(update);
    cvPet* first = player->GetPetById(1);
    ASSERT_NE(first, nullptr);
    cvPet* other = cvPet::Create();
    other->setPetThisId(3);
    // Inserted into the array directly, past the player's own methods, and at the front. The
    // lookup must still find it, so the index cannot rely on the player's calls alone.
    player->getPetsArray()->insertObject(other, 0);
    EXPECT_EQ(player->GetPetById(3), other);
    player->getPetsArray()->removeObject(first);
    EXPECT_EQ(player->GetPetById(1), nullptr);
    // The array does not change here, just the id of a pet in it. The old id must stop answering
    // and the new one must find the same object.
    other->setPetThisId(4);
    EXPECT_EQ(player->GetPetById(3), nullptr);
    EXPECT_EQ(player->GetPetById(4), other);
    eng::Array* replaced = eng::Array::create();
    cvPet* lone = cvPet::Create();
    lone->setPetThisId(2);
    replaced->addObject(lone);
    // Pet 2 exists in the old and the new array as two different objects; the lookup must give the
    // new one, and pet 4, left behind in the old array, must not be found.
    player->setPetsArray(replaced);
    EXPECT_EQ(player->GetPetById(2), lone);
    EXPECT_EQ(player->GetPetById(4), nullptr);
    EXPECT_TRUE(player->RemovePetById(2));
    EXPECT_EQ(player->GetPetCount(), 0);
    EXPECT_EQ(player->GetPetById(2), nullptr);
    // Without an array the lookup answers null, the removal false and the count 0, so callers need
    // not check for it first.
    player->setPetsArray(nullptr);
    EXPECT_EQ(player->GetPetById(2), nullptr);
    EXPECT_FALSE(player->RemovePetById(2));
    EXPECT_EQ(player->GetPetCount(), 0);
}

TEST_F(CollectionsTest, TheRaidPetIsTheChosenOneOrTheFirst) {
    // Without pets there is no first one to fall back on, and the answer is null.
    EXPECT_EQ(player->GetCurSelectPetForLC(), nullptr);
    cl::CltPetUpdate update;
    fillPet(update.add_clt_pet(), 5, 1001, 0);
    fillPet(update.add_clt_pet(), 6, 1002, 0);
    player->ParsePetUpdate(update);
    EXPECT_EQ(player->GetCurSelectPetForLC()->getPetThisId(), 5);
    player->setCurPetId(6);
    EXPECT_EQ(player->GetCurSelectPetForLC()->getPetThisId(), 6);
    // An id that is not held, such as that of a pet since removed, falls back to the first pet and
    // not to null.
    player->setCurPetId(99);
    EXPECT_EQ(player->GetCurSelectPetForLC()->getPetThisId(), 5);
}

TEST_F(CollectionsTest, OpponentPetsAndTheIdSetsForPreloading) {
    for (uint32_t id : {11u, 12u}) {
        cl::CltPet pet;
        // Ids 11 and 12 become system ids 1001 and 1002. Pet 11 stands at position 4 and pet 12 at
        // 0, which decides below which of them is preloaded.
        fillPet(&pet, id, 1000 + id - 10, id == 11 ? 4 : 0);
        player->ParsePetEnemyInfo(pet);
    }
    cl::CltPetUpdate own;
    fillPet(own.add_clt_pet(), 1, 1005, 1);
    fillPet(own.add_clt_pet(), 2, 1006, 0);
    player->ParsePetUpdate(own);
    EXPECT_EQ(player->GetPetEnemyById(12)->getPetBaseId(), 1002);
    std::set<int> ids;
    player->GetPetBaseIdToSet(ids);
    // Pet 2 at position 0 is left out, so resources are collected for the pets of the formation
    // alone. The same holds for the opponent's pets below.
    EXPECT_EQ(ids, (std::set<int>{1005}));
    // The collecting methods add to the given set and do not empty it, so a caller can gather
    // several sources in one set or has to clear it in between.
    ids.clear();
    player->GetPetEnemyBaseIdToSet(ids);
    EXPECT_EQ(ids, (std::set<int>{1001}));
    player->setCurPetId(2);
    player->GetPetBaseIdForLC(ids);
    // The 1001 of the call before is still in the set, and the chosen pet adds its 2 beside it.
    EXPECT_EQ(ids, (std::set<int>{1001, 2}));
    player->ClearupPetEnemy();
    EXPECT_EQ(player->GetPetEnemyById(12), nullptr);
}

TEST_F(CollectionsTest, RoleSkillsAreReplacedInPlaceBySystemIdAndRemovedByIt) {
    // Fills one skill entry; effect and open flag are the same for all, since the tests tell
    // skills apart by system id, type and level.
    auto data = [](cl::CltRoleSkillUpdate& update, uint32_t sysId, uint32_t type, uint32_t level) {
        cl::CltRoleSkillData* skill = update.add_data();
        skill->set_sys_id(sysId);
        skill->set_type(type);
        skill->set_cur_level(level);
        skill->set_effect(0);
        skill->set_open_flag(1);
    };
    cl::CltRoleSkillUpdate update;
    data(update, 1, 1, 1);
    data(update, 2, 2, 1);
    data(update, 3, 3, 1);
    player->ParseCltRoleSkillUpdate(update);
    auto sysIds = [this] {
        return keys<kxSkill>(player->getSkillArray(), [](const kxSkill* s) { return s->getSkillSysId(); });
    };
    EXPECT_EQ(sysIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(player->GetSkillByType(2)->getSkillCurLV(), 1);

    cl::CltRoleSkillUpdate change;
    data(change, 2, 2, 5);
    // The removals name system ids. Skill 1 goes, and 44, which is not held, is ignored.
    change.add_sys_id(1);
    change.add_sys_id(44);
    player->ParseCltRoleSkillUpdate(change);
    // Skill 2 keeps its place before skill 3 although it was replaced. Pets and role summaries
    // move to the end instead.
    EXPECT_EQ(sysIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(player->GetSkillByType(2)->getSkillCurLV(), 5);
    EXPECT_EQ(player->GetSkillCount(), 2);
    EXPECT_EQ(player->GetActiveSkills()->count(), 0u);
    // A skill has two separate slots: the tree slot is searched by GetSkillBySlot and the panel
    // slot by GetUsingSkillBySlot. Different numbers are used so that a mix-up would be found.
    player->GetSkillByType(3)->setTreeSlot(4);
    player->GetSkillByType(3)->setPanelSlot(1);
    player->GetSkillByType(3)->setSkillId(30);
    EXPECT_EQ(player->GetSkillBySlot(4)->getSkillSysId(), 3);
    EXPECT_EQ(player->GetUsingSkillBySlot(1)->getSkillSysId(), 3);
    std::set<int> ids;
    player->GetPetSkillIdToSet(ids);
    // Skill 2 has no skill id yet and puts its 0 into the set, so the set may hold an id that
    // names no skill.
    EXPECT_EQ(ids, (std::set<int>{0, 30}));
    // This removal goes by the skill id 30, not by the system id 3 as the update message does.
    EXPECT_TRUE(player->RemoveSkillById(30));
    EXPECT_EQ(player->GetSkillById(30), nullptr);
    EXPECT_FALSE(player->AddSkill(nullptr));
    player->CleanupSkillList();
    EXPECT_EQ(player->GetSkillCount(), 0);
}

TEST_F(CollectionsTest, TheSingleRoleSkillRecordIsMadeWhenItsFirstMessageComes) {
    // Null until the first message, so a caller has to expect a player without a record.
    EXPECT_EQ(player->GetRoleSkill(), nullptr);
    cl::CltRoleSkillData data;
    data.set_sys_id(4);
    data.set_type(9);
    data.set_cur_level(2);
    data.set_effect(1);
    data.set_open_flag(0);
    EXPECT_TRUE(player->ParseRoleSkillData(data));
    ASSERT_NE(player->GetRoleSkill(), nullptr);
    EXPECT_EQ(player->GetRoleSkill()->getSkillSysId(), 4);
    data.set_cur_level(3);
    kxSkill* record = player->GetRoleSkill();
    player->ParseRoleSkillData(data);
    // The second message fills the same object again, so a pointer taken earlier remains good and
    // shows the new level.
    EXPECT_EQ(player->GetRoleSkill(), record);
    EXPECT_EQ(record->getSkillCurLV(), 3);
}

TEST_F(CollectionsTest, ARoleSummaryReplacesTheCachedOneWhichMovesToTheEnd) {
    cl::CltUserSimpleRep reply;
    for (uint32_t id : {7u, 8u, 9u}) {
        cl::CltUserSimple* simple = reply.add_simple_list();
        simple->set_role_id(id);
        simple->set_name("r" + std::to_string(id));
    }
    player->ParseCltUserSimpleUpdate(reply);
    cl::CltUserSimpleRep again;
    cl::CltUserSimple* simple = again.add_simple_list();
    simple->set_role_id(7);
    simple->set_name("renamed");
    player->ParseCltUserSimpleUpdate(again);
    // The renamed summary of role 7 leaves its place at the front and is added at the end.
    // Positions therefore shift with an update, and an index should not be kept across one.
    EXPECT_EQ(keys<cvRoleCache>(player->getRoleCacheArray(), [](const cvRoleCache* c) { return c->getRoleId(); }),
              (std::vector<int>{8, 9, 7}));
    EXPECT_EQ(player->GetRoleCacheById(7)->getName(), "renamed");
    EXPECT_EQ(player->GetRoleCacheByIndex(0)->getRoleId(), 8);
    // Three summaries are held, so 3 is the first index past the end. It answers null, and so does
    // a negative one.
    EXPECT_EQ(player->GetRoleCacheByIndex(3), nullptr);
    EXPECT_EQ(player->GetRoleCacheByIndex(-1), nullptr);
    EXPECT_TRUE(player->RemoveRoleCacheById(8));
    EXPECT_EQ(player->GetRoleCacheCount(), 2);
}

TEST_F(CollectionsTest, TheArenaLogAppendsEveryEntry) {
    cl::CltPvpLogUpdate update;
    for (uint32_t i = 1; i <= 2; ++i) {
        cl::CltPvpleLog* log = update.add_pvp_log_list();
        log->set_role_id(i);
        log->set_atk_role_id(10 * i);
        log->set_def_role_id(20 * i);
        log->set_result(1);
        log->set_medal(3);
        log->set_point(4);
        log->set_create_time(500);
    }
    player->ParseCltPvpLogUpdate(update);
    player->ParseCltPvpLogUpdate(update);
    // The same message given twice leaves four entries: log entries are not matched by an id, so a
    // repeated message shows twice until the log is cleared.
    ASSERT_EQ(player->getRolePvpLogArray()->count(), 4u);
    PvpleLog* second = static_cast<PvpleLog*>(player->getRolePvpLogArray()->objectAtIndex(1));
    // The entry at index 1 is the second of the message, with attacker 10 * 2 and defender 20 * 2.
    EXPECT_EQ(second->getPvpleLogAttackRoleId(), 20);
    EXPECT_EQ(second->getPvpleLogDefRoleId(), 40);
    EXPECT_EQ(second->getPvpleLogCreateTime(), 500);
    player->ClearUpLog();
    EXPECT_EQ(player->getRolePvpLogArray()->count(), 0u);
}

TEST_F(CollectionsTest, MarketStocksAreNamedFromTheirRecordAndRefreshedInPlace) {
    // Trade records: 1 equipment 4002 (tab 1), 2 goods 3201 (tab 2), 3 goods 3301 (tab 2), 4 equipment 4005 (tab 1).
    auto market = [](std::vector<std::array<uint32_t, 3>> entries) {
        // Each triple holds the trade id, the price to buy and the price to sell; the stop flag
        // stays 0.
        cl::CltTradeMarketUpdate update;
        for (const auto& e : entries) {
            cl::CltTradeMarket* stock = update.add_list();
            stock->set_id(e[0]);
            stock->set_buy(e[1]);
            stock->set_sell(e[2]);
            stock->set_stop(0);
        }
        return update;
    };
    // Trade id 9 has no record in the table. Its stock is kept all the same, with system id 0 and
    // an empty name.
    player->ParseCltTradeMarketUpdate(market({{2, 50, 40}, {1, 300, 250}, {9, 1, 1}, {3, 9, 8}}));
    player->ParseCltTradeMarketUpdate(market({{1, 310, 260}}));
    auto tradeIds = [](const eng::Array* a) {
        return keys<StockInfo>(a, [](const StockInfo* s) { return s->getItemId(); });
    };
    // The second message refreshed trade 1 in its place, so the order of the first message
    // remains.
    EXPECT_EQ(tradeIds(player->getStockArray()), (std::vector<int>{2, 1, 9, 3}));
    EXPECT_EQ(player->GetStockById(1)->getEquipName(), "Iron Gloves");
    EXPECT_EQ(player->GetStockById(2)->getEquipName(), "Ruby Soul Jade");
    EXPECT_EQ(player->GetStockById(9)->getSysId(), 0);
    EXPECT_EQ(player->GetStockById(9)->getEquipName(), "");
    // These lookups take the id of the thing itself, 4002, and not trade id 1. The first answers
    // the buying price and the second the selling price, both from the refreshed stock.
    EXPECT_EQ(player->GetItemPriceByItemId(4002), 310);
    EXPECT_EQ(player->GetGoodsPriceByItemId(4002), 260);
    EXPECT_EQ(player->GetTradeIdById(3301), 3);
    // Item 4005 has a trade record, but no stock was sent for it, and the price is 0.
    EXPECT_EQ(player->GetItemPriceByItemId(4005), 0);
    EXPECT_EQ(tradeIds(player->GetEquipListByType(2)), (std::vector<int>{2, 3}));
    EXPECT_EQ(tradeIds(player->GetEquipListByType(1)), (std::vector<int>{1}));

    cl::CltGoodsUpdate goods;
    // The goods 3201 and 3301 are on the market, while 3001 has no stock and must be missing from
    // the list to sell.
    for (auto e : {std::make_pair(21u, 3201u), std::make_pair(22u, 3301u), std::make_pair(23u, 3001u)}) {
        cl::GoodsData* data = goods.add_goods_data();
        data->set_id(e.first);
        data->set_sys_id(e.second);
        data->set_repeat_num(1);
    }
    player->ParseBagGoods(goods);
    cl::CltEquipmentUpdate equipment;
    for (auto e : {std::make_pair(31u, 4002u), std::make_pair(32u, 4001u), std::make_pair(33u, 4002u)}) {
        cl::EquipmentData* data = equipment.add_equipment_data();
        data->set_id(e.first);
        data->set_sys_id(e.second);
        data->set_grade(1);
        data->set_class_(1);
        data->set_lock(0);
        data->set_host_id(0);
    }
    player->ParseBagEquipments(equipment);
    // Tab 0 lists the bag's equipment and tab 1 its goods, in both cases just what the market
    // trades. Both pieces of 4002 appear, as the list is of single items and not of kinds.
    EXPECT_EQ(keys<cvEquipItem>(player->GetEquipArrayToSell(0), [](const cvEquipItem* e) { return e->getId(); }),
              (std::vector<int>{31, 33}));
    EXPECT_EQ(keys<cvGoodsItem>(player->GetEquipArrayToSell(1), [](const cvGoodsItem* g) { return g->GetUniqueId(); }),
              (std::vector<int>{21, 22}));
    EXPECT_TRUE(player->RemoveStockById(9));
    EXPECT_FALSE(player->RemoveStockById(9));
}

TEST_F(CollectionsTest, AnAskedForListingDropsTheGoodsOfItsShopThatItNoLongerNames) {
    auto update = [](std::vector<std::array<uint32_t, 3>> entries) {
        // Each triple holds the id of the entry, the product it sells and the times bought. The
        // product record decides to which shop type the entry belongs.
        cl::CltOtherProductUpdate u;
        for (const auto& e : entries) {
            cl::OtherProductData* data = u.add_data();
            data->set_id(e[0]);
            data->set_sys_id(e[1]);
            data->set_buys(e[2]);
        }
        return u;
    };
    auto goodsIds = [](const eng::Array* a) {
        return keys<MysteriousManInfo>(a, [](const MysteriousManInfo* g) { return g->getMysteryGoodsId(); });
    };
    // Products 3 and 4 are of shop type 1, products 1 and 2 of type 0.
    player->ParseCltMysteriousProductUpdate(update({{1, 3, 0}, {2, 4, 0}, {3, 1, 0}}));
    // The expectation is noted for shop type 1 when its listing is asked for. It is what allows
    // the next update of that shop to drop entries; other updates add or refresh.
    player->ExpectMysteriousListing(1);
    EXPECT_TRUE(player->IsMysteriousListingExpected(1));
    // An update of another shop leaves the expectation and the goods alone.
    player->ParseCltMysteriousProductUpdate(update({{3, 2, 1}}));
    EXPECT_EQ(goodsIds(player->getMysteryGoodsArray()), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(player->IsMysteriousListingExpected(1));
    // The listing of shop 1 names entries 2 and 7: entry 1 goes, entry 3 (type 0) stays.
    player->ParseCltMysteriousProductUpdate(update({{2, 4, 1}, {7, 3, 0}}));
    // Entry 2 is refreshed in its place and entry 7 is added at the end. Leaving the old entries
    // in would offer goods that the shop no longer has.
    EXPECT_EQ(goodsIds(player->getMysteryGoodsArray()), (std::vector<int>{2, 3, 7}));
    EXPECT_EQ(goodsIds(player->GetMysteriousGoodsByType(1)), (std::vector<int>{2, 7}));
    EXPECT_EQ(player->GetMysteriousGoodsById(2)->getMysteryGoodsBuys(), 1);
    // The listing came: later updates only refresh.
    EXPECT_FALSE(player->IsMysteriousListingExpected(1));
    // Names entry 7 alone, like a listing would, yet entry 2 stays, since no listing is expected
    // any more.
    player->ParseCltMysteriousProductUpdate(update({{7, 3, 1}}));
    EXPECT_EQ(goodsIds(player->GetMysteriousGoodsByType(1)), (std::vector<int>{2, 7}));
}

TEST_F(CollectionsTest, MerchantDrawConstellationAndChapterRecordsRefreshInPlace) {
    cl::CltOtherProductUpdate merchant;
    for (auto e : {std::array<uint32_t, 3>{1, 1, 0}, std::array<uint32_t, 3>{2, 3, 0}, std::array<uint32_t, 3>{3, 9, 0}}) {
        cl::OtherProductData* data = merchant.add_data();
        data->set_id(e[0]);
        data->set_sys_id(e[1]);
        data->set_buys(e[2]);
    }
    player->ParseCltMysteriousProductUpdate(merchant);
    // Changes the entry in the message and sends it alone: entry 1 now sells product 4 and was
    // bought twice, while entries 2 and 3 are not mentioned.
    merchant.mutable_data(0)->set_buys(2);
    merchant.mutable_data(0)->set_sys_id(4);
    cl::CltOtherProductUpdate first;
    *first.add_data() = merchant.data(0);
    player->ParseCltMysteriousProductUpdate(first);
    auto goodsIds = [](const eng::Array* a) {
        return keys<MysteriousManInfo>(a, [](const MysteriousManInfo* g) { return g->getMysteryGoodsId(); });
    };
    EXPECT_EQ(goodsIds(player->getMysteryGoodsArray()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(player->GetMysteriousGoodsById(1)->getMysteryGoodsBuys(), 2);
    // Entry 1 counts for shop type 1 through its new product 4, so the product is looked up again
    // on a refresh.
    EXPECT_EQ(goodsIds(player->GetMysteriousGoodsByType(1)), (std::vector<int>{1, 2}));
    // Product 9 has no record. The entry is still held, so users of its product data must check
    // for null.
    EXPECT_EQ(player->GetMysteriousGoodsById(3)->GetMysteriousProductData(), nullptr);

    cl::CltLotteryUpdate lottery;
    for (uint32_t kind : {1u, 2u, 1u}) {
        cl::CltLotteryData* data = lottery.add_data();
        data->set_sys_id(kind);
        data->set_last_draw_time_sec(100 * kind);
        data->set_free_count(kind);
    }
    // Kind 1 comes twice in the message; its second entry gets another count so that the later one
    // can be seen to win.
    lottery.mutable_data(2)->set_free_count(9);
    player->ParseCltLotteryUpdata(lottery);
    EXPECT_EQ(player->getChoukaArray()->count(), 2u);
    EXPECT_EQ(player->GetLotteryById(1)->getFreecount(), 9);

    cl::CltConstellationUpdate skies;
    for (uint32_t id : {3u, 4u, 3u}) {
        cl::CltConstellation* data = skies.add_data();
        data->set_constellation_id(id);
        // The size is read after the entry was added, so the first entry for sky 3 gets 1 and the
        // last gets 3. The 3 expected below proves that the later entry refreshed the earlier one.
        data->set_reset_count(id == 3 ? skies.data_size() : 0);
    }
    player->ParseCltStarrySkyUpdata(skies);
    EXPECT_EQ(keys<kxStarrySky>(player->getStarrySkyArray(), [](const kxStarrySky* s) { return s->getSkyId(); }),
              (std::vector<int>{3, 4}));
    EXPECT_EQ(player->GetStarrySkyById(3)->getResetCount(), 3);

    cl::CltStarChapterUpdate chapters;
    for (uint32_t id : {301u, 302u}) {
        cl::CltStarChapter* data = chapters.add_data();
        data->set_star_chapter_id(id);
        data->set_glory_cond_id(1);
        data->set_boss_role_id(5);
        data->set_victory_times(0);
        data->set_state(2);
        // The pets get the ids 361 and 362, one for each chapter, so a pet can be looked for in
        // the wrong chapter too.
        fillPet(data->add_boss_pets(), 60 + id, 1004, 2);
    }
    player->ParseCltSkyLvUpdata(chapters);
    // This mark is set on the record and is not part of the message. It survives the next update
    // because the record is refreshed and not made anew.
    player->GetSkyLvById(301)->setSkyIsRongY(1);
    chapters.mutable_data(0)->set_victory_times(4);
    player->ParseCltSkyLvUpdata(chapters);
    EXPECT_EQ(player->getSkyLvArray()->count(), 2u);
    EXPECT_EQ(player->GetSkyLvById(301)->getVictoryTimes(), 4);
    EXPECT_EQ(player->GetSkyLvById(301)->getSkyIsRongY(), 1);
    ASSERT_NE(player->GetSSPetByLvAndId(302, 362), nullptr);
    EXPECT_EQ(player->GetSSPetByLvAndId(302, 362)->getPetBaseId(), 1004);
    // Both parts of the key must fit: pet 361 exists, but in chapter 301, and chapter 303 is not
    // held at all.
    EXPECT_EQ(player->GetSSPetByLvAndId(302, 361), nullptr);
    EXPECT_EQ(player->GetSSPetByLvAndId(303, 362), nullptr);
}

TEST_F(CollectionsTest, FriendsAreAddedOnceAndRemovedByTheirIds) {
    cl::CltFriendUpdate update;
    // Friend 5 is added twice and also removed in the same message. The additions are applied
    // first, since otherwise 5 would remain, and the double is dropped, so one removal is enough.
    // The unknown 9 changes nothing.
    for (uint32_t id : {5u, 6u, 5u, 7u}) update.mutable_friend_add()->add_role_id_list(id);
    update.mutable_friend_del()->add_role_id_list(5);
    update.mutable_friend_del()->add_role_id_list(9);
    player->ParseCltUint32List(update);
    EXPECT_EQ(player->getVecFriendList(), (std::vector<int>{6, 7}));
    // A friend already listed comes again: still one entry.
    cl::CltFriendUpdate again;
    again.mutable_friend_add()->add_role_id_list(6);
    player->ParseCltUint32List(again);
    EXPECT_EQ(player->getVecFriendList(), (std::vector<int>{6, 7}));
    // A message with neither part is accepted and leaves the list alone.
    EXPECT_TRUE(player->ParseCltUint32List(cl::CltFriendUpdate()));
    player->AddOffline(6);
    // The offline list does not look for doubles, unlike the friend list, so adding 6 twice gives
    // two entries.
    player->AddOffline(6);
    EXPECT_EQ(player->getOffLineFriends(), (std::vector<int>{6, 6}));
    player->ClearOfflineList();
    EXPECT_TRUE(player->getOffLineFriends().empty());
    // The setter replaces the whole list and does not append to it.
    player->setOffLineFriends({1, 2});
    EXPECT_EQ(player->getOffLineFriends(), (std::vector<int>{1, 2}));
}

TEST_F(CollectionsTest, ACombineReplyGoesToTheBagScreenAndTheBagAndStoreTakeTheirUpdates) {
    cl::CltCombineRep reply;
    for (auto e : {std::make_pair(1u, 1001u), std::make_pair(2u, 4003u)}) {
        cl::CltItem* item = reply.add_combine_item();
        item->set_label(e.first);
        item->set_value(e.second);
    }
    player->ParseFYSCombine(reply);
    // The reply is not stored with the player: each item is handed to the bag screen as label and
    // value, in the order of the message.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"synthesis 1,1001", "synthesis 2,4003"}));
    cl::CltProductUpdate products;
    cl::ProductData* bought = products.add_product_data();
    bought->set_sys_id(2);
    bought->set_buys(4);
    // The count is kept by the store that the player holds, under the product's system id, so it
    // is read back from there.
    player->ParseStoreHavedBuyCount(products);
    EXPECT_EQ(player->GetStore()->GetLlimitThingHavedBuyCount(2), 4);
}

TEST_F(CollectionsTest, TheCartTablesGiveSlotsAndRows) {
    // The tables hold ten carts each, 10001 to 10010 for mode 1 and 10101 to 10110 for mode 2, and
    // the slot is the place within the table, from 0 to 9. An id outside both, such as 10011 or
    // 10100, gives 10, which is one past the last slot and must not be used as an index.
    EXPECT_EQ(kxPlayer::GetPosById(10001), 0);
    EXPECT_EQ(kxPlayer::GetPosById(10105), 4);
    EXPECT_EQ(kxPlayer::GetPosById(10110), 9);
    EXPECT_EQ(kxPlayer::GetPosById(10011), 10);
    EXPECT_EQ(kxPlayer::GetPosById(10100), 10);
    EXPECT_EQ(kxPlayer::GetModeById(10010), 1);
    EXPECT_EQ(kxPlayer::GetModeById(10105), 2);
    // Mode 0 stands for an id of neither table.
    EXPECT_EQ(kxPlayer::GetModeById(10111), 0);
}

TEST_F(CollectionsTest, TheRaidCacheHoldsTheBeatenCartsFirstThenFreeOnesSixInAll) {
    // Without any beaten cart both rows are filled with six free ones out of ten.
    player->IniLiangChe();
    for (int mode = 1; mode <= 2; ++mode) {
        const std::vector<CheData_s>& row = player->GetCheData(mode);
        ASSERT_EQ(row.size(), 6u) << "mode " << mode;
        // Strictly ascending slots also prove that no cart was taken twice.
        for (size_t i = 1; i < row.size(); ++i) EXPECT_LT(row[i - 1].pos, row[i].pos) << "free slots ascend";
        for (const CheData_s& e : row) {
            EXPECT_FALSE(e.isKill);
            // Id and slot must agree: slot 4 is cart 10005 in mode 1 and cart 10105 in mode 2.
            EXPECT_EQ(e.id, (mode == 1 ? 10001 : 10101) + e.pos);
        }
    }
    // Only the range is checked, as the rules here do not fix which of the ten carts fills the
    // first place.
    EXPECT_GE(player->GetCheMapId(1, 0), 10001);
    EXPECT_LE(player->GetCheMapId(1, 0), 10010);
    // A row has the indexes 0 to 5. An index past either end and an unknown mode answer 0, which
    // is no cart id.
    EXPECT_EQ(player->GetCheMapId(1, 6), 0);
    EXPECT_EQ(player->GetCheMapId(1, -1), 0);
    EXPECT_EQ(player->GetCheMapId(3, 0), 0);

    cl::CltRobberyRep robbery;
    // Sent out of order on purpose: beaten carts keep the order of the reply, while free ones are
    // sorted by slot. 10104 belongs to the other mode and 77 to none.
    for (uint32_t id : {10003u, 10007u, 10001u, 10104u, 77u}) robbery.add_robbery_id(id);
    player->ParseCltRobberyRep(robbery);
    // The rows are built again after the reply, since a new list of beaten carts has to be worked
    // into them.
    player->IniLiangChe();
    const std::vector<CheData_s>& row = player->GetCheData(1);
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0].id, 10003);
    EXPECT_EQ(row[1].id, 10007);
    EXPECT_EQ(row[2].id, 10001);
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i].isKill, i < 3);
    EXPECT_EQ(player->GetKillCount(1), 3);
    EXPECT_EQ(player->GetKillCount(2), 1);
    // The slots follow from the ids in the order of the reply: 10003 - 10001 = 2, then 6, then 0.
    EXPECT_EQ(player->GetKillPosByMode(1), (std::vector<int>{2, 6, 0}));
    EXPECT_TRUE(player->GetIsKillById(1, 10007));
    // Cart 10107 has the same slot 6 as the beaten 10007 but is of the other table, so the check
    // goes by id and not by slot.
    EXPECT_FALSE(player->GetIsKillById(1, 10107));
    EXPECT_TRUE(player->GetCheData(0).empty()) << "an id of neither table names no cart and is skipped";

    // A reply replaces the list of beaten carts, so an empty one clears it.
    player->ParseCltRobberyRep(cl::CltRobberyRep());
    EXPECT_TRUE(player->GetKillList().empty());
}

TEST_F(CollectionsTest, MoreThanSixBeatenCartsInARowLeaveNoFreeOnes) {
    // Starts one above the six places of a row and ends at ten, the whole table, where no free
    // cart is left to choose.
    for (int kills : {7, 8, 10}) {
        // A new player for each count, as AddKillList adds to what is there and the kills of an
        // earlier round would be counted again.
        kxPlayer* raider = kxPlayer::Create();
        for (int i = 0; i < kills; ++i) raider->AddKillList(10101 + i);
        raider->IniLiangChe();
        // The limit of six applies to filling up with free carts. Beaten ones are all shown, so
        // code that reads a row must go by its size and not assume six.
        EXPECT_EQ(raider->GetCheData(2).size(), static_cast<size_t>(kills)) << kills << " kills";
        EXPECT_EQ(raider->GetKillCount(2), kills);
        // The other row has no beaten carts and still gets its six free ones.
        EXPECT_EQ(raider->GetCheData(1).size(), 6u);
    }
}

}  // namespace
