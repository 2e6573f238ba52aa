// What an actor knows of itself and its opponents: health, the target tables
// by formation position, the friend with the lowest health, the reach by
// column, the attack slots, skill cooldowns and thresholds, the attack pause.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "ai/BuffKind.h"
#include "ai/Skill.h"
#include "ai/StrikeState.h"
#include "ai/kit/KitBuffController.h"
#include "ai/kit/StageBattles.h"

namespace {

using battlekit::Fighter;

std::vector<int> Uids(const std::vector<ai::Actor*>& actors) {
    std::vector<int> uids;
    for (const ai::Actor* a : actors) uids.push_back(a ? a->GetUid() : 0);
    return uids;
}

class ActorTest : public EngineTest {
protected:
    // The own side on 1, 2 and 5; the enemy on every point 21 to 29.
    void SetUp() override {
        battlekit::AddStageSkills(host);
        battlekit::BattleSpec spec;
        spec.own = {Fighter::At(1), Fighter::At(2), Fighter::At(5).Preference(3)};
        std::vector<Fighter> enemies;
        for (int point = 21; point <= 29; ++point) enemies.push_back(Fighter::At(point));
        spec.waves = {enemies};
        Build(spec);
    }
    void Kill(int uid) { M(uid)->SetDead(true); }
    // The attacker's next `count` targets, each killed once chosen.
    std::vector<int> TargetOrder(ai::Monster* attacker, int count) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            ai::Actor* target = attacker->GetOneOfTargeetsForAttack();
            if (!target) break;
            order.push_back(target->GetUid());
            Kill(target->GetUid());
        }
        return order;
    }
};

TEST_F(ActorTest, HealthStaysWithinZeroAndItsMaximum) {
    ai::Monster* pet = M(1);
    pet->changed_residual_health(-5000);
    EXPECT_EQ(pet->GetHealth(), 0);
    pet->changed_residual_health(99999);
    EXPECT_EQ(pet->GetHealth(), 1000);
    pet->AcceptedTheHurtFromTheEnemy(M(21), 2147483647);
    EXPECT_EQ(pet->GetHealth(), 0);
    pet->AcceptedTheHurtFromTheEnemy(M(21), -300);  // a negative damage heals
    EXPECT_EQ(pet->GetHealth(), 300);
}

TEST_F(ActorTest, ColumnAndRowTargetsOfATargetOnLocationFive) {
    ai::Monster* pet = M(1);
    pet->SetCurrentTarget(M(25));
    EXPECT_EQ(Uids(pet->GetColumnDamageTargets()), (std::vector<int>{22, 25, 28}));
    EXPECT_EQ(Uids(pet->GetRowDamageTargets()), (std::vector<int>{24, 25, 26}));
    Kill(28);
    EXPECT_EQ(Uids(pet->GetColumnDamageTargets()), (std::vector<int>{22, 25}));
    pet->SetCurrentTarget(nullptr);
    EXPECT_TRUE(pet->GetColumnDamageTargets().empty());
    EXPECT_EQ(Uids(pet->GetSingleDamageTargets()), (std::vector<int>{0}));
    // The friends in its own column group.
    EXPECT_EQ(Uids(pet->GetFriendColumnDamageTargets()), (std::vector<int>{1, 2}));
}

TEST_F(ActorTest, TheDefaultPreferenceTakesTheLaneThenItsColumn) {
    EXPECT_EQ(TargetOrder(M(2), 4), (std::vector<int>{22, 21, 23, 25}));
}

TEST_F(ActorTest, PreferenceThreeTakesTheWholeLaneFirst) {
    EXPECT_EQ(TargetOrder(M(5), 4), (std::vector<int>{22, 25, 28, 21}));  // location 5: lane 2
    // An actor off the grid only finds hostiles off the grid.
    M(1)->SetFightPointIndex(0);
    EXPECT_EQ(M(1)->GetOneOfTargeetsForAttack(), nullptr);
}

TEST_F(ActorTest, TheFriendWithTheLowestHealthFractionIsChosen) {
    // Full, half and three tenths, in list order: the last is the lowest.
    M(2)->SetHealth(500);
    M(5)->SetMaxHealth(2000);
    M(5)->SetHealth(600);
    EXPECT_EQ(Uids(M(1)->GetFriendHpMinTargets()), (std::vector<int>{5}));
    // Equal fractions keep the first.
    M(5)->SetHealth(1000);
    EXPECT_EQ(Uids(M(1)->GetFriendHpMinTargets()), (std::vector<int>{2}));
    // Skill patterns of the own side: the lowest friend, all friends, itself.
    ai::SkillRecord heal;
    heal.id = 4001;
    heal.target = 2;
    heal.mode = 9;
    host.AddSkill(heal);
    EXPECT_EQ(Uids(M(1)->GetSpecifyHostileListOfCombatants(4001)), (std::vector<int>{2}));
    heal.mode = 5;
    host.AddSkill(heal);
    EXPECT_EQ(Uids(M(1)->GetSpecifyHostileListOfCombatants(4001)), (std::vector<int>{1, 2, 5}));
    heal.mode = 0;
    host.AddSkill(heal);
    EXPECT_EQ(Uids(M(1)->GetSpecifyHostileListOfCombatants(4001)), (std::vector<int>{1}));
}

TEST_F(ActorTest, TheReachDependsOnTheColumnAndTheFrameWidth) {
    struct Case {
        int fightPoint;
        int frameWidth;
        int castLength;
    };
    for (const Case& c : {Case{1, 1280, 180}, Case{5, 1280, 320}, Case{5, 960, 153}, Case{5, 1024, 230},
                          Case{8, 1280, 580}, Case{8, 960, 278}, Case{8, 1024, 417}, Case{25, 1280, 320},
                          Case{0, 1280, 150}}) {
        host.frameWidth = c.frameWidth;
        M(1)->SetFightPointIndex(c.fightPoint);
        M(1)->SetCamp(c.fightPoint >= 21 ? 2 : 1);
        EXPECT_EQ(M(1)->GetCastLength(), c.castLength) << c.fightPoint << " " << c.frameWidth;
    }
    // The monster's attack reach: less 80, 40 or 0 by lane.
    host.frameWidth = 1280;
    M(1)->SetFightPointIndex(4);
    EXPECT_EQ(Local()->FindSortDistancesFromSkills(M(1)), 240);
    M(1)->SetFightPointIndex(6);
    EXPECT_EQ(Local()->FindSortDistancesFromSkills(M(1)), 320);
}

TEST_F(ActorTest, AttackSlotsComeFromTheActiveSkillsByWeight) {
    // No active skill: five empty slots of weight 20, always the normal attack.
    ai::Monster* plain = M(21);
    EXPECT_EQ(plain->GetAttackSkills().size(), 5u);
    for (const auto& slot : plain->GetAttackSkills()) EXPECT_EQ(slot.second, std::make_pair(0, 20));
    for (int i = 0; i < 20; ++i) {
        plain->GenerateAttackSkill();
        EXPECT_EQ(plain->GetSkillToCast(), ai::Skill::kNormalAttackId);
    }
    // An active skill of weight 40 in slot 0, a passive one taking slot 1.
    ai::SkillRecord passive;
    passive.id = 4002;
    passive.type = ai::kSkillPassive;
    host.AddSkill(passive);
    ai::Monster* skilled = M(22);
    skilled->LearningSkill(loader->CreateSkill(engine.get(), battlekit::kSkillBite, nullptr));
    skilled->LearningSkill(loader->CreateSkill(engine.get(), 4002, nullptr));
    skilled->InitAttackSkillInfo();
    ASSERT_EQ(skilled->GetAttackSkills().size(), 4u);
    EXPECT_EQ(skilled->GetAttackSkills().at(0), std::make_pair(int(battlekit::kSkillBite), 40));
    EXPECT_EQ(skilled->GetAttackSkills().count(1), 0u);
    EXPECT_EQ(skilled->GetAttackSkills().at(2), std::make_pair(0, 20));
    EXPECT_EQ(skilled->GetPassiveSkills(), std::vector<int>{4002});
    // Drawn from the battle generator over a total weight of 100: the bite
    // takes r = 0..40.
    int bites = 0;
    for (int i = 0; i < 200; ++i) {
        skilled->GenerateAttackSkill();
        if (skilled->GetSkillToCast() == battlekit::kSkillBite) ++bites;
    }
    EXPECT_GT(bites, 50);
    EXPECT_LT(bites, 115);
    battlekit::KitBuffController::Of(skilled)->Hold(ai::kBuffSilence);
    for (int i = 0; i < 20; ++i) {
        skilled->GenerateAttackSkill();
        EXPECT_EQ(skilled->GetSkillToCast(), ai::Skill::kNormalAttackId);
    }
}

TEST_F(ActorTest, ACooldownEndsAfterItsTimeAndAThresholdSkillWakesOnce) {
    ai::Skill* attack = M(1)->GetSkillById(ai::Skill::kNormalAttackId);
    attack->EnabledCooldownTimer();
    attack->Update(1000);
    attack->Update(500);
    EXPECT_FALSE(attack->IsReady());  // exactly 1500: not yet
    attack->Update(1);
    EXPECT_TRUE(attack->IsReady());

    ai::Monster* pet = M(2);
    ai::Skill* rage = new ai::Skill(4003);
    rage->SetHealthThreshold(30);
    pet->LearningSkill(rage);
    EXPECT_FALSE(rage->IsEnabled());
    pet->AcceptedTheHurtFromTheEnemy(M(21), 700);  // 30 percent: not below
    EXPECT_FALSE(rage->IsActivatedOnce());
    pet->AcceptedTheHurtFromTheEnemy(M(21), 1);
    EXPECT_TRUE(rage->IsActivatedOnce());
    EXPECT_TRUE(rage->IsEnabled());
    rage->SetActivationDuration(100);
    rage->Update(101);  // an activation time ends the skill again
    EXPECT_FALSE(rage->IsEnabled());
    pet->AcceptedTheHurtFromTheEnemy(M(21), 1);
    EXPECT_FALSE(rage->IsEnabled());  // activated once only
}

TEST_F(ActorTest, TheAttackPauseRunsUntilItsTimeIsExceeded) {
    ai::Monster* pet = M(1);
    pet->EnabledIntervalTimer();
    pet->UpdateIntervalTime(1000.0f);
    pet->UpdateIntervalTime(500.0f);
    EXPECT_TRUE(pet->IsIntervalRunning());
    pet->UpdateIntervalTime(1.0f);
    EXPECT_FALSE(pet->IsIntervalRunning());
    EXPECT_EQ(Local()->AskMonsterDoAutoAttackForCurrentTarget(pet), 1);
    pet->EnabledIntervalTimer();
    EXPECT_EQ(Local()->AskMonsterDoAutoAttackForCurrentTarget(pet), 0);
}

}  // namespace
