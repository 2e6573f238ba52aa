// The state controller's choice by priority, transient states, the freeze
// while an ultimate plays, and what the stand, move and die states do.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ai/AttackState.h"
#include "ai/Buff.h"
#include "ai/CmdWorker.h"
#include "ai/Command.h"
#include "ai/DieState.h"
#include "ai/GainState.h"
#include "ai/NoneState.h"
#include "ai/Skill.h"
#include "ai/StandState.h"
#include "ai/StateController.h"
#include "ai/StrikeState.h"
#include "ai/kit/PrintPoint.h"
#include "ai/kit/StageBattles.h"

namespace {

using ai::Point;
using battlekit::Fighter;

// The tests start from a pet with 1000 health whose current state is a stand of duration 0.
// ChangedState only queues a state; UpdateState chooses among the queued ones.
class StateTest : public EngineTest {
protected:
    void SetUp() override {
        battlekit::AddStageSkills(host);
        battlekit::BattleSpec spec;
        spec.own = {Fighter::At(1).Skills({battlekit::kSkillBite}).Health(1000)};
        spec.waves = {{Fighter::At(21), Fighter::At(22)}};
        Build(spec);
        pet = M(1);
        pet->ChangedState(new ai::StandState(0));
        pet->UpdateState();
    }
    // A strike by monster 21 with both points at the pet's own position. With hit kind 0 it
    // competes to become the current state; with the immediate kind it acts as a transient one.
    ai::StrikeState* Strike(int damage, int hitKind = 0) {
        Point at = pet->get_moving_position();
        return new ai::StrikeState(damage, hitKind, 1, 0, at, at, M(21), ai::Skill::kNormalAttackId);
    }
    // The skill is looked up on the pet, so the id must be one it has: the normal attack or the
    // bite from SetUp.
    ai::AttackState* Attack(int skillId) {
        ai::AttackState* attack = new ai::AttackState;
        attack->InitializeFightingStrategy(pet->GetSkillById(skillId));
        return attack;
    }
    ai::Monster* pet = nullptr;
};

TEST_F(StateTest, AStrikeBeatsAStandWhateverTheOrder) {
    for (bool strikeFirst : {false, true}) {
        // Without this stand the second pass would begin with the first pass's strike still
        // current.
        pet->ChangedState(new ai::StandState(0));
        pet->UpdateState();
        if (strikeFirst) pet->ChangedState(Strike(5));
        pet->ChangedState(new ai::StandState(300));
        if (!strikeFirst) pet->ChangedState(Strike(5));
        pet->UpdateState();
        EXPECT_EQ(pet->GetCurrentStateType(), ai::kStateStrike) << strikeFirst;
        // The stand that lost is discarded, not kept for a later update.
        EXPECT_EQ(pet->GetStateController()->GetPendingCount(), 0u);
    }
    // Types without a priority get -1.
    EXPECT_EQ(ai::StateController::GetStatePriorityWeightByType(1), -1);
    EXPECT_EQ(ai::StateController::GetStatePriorityWeightByType(15), -1);
}

TEST_F(StateTest, TransientStatesActAtOnceAndNeverBecomeCurrent) {
    // The hook shapes the buff the gain state asks the loader for, so it must be in place before
    // the update.
    loader->onBuff = [](ai::Buff* buff) {
        buff->SetImmediate(true);
        buff->SetEffectType(1);
        buff->SetAmount(-50);
    };
    // Both states take effect within one update, leaving 1000 - 50 - 30 = 920 health and the stand
    // still current.
    pet->ChangedState(new ai::GainState(40));
    pet->ChangedState(Strike(30, ai::StrikeState::kHitKindImmediate));
    pet->UpdateState();
    EXPECT_EQ(pet->GetCurrentStateType(), ai::kStateStand);
    EXPECT_EQ(pet->GetHealth(), 1000 - 50 - 30);
    EXPECT_EQ(notification.Count("transient 1/6 gain"), 1);
    EXPECT_EQ(notification.Count("transient 1/6 strike dmg=30 hit=3"), 1);
}

// Two attacks have equal priority, so the one queued last wins. Once an attack is current, a
// further one is merged into the same object: its skill changes, but the state does not count as
// changed.
TEST_F(StateTest, TheLaterOfTwoAttacksWinsAndAnotherAttackRefreshesIt) {
    pet->ChangedState(Attack(ai::Skill::kNormalAttackId));
    pet->ChangedState(Attack(battlekit::kSkillBite));
    pet->UpdateState();
    ai::AttackState* current = dynamic_cast<ai::AttackState*>(pet->GetCurrentState());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetSkillId(), battlekit::kSkillBite);
    EXPECT_TRUE(pet->IsStateChanged());
    pet->ChangedState(Attack(ai::Skill::kNormalAttackId));
    pet->UpdateState();
    EXPECT_EQ(pet->GetCurrentState(), current);  // no exit and enter
    EXPECT_EQ(current->GetSkillId(), ai::Skill::kNormalAttackId);
    EXPECT_FALSE(pet->IsStateChanged());
    // A refresh is still reported to the notification, although no new state was entered.
    EXPECT_EQ(notification.lines.back(), "state 1/6 attack skill=10000");
    // An empty frame script finishes on the first step.
    pet->ExecuteState(16);
    EXPECT_TRUE(pet->IsStateFinished());
    EXPECT_FALSE(pet->GetSkillById(ai::Skill::kNormalAttackId)->IsReady());
}

// The freeze works at two points: UpdateState filters which queued states get through, and
// ExecuteState returns 0 for a state that may not run.
TEST_F(StateTest, WhileAnotherUltimatePlaysOnlyStrikesAndDeathsReachAMonster) {
    engine->AddToUltimateList(M(21));
    engine->StartPlayUltimatedSkill();
    ASSERT_TRUE(engine->IsUltimatePlaying());
    pet->ChangedState(new ai::StandState(300));
    pet->UpdateState();
    ai::StandState* stand = dynamic_cast<ai::StandState*>(pet->GetCurrentState());
    ASSERT_NE(stand, nullptr);
    // A duration of 0 identifies the stand from SetUp; the new one would show 300.
    EXPECT_EQ(stand->GetDuration(), 0);  // the new stand was dropped
    pet->ChangedState(new ai::StandState(300));
    pet->ChangedState(Strike(40));
    pet->ChangedState(new ai::StandState(300));  // after the strike: dropped with the scan
    pet->UpdateState();
    EXPECT_EQ(pet->GetCurrentStateType(), ai::kStateStrike);
    // A strike runs even during the freeze: 1000 - 40 = 960.
    EXPECT_EQ(pet->ExecuteState(16), 1);
    EXPECT_EQ(pet->GetHealth(), 960);
    // The monster of the list may start its attack; a stand would not run.
    ai::Monster* caster = M(21);
    caster->ChangedState(new ai::StandState(0));
    ai::AttackState* attack = new ai::AttackState;
    attack->InitializeFightingStrategy(caster->GetSkillById(ai::Skill::kNormalAttackId));
    caster->ChangedState(attack);
    caster->UpdateState();
    EXPECT_EQ(caster->GetCurrentStateType(), ai::kStateAttack);
    EXPECT_EQ(caster->ExecuteState(16), 0);  // frozen
}

// The path has 100 pixels across and 100 up. At 250 pixels a second the first takes 400 ms and the
// second 400 * 1.414, cut to 565.
TEST_F(StateTest, AMoveEndsExactlyOnTheLastPointOfItsPath) {
    Point start = pet->get_moving_position();  // (500, 460)
    std::vector<Point> path{Point(600, 460), Point(600, 360)};
    ai::Command move;
    ASSERT_EQ(Local()->BuildSoldierDoMoveCommand(&move, pet, path), 1);
    EXPECT_EQ(move.time, 400 + 565);  // the vertical section takes about 1.41 times as long
    EXPECT_EQ(move.point, start);
    ai::CmdWorker::GetInstance()->ParseCommand(move, engine.get(), pet);
    pet->UpdateState();
    // Half of the first section's 400 ms, so half of its 100 pixels.
    pet->ExecuteState(200);
    EXPECT_EQ(pet->get_moving_position(), Point(550, 460));
    EXPECT_EQ(pet->GetDirection(), Point(1, 0));
    // At 500 ms the pet is 100 ms into the vertical section, but its facing turns only with the
    // following step.
    pet->ExecuteState(300);  // into the second section, now facing it
    EXPECT_EQ(pet->get_moving_position().x, 600.0f);
    EXPECT_EQ(pet->GetDirection(), Point(1, 0));
    pet->ExecuteState(16);
    EXPECT_EQ(pet->GetDirection(), Point(0, -1));
    // 516 of 965 ms have passed, so 29 steps of 16 ms reach the end, within the limit of 40. The
    // last one overshoots to 980 ms, yet the position must be exactly the end of the path.
    for (int i = 0; i < 40 && !pet->IsStateFinished(); ++i) pet->ExecuteState(16);
    EXPECT_TRUE(pet->IsStateFinished());
    EXPECT_EQ(pet->get_moving_position(), Point(600, 360));
}

TEST_F(StateTest, ADyingActorIsDeadAfter800MillisecondsAnd50Anger) {
    host.anger = 0;
    ai::Command die;
    ai::build_soldier_do_die_command(&die, 1, 6, 4);
    ai::CmdWorker::GetInstance()->ParseCommand(die, engine.get(), pet);
    pet->UpdateState();
    // The two questions differ: IsAlreadyDead holds as soon as the die state is entered, IsDead
    // only once its time has run out.
    EXPECT_TRUE(pet->IsAlreadyDead());
    EXPECT_FALSE(pet->IsDead());
    pet->ExecuteState(400);
    // The anger has been granted by the halfway point and is still 50 at the end, so it is given
    // once.
    EXPECT_EQ(host.anger, 50);
    pet->ExecuteState(399);
    EXPECT_FALSE(pet->IsDead());
    pet->ExecuteState(1);
    EXPECT_TRUE(pet->IsDead());
    EXPECT_EQ(host.anger, 50);
}

TEST_F(StateTest, ADieStateMadeWithoutADurationStillEnds) {
    // The none state of a dead actor turns into such a die state.
    pet->SetDead(true);
    pet->ChangedState(new ai::NoneState);
    pet->UpdateState();
    // This step belongs to the none state; RefreshState then puts the die state in its place,
    // whose own time starts from zero.
    pet->ExecuteState(16);
    pet->RefreshState();
    ai::DieState* die = dynamic_cast<ai::DieState*>(pet->GetCurrentState());
    ASSERT_NE(die, nullptr);
    EXPECT_EQ(die->GetDuration(), ai::DieState::kOrderDurationMs);
    // 49 steps make 784 ms, one short of the end; the 50th reaches 800.
    for (int i = 0; i < 49; ++i) pet->ExecuteState(16);
    EXPECT_FALSE(die->IsFinished());
    pet->ExecuteState(16);
    EXPECT_TRUE(die->IsFinished());
}

TEST_F(StateTest, AStandEndsOnceItsDurationHasPassed) {
    pet->ChangedState(new ai::StandState(500));
    pet->UpdateState();
    pet->ExecuteState(480);
    EXPECT_FALSE(pet->IsStateFinished());
    pet->ExecuteState(20);
    EXPECT_TRUE(pet->IsStateFinished());
    // The elapsed time has to start again, since the 500 ms already spent would exceed the new 200
    // at once.
    pet->ChangedState(new ai::StandState(200));  // refreshes: starts again
    pet->UpdateState();
    EXPECT_FALSE(pet->IsStateFinished());
    pet->ExecuteState(199);
    EXPECT_FALSE(pet->IsStateFinished());
}

}  // namespace
