/*
 * Decides what a fighter casts, which passive buffs it gains, whom it may attack and where it
 * strolls. Initialize sorts the known skills into weighted slots and a passive list, so the skills
 * have to be there first. GenerateSkillState then leaves its choice in `skillToCast_`, either the
 * normal attack or a weighted draw by GenerateAttackSkill, and GetCastSkill looks it up.
 * CheckPassiveSkill tests the passive list against health, held buffs and friends. Random values
 * come from the battle engine; without one, fixed fallbacks apply.
 */
#include "ai/Monster.h"

#include <cstdlib>
#include <sstream>

#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/BuffController.h"
#include "ai/BuffKind.h"
#include "ai/Loader.h"
#include "ai/Random.h"
#include "ai/Saturation.h"
#include "ai/Skill.h"
#include "ai/State.h"
#include "ai/Supplier.h"

namespace ai {

Monster::Monster(int uid) : Actor(uid, kObjectMonster) {}

int Monster::Initialize() {
    Actor::Initialize();
    strollInterval_ = GetRandomStrollInterval();
    skillToCast_ = GetNormalAttackSkillId();
    InitAttackSkillInfo();
    return 1;
}

int Monster::Cleanup() {
    periodConditions_.clear();
    return Actor::Cleanup();
}

bool Monster::IsCanBeTakeTheOffensiveForTarget(const Actor* target) const {
    if (!Actor::IsCanBeTakeTheOffensiveForTarget(target)) return false;
    // A uid of 0 means no fixed enemy. Otherwise only that monster may be attacked, and a refusal
    // by the base check above still stands.
    if (hatedTargetUid_ != 0) return target->GetKind() == kObjectMonster && target->GetUid() == hatedTargetUid_;
    return true;
}

bool Monster::IsEnterTheVisionRangeForTarget(const Actor* target) const {
    if (!target || visionRange_ <= 0) return false;
    return FloatToInt(get_moving_position().Distance(target->get_moving_position())) <= visionRange_;
}

int Monster::AcceptedTheHurtFromTheEnemy(const Actor* attacker, int damage) {
    Actor::AcceptedTheHurtFromTheEnemy(attacker, damage);
    // Health is read after the base class has handled the hit. A maximum of 0 counts as 0 percent,
    // which is below every threshold of 1 or more.
    int percent = GetMaxHealth() > 0
                      ? FloatToInt(static_cast<float>(GetHealth()) / static_cast<float>(GetMaxHealth()) * 100.0f)
                      : 0;
    for (Skill* skill : GetSkills()) {
        // A threshold below 1 means the skill has none. The comparison below is strict: a
        // threshold of 30 opens at 29 percent but not at 30.
        if (skill->IsActivatedOnce() || skill->GetHealthThreshold() < 1) continue;
        if (percent < skill->GetHealthThreshold()) skill->OpenActivationStatusInOnce();
    }
    return 1;
}

void Monster::InitAttackSkillInfo() {
    attackSkills_.clear();
    BattleHost* host = BattleHost::Get();
    int slot = 0;
    for (const Skill* skill : GetSkills()) {
        int id = skill->GetUid();
        if (id == Skill::kNormalAttackId) continue;
        const SkillRecord* record = host->GetSkillMapTable(id);
        if (record && record->type == kSkillActive) {
            attackSkills_[slot] = std::make_pair(id, record->ratio);
        } else if (record && record->type == kSkillPassive) {
            passiveSkills_.push_back(id);
        }
        // Passive, ultimate and unlisted skills also use up a slot number without making an entry,
        // so an active, a passive and another active skill fill slots 0 and 2.
        ++slot;
    }
    // These fillers take part in the draw and stand for the normal attack: one active skill of
    // weight 30 and four fillers total 110, of which the normal attack holds 80.
    for (; slot <= 4; ++slot) attackSkills_[slot] = std::make_pair(0, 20);
}

void Monster::GenerateAttackSkill() {
    // The weights come from the skill table: their sum saturates.
    long long sum = 0;
    for (const auto& entry : attackSkills_) sum += entry.second.second;
    const int total = SaturateToInt(sum);
    BattleEngine* engine = GetEngine();
    int r = engine ? engine->RandBetween(0, total) : 0;
    int chosen = 0;
    for (const auto& entry : attackSkills_) {
        int weight = entry.second.second;
        // Walks the slots in number order, taking each weight off the draw until one covers the
        // rest. With weights 30, 50 and 20, a draw of 60 passes slot 0, leaves 30 and stops at
        // slot 1. A draw of 0, also used without an engine, takes the first slot when its weight
        // is not negative.
        if (weight >= r) {
            chosen = entry.second.first;
            break;
        }
        r = SaturatingSub(r, weight);
    }
    if (chosen == 0 || HasBuffOfKind(kBuffSilence)) {
        skillToCast_ = GetNormalAttackSkillId();
    } else {
        skillToCast_ = chosen;
    }
}

int Monster::GenerateSkillState() {
    // When the skill chosen last time is not known, the choice is left as it is.
    if (!GetSkillById(skillToCast_)) return 0;
    BattleEngine* engine = GetEngine();
    int r = engine ? engine->RandBetween(0, 100) : 0;
    if (r >= 50) {
        GenerateAttackSkill();
        return 0;
    }
    skillToCast_ = GetNormalAttackSkillId();
    // Returns the draw itself, which can also be 0, so a 0 does not tell which way the choice
    // went.
    return r;
}

Skill* Monster::GetCastSkill() const { return GetSkillById(skillToCast_); }

bool Monster::ChooseOneOfTheMostHatedTargetsForAttack() {
    Actor* target = GetOneOfTargeetsForAttack();
    // On failure the current target is left unchanged.
    if (!target || !target->IsAvailableSoldier()) return false;
    SetCurrentTarget(target);
    return true;
}

int Monster::GetBattleResult() const {
    if (GetCamp() == 1) return 1;
    if (GetCamp() == 2) return 0;
    return 2;
}

void Monster::SetMonsterDirectionOfCamp() { SetDirection(GetCamp() == 1 ? Point(1.0f, 0.0f) : Point(-1.0f, 0.0f)); }

int Monster::GetMonsterExtraProperty(int id) const {
    // Ids start at 1 and the array at 0. Ids out of range read as 0 here and are ignored by the
    // two setters below.
    if (id < 1 || id > kExtraPropertyCount) return 0;
    return extraProperties_[id - 1];
}

void Monster::SetMonsterExtraProperty(int value, int id) {
    if (id >= 1 && id <= kExtraPropertyCount) extraProperties_[id - 1] = value;
}

void Monster::AddMonsterExtraProperty(int delta, int id) {
    if (id >= 1 && id <= kExtraPropertyCount) extraProperties_[id - 1] = SaturatingAdd(extraProperties_[id - 1], delta);
}

int Monster::CountSameFriends(bool byJob) {
    int count = 0;
    for (Actor* actor : GetFriendlyListOfCombatants(true, false)) {
        const Monster* other = dynamic_cast<const Monster*>(actor);
        if (!other || other->race_ == 0) continue;
        if (byJob ? other->job_ == job_ : other->race_ == race_) ++count;
    }
    return count;
}

int Monster::getSameJobFriendActorCount() { return CountSameFriends(true); }

int Monster::getSameRaceFriendActorCount() { return CountSameFriends(false); }

namespace {

int ConditionOf(const std::vector<std::pair<int, int>>& list, int id) {
    for (const auto& entry : list) {
        // The first entry wins among duplicates, and id 0 answers 0 even when listed.
        if (entry.first == id) return entry.first == 0 ? 0 : entry.second;
    }
    return 0;
}

}  // namespace

int Monster::GetCastSpellsBloodConditionBySkillId(int id) const { return ConditionOf(bloodConditions_, id); }

int Monster::GetCastSpellsPeriodConditionBySkillId(int id) const { return ConditionOf(periodConditions_, id); }

void Monster::UpdateBizarreBehavior(int ms) {
    if (!CheckCurrentState(kStateStand)) return;
    // Only standing time counts towards the next stroll. A state change restarts the count and
    // draws a new interval, so the waits differ; IsNeedToPatrolAgain compares the two.
    if (IsStateChanged()) {
        strollElapsed_ = 0;
        strollInterval_ = GetRandomStrollInterval();
    } else {
        strollElapsed_ += ms;
    }
}

int Monster::GetRandomStrollInterval() const {
    BattleEngine* engine = GetEngine();
    return engine ? engine->RandBetween(strollMinimum_, strollMaximum_) : strollMinimum_;
}

bool Monster::IsNeedToPatrolAgain() const {
    if (!CheckCurrentState(kStateNone) && !CheckCurrentState(kStateStand)) return false;
    return patrolEnabled_ && GetMoveSpeed() > 0 && patrolRadius_ > 0 && strollElapsed_ >= strollInterval_;
}

bool Monster::IsBeyondTheSphereOfInfluence() const {
    // A monster that cannot move is never out of its sphere. The limit itself counts as outside,
    // so with radius 0 every mobile one is.
    return GetMoveSpeed() >= 1 && FloatToInt(get_moving_position().Distance(get_born_point())) >= sphereRadius_;
}

Point Monster::GetRandomPatrolPoint() const {
    BattleEngine* engine = GetEngine();
    int r = patrolRadius_;
    // The offsets are drawn separately, so the area is a square around the birth point: radius 100
    // can lead about 141 away, at a corner. Without an engine the point is the corner at (-r, -r).
    int dx = engine ? engine->RandBetween(-r, r) : -r;
    int dy = engine ? engine->RandBetween(-r, r) : -r;
    return get_born_point() + Point(static_cast<float>(dx), static_cast<float>(dy));
}

int Monster::LostingTreasureUnderTheFoot(int treasureId, int, int key) {
    BattleEngine* engine = GetEngine();
    Loader* loader = engine ? engine->GetLoader() : nullptr;
    if (!loader) return 0;
    Supplier* prototype = loader->CreateSupplier(engine, treasureId, nullptr);
    if (!prototype) return 0;
    // The key and the dropping actor have to be set before the engine receives the prototype,
    // which belongs to this method and is deleted after the call.
    prototype->SetSequenceKey(key);
    prototype->SetDroppingActor(this);
    int result = engine->LostRandomTreasureOnBattleGround(prototype);
    delete prototype;
    return result;
}

namespace {

// The items "type,value" of a passive skill's condition text, separated by ";".
std::vector<std::pair<int, int>> ParseConditions(const std::string& text) {
    // "2,30;4,3" becomes (2, 30) and (4, 3). An item without a comma is skipped, and text that is
    // not a number reads as 0, a type no condition uses.
    std::vector<std::pair<int, int>> items;
    std::stringstream all(text);
    std::string item;
    while (std::getline(all, item, ';')) {
        size_t comma = item.find(',');
        if (comma == std::string::npos) continue;
        items.emplace_back(std::atoi(item.substr(0, comma).c_str()), std::atoi(item.substr(comma + 1).c_str()));
    }
    return items;
}

}  // namespace

void Monster::InsertPassiveBuff(int skillId) {
    if (BuffController* buffs = GetBuffController()) buffs->InsertBuff(skillId, this);
}

void Monster::CheckPassiveSkill() {
    // Both requests are read and cleared before the early return, so each is used up by one call
    // even when there are no passive skills.
    bool first = GetPassiveCheck1();
    bool second = GetPassiveCheck2();
    SetPassiveCheck1(false);
    SetPassiveCheck2(false);
    if (passiveSkills_.empty()) return;
    BattleHost* host = BattleHost::Get();
    BuffController* buffs = GetBuffController();
    float percent = GetMaxHealth() > 0 ? static_cast<float>(GetHealth()) / static_cast<float>(GetMaxHealth()) * 100.0f
                                       : 0.0f;
    for (int skillId : passiveSkills_) {
        const SkillRecord* record = host->GetSkillMapTable(skillId);
        if (!record) continue;
        // The items are alternatives: each one that holds inserts the buff by itself. Types 1, 4
        // and 5 are tested only on the first request and type 3 only on the second, while type 2
        // is tested on every call.
        for (const auto& item : ParseConditions(record->passive_skill_activated_condition)) {
            int type = item.first;
            int value = item.second;
            if (first) {
                if (type == 1) InsertPassiveBuff(skillId);
                if (type == 4 && getSameJobFriendActorCount() >= value) InsertPassiveBuff(skillId);
                if (type == 5 && getSameRaceFriendActorCount() >= value) InsertPassiveBuff(skillId);
            }
            if (second && type == 3 && HasBuffOfKind(value)) InsertPassiveBuff(skillId);
            if (type == 2 && buffs) {
                // Because health is tested on every call, `held` prevents repeated inserts. With
                // value 30 the buff comes below 30 percent and goes above it; at exactly 30 it
                // stays as it is.
                bool held = buffs->IsBuffExitForSkillid(skillId);
                if (percent < static_cast<float>(value)) {
                    if (!held) InsertPassiveBuff(skillId);
                } else if (percent > static_cast<float>(value)) {
                    if (held) buffs->RemoveBuff(record->state);
                }
            }
        }
    }
}

}  // namespace ai
