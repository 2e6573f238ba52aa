/*
 * Turns three decoded protobuf messages into game calls: a stage change, troop reservations and
 * registered commands. The two that need a battle look the engine up anew on each call and stop
 * before reading the message when there is none. Nothing is kept here between calls.
 */
#include "network/MessageBattleProcessor.h"

#include "ai/BattleEngine.h"
#include "ai/Command.h"
#include "engine/Log.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "svcommon/protos/playing_in_world_info.pb.h"

namespace {

// These go to the engine as the second argument of each reservation, the only thing there that
// tells the three id lists apart.
constexpr int kPlayerTroop = 4;
constexpr int kNpcTroop = 5;
constexpr int kMonsterTroop = 6;

// The running battle engine, or null with a log line naming the message.
ai::BattleEngine* runningEngine(const char* message) {
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    if (!engine) eng::log("[WARN] %s without a running battle: ignored", message);
    return engine;
}

}  // namespace

bool MessageBattleProcessor::ProcessResponse(const solvane::BattleStartResponse& response) {
    // An accepted start changes nothing here, so the true below does not tell the caller how the
    // request went.
    if (response.result() != solvane::kOperationOK) GameWorld::ChangeToStage(GAME_STAGE_LOGOUT);
    return true;
}

bool MessageBattleProcessor::ProcessResponse(const solvane::SendOutTroopMessage& message) {
    ai::BattleEngine* engine = runningEngine("SendOutTroopMessage");
    if (!engine) return false;
    for (int id : message.characters()) engine->ReserveSoldierToJoinTheBattle(id, kPlayerTroop);
    for (int id : message.npcs()) engine->ReserveSoldierToJoinTheBattle(id, kNpcTroop);
    for (int id : message.monsters()) engine->ReserveSoldierToJoinTheBattle(id, kMonsterTroop);
    return true;
}

bool MessageBattleProcessor::ProcessResponse(const solvane::SyncCommandMessage& message) {
    ai::BattleEngine* engine = runningEngine("SyncCommandMessage");
    if (!engine) return false;
    for (const solvane::SyncCommand& sync : message.commands()) {
        // A new order per entry, so no value carries over from the one before.
        ai::Command command(0);
        FillCommand(command, sync);
        engine->RegisterBattleCommand(command);
    }
    return true;
}

void MessageBattleProcessor::FillCommand(ai::Command& command, const solvane::SyncCommand& sync) {
    // A protobuf getter answers the field's default when the field is unset, so all eleven values
    // are overwritten even by a partly filled sync command.
    command.SetSequence(sync.sequence_id());
    command.type = sync.command_code();
    command.uid = sync.responder_id();
    command.kind = sync.responder_type();
    command.attackerUid = sync.villain_id();
    command.attackerKind = sync.villain_type();
    command.skillId = sync.action_id();
    command.valueA = sync.action_type();
    command.valueB = sync.result_value();
    command.hitKind = sync.result_cause();
    command.valueC = sync.result_ref_cond();
}
