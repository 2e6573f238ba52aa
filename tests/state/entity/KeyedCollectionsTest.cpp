// Every collection that a server message updates by id, through the same
// messages: the order and the contents after adds, replacements and
// removals, read between the messages and not, are what the collection's
// own rule gives (a replaced pet or summary moves to the end, the other
// records are refreshed in place; a removal takes the first of its id).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EntityFixture.h"
#include "engine/Array.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/StockInfo.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"
#include "state/entity/kxTask.h"

namespace {

// A record as the test sees it: its id and the one number the messages set.
using Entry = std::pair<int, int>;
using Entries = std::vector<Entry>;

// How a collection takes a message.
enum class Rule {
    kMovesToEnd,  // a listed record replaces the held one, which moves to the end
    kInPlace,     // a listed record refreshes the held one where it stands
    kListedOnce,  // an id list: an id already held is not listed again
};

// One collection: how a message of entries and removed ids reaches it, and
// how its records read back, in order. `value` is never 0 in a listed entry.
struct Kind {
    // More than a label: removes() and expected() compare this text to choose a kind's behaviour,
    // and the test's name is made from it, so a renamed kind has to be changed there as well.
    const char* name;
    Rule rule;
    // Builds one message, with listed entries ahead of removals, and gives it to the player. Kinds
    // whose message carries no removals ignore the second list.
    std::function<void(kxPlayer*, const Entries& listed, const std::vector<int>& removed)> send;
    // Reads through the player's own getters, so the result is the order that the rest of the game
    // would see.
    std::function<Entries(kxPlayer*)> read;
};

// The messages' id and count fields are unsigned, while the tests work with int; ids here are
// positive, so the conversion keeps their value.
uint32_t u(int value) { return static_cast<uint32_t>(value); }

// Reads a collection in its own order through two getters passed as member pointers. A null array
// counts as empty. The cast is unchecked, so T must be the type that the array really holds.
template <class T>
Entries readArray(const eng::Array* array, int (T::*id)() const, int (T::*value)() const) {
    Entries out;
    if (!array) return out;
    for (eng::Ref* r : *array) {
        const T* record = static_cast<const T*>(r);
        out.emplace_back((record->*id)(), (record->*value)());
    }
    return out;
}

// Reads the level that the pet message carries as an attribute with label 14.
int petLevel(const cvPet* pet) { return pet->GetPetProperty(PET_ATTR_PROPERTY_LV); }

const std::vector<Kind>& kinds() {
    // Built on the first call and kept for the whole run, so the reference handed out stays valid,
    // and other static objects can ask for it during start-up.
    static const std::vector<Kind> all = {
        {"pets", Rule::kMovesToEnd,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>& removed) {
             cl::CltPetUpdate update;
             for (const Entry& e : listed) {
                 cl::CltPet* pet = update.add_clt_pet();
                 pet->set_role_id(1);
                 pet->set_pet_id(u(e.first));
                 // The same table id for each pet, so that entries differ just in their pet id and
                 // level.
                 pet->set_sys_id(1001);
                 cl::CltItem* level = pet->add_attr_list();
                 level->set_label(14);
                 level->set_value(u(e.second));
             }
             // Removals travel in the same message as the listed pets, in a list of bare ids.
             for (int id : removed) update.add_clt_del_pet_id(u(id));
             p->ParsePetUpdate(update);
         },
         [](kxPlayer* p) {
             Entries out;
             // Walks the array itself, because the level comes from a getter with an argument,
             // which readArray's member pointers cannot express.
             for (eng::Ref* r : *p->getPetsArray()) {
                 const cvPet* pet = static_cast<cvPet*>(r);
                 out.emplace_back(pet->getPetThisId(), petLevel(pet));
             }
             return out;
         }},
        {"user summaries", Rule::kMovesToEnd,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>&) {
             // The removal list is left unnamed because this reply is not given any; the model
             // leaves them out too.
             cl::CltUserSimpleRep reply;
             for (const Entry& e : listed) {
                 cl::CltUserSimple* simple = reply.add_simple_list();
                 simple->set_role_id(u(e.first));
                 simple->set_levle(u(e.second));
             }
             p->ParseCltUserSimpleUpdate(reply);
         },
         [](kxPlayer* p) {
             return readArray(p->getRoleCacheArray(), &cvRoleCache::getRoleId, &cvRoleCache::getLevel);
         }},
        {"role skills", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>& removed) {
             cl::CltRoleSkillUpdate update;
             for (const Entry& e : listed) {
                 cl::CltRoleSkillData* data = update.add_data();
                 // Skills are identified by their table id, and the removals further down use the
                 // same number.
                 data->set_sys_id(u(e.first));
                 data->set_cur_level(u(e.second));
             }
             for (int id : removed) update.add_sys_id(u(id));
             p->ParseCltRoleSkillUpdate(update);
         },
         [](kxPlayer* p) { return readArray(p->getSkillArray(), &kxSkill::getSkillSysId, &kxSkill::getSkillCurLV); }},
        {"equipment", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>& removed) {
             cl::CltEquipmentUpdate update;
             for (const Entry& e : listed) {
                 cl::EquipmentData* data = update.add_equipment_data();
                 data->set_id(u(e.first));
                 // All pieces share one table id; the unique id tells them apart, and the grade
                 // serves as the number to compare.
                 data->set_sys_id(4002);
                 data->set_grade(u(e.second));
             }
             for (int id : removed) update.add_clt_del_equipment_id(u(id));
             p->ParseBagEquipments(update);
         },
         [](kxPlayer* p) {
             return readArray(p->GetBag()->GetEquipmentArray(), &cvEquipItem::getId, &cvEquipItem::getGrade);
         }},
        {"goods", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>& removed) {
             // A removal is a count of 0, after the listed stacks.
             cl::CltGoodsUpdate update;
             for (const Entry& e : listed) {
                 cl::GoodsData* data = update.add_goods_data();
                 data->set_id(u(e.first));
                 data->set_sys_id(3001);
                 data->set_repeat_num(u(e.second));
             }
             // A stack emptied here may also be listed earlier in the same message, as stack 1 is
             // in the fourth one; the count of 0 has to come later to win.
             for (int id : removed) {
                 cl::GoodsData* data = update.add_goods_data();
                 data->set_id(u(id));
                 data->set_sys_id(3001);
                 data->set_repeat_num(0);
             }
             p->ParseBagGoods(update);
         },
         [](kxPlayer* p) {
             return readArray(p->GetBag()->GetGoodsArray(), &cvGoodsItem::GetUniqueId, &cvGoodsItem::GetCount);
         }},
        {"tasks", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>& removed) {
             // A removal is a task taken (state 4) that has no table record
             // keeping it, after the listed tasks.
             cl::CltTaskUpdate update;
             for (const Entry& e : listed) {
                 cl::CltTaskData* data = update.add_data();
                 data->set_task_id(u(e.first));
                 data->set_count(u(e.second));
                 // A state that leaves the task in the list; state 4 below is the one that takes
                 // it out.
                 data->set_state_flag(2);
             }
             for (int id : removed) {
                 // The lookup sees the list as it was before this message. A task listed for the
                 // first time and removed in the same message would therefore keep its place, so
                 // the script must not contain that case for ids the player does not hold.
                 if (!p->GetTaskById(id)) continue;  // a new task taken would join the list
                 cl::CltTaskData* data = update.add_data();
                 data->set_task_id(u(id));
                 // The count held so far is repeated, so that the entry is an ordinary update
                 // apart from its state.
                 data->set_count(u(p->GetTaskById(id)->getTaskDoTimes()));
                 data->set_state_flag(4);
             }
             p->OnParseCltTaskUpdate(update);
         },
         [](kxPlayer* p) { return readArray(p->getTaskList(), &kxTask::getTaskId, &kxTask::getTaskDoTimes); }},
        {"market stocks", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>&) {
             // Stocks are listed but not removed here, so this collection keeps growing through
             // the script; the number compared is the amount bought.
             cl::CltTradeMarketUpdate update;
             for (const Entry& e : listed) {
                 cl::CltTradeMarket* stock = update.add_list();
                 stock->set_id(u(e.first));
                 stock->set_buy(u(e.second));
             }
             p->ParseCltTradeMarketUpdate(update);
         },
         [](kxPlayer* p) { return readArray(p->getStockArray(), &StockInfo::getItemId, &StockInfo::getTradeBuy); }},
        {"merchant goods", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>&) {
             cl::CltOtherProductUpdate update;
             for (const Entry& e : listed) {
                 cl::OtherProductData* data = update.add_data();
                 data->set_id(u(e.first));
                 // A fixed table id; the goods are told apart by their own id.
                 data->set_sys_id(1);
                 data->set_buys(u(e.second));
             }
             p->ParseCltMysteriousProductUpdate(update);
         },
         [](kxPlayer* p) {
             return readArray(p->getMysteryGoodsArray(), &MysteriousManInfo::getMysteryGoodsId,
                              &MysteriousManInfo::getMysteryGoodsBuys);
         }},
        {"card draws", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>&) {
             cl::CltLotteryUpdate update;
             for (const Entry& e : listed) {
                 cl::CltLotteryData* data = update.add_data();
                 // A draw has no separate unique id, so its table id is the key, and the free
                 // count is the number that changes.
                 data->set_sys_id(u(e.first));
                 data->set_free_count(u(e.second));
             }
             p->ParseCltLotteryUpdata(update);
         },
         [](kxPlayer* p) { return readArray(p->getChoukaArray(), &kxLottery::getSysId, &kxLottery::getFreecount); }},
        {"constellations", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>&) {
             cl::CltConstellationUpdate update;
             for (const Entry& e : listed) {
                 cl::CltConstellation* data = update.add_data();
                 // The reset count stands in as the changing number, since a constellation is
                 // matched by its id alone.
                 data->set_constellation_id(u(e.first));
                 data->set_reset_count(u(e.second));
             }
             p->ParseCltStarrySkyUpdata(update);
         },
         [](kxPlayer* p) {
             return readArray(p->getStarrySkyArray(), &kxStarrySky::getSkyId, &kxStarrySky::getResetCount);
         }},
        {"star chapters", Rule::kInPlace,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>&) {
             cl::CltStarChapterUpdate update;
             for (const Entry& e : listed) {
                 cl::CltStarChapter* data = update.add_data();
                 // Victory times play the part of the value here, and the chapter id that of the
                 // key.
                 data->set_star_chapter_id(u(e.first));
                 data->set_victory_times(u(e.second));
             }
             p->ParseCltSkyLvUpdata(update);
         },
         [](kxPlayer* p) { return readArray(p->getSkyLvArray(), &kxSkyLv::getSkyLvId, &kxSkyLv::getVictoryTimes); }},
        {"friends", Rule::kListedOnce,
         [](kxPlayer* p, const Entries& listed, const std::vector<int>& removed) {
             cl::CltFriendUpdate update;
             // The sub-message for additions comes into being with the first entry, so a message
             // with nothing listed carries no additions part. The same holds for removals on the
             // next line.
             for (const Entry& e : listed) update.mutable_friend_add()->add_role_id_list(u(e.first));
             for (int id : removed) update.mutable_friend_del()->add_role_id_list(u(id));
             p->ParseCltUint32List(update);
         },
         [](kxPlayer* p) {
             Entries out;
             // Friends are bare ids, so each is paired with 0, the same number that expected()
             // gives them.
             for (int id : p->getVecFriendList()) out.emplace_back(id, 0);
             return out;
         }},
    };
    return all;
}

// Whether a kind's message carries removals.
bool removes(const Kind& kind) {
    const std::string name = kind.name;
    // Kinds not named here are sent the script without its removals, so the model must leave them
    // out as well, or it would drop records that the player still holds.
    return name == "pets" || name == "role skills" || name == "equipment" || name == "goods" || name == "tasks" ||
           name == "friends";
}

// What the kind's rule makes of the held records and one message.
Entries expected(const Kind& kind, Entries held, const Entries& listed, const std::vector<int>& removed) {
    // Looked up afresh for each entry, because erasing or adding elements invalidates earlier
    // iterators into the vector.
    const auto first = [&held](int id) {
        return std::find_if(held.begin(), held.end(), [id](const Entry& e) { return e.first == id; });
    };
    // Entries are applied one by one, so an id listed twice in one message is handled twice. From
    // 1 to 5, the entries 3, 6, 1, 3 give 2, 4, 5, 6, 1, 3 when records move to the end, but 1, 2,
    // 3, 4, 5, 6 when they are refreshed in place; in both, 3 ends with its second value.
    for (const Entry& e : listed) {
        auto at = first(e.first);
        switch (kind.rule) {
            case Rule::kMovesToEnd:
                if (at != held.end()) held.erase(at);
                held.push_back(e);
                break;
            case Rule::kInPlace:
                if (at != held.end()) {
                    at->second = e.second;
                } else {
                    held.push_back(e);
                }
                break;
            case Rule::kListedOnce:
                if (at == held.end()) held.emplace_back(e.first, 0);
                break;
        }
    }
    // Removals come after the listed entries, so an id found in both is gone at the end.
    if (!removes(kind)) return held;
    for (int id : removed) {
        // A role skill's removal takes every skill of the id; the others the first.
        const bool every = std::string(kind.name) == "role skills";
        // Runs once for most kinds. For role skills it repeats until no record of the id is left,
        // and the break is then the way out; it also covers an id that is not held.
        do {
            auto at = first(id);
            if (at == held.end()) break;
            held.erase(at);
        } while (every);
    }
    return held;
}

// The messages every kind goes through, in this order.
struct Message {
    Entries listed;
    std::vector<int> removed;
    // Where this is false, the next message meets a collection whose order nobody has asked for
    // since the last change, which a collection that defers work has to handle as well.
    bool readAfter;  // the collection is read (its order asked for) after it
};

// Covers an id repeated within a message, the removal of an id not held, one listed and removed
// together, and ids that return after removal. After the third message, kinds refreshed in place
// with removals hold 1, 4, 5, 2, 7, while pets hold 4, 1, 2, 5, 7, so the two rules cannot be
// mistaken for each other. Changing a message changes what the later ones meet.
const std::vector<Message> kScript = {
    {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {}, false},
    {{{3, 2}, {6, 1}, {1, 2}, {3, 3}}, {2, 9}, false},
    {{{2, 4}, {5, 2}, {7, 1}}, {3, 6}, true},
    {{{1, 5}, {8, 2}}, {1, 4, 5}, false},
    {{{4, 3}, {1, 6}, {9, 1}}, {7}, true},
    {{}, {8, 9, 2, 4}, false},
    {{{2, 7}, {3, 7}, {2, 8}}, {}, true},
};

// Runs the script for one kind per test, with a new player each time, so no kind sees records left
// by another.
class KeyedCollectionsTest : public EntityTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        // The base comes first so that the services are registered before the player is created.
        EntityTest::SetUp();
        player = kxPlayer::Create();
        // The fixture holds its own reference, so the player lives through the whole test;
        // TearDown gives it back while the engine and the services are still in place.
        player->retain();
    }
    void TearDown() override {
        player->release();
        EntityTest::TearDown();
    }
    kxPlayer* player = nullptr;
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the raw bytes of
// a Kind instead of its name.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

TEST_P(KeyedCollectionsTest, EachMessageLeavesTheOrderItsRuleGives) {
    const Kind& kind = GetParam();
    Entries model;
    for (size_t step = 0; step < kScript.size(); ++step) {
        const Message& message = kScript[step];
        // The model is carried from message to message and never corrected from the player, so a
        // wrong order shows at the next read and is not hidden by it.
        model = expected(kind, model, message.listed, message.removed);
        kind.send(player, message.listed, message.removed);
        // The last message is read whatever its flag says, so the final state is compared even if
        // the script changes.
        if (message.readAfter || step + 1 == kScript.size()) {
            EXPECT_EQ(kind.read(player), model) << "after message " << step;
        }
    }
}

// The open home view checks for completed tasks once a message has updated
// held tasks, after its last entry, not once per task (each check reads
// every task).
TEST_F(KeyedCollectionsTest, ATaskUpdateAsksForTheCompletedTaskCheckOnceAfterItsLastEntry) {
    // Sends id and state pairs as one message and returns a copy of the calls made during it.
    // Clearing first keeps the calls of earlier messages out of the comparison.
    const auto update = [this](std::initializer_list<std::pair<int, int>> tasks) {
        cl::CltTaskUpdate message;
        for (const auto& t : tasks) {
            cl::CltTaskData* data = message.add_data();
            data->set_task_id(u(t.first));
            data->set_count(1);
            data->set_state_flag(u(t.second));
        }
        services.calls.clear();
        player->OnParseCltTaskUpdate(message);
        return services.calls;
    };
    const std::vector<std::string> once{"tasks"};
    // New tasks alone ask for no check, because no held task was updated.
    EXPECT_TRUE(update({{1, 2}, {2, 2}, {3, 2}}).empty());  // all new
    // Tasks 1 and 2 are held and updated, 4 is new, and 3 is taken and leaves the list; the four
    // entries together still give a single check.
    EXPECT_EQ(update({{1, 3}, {2, 3}, {4, 2}, {3, 4}}), once);
    // The second number is the state here, not the count: 3 is gone and 4 stands at the end.
    EXPECT_EQ(readArray(player->getTaskList(), &kxTask::getTaskId, &kxTask::getTaskState),
              (Entries{{1, 3}, {2, 3}, {4, 2}}));
    // A message without entries updates nothing, so there is no check.
    EXPECT_TRUE(update({}).empty());
    services.calls.clear();
    kxTask* task = kxTask::Create();
    task->setTaskId(4);
    task->setTaskState(3);
    // Called directly, outside a message, an update of the held task 4 asks for the check by
    // itself.
    player->UpdateTask(task);
    EXPECT_EQ(services.calls, once);
}

// The offline list answers whether it holds an id however it was filled.
TEST_F(KeyedCollectionsTest, TheOfflineListKnowsTheIdsItHolds) {
    // The same id is added twice on purpose; one lookup has to answer for it either way.
    player->AddOffline(5);
    player->AddOffline(5);
    EXPECT_TRUE(player->HasOffline(5));
    EXPECT_FALSE(player->HasOffline(6));
    // Setting the list replaces it whole. The lookup must follow, so 5 is no longer found and 7
    // is, although it was never added singly.
    player->setOffLineFriends({6, 7});
    EXPECT_FALSE(player->HasOffline(5));
    EXPECT_TRUE(player->HasOffline(7));
    EXPECT_EQ(player->getOffLineFriends(), (std::vector<int>{6, 7}));
    // Clearing has to empty both the list and what HasOffline answers from.
    player->ClearOfflineList();
    EXPECT_FALSE(player->HasOffline(6));
    EXPECT_TRUE(player->getOffLineFriends().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyedCollectionsTest, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             // GoogleTest test names may hold letters and digits but no spaces, so
                             // the other characters are dropped: "role skills" becomes
                             // "roleskills". Names of two kinds must still differ after this,
                             // since names within a suite have to be unique.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

}  // namespace
