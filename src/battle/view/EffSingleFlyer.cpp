/*
 * Plays one effect armature at the caster and turns its callbacks into the skill's results.
 * Execute starts the armature and hooks both callbacks; the frame event runs the damage check and
 * sets m_hit. The end of the movement and Expire both go through End, which takes the effect down
 * first and inserts the buffs after. m_hit links the two halves: End runs the damage check itself
 * only when no frame event got that far.
 */
#include "battle/view/EffSingleFlyer.h"

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/LocalBattle.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Node.h"

// Only the armature goes: the battle may be gone already.
EffSingleFlyer::~EffSingleFlyer() { DropArmature(); }

void EffSingleFlyer::DropArmature() {
    Discard(m_armature);
    // The pointer is cleared along with the flyer's own reference, so m_armature never names an
    // armature the flyer has let go.
    eng::releaseAndClear(m_armature);
}

void EffSingleFlyer::Execute() {
    TakeSkill();
    eng::Armature* armature = StartInCasterContainer();
    if (!armature) return;
    eng::assignRetained(m_armature, armature);
    armature->getAnimation()->setFrameEventCallFunc(this, eng::frameEventSelector(&EffSingleFlyer::CallFuncEvent));
    armature->getAnimation()->setMovementEventCallFunc(this,
                                                       eng::movementEventSelector(&EffSingleFlyer::EndCallFuncEvent));
}

void EffSingleFlyer::CallFuncEvent(eng::Bone*, const std::string&, float, float) {
    ai::Actor* caster = Caster();
    // Leaving here keeps m_hit false, so End will still run the damage check for this flight.
    if (!GetAerobat() || !CasterSprite()) return;
    ai::BattleEngine* engine = Engine();
    if (engine && engine->IsUltimatePlaying()) (void)engine->IsUltimateSkillList(caster);
    if (ai::LocalBattle* battle = Battle()) battle->CheckDamageInTheCurrentAttackSkillPerRound(caster, m_skillId);
    m_hit = true;
}

void EffSingleFlyer::EndCallFuncEvent(eng::Armature*, eng::MovementEventType type, const std::string&) {
    // A looping movement reports LoopComplete after its first pass, so even a looping effect ends
    // the flyer after one round.
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    End();
}

void EffSingleFlyer::Expire() { End(); }

void EffSingleFlyer::End() {
    StopAni();
    if (GetAerobat()) LeaveUltimateList(false);
    ai::Actor* caster = Caster();
    ai::LocalBattle* battle = Battle();
    // The teardown above has run by now whatever this finds; only the buffs and the late damage
    // check need the caster's sprite and the battle.
    if (!CasterSprite() || !battle) return;
    battle->InsertBuffForALLEnemy(caster, m_skillId);
    if (!m_hit) battle->CheckDamageInTheCurrentAttackSkillPerRound(caster, m_skillId);
}

void EffSingleFlyer::StopAni() {
    m_finished = true;
    DropArmature();
    LeaveUltimateList(false);
}

void EffSingleFlyer::PauseAni() { Pause(m_armature, true); }

void EffSingleFlyer::ResumeAni() { Pause(m_armature, false); }
