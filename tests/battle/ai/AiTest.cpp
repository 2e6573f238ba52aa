// The monster AI of the client-simulated battle, frame by frame: the opening
// pause, chasing into reach, attacking, a fallen target, petrified and
// sleeping monsters, the guide battle's boss, and the player's leading actor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "battle/ai/Aerobat.h"
#include "battle/ai/BuffKind.h"
#include "battle/ai/CmdDispatcher.h"
#include "battle/ai/Player.h"
#include "battle/ai/Skill.h"
#include "battle/ai/Supplier.h"
#include "battle/kit/KitBuffController.h"
#include "battle/kit/StageBattles.h"

namespace {

using battlekit::Fighter;

class AiTest : public EngineTest {
protected:
    void SetUp() override { BuildOneAgainstOne(); }
    std::string GuideBossStory();
    // The last state line the monster reported.
    std::string LastState(int uid) const {
        std::string prefix = "state " + std::to_string(uid) + "/6 ";
        for (auto it = notification.lines.rbegin(); it != notification.lines.rend(); ++it) {
            if (it->compare(0, prefix.size(), prefix) == 0) return it->substr(prefix.size());
        }
        return "";
    }
};

TEST_F(AiTest, MonstersOpenWithAPauseLongerInTheLaterRounds) {
    Step(16);
    EXPECT_EQ(LastState(1), "stand d=500");
    EXPECT_EQ(LastState(21), "stand d=500");
    host.battleRound = 1;
    engine->RetreatSoldierFromTheBattlefield(21, ai::kObjectMonster);
    engine->ReserveSoldierToJoinTheBattle(21, ai::kObjectMonster);
    Step(16);
    EXPECT_EQ(LastState(21), "stand d=3900");
}

TEST_F(AiTest, AMonsterOutOfReachChasesAlongItsLaneThenAttacks) {
    Step(16, 33);  // the opening pause (500 ms) has passed
    // 280 pixels apart, a reach of 180 - 80: a chase to the target's x at
    // 250 pixels per second.
    EXPECT_EQ(notification.Count("state 1/6 chase t=1120 to=780,460"), 1);
    EXPECT_EQ(M(1)->GetDirection(), ai::Point(1, 0));
    EXPECT_EQ(M(21)->GetDirection(), ai::Point(-1, 0));
    Step(16, 30);
    EXPECT_EQ(notification.Count("state 1/6 attack skill=10000"), 1);
    float gap = M(21)->get_moving_position_x() - M(1)->get_moving_position_x();
    EXPECT_LE(gap, 100.0f);
    EXPECT_GT(gap, 80.0f);
    EXPECT_EQ(M(1)->GetCurrentTarget(), M(21));
    // Without the sprite's animation the attack never ends: the monster is
    // busy and makes no more decisions.
    M(1)->SetBusy(true);
    size_t queued = engine->GetDispatcher()->GetQueuedCount();
    Local()->DoMonsterAI(M(1));
    EXPECT_EQ(engine->GetDispatcher()->GetQueuedCount(), queued);
}

TEST_F(AiTest, AMonsterWhoseTargetsHaveFallenStandsAndReportsItsSide) {
    Step(16, 33);
    M(21)->SetHealth(0);
    Step(16, 2);  // the enemy is dying, still on the field
    EXPECT_TRUE(engine->IsAvailableSoldier(M(21)));
    EXPECT_EQ(notification.Count("result 1"), 1);
    EXPECT_EQ(M(1)->GetCurrentTarget(), nullptr);
    EXPECT_EQ(LastState(1), "stand d=0");
    // Not while a flyer is still in flight.
    engine->NewRoundOfAerobatToLaunch(ai::Aerobat::CreateAerobat(M(1), ai::Skill::kNormalAttackId));
    Step(16);
    EXPECT_EQ(notification.Count("result 1"), 1);
}

TEST_F(AiTest, PetrifiedMonstersCannotMoveAndSleepingOnesDoNothing) {
    Step(16, 32);
    battlekit::KitBuffController::Of(M(1))->Hold(ai::kBuffPetrifaction);
    size_t lines = notification.lines.size();
    Step(16);
    EXPECT_FALSE(M(1)->IsMobile());
    EXPECT_EQ(host.CountCalls("PauseAllAnimations 1 6"), 1);
    EXPECT_EQ(host.CountCalls("SetDark 1 6"), 1);
    Step(16);
    EXPECT_EQ(host.CountCalls("PauseAllAnimations 1 6"), 1);  // once
    battlekit::KitBuffController::Of(M(1))->RemoveBuff(ai::kBuffPetrifaction);
    battlekit::KitBuffController::Of(M(1))->Hold(ai::kBuffSleeping);
    Step(16);
    EXPECT_TRUE(M(1)->IsMobile());
    EXPECT_EQ(host.CountCalls("ResumeAllAnimations 1 6"), 1);
    EXPECT_EQ(host.logs.back(), "sleep monster 1");
    for (size_t i = lines; i < notification.lines.size(); ++i) {
        EXPECT_NE(notification.lines[i].rfind("state 1/6", 0), 0u) << notification.lines[i];
    }
}

// The guide battle's boss, told as short notes: its counter at the start,
// the dialogue below 30 percent health, the ultimate on the next frame that
// is not paused, and nothing more, neither later in that battle nor in a
// second guide battle of the same run.
std::string AiTest::GuideBossStory() {
    std::string story;
    auto note = [&story](const std::string& text) { story += text + "; "; };
    auto count = [this](const char* call) { return std::to_string(host.CountCalls(call)); };
    auto playing = [this] { return std::to_string(engine->IsUltimatePlaying() ? 1 : 0); };
    battlekit::AddStageSkills(host);
    battlekit::BattleSpec spec;
    spec.own = {Fighter::At(1)};
    spec.waves = {{Fighter::At(21).PetId(ai::LocalBattle::kGuideBossId).Health(1000).Ultimates({10001, 10001, 10001})}};
    Build(spec);
    host.battleMode = 1;
    ai::Monster* boss = M(21);
    note("counter " + std::to_string(ai::LocalBattle::GetBossCounter()));
    boss->SetHealth(300);  // 30 percent: not yet
    Step(16);
    note("at 300 dialogues " + count("ShowDialog"));
    boss->SetHealth(200);
    Step(16);
    note("at 200 dialogues " + count("ShowDialog 0") + " ultimate " + playing());
    host.paused = true;  // the dialogue pauses the battle
    Step(16);
    note("paused ultimate " + playing());
    host.paused = false;
    Step(16);
    const bool bossListed = engine->GetUltimateList() == std::vector<ai::Monster*>{boss};
    note("ultimate " + playing() + " boss listed " + std::to_string(bossListed ? 1 : 0) + " health " +
         std::to_string(boss->GetHealth()) + " previews " + count("ShowBiShaPreAni 1000305"));
    engine->RemoveFromUltimateList(boss);
    boss->SetHealth(100);
    Step(16, 5);
    note("later dialogues " + count("ShowDialog") + " ultimate " + playing());
    Build(spec);
    host.battleMode = 1;
    M(21)->SetHealth(100);
    Step(16, 5);
    note("second battle dialogues " + count("ShowDialog") + " ultimate " + playing());
    return story;
}

TEST_F(AiTest, TheGuideBossSpeaksThenPlaysItsUltimateOncePerRun) {
    // The boss's counter lasts as long as the program, so the story is told
    // in a fresh run of this test program (a child started anew, not forked),
    // whatever ran before in this one and however often.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::fputs(GuideBossStory().c_str(), stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "counter 0; at 300 dialogues 0; at 200 dialogues 1 ultimate 0; paused ultimate 0; "
        "ultimate 1 boss listed 1 health 300 previews 1; later dialogues 1 ultimate 0; "
        "second battle dialogues 1 ultimate 0; ");
}

TEST_F(AiTest, ThePlayersLeadingActorMovesAndPicksUpTreasures) {
    ai::Player* player = new ai::Player(100);
    player->SetCamp(1);
    player->SetMoveSpeed(300);
    player->set_moving_position(300, 300);
    ASSERT_EQ(engine->DeraignBattlefieldLeadingActor(player), 1);
    EXPECT_TRUE(engine->IsBattlefieldManipulator(player));
    EXPECT_EQ(engine->DeraignBattlefieldLeadingActor(player), 0);
    size_t queued = engine->GetDispatcher()->GetQueuedCount();
    engine->TheManipulatorDoMovedOnAnOrder(600, 300);
    EXPECT_EQ(engine->GetDispatcher()->GetQueuedCount(), queued + 1);
    EXPECT_EQ(engine->TheManipulatorCastSpellOnAnOrder(2001), 0);
    // A treasure near the player is ordered picked up and marked.
    ai::Supplier prototype(9);
    prototype.SetPickUpRadius(50);
    prototype.SetLifetime(10000);
    engine->LostRandomTreasureOnBattleGround(&prototype);
    ai::Supplier* treasure = engine->GetSuppliers().front();
    treasure->set_moving_position(320, 300);
    Local()->DoSupplierAI(treasure);
    EXPECT_TRUE(treasure->IsPicked());
    EXPECT_EQ(engine->GetDispatcher()->GetQueuedCount(), queued + 2);
    Local()->DoSupplierAI(treasure);  // picked: to the trash
    engine->CleanupTrashObjects();
    EXPECT_TRUE(engine->GetSuppliers().empty());
    // A radius of 0 can never be picked up.
    prototype.SetPickUpRadius(0);
    engine->LostRandomTreasureOnBattleGround(&prototype);
    EXPECT_FALSE(engine->GetSuppliers().front()->IsCanPickUpWithTarget(player));
    EXPECT_EQ(engine->DiscardActorOutOfTheTroop(player), 1);
    EXPECT_EQ(engine->GetManipulator(), nullptr);
}

}  // namespace
