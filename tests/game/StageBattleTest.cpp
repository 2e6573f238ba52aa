// A whole stage battle on the bundled data, in the battle stage of the game
// flow, moved only by frames: the sprites' armatures deal the damage, the
// battle map moves it from round to round, and it ends with its result. The
// same seed and frames give the same notifications again. The victory
// screen's "try again", against a peer on 127.0.0.1, starts the next battle
// from the battle stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/DamageRoll.h"
#include "ai/Notification.h"
#include "ai/Object.h"
#include "ai/State.h"
#include "ai/Supplier.h"
#include "battle/view/ClientLoader.h"
#include "battle/view/ClientNotification.h"
#include "battle/view/TestPet.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvSuccessLayer.h"
#include "battle/view/kxEffectMgr.h"
#include "battle/view/kxGameMap.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/MenuItem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "state/mgr/kxResMgr.h"
#include "ui/kxUIMgr.h"

namespace {

// Passes every notice on to the client's notifications and writes it down.
class RecordingNotification : public ai::Notification {
public:
    void UpdateActorDirectionNotify(int uid, int kind, const ai::Point& direction) override {
        ClientNotification::Instance()->UpdateActorDirectionNotify(uid, kind, direction);
    }
    void UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) override {
        lines.push_back("state " + std::to_string(uid) + " " + std::to_string(state ? state->GetType() : -1) +
                        (transient ? " transient" : ""));
        ClientNotification::Instance()->UpdateActorStateNotify(uid, kind, state, transient);
    }
    void AlertMessageNotify(int level, const char* text) override {
        ClientNotification::Instance()->AlertMessageNotify(level, text);
    }
    void UpdateBattleObjectAppearNotify(ai::Object* object) override {
        lines.push_back("appear " + std::to_string(object->GetUid()) + "/" + std::to_string(object->GetKind()));
        ClientNotification::Instance()->UpdateBattleObjectAppearNotify(object);
    }
    void UpdateBattleObjectDisappearNotify(ai::Object* object) override {
        lines.push_back("disappear " + std::to_string(object->GetUid()) + "/" + std::to_string(object->GetKind()));
        ClientNotification::Instance()->UpdateBattleObjectDisappearNotify(object);
    }
    void TransferToNextTollGate() override { ClientNotification::Instance()->TransferToNextTollGate(); }
    void UpdateBattleResultNotify(int result) override {
        if (results.empty() || results.back() != result) lines.push_back("result " + std::to_string(result));
        results.push_back(result);
        ClientNotification::Instance()->UpdateBattleResultNotify(result);
    }

    std::vector<std::string> lines;
    std::vector<int> results;
};

struct Outcome {
    int result = -1;       // the last round's result
    int rounds = 0;        // rounds won
    int frames = 0;
    int flyers = 0;        // flying skill objects seen on the field
    std::vector<std::string> lines;
};

class StageBattleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());  // in the login stage
    }

    // The logged-in player with four pets in the formation (positions 1, 2,
    // 3 and 5), whose normal attacks hit directly or through the effects of
    // their pet records, and who know the skills "Fire Bite" and "Rock Slam".
    static void logIn() {
        kxPlayer* player = kxPlayer::Create();
        player->setActorId(12);
        const int pets[][2] = {{1001, 1}, {1002, 2}, {1003, 3}, {1004, 5}};
        int id = 501;
        for (const auto& p : pets) player->AddPet(MakeTestPet(id++, p[0], p[1], {2001, 2005}));
        kxActorMgr::GetInst()->AddPlayer(player);
    }

    // Chapter 10111 from the loading stage until its last round's result, as
    // the battle screen's next-round button moves it on: once a round before
    // the last is won, the resource manager loads the next round's files and
    // then moves the battle map to it.
    // With `leave` false the game stays in the battle stage after the result.
    Outcome fight(int maxFrames, bool leave = true) {
        Outcome outcome;
        recorder.lines.clear();
        recorder.results.clear();
        GameWorld* world = GameWorld::GetInst();
        world->setEnterMapId(10111);
        world->setBattleMode(BATTLE_MODE_PVE);
        world->setBattleRound(0);
        cvBattleSys::mResult = cvBattleSys::BattleResult();
        GameWorld::ChangeToStage(GAME_STAGE_LOADING);
        for (int i = 0; i < 100 && !GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); ++i) frame();
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
        // The engine of the stage again, with the recorder in front of the
        // client's notifications and a known seed for the damage rolls.
        ai::SeedDamageRolls(20240601);
        world->CreateBattleEngine(ClientLoader::Instance(), &recorder);
        int asked = -1;  // the round whose next round was asked for
        while (outcome.frames < maxFrames) {
            frame();
            ++outcome.frames;
            ai::BattleEngine* engine = world->GetBattleEngine();
            if (engine) outcome.flyers += static_cast<int>(engine->GetAerobats().size());
            if (recorder.results.empty()) continue;
            int result = recorder.results.back();
            recorder.results.clear();
            int round = world->getBattleRound();
            if (result != 1 || round >= 2) {
                outcome.result = result;
                break;
            }
            if (asked == round) continue;  // the next round's files are loading
            asked = round;
            ++outcome.rounds;
            kxResMgr::SharedResourceManager()->LoadRes();
        }
        if (outcome.result == 1) ++outcome.rounds;
        outcome.lines = recorder.lines;
        if (leave) {
            GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
            frame();  // leaving the battle
        }
        return outcome;
    }

    // Outlives the engines made with it: the game goes at the tear-down.
    RecordingNotification recorder;
};

TEST_F(StageBattleTest, TheBundledStageBattleIsWonRoundByRoundThroughTheSpritesEvents) {
    logIn();
    Outcome outcome = fight(45 * 240);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.rounds, 3);
    EXPECT_LT(outcome.frames, 45 * 240);
    EXPECT_GT(outcome.flyers, 0) << "the effects' flyers reach their targets";
    auto has = [&](const std::string& line) {
        return std::find(outcome.lines.begin(), outcome.lines.end(), line) != outcome.lines.end();
    };
    // Every enemy of the three waves joined and died: 24 and 25 (wave 0), 32
    // and 35 (wave 1), 45 (wave 2), the last one ending the battle.
    for (int uid : {24, 25, 32, 35, 45}) {
        EXPECT_TRUE(has("appear " + std::to_string(uid) + "/6")) << uid;
        EXPECT_TRUE(has("state " + std::to_string(uid) + " 10")) << uid;
    }
    for (int uid : {24, 25, 32, 35}) EXPECT_TRUE(has("disappear " + std::to_string(uid) + "/6")) << uid;
    // The damage came from the sprites' hit frames and the flyers they launched.
    EXPECT_TRUE(has("disappear 10000/11")) << "a normal attack's effect flew";
    EXPECT_TRUE(has("disappear 2001/11")) << "a skill's effect flew";
    EXPECT_GT(std::count_if(outcome.lines.begin(), outcome.lines.end(),
                            [](const std::string& l) { return l.find(" 9 transient") != std::string::npos ||
                                                              l.rfind(" 9") == l.size() - 2; }),
              10);
    EXPECT_TRUE(cvBattleSys::mResult.reported) << "the facade took the last round's win";
    EXPECT_GE(cvBattleSys::mResult.stars, 1);
    EXPECT_EQ(kxEffectMgr::GetInst()->GetAeroBatCount(), 0u) << "no holder outlives the battle";
    EXPECT_EQ(kxGameMap::GetCurrGameMap(), nullptr);
}

TEST_F(StageBattleTest, TheSameSeedAndFramesGiveTheSameNotificationsTwice) {
    logIn();
    Outcome first = fight(45 * 240);
    kxActorMgr::GetInst()->CleanupAllMonsters();
    Outcome second = fight(45 * 240);
    EXPECT_EQ(first.result, 1);
    EXPECT_EQ(second.frames, first.frames);
    ASSERT_EQ(second.lines.size(), first.lines.size());
    EXPECT_EQ(second.lines, first.lines);
}

TEST_F(StageBattleTest, LeavingTheBattleLeavesNoHolderBehind) {
    logIn();
    GameWorld* world = GameWorld::GetInst();
    world->setEnterMapId(10111);
    world->setBattleMode(BATTLE_MODE_PVE);
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
    for (int i = 0; i < 100 && !GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); ++i) frame();
    ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
    // A holder the engine never announced gone (its object is the test's).
    ai::Supplier treasure(40);
    kxEffectMgr::GetInst()->AddTreasure(&treasure);
    ASSERT_EQ(kxEffectMgr::GetInst()->GetSupplierCount(), 1u);
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    frame();
    EXPECT_EQ(kxEffectMgr::GetInst()->GetSupplierCount(), 0u);
    EXPECT_EQ(kxEffectMgr::GetInst()->GetAeroBatCount(), 0u);
    frame();  // the next battle's frame moves no holder of a freed flyer
}

// The victory screen's "try again" asks for the chapter's battle while the
// game is still in the battle stage; the server's start answer is taken
// there, and the battle starts again.
TEST_F(StageBattleTest, TheVictoryScreensTryAgainStartsTheBattleAgainFromTheBattleStage) {
    logIn();
    recordChapter(10111);
    testpeer::GameServerPeer peer;
    cl::CltBattleLoot loot;
    loot.set_gold(100);
    loot.set_exp(40);
    loot.set_anima(5);
    peer.answer(PACKET_ID_BATTLE_QUE, testpeer::encodeFrame(PACKET_ID_BATTLE_REP, loot.SerializeAsString()));
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));

    Outcome outcome = fight(45 * 240, false);
    ASSERT_EQ(outcome.result, 1);
    ASSERT_TRUE(framesUntil([] { return kxUIMgr::FindUI<cvSuccessLayer>() != nullptr; }));  // the report's loot
    ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
    const size_t reported = peer.frames().size();

    cl::CltInfoResult start;
    start.set_msg_cmd(PACKET_ID_BATTLE_QUE);
    start.set_result(0);
    start.set_sub_cmd(1);
    peer.answer(PACKET_ID_BATTLE_QUE, testpeer::encodeFrame(PACKET_ID_INFO_RESULT, start.SerializeAsString()));
    eng::testing::LogCapture log;
    ASSERT_TRUE(frame());
    ASSERT_TRUE(eng::testing::tapCentreOf(kxUIMgr::FindUI<cvSuccessLayer>()->mBtnTryAgain));
    ASSERT_TRUE(peer.waitForFrames(reported + 1));
    EXPECT_EQ(peer.frames().back().msgCmd, static_cast<uint32_t>(PACKET_ID_BATTLE_QUE));
    ASSERT_TRUE(framesUntil([&] { return !GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE) || log.contains("no battle starts"); }));
    EXPECT_FALSE(log.contains("no battle starts"));
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOADING));
    EXPECT_EQ(GameWorld::GetInst()->getEnterMapId(), 10111);
    ASSERT_TRUE(framesUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 100));
    EXPECT_EQ(kxUIMgr::FindUI<cvSuccessLayer>(), nullptr);
}

}  // namespace
