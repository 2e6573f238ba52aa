// One server message of N entries into the player's collections, and one of
// 10 N, side by side in every iteration (SideBySide.h), each applied to a
// record of its own that already holds N (or 10 N) entries:
//   RoleSkills     1180: every held skill replaced and half of them removed
//                  by system id;
//   Equipment      1081: every held piece replaced, half of them deleted;
//   Goods          1080: N / 2 new stacks, then N / 4 held stacks and the
//                  first N / 4 of the new ones emptied (count 0);
//   StarChapters   1321, UserSummaries 1031, Market 1201, Constellations
//                  1320, Lottery 1130: every held record named again;
//   Tasks          1160: every held task named, half of them finished (state 4);
//   Merchant       1022: the whole listing of a shop asked for, naming half
//                  the held goods and N / 2 new ones (the other half goes);
//   Invitations    1142: N ids, half of them pending already;
//   FriendIds      1141: N ids added (half of them friends already), N / 2 deleted;
//   PetStream      1041: N / 4 updates of one pet each, each replacing a held
//                  pet (every fourth), which moves to the end.
// Only the message is timed (the holder is filled before it and goes after
// it). An update linear in its entries gives a ratio of about 10, the goal
// is at most 12. See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ServerPet.h"
#include "SideBySide.h"
#include "SummaryReporter.h"
#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"
#include "screens/friends/FriendSystem.h"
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
#include "state/mgr/kxActorMgr.h"

namespace {

constexpr int kFew = 2000;
constexpr int kMany = 10 * kFew;
constexpr int kFirstId = 100000;
constexpr int kGoodsTableId = 3001;     // a consumable: the bag keeps it
constexpr int kMerchantTableId = 1;     // a product of the merchant's shop 0
constexpr int kMerchantShop = 0;

// 0 .. count - 1: a message lists the records in the order the holder
// keeps them, as the server sends them. (In a shuffled order every entry
// also misses the processor's caches once the larger holder outgrows them,
// a cost of the memory, not of the update, that would blur the ratio.)
std::vector<int> inOrder(int count) {
    std::vector<int> offsets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) offsets[static_cast<size_t>(i)] = i;
    return offsets;
}

uint32_t idOf(int offset) { return static_cast<uint32_t>(kFirstId + offset); }

// One size of a case: it fills a fresh holder (untimed), applies the
// message (timed) and checks the outcome; the seconds of the message, or -1
// when the outcome is wrong.
using Run = std::function<double()>;
// The run of a case for a size; made once per size, messages included.
using MakeRun = std::function<Run(int count)>;

// Times `apply` on a fresh player that `fill` has filled; `check` on the
// player after it. The player goes with the pool after, untimed.
template <class Fill, class Apply, class Check>
double onPlayer(Fill fill, Apply apply, Check check) {
    kxPlayer* player = kxPlayer::Create();
    if (!player) return -1;
    fill(player);
    const double start = bench::now();
    apply(player);
    const double spent = bench::now() - start;
    const bool right = check(player);
    eng::AutoreleasePool::current().clear();
    return right ? spent : -1;
}

unsigned int countOf(const eng::Array* array) { return array ? array->count() : 0; }

// ---- 1180 role skills ----
cl::CltRoleSkillData skillData(int offset, uint32_t level) {
    cl::CltRoleSkillData data;
    data.set_sys_id(idOf(offset));
    data.set_type(1);
    data.set_cur_level(level);
    data.set_effect(10);
    data.set_open_flag(1);
    return data;
}

Run roleSkills(int count) {
    auto update = std::make_shared<cl::CltRoleSkillUpdate>();
    for (int offset : inOrder(count)) *update->add_data() = skillData(offset, 2);
    for (int offset : inOrder(count)) {
        if (offset % 2 == 0) update->add_sys_id(idOf(offset));
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                eng::Array* skills = eng::Array::createWithCapacity(static_cast<unsigned int>(count));
                for (int i = 0; i < count; ++i) {
                    kxSkill* skill = kxSkill::Create();
                    skill->ParseCltRoleSkillData(skillData(i, 1));
                    skills->addObject(skill);
                }
                p->setSkillArray(skills);
            },
            [update](kxPlayer* p) { p->ParseCltRoleSkillUpdate(*update); },
            [count](kxPlayer* p) { return p->GetSkillCount() == count / 2; });
    };
}

// ---- 1081 equipment ----
void fillEquipment(cl::EquipmentData* data, int offset, uint32_t grade) {
    data->set_id(idOf(offset));
    data->set_sys_id(4002);
    data->set_grade(grade);
    data->set_class_(1);
    data->set_lock(0);
    data->set_host_id(0);
    cl::CltItem* attr = data->add_base_attr();
    attr->set_label(1);
    attr->set_value(100);
}

Run equipment(int count) {
    auto update = std::make_shared<cl::CltEquipmentUpdate>();
    for (int offset : inOrder(count)) fillEquipment(update->add_equipment_data(), offset, 2);
    for (int offset : inOrder(count)) {
        if (offset % 2 == 1) update->add_clt_del_equipment_id(idOf(offset));
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::EquipmentData data;
                    fillEquipment(&data, i, 1);
                    cvEquipItem* item = cvEquipItem::Create();
                    item->ParseCltEquips(data);
                    p->GetBag()->GetEquipmentArray()->addObject(item);
                }
            },
            [update](kxPlayer* p) { p->ParseBagEquipments(*update); },
            [count](kxPlayer* p) {
                return countOf(p->GetBag()->GetEquipmentArray()) == static_cast<unsigned>(count / 2);
            });
    };
}

// ---- 1080 goods ----
void fillGoods(cl::GoodsData* data, int offset, uint32_t number) {
    data->set_id(idOf(offset));
    data->set_sys_id(kGoodsTableId);
    data->set_repeat_num(number);
}

Run goods(int count) {
    // Held stacks are offsets 0 .. count - 1, new ones count .. count * 3 / 2 - 1.
    auto update = std::make_shared<cl::CltGoodsUpdate>();
    for (int i = 0; i < count / 2; ++i) fillGoods(update->add_goods_data(), count + i, 3);
    for (int i = 0; i < count / 4; ++i) fillGoods(update->add_goods_data(), i, 0);
    for (int i = 0; i < count / 4; ++i) fillGoods(update->add_goods_data(), count + i, 0);
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::GoodsData data;
                    fillGoods(&data, i, 1);
                    cvGoodsItem* item = cvGoodsItem::Create();
                    item->ParseCltGoods(data);
                    p->GetBag()->GetGoodsArray()->addObject(item);
                }
            },
            [update](kxPlayer* p) { p->ParseBagGoods(*update); },
            [count](kxPlayer* p) {
                return countOf(p->GetBag()->GetGoodsArray()) == static_cast<unsigned>(count) &&
                       p->GetBag()->GetNewAddItemList().size() == static_cast<size_t>(count / 4);
            });
    };
}

// ---- 1321 star chapters ----
Run starChapters(int count) {
    auto update = std::make_shared<cl::CltStarChapterUpdate>();
    for (int offset : inOrder(count)) {
        cl::CltStarChapter* data = update->add_data();
        data->set_star_chapter_id(idOf(offset));
        data->set_glory_cond_id(1);
        data->set_boss_role_id(7);
        data->set_victory_times(2);
        data->set_state(1);
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::CltStarChapter data;
                    data.set_star_chapter_id(idOf(i));
                    data.set_glory_cond_id(1);
                    data.set_boss_role_id(7);
                    data.set_victory_times(1);
                    data.set_state(0);
                    kxSkyLv* level = kxSkyLv::Create();
                    level->ParseCltkxSkyLvData(data);
                    p->addSkyLvArray(level);
                }
            },
            [update](kxPlayer* p) { p->ParseCltSkyLvUpdata(*update); },
            [count](kxPlayer* p) { return countOf(p->getSkyLvArray()) == static_cast<unsigned>(count); });
    };
}

// ---- 1031 user summaries ----
void fillSimple(cl::CltUserSimple* simple, int offset, uint32_t level) {
    simple->set_role_id(idOf(offset));
    simple->set_user_id(idOf(offset));
    simple->set_name("player");
    simple->set_figure(1);
    simple->set_levle(level);
    simple->set_fighe(100);
    simple->set_medal(0);
    simple->set_last_login_time(0);
    simple->set_level_rank(0);
    simple->set_fight_rank(0);
    simple->set_online(1);
}

Run userSummaries(int count) {
    auto reply = std::make_shared<cl::CltUserSimpleRep>();
    for (int offset : inOrder(count)) fillSimple(reply->add_simple_list(), offset, 2);
    return [reply, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::CltUserSimple simple;
                    fillSimple(&simple, i, 1);
                    cvRoleCache* cache = cvRoleCache::Create();
                    cache->ParseCltUserSimple(simple);
                    p->AddRoleCache(cache);
                }
            },
            [reply](kxPlayer* p) { p->ParseCltUserSimpleUpdate(*reply); },
            [count](kxPlayer* p) { return p->GetRoleCacheCount() == count; });
    };
}

// ---- 1160 tasks ----
Run tasks(int count) {
    auto update = std::make_shared<cl::CltTaskUpdate>();
    for (int offset : inOrder(count)) {
        cl::CltTaskData* data = update->add_data();
        data->set_task_id(idOf(offset));
        data->set_count(3);
        data->set_state_flag(offset % 2 == 0 ? 4 : 2);
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::CltTaskData data;
                    data.set_task_id(idOf(i));
                    data.set_count(1);
                    data.set_state_flag(2);
                    kxTask* task = kxTask::Create();
                    task->ParseCltTaskData(data);
                    p->AddTask(task);
                }
            },
            [update](kxPlayer* p) { p->OnParseCltTaskUpdate(*update); },
            [count](kxPlayer* p) { return countOf(p->getTaskList()) == static_cast<unsigned>(count / 2); });
    };
}

// ---- 1201 market ----
Run market(int count) {
    auto update = std::make_shared<cl::CltTradeMarketUpdate>();
    for (int offset : inOrder(count)) {
        cl::CltTradeMarket* entry = update->add_list();
        entry->set_id(idOf(offset));
        entry->set_buy(20);
        entry->set_sell(10);
        entry->set_stop(0);
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    StockInfo* stock = StockInfo::create();
                    stock->setItemId(static_cast<int>(idOf(i)));
                    p->AddStock(stock);
                }
            },
            [update](kxPlayer* p) { p->ParseCltTradeMarketUpdate(*update); },
            [count](kxPlayer* p) { return countOf(p->getStockArray()) == static_cast<unsigned>(count); });
    };
}

// ---- 1022 merchant ----
Run merchant(int count) {
    // Held goods 0 .. count - 1 of shop 0; the listing names the odd ones
    // and count / 2 new ones.
    auto update = std::make_shared<cl::CltOtherProductUpdate>();
    std::vector<int> named;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 1) named.push_back(i);
    }
    for (int i = 0; i < count / 2; ++i) named.push_back(count + i);
    for (int offset : named) {
        cl::OtherProductData* data = update->add_data();
        data->set_id(idOf(offset));
        data->set_sys_id(kMerchantTableId);
        data->set_buys(1);
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    MysteriousManInfo* goods = MysteriousManInfo::create();
                    goods->setMysteryGoodsSysId(kMerchantTableId);
                    goods->setMysteryGoodsId(static_cast<int>(idOf(i)));
                    goods->LoadMysteriousProductData();
                    p->addMysteryGoods(goods);
                }
                p->ExpectMysteriousListing(kMerchantShop);
            },
            [update](kxPlayer* p) { p->ParseCltMysteriousProductUpdate(*update); },
            [count](kxPlayer* p) { return countOf(p->getMysteryGoodsArray()) == static_cast<unsigned>(count); });
    };
}

// ---- 1320 constellations ----
Run constellations(int count) {
    auto update = std::make_shared<cl::CltConstellationUpdate>();
    for (int offset : inOrder(count)) {
        cl::CltConstellation* data = update->add_data();
        data->set_constellation_id(idOf(offset));
        data->set_reset_count(2);
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::CltConstellation data;
                    data.set_constellation_id(idOf(i));
                    data.set_reset_count(1);
                    kxStarrySky* sky = kxStarrySky::Create();
                    sky->ParseCltStarrySkyData(data);
                    p->addStarrySkyArray(sky);
                }
            },
            [update](kxPlayer* p) { p->ParseCltStarrySkyUpdata(*update); },
            [count](kxPlayer* p) { return countOf(p->getStarrySkyArray()) == static_cast<unsigned>(count); });
    };
}

// ---- 1130 lottery ----
Run lottery(int count) {
    auto update = std::make_shared<cl::CltLotteryUpdate>();
    for (int offset : inOrder(count)) {
        cl::CltLotteryData* data = update->add_data();
        data->set_sys_id(idOf(offset));
        data->set_last_draw_time_sec(100);
        data->set_free_count(2);
    }
    return [update, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::CltLotteryData data;
                    data.set_sys_id(idOf(i));
                    data.set_last_draw_time_sec(0);
                    data.set_free_count(1);
                    kxLottery* record = kxLottery::Create();
                    record->ParseCltLotteryData(data);
                    p->addChouKaArray(record);
                }
            },
            [update](kxPlayer* p) { p->ParseCltLotteryUpdata(*update); },
            [count](kxPlayer* p) { return countOf(p->getChoukaArray()) == static_cast<unsigned>(count); });
    };
}

// ---- 1142 invitations ----
Run invitations(int count) {
    // Pending: 0 .. count - 1; the message names the odd ones and count / 2 new ones.
    auto list = std::make_shared<cl::CltUint32List>();
    std::vector<int> named;
    for (int i = 1; i < count; i += 2) named.push_back(i);
    for (int i = 0; i < count / 2; ++i) named.push_back(count + i);
    for (int offset : named) list->add_role_id_list(idOf(offset));
    return [list, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) p->AddOffline(static_cast<int>(idOf(i)));
                kxActorMgr::GetInst()->AddPlayer(p);
            },
            [list](kxPlayer*) { FriendSystem::OnResponseCltUint32ListForInvite(*list); },
            [count](kxPlayer* p) {
                kxActorMgr::GetInst()->RemoveActorByID(p->getActorId(), kxActorMgr::kPlayers);
                return p->getOffLineFriends().size() == static_cast<size_t>(count + count / 2);
            });
    };
}

// ---- 1141 friend ids ----
Run friendIds(int count) {
    auto update = std::make_shared<cl::CltFriendUpdate>();
    std::vector<int> added;
    for (int i = 1; i < count; i += 2) added.push_back(i);
    for (int i = 0; i < count / 2; ++i) added.push_back(count + i);
    for (int offset : added) update->mutable_friend_add()->add_role_id_list(idOf(offset));
    for (int offset : inOrder(count)) {
        if (offset % 2 == 0) update->mutable_friend_del()->add_role_id_list(idOf(offset));
    }
    auto held = std::make_shared<cl::CltFriendUpdate>();
    for (int i = 0; i < count; ++i) held->mutable_friend_add()->add_role_id_list(idOf(i));
    return [update, held, count] {
        return onPlayer([held](kxPlayer* p) { p->ParseCltUint32List(*held); },
                        [update](kxPlayer* p) { p->ParseCltUint32List(*update); },
                        [count](kxPlayer* p) { return p->getVecFriendList().size() == static_cast<size_t>(count); });
    };
}

// ---- 1041 a stream of one-pet updates ----
Run petStream(int count) {
    auto stream = std::make_shared<std::vector<cl::CltPetUpdate>>();
    // Every fourth pet, each in an update of its own.
    for (int i = 0; i < count / 4; ++i) {
        stream->emplace_back();
        FillServerPet(stream->back().add_clt_pet(), idOf(4 * i), 2);
    }
    return [stream, count] {
        return onPlayer(
            [count](kxPlayer* p) {
                for (int i = 0; i < count; ++i) {
                    cl::CltPet message;
                    FillServerPet(&message, idOf(i), 1);
                    cvPet* pet = cvPet::Create();
                    pet->ParseCltPet(message);
                    p->AddPet(pet);
                }
            },
            [stream](kxPlayer* p) {
                for (const cl::CltPetUpdate& update : *stream) p->ParsePetUpdate(update);
            },
            [count](kxPlayer* p) { return p->GetPetCount() == count; });
    };
}

struct Case {
    const char* name;
    const char* what;
    MakeRun make;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"RoleSkills", "1180 role skills", roleSkills},
        {"Equipment", "1081 equipment", equipment},
        {"Goods", "1080 goods", goods},
        {"StarChapters", "1321 star chapters", starChapters},
        {"UserSummaries", "1031 user summaries", userSummaries},
        {"Tasks", "1160 tasks", tasks},
        {"Market", "1201 market", market},
        {"Merchant", "1022 merchant", merchant},
        {"Constellations", "1320 constellations", constellations},
        {"Lottery", "1130 lottery", lottery},
        {"Invitations", "1142 invitations", invitations},
        {"FriendIds", "1141 friend ids", friendIds},
        {"PetStream", "1041 one-pet updates", petStream},
    };
    return all;
}

void SideBySide(benchmark::State& state, const Case& c) {
    // The messages of both sizes are made once per case.
    static std::map<std::string, std::vector<Run>> made;
    std::vector<Run>& runs = made[c.name];
    if (runs.empty()) runs = {c.make(kFew), c.make(kMany)};
    bench::countFewAndMany(state, bench::inTurnTimedByParts(state, runs), "the message left another outcome");
}

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("One message of %d entries to a holder of %d, and one of %d to a holder of %d:\n", kFew, kFew,
                kMany, kMany);
    for (const Case& c : cases()) {
        std::printf("  %-22s %6d: %s ms  %6d: %s ms  many / few %s (goal: at most 12)\n", c.what, kFew,
                    R::format(report.counter(c.name, "few_ms"), 1, 2).c_str(), kMany,
                    R::format(report.counter(c.name, "many_ms"), 1, 2).c_str(),
                    R::format(report.counter(c.name, "ratio")).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The heap keeps what the holders of one iteration freed for the next:
    // given back to the system and taken again, the pages of the larger
    // holder would cost their faults in its message.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    eng::setLogSink([](const std::string&) {});
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    CXmlReader::GetInstance()->Read();
    for (const Case& c : cases()) bench::registerCase(c.name, [&c](benchmark::State& state) { SideBySide(state, c); });
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
