#pragma once
// A small stand-in for the client's buffs of one actor: a skill inserts the
// buff kind of its record's `state` (refused while a test blocks it), and a
// test may hold a kind directly. A held shield answers its percentage.
// Held buffs do not run out.
#include <map>
#include <vector>

#include "ai/BuffController.h"

namespace battlekit {

class KitBuffController : public ai::BuffController {
public:
    struct Held {
        int skillId = 0;
        int value = 0;
    };

    // The controller of an actor made under the kit's host, or null.
    static KitBuffController* Of(const ai::Actor* actor);

    bool InsertBuff(int skillId, ai::Actor* caster) override;
    bool ExcuteBuff(Buff_Param_Object* param, int kind) override;
    void RemoveBuff(int kind) override { held_.erase(kind); }
    void CleanBuff() override { held_.clear(); }
    int GetBuffCount() const override { return static_cast<int>(held_.size()); }
    bool IsBuffExitForSkillid(int skillId) const override;
    void update(int ms) override { updatedMs_ += ms; }

    void Hold(int kind, int skillId = 0, int value = 0) { held_[kind] = Held{skillId, value}; }
    bool Holds(int kind) const { return held_.count(kind) != 0; }
    // Every InsertBuff call: (skill id, caster uid).
    const std::vector<std::pair<int, int>>& Insertions() const { return insertions_; }
    int GetUpdatedMs() const { return updatedMs_; }
    // While set, InsertBuff refuses.
    bool refuse = false;

private:
    std::map<int, Held> held_;
    std::vector<std::pair<int, int>> insertions_;
    int updatedMs_ = 0;
};

}  // namespace battlekit
