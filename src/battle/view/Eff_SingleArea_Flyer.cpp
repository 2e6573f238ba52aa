/*
 * Plays one effect on a single chosen actor and applies the skill from its frame event. Execute
 * picks the actor and either stops at once, when there is none alive, or creates the armature,
 * hooks its callbacks and places it. The damage and buff calls pass the caster and the skill id
 * but not the chosen actor, so the choice made here settles where the effect is seen. The
 * movement's end and StopAni both clear the armatures and leave the ultimate list.
 */
#include "battle/view/Eff_SingleArea_Flyer.h"

#include <vector>

#include "ai/Actor.h"
#include "ai/LocalBattle.h"
#include "base/table/SkillTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Array.h"

Eff_SingleArea_Flyer::Eff_SingleArea_Flyer() : m_armatures(eng::Array::create()) { m_armatures->retain(); }

// Only the armatures go: the battle may be gone already.
Eff_SingleArea_Flyer::~Eff_SingleArea_Flyer() {
    DropArmatures();
    eng::releaseAndClear(m_armatures);
}

void Eff_SingleArea_Flyer::DropArmatures() { DiscardAll(m_armatures); }

void Eff_SingleArea_Flyer::Execute() {
    TakeSkill();
    ai::Actor* caster = Caster();
    ai::Actor* target = nullptr;
    if (caster) {
        // Without a record (a normal attack) the flyer goes to the current target.
        if (!Record() || Record()->target != 0) {
            target = caster->GetCurrentTarget();
        } else {
            // Reached only with a record whose target is 0. An empty list leaves target null, and
            // the flyer then stops below.
            std::vector<ai::Actor*> self = caster->GetSelfTarget();
            if (!self.empty()) target = self.front();
        }
    }
    if (!target || target->IsAlreadyDead()) {
        // No armature exists yet and no callback will come, so this call is what marks the flyer
        // finished and takes the caster off the ultimate list.
        StopAni();
        return;
    }
    eng::Armature* armature = CreateEffectArmature(EffectName());
    m_armatures->addObject(armature);
    eng::ArmatureAnimation* animation = armature->getAnimation();
    animation->setFrameEventCallFunc(this, eng::frameEventSelector(&Eff_SingleArea_Flyer::CallFuncEvent));
    animation->setMovementEventCallFunc(this, eng::movementEventSelector(&Eff_SingleArea_Flyer::EndCallFuncEvent));
    SetEffPosOnTarget(armature, target);
}

void Eff_SingleArea_Flyer::SetEffPosOnTarget(eng::Armature* armature, ai::Actor* target) {
    if (!PlaceOnTarget(armature, target)) m_finished = true;
}

void Eff_SingleArea_Flyer::CallFuncEvent(eng::Bone*, const std::string&, float, float) {
    if (!GetAerobat() || !CasterSprite()) return;
    if (ai::LocalBattle* battle = Battle()) {
        // The damage check runs before the buffs go in, so buffs from this event are not yet there
        // when it starts.
        battle->CheckDamageInTheCurrentAttackSkillPerRound(Caster(), m_skillId);
        battle->InsertBuffForALLEnemy(Caster(), m_skillId);
    }
}

void Eff_SingleArea_Flyer::EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    // Finishing and discarding the ended armature do not depend on the aerobat; the remaining
    // cleanup below does.
    m_finished = true;
    DiscardFrom(m_armatures, armature);
    if (!GetAerobat()) return;
    DropArmatures();
    LeaveUltimateList(false);
}

void Eff_SingleArea_Flyer::StopAni() {
    m_finished = true;
    DropArmatures();
    // The argument differs from the false given at the movement's end: a flyer that is stopped
    // early takes its caster off the list without regard to the skill's type.
    LeaveUltimateList(true);
}

void Eff_SingleArea_Flyer::PauseAni() { PauseAll(m_armatures, true); }

void Eff_SingleArea_Flyer::ResumeAni() { PauseAll(m_armatures, false); }
