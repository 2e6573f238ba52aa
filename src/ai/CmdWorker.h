#pragma once
// Turns orders into states and states back into orders. One stateless worker
// exists for the whole run (made when the library loads, never deleted).
namespace ai {

class Actor;
class BattleEngine;
class Command;
class State;

class CmdWorker {
public:
    static CmdWorker* GetInstance();

    // Builds the state the order asks for and pushes it on the actor's
    // controller; 0 when the order cannot be obeyed (an unknown skill, a
    // strike whose attacker is gone or dead, an unknown type).
    int ParseCommand(const Command& command, BattleEngine* engine, Actor* actor) const;
    // The order that would recreate the state; 0 for a state of no known type.
    int RecoverCommand(const State* state, Command* command) const;

private:
    CmdWorker() = default;
};

}  // namespace ai
