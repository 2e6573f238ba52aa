/*
 * Turns state reports into timed animations and feeds their outcome back into the engine. OnAppear
 * makes one sprite for each monster uid, OnState picks the animation, Show starts its countdowns,
 * and Advance runs them down and calls Hit and then End. All of these share the sprite map, and a
 * new animation clears the old one's pending hit and end. Without an engine the actions are still
 * noted, but no attack is timed; the timers of After run either way.
 */
#include "ai/kit/PresentationDriver.h"

#include "ai/Aerobat.h"
#include "ai/AttackState.h"
#include "ai/Battle.h"
#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/LocalBattle.h"
#include "ai/Monster.h"
#include "ai/Skill.h"
#include "ai/State.h"

namespace battlekit {

namespace {

// The presentation state of a battle state type for a battle creature.
int PresentationState(int type) {
    // The range test relies on the types from patrol to back lying next to each other in the enum.
    if (type >= ai::kStatePatrol && type <= ai::kStateBack) return 3;
    if (type == ai::kStateDodge) return 8;
    if (type == ai::kStateStrike) return 5;
    if (type == ai::kStateDie) return 10;
    return 0;
}

// The one state that Show gives a hit and an end time, and the only one Advance counts down.
constexpr int kAttacking = 16;
constexpr int kDying = 10;

}  // namespace

void PresentationDriver::OnAppear(ai::Object* object) {
    // A uid that appears again gets a fresh sprite, without the old pause count or pending events.
    if (object && object->GetKind() == ai::kObjectMonster) sprites_[object->GetUid()] = Sprite();
}

void PresentationDriver::OnDisappear(ai::Object* object) {
    if (object && object->GetKind() == ai::kObjectMonster) sprites_.erase(object->GetUid());
}

const PresentationDriver::Sprite* PresentationDriver::Find(int uid) const {
    auto it = sprites_.find(uid);
    return it == sprites_.end() ? nullptr : &it->second;
}

void PresentationDriver::Pause(int uid) {
    auto it = sprites_.find(uid);
    // Pauses are counted, so a sprite paused twice needs two resumes before it moves again.
    if (it != sprites_.end()) ++it->second.pauseCount;
}

void PresentationDriver::Resume(int uid) {
    auto it = sprites_.find(uid);
    if (it != sprites_.end()) --it->second.pauseCount;
}

void PresentationDriver::After(int ms, std::function<void()> callback) { timers_.push_back(Timer{ms, std::move(callback)}); }

void PresentationDriver::Show(int uid, Sprite& sprite, const std::string& action, int state, int skillId) {
    sprite.action = action;
    sprite.state = state;
    sprite.skillId = skillId;
    // Drops what the replaced animation still had to do. directHit is cleared as well, or End
    // would take the hit of an earlier attack for one of this attack.
    sprite.hitPending = false;
    sprite.endPending = false;
    sprite.directHit = false;
    if (state != kAttacking || !engine_) return;
    // The actor stays busy while the attack plays; End releases it.
    if (ai::Actor* actor = engine_->FindActorFromTroopByUid(uid, ai::kObjectMonster)) actor->SetBusy(true);
    sprite.hitPending = true;
    sprite.endPending = true;
    sprite.hitLeft = hitMs_;
    sprite.endLeft = endMs_;
    ++attacksShown_;
}

void PresentationDriver::OnState(int uid, int kind, ai::State* state, bool transient) {
    if (kind != ai::kObjectMonster || !state || transient) return;
    auto it = sprites_.find(uid);
    if (it == sprites_.end()) return;
    Sprite& sprite = it->second;
    int type = state->GetType();
    switch (type) {
        case ai::kStateStand:
            // A repeated stand is skipped, but a stand during an attack replaces it and cancels
            // its hit. Attacks have no such test, so each attack report starts its animation over.
            if (sprite.action != "stand") Show(uid, sprite, "stand", 0, sprite.skillId);
            break;
        case ai::kStateChase:
            if (sprite.action != "run") Show(uid, sprite, "run", 3, sprite.skillId);
            break;
        case ai::kStateAttack: {
            ai::AttackState* attack = dynamic_cast<ai::AttackState*>(state);
            int skillId = attack ? attack->GetSkillId() : 0;
            std::string action = "attack01";
            // A skill without a record gets an empty action name but is timed like any other
            // attack.
            if (skillId != ai::Skill::kNormalAttackId) {
                const ai::SkillRecord* record = ai::BattleHost::Get()->GetSkillMapTable(skillId);
                action = record ? record->action : "";
            }
            Show(uid, sprite, action, kAttacking, skillId);
            break;
        }
        // These leave the running animation alone, so an attacker that is struck still reaches its
        // hit frame.
        case ai::kStateDodge:
        case ai::kStateRise:
        case ai::kStateStrike:
            break;
        case ai::kStateDie:
            if (sprite.action != "die") Show(uid, sprite, "die", kDying, sprite.skillId);
            break;
        default: {
            // Types in the patrol to back range give 3 and run, the others left here give 0 and
            // stand. A sprite that already runs is not changed by either.
            int s = PresentationState(type);
            std::string action = s == 3 || s == 4 ? "run" : (s <= 2 ? "stand" : "");
            if (!action.empty() && sprite.action != "run") Show(uid, sprite, action, s, sprite.skillId);
            break;
        }
    }
}

void PresentationDriver::Hit(int uid, Sprite& sprite) {
    ++hits_;
    ai::Monster* monster = dynamic_cast<ai::Monster*>(engine_->FindActorFromTroopByUid(uid, ai::kObjectMonster));
    if (!monster) return;
    // The skill's record decides if there is one: a non-empty ani launches a flyer. Without a
    // record the monster's normal animation decides, so "1" hits directly and "arrow" flies.
    const ai::SkillRecord* record = ai::BattleHost::Get()->GetSkillMapTable(sprite.skillId);
    bool flyer = record ? !record->ani.empty()
                        : !(monster->GetNormalAnimationName() == "1" || monster->GetNormalAnimationName().empty());
    if (flyer) {
        engine_->NewRoundOfAerobatToLaunch(ai::Aerobat::CreateAerobat(monster, sprite.skillId));
        return;
    }
    if (ai::LocalBattle* battle = dynamic_cast<ai::LocalBattle*>(engine_->GetBattle())) {
        battle->CheckDamageInTheCurrentAttackSkillPerRound(monster, sprite.skillId);
    }
    sprite.directHit = true;
}

void PresentationDriver::End(int uid, Sprite& sprite) {
    ++ends_;
    ai::Monster* monster = dynamic_cast<ai::Monster*>(engine_->FindActorFromTroopByUid(uid, ai::kObjectMonster));
    if (!monster) return;
    monster->SetHitOnce(true);
    engine_->GetBattle()->AskSoldierDoStoodOfDaze(monster, 0);
    // Set only when Hit dealt the damage itself. After a flyer launch this part is skipped,
    // because the flyer takes an ultimate's caster off the list when it stops.
    if (sprite.directHit) {
        monster->SetUltimateUsed(true);
        if (ai::BattleHost::Get()->GetSkillMapTable(sprite.skillId) && engine_->IsUltimatePlaying()) {
            engine_->RemoveFromUltimateList(monster);
        }
    }
    monster->SetBusy(false);
    monster->EnabledIntervalTimer();
    engine_->ChangedResidualAnger(2);
}

void PresentationDriver::Advance(int ms) {
    if (engine_) {
        // The uids are copied first: Hit and End call into the engine, and an OnDisappear on the
        // way would erase a sprite under a running map iterator.
        std::vector<int> uids;
        for (const auto& entry : sprites_) uids.push_back(entry.first);
        for (int uid : uids) {
            auto it = sprites_.find(uid);
            if (it == sprites_.end() || it->second.pauseCount > 0) continue;
            Sprite& sprite = it->second;
            if (sprite.state != kAttacking) continue;
            // Both times count from the start of the attack. With hitMs 300 and endMs 800,
            // Advance(500) leaves -200 and 300, so the hit comes now and the end 300 ms later.
            if (sprite.hitPending) sprite.hitLeft -= ms;
            if (sprite.endPending) sprite.endLeft -= ms;
            if (sprite.hitPending && sprite.hitLeft <= 0) {
                sprite.hitPending = false;
                Hit(uid, sprite);
            }
            // Looked up again, since the sprite may have been erased during Hit.
            it = sprites_.find(uid);
            if (it == sprites_.end()) continue;
            if (it->second.endPending && it->second.endLeft <= 0) {
                it->second.endPending = false;
                End(uid, it->second);
            }
        }
    }
    // Due timers leave the list before a callback runs, so a callback may call After without
    // disturbing the loop; its new timer first counts down in the next Advance. Timers due in the
    // same step run in the order they were added, not by their remaining time.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->left -= ms;
        if (it->left <= 0) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (Timer& timer : due) timer.callback();
}

}  // namespace battlekit
