#pragma once
// The client buffs of one battle actor: at most one buff of each kind, kept
// in insertion order. The battle host makes one for every actor and the
// actor owns it. A new buff is refused while a buff that blocks it is held:
//
//   new kind                              refused while holding
//   1, 2, 3 silence, petrifaction, sleep  13 anti-control
//   4, 5, 8 fear, bleed, poison           14 armour
//   10 heal                               8 poison
//   11 attribute                          4 fear
//
// Main thread only.
#include "ai/BuffController.h"

namespace ai {
class Actor;
}
namespace eng {
class Array;
class Dictionary;
}  // namespace eng
class cvBuffObject;

class cvBuffController : public ai::BuffController {
public:
    explicit cvBuffController(ai::Actor* actor);
    ~cvBuffController() override;
    cvBuffController(const cvBuffController&) = delete;
    cvBuffController& operator=(const cvBuffController&) = delete;

    // The buff of the skill's kind (autoreleased), or null for a skill without
    // a record, with a `state` outside 1 to 17, or whose buff cannot start.
    cvBuffObject* CreateBuffState(int skillId, ai::Actor* caster);
    // Stores the skill's buff in place of a held one of its kind and lets it
    // enter; false when none is made or a held buff blocks it.
    bool InsertBuff(int skillId, ai::Actor* caster) override;
    bool CheckIfBuffCanBeInserted(cvBuffObject* buff);
    bool ExcuteBuff(Buff_Param_Object* param, int kind) override;
    void RemoveBuff(int kind) override;
    void CleanBuff() override;
    int GetBuffCount() const override;
    bool IsBuffExitForSkillid(int skillId) const override;
    // Every held buff's step, in insertion order.
    void update(int ms) override;
    // The round-based step of every buff, or of one kind (nothing calls them).
    void UpdateBuffsState();
    void UpdateSingleBuffsState(int kind);

    // The held buff of that kind, or null.
    cvBuffObject* GetBuff(int kind) const;
    // The actor, or null while it is being destroyed.
    ai::Actor* GetActor() const { return m_actor; }

private:
    eng::Dictionary* m_buffs;
    ai::Actor* m_actor;
    eng::Array* m_unused;
};
