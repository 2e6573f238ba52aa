#pragma once
// The base of the client's flyers: what a flying skill object (`ai::Aerobat`)
// shows, and when its skill's damage and buffs reach the targets and its
// flight is over. The aerobat owns its flyer (it deletes it); the flyer's
// caster is the aerobat's owner and the caster sprite its monster sprite.
//
// Every flyer plays the effect armature "img/monster/effect/<ani>.ExportJson"
// of its skill (of the caster's normal attack, `normal_ani`, for a skill
// without a record), movement "send", looping. A flyer whose armature cannot
// play "send" (a missing file or movement) counts as ended at its next
// update, and one still flying after 10 seconds of unpaused time ends then:
// a missing armature never keeps a battle (or an ultimate) waiting.
#include <string>

#include "ai/FlyerEffect.h"
#include "engine/Ref.h"

namespace ai {
class Actor;
class BattleEngine;
class LocalBattle;
}  // namespace ai
namespace eng {
class Array;
class Armature;
class Bone;
class Node;
enum class MovementEventType;
}  // namespace eng
struct SkillTable_s;
class kxActor;

class EffObject : public eng::Ref, public ai::FlyerEffect {
public:
    // The container under the caster's handle node (bursts and sweeps).
    static constexpr int kContainerTag = 102;
    static constexpr int kWatchdogMs = 10000;

    ~EffObject() override;

    // The watchdog: a flyer pending its end, or flying for 10 s, ends.
    bool Update(int ms) override;
    void Execute() override {}
    void PauseAni() override {}
    void ResumeAni() override {}
    void StopAni() override {}
    // Does nothing.
    virtual void StartAni() {}
    bool IsAniFinish() const override { return m_finished; }

    int GetSkillId() const { return m_skillId; }
    // The caster (the aerobat's owner) and its sprite, or null.
    ai::Actor* Caster() const;
    kxActor* CasterSprite() const;

protected:
    EffObject() = default;

    // The monster sprite of a battle actor, or null.
    static kxActor* SpriteOf(const ai::Actor* actor);
    ai::BattleEngine* Engine() const;
    ai::LocalBattle* Battle() const;
    // Takes the skill id from the caster sprite (the aerobat's without one)
    // and looks its record up.
    void TakeSkill();
    const SkillTable_s* Record() const { return m_record; }
    // The record's `ani`, or the caster's normal-attack effect without a record.
    std::string EffectName() const;
    // The effect armature playing "send" (looping), mirrored when the caster
    // faces left; a missing file shows the "fileErr" box and the flyer goes
    // on with an armature that has no data, which ends at the next update.
    eng::Armature* CreateEffectArmature(const std::string& name);
    // The container with tag 102 under the caster's handle node (made at z 0
    // when missing), or null without a handle node.
    eng::Node* CasterContainer() const;
    // The caster leaves the ultimate list while an ultimate plays: for an
    // ultimate skill (`type` 2), or with `anySkill` for any skill with a record.
    void LeaveUltimateList(bool anySkill);
    // The effect armature in the container under the caster's handle node,
    // or null (the flyer finished) without one.
    eng::Armature* StartInCasterContainer();
    // Puts the armature on the middle layer at the target, one above the
    // target's handle node; false, with the armature taken away, without the
    // target's sprite or a battle map.
    static bool PlaceOnTarget(eng::Armature* armature, ai::Actor* target);
    // What ends a flight that its armature cannot end; by default StopAni.
    virtual void Expire() { StopAni(); }
    // Takes an armature away: callbacks cleared, actions stopped, off its parent.
    static void Discard(eng::Armature* armature);
    // The same for each armature of the array, which is emptied; and one
    // armature taken out of it.
    static void DiscardAll(eng::Array* armatures);
    static void DiscardFrom(eng::Array* armatures, eng::Armature* armature);
    // Pauses or resumes the animations (null and empty arrays do nothing).
    static void PauseAll(eng::Array* armatures, bool pause);
    static void Pause(eng::Armature* armature, bool pause);

    bool m_finished = false;
    int m_skillId = 0;
    // Set when the armature cannot play: the flyer ends at its next update.
    bool m_endPending = false;

private:
    const SkillTable_s* m_record = nullptr;
    int m_elapsedMs = 0;
};
