// The framework's battle messages: built from the engine's orders, applied to
// the running battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/BattleEngine.h"
#include "ai/CmdDispatcher.h"
#include "ai/Command.h"
#include "ai/Loader.h"
#include "ai/Monster.h"
#include "ai/Notification.h"
#include "ai/Npc.h"
#include "ai/Object.h"
#include "ai/Player.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/MessageBattleBuilder.h"
#include "network/MessageBattleProcessor.h"
#include "network/Packet.h"
#include "svcommon/protos/playing_in_world_info.pb.h"

namespace {

// A troop of one player (7), one npc (8) and one monster (9), none in battle.
class TroopLoader : public ai::Loader {
public:
    // The engine pointer is set on each actor before the actor goes into the troop. The uids 7, 8
    // and 9 are the ones the tests below put into their messages, so a change here must be
    // followed there.
    int Load(ai::BattleEngine* engine) override {
        ai::Actor* actors[] = {new ai::Player(7), new ai::Npc(8), new ai::Monster(9)};
        for (ai::Actor* actor : actors) {
            actor->SetEngine(engine);
            engine->FillActorIntoTheTroop(actor);
        }
        return 1;
    }
};

// Writes down which actors join, in order.
class JoinRecorder : public ai::Notification {
public:
    void UpdateActorDirectionNotify(int, int, const ai::Point&) override {}
    void UpdateActorStateNotify(int, int, ai::State*, bool) override {}
    void AlertMessageNotify(int, const char*) override {}
    // Writes uid, slash, kind. The kinds expected below are 4 for the player, 5 for the npc and 6
    // for the monster, so the monster joining gives "9/6".
    void UpdateBattleObjectAppearNotify(ai::Object* object) override {
        joined.push_back(std::to_string(object->GetUid()) + "/" + std::to_string(object->GetKind()));
    }
    void UpdateBattleObjectDisappearNotify(ai::Object*) override {}
    void TransferToNextTollGate() override {}
    void UpdateBattleResultNotify(int) override {}
    std::vector<std::string> joined;
};

// Gives every numbered field its own value, counted up from the base, so that two fields swapped
// on the way show up. With base 10 the type is 10, the uid 11 and so on up to valueC at 19.
ai::Command order(int sequence, int base) {
    ai::Command command(sequence);
    command.type = base;
    command.uid = base + 1;
    command.kind = base + 2;
    command.attackerUid = base + 3;
    command.attackerKind = base + 4;
    command.skillId = base + 5;
    command.valueA = base + 6;
    command.valueB = base + 7;
    command.hitKind = base + 8;
    command.valueC = base + 9;
    // Outside the run of the base and not zero, so a time carried over by mistake could not pass
    // for the 0 expected after the round trip.
    command.time = 999;
    return command;
}

class MessageBattleTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    // The world holds the battle made with pointers to this fixture's loader and recorder, so it
    // is deleted here, while both members still exist.
    void TearDown() override {
        GameWorld::DeleteInst();
        eng::testing::resetEngine();
    }
    ai::BattleEngine* startBattle() {
        GameWorld::GetInst()->CreateBattleEngine(&loader, &joins);
        return GameWorld::GetInst()->GetBattleEngine();
    }
    TroopLoader loader;
    JoinRecorder joins;
};

TEST_F(MessageBattleTest, AnOrderTravelsAsTheElevenFieldsInOrder) {
    solvane::SyncCommand sync;
    MessageBattleBuilder::FillSyncCommand(sync, order(41, 10));
    // True only if every required field of the protobuf message has been set.
    EXPECT_TRUE(sync.IsInitialized());
    // Read in this order the fields give the sequence, then the command's members as order()
    // numbers them: villain_id is attackerUid (13), action_type is valueA (16), result_value is
    // valueB (17) and result_cause is hitKind (18).
    const std::vector<int> fields = {sync.sequence_id(),  sync.command_code(), sync.responder_id(),
                                     sync.responder_type(), sync.villain_id(),  sync.villain_type(),
                                     sync.action_id(),    sync.action_type(),  sync.result_value(),
                                     sync.result_cause(), sync.result_ref_cond()};
    EXPECT_EQ(fields, (std::vector<int>{41, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    // Starts at sequence 0, so the 41 below can only come from the message.
    ai::Command back(0);
    MessageBattleProcessor::FillCommand(back, sync);
    EXPECT_EQ(back.GetSequence(), 41);
    EXPECT_EQ(back.type, 10);
    EXPECT_EQ(back.valueC, 19);
    EXPECT_EQ(back.time, 0);  // the time does not travel
}

TEST_F(MessageBattleTest, TheBuildersLeaveThePacketAlone) {
    Packet packet;
    // The start request refuses a null packet, while the sync request below accepts one. A result
    // of true does not mean that bytes were written: the packet's length is still 0 after both.
    EXPECT_FALSE(MessageBattleBuilder::CreateBattleStartRequest(nullptr));
    EXPECT_TRUE(MessageBattleBuilder::CreateBattleStartRequest(&packet));
    EXPECT_TRUE(MessageBattleBuilder::CreateBattleSyncCommandRequest(&packet, 3, {}));
    EXPECT_TRUE(MessageBattleBuilder::CreateBattleSyncCommandRequest(nullptr, 3, {order(1, 1), order(2, 2)}));
    EXPECT_EQ(packet.GetLength(), 0u);

    solvane::SyncCommandMessage message;
    MessageBattleBuilder::FillSyncCommandMessage(message, 3, {order(1, 1), order(2, 20)});
    ASSERT_EQ(message.commands_size(), 2);
    EXPECT_EQ(message.arena_id(), 3);
    EXPECT_EQ(message.commands(1).command_code(), 20);
}

TEST_F(MessageBattleTest, TheTroopsJoinCharactersThenNpcsThenMonsters) {
    ASSERT_NE(startBattle(), nullptr);
    solvane::SendOutTroopMessage troops;
    // The three kinds sit in separate lists, so the order of these calls is not kept in the
    // message. The order 7, 8, 9 has to come from the processor.
    troops.add_monsters(9);
    troops.add_npcs(8);
    troops.add_characters(7);
    EXPECT_TRUE(MessageBattleProcessor::ProcessResponse(troops));
    EXPECT_EQ(joins.joined, (std::vector<std::string>{"7/4", "8/5", "9/6"}));
}

TEST_F(MessageBattleTest, SyncCommandsAreRegisteredInMessageOrder) {
    ai::BattleEngine* engine = startBattle();
    ASSERT_NE(engine, nullptr);
    // Uid 9 with kind 6 names the loader's monster, the same pair the orders carry as their
    // responder.
    ASSERT_EQ(engine->ReserveSoldierToJoinTheBattle(9, 6), 1);
    solvane::SyncCommandMessage message;
    // Only the sequences 5 and 6 matter here; the loop overwrites the code, the responder and the
    // value B.
    MessageBattleBuilder::FillSyncCommandMessage(message, 0, {order(5, 0), order(6, 0)});
    for (int i = 0; i < 2; ++i) {
        solvane::SyncCommand* sync = message.mutable_commands(i);
        sync->set_command_code(ai::kCommandStand);
        sync->set_responder_id(9);
        sync->set_responder_type(6);
        sync->set_result_value(100 + i);  // told apart by their value B
    }
    EXPECT_TRUE(MessageBattleProcessor::ProcessResponse(message));
    // Processing only queues the orders; the inbox is read after the dispatcher's update.
    EXPECT_EQ(engine->GetDispatcher()->GetQueuedCount(), 2u);
    engine->GetDispatcher()->Update(0);  // delivers the orders into the inbox
    ai::Actor* monster = engine->FindActorFromTroopByUid(9, 6);
    ASSERT_NE(monster, nullptr);
    std::vector<int> delivered;
    for (const ai::Command& command : monster->GetInbox()) delivered.push_back(command.valueB);
    EXPECT_EQ(delivered, (std::vector<int>{100, 101}));
}

// No battle is started here, so both calls return false and the log gains two lines in all.
TEST_F(MessageBattleTest, WithoutARunningBattleTheProcessorsDoNothing) {
    eng::testing::LogCapture log;
    solvane::SendOutTroopMessage troops;
    troops.add_monsters(9);
    solvane::SyncCommandMessage message;
    message.set_arena_id(1);
    message.add_commands();
    EXPECT_FALSE(MessageBattleProcessor::ProcessResponse(troops));
    EXPECT_FALSE(MessageBattleProcessor::ProcessResponse(message));
    EXPECT_EQ(log.count("without a running battle"), 2u);
}

TEST_F(MessageBattleTest, ARefusedBattleStartLogsOut) {
    GameWorld* world = GameWorld::GetInst();
    solvane::BattleStartResponse response;
    // The accepted answer goes first: a logout requested by the refusal would still stand and
    // spoil this check. Both answers return true, so only the requested stage tells them apart.
    response.set_result(solvane::kOperationOK);
    EXPECT_TRUE(MessageBattleProcessor::ProcessResponse(response));
    EXPECT_NE(world->GetRequestedStage(), GAME_STAGE_LOGOUT);
    response.set_result(static_cast<solvane::OperationErrorCode>(1));
    EXPECT_TRUE(MessageBattleProcessor::ProcessResponse(response));
    EXPECT_EQ(world->GetRequestedStage(), GAME_STAGE_LOGOUT);
}

}  // namespace
