#pragma once
// The battle engine: simulates one battle in whole milliseconds.
//
// Kind 1 is a locally simulated battle, kind 2 a synchronised one.
#include <map>
#include <vector>

#include "battle/ai/Command.h"
#include "battle/ai/Monster.h"

namespace ai {

class Loader;
class Notification;

class BattleEngine {
public:
    BattleEngine(int identifier, int kind, Loader* loader, Notification* notification);
    virtual ~BattleEngine();

    // Starts the battle; 0 when the loader is missing or fails.
    int Initialize();
    // Advances the battle by `ms` milliseconds.
    void Update(int ms);
    void RegisterBattleCommand(const Command& command);
    // Moves a prototype actor of a troop (kind 4 player, 5 npc, 6 monster)
    // into the running battle; false for unknown uids, other kinds and actors
    // already in battle.
    bool ReserveSoldierToJoinTheBattle(int uid, int kind);
    void AddComboCount() { ++comboCount; }

    int GetIdentifier() const { return identifier_; }
    int GetKind() const { return kind_; }
    // Milliseconds simulated so far and the number of steps.
    long long GetElapsedMilliseconds() const { return elapsedMs_; }
    const std::vector<int>& GetSteps() const { return steps_; }
    const std::vector<Command>& GetCommands() const { return commands_; }

    std::vector<Actor*> actorsInBattle;
    std::map<int, Monster*> monsterTroop;
    int comboCount = 0;
    int elapsedSeconds = 0;  // written by the battle screen's one-second timer

private:
    int identifier_;
    int kind_;
    Loader* loader_;
    Notification* notification_;
    long long elapsedMs_ = 0;
    std::vector<int> steps_;
    std::vector<Command> commands_;
};

}  // namespace ai
