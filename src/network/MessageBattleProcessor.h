#pragma once
// Applies the server framework's battle messages to the running battle
// engine (the one the game world holds while the battle stage is active).
// Nothing delivers these messages: the client's server speaks the `cl`
// protocol. All functions run on the main thread.
namespace ai {
class Command;
}
namespace solvane {
class BattleStartResponse;
class SendOutTroopMessage;
class SyncCommand;
class SyncCommandMessage;
}  // namespace solvane

class MessageBattleProcessor {
public:
    // A refused battle start requests the logout stage; true.
    static bool ProcessResponse(const solvane::BattleStartResponse& response);
    // Reserves every character (kind 4), then every npc (5), then every
    // monster (6) to join the battle, each list in its order; true. Without a
    // running battle nothing happens (a log line) and the answer is false.
    static bool ProcessResponse(const solvane::SendOutTroopMessage& message);
    // Registers one order per sync command, in order (the arena id is not
    // read); true. Without a running battle nothing happens (a log line) and
    // the answer is false.
    static bool ProcessResponse(const solvane::SyncCommandMessage& message);

    // The order of a sync command: its eleven fields into the order's
    // sequence number and the ten values after it.
    static void FillCommand(ai::Command& command, const solvane::SyncCommand& sync);
};
