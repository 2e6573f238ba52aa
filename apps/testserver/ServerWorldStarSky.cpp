// The star sky as the test server plays it: the chapters of the day's
// constellation (or of the first constellation that has chapters), each with
// a weak boss and a glory condition, drawn anew in table order on request;
// fights of open chapters, and their reports answered with the chapter's
// coins and rewards, and with its glory coins and rewards when the reported
// statistic meets the chapter's condition.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ServerReplies.h"
#include "ServerWorld.h"
#include "network/PacketId.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"

namespace testserver {

namespace {

// A star chapter's glory condition until one is drawn for it: the first of the table.
constexpr uint32_t kFirstGloryCondition = 1;
// The boss pet's place on the grid.
constexpr uint32_t kStarBossPlace = 5;

// The whole numbers of a list text such as "1,2,3".
std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> numbers;
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        numbers.push_back(std::atoi(text.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    return numbers;
}

}  // namespace

// Value type 1: the statistic is at least the single value; 2: it lies
// within the range, both ends included; 3: it is one of the listed values.
// Any other value type is never met.
bool ServerWorld::MeetsGloryCondition(const GloryConditionTable_s& condition, int statistic) {
    switch (condition.cond_value_type) {
        case 1:
            return statistic >= condition.cond_single_value;
        case 2:
            return statistic >= condition.cond_range_lower_value && statistic <= condition.cond_range_upper_value;
        case 3:
            for (int value : numbersOf(condition.cond_multi_value)) {
                if (value == statistic) return true;
            }
            return false;
        default:
            return false;
    }
}

uint32_t ServerWorld::GloryConditionOf(const Role& role, int chapter) const {
    auto drawn = role.starGlory.find(chapter);
    if (drawn != role.starGlory.end()) return drawn->second;
    return tables_.gloryConditions.empty() ? kFirstGloryCondition
                                           : static_cast<uint32_t>(tables_.gloryConditions.begin()->first);
}

std::vector<int> ServerWorld::StarChaptersOfToday() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    int constellation = local.tm_wday == 0 ? 7 : local.tm_wday;
    std::vector<int> ids;
    for (int pass = 0; pass < 2 && ids.empty(); ++pass) {
        if (pass == 1 && !tables_.starChapters.empty()) constellation = tables_.starChapters.begin()->second.constellation_id;
        for (const auto& entry : tables_.starChapters) {
            if (entry.second.constellation_id == constellation) ids.push_back(entry.first);
        }
    }
    return ids;
}

void ServerWorld::FillStarChapter(Role& role, int chapter, cl::CltStarChapter& message) {
    message.set_star_chapter_id(static_cast<uint32_t>(chapter));
    message.set_glory_cond_id(GloryConditionOf(role, chapter));
    message.set_boss_role_id(0);
    message.set_victory_times(0);
    message.set_state(role.starStates[chapter]);
    cl::CltUserSimple* boss = message.mutable_boss_info();
    boss->set_role_id(0);
    boss->set_name("Star Boss " + std::to_string(chapter));
    boss->set_figure(static_cast<uint32_t>(chapter % 5));
    boss->set_levle(1);
    boss->set_fighe(100);
    boss->set_user_id(0);
    boss->set_medal(0);
    boss->set_last_login_time(0);
    boss->set_level_rank(0);
    boss->set_fight_rank(0);
    boss->set_online(0);
    // One untrained pet of the pet table's first record in the middle of
    // the grid: a boss the starting team beats.
    if (tables_.pets.empty()) return;
    Pet pet = NewPet(tables_.pets.begin()->second, false);
    pet.formationPlace = kStarBossPlace;
    FillPet(role, pet, *message.add_boss_pets());
}

Reply ServerWorld::StarSky(Role& role, const cl::CltBattleQue& que) {
    Reply reply;
    const uint32_t subCmd = static_cast<uint32_t>(que.sub_cmd());
    const int chapter = static_cast<int>(que.append1());
    const auto sendChapters = [&](const std::vector<int>& ids) {
        auto update = std::make_unique<cl::CltStarChapterUpdate>();
        for (int id : ids) FillStarChapter(role, id, *update->add_data());
        add(reply, PACKET_ID_STAR_CHAPTER_UPDATE, std::move(update));
    };
    const auto openFromStart = [&] {
        role.starStates.clear();
        bool first = true;
        for (int id : StarChaptersOfToday()) {
            role.starStates[id] = first ? cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN : cl::STAR_CHAPTER_STATE_TYPE_NOT_OPEN;
            first = false;
        }
    };
    const auto sendAll = [&] {
        auto sky = std::make_unique<cl::CltConstellationUpdate>();
        cl::CltConstellation* progress = sky->add_data();
        const std::vector<int> today = StarChaptersOfToday();
        const auto record = today.empty() ? tables_.starChapters.end() : tables_.starChapters.find(today.front());
        progress->set_constellation_id(
            record == tables_.starChapters.end() ? 0u : static_cast<uint32_t>(record->second.constellation_id));
        progress->set_reset_count(role.starResets);
        add(reply, PACKET_ID_CONSTELLATION_UPDATE, std::move(sky));
        std::vector<int> ids;
        for (const auto& entry : role.starStates) ids.push_back(entry.first);
        sendChapters(ids);
    };
    switch (que.sub_cmd()) {
        case cl::BATTLE_TYPE_SLXK_QUE:
            if (role.starStates.empty()) openFromStart();
            sendAll();
            break;
        case cl::BATTLE_TYPE_SLXK_FIGHT: {
            auto state = role.starStates.find(chapter);
            if (state == role.starStates.end() || state->second == cl::STAR_CHAPTER_STATE_TYPE_NOT_OPEN) {
                reply.remark = "star-sky fight of chapter " + std::to_string(chapter) + ", which is not open";
                addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
                return reply;
            }
            role.starFight = chapter;
            break;
        }
        case cl::BATTLE_TYPE_SLXK_RES: {
            if (chapter == 0 || chapter != role.starFight) {
                reply.remark = "star-sky report of chapter " + std::to_string(chapter) + ", which was not fought";
                addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
                return reply;
            }
            role.starFight = 0;
            const bool won = que.append2() == 1;
            reply.remark = "star-sky report: chapter " + std::to_string(chapter) + ", won " +
                           std::to_string(que.append2()) + ", glory value " + std::to_string(que.append3());
            if (!won) break;
            std::vector<int> changed{chapter};
            role.starStates[chapter] = cl::STAR_CHAPTER_STATE_TYPE_VICTORY;
            for (auto& entry : role.starStates) {
                auto record = tables_.starChapters.find(entry.first);
                if (record != tables_.starChapters.end() && record->second.pre_chapter_id == chapter &&
                    entry.second == cl::STAR_CHAPTER_STATE_TYPE_NOT_OPEN) {
                    entry.second = cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN;
                    changed.push_back(entry.first);
                }
            }
            // The chapter's coins and rewards; with the glory goal met (the
            // statistic the client reports against the chapter's condition)
            // the glory coins and rewards too, and the chapter won with glory.
            auto record = tables_.starChapters.find(chapter);
            auto condition = tables_.gloryConditions.find(static_cast<int>(GloryConditionOf(role, chapter)));
            const bool glory = record != tables_.starChapters.end() && condition != tables_.gloryConditions.end() &&
                               MeetsGloryCondition(condition->second, static_cast<int>(que.append3()));
            if (glory) role.starStates[chapter] = cl::STAR_CHAPTER_STATE_TYPE_GLORY_VICTORY;
            reply.remark += glory ? ", glory goal met" : ", glory goal not met";
            sendChapters(changed);
            auto bonus = std::make_unique<cl::CltStarChapterBonus>();
            bonus->set_star_coin(record != tables_.starChapters.end() ? static_cast<uint32_t>(record->second.star_coin) : 0u);
            bonus->set_glory_star_coin(glory ? static_cast<uint32_t>(record->second.glory_star_coin) : 0u);
            if (record != tables_.starChapters.end()) {
                for (const std::vector<int>& entry : rewardEntries(record->second.bonus, 3)) {
                    addRewardItem(entry, bonus->mutable_pets(), bonus->mutable_goods(), bonus->mutable_equipments());
                }
            }
            if (glory) {
                for (const std::vector<int>& entry : rewardEntries(record->second.glory_bonus, 3)) {
                    addRewardItem(entry, bonus->mutable_glory_pets(), bonus->mutable_glory_goods(),
                                  bonus->mutable_glory_equipments());
                }
            }
            add(reply, PACKET_ID_Starry_sky_REP, std::move(bonus));
            break;
        }
        case cl::BATTLE_TYPE_SLXK_COND_REFRESH: {
            if (role.starStates.count(chapter) == 0) {
                reply.remark = "star-sky condition refresh of chapter " + std::to_string(chapter) + ", which is not shown";
                addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
                return reply;
            }
            // The next condition of the table, after the last the first.
            auto next = tables_.gloryConditions.upper_bound(static_cast<int>(GloryConditionOf(role, chapter)));
            if (next == tables_.gloryConditions.end()) next = tables_.gloryConditions.begin();
            if (next != tables_.gloryConditions.end()) role.starGlory[chapter] = static_cast<uint32_t>(next->first);
            reply.remark = "star-sky condition of chapter " + std::to_string(chapter) + ": " +
                           std::to_string(GloryConditionOf(role, chapter));
            sendChapters({chapter});
            break;
        }
        case cl::BATTLE_TYPE_SLXK_RST:
            ++role.starResets;
            openFromStart();
            sendAll();
            break;
        default:
            break;
    }
    addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
    return reply;
}

}  // namespace testserver
