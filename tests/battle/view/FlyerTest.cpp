// The flyers: a projectile's flight and bone, a sweep's touches, an effect on
// every target, bursts of normal attacks, and flyers whose armature never
// ends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "BattleFixture.h"
#include "ai/Aerobat.h"
#include "ai/CmdDispatcher.h"
#include "ai/Skill.h"
#include "battle/view/EffMgr.h"
#include "battle/view/EffMoveTargetFlyer.h"
#include "battle/view/EffSingleFlyer.h"
#include "battle/view/EffTargetFlyer.h"
#include "battle/view/EffTouchFlyer.h"
#include "battle/view/Eff_SingleArea_Flyer.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Array.h"
#include "engine/Bone.h"
#include "engine/testing/ArmatureBuilder.h"

namespace {

// Skill ids whose records are written in SetUp. The last value of a record is the effect type that
// EffMgr turns into a flyer class: 4 for the sweep, 2 for the effect on everyone.
constexpr int kSweep = 3004;
constexpr int kOnEveryone = 3005;

// Launches flyers from real models and follows them to their end. A test sets up targets and
// positions, calls launch(), then moves time on in one of two ways: Aerobat::Update with
// milliseconds for the flight and the time limit, or engine steps for armature movements and their
// hit events. Hits are read as growth of the dispatcher's queue. The flyers belong to the fixture,
// which deletes them before the battle is torn down.
class FlyerTest : public BattleTest {
protected:
    // The skill records are written before the login and the battle, so that both start with them
    // in place. The second creature becomes model 2, whose normal attack is a burst.
    void SetUp() override {
        BattleTest::SetUp();
        writeSkills({{kSweep, 1, 1, 5, 0, 0, "0", "0", "", "sweep", 4},
                     {kOnEveryone, 1, 1, 5, 0, 0, "0", "0", "", "atk_wolf", 2},
                     {2001, 1, 1, 1, 0, 0, "0", "0", "", "skill_fire_bite", 1}});
        logIn({{501, 1002, 1, {}, {}}, {502, 1001, 2, {}, {}}});
        enterMap();
        battle = startBattle();
        ASSERT_NE(battle, nullptr);
    }
    void TearDown() override {
        // The flyers were handed the battle's engine, so they go before the base class takes its
        // turn.
        for (ai::Aerobat* a : flyers) delete a;
        BattleTest::TearDown();
    }
    // A flyer of the caster's skill, launched.
    ai::Aerobat* launch(int caster, int skillId) {
        // The sprite must know the skill and the flyer its engine before the firing begins. When
        // launch() returns, the effect already exists, and the tests read it without an update.
        sprite(caster)->setSkillId(skillId);
        ai::Aerobat* aerobat = ai::Aerobat::CreateAerobat(model(caster), skillId);
        aerobat->SetEngine(battle);
        aerobat->BeganFiring();
        flyers.push_back(aerobat);
        return aerobat;
    }
    // A total of all waiting commands, so tests take it before the event and compare the
    // difference.
    size_t queued() const { return battle->GetDispatcher()->GetQueuedCount(); }
    // Moves the sprite's handle node, not the model. The default height puts casters and targets
    // on one line, which makes a distance a plain difference in x.
    static void place(int id, float x, float y = 440.0f) { sprite(id)->SetHandleNodePosition(eng::Point(x, y)); }

    ai::BattleEngine* battle = nullptr;
    std::vector<ai::Aerobat*> flyers;
};

TEST_F(FlyerTest, EachTypeHasItsClass) {
    // The factory hands over a new object; the temporary unique_ptr frees it at the end of the
    // statement, after the cast pointer has been compared with null.
    EXPECT_NE(dynamic_cast<EffSingleFlyer*>(std::unique_ptr<EffObject>(EffMgr::GetEffByType(1)).get()), nullptr);
    EXPECT_NE(dynamic_cast<EffTargetFlyer*>(std::unique_ptr<EffObject>(EffMgr::GetEffByType(2)).get()), nullptr);
    EXPECT_NE(dynamic_cast<EffMoveTargetFlyer*>(std::unique_ptr<EffObject>(EffMgr::GetEffByType(3)).get()), nullptr);
    EXPECT_NE(dynamic_cast<EffTouchFlyer*>(std::unique_ptr<EffObject>(EffMgr::GetEffByType(4)).get()), nullptr);
    EXPECT_NE(dynamic_cast<Eff_SingleArea_Flyer*>(std::unique_ptr<EffObject>(EffMgr::GetEffByType(5)).get()),
              nullptr);
    // The numbers just outside 1 to 5 give null instead of a default class.
    EXPECT_EQ(EffMgr::GetEffByType(0), nullptr);
    EXPECT_EQ(EffMgr::GetEffByType(6), nullptr);
}

TEST_F(FlyerTest, AProjectileFliesAt800PixelsASecondToItsTarget) {
    // Type 3 selects the moving flyer. The normal attack takes its type and effect name from the
    // model, so they are set before the launch.
    model(1)->SetNormalCaseType(3);
    model(1)->SetNormalAnimationName("atk_wolf");
    model(1)->SetCurrentTarget(model(24));
    place(1, 500.0f);
    place(24, 900.0f);
    ai::Aerobat* aerobat = launch(1, ai::Skill::kNormalAttackId);
    EffMoveTargetFlyer* flyer = dynamic_cast<EffMoveTargetFlyer*>(aerobat->GetFlyerEffect());
    ASSERT_NE(flyer, nullptr);
    ASSERT_NE(flyer->GetArmature(), nullptr);
    EXPECT_EQ(flyer->GetArmature()->getParent(), kxGameMap::GetCurrGameMap()->getLayerMiddle());
    EXPECT_EQ(flyer->GetArmature()->getZOrder(), kxGameMap::GetNodeZOder(440));
    aerobat->Update(16);
    // One step of 16 ms at 800 pixels a second is 12.8 pixels, added to the start at 500.
    EXPECT_FLOAT_EQ(flyer->GetArmature()->getPositionX(), 512.8f);
    size_t before = queued();
    int steps = 1;
    // The limit of 100 steps turns a projectile that never arrives into a failed check instead of
    // an endless loop.
    while (!flyer->IsAniFinish() && steps < 100) {
        aerobat->Update(16);
        ++steps;
    }
    // 400 pixels less the bone's reach of 40: arrived after 29 steps, then the hit.
    EXPECT_GE(steps, 28);
    EXPECT_LE(steps, 32);
    EXPECT_EQ(queued(), before + 1) << "the target's strike";
    EXPECT_TRUE(aerobat->IsWaittingToDestroy());
}

// The angle is the arctangent of ty / tx, negated when facing right. For (50, 100) facing right
// the slope is 2, its arctangent 63.4349 degrees, so the bone turns by -63.4349. For (-100, -50)
// facing left the slope is 0.5, which gives 26.5651. With tx at 0 there is no slope, and the
// answer must be -90.
TEST_F(FlyerTest, TheProjectilesBoneFollowsTheLine) {
    struct Case {
        float tx, ty;
        bool right;
        float degrees;
    } cases[] = {
        {100, 100, true, -45.0f},  {100, 100, false, 45.0f},   {100, -100, true, 45.0f},
        {-100, 100, false, -45.0f}, {0, 100, true, -90.0f},    {50, 100, true, -63.4349f},
        {100, 0, true, 0.0f},      {-100, -50, false, 26.5651f},
    };
    for (const Case& c : cases) {
        float rotation = EffMoveTargetFlyer::BoneRotation(0.0f, 0.0f, c.tx, c.ty, c.right);
        // Guards the vertical and level cases, where a careless division could yield a value that
        // is not a number.
        EXPECT_FALSE(std::isnan(rotation));
        EXPECT_NEAR(rotation, c.degrees, 1e-3) << c.tx << "," << c.ty;
    }
    // In flight the bone takes the angle: up and to the right, facing right.
    model(1)->SetNormalCaseType(3);
    model(1)->SetNormalAnimationName("atk_wolf");
    model(1)->SetCurrentTarget(model(24));
    // The facing decides the sign of the angle, so it is fixed here and not left to the battle's
    // start.
    sprite(1)->setNormalizeDirection(eng::Point(1.0f, 0.0f));
    place(1, 500.0f, 300.0f);
    place(24, 900.0f, 700.0f);
    ai::Aerobat* aerobat = launch(1, ai::Skill::kNormalAttackId);
    // The bone is read after one update. From (500, 300) to (900, 700) both differences are 400,
    // so the slope is 1 and the angle -45.
    aerobat->Update(16);
    EffMoveTargetFlyer* flyer = static_cast<EffMoveTargetFlyer*>(aerobat->GetFlyerEffect());
    EXPECT_NEAR(flyer->GetArmature()->getBone("mainBone")->getRotation(), -45.0f, 1e-3);
}

TEST_F(FlyerTest, ASweepHitsEachTargetOnceWithin50Pixels) {
    // Out 600 pixels and back in one pass: every target is crossed twice.
    eng::testing::ArmatureBuilder sweep;
    sweep.armature("sweep")
        .bone("main_bone", eng::Point(), eng::Size(40, 40))
        .movement("send", 1.0, true)
        .key("main_bone", 0.0, eng::Point(0, 0))
        .key("main_bone", 0.5, eng::Point(600, 0))
        .key("main_bone", 1.0, eng::Point(0, 0));
    // Written before the launch, because the flyer loads its armature from this file by the name
    // in the skill record.
    folders.writeResource("img/monster/effect/sweep.ExportJson", sweep.json());
    // A third target is needed to have one beyond reach. It is added to the actor manager first;
    // LoadBattleNext then brings it into the running battle, where its fight point 26 is also its
    // model's id.
    kxMonster* third = kxMonster::Create();
    third->setActorId(26);
    third->setFightPointIndex(26);
    third->setMonsterSysId(1011105);
    third->LoadMonsterLocalData();
    kxActorMgr::GetInst()->AddMonster(third);
    ClientLoader::Instance()->LoadBattleNext(battle);
    ASSERT_NE(model(26), nullptr);
    // The caster stands at 500 and the bone travels 600, so it gets as far as 1100. The two far
    // targets lie on either side of the limit of 50 pixels beyond that point.
    place(1, 500.0f);
    place(24, 700.0f);
    place(25, 1145.0f);  // 45 beyond the farthest reach: touched
    place(26, 1155.0f);  // 55 beyond it: not
    size_t before = queued();
    ai::Aerobat* aerobat = launch(1, kSweep);
    EffTouchFlyer* flyer = dynamic_cast<EffTouchFlyer*>(aerobat->GetFlyerEffect());
    ASSERT_NE(flyer, nullptr);
    // By 0.9 s the bone has turned at 0.5 s and come back to about 620. It has passed the target
    // at 700 twice, near 0.17 s and 0.83 s, so a second strike would show in the count.
    eng::testing::stepSeconds(0.9, 1.0f / 60.0f);
    EXPECT_TRUE(flyer->IsTargetActorAlreadyHitted(model(24)));
    EXPECT_TRUE(flyer->IsTargetActorAlreadyHitted(model(25)));
    EXPECT_FALSE(flyer->IsTargetActorAlreadyHitted(model(26)));
    EXPECT_EQ(queued(), before + 2) << "once each, though crossed twice";
    // Brings the time to 1.1 s, past the end of the one-second pass.
    eng::testing::stepSeconds(0.2, 1.0f / 60.0f);
    EXPECT_TRUE(flyer->IsAniFinish()) << "the pass's end ends it";
    EXPECT_EQ(flyer->GetArmature(), nullptr);
}

TEST_F(FlyerTest, AnEffectOnEveryTargetHitsEachTargetOncePerHit) {
    size_t before = queued();
    // Both enemies are alive, so the launch makes one armature for either of them straight away,
    // before any time has passed.
    ai::Aerobat* aerobat = launch(1, kOnEveryone);
    EffTargetFlyer* flyer = dynamic_cast<EffTargetFlyer*>(aerobat->GetFlyerEffect());
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(flyer->GetTargetCount(), 2);
    ASSERT_EQ(flyer->GetArmatures()->count(), 2u);
    eng::Armature* onFirst = static_cast<eng::Armature*>(flyer->GetArmatures()->objectAtIndex(0));
    EXPECT_EQ(onFirst->getPosition(), sprite(24)->GetHandleNodePosition());
    // One above its target's order, so the effect is drawn over the creature it hits.
    EXPECT_EQ(onFirst->getZOrder(), sprite(24)->getHandleNode()->getZOrder() + 1);
    eng::testing::stepSeconds(0.3, 0.02f);  // each armature's hit event at 0.25 s
    EXPECT_EQ(queued(), before + 2) << "two targets, two strikes";
    // The strikes came at the hit events; the end of the movements is counted separately. The
    // flyer finishes when the ended armatures equal its targets, and the array is empty by then.
    eng::testing::stepSeconds(0.3, 0.02f);
    EXPECT_TRUE(flyer->IsAniFinish());
    EXPECT_EQ(flyer->GetEndedCount(), 2);
    EXPECT_EQ(flyer->GetArmatures()->count(), 0u);
}

TEST_F(FlyerTest, AnEffectWhoseTargetsAreAllDeadFinishesAtOnce) {
    // Set before the launch, since the targets are gathered there. With none left no armature can
    // ever report its end, so the flyer must call itself finished without waiting.
    model(24)->SetDead(true);
    model(25)->SetDead(true);
    ai::Aerobat* aerobat = launch(1, kOnEveryone);
    EffTargetFlyer* flyer = static_cast<EffTargetFlyer*>(aerobat->GetFlyerEffect());
    EXPECT_TRUE(flyer->IsAniFinish());
    EXPECT_EQ(flyer->GetArmatures()->count(), 0u);
}

TEST_F(FlyerTest, ANormalAttacksBurstHitsItsTarget) {
    // The fox's normal attack flies as a burst ("atk_fire", type 1), its
    // hit event at 0.25 s, though the normal attack has no skill record.
    model(2)->SetCurrentTarget(model(24));
    size_t before = queued();
    ai::Aerobat* aerobat = launch(2, ai::Skill::kNormalAttackId);
    EffSingleFlyer* flyer = dynamic_cast<EffSingleFlyer*>(aerobat->GetFlyerEffect());
    ASSERT_NE(flyer, nullptr);
    ASSERT_NE(flyer->GetArmature(), nullptr);
    EXPECT_EQ(flyer->GetArmature()->getName(), "atk_fire");
    // The burst hangs in a container under the caster's handle node, not on the map layer like the
    // projectile, and so moves with its caster.
    EXPECT_EQ(flyer->GetArmature()->getParent(), sprite(2)->getHandleNode()->getChildByTag(EffObject::kContainerTag));
    eng::testing::stepSeconds(0.3, 0.02f);
    EXPECT_TRUE(flyer->IsHit());
    EXPECT_EQ(queued(), before + 1);
    eng::testing::stepSeconds(0.3, 0.02f);
    EXPECT_TRUE(flyer->IsAniFinish());
    // The end of a burst deals the damage if no hit event did. The hit flag set earlier keeps the
    // two from adding up.
    EXPECT_EQ(queued(), before + 1) << "no second hit at the end";
}

TEST_F(FlyerTest, AFlyerWithoutItsEffectEndsAtItsNextUpdate) {
    // No file has this name, so the launch shows a message box and leaves the flyer without an
    // armature whose events could end it.
    model(2)->SetNormalAnimationName("no_such_effect");
    model(2)->SetCurrentTarget(model(24));
    ai::Aerobat* aerobat = launch(2, ai::Skill::kNormalAttackId);
    // Asserted, because the next lines index the list.
    ASSERT_EQ(eng::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(eng::shownMessageBoxes()[0].title, "fileErr");
    EXPECT_EQ(eng::shownMessageBoxes()[0].text, "can not find eff : img/monster/effect/no_such_effect.ExportJson");
    EXPECT_FALSE(aerobat->GetFlyerEffect()->IsAniFinish()) << "it goes on";
    size_t before = queued();
    // The first update notices that there is nothing to play. It deals the damage that a hit event
    // would have dealt and marks the flyer for removal, so the attack is not lost with its
    // picture.
    aerobat->Update(16);
    EXPECT_TRUE(aerobat->IsWaittingToDestroy());
    EXPECT_EQ(queued(), before + 1) << "a burst that ends still deals its damage";
}

TEST_F(FlyerTest, AFlyerStillFlyingAfterTenSecondsEnds) {
    eng::testing::ArmatureBuilder slow;
    // Replaces the fox's effect with a movement of 60 seconds that has no hit event, so neither a
    // hit nor the movement's end can finish the flyer within the test.
    slow.armature("atk_fire").bone("mainBone").movement("send", 60.0, true);
    folders.writeResource("img/monster/effect/atk_fire.ExportJson", slow.json());
    model(2)->SetCurrentTarget(model(24));
    ai::Aerobat* aerobat = launch(2, ai::Skill::kNormalAttackId);
    // 624 updates of 16 ms make 9984 ms, just under the limit; the next one reaches exactly 10000,
    // which already counts as over.
    for (int i = 0; i < 624; ++i) aerobat->Update(16);  // 9984 ms
    EXPECT_FALSE(aerobat->IsWaittingToDestroy());
    aerobat->Update(16);
    EXPECT_TRUE(aerobat->IsWaittingToDestroy());
}

}  // namespace
