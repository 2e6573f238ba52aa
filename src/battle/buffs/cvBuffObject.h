#pragma once
// One client buff of a battle actor, made from a skill: the skill's `state`
// names the kind (`buffstate`, 1 to 17), its `round` the duration and its
// `add` and `del` texts ("a,b,c;d,e,f", "0" for none) the numbers. Most kinds
// show an armature on the actor's sprite while they last (tag 1000000 +
// kind), and some change the actor's extra properties on entry and give them
// back when they go.
//
// Lifetime: a buff lasts its counter in milliseconds plus one update (the
// counter starts at the skill's `round`, 10000 for fear and counter-attack,
// 999999999 for transform), then removes itself from its controller. When
// a buff goes (it runs out, is replaced, removed, cleared or refused) its
// armature goes and its attribute changes are given back at once.
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace ai {
class Actor;
}
namespace eng {
class Armature;
enum class MovementEventType;
}  // namespace eng
struct Buff_Param_Object;
struct SkillTable_s;
class cvBuffController;
class kxActor;

enum buffstate {
    BUFF_SILENCE = 1,
    BUFF_PETRIFATION = 2,
    BUFF_SLEEPING = 3,
    BUFF_FEAR = 4,
    BUFF_BLEED = 5,
    BUFF_WEAKEN = 6,
    BUFF_SPUTTER = 7,
    BUFF_POISON = 8,
    BUFF_PIERCE = 9,
    BUFF_HEAL = 10,
    BUFF_ATTRIBUTE = 11,
    BUFF_SHIELD = 12,
    BUFF_ANTICTRL = 13,
    BUFF_ARMOUR = 14,
    BUFF_LINGGUANG = 15,
    BUFF_COUNTER_ATTACK = 16,
    BUFF_TRANSFORM = 17,
};

class cvBuffObject : public eng::Ref {
public:
    // The tag of a buff kind's armature on the sprite.
    static constexpr int kArmatureTagBase = 1000000;

    ~cvBuffObject() override;

    // Answers the battle's question (nothing for a null parameter).
    virtual bool Excute(Buff_Param_Object* param) = 0;
    // One actor step of `ms`: by default nothing.
    virtual void UpdateBuff([[maybe_unused]] float ms) {}
    // The round-based step (no driver calls it): by default true.
    virtual bool UpdateBuffState() { return true; }
    // What the buff does once stored in its controller: by default nothing.
    virtual void EnterBuff() {}
    virtual int GetSkillId() const { return m_skillId; }

    buffstate GetKind() const { return m_kind; }
    ai::Actor* GetCaster() const { return m_caster; }
    cvBuffController* GetController() const { return m_controller; }
    // The actor the buff sits on, or null once it is gone.
    ai::Actor* GetActor() const;
    int GetCounter() const { return m_counter; }
    eng::Armature* GetArmature() const { return m_armature; }

    // Shows the kind's armature: "img/monster/buff/<name>/<name>.ExportJson"
    // with the skill's `buff_ani` as the name, playing "hit" and then
    // looping "buff".
    virtual void RunBuffAni();
    virtual void StopBuffAni();
    void changeAni(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);

    // Takes the armature away and gives the attribute changes back (once);
    // the controller calls it when the buff goes.
    virtual void Dismiss();

protected:
    cvBuffObject(cvBuffController* controller, buffstate kind);
    // Looks the skill up and starts the counter at its `round`; false without a record.
    virtual bool init(int skillId);

    template <class T>
    static T* Make(T* buff, int skillId) {
        cvBuffObject* base = buff;
        if (!base->init(skillId)) {
            buff->Dismiss();
            buff->release();
            return nullptr;
        }
        buff->autorelease();
        return buff;
    }

    const SkillTable_s* Record() const { return m_record; }
    // The sprite of the buff's actor, or null.
    kxActor* Sprite() const;
    // The countdown of every timed kind: once the counter is below 1 the buff
    // removes itself (false); otherwise the counter drops by `ms` (true).
    bool CountDown(float ms);
    // The round-based step: false when the round tag has not changed;
    // otherwise the counter drops by one, and a buff whose counter was below
    // 2 stops its armature and removes itself (false).
    bool RoundStep();
    void RemoveSelf();
    // The battle's round tag.
    int RoundTag() const;

    // Changes an extra property of the actor (a battle creature) and keeps
    // the change to give back.
    void AddBonus(int attribute, int amount);
    void AddPenalty(int attribute, int amount);
    // The bonus plus the penalty kept for an attribute (0 without either).
    int AttributeChange(int attribute) const;
    // The add or del text as entries of integers; none for "0" or "".
    static std::vector<std::vector<int>> Entries(const std::string& text);
    // The armature file of an effect, registered with the data manager.
    static void AddArmatureFile(const std::string& file);

    int m_skillId = 0;
    ai::Actor* m_caster = nullptr;
    cvBuffController* m_controller;
    buffstate m_kind;
    int m_counter = 0;
    int m_roundTag = 0;
    bool m_hasRoundTag = false;
    eng::Armature* m_armature = nullptr;  // retained
    // The armature's name; the skill's `buff_ani` unless a kind says otherwise.
    std::string m_armatureName;

private:
    void GiveBackAttributes();

    const SkillTable_s* m_record = nullptr;
    std::map<int, int> m_bonuses;
    std::map<int, int> m_penalties;
    bool m_dismissed = false;
};
