// Skills, effects, flyers, model buffs: frame scripts, the freeze of flyers
// while another monster's ultimate plays, and buffs acting over time.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ai/Aerobat.h"
#include "ai/AttackState.h"
#include "ai/Buff.h"
#include "ai/Effect.h"
#include "ai/Skill.h"
#include "ai/kit/KitFlyer.h"
#include "ai/kit/PrintPoint.h"
#include "ai/kit/StageBattles.h"

namespace {

using ai::Point;
using battlekit::Fighter;

// Two pets are needed because one of them owns the flyers while the other plays its ultimate.
class SkillEffectTest : public EngineTest {
protected:
    void SetUp() override {
        battlekit::AddStageSkills(host);
        battlekit::BattleSpec spec;
        spec.own = {Fighter::At(1).Ultimates({battlekit::kSkillStorm}), Fighter::At(2).Ultimates({battlekit::kSkillStorm})};
        spec.waves = {{Fighter::At(21)}};
        Build(spec);
    }
};

// The script has three frames of 100 ms: the first does nothing, the second moves the caster and
// starts effect 7, the third is the hurt frame and starts effect 8. The steps of 150, 100 and 50
// ms stop inside the second frame, inside the third and at the end.
TEST_F(SkillEffectTest, AFrameScriptMovesTheCasterMarksTheHurtAndStartsEffects) {
    ai::Monster* pet = M(1);
    ai::Skill* dash = new ai::Skill(4100);
    dash->FrameDelays() = {100, 100, 100};
    dash->FrameDistances() = {0, 30, 0};
    dash->HurtFrames() = {0, 0, 1};
    dash->ActionFrames() = {0, 0, 0};
    // Each pair is an action frame and the id of the effect it starts.
    dash->EffectTriggers() = {{1, 7}, {2, 8}};
    ai::Effect* spark = new ai::Effect(7);
    // Repeats count as further frames: one frame played twice makes two, so index 1 still has a
    // delay and index 2 is past the end.
    spark->SetRepeatCount(2);
    spark->Frames() = {0};
    spark->FrameDelays() = {100};
    // Flight mode sends the bolt to the list of waiting flyers instead of the activity logs.
    ai::Effect* bolt = new ai::Effect(8);
    bolt->SetValue(3, ai::Effect::kFlightMode);
    dash->AddEffect(spark);
    dash->AddEffect(bolt);
    // An effect the skill already holds is refused with 0.
    EXPECT_EQ(dash->AddEffect(spark), 0);
    ASSERT_EQ(pet->LearningSkill(dash), 1);
    EXPECT_EQ(dash->GetActionFramesTotalDelayTime(), 300);
    EXPECT_EQ(dash->GetEffectListByActionFrame(4), std::vector<int>{7});  // modulo 3 frames
    EXPECT_EQ(dash->GetNecessaryEffectListInTheSkillCastProcess(), (std::vector<int>{7, 8}));
    EXPECT_EQ(spark->GetActionFramesTotalNumber(), 2);
    EXPECT_EQ(spark->GetFrameDelayTimeAtIndex(1), 100);
    EXPECT_EQ(spark->GetFrameDelayTimeAtIndex(2), 0);

    ai::AttackState* attack = new ai::AttackState;
    attack->InitializeFightingStrategy(dash);
    pet->ChangedState(attack);
    pet->UpdateState();
    Point start = pet->get_moving_position();
    // The first 100 ms use up frame 0, and the other 50 are half of frame 1, hence 15 of the 30
    // pixels.
    pet->ExecuteState(150);  // frame 1: moving 30 pixels over 100 ms, the spark runs
    EXPECT_EQ(pet->get_moving_position(), start + Point(15, 0));
    EXPECT_EQ(attack->GetActivityLogs().size(), 1u);
    EXPECT_FALSE(attack->IsHurtPending());
    pet->ExecuteState(100);  // frame 2: the hurt frame, the bolt waits to fly, the spark ends
    EXPECT_EQ(pet->get_moving_position(), start + Point(30, 0));
    EXPECT_TRUE(attack->IsHurtPending());
    EXPECT_EQ(attack->GetFlightEffects(), std::vector<ai::Effect*>{bolt});
    EXPECT_TRUE(attack->GetActivityLogs().empty());
    EXPECT_FALSE(attack->IsFinished());
    // The strategy launches the waiting flyers and deals the pending hurt.
    pet->SetCurrentTarget(M(21));
    // The target has to be set first. Afterwards the bolt is an aerobat of the engine and the hurt
    // is no longer pending.
    Local()->CheckDamageInTheCurrentAttackSkill(pet);
    EXPECT_EQ(engine->GetAerobats().size(), 1u);
    EXPECT_FALSE(attack->IsHurtPending());
    // This brings the total to 300 ms, the length of the script. A finished attack stays the
    // current state until another one replaces it.
    pet->ExecuteState(50);
    EXPECT_TRUE(attack->IsFinished());
    EXPECT_EQ(pet->GetCurrentStateType(), ai::kStateAttack);
}

// Both flyers belong to pet 2 while pet 1 plays. The flyer of the normal attack stands still at 0
// ms, while the one made for an ultimate skill flies on.
TEST_F(SkillEffectTest, OrdinaryFlyersFreezeWhileAnotherMonsterPlaysItsUltimate) {
    ai::Aerobat* ordinary = ai::Aerobat::CreateAerobat(M(2), ai::Skill::kNormalAttackId);
    ai::Aerobat* ultimate = ai::Aerobat::CreateAerobat(M(2), battlekit::kSkillMeteor);
    engine->NewRoundOfAerobatToLaunch(ordinary);
    engine->NewRoundOfAerobatToLaunch(ultimate);
    engine->AddToUltimateList(M(1));
    engine->StartPlayUltimatedSkill();
    ordinary->Update(50);
    ultimate->Update(50);
    EXPECT_TRUE(ordinary->IsPaused());
    EXPECT_FALSE(ultimate->IsPaused());
    EXPECT_EQ(static_cast<battlekit::KitFlyer*>(ordinary->GetFlyerEffect())->GetElapsed(), 0);
    EXPECT_EQ(static_cast<battlekit::KitFlyer*>(ultimate->GetFlyerEffect())->GetElapsed(), 50);
    // The owner's own ultimate starting: its ordinary flights end.
    engine->AddToUltimateList(M(2));
    host.duringUltAni = false;
    engine->UpdateUltimateWaitingList(16);  // the first listed starts
    // Pet 2 is second in the list, so its turn comes with this later update. Its ordinary flyer is
    // then marked for destruction and its ultimate flyer is spared.
    engine->UpdateUltimateWaitingList(1500);
    EXPECT_TRUE(ordinary->IsWaittingToDestroy());
    EXPECT_FALSE(ultimate->IsWaittingToDestroy());
    EXPECT_TRUE(M(2)->IsUltimateUsed());
    // After the play, flyers fly again.
    engine->RemoveFromUltimateList(M(1));
    engine->RemoveFromUltimateList(M(2));
    ultimate->Update(16);
    // The flight goes on from where it was: 50 + 16 = 66.
    EXPECT_EQ(static_cast<battlekit::KitFlyer*>(ultimate->GetFlyerEffect())->GetElapsed(), 66);
}

// Each action heals 10 plus 1 percent of 1000, so 20. Two actions take the health from 500 to 540.
TEST_F(SkillEffectTest, AModelBuffActsEveryPeriodUntilItExpires) {
    ai::Monster* pet = M(1);
    pet->SetHealth(500);
    ai::Buff* regen = new ai::Buff(50);
    regen->SetEffectType(1);
    regen->SetAmount(10);
    regen->SetPercent(1);  // and 1 percent of 1000
    regen->SetPeriod(100);
    regen->SetDuration(250);
    pet->AcceptedTheBuffEnveloped(regen);
    ASSERT_EQ(pet->GetBuffs().size(), 1u);
    ai::Buff* worn = pet->GetBuffById(50);
    EXPECT_NE(worn, regen);  // a clone is worn
    EXPECT_EQ(notification.Count("appear 50/8"), 1);
    pet->AcceptedTheBuffEnveloped(regen);  // worn already: its time restarts
    EXPECT_EQ(pet->GetBuffs().size(), 1u);
    worn->Update(1);    // at once
    worn->Update(100);  // a period later
    EXPECT_EQ(pet->GetHealth(), 540);
    // 1 + 100 + 200 = 301 ms exceeds the duration of 250. Expiry only marks the buff; the cleanup
    // below sends the notice that it disappeared.
    worn->Update(200);
    EXPECT_TRUE(worn->IsExpired());
    pet->CleanupBuffList();
    EXPECT_EQ(notification.Count("disappear 50/8"), 1);
    // The pet wears a clone, so the original still belongs to the test.
    delete regen;
}

}  // namespace
