/*
 * Translates in both directions between orders and states. ParseCommand picks a state class by
 * order type, fills it from the order's fields and passes it to the actor's ChangedState;
 * RecoverCommand reads a state's type and getters back into an order. Orders carry only ids, so
 * skills are looked up through the actor, and attackers and treasures through the engine, at the
 * moment the order is parsed.
 */
#include "ai/CmdWorker.h"

#include "ai/Actor.h"
#include "ai/AttackState.h"
#include "ai/BackState.h"
#include "ai/BattleEngine.h"
#include "ai/ChaseState.h"
#include "ai/Command.h"
#include "ai/DieState.h"
#include "ai/DodgeState.h"
#include "ai/GainState.h"
#include "ai/LostState.h"
#include "ai/MoveState.h"
#include "ai/PatrolState.h"
#include "ai/PickState.h"
#include "ai/RiseState.h"
#include "ai/Skill.h"
#include "ai/StandState.h"
#include "ai/StrikeState.h"
#include "ai/Supplier.h"

namespace ai {

namespace {
// Makes the worker when the library loads; nothing reads it.
[[maybe_unused]] CmdWorker* const g_worker = CmdWorker::GetInstance();
}  // namespace

CmdWorker* CmdWorker::GetInstance() {
    // A pointer to a heap object, not a static object, so no destructor runs at exit and code torn
    // down late can still use the worker.
    static CmdWorker* worker = new CmdWorker;
    return worker;
}

int CmdWorker::ParseCommand(const Command& c, BattleEngine* engine, Actor* actor) const {
    if (!actor) return 0;
    switch (c.type) {
        case kCommandNone:
            // Counts as obeyed, yet leaves the actor's current state alone.
            return 1;
        case kCommandStand:
            actor->ChangedState(new StandState(c.time));
            return 1;
        // The four walking orders share one layout: time is the whole move time, valueB the speed,
        // point the start and points the path. Only the state class differs.
        case kCommandPatrol:
            actor->ChangedState(new PatrolState(c.time, c.valueB, c.point, c.points));
            return 1;
        case kCommandMove:
            actor->ChangedState(new MoveState(c.time, c.valueB, c.point, c.points));
            return 1;
        case kCommandChase:
            actor->ChangedState(new ChaseState(c.time, c.valueB, c.point, c.points));
            return 1;
        case kCommandBack:
            actor->ChangedState(new BackState(c.time, c.valueB, c.point, c.points));
            return 1;
        case kCommandCastSpell: {
            Skill* skill = actor->GetSkillById(c.skillId);
            // Checked before the state is allocated, so a refused order leaves nothing to free and
            // the actor keeps its current state.
            if (!skill) return 0;
            AttackState* attack = new AttackState;
            // The skill is set up before ChangedState, so the actor receives a state that is ready
            // to run.
            attack->InitializeFightingStrategy(skill);
            actor->ChangedState(attack);
            return 1;
        }
        case kCommandDodge: {
            Skill* skill = actor->GetSkillById(c.skillId);
            if (!skill) return 0;
            DodgeState* dodge = new DodgeState;
            dodge->InitializeFightingStrategy(skill);
            actor->ChangedState(dodge);
            return 1;
        }
        case kCommandUnderAttack: {
            Actor* attacker = engine ? engine->FindActorFromTroopByUid(c.attackerUid, c.attackerKind) : nullptr;
            // The order waited in a queue and an inbox, so the attacker may have died or left
            // since it was registered. Without an engine no attacker can be found and the strike
            // is refused too.
            if (!attacker || attacker->IsAlreadyDead()) return 0;
            // With no end point the knock-back ends where it starts: point (5, 0) and empty points
            // give (5, 0) for both.
            Point end = c.points.empty() ? c.point : c.points.front();
            actor->ChangedState(new StrikeState(c.valueB, c.hitKind, c.valueC, c.time, c.point, end, attacker, c.skillId));
            return 1;
        }
        case kCommandDie:
            // Unlike the cast, dodge and rise orders, dying is not refused when the skill is not
            // found. The order's time is not read; the duration is the fixed 800 ms.
            actor->ChangedState(new DieState(actor->GetSkillById(c.skillId), DieState::kOrderDurationMs));
            return 1;
        case kCommandRise: {
            Skill* skill = actor->GetSkillById(c.skillId);
            if (!skill) return 0;
            RiseState* rise = new RiseState;
            rise->InitializeRisingStrategy(skill);
            actor->ChangedState(rise);
            return 1;
        }
        case kCommandLostTreasure:
            actor->ChangedState(new LostState(c.skillId, c.valueA, c.valueB));
            return 1;
        case kCommandPickUpTreasure: {
            PickState* pick = new PickState;
            // The treasure is found by the sequence key in valueB, not by skillId. Without an
            // engine the pick state is still pushed, but with no treasure set up.
            if (engine) pick->InitializePickingTreasure(engine->FindSupplierFromStorehouseBySequenceKey(c.valueB));
            actor->ChangedState(pick);
            return 1;
        }
        case kCommandGainStatusBonus:
            actor->ChangedState(new GainState(c.valueB));
            return 1;
        default:
            return 0;
    }
}

int CmdWorker::RecoverCommand(const State* state, Command* c) const {
    if (!state || !c) return 0;
    *c = Command();
    // The assignment above does not copy the sequence, so an order passed in with a number would
    // keep it without this reset.
    c->SetSequence(0);
    const Actor* owner = state->GetOwner();
    // A state with no owner leaves uid and kind at 0.
    if (owner) {
        c->uid = owner->GetUid();
        c->kind = owner->GetKind();
    }
    switch (state->GetType()) {
        case kStateNone:
            c->type = kCommandNone;
            return 1;
        case kStateStand:
            c->type = kCommandStand;
            if (const StandState* stand = dynamic_cast<const StandState*>(state)) c->time = stand->GetDuration();
            return 1;
        case kStatePatrol:
        case kStateMove:
        case kStateChase:
        case kStateBack: {
            // Works only while the state types patrol, move, chase and back follow each other in
            // the same order as order types 2 to 5. A state two past patrol gives 2 + 2 = 4, the
            // chase order.
            c->type = state->GetType() - kStatePatrol + kCommandPatrol;
            if (const MoveState* move = dynamic_cast<const MoveState*>(state)) {
                c->valueB = move->GetSpeed();
                c->time = move->GetTotalTime();
            }
            return 1;
        }
        case kStateAttack:
            c->type = kCommandCastSpell;
            return 1;
        case kStateDodge:
            c->type = kCommandDodge;
            return 1;
        case kStateStrike: {
            c->type = kCommandUnderAttack;
            const StrikeState* strike = dynamic_cast<const StrikeState*>(state);
            // BuffState also has the strike type without being a StrikeState; its order then
            // carries just the type and the owner's ids.
            if (!strike) return 1;
            if (const Actor* attacker = strike->GetAttacker()) {
                c->attackerUid = attacker->GetUid();
                c->attackerKind = attacker->GetKind();
            }
            c->skillId = strike->GetAttackerSkillId();
            // ParseCommand does not read valueA for a strike; it is filled for other readers of
            // the order.
            if (const Skill* skill = strike->GetAttackerSkill()) c->valueA = skill->GetActiveFlag();
            c->valueB = strike->GetDamage();
            c->hitKind = strike->GetHitKind();
            c->valueC = strike->GetValueC();
            c->time = strike->GetKnockBackTime();
            return 1;
        }
        case kStateDie:
        case kStateRise: {
            c->type = state->GetType() == kStateDie ? kCommandDie : kCommandRise;
            const Skill* skill = nullptr;
            // The casts find which class holds the skill. A die state may have none, and then
            // skillId and valueA stay 0.
            if (const DieState* die = dynamic_cast<const DieState*>(state)) skill = die->GetSkill();
            if (const RiseState* rise = dynamic_cast<const RiseState*>(state)) skill = rise->GetSkill();
            if (skill) {
                c->skillId = skill->GetUid();
                c->valueA = skill->GetActiveFlag();
            }
            return 1;
        }
        case kStateLost: {
            c->type = kCommandLostTreasure;
            if (const LostState* lost = dynamic_cast<const LostState*>(state)) {
                c->skillId = lost->GetTreasureId();
                c->valueA = lost->GetValueA();
                c->valueB = lost->GetKey();
            }
            return 1;
        }
        case kStatePick: {
            c->type = kCommandPickUpTreasure;
            const PickState* pick = dynamic_cast<const PickState*>(state);
            if (const Supplier* treasure = pick ? pick->GetTreasure() : nullptr) {
                c->skillId = treasure->GetUid();
                c->valueA = treasure->GetKind();
                // This key is what ParseCommand uses to find the treasure again.
                c->valueB = treasure->GetSequenceKey();
            }
            return 1;
        }
        case kStateGain:
            c->type = kCommandGainStatusBonus;
            if (const GainState* gain = dynamic_cast<const GainState*>(state)) c->valueB = gain->GetBonusId();
            return 1;
        default:
            // By now the order has been cleared and given the owner's ids, so a 0 does not mean it
            // was left untouched.
            return 0;
    }
}

}  // namespace ai
