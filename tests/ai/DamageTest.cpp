// The damage rules: the formula's float and integer mix, criticals, parries
// and dodges from the process generator's rolls (the critical roll, the parry
// roll, the hit roll, in that order), shields, pierce, the ultimate combo
// boost and life steal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "EngineFixture.h"
#include "ai/BuffKind.h"
#include "ai/CmdDispatcher.h"
#include "ai/DamageRoll.h"
#include "ai/Skill.h"
#include "ai/kit/KitBuffController.h"

namespace {

using battlekit::Fighter;

constexpr int kNormal = ai::Skill::kNormalAttackId;

// Seeds the process generator so that its next three rolls are wanted.
void SeedRolls(const std::function<bool(int, int, int)>& wanted) {
    for (long seed = 1; seed < 2000000; ++seed) {
        srand48(seed);
        int a = static_cast<int>(lrand48() % 100);
        int b = static_cast<int>(lrand48() % 100);
        int c = static_cast<int>(lrand48() % 100);
        if (wanted(a, b, c)) {
            ai::SeedDamageRolls(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed gives such rolls";
}

// Rolls that change nothing: no critical, no parry, a hit.
bool Plain(int crit, int parry, int hit) { return crit >= 60 && parry >= 60 && hit <= 40; }

class DamageTest : public EngineTest {
protected:
    void SetUp() override {
        battlekit::BattleSpec spec;
        spec.own = {Fighter::At(1).Attack(300).SkillAttack(301).Defence(200).SkillDefence(100)};
        spec.waves = {{Fighter::At(21).Attack(300).SkillAttack(301).Defence(200).SkillDefence(100)}};
        Build(spec);
        pet = M(1);
        enemy = M(21);
        ai::SkillRecord skill;
        skill.id = 2005;
        skill.type = ai::kSkillActive;
        skill.target = 1;
        skill.harm = 1500;
        host.AddSkill(skill);
        skill.id = 3005;
        skill.type = ai::kSkillUltimate;
        host.AddSkill(skill);
    }
    // The orders one hit registers, as the actors receive them.
    const ai::Command& Hit(ai::Monster* attacker, ai::Monster* target, int skillId) {
        EXPECT_EQ(Local()->GenerateSkillDamageForTargetEnemy(attacker, target, skillId), 1);
        engine->GetDispatcher()->Update(0);
        return target->GetInbox().back();
    }
    ai::Monster* pet = nullptr;
    ai::Monster* enemy = nullptr;
};

TEST_F(DamageTest, TheNormalAttackMixesFloatsAndAddsTheAttackersExtraDefence) {
    pet->SetMonsterExtraProperty(20, ai::kAttrWGQD);
    pet->SetMonsterExtraProperty(300, ai::kAttrWFHJ);     // counted into the target's defence
    enemy->SetMonsterExtraProperty(5000, ai::kAttrWFHJ);  // not counted
    SeedRolls(Plain);
    const ai::Command& hit = Hit(pet, enemy, kNormal);
    EXPECT_EQ(hit.type, ai::kCommandUnderAttack);
    EXPECT_EQ(hit.valueB, 213);  // 320 x 1000 / (200 + 300 + 1000)
    EXPECT_EQ(hit.hitKind, ai::kHitNormal);
    EXPECT_EQ(hit.attackerUid, 1);
    EXPECT_EQ(hit.skillId, kNormal);
    EXPECT_EQ(hit.valueC, 1);
    EXPECT_EQ(hit.time, 0);
    EXPECT_EQ(hit.point, enemy->get_moving_position());
}

TEST_F(DamageTest, ASkillTakesAnIntegerQuotientTimesItsRatio) {
    enemy->SetMonsterExtraProperty(400, ai::kAttrNFKX);  // the target's own: not counted
    SeedRolls(Plain);
    EXPECT_EQ(Hit(pet, enemy, 2005).valueB, 375);  // 500 x 301 / 600 = 250, x 1.5
    pet->SetMonsterExtraProperty(100, ai::kAttrNFKX);
    SeedRolls(Plain);
    EXPECT_EQ(Hit(pet, enemy, 2005).valueB, 322);  // 500 x 301 / 700 = 215, x 1.5 = 322.5
}

TEST_F(DamageTest, AnEnemyWithoutCriticalOrParryChanceStillScoresThemOnARollOf0) {
    enemy->GetCombat().physicalCriticalBonus = 50;
    SeedRolls([](int crit, int parry, int hit) { return crit == 0 && parry >= 60 && hit <= 40; });
    const ai::Command& critical = Hit(enemy, pet, kNormal);
    EXPECT_EQ(critical.hitKind, ai::kHitPhysicalCritical);
    EXPECT_EQ(critical.valueB, 300 * 1000 / 1200 + 50);
    SeedRolls([](int crit, int parry, int hit) { return crit == 1 && parry >= 60 && hit <= 40; });
    EXPECT_EQ(Hit(enemy, pet, kNormal).hitKind, ai::kHitNormal);

    // The pet attacker above, parried by the enemy with parry chance 0.
    SeedRolls([](int crit, int parry, int hit) { return crit >= 60 && parry == 0 && hit <= 40; });
    const ai::Command& parried = Hit(pet, enemy, kNormal);
    EXPECT_EQ(parried.hitKind, ai::kHitParried);
    EXPECT_EQ(parried.valueB, static_cast<int>(250.0f * 0.75f));
}

TEST_F(DamageTest, AParriedCriticalIsCutAfterItsBonusWasAdded) {
    battlekit::KitBuffController::Of(pet)->Hold(ai::kBuffPierce);  // always a critical
    pet->GetCombat().physicalCriticalBonus = 50;
    pet->GetCombat().skillCriticalBonus = 70;
    enemy->GetCombat().parryChance = 100;  // always parried
    SeedRolls(Plain);
    const ai::Command& physical = Hit(pet, enemy, kNormal);
    EXPECT_EQ(physical.hitKind, ai::kHitParriedPhysicalCritical);
    EXPECT_EQ(physical.valueB, static_cast<int>((250.0f + 50.0f) * 0.75f));
    SeedRolls(Plain);
    const ai::Command& skill = Hit(pet, enemy, 2005);
    EXPECT_EQ(skill.hitKind, ai::kHitParriedSkillCritical);
    EXPECT_EQ(skill.valueB, static_cast<int>((375.0f + 70.0f) * 0.75f));
}

TEST_F(DamageTest, PetChancesAreFractionsOfTheirFormationLevels) {
    // Pet type 4 has critical level 10: 0.1 + (5000 agility growth) x 0.1 / 100
    // = 5.1, so a roll of 3 is a critical (as a whole-number quotient the
    // level would count 0 and only a roll of 0 would be).
    pet->GetCombat().petType = 4;
    pet->GetCombat().agilityGrowth = 5000;
    pet->GetCombat().physicalCriticalBonus = 40;
    SeedRolls([](int crit, int parry, int hit) { return crit == 3 && parry >= 60 && hit <= 40; });
    EXPECT_EQ(Hit(pet, enemy, kNormal).hitKind, ai::kHitPhysicalCritical);
    SeedRolls([](int crit, int parry, int hit) { return crit == 6 && parry >= 60 && hit <= 40; });
    EXPECT_EQ(Hit(pet, enemy, kNormal).hitKind, ai::kHitNormal);

    // Pet type 1 parries at level 10, grown by its own strength growth and
    // the attacker's extra agility growth: 0.1 + (1000 + 2000) x 0.001 = 3.1.
    pet->GetCombat().petType = 1;
    pet->GetCombat().level = 1;
    pet->GetCombat().strengthGrowth = 1000;
    enemy->SetMonsterExtraProperty(2000, ai::kAttrLQCZ);
    pet->SetMonsterExtraProperty(99999, ai::kAttrLQCZ);  // the target's own: not counted
    SeedRolls([](int crit, int parry, int hit) { return crit >= 60 && parry == 3 && hit <= 40; });
    EXPECT_EQ(Hit(enemy, pet, kNormal).hitKind, ai::kHitParried);
    SeedRolls([](int crit, int parry, int hit) { return crit >= 60 && parry == 4 && hit <= 40; });
    EXPECT_EQ(Hit(enemy, pet, kNormal).hitKind, ai::kHitNormal);
}

TEST_F(DamageTest, ADodgeLeavesNoDamageAndNoLifeSteal) {
    pet->GetCombat().lifeStealLevel = 10;
    pet->GetCombat().hit = 50;
    enemy->GetCombat().dodge = 50;  // a hit chance of 50 percent
    SeedRolls([](int crit, int parry, int hit) { return crit >= 60 && parry >= 60 && hit == 51; });
    const ai::Command& dodged = Hit(pet, enemy, kNormal);
    EXPECT_EQ(dodged.valueB, 0);
    EXPECT_EQ(dodged.hitKind, ai::kHitDodged);
    EXPECT_TRUE(pet->GetInbox().empty());
    SeedRolls([](int crit, int parry, int hit) { return crit >= 60 && parry >= 60 && hit == 50; });
    const ai::Command& hit = Hit(pet, enemy, kNormal);
    EXPECT_EQ(hit.valueB, 250);
    // The life steal heals the attacker: an order to itself before the damage.
    ASSERT_EQ(pet->GetInbox().size(), 1u);
    const ai::Command& steal = pet->GetInbox().front();
    EXPECT_EQ(steal.valueB, static_cast<int>(-250.0f * (10 * 0.003 + 0.05)));
    EXPECT_EQ(steal.hitKind, ai::kHitLifeSteal);
    EXPECT_EQ(steal.attackerUid, 1);
    EXPECT_EQ(steal.valueC, 1);
}

TEST_F(DamageTest, ShieldsCutAndPierceForcesTheCritical) {
    battlekit::KitBuffController::Of(enemy)->Hold(ai::kBuffShield, 0, 30);
    SeedRolls(Plain);
    EXPECT_EQ(Hit(pet, enemy, kNormal).valueB, static_cast<int>(250.0f * 70 / 100));
    battlekit::KitBuffController::Of(enemy)->RemoveBuff(ai::kBuffShield);
    battlekit::KitBuffController::Of(pet)->Hold(ai::kBuffPierce);
    pet->GetCombat().physicalCriticalBonus = 40;
    SeedRolls(Plain);
    const ai::Command& pierced = Hit(pet, enemy, kNormal);
    EXPECT_EQ(pierced.hitKind, ai::kHitPhysicalCritical);
    EXPECT_EQ(pierced.valueB, 290);
}

TEST_F(DamageTest, UltimateHitsCountCombosThatBoostFromTheThird) {
    struct Case {
        int comboBefore;
        float percent;
    };
    engine->AddToUltimateList(pet);
    engine->StartPlayUltimatedSkill();
    for (const Case& c : {Case{2, 100}, Case{3, 105}, Case{6, 110}, Case{9, 115}, Case{40, 130}}) {
        while (engine->GetComboCount() < c.comboBefore) engine->AddComboCount();
        host.calls.clear();
        SeedRolls(Plain);
        EXPECT_EQ(Hit(pet, enemy, 3005).valueB, static_cast<int>(375.0f * c.percent / 100.0f)) << c.comboBefore;
        EXPECT_EQ(engine->GetComboCount(), c.comboBefore + 1);
        EXPECT_EQ(host.CountCalls("SetUltimateSkillHitCount 375 "), 1);
    }
    // Outside an ultimate, or with an active skill, nothing is counted.
    int total = engine->GetTotalComboCount();
    SeedRolls(Plain);
    EXPECT_EQ(Hit(pet, enemy, 2005).valueB, 375);
    EXPECT_EQ(engine->GetTotalComboCount(), total);
}

TEST_F(DamageTest, ASkillWithoutARecordShowsABoxAndDoesNoDamage) {
    SeedRolls(Plain);
    EXPECT_EQ(Hit(pet, enemy, 5555).valueB, 0);
    EXPECT_EQ(host.messageBoxes, std::vector<std::string>{"counting damage error: can not find skill 5555"});
}

}  // namespace
