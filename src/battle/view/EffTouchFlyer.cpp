/*
 * Sweeps an effect from the caster and hits by distance, not by frame events. Execute starts the
 * armature and runs a repeating action on it that calls CheckIfHitMonsters; each call compares
 * world x positions, gives buffs and damage to the targets in reach and notes their sprite ids in
 * m_hitRecord. The probe lives on the armature, so the flight's end, by movement or by Expire,
 * stops it when the armature is dropped.
 */
#include "battle/view/EffTouchFlyer.h"

#include <cmath>

#include "ai/Actor.h"
#include "ai/LocalBattle.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Bone.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "state/entity/kxActor.h"

namespace {

// A node's position is given in its parent's space, so the parent does the conversion; a node
// without a parent gives its own x. The sweep and the targets hang under different parents, and
// only world values can be compared.
float worldX(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()).x : node->getPositionX();
}

}  // namespace

// Only the armature goes: the battle may be gone already.
EffTouchFlyer::~EffTouchFlyer() { DropArmature(); }

void EffTouchFlyer::DropArmature() {
    Discard(m_armature);
    eng::releaseAndClear(m_armature);
}

void EffTouchFlyer::Execute() {
    TakeSkill();
    eng::Armature* armature = StartInCasterContainer();
    if (!armature) return;
    eng::assignRetained(m_armature, armature);
    armature->getAnimation()->setMovementEventCallFunc(this,
                                                       eng::movementEventSelector(&EffTouchFlyer::EndCallFuncEvent));
    // The probe names the flyer without retaining it: the flyer stops the
    // armature's actions before it goes.
    armature->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(1.0f / 60.0f), eng::CallFunc::create([this] { CheckIfHitMonsters(); })})));
}

// False also covers an actor without a sprite, so the caller checks the sprite first.
bool EffTouchFlyer::IsTargetActorAlreadyHitted(const ai::Actor* actor) const {
    kxActor* sprite = SpriteOf(actor);
    return sprite && m_hitRecord.count(sprite->getActorId()) != 0;
}

void EffTouchFlyer::CheckIfHitMonsters() {
    // DropArmature leaves the pointer null, so a call after the flight's end does nothing.
    if (!m_armature) return;
    ai::Actor* caster = Caster();
    ai::LocalBattle* battle = Battle();
    eng::Bone* bone = m_armature->getBone("main_bone");
    eng::Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    if (!caster || !battle || !display) return;
    float sweepX = worldX(display);
    // The list is asked for anew on each probe, so a target that becomes hostile or appears during
    // the flight can still be hit.
    for (ai::Actor* target : caster->GetSpecifyHostileListOfCombatants(m_skillId)) {
        if (!target || target->IsAlreadyDead()) continue;
        kxActor* sprite = SpriteOf(target);
        if (!sprite || !sprite->getHandleNode() || IsTargetActorAlreadyHitted(target)) continue;
        // The limit itself counts as a touch: with the sweep at x 400, a handle node at 450 is hit
        // and one at 451 is not. Height is not compared.
        if (std::fabs(worldX(sprite->getHandleNode()) - sweepX) > kTouchDistance) continue;
        battle->InsertBuffForTarget(caster, target, m_skillId);
        battle->GenerateSkillDamageForTargetEnemy(caster, target, m_skillId);
        // Written after the hit, so the next probe skips this sprite although the sweep is still
        // near it.
        m_hitRecord.insert(sprite->getActorId());
        m_hit = true;
    }
}

void EffTouchFlyer::EndCallFuncEvent(eng::Armature*, eng::MovementEventType type, const std::string&) {
    // Other movement events, such as a start, must not end the flight; an end takes the same path
    // as Expire.
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    Expire();
}

void EffTouchFlyer::Expire() {
    StopAni();
    if (GetAerobat()) LeaveUltimateList(false);
}

void EffTouchFlyer::StopAni() {
    m_finished = true;
    DropArmature();
    LeaveUltimateList(false);
}

void EffTouchFlyer::PauseAni() { Pause(m_armature, true); }

void EffTouchFlyer::ResumeAni() { Pause(m_armature, false); }
