// The engine: troops, the end rule, the ultimate queue with its spacing, the
// anger gauge, combo counts, the trash, and what it announces when it goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "battle/ai/Aerobat.h"
#include "battle/ai/Random.h"
#include "battle/ai/Skill.h"
#include "battle/ai/Supplier.h"
#include "battle/ai/SyncBattle.h"
#include "battle/kit/StageBattles.h"

namespace {

using battlekit::BattleSpec;
using battlekit::Fighter;

// Two own fighters, uids 1 and 2, each with one storm ultimate, against a single wave of the given
// enemies. The tests that play ultimates call AddStageSkills before Build, so that the host has
// the skill records by the time the fighters are loaded.
BattleSpec PetAgainst(std::vector<Fighter> enemies) {
    BattleSpec spec;
    spec.own = {Fighter::At(1).Ultimates({battlekit::kSkillStorm}), Fighter::At(2).Ultimates({battlekit::kSkillStorm})};
    spec.waves = {std::move(enemies)};
    return spec;
}

// Nobody stands on either side, yet the result is 1: missing enemies count before missing own
// monsters. Comparing the whole log also shows that nothing else was announced.
TEST_F(EngineTest, AFieldWithoutMonstersIsWonOnTheFirstStep) {
    BattleSpec empty;
    empty.withMap = false;
    Build(empty);
    Step(16);
    EXPECT_EQ(notification.lines, std::vector<std::string>{"result 1"});
}

// The counterpart of the empty field: enemies but no own fighter give result 0. Three steps bring
// three reports, so the outcome is not latched and a listener has to cope with repeats.
TEST_F(EngineTest, OnlyEnemiesLeftIsReportedLostOnEveryStep) {
    BattleSpec spec;
    spec.waves = {{Fighter::At(21), Fighter::At(25)}};
    Build(spec);
    Step(16, 3);
    EXPECT_EQ(notification.Count("result 0"), 3);
    EXPECT_EQ(notification.Count("result 1"), 0);
    EXPECT_TRUE(engine->IsHaveEnemy());
}

// These calls answer 1 when they changed something and 0 when they refused. Belonging to a troop
// and standing on the field are separate states: filling and discarding change the first, joining
// and retreating the second.
TEST_F(EngineTest, AnActorJoinsOnceAndStaysInItsTroopWhenItLeaves) {
    Build(PetAgainst({Fighter::At(21)}));
    EXPECT_EQ(engine->ReserveSoldierToJoinTheBattle(1, ai::kObjectMonster), 0);
    EXPECT_EQ(notification.Count("appear 1/6"), 1);
    // The monsters' object type is the 6 in lines such as "appear 1/6". With 7 or 5 in its place a
    // known uid is neither admitted nor found.
    EXPECT_EQ(engine->ReserveSoldierToJoinTheBattle(1, 7), 0);
    EXPECT_EQ(engine->FindActorFromTroopByUid(1, 5), nullptr);
    // An accepted actor passes into the engine's keeping until the discard below. The twin can
    // live on the stack because its refusal leaves it with the test.
    EXPECT_EQ(engine->FillActorIntoTheTroop(new ai::Monster(77)), 1);
    ai::Monster twin(1);
    EXPECT_EQ(engine->FillActorIntoTheTroop(&twin), 0);  // the uid is taken
    EXPECT_EQ(engine->RetreatSoldierFromTheBattlefield(1, ai::kObjectMonster), 1);
    EXPECT_EQ(notification.Count("disappear 1/6"), 1);
    EXPECT_FALSE(engine->IsAvailableSoldier(M(1)));
    // Lookup by uid still finds the retreated monster. The second retreat answers 0 because the
    // monster is no longer on the field.
    ASSERT_NE(M(1), nullptr);
    EXPECT_EQ(engine->RetreatSoldierFromTheBattlefield(1, ai::kObjectMonster), 0);
    EXPECT_EQ(engine->FindActorFromPetThisId(21), M(21));
    EXPECT_EQ(engine->DiscardActorOutOfTheTroop(77, ai::kObjectMonster), 1);
    EXPECT_EQ(M(77), nullptr);
    EXPECT_EQ(engine->AutoincrementId(), 1);
    EXPECT_EQ(engine->AutoincrementId(), 2);
}

// The call returns the new level, the gauge divided by 100 without its remainder. Taking 500
// reaches 0 from any start within the range, adding 1000 stops at 300 for level 3, and 300 - 101 =
// 199 is level 1.
TEST_F(EngineTest, TheAngerGaugeStaysWithin0And300) {
    Build(PetAgainst({Fighter::At(21)}));
    EXPECT_EQ(engine->ChangedResidualAnger(-500), 0);
    EXPECT_EQ(host.anger, 0);
    EXPECT_EQ(engine->ChangedResidualAnger(1000), 3);
    EXPECT_EQ(host.anger, 300);
    EXPECT_EQ(engine->ChangedResidualAnger(-101), 1);
    EXPECT_EQ(host.anger, 199);
    EXPECT_EQ(engine->GetAngerLevel(), 1);
}

TEST_F(EngineTest, RemovingTheLastUltimateEndsThePlayInTheSameCall) {
    battlekit::AddStageSkills(host);
    Build(PetAgainst({Fighter::At(21)}));
    engine->AddToUltimateList(M(1));
    engine->AddToUltimateList(M(2));
    // Positions count from 1 in the order the monsters were added.
    EXPECT_EQ(engine->PosInUltimateSkillList(M(2)), 2);
    engine->StartPlayUltimatedSkill();
    EXPECT_EQ(host.calls.back(), "ShowBiShaPreAni 1");
    // Combos counted during the play survive the first removal, because one ultimate is still
    // listed. The second removal empties the list and ends the play without a Step in between: the
    // running count returns to 0 while the total keeps its 3.
    for (int i = 0; i < 3; ++i) engine->AddComboCount();
    engine->RemoveFromUltimateList(M(1));
    EXPECT_TRUE(engine->IsUltimatePlaying());
    EXPECT_EQ(engine->GetComboCount(), 3);
    engine->RemoveFromUltimateList(M(2));
    EXPECT_FALSE(engine->IsUltimatePlaying());
    EXPECT_TRUE(engine->GetUltimateWaitingList().empty());
    EXPECT_TRUE(engine->GetUltimateStartedList().empty());
    EXPECT_EQ(engine->GetComboCount(), 0);
    EXPECT_EQ(engine->GetTotalComboCount(), 3);
    EXPECT_EQ(host.CountCalls("refreshBattleMain"), 4);
    EXPECT_EQ(host.CountCalls("ComboUpdate"), 4);
    engine->RemoveFromUltimateList(M(1));  // an empty list: nothing
    EXPECT_EQ(host.CountCalls("refreshBattleMain"), 4);
}

TEST_F(EngineTest, UltimatesStart1500MillisecondsApartAndNotDuringTheMapsAnimation) {
    // Searches from the newest call back, since other host calls may follow a start. An empty
    // string means that no ultimate has started.
    auto LastUltimateStarted = [this] {
        auto it = std::find_if(host.calls.rbegin(), host.calls.rend(),
                               [](const std::string& c) { return c.rfind("UseBiShaJi", 0) == 0; });
        return it == host.calls.rend() ? std::string() : *it;
    };
    battlekit::AddStageSkills(host);
    BattleSpec spec = PetAgainst({Fighter::At(21), Fighter::At(22)});
    spec.own.push_back(Fighter::At(3).Ultimates({battlekit::kSkillStorm}));
    Build(spec);
    engine->AddToUltimateList(M(1));
    engine->AddToUltimateList(M(2));
    engine->AddToUltimateList(M(3));
    engine->StartPlayUltimatedSkill();
    ASSERT_TRUE(host.duringUltAni);  // the preview
    // A full second passes with the flag up and nothing starts. The flag stays up until the test
    // lowers it, and the step after that starts the first ultimate.
    Step(100, 10);
    EXPECT_EQ(host.CountCalls("UseBiShaJi"), 0);
    host.duringUltAni = false;
    Step(16);
    EXPECT_EQ(LastUltimateStarted(), "UseBiShaJi 1");
    EXPECT_TRUE(engine->IsNextUltimateMonster(M(1)));
    EXPECT_TRUE(engine->IsUltimateSkillTimeWaiting(M(2)));
    // The second starts on the step that brings the spacing to exactly 1500 ms.
    Step(16, 93);  // 1488 ms
    Step(11);      // 1499 ms
    EXPECT_EQ(host.CountCalls("UseBiShaJi"), 1);
    // The timer counts down from 1500, so 1488 + 11 ms leave 1. The step that uses up the rest
    // starts the second ultimate and winds the timer up again for the third.
    EXPECT_EQ(engine->GetUltimateTimer(), 1);
    Step(1);  // 1500 ms
    EXPECT_EQ(host.CountCalls("UseBiShaJi"), 2);
    EXPECT_EQ(LastUltimateStarted(), "UseBiShaJi 2");
    EXPECT_EQ(engine->GetUltimateTimer(), ai::BattleEngine::kUltimateSpacingMs);
    // The third waits as long again, and then while the map plays an
    // ultimate's animation.
    Step(16, 93);
    // The flag goes up 12 ms before the spacing is over. Those 12 ms and another 320 pass without
    // a start, so an elapsed spacing alone is not enough.
    host.duringUltAni = true;
    Step(12);  // 1500 ms
    Step(16, 20);
    EXPECT_EQ(host.CountCalls("UseBiShaJi"), 2);
    host.duringUltAni = false;
    Step(16);
    EXPECT_EQ(host.CountCalls("UseBiShaJi"), 3);
    EXPECT_EQ(LastUltimateStarted(), "UseBiShaJi 3");
}

// The engine is built by hand here because the loader's hooks must be set before Initialize runs
// the loading. One hook gives each monster its stroll range, the other notes whether the engine
// already has a generator.
TEST_F(EngineTest, TheGeneratorExistsBeforeTheLoaderRuns) {
    bool generatorDuringLoad = false;
    std::vector<int> intervals;
    BattleSpec spec = PetAgainst({Fighter::At(21), Fighter::At(22)});
    loader.reset(new battlekit::TestLoader(spec));
    loader->onMonster = [](ai::Monster* m) { m->SetStrollInterval(100, 400); };
    loader->onLoaded = [&](ai::BattleEngine* e) { generatorDuringLoad = e->GetRandom() != nullptr; };
    engine.reset(new ai::BattleEngine(0, 1, loader.get(), &notification));
    ASSERT_EQ(engine->Initialize(), 1);
    EXPECT_TRUE(generatorDuringLoad);
    // The monsters drew their stroll intervals from it as they joined.
    ai::Random mirror(ai::BattleEngine::kRandomSeed);
    // A second generator with the same seed repeats the draws, so the uids must be listed in
    // joining order. An extra draw before or between the joins would shift the numbers after it.
    for (int uid : {1, 2, 21, 22}) EXPECT_EQ(M(uid)->GetStrollInterval(), mirror.Rand(100, 400)) << uid;
}

TEST_F(EngineTest, FlyersAndTreasuresAreAnnouncedGoneWithTheEngine) {
    Build(PetAgainst({Fighter::At(21)}));
    ASSERT_EQ(engine->NewRoundOfAerobatToLaunch(ai::Aerobat::CreateAerobat(M(1), 10000)), 1);
    // The engine puts an object of its own on the ground, at the dropping actor's position; the
    // prototype stays with the test.
    ai::Supplier prototype(7);
    prototype.SetDroppingActor(M(21));
    ASSERT_EQ(engine->LostRandomTreasureOnBattleGround(&prototype), 1);
    EXPECT_EQ(engine->GetSuppliers().front()->get_moving_position(), M(21)->get_moving_position());
    EXPECT_EQ(notification.Count("appear 7/12"), 1);
    // The notification object has to outlive the engine, which still reports to it while being
    // destroyed.
    engine.reset();
    EXPECT_EQ(notification.Count("disappear 10000/11"), 1);
    EXPECT_EQ(notification.Count("disappear 7/12"), 1);
}

TEST_F(EngineTest, TheTrashIsTakenOffOnceAndActorsStayInTheirTroops) {
    Build(PetAgainst({Fighter::At(21)}));
    ai::Aerobat* flyer = ai::Aerobat::CreateAerobat(M(1), 10000);
    engine->NewRoundOfAerobatToLaunch(flyer);
    engine->MoveObjectToTrash(flyer);
    // A second move to the trash must not count: two entries would take the flyer off and announce
    // it twice.
    engine->MoveObjectToTrash(flyer);
    engine->MoveObjectToTrash(M(21));
    engine->CleanupTrashObjects();
    EXPECT_TRUE(engine->GetAerobats().empty());
    EXPECT_EQ(notification.Count("disappear 10000/11"), 1);
    EXPECT_EQ(notification.Count("disappear 21/6"), 1);
    EXPECT_NE(M(21), nullptr);
    EXPECT_FALSE(engine->IsAvailableSoldier(M(21)));
    EXPECT_TRUE(engine->GetTrash().empty());
}

// Before the discard the monster is referenced from a flyer it launched, the ultimate list, the
// trash and an enemy's target. All four must be cleared, since later steps would follow a pointer
// left behind. After the discard the local pointer dangles and must not be used.
TEST_F(EngineTest, ADiscardedActorLeavesNoReferenceBehind) {
    Build(PetAgainst({Fighter::At(21)}));
    ai::Monster* gone = M(1);
    engine->NewRoundOfAerobatToLaunch(ai::Aerobat::CreateAerobat(gone, 10000));
    engine->AddToUltimateList(gone);
    engine->MoveObjectToTrash(gone);
    M(21)->SetCurrentTarget(gone);
    EXPECT_EQ(engine->DiscardActorOutOfTheTroop(1, ai::kObjectMonster), 1);
    EXPECT_TRUE(engine->GetAerobats().empty());
    EXPECT_TRUE(engine->GetUltimateList().empty());
    EXPECT_EQ(M(21)->GetCurrentTarget(), nullptr);
    Step(16, 3);  // nothing left to touch the deleted actor
    EXPECT_EQ(engine->GetMonstersInBattle().size(), 2u);
}

TEST_F(EngineTest, ABattleDecidedElsewhereEndsOneCleanUpAfterTheLastDeath) {
    Build(PetAgainst({Fighter::At(21)}), 2);
    ASSERT_NE(dynamic_cast<ai::SyncBattle*>(engine->GetBattle()), nullptr);
    M(21)->SetHealth(0);
    int steps = 0;
    // The first result stays negative until one arrives. The cap of 200 steps keeps a battle that
    // does not end from hanging the test.
    while (notification.firstResult < 0 && steps < 200) {
        Step(16);
        ++steps;
    }
    // Fifty steps of 16 ms use up the 800 ms, and the 51st cleans up and reports.
    EXPECT_EQ(notification.firstResult, 1);
    // The die order's state ran its 800 ms before the monster was taken off.
    EXPECT_EQ(steps, 800 / 16 + 1);
    EXPECT_TRUE(M(21)->IsDead());
    EXPECT_EQ(notification.Count("disappear 21/6"), 1);
    EXPECT_EQ(host.anger, 20 + 50);
}

}  // namespace
