// The actor's battle presentation: its armatures, the attack's frame and end
// events, damage numbers and hit effects, pausing and darkening.
#include <string>

#include "ai/Actor.h"
#include "ai/Aerobat.h"
#include "ai/Battle.h"
#include "ai/BattleEngine.h"
#include "ai/HitKind.h"
#include "ai/LocalBattle.h"
#include "ai/Monster.h"
#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/SkillTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/Bone.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "flow/GameWorld.h"
#include "state/entity/kxActor.h"
#include "state/entity/kxBattleSpritePort.h"

namespace {

constexpr int kMonsterTroop = 6;
constexpr int kNormalAttackSound = 100;
constexpr const char* kNumberArmature = "hit_frame_ani";
constexpr const char* kNormalNumbers = "img/unpackimg/num/hit_frame_normal_num.png";
constexpr const char* kCriticalNumbers = "img/unpackimg/num/hit_frame_baoji_num.png";
constexpr const char* kCriticalYellow = "img/combat/criticalYellow.png";
constexpr const char* kCriticalRed = "img/combat/criticlaRed.png";
constexpr const char* kBlocked = "img/combat/gedang.png";
constexpr const char* kDodged = "img/combat/dodge.png";
// The armatures that pausing and darkening reach, in that order.
constexpr int kPresentationTags[] = {kxActor::kTagBody, kxActor::kTagReady, kxActor::kTagHitEffect,
                                     kxActor::kTagFlowBlood};

std::string effectFile(const std::string& name) { return "img/monster/effect/" + name + ".ExportJson"; }
constexpr const char* kNumberFile = "img/s_ui/hit_frame_ani/hit_frame_ani.ExportJson";

// Registers the description file and makes the armature (one with no data
// when the file or the name is missing).
eng::Armature* makeArmature(const std::string& file, const std::string& name) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

const SkillTable_s* skillRecord(int id) { return CXmlReader::GetInstance()->GetSkillMapTable(id); }

// Null when the actor, its engine or a battle of the local kind is missing, so callers need just
// one check.
ai::LocalBattle* localBattleOf(ai::Actor* actor) {
    ai::BattleEngine* engine = actor ? actor->GetEngine() : nullptr;
    return engine ? dynamic_cast<ai::LocalBattle*>(engine->GetBattle()) : nullptr;
}

// Called before an armature is dropped or replaced, so that a late event of the old one is not
// taken for an event of its successor.
void forgetCallbacks(eng::Armature* armature) {
    if (!armature) return;
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    armature->getAnimation()->setFrameEventCallFunc(nullptr, nullptr);
}

// A mark picture on the number label, when the picture exists.
void addMark(eng::Node* label, const char* image, const eng::Point& position) {
    if (eng::Sprite* mark = eng::Sprite::create(image)) {
        mark->setPosition(position);
        label->addChild(mark);
    }
}

// `tint` is written only when the answer is true; for the skill and normal colours it stays
// untouched and the caller leaves the bone's colour alone.
bool hasColourOf(int colour, eng::Color3B& tint) {
    switch (colour) {
        case FLOW_BLOOD_HEAL:
            tint = eng::Color3B(0, 255, 0);
            return true;
        case FLOW_BLOOD_MAGENTA:
            tint = eng::Color3B(255, 0, 255);
            return true;
        case FLOW_BLOOD_YELLOW:
            tint = eng::Color3B(255, 255, 0);
            return true;
        default:
            return false;
    }
}

eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }

}  // namespace

// The one-argument overload passes hit kind 0, so a strike (type 9) gives 5 there; with hit kind 2
// it gives 12.
actorState_t kxActor::CalActorState(int stateType, std::string*, int hitKind) const {
    switch (stateType) {
        case 3:
        case 4:
        case 5:
        case 6:
            return 3;
        case 7:
            return m_actorType == kBattleCreature ? 20 : kStateAttacking;
        case 8:
            return kStateDodging;
        case 9:
            return hitKind == 2 ? 12 : 5;
        case 10:
            return kStateDying;
        default:
            return 0;
    }
}

// Looked up anew on each call instead of being stored, so the actor keeps no pointer that could
// outlast the battle. Callers must expect null.
ai::Actor* kxActor::GetBattleActor() const {
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    return engine ? engine->FindActorFromTroopByUid(m_actorId, kMonsterTroop) : nullptr;
}

// The cast answers null for a missing child as well as for a child of that tag that is no
// armature.
eng::Armature* kxActor::SpriteArmature(int tag) const {
    return m_sprite ? dynamic_cast<eng::Armature*>(m_sprite->getChildByTag(tag)) : nullptr;
}

// Starts the chain of an attack: the body's frame events go to CallFuncEvent, its end goes to
// EndCallFuncEvent, and the watchdog stands in when that end never comes. The state must be set
// before this call, because m_state decides whether the attack part runs at all.
void kxActor::ShowAnimation(const std::string& folder, const std::string& armatureName, const std::string& movement,
                            float directionX) {
    eng::Armature* armature =
        makeArmature("img/monster/" + folder + "/" + armatureName + ".ExportJson", armatureName);
    // Remembered here because it later picks the watchdog time: 10 seconds for a playable
    // movement, 0 for a missing one.
    bool playable = armature->getAnimation()->hasMovement(movement);
    if (m_sprite) {
        // Without this, the end of the replaced body could end the attack that is just starting.
        forgetCallbacks(SpriteArmature(kTagBody));
        m_sprite->removeChildByTag(kTagBody);
        m_sprite->addChild(armature, 0, kTagBody);
        eng::ArmatureAnimation* animation = armature->getAnimation();
        animation->play(movement);
        animation->setFrameEventCallFunc(this, eng::frameEventSelector(&kxActor::CallFuncEvent));
        animation->setUserObject(eng::Integer::create(m_actorId));
        animation->setMovementEventCallFunc(this, eng::movementEventSelector(&kxActor::EndCallFuncEvent));
        if (directionX < 0.0f) armature->setScaleX(-1.0f);
    }
    if (m_state != kStateAttacking) return;
    // EndAttack clears this again, and ForceEndAttack does the bookkeeping only while it is set.
    if (ai::Actor* actor = GetBattleActor()) actor->SetBusy(true);
    if (m_sprite) {
        // The end of a leftover ready armature would otherwise resume the new body through
        // ReadyAniCallBack.
        forgetCallbacks(SpriteArmature(kTagReady));
        m_sprite->removeChildByTag(kTagReady);
    }
    // All three flags are reset before the watchdog starts, because a forced end reads them;
    // values from the previous attack would give the wrong ending.
    m_attackPending = true;
    m_flyerLaunched = false;
    m_directHit = false;
    // Without the movement (or a sprite to play it) no end event will come.
    StartAttackWatchdog(playable && m_sprite ? kAttackWatchdogSeconds : 0.0f);
}

void kxActor::StartAttackWatchdog(float seconds) {
    // At most one watchdog runs on the sprite, so a new attack gets its full time and is not cut
    // short by the timer of the last one.
    StopAttackWatchdog();
    if (!m_sprite) {
        // Nothing to run it on: the next frame ends the attack, in this battle only.
        ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
        // The extra reference keeps the actor alive until the queued function has run. The
        // matching release comes last there, since it may destroy the actor.
        retain();
        scheduler()->performFunctionInMainThread([this, engine] {
            if (GameWorld::GetInst()->GetBattleEngine() == engine) ForceEndAttack();
            release();
        });
        return;
    }
    // An action of the sprite: it stops with the sprite and waits while the
    // sprite's animations are paused.
    eng::Action* watchdog = eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFunc::create([this] { ForceEndAttack(); })});
    // The tag is how StopAttackWatchdog finds this action again.
    watchdog->setTag(kAttackWatchdogTag);
    m_sprite->runAction(watchdog);
}

void kxActor::StopAttackWatchdog() {
    if (m_sprite) m_sprite->stopActionByTag(kAttackWatchdogTag);
}

void kxActor::ForceEndAttack() {
    // An attack that ended normally has cleared the flag already, so a late call cannot count the
    // hit or add the anger twice.
    if (!m_attackPending) return;
    ai::Actor* actor = GetBattleActor();
    // When the battle actor is gone, dead or no longer busy, the attack is just forgotten, with no
    // hit counted and no anger added.
    if (actor && actor->IsBusy() && !actor->IsAlreadyDead()) {
        EndAttack(true);
    } else {
        m_attackPending = false;
    }
}

// Lays the skill's ready armature over the body and holds the body until ReadyAniCallBack lets it
// go on. CallFuncEvent calls it on the body's "ready" frame event.
void kxActor::ShowReadyAnimation() {
    const SkillTable_s* record = skillRecord(m_skillId);
    if (!record || !m_sprite) return;
    eng::Armature* ready = makeArmature(effectFile(record->ani), record->ani);
    m_sprite->addChild(ready, 0, kTagReady);
    eng::ArmatureAnimation* animation = ready->getAnimation();
    // Checked before the body is paused: without the movement no end event would come to resume
    // the body or to remove this armature.
    if (!animation->hasMovement("ready")) {
        ready->removeFromParent();
        return;
    }
    animation->play("ready");
    animation->setMovementEventCallFunc(this, eng::movementEventSelector(&kxActor::ReadyAniCallBack));
    // This pauses only the body's own animation. The attack watchdog is an action of the sprite
    // and keeps counting meanwhile.
    if (eng::Armature* body = SpriteArmature(kTagBody)) body->getAnimation()->pause();
    if (m_normalizeDirection.x < 0.0f) ready->setScaleX(-1.0f);
}

void kxActor::ReadyAniCallBack(eng::Armature* armature, eng::MovementEventType, const std::string&) {
    if (armature) {
        forgetCallbacks(armature);
        armature->removeFromParent();
    }
    // The counterpart of the pause in ShowReadyAnimation. The body goes on from where it stopped,
    // so its later hit event can still come.
    if (eng::Armature* body = SpriteArmature(kTagBody)) body->getAnimation()->resume();
}

// The hit moment of an attack. It ends in one of two ways: a flyer is launched, or the damage is
// dealt at once and m_directHit is set, which EndAttack reads later.
void kxActor::CallFuncEvent(eng::Bone*, const std::string& event, float, float) {
    if (m_state != kStateAttacking) return;
    if (event == "ready") {
        ShowReadyAnimation();
        return;
    }
    m_directHit = false;
    ai::Actor* actor = GetBattleActor();
    bool flyer;
    // With a skill record, a non-empty ani means a flyer. Without one, the monster's normal
    // animation name decides, and "1" or an empty name means a direct hit; an actor that is no
    // ai::Monster counts as having an empty name.
    if (const SkillTable_s* record = skillRecord(m_skillId)) {
        kxBattleSpritePort::PlaySound(record->sound);
        flyer = !record->ani.empty();
    } else {
        kxBattleSpritePort::PlaySound(kNormalAttackSound);
        const ai::Monster* monster = dynamic_cast<const ai::Monster*>(actor);
        std::string normal = monster ? monster->GetNormalAnimationName() : std::string();
        flyer = !(normal == "1" || normal.empty());
    }
    if (flyer) {
        createFlyerIntoBattleEngine(m_skillId);
        // m_directHit stays false on this path, so a normal end of the attack does not mark the
        // ultimate as used.
        return;
    }
    if (ai::LocalBattle* battle = localBattleOf(actor)) battle->CheckDamageInTheCurrentAttackSkillPerRound(actor, m_skillId);
    m_directHit = true;
}

void kxActor::EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    // Other movement events must not pass, or an attack could be ended before its animation is
    // over.
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    if (m_state == kStateAttacking) {
        EndAttack(false);
    } else if (m_state == kStateDying && armature) {
        // A looping death movement reports LoopComplete; stopping it here keeps the death from
        // playing again.
        armature->getAnimation()->stop();
    }
}

// Closes an attack for both the body's end event and ForceEndAttack. The presentation is ended
// first and needs no battle; the bookkeeping after it is skipped when the battle actor or its
// engine is gone.
void kxActor::EndAttack(bool forced) {
    // Cleared before anything else, so that a forced end arriving later finds nothing to do.
    m_attackPending = false;
    StopAttackWatchdog();
    if (eng::Armature* body = SpriteArmature(kTagBody)) body->getAnimation()->stop();
    ai::Actor* actor = GetBattleActor();
    ai::BattleEngine* engine = actor ? actor->GetEngine() : nullptr;
    if (!engine) return;
    actor->SetHitOnce(true);
    if (ai::Battle* battle = engine->GetBattle()) battle->AskSoldierDoStoodOfDaze(actor, 0);
    // An attack cut short without a flyer counts as a direct hit, so that an
    // ultimate whose animation never ended leaves the ultimate list.
    if (m_directHit || (forced && !m_flyerLaunched)) {
        // Reached after a direct hit, or after a forced end without a flyer. A forced end after a
        // launch does not get here, nor does a normal end with no direct hit.
        actor->SetUltimateUsed(true);
        ai::Monster* monster = dynamic_cast<ai::Monster*>(actor);
        // A normal attack has no skill record and so never touches the ultimate list, even while
        // another actor's ultimate is playing.
        if (monster && skillRecord(m_skillId) && engine->IsUltimatePlaying()) engine->RemoveFromUltimateList(monster);
    }
    actor->SetBusy(false);
    actor->EnabledIntervalTimer();
    engine->ChangedResidualAnger(2);
}

// Shared by damage numbers and hit effects, which nobody else takes away after they have played.
// The callbacks go first, because removal may free the armature.
void kxActor::HittedCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    if (type != eng::MovementEventType::Complete && type != eng::MovementEventType::LoopComplete) return;
    if (!armature) return;
    forgetCallbacks(armature);
    armature->removeFromParent();
}

void kxActor::createFlyerIntoBattleEngine(int skillId) {
    ai::Actor* actor = GetBattleActor();
    ai::BattleEngine* engine = actor ? actor->GetEngine() : nullptr;
    if (!engine) return;
    // Set only once an engine is found. If nothing could be launched, a forced end still treats
    // the attack as one without a flyer.
    m_flyerLaunched = true;
    engine->NewRoundOfAerobatToLaunch(ai::Aerobat::CreateAerobat(actor, skillId));
}

// Builds the number armature, swaps a digit label into its "number" bone, tints it and adds the
// marks of the hit kind. HittedCallFuncEvent removes the whole armature when its movement ends.
void kxActor::PlayFlowBloodAnimation(int value, int hitKind, __FlowBloodType colour) {
    // A dodge carries no damage: its "miss" is shown whatever the value.
    if (value == 0 && hitKind != ai::kHitDodged) return;
    if (!m_handleNode) return;
    eng::Armature* number = makeArmature(kNumberFile, kNumberArmature);
    // It hangs on the handle node, not on the sprite, so the sprite's mirroring does not flip it.
    m_handleNode->addChild(number, 10, kTagFlowBlood);
    bool mirrored = m_normalizeDirection.x > 0.0f;
    if (mirrored) number->setScaleX(-1.0f);
    eng::ArmatureAnimation* animation = number->getAnimation();
    const char* movement = hitKind == ai::kHitDodged ? "miss" : "hit";
    if (!animation->hasMovement(movement)) {
        number->removeFromParent();  // nothing would ever take it away
        return;
    }
    animation->play(movement);
    animation->setMovementEventCallFunc(this, eng::movementEventSelector(&kxActor::HittedCallFuncEvent));
    // The "miss" movement needs no digits, so the label, the tint and the marks are all skipped.
    if (hitKind == ai::kHitDodged) return;

    bool critical = hitKind == ai::kHitPhysicalCritical || hitKind == ai::kHitSkillCritical ||
                    hitKind == ai::kHitParriedPhysicalCritical || hitKind == ai::kHitParriedSkillCritical;
    // The "550" is replaced by the real value below. The picture holds cells of 45 by 65 starting
    // at '0', so the digit 7 is taken from the eighth cell.
    eng::LabelAtlas* label = eng::LabelAtlas::create("550", critical ? kCriticalNumbers : kNormalNumbers, 45, 65, '0');
    eng::Bone* bone = number->getBone("number");
    if (label) {
        label->setScale(1.5f);
        label->setAnchorPoint(eng::Point(0.55f, 0.5f));
        if (bone) {
            bone->addDisplay(label, 0);
            bone->changeDisplayWithIndex(0, true);
        }
        label->setString(std::to_string(value));
    }
    eng::Color3B tint;
    // The tint goes on the bone, so without a "number" bone the colour is dropped and the label
    // keeps its own.
    if (bone && hasColourOf(colour, tint)) {
        bone->updateDisplayedColor(tint);
        bone->setColor(tint);
    }
    if (!label) return;
    // The label sits inside the mirrored armature, so it is flipped a second time to keep the
    // digits readable: -1.5 times the armature's -1 is 1.5 again.
    if (mirrored) label->setScaleX(-label->getScaleX());
    // Comes after setString, because the marks are placed by the content size of the final text.
    PlayCriticalHitAni(label, hitKind);
}

void kxActor::PlayCriticalHitAni(eng::LabelAtlas* label, int hitKind) {
    if (!label) return;
    // For a three-digit number the label measures 135 by 65, which puts the critical mark at
    // (67.5, 0) and the block mark at (0, 65).
    const eng::Size& size = label->getContentSize();
    eng::Point critical(size.width / 2.0f, 0.0f);
    eng::Point blocked(0.0f, size.height);
    switch (hitKind) {
        case ai::kHitPhysicalCritical:
            addMark(label, kCriticalYellow, critical);
            break;
        case ai::kHitSkillCritical:
            addMark(label, kCriticalRed, critical);
            break;
        case ai::kHitParried:
            addMark(label, kBlocked, blocked);
            break;
        case ai::kHitParriedPhysicalCritical:
            addMark(label, kCriticalYellow, critical);
            addMark(label, kBlocked, blocked);
            break;
        case ai::kHitParriedSkillCritical:
            addMark(label, kCriticalRed, critical);
            addMark(label, kBlocked, blocked);
            break;
        case ai::kHitDodged:
            addMark(label, kDodged, eng::Point(150.0f, 0.0f));
            label->setString("");
            break;
        default:
            break;
    }
}

void kxActor::PlayMissHitAnimation() {
    if (!m_handleNode) return;
    eng::Label* miss = eng::Label::create("MISS!", "Arial", 20.0f);
    miss->setColor(eng::Color3B(255, 0, 0));
    m_handleNode->addChild(miss, 1);
    // After 0.125 seconds the text jumps up and to the left and doubles in size within 0.02
    // seconds. Over the next 2 seconds it rises by 50, fades and shrinks to 0.8 of that, so 1.6
    // times its first size. The last step removes it, about 2.15 seconds after the start.
    miss->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.125f),
        eng::Spawn::create({eng::MoveBy::create(0.02f, eng::Point(-40.0f, 40.0f)), eng::ScaleBy::create(0.02f, 2.0f)}),
        eng::Spawn::create({eng::MoveBy::create(2.0f, eng::Point(0.0f, 50.0f)), eng::FadeOut::create(2.0f),
                            eng::ScaleBy::create(2.0f, 0.8f)}),
        eng::RemoveSelf::create(true),
    }));
}

void kxActor::ShowHitAni(const std::string&, const std::string& effectName) {
    // The normal attack has no effect file under its own name and uses the effect "100".
    std::string name = effectName == "normal_attack" ? "100" : effectName;
    eng::Armature* effect = makeArmature(effectFile(name), name);
    std::string movement = "hit";
    // The "send" movement decides whether the named effect is used. An effect without it is
    // replaced by "100", which plays "0001" instead of "hit".
    if (!effect->getAnimation()->hasMovement("send")) {
        effect = makeArmature(effectFile("100"), "100");
        movement = "0001";
    }
    if (!m_sprite) return;
    m_sprite->addChild(effect, 0, kTagHitEffect);
    eng::ArmatureAnimation* animation = effect->getAnimation();
    // An effect that cannot play would never report an end, and so would stay on the sprite.
    if (!animation->hasMovement(movement)) {
        effect->removeFromParent();
        return;
    }
    animation->play(movement);
    animation->setMovementEventCallFunc(this, eng::movementEventSelector(&kxActor::HittedCallFuncEvent));
    if (m_normalizeDirection.x > 0.0f) effect->setScaleX(-1.0f);
}

void kxActor::PauseAllAnimations() {
    // Each pause needs its own resume: after two pauses the first resume takes the count from 2 to
    // 1 and changes nothing, and the second reaches 0 and sets things going.
    int before = m_pauseCount++;
    if (m_sprite && before == 0) m_sprite->pauseSchedulerAndActions();
    if (before > 1 || !m_sprite) return;
    for (int tag : kPresentationTags) {
        if (eng::Armature* armature = SpriteArmature(tag)) armature->getAnimation()->pause();
    }
}

void kxActor::ResumeAllAnimations() {
    if (--m_pauseCount > 0) return;
    if (!m_sprite) return;
    // The sprite's actions go on as well, so an attack watchdog counts down the time it had left.
    m_sprite->resumeSchedulerAndActions();
    for (int tag : kPresentationTags) {
        if (eng::Armature* armature = SpriteArmature(tag)) armature->getAnimation()->resume();
    }
}

void kxActor::SetDark() {
    for (int tag : kPresentationTags) {
        // The colour multiplies the picture, so 125 of 255 shows it at about half brightness.
        if (eng::Armature* armature = SpriteArmature(tag)) armature->setColor(eng::Color3B(125, 125, 125));
    }
}

void kxActor::SetUnDark() {
    for (int tag : kPresentationTags) {
        // White is the neutral tint. A colour set before SetDark is not remembered and does not
        // come back.
        if (eng::Armature* armature = SpriteArmature(tag)) armature->setColor(eng::Color3B(255, 255, 255));
    }
}

void kxActor::OnUpdateFrame(eng::SpriteFrame* frame) {
    eng::AnimationFrameInfo* info = frame ? frame->GetAnimationFrameInfo() : nullptr;
    if (!info) return;
    // The ground effect is passed on in every state; only the hooks below depend on it.
    kxBattleSpritePort::FullScreenGroundGX(this, info->getFullScreenEffect());
    // States above 15 (attacking is 16, a battle creature's attack 20), dodging and dying run the
    // frame hooks. In any other state the sprite's colour is set back to white with each such
    // frame.
    if (m_state > 15 || m_state == kStateDodging || m_state == kStateDying) {
        int parameter = info->getFrameParameter();
        RunShakeScreenOnFrame(parameter);
        if (GameStore::GetInst()->getIsOpenGameEffect()) PlaySoundOnFrame(parameter);
        CheckActionColor(parameter);
    } else if (m_sprite) {
        m_sprite->setColor(eng::Color3B(255, 255, 255));
    }
}

void kxActor::ClearArmatureCallbacks() {
    // Both parents are searched, because the damage numbers hang on the handle node and the other
    // armatures on the sprite.
    for (eng::Node* parent : {static_cast<eng::Node*>(m_sprite), m_handleNode}) {
        if (!parent) continue;
        for (eng::Ref* r : *parent->getChildren()) {
            eng::Node* child = static_cast<eng::Node*>(r);
            int tag = child->getTag();
            // A child in the tag range that is no armature becomes null in the cast, which
            // forgetCallbacks accepts.
            if (tag >= kTagBody && tag <= kTagReady) forgetCallbacks(dynamic_cast<eng::Armature*>(child));
        }
    }
}
