/*
 * Plays one effect armature on each living target and leads every frame event back to the actor
 * its armature stands on. Execute takes the target list once and fills m_armatures and m_targetOf
 * side by side; the frame event finds its target through the map, and the movement's end takes the
 * armature out of both. Damage goes only to targets from that first list, so an actor joining
 * later gets none from this flyer.
 */
#include "battle/view/EffTargetFlyer.h"

#include "ai/Actor.h"
#include "ai/LocalBattle.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Array.h"
#include "engine/Bone.h"

// The array from create is not owned by the caller; the retain keeps it for the flyer's whole
// life, and the destructor gives it back.
EffTargetFlyer::EffTargetFlyer() : m_armatures(eng::Array::create()) { m_armatures->retain(); }

// Only the armatures go: the battle may be gone already.
EffTargetFlyer::~EffTargetFlyer() {
    DropArmatures();
    eng::releaseAndClear(m_armatures);
}

void EffTargetFlyer::DropArmatures() {
    DiscardAll(m_armatures);
    // The map's keys are plain pointers that keep nothing alive, so they go together with the
    // armatures they name.
    m_targetOf.clear();
}

void EffTargetFlyer::Execute() {
    TakeSkill();
    ai::Actor* caster = Caster();
    if (caster) m_targets = caster->GetSpecifyHostileListOfCombatants(m_skillId);
    m_targetCount = static_cast<int>(m_targets.size());
    std::string name = EffectName();
    int placed = 0;
    for (ai::Actor* target : m_targets) {
        if (!target || target->IsAlreadyDead()) continue;
        eng::Armature* armature = CreateEffectArmature(name);
        m_armatures->addObject(armature);
        m_targetOf[armature] = target;
        eng::ArmatureAnimation* animation = armature->getAnimation();
        animation->setFrameEventCallFunc(this, eng::frameEventSelector(&EffTargetFlyer::CallFuncEvent));
        animation->setMovementEventCallFunc(this, eng::movementEventSelector(&EffTargetFlyer::EndCallFuncEvent));
        SetEffPosOnTarget(armature, target);
        ++placed;
    }
    // With nothing placed there is no armature to report an end, so the flyer has to finish here.
    if (placed == 0) m_finished = true;
}

void EffTargetFlyer::SetEffPosOnTarget(eng::Armature* armature, ai::Actor* target) {
    if (!PlaceOnTarget(armature, target)) m_finished = true;
}

void EffTargetFlyer::CallFuncEvent(eng::Bone* bone, const std::string&, float, float) {
    if (!GetAerobat() || !CasterSprite() || m_targets.empty()) return;
    // One target with at least 1 health is enough to go on, even if it is not this armature's own.
    // When none is left the event is dropped whole, and m_buffsInserted stays false.
    bool anyAlive = false;
    for (ai::Actor* target : m_targets) {
        if (target && target->GetHealth() >= 1) anyAlive = true;
    }
    ai::LocalBattle* battle = Battle();
    if (!anyAlive || !battle) return;
    // Each armature's hit reaches its own target, once.
    auto it = m_targetOf.find(bone ? bone->getArmature() : nullptr);
    // A null bone looks up a null key, which Execute never stores, so it ends as no target: no
    // damage, though the buffs below can still go in.
    ai::Actor* target = it != m_targetOf.end() ? it->second : nullptr;
    if (target && !target->IsAlreadyDead()) battle->GenerateSkillDamageForTargetEnemy(Caster(), target, m_skillId);
    // The buff call covers the whole enemy side at once, so it must not follow each armature:
    // three armatures with one frame event each make three damage calls but one buff call.
    if (!m_buffsInserted) {
        m_buffsInserted = true;
        battle->InsertBuffForALLEnemy(Caster(), m_skillId);
    }
}

void EffTargetFlyer::EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    m_finished = true;
    // The entry is erased while the pointer is still good as a key; after the discard below the
    // armature may be freed.
    m_targetOf.erase(armature);
    DiscardFrom(m_armatures, armature);
    if (!GetAerobat()) return;
    if (++m_endedCount == m_targetCount) {
        DropArmatures();
        LeaveUltimateList(false);
    }
}

void EffTargetFlyer::StopAni() {
    m_finished = true;
    DropArmatures();
    LeaveUltimateList(false);
}

void EffTargetFlyer::PauseAni() { PauseAll(m_armatures, true); }

void EffTargetFlyer::ResumeAni() { PauseAll(m_armatures, false); }
