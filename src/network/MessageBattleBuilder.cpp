/*
 * Turns battle commands into the protobuf sync message: the sync request passes the arena and the
 * list to FillSyncCommandMessage, which has FillSyncCommand copy each command into an entry of its
 * own.
 */
#include "network/MessageBattleBuilder.h"

#include "ai/Command.h"
#include "svcommon/protos/playing_in_world_info.pb.h"

bool MessageBattleBuilder::CreateBattleStartRequest(Packet* packet) {
    if (!packet) return false;
    [[maybe_unused]] solvane::BattleStartRequest request;
    return true;
}

bool MessageBattleBuilder::CreateBattleSyncCommandRequest(Packet*, int arena_id,
                                                          const std::vector<ai::Command>& commands) {
    solvane::SyncCommandMessage message;
    FillSyncCommandMessage(message, arena_id, commands);
    return true;
}

void MessageBattleBuilder::FillSyncCommandMessage(solvane::SyncCommandMessage& message, int arena_id,
                                                  const std::vector<ai::Command>& commands) {
    message.set_arena_id(arena_id);
    // add_commands appends, so the entries keep the list's order, and an empty list adds none.
    for (const ai::Command& command : commands) FillSyncCommand(*message.add_commands(), command);
}

void MessageBattleBuilder::FillSyncCommand(solvane::SyncCommand& sync, const ai::Command& command) {
    sync.set_sequence_id(command.GetSequence());
    sync.set_command_code(command.type);
    // The command's own uid and kind become the responder, the attacker's become the villain.
    sync.set_responder_id(command.uid);
    sync.set_responder_type(command.kind);
    sync.set_villain_id(command.attackerUid);
    sync.set_villain_type(command.attackerKind);
    sync.set_action_id(command.skillId);
    // The three general values part here: valueA goes out as the action type, valueB as the result
    // value, valueC as the result's ref_cond.
    sync.set_action_type(command.valueA);
    sync.set_result_value(command.valueB);
    sync.set_result_cause(command.hitKind);
    sync.set_result_ref_cond(command.valueC);
}
