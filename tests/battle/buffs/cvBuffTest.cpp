// The client buffs of a battle actor: which buff blocks which, what entering
// removes, how long each lasts, what each answers, the attribute changes they
// make and give back, bleeding, healing, the transform and the armatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai/Buff_Param_Object.h"
#include "battle/buffs/cvBuffBleed.h"
#include "battle/buffs/cvBuffController.h"
#include "battle/buffs/cvBuffObject.h"
#include "battle/buffs/cvBuffTransForm.h"
#include "battle/view/BattleFixture.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Sprite.h"
#include "engine/testing/ArmatureBuilder.h"

namespace {

// One skill per buff kind k, with id 4000 + k.
constexpr int skillOf(int kind) { return 4000 + kind; }

// Tests put buffs on actor 1, with actor 2 as the caster that insert() passes, and read the effect
// from actor 1's health, extra attributes and sprite. Time is given to the buffs by hand through
// buffs->update(ms), so an expected duration is a number of calls and not a wait. The add and del
// strings in the skill rows are picked so that a buff reading the wrong entry gives a different
// figure.
class BuffTest : public BattleTest {
protected:
    // The rows must be complete before writeSkills, and the battle started before the controller
    // can be fetched from the actor. A failed ASSERT in here keeps the test body from running, so
    // the tests use `buffs` without checking it.
    void SetUp() override {
        BattleTest::SetUp();
        std::vector<SkillRow> rows;
        for (int kind = 1; kind <= 17; ++kind) {
            SkillRow row{skillOf(kind)};
            row.state = kind;
            row.round = 500;
            row.buffAni = "howl";
            rows.push_back(row);
        }
        // Row k - 1 holds kind k, which holds only while the loop's 17 rows stand first; further
        // rows are therefore appended after these edits. Petrification's entries have three
        // fields, with the attribute second and the amount third: 30 onto attribute 9, 10 off
        // attribute 11.
        rows[BUFF_PETRIFATION - 1].add = "0,9,30";
        rows[BUFF_PETRIFATION - 1].del = "0,11,10";
        rows[BUFF_BLEED - 1].del = "2,99;1,25";
        rows[BUFF_BLEED - 1].round = 7000;
        rows[BUFF_WEAKEN - 1].del = "9,15;4";
        rows[BUFF_ATTRIBUTE - 1].add = "3,50;9,20";
        rows[BUFF_SHIELD - 1].add = "102,10;102,40";
        rows[BUFF_LINGGUANG - 1].add = "103,25";
        rows[BUFF_HEAL - 1].add = "1,500";
        // For a heal, round is a count and not a time in ms: 0 heals once on entry and does not
        // stay, while the 3 of skill 4100 below makes it stay.
        rows[BUFF_HEAL - 1].round = 0;
        rows[BUFF_HEAL - 1].buffAni = "";
        rows[BUFF_TRANSFORM - 1].add = "9,100;9,120;11,5;1,2,3";
        rows[BUFF_TRANSFORM - 1].ani = "shape";
        eng::testing::ArmatureBuilder shape;
        shape.armature("shape").bone("body").movement("buff", 1.0, true);
        folders.writeResource("img/monster/effect/shape.ExportJson", shape.json());
        SkillRow healThrice{4100};
        healThrice.state = BUFF_HEAL;
        healThrice.round = 3;
        healThrice.add = "1,500";
        rows.push_back(healThrice);
        SkillRow noBuff{4200};
        // One past the last kind, so the record is found but InsertBuff still has to refuse it.
        noBuff.state = 18;
        rows.push_back(noBuff);
        writeSkills(rows);
        logIn({{501, 1002, 1, {}, {}}, {502, 1001, 2, {}, {}}});
        enterMap();
        ASSERT_NE(startBattle(), nullptr);
        buffs = dynamic_cast<cvBuffController*>(model(1)->GetBuffController());
        ASSERT_NE(buffs, nullptr);
    }
    bool insert(int kind) { return buffs->InsertBuff(skillOf(kind), model(2)); }
    bool holds(int kind) const { return buffs->GetBuff(kind) != nullptr; }
    int extra(int attribute) const { return model(1)->GetMonsterExtraProperty(attribute); }
    // Steps of the actor's buffs until the buff of that kind has gone.
    int updatesUntilGone(int kind, int ms) {
        // The limit ends the loop for a buff that never runs out. A result of 1000 then means it
        // was still held, which the heal test relies on.
        int updates = 0;
        while (holds(kind) && updates < 1000) {
            buffs->update(ms);
            ++updates;
        }
        return updates;
    }

    cvBuffController* buffs = nullptr;
};

// Each kind is tried twice, first with the blocking buff held and then on a cleaned controller.
// The second insert shows that the refusal came from the held buff and not from the kind's own
// row.
TEST_F(BuffTest, HeldBuffsBlockSomeKinds) {
    struct Case {
        std::vector<int> kinds;
        int blocking;
    } cases[] = {{{1, 2, 3}, 13}, {{4, 5, 8}, 14}, {{10}, 8}, {{11}, 4}};
    for (const Case& c : cases) {
        for (int kind : c.kinds) {
            buffs->CleanBuff();
            ASSERT_TRUE(insert(c.blocking));
            EXPECT_FALSE(insert(kind)) << kind << " while " << c.blocking << " is held";
            EXPECT_FALSE(holds(kind));
            buffs->CleanBuff();
            EXPECT_TRUE(insert(kind)) << kind;
        }
    }
    // The other kinds are never refused, whatever is held.
    for (int kind : {6, 7, 9, 12, 15, 16, 17}) {
        buffs->CleanBuff();
        for (int held : {4, 8, 13, 14}) insert(held);
        EXPECT_TRUE(insert(kind)) << kind;
    }
    EXPECT_FALSE(buffs->InsertBuff(9999, nullptr)) << "no record";
    EXPECT_FALSE(buffs->InsertBuff(4200, nullptr)) << "a state outside 1 to 17";
}

// The removed kinds have to go in before the entering one, since the same pairs also block the
// other way: 4 takes off a held 11, but once 4 is held an 11 is refused.
TEST_F(BuffTest, EnteringRemovesWhatItCounters) {
    struct Case {
        int entering;
        std::vector<int> removed;
        std::vector<int> kept;
    } cases[] = {{13, {1, 2, 3}, {4, 6}}, {14, {4, 5, 8}, {1, 6}}, {4, {11}, {1, 6}}};
    for (const Case& c : cases) {
        buffs->CleanBuff();
        for (int kind : c.removed) ASSERT_TRUE(insert(kind)) << kind;
        for (int kind : c.kept) insert(kind);
        ASSERT_TRUE(insert(c.entering));
        for (int kind : c.removed) EXPECT_FALSE(holds(kind)) << c.entering << " removes " << kind;
        for (int kind : c.kept) EXPECT_TRUE(holds(kind) || kind == c.entering) << c.entering << " keeps " << kind;
    }
}

// A buff whose time is up goes on the following update. For a round of 500 ms, steps of 60 tell
// this apart from a plain comparison: the ninth update brings 540, already past 500, yet the buff
// goes on the tenth. Steps of 100 reach 500 on the fifth and end it on the sixth. Kinds 16 and 17
// outlast the 500 ms in their rows, hence their larger steps.
TEST_F(BuffTest, ABuffLastsItsRoundPlusOneUpdate) {
    struct Case {
        int kind;
        int ms;
        int updates;
    } cases[] = {{1, 100, 6}, {9, 60, 10}, {4, 5000, 3}, {16, 2500, 5}, {17, 400000000, 4}};
    for (const Case& c : cases) {
        buffs->CleanBuff();
        ASSERT_TRUE(insert(c.kind));
        EXPECT_EQ(updatesUntilGone(c.kind, c.ms), c.updates) << c.kind;
    }
}

TEST_F(BuffTest, ASecondBleedReplacesTheFirstAndBleedsEveryThreeSeconds) {
    ASSERT_TRUE(insert(BUFF_BLEED));
    cvBuffBleed* first = static_cast<cvBuffBleed*>(buffs->GetBuff(BUFF_BLEED));
    EXPECT_EQ(first->GetDamage(), 25) << "the first del entry that starts with 1";
    eng::Armature* firstArmature = first->GetArmature();
    ASSERT_NE(firstArmature, nullptr);
    // The test keeps its own reference because the second insert drops the first buff, and the
    // armature's parent is read after that.
    firstArmature->retain();
    EXPECT_EQ(firstArmature->getParent(), sprite(1)->getSpr());
    EXPECT_EQ(firstArmature->getTag(), cvBuffObject::kArmatureTagBase + BUFF_BLEED);
    // Puts 2000 ms on the first bleed's timer. If the second took that timer over, its first loss
    // would come two updates sooner than the list below expects.
    buffs->update(2000);
    ASSERT_TRUE(insert(BUFF_BLEED));
    EXPECT_NE(buffs->GetBuff(BUFF_BLEED), first);
    EXPECT_EQ(firstArmature->getParent(), nullptr) << "the old armature went";
    firstArmature->release();
    int health = model(1)->GetHealth();
    std::vector<int> lost;
    // Each entry is the total lost so far, not the loss of that step. The update that brings the
    // timer to exactly 3000 takes nothing; the fourth takes 25 and the seventh makes it 50. The
    // round of 7000 is reached on that seventh update, so the buff goes on the eighth.
    for (int i = 0; i < 9; ++i) {
        buffs->update(1000);
        lost.push_back(health - model(1)->GetHealth());
    }
    // The new timer starts from 0: 25 past 3000 and 6000 ms, then it has gone.
    EXPECT_EQ(lost, (std::vector<int>{0, 0, 0, 25, 25, 25, 50, 50, 50}));
    EXPECT_FALSE(holds(BUFF_BLEED));
}

TEST_F(BuffTest, AttributeChangesGoBackWhenTheBuffGoes) {
    int three = extra(3), nine = extra(9), eleven = extra(11);
    ASSERT_TRUE(insert(BUFF_ATTRIBUTE));
    EXPECT_EQ(extra(3), three + 50);
    EXPECT_EQ(extra(9), nine + 20);
    Buff_Param_Object ask;
    // The question goes in as the attribute in `value`, and the answer comes back in `amount`.
    // Asking next for attribute 5, which the buff does not change, must overwrite the 50 left from
    // this answer with 0.
    ask.value = 3;
    EXPECT_TRUE(buffs->ExcuteBuff(&ask, BUFF_ATTRIBUTE));
    EXPECT_EQ(ask.amount, 50);
    ask.value = 5;
    buffs->ExcuteBuff(&ask, BUFF_ATTRIBUTE);
    EXPECT_EQ(ask.amount, 0);
    updatesUntilGone(BUFF_ATTRIBUTE, 1000);
    EXPECT_EQ(extra(3), three);
    EXPECT_EQ(extra(9), nine);

    ASSERT_TRUE(insert(BUFF_PETRIFATION));
    EXPECT_EQ(extra(9), nine + 30);
    EXPECT_EQ(extra(11), eleven - 10);
    // Weaken adds to the held petrification and does not replace it, so attribute 9 stands at 30 -
    // 15 = 15 above its start, and CleanBuff must give back both shares.
    ASSERT_TRUE(insert(BUFF_WEAKEN));
    EXPECT_EQ(extra(9), nine + 30 - 15) << "the short entry is skipped";
    buffs->CleanBuff();
    EXPECT_EQ(extra(9), nine);
    EXPECT_EQ(extra(11), eleven);

    // A refused buff gives back what its start changed, at once.
    ASSERT_TRUE(insert(BUFF_ANTICTRL));
    EXPECT_FALSE(insert(BUFF_PETRIFATION));
    EXPECT_EQ(extra(9), nine);
    EXPECT_EQ(sprite(1)->getSpr()->getChildByTag(cvBuffObject::kArmatureTagBase + BUFF_PETRIFATION), nullptr);
}

// An answer comes only from a held kind: otherwise ExcuteBuff returns false and leaves the object
// as it was. Which field carries the answer depends on the kind: `result` for silence,
// petrification and fear, `value` for shield and lingguang, `amount` for the last three.
TEST_F(BuffTest, WhatEachKindAnswers) {
    Buff_Param_Object ask;
    EXPECT_FALSE(buffs->ExcuteBuff(&ask, BUFF_PETRIFATION));
    EXPECT_FALSE(ask.result) << "untouched";
    for (int kind : {BUFF_SILENCE, BUFF_PETRIFATION, BUFF_FEAR}) {
        insert(kind);
        Buff_Param_Object p;
        EXPECT_TRUE(buffs->ExcuteBuff(&p, kind));
        EXPECT_TRUE(p.result) << kind;
        EXPECT_TRUE(buffs->ExcuteBuff(nullptr, kind));
    }
    insert(BUFF_SHIELD);
    Buff_Param_Object shield;
    buffs->ExcuteBuff(&shield, BUFF_SHIELD);
    EXPECT_EQ(shield.value, 40) << "the last entry of 102";
    insert(BUFF_LINGGUANG);
    Buff_Param_Object bonus;
    buffs->ExcuteBuff(&bonus, BUFF_LINGGUANG);
    EXPECT_EQ(bonus.value, 25);
    for (int kind : {BUFF_POISON, BUFF_ANTICTRL, BUFF_ARMOUR}) {
        buffs->CleanBuff();
        insert(kind);
        Buff_Param_Object p;
        // Starts from 7 so that the 0 expected below can only have been written by the buff.
        p.amount = 7;
        buffs->ExcuteBuff(&p, kind);
        EXPECT_EQ(p.amount, 0) << kind;
    }
    // The lookup is by skill id, not by kind. The loop cleans before each insert, so just its last
    // kind, armour, is still held.
    EXPECT_TRUE(buffs->IsBuffExitForSkillid(skillOf(BUFF_ARMOUR)));
    EXPECT_FALSE(buffs->IsBuffExitForSkillid(skillOf(BUFF_POISON)));
    EXPECT_EQ(buffs->GetBuffCount(), 1);
}

// Being struck is code 2 with the flag set; the same flag with code 5 leaves the sleeper asleep.
// Both updates together make 20 ms, far short of the 500 ms round, so the buff cannot have gone by
// its timer.
TEST_F(BuffTest, AStruckSleeperWakesAtItsNextUpdate) {
    ASSERT_TRUE(insert(BUFF_SLEEPING));
    Buff_Param_Object other;
    other.code = 5;
    other.flag = true;
    buffs->ExcuteBuff(&other, BUFF_SLEEPING);
    buffs->update(10);
    EXPECT_TRUE(holds(BUFF_SLEEPING));
    Buff_Param_Object struck;
    struck.code = 2;
    struck.flag = true;
    buffs->ExcuteBuff(&struck, BUFF_SLEEPING);
    buffs->update(10);
    EXPECT_FALSE(holds(BUFF_SLEEPING));
}

// The attacker is whoever `actor` names in the question, and it loses the full `amount`, 33. The
// loss must also show as one number node under the attacker's handle node, which is why the
// children are counted by tag.
TEST_F(BuffTest, TheCounterAttackHurtsTheAttackerItIsGiven) {
    ASSERT_TRUE(insert(BUFF_COUNTER_ATTACK));
    eng::Armature* armature = buffs->GetBuff(BUFF_COUNTER_ATTACK)->GetArmature();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getName(), "buff0010");
    int health = model(24)->GetHealth();
    Buff_Param_Object hit;
    hit.code = 4;
    hit.actor = model(24);
    hit.amount = 33;
    EXPECT_TRUE(buffs->ExcuteBuff(&hit, BUFF_COUNTER_ATTACK));
    EXPECT_TRUE(hit.result);
    EXPECT_EQ(model(24)->GetHealth(), health - 33);
    int numbers = 0;
    for (eng::Ref* r : *sprite(24)->getHandleNode()->getChildren()) {
        if (static_cast<eng::Node*>(r)->getTag() == kxActor::kTagFlowBlood) ++numbers;
    }
    EXPECT_EQ(numbers, 1);
}

TEST_F(BuffTest, AHealHealsOnEnteringOnlyAtCountZeroAndOtherwiseStaysWithoutHealing) {
    // The caster's skill attack 90 x 500 / (30 + 500) = 84, at a rate of 0.5.
    model(1)->SetHealth(100);
    // Half of 84 is 42, so health goes from 100 to 142. InsertBuff returns true although the buff
    // is not held afterwards: success here does not mean that it stays.
    ASSERT_TRUE(buffs->InsertBuff(skillOf(BUFF_HEAL), model(2)));
    EXPECT_EQ(model(1)->GetHealth(), 142);
    EXPECT_FALSE(holds(BUFF_HEAL)) << "a heal of round 0 heals once and goes";

    // No update runs until the count-down check, so the lingguang buff is still held when the heal
    // step is asked and its 25 counts there too: 142 + 67 = 209, then 276.
    ASSERT_TRUE(insert(BUFF_LINGGUANG));
    ASSERT_TRUE(buffs->InsertBuff(skillOf(BUFF_HEAL), model(2)));
    EXPECT_EQ(model(1)->GetHealth(), 142 + 42 + 25) << "with the lingguang bonus";

    // Round 3: no heal on entry; it stays until replaced, cleared or removed.
    ASSERT_TRUE(buffs->InsertBuff(4100, model(2)));
    EXPECT_EQ(model(1)->GetHealth(), 142 + 42 + 25);
    EXPECT_TRUE(holds(BUFF_HEAL));
    // Its heal step, when asked, heals at most once per round tag.
    EXPECT_TRUE(buffs->ExcuteBuff(nullptr, BUFF_HEAL));
    EXPECT_EQ(model(1)->GetHealth(), 142 + 2 * (42 + 25));
    buffs->ExcuteBuff(nullptr, BUFF_HEAL);
    EXPECT_EQ(model(1)->GetHealth(), 142 + 2 * (42 + 25)) << "the same round heals once";
    EXPECT_EQ(updatesUntilGone(BUFF_HEAL, 1000), 1000) << "no count-down of its own";
    EXPECT_EQ(model(1)->GetHealth(), 142 + 2 * (42 + 25));
    buffs->RemoveBuff(BUFF_HEAL);

    ASSERT_TRUE(insert(BUFF_POISON));
    EXPECT_FALSE(buffs->InsertBuff(4100, model(2))) << "poison blocks it";
}

// Two entries for attribute 9 do not add up: the change is 120, not 220. Removal must give back
// exactly that, and also bring the transform count to 0 and take the shape armature off the
// sprite.
TEST_F(BuffTest, TheTransformTakesItsAmountsAndItsArmatureBack) {
    int nine = extra(9), eleven = extra(11), one = extra(1);
    ASSERT_TRUE(insert(BUFF_TRANSFORM));
    EXPECT_EQ(extra(9), nine + 120) << "the later entry of an attribute";
    EXPECT_EQ(extra(11), eleven + 5);
    EXPECT_EQ(extra(1), one) << "an entry of three is not the transform's";
    EXPECT_EQ(model(1)->GetTransformCount(), 1);
    eng::Armature* shape = dynamic_cast<eng::Armature*>(sprite(1)->getSpr()->getChildByTag(cvBuffTransForm::kArmatureTag));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getName(), "shape");
    EXPECT_EQ(shape->getAnimation()->getCurrentMovementID(), "buff");
    buffs->RemoveBuff(BUFF_TRANSFORM);
    EXPECT_EQ(extra(9), nine);
    EXPECT_EQ(extra(11), eleven);
    EXPECT_EQ(model(1)->GetTransformCount(), 0);
    EXPECT_EQ(sprite(1)->getSpr()->getChildByTag(cvBuffTransForm::kArmatureTag), nullptr);
}

// The engine's steps, not buffs->update, move the animation on from "hit" to the looping "buff".
// The armature is retained before CleanBuff so that its missing parent can still be read
// afterwards.
TEST_F(BuffTest, TheArmaturePlaysItsHitThenLoopsItsBuff) {
    ASSERT_TRUE(insert(BUFF_SHIELD));
    eng::Armature* armature =
        dynamic_cast<eng::Armature*>(sprite(1)->getSpr()->getChildByTag(cvBuffObject::kArmatureTagBase + BUFF_SHIELD));
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getZOrder(), 10);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "hit");
    eng::testing::stepSeconds(0.5, 0.02f);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "buff");
    EXPECT_TRUE(armature->getAnimation()->isLooping());
    armature->retain();
    buffs->CleanBuff();
    EXPECT_EQ(buffs->GetBuffCount(), 0);
    EXPECT_EQ(armature->getParent(), nullptr);
    armature->release();
}

}  // namespace
