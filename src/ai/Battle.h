#pragma once
// The strategy behind the engine: it decides for the monsters (once per
// frame each, before any order is delivered) and builds the orders of the
// battle. `LocalBattle` simulates the battle on the client; `SyncBattle`
// follows a battle decided elsewhere.
#include <vector>

#include "ai/Point.h"

namespace ai {

class Actor;
class Aerobat;
class BattleEngine;
class Command;
class Monster;
class Player;
class Supplier;

class Battle {
public:
    Battle(int tag, BattleEngine* engine) : tag_(tag), engine_(engine) {}
    virtual ~Battle() = default;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    virtual void DoSpecifyMonsterAI(Monster* monster) = 0;
    virtual void DoMonsterAI(Monster* monster) = 0;
    virtual void DoAerobatAI(Aerobat* flyer) = 0;
    virtual void DoSupplierAI(Supplier* treasure) = 0;

    // Each monster in battle decides, then each flyer (not while an ultimate plays).
    void Update(int ms);
    // 0 for a living actor; 1 for a dead one, which goes to the trash once its
    // die state has finished (unless it may be saved).
    int CheckTheSoldierHasDied(Actor* actor);

    // Orders: each registers one with the engine and answers 1, or 0 when a
    // guard refuses.
    int AskSoldierDoStoodOfDaze(Actor* actor, int ms);
    // 0 when the skill is unknown or cooling down.
    int AskSoldierDoCastSpell(Actor* actor, int skillId);
    // Adds 20 to the anger gauge first.
    int AskSoldierDoDie(Actor* actor);
    int AskSoldierDoLostSupplier(Actor* actor, int treasureId);
    int AskSoldierDoPickUpSupplier(Actor* actor, int treasureUid, int key);
    int AskSoldierDoGainStatusBonus(Actor* actor, int bonusId);
    int AskPlayerDoDodge(Player* player, const Point& point);
    int AskPlayerDoRise(Player* player);
    // A move order along the path, timed section by section; 1.
    int BuildSoldierDoMoveCommand(Command* command, Actor* actor, const std::vector<Point>& path);
    // The same along the map's path to the target; 0 (command untouched) without one.
    int BuildSoldierDoMoveCommand(Command* command, Actor* actor, const Point& target);
    // Along a straight path; a freely movable attack is redirected instead.
    int AskSoldierDoMove(Actor* actor, const Point& point);

    int GetTag() const { return tag_; }
    BattleEngine* GetEngine() const { return engine_; }

protected:
    int Register(const Command& command);
    // The summed length and the direction-scaled time of walking the path
    // from `from`.
    static void MeasurePath(const Point& from, const std::vector<Point>& path, int speed, float& length, float& ms);

private:
    int tag_;
    BattleEngine* engine_;
};

}  // namespace ai
