#pragma once
// The client's buffs of one actor, as the battle sees them. The host makes one
// for each actor (`BattleHost::CreateBuffController`); the actor owns it. It
// holds at most one buff of each kind (1 silence, 2 petrifaction, 3 sleeping,
// 7 sputter, 9 pierce, 12 shield, 16 counter-attack and the others).
struct Buff_Param_Object;

namespace ai {

class Actor;

class BuffController {
public:
    virtual ~BuffController() = default;

    // Creates the buff of the skill's kind and stores it; false when the
    // skill makes none or a held buff blocks it.
    virtual bool InsertBuff(int skillId, Actor* caster) = 0;
    // Runs the held buff of `kind` with the parameter (which may be null);
    // false when no buff of that kind is held.
    virtual bool ExcuteBuff(Buff_Param_Object* param, int kind) = 0;
    virtual void RemoveBuff(int kind) = 0;
    virtual void CleanBuff() = 0;
    virtual int GetBuffCount() const = 0;
    // Whether a held buff was created by that skill.
    virtual bool IsBuffExitForSkillid(int skillId) const = 0;
    // One actor step of every held buff.
    virtual void update(int ms) = 0;
};

}  // namespace ai
