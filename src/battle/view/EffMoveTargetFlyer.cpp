/*
 * Flies one effect armature from the caster to the target that was current at the start. Execute
 * checks both sprites and the map and places the armature; Update then moves it step by step until
 * MoveEff finds it has arrived or can go no further, and AniendCallfunc lands the skill. StopAni
 * ends the flight without damage or buffs, which is also how the base class's time limit ends it.
 */
#include "battle/view/EffMoveTargetFlyer.h"

#include <cmath>

#include "ai/Actor.h"
#include "ai/LocalBattle.h"
#include "battle/view/kxGameMap.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Bone.h"
#include "state/entity/kxActor.h"

namespace {
constexpr float kDegreesPerRadian = 57.29577951308232f;
}

// Only the armature goes: the battle may be gone already.
EffMoveTargetFlyer::~EffMoveTargetFlyer() { DropArmature(); }

void EffMoveTargetFlyer::DropArmature() {
    // Discard works on the armature, so it must come before the reference is given up. The bone
    // belongs to the armature and is forgotten with it.
    Discard(m_armature);
    eng::releaseAndClear(m_armature);
    m_bone = nullptr;
}

void EffMoveTargetFlyer::Execute() {
    TakeSkill();
    ai::Actor* caster = Caster();
    kxActor* casterSprite = CasterSprite();
    m_target = caster ? caster->GetCurrentTarget() : nullptr;
    kxActor* targetSprite = SpriteOf(m_target);
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    // All of this is checked before an armature is made, so a flight that cannot start is simply
    // finished and deals nothing.
    if (!casterSprite || !casterSprite->getHandleNode() || !targetSprite || !targetSprite->getHandleNode() ||
        m_target->IsAlreadyDead() || !map || !map->getLayerMiddle()) {
        m_finished = true;
        return;
    }
    eng::Armature* armature = CreateEffectArmature(EffectName());
    m_endPending = false;  // a projectile flies by its position, whatever it shows
    // The own reference keeps the armature valid for later steps even if the layer drops it.
    eng::assignRetained(m_armature, armature);
    eng::Point start = casterSprite->GetHandleNodePosition();
    armature->setPosition(start);
    map->getLayerMiddle()->addChild(armature, kxGameMap::GetNodeZOder(static_cast<int>(start.y)));
    m_bone = armature->getBone("mainBone");
}

bool EffMoveTargetFlyer::Update(int ms) {
    // Returning before the base update also stops the time limit, so a long pause does not use it
    // up.
    if (m_paused) return true;
    EffObject::Update(ms);
    if (!m_finished) MoveEff(ms);
    return true;
}

float EffMoveTargetFlyer::BoneRotation(float px, float py, float tx, float ty, bool facingRight) {
    float dx = tx - px;
    // With the caster facing right, a target 100 right and 100 up gives 45, returned as -45. With
    // the caster facing left, a target 100 left and 100 up gives -45, returned unchanged.
    float dy = ty - py;
    // The slope's angle, (-90, 90]: what the sine of the slope was meant to give.
    float angle = std::atan2(dx < 0.0f ? -dy : dy, std::fabs(dx)) * kDegreesPerRadian;
    return facingRight ? -angle : angle;
}

void EffMoveTargetFlyer::MoveEff(int ms) {
    if (!m_armature) {
        m_finished = true;
        return;
    }
    if (!m_target || m_target->IsAlreadyDead()) {
        AniendCallfunc();
        return;
    }
    kxActor* casterSprite = CasterSprite();
    kxActor* targetSprite = SpriteOf(m_target);
    if (!casterSprite || !targetSprite) {
        AniendCallfunc();
        return;
    }
    eng::Point p = m_armature->getPosition();
    eng::Point t = targetSprite->GetHandleNodePosition();
    eng::Point c = casterSprite->GetHandleNodePosition();
    float reach = 0.0f;
    if (m_bone && m_bone->getDisplayRenderNode()) {
        eng::Node* display = m_bone->getDisplayRenderNode();
        eng::Point world = display->getParent()->convertToWorldSpace(display->getPosition());
        // The reach is measured in the armature's own space, from its origin to the bone's
        // displayed node.
        reach = std::fabs(m_armature->convertToNodeSpace(world).x);
    }
    float flown = std::fabs(p.x - c.x);
    float distance = std::fabs(t.x - c.x);
    // Only x counts. With the caster at 100, the target at 500 and a reach of 50, the projectile
    // arrives at x 450. A target nearer than the reach is hit on the first step.
    if (flown >= distance - reach || flown >= distance) {
        AniendCallfunc();
        return;
    }
    // A frame of 16 ms moves it 12.8 pixels. The target's position is read anew each step, so the
    // flight follows a moving target.
    float step = static_cast<float>(ms) * kSpeed / 1000.0f;
    float length = std::sqrt((t.x - p.x) * (t.x - p.x) + (t.y - p.y) * (t.y - p.y));
    // Keeps the division below from dividing by zero.
    if (length <= 0.0f) {
        AniendCallfunc();
        return;
    }
    eng::Point next(p.x + step * (t.x - p.x) / length, p.y + step * (t.y - p.y) / length);
    m_armature->setPosition(next);
    m_armature->setZOrder(kxGameMap::GetNodeZOder(static_cast<int>(next.y)));
    ai::Actor* caster = Caster();
    if (m_bone && caster && !caster->IsAlreadyDead()) {
        bool facingRight = casterSprite->getNormalizeDirection().x >= 0.0f;
        m_bone->setRotation(BoneRotation(p.x, p.y, t.x, t.y, facingRight));
    }
}

void EffMoveTargetFlyer::AniendCallfunc() {
    if (!m_armature || !GetAerobat()) {
        m_finished = true;
        return;
    }
    // Dropping the armature first makes a second call stop at the guard above, so the damage
    // cannot land twice.
    StopAni();
    if (!CasterSprite()) return;
    if (ai::LocalBattle* battle = Battle()) {
        battle->CheckDamageInTheCurrentAttackSkillPerRound(Caster(), m_skillId);
        battle->InsertBuffForALLEnemy(Caster(), m_skillId);
    }
    m_finished = true;
    LeaveUltimateList(false);
}

void EffMoveTargetFlyer::StopAni() {
    m_finished = true;
    DropArmature();
    LeaveUltimateList(false);
}

void EffMoveTargetFlyer::PauseAni() {
    m_paused = true;
    Pause(m_armature, true);
}

void EffMoveTargetFlyer::ResumeAni() {
    m_paused = false;
    Pause(m_armature, false);
}
