// The monster AI of the client-simulated battle, frame by frame: the opening
// pause, chasing into reach, attacking, a fallen target, petrified and
// sleeping monsters, the guide battle's boss, and the player's leading actor.
#include <gtest/gtest.h>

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

TEST_F(AiTest, TheGuideBossSpeaksThenPlaysItsUltimateOncePerRun) {
    battlekit::AddStageSkills(host);
    battlekit::BattleSpec spec;
    spec.own = {Fighter::At(1)};
    spec.waves = {{Fighter::At(21).PetId(ai::LocalBattle::kGuideBossId).Health(1000).Ultimates({10001, 10001, 10001})}};
    Build(spec);
    host.battleMode = 1;
    ai::Monster* boss = M(21);
    ASSERT_EQ(ai::LocalBattle::GetBossCounter(), 0);
    boss->SetHealth(300);  // 30 percent: not yet
    Step(16);
    EXPECT_EQ(host.CountCalls("ShowDialog"), 0);
    boss->SetHealth(200);
    Step(16);
    EXPECT_EQ(host.CountCalls("ShowDialog 0"), 1);
    EXPECT_FALSE(engine->IsUltimatePlaying());
    host.paused = true;  // the dialogue pauses the battle
    Step(16);
    EXPECT_FALSE(engine->IsUltimatePlaying());
    host.paused = false;
    Step(16);
    EXPECT_TRUE(engine->IsUltimatePlaying());
    EXPECT_EQ(engine->GetUltimateList(), std::vector<ai::Monster*>{boss});
    EXPECT_EQ(boss->GetHealth(), 300);
    EXPECT_EQ(host.CountCalls("ShowBiShaPreAni 1000305"), 1);
    engine->RemoveFromUltimateList(boss);
    boss->SetHealth(100);
    Step(16, 5);
    EXPECT_EQ(host.CountCalls("ShowDialog"), 1);
    EXPECT_FALSE(engine->IsUltimatePlaying());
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
