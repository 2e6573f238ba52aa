// The arena and the grain-cart raid as the test server plays them: a fixed
// field of rival roles, each defending with one weak pet; challenges start a
// 15-minute cooldown that a paid refresh ends; raid carts are granted once
// each, alone at once, in a team after a robbery reply with the opponent.
#include <algorithm>
#include <ctime>
#include <string>

#include "ServerReplies.h"
#include "ServerWorld.h"
#include "network/PacketId.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"

namespace testserver {

namespace {

// Constant data of one opponent in the field. ArenaMatch copies these values into the match list,
// and a challenge changes only the challenger's Role, so a rival looks the same to each role that
// asks.
struct Rival {
    uint32_t roleId;
    const char* name;
    uint32_t portrait;
    uint32_t level;
    uint32_t fight;
    uint32_t fightRank;
};

// The role ids must stay distinct, since findRival returns the first match. The first entry also
// owns the defending pet of a team raid, so reordering the table changes that owner.
constexpr Rival kRivals[] = {
    {90001, "Ash Rider", 0, 8, 900, 11},  {90002, "Brook Sage", 1, 9, 950, 12},
    {90003, "Cinder Fox", 2, 7, 800, 13}, {90004, "Dune Hawk", 3, 10, 1000, 14},
    {90005, "Elm Guard", 4, 6, 700, 15},  {90006, "Frost Owl", 1, 8, 880, 16},
    {90007, "Gale Imp", 2, 5, 600, 17},
};
// Derived from the table (7 now), so adding a rival also widens the rotation in ArenaMatch.
constexpr size_t kRivalCount = sizeof kRivals / sizeof kRivals[0];
// The defending pet of every rival and of every raid opponent.
constexpr uint32_t kDefenderPetId = 95001;
constexpr uint32_t kDefenderSysId = 1001;
constexpr uint32_t kDefenderHealth = 60;
constexpr uint32_t kDefenderPlace = 5;
// In seconds, the unit of now(): 900 s are the 15 minutes.
constexpr uint32_t kCooldown = 900;
// The carts form two blocks of ten ids, 10001 to 10010 and 10101 to 10110; isCart holds the block
// length.
constexpr uint32_t kFirstCart1 = 10001;
constexpr uint32_t kFirstCart2 = 10101;

uint32_t now() { return static_cast<uint32_t>(std::time(nullptr)); }

// Null when the role is not in the field; ArenaChallenge relies on that to refuse before it
// changes the role.
const Rival* findRival(uint32_t roleId) {
    for (const Rival& rival : kRivals) {
        if (rival.roleId == roleId) return &rival;
    }
    return nullptr;
}

// The upper bounds are exclusive: 10010 is a cart, 10011 is not. A negative id cast to unsigned
// becomes a huge number and fails both ranges.
bool isCart(uint32_t id) {
    return (id >= kFirstCart1 && id < kFirstCart1 + 10) || (id >= kFirstCart2 && id < kFirstCart2 + 10);
}

// Appends to the caller's list, which owns the new pet. The pet id is the same for each owner, so
// only the role id tells two defenders apart. The place must stay above 0, or the pet would not be
// in the line-up.
void addDefender(google::protobuf::RepeatedPtrField<cl::CltPet>& pets, uint32_t owner) {
    cl::CltPet* pet = pets.Add();
    pet->set_role_id(owner);
    pet->set_pet_id(kDefenderPetId);
    pet->set_sys_id(kDefenderSysId);
    addPetAttr(*pet, cl::PET_ATTR_HP, kDefenderHealth);
    addPetAttr(*pet, cl::PET_ATTR_LV, 1);
    addPetAttr(*pet, cl::PET_ATTR_WZ, kDefenderPlace);
}

// A success result that also carries append1, through which RaidAttack tells the two ways of
// attacking apart: 1 for alone, 0 for a team.
void addResultWith(Reply& reply, uint32_t subCmd, uint32_t append1) {
    auto info = std::make_unique<cl::CltInfoResult>();
    info->set_msg_cmd(PACKET_ID_BATTLE_QUE);
    info->set_result(kResultOk);
    info->set_sub_cmd(subCmd);
    info->set_append1(append1);
    add(reply, PACKET_ID_INFO_RESULT, std::move(info));
}

}  // namespace

// Lists the whole field, starting one rival later after each arena win. With 2 wins the list
// starts at index 2 (90003), runs to 90007 and wraps round to 90001 and 90002. Both messages are
// filled in the same loop, so their order agrees.
Reply ServerWorld::ArenaMatch(Role& role) {
    Reply reply;
    auto simple = std::make_unique<cl::CltUserSimpleRep>();
    auto match = std::make_unique<cl::CltMatchRole>();
    for (size_t i = 0; i < kRivalCount; ++i) {
        const Rival& rival = kRivals[(i + role.arenaWins) % kRivalCount];
        cl::CltUserSimple* entry = simple->add_simple_list();
        entry->set_role_id(rival.roleId);
        entry->set_user_id(rival.roleId);
        entry->set_name(rival.name);
        entry->set_figure(rival.portrait);
        entry->set_levle(rival.level);
        entry->set_fighe(rival.fight);
        entry->set_medal(0);
        entry->set_last_login_time(0);
        entry->set_level_rank(0);
        entry->set_fight_rank(rival.fightRank);
        entry->set_online(1);
        match->add_match_list(rival.roleId);
    }
    reply.remark = "arena match list of " + std::to_string(kRivalCount) + " roles";
    add(reply, PACKET_ID_USER_SIMPLE_REP, std::move(simple));
    add(reply, PACKET_ID_MATCH_ROLE, std::move(match));
    const uint32_t subCmd = cl::BATTLE_TYPE_PP;
    addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
    return reply;
}

// Grants a fight and remembers its opponent and key for ArenaReport. A later challenge overwrites
// both, so only the last one granted can be reported.
Reply ServerWorld::ArenaChallenge(Role& role, uint32_t rival) {
    Reply reply;
    const uint32_t subCmd = cl::BATTLE_TYPE_PK;
    if (!findRival(rival)) {
        reply.remark = "arena challenge of role " + std::to_string(rival) + ", who is not in the field";
        addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
        return reply;
    }
    role.arenaOpponent = rival;
    // The remainder is 0 to 899999, so the key has six digits, 100000 to 999999, and is never the
    // 0 that stands for no key.
    role.arenaKey = static_cast<uint32_t>(random_() % 900000 + 100000);
    ++role.challenges;
    role.arenaRefreshTick = now();
    reply.remark = "arena challenge of role " + std::to_string(rival);
    auto attrs = std::make_unique<cl::CltAttrUpdate>();
    addItem(*attrs, cl::RA_CHALLENGE, role.challenges);
    addItem(*attrs, cl::RA_ARENA_REFRESH_TICK, role.arenaRefreshTick);
    add(reply, PACKET_ID_ATTR_UPDATE, std::move(attrs));
    auto challenge = std::make_unique<cl::CltChallenge>();
    challenge->set_rand_key(role.arenaKey);
    addDefender(*challenge->mutable_pet_list(), rival);
    add(reply, PACKET_ID_CHALLENGE, std::move(challenge));
    addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
    return reply;
}

// Settles the challenge granted last. The opponent is tested as well as the key, because with no
// challenge open the stored key is 0 and a report with key 0 would match it.
Reply ServerWorld::ArenaReport(Role& role, uint32_t key, uint32_t won) {
    Reply reply;
    const uint32_t subCmd = cl::BATTLE_TYPE_JG;
    if (role.arenaOpponent == 0 || key != role.arenaKey) {
        reply.remark = "arena report with key " + std::to_string(key) + ", which no challenge gave";
        addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
        return reply;
    }
    // Must be built before the next line clears the opponent it names.
    reply.remark = "arena report: role " + std::to_string(role.arenaOpponent) + (won ? ", won" : ", lost");
    // Clearing the challenge makes its key good for one report: a repeat finds opponent 0 and is
    // refused, so nothing is credited twice.
    role.arenaOpponent = 0;
    role.arenaKey = 0;
    // A win gives 10 medal and 5 points, a loss no medal and 3 points. A win followed by a loss
    // thus adds 10 medal and 8 points.
    role.medal += won ? 10 : 0;
    role.point += won ? 5 : 3;
    if (won) ++role.arenaWins;
    auto attrs = std::make_unique<cl::CltAttrUpdate>();
    // The new totals are sent, not the gains.
    addItem(*attrs, cl::RA_MEDAL, role.medal);
    addItem(*attrs, cl::RA_POINT, role.point);
    add(reply, PACKET_ID_ATTR_UPDATE, std::move(attrs));
    addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
    return reply;
}

// Grants an attack on a cart that is not yet robbed; `alone` must be 1 (alone) or 2 (team). The
// cart is not marked as robbed here: that is left to AddRobbery, so a cart that was granted but
// not beaten can be attacked again.
Reply ServerWorld::RaidAttack(Role& role, uint32_t target, uint32_t alone) {
    Reply reply;
    const uint32_t subCmd = cl::BATTLE_TYPE_LC;
    const bool robbed = std::find(role.robbed.begin(), role.robbed.end(), target) != role.robbed.end();
    if (!isCart(target) || robbed || (alone != 1 && alone != 2)) {
        reply.remark = "raid on cart " + std::to_string(target) + ", which cannot be attacked";
        addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
        return reply;
    }
    // The same field holds a granted stage battle, so granting a raid replaces a stage that was
    // still open.
    role.battleChapter = static_cast<int>(target);
    if (alone == 1) {
        reply.remark = "raid on cart " + std::to_string(target) + " alone";
        addResultWith(reply, subCmd, 1);
        return reply;
    }
    reply.remark = "raid on cart " + std::to_string(target) + " in a team";
    addResultWith(reply, subCmd, 0);
    auto robbery = std::make_unique<cl::CltRobberyPet>();
    addDefender(*robbery->mutable_pet_list(), kRivals[0].roleId);
    add(reply, PACKET_ID_ROBBERY_PET, std::move(robbery));
    return reply;
}

// Leaves role and reply untouched when the target is not a cart, so a stage id may be passed in.
// It does not look for duplicates itself; RaidAttack refuses a robbed cart before granting it. The
// reply carries the full list, not just the new cart.
void ServerWorld::AddRobbery(Role& role, int target, Reply& reply) const {
    if (!isCart(static_cast<uint32_t>(target))) return;
    role.robbed.push_back(static_cast<uint32_t>(target));
    auto list = std::make_unique<cl::CltRobberyRep>();
    for (uint32_t id : role.robbed) list->add_robbery_id(id);
    add(reply, PACKET_ID_ROBBERY_REP, std::move(list));
}

// Needs a role that has entered the game, otherwise the answer is kResultNoLogin. Kinds other than
// the arena refresh change nothing and still get result 0.
Reply ServerWorld::AttrModify(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltAttrModifyQue que;
    if (!parse(que, body, length, PACKET_ID_ATTR_MODIFY_QUE, reply)) return reply;
    const uint32_t subCmd = static_cast<uint32_t>(que.sub_cmd());
    Role* role = FindRole(session.roleId);
    if (role == nullptr) return resultOnly(PACKET_ID_ATTR_MODIFY_QUE, kResultNoLogin, &subCmd);
    if (que.sub_cmd() == cl::RA_MODIFY_SUB_CMD_ARENA_TIKC) {
        // The paid refresh ends the running cooldown.
        role->arenaRefreshTick = now() - kCooldown;
        reply.remark = "arena cooldown bought off";
        auto attrs = std::make_unique<cl::CltAttrUpdate>();
        // The start now lies a full cooldown in the past: at second 2000000 it is set to 1999100.
        addItem(*attrs, cl::RA_ARENA_REFRESH_TICK, role->arenaRefreshTick);
        add(reply, PACKET_ID_ATTR_UPDATE, std::move(attrs));
    }
    addResult(reply, PACKET_ID_ATTR_MODIFY_QUE, kResultOk, &subCmd);
    return reply;
}

}  // namespace testserver
