#pragma once
// The battle messages of the server framework's protocol, built from the
// battle engine's orders. Nothing sends them: the client speaks the `cl`
// protocol to its server, so the builders make the message, drop it and
// leave the packet as it is. All functions run on the main thread.
#include <vector>

class Packet;
namespace ai {
class Command;
}
namespace solvane {
class SyncCommand;
class SyncCommandMessage;
}  // namespace solvane

class MessageBattleBuilder {
public:
    // False for a null packet; otherwise builds an empty battle-start request,
    // drops it and answers true. The packet stays empty.
    static bool CreateBattleStartRequest(Packet* packet);
    // Builds the command-sync message of the orders (one sync command each, in
    // order), drops it and answers true. The packet is neither read nor filled.
    static bool CreateBattleSyncCommandRequest(Packet* packet, int arena_id, const std::vector<ai::Command>& commands);

    // The sync message of the orders: the arena id and one sync command per
    // order, in order.
    static void FillSyncCommandMessage(solvane::SyncCommandMessage& message, int arena_id,
                                       const std::vector<ai::Command>& commands);
    // The order's sequence number and the ten values after it (type, uid,
    // kind, attacker uid and kind, skill id, value A, value B, hit kind,
    // value C) into the eleven fields of a sync command, each set.
    static void FillSyncCommand(solvane::SyncCommand& sync, const ai::Command& command);
};
