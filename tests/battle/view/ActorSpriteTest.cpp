// The actor sprite in a battle: the attack's frame events (the hit, a flyer
// or direct damage, the ready armature), the end of an attack, and attacks
// whose armature never ends.
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "ai/Aerobat.h"
#include "ai/CmdDispatcher.h"
#include "ai/Skill.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/testing/ArmatureBuilder.h"

namespace {

class ActorSpriteTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Pets on 1 (the turtle: a normal attack without an effect) and 2
        // (the fox: its normal attack flies), against wave 0: a slime on 24
        // and a wolf on 25 (whose normal attack flies too).
        logIn({{501, 1002, 1, {2001}, {}}, {502, 1001, 2, {}, {}}});
        enterMap();
        battle = startBattle();
        ASSERT_NE(battle, nullptr);
    }
    // Shows an attack of the skill on the sprite as the attack notification does.
    void attack(int id, int skillId, const std::string& movement) {
        kxMonster* s = sprite(id);
        s->setActionTid(movement);
        s->setState(kxActor::kStateAttacking);
        s->setSkillId(skillId);
        s->ShowAnimation("action", s->GetResourcesName(), movement, -1.0f);
    }
    static eng::Armature* body(int id) {
        return static_cast<eng::Armature*>(sprite(id)->getSpr()->getChildByTag(kxActor::kTagBody));
    }
    // Frames of the armatures alone (the engine does not step).
    static void animate(double seconds) { eng::testing::stepSeconds(seconds, 0.02f); }
    size_t queued() const { return battle->GetDispatcher()->GetQueuedCount(); }
    // The audio engine's last effect played.
    static std::string lastEffect() {
        std::string last;
        for (const std::string& call : eng::AudioEngine::getInstance()->calls()) {
            if (call.rfind("playEffect ", 0) == 0) last = call;
        }
        return last;
    }

    ai::BattleEngine* battle = nullptr;
};

TEST_F(ActorSpriteTest, ANormalAttackWithoutAnEffectHitsAtOnce) {
    model(1)->SetCurrentTarget(model(24));
    attack(1, ai::Skill::kNormalAttackId, "attack01");
    EXPECT_TRUE(model(1)->IsBusy());
    size_t before = queued();
    eng::AudioEngine::getInstance()->clearCalls();
    animate(0.42);  // the hit frame comes at 0.4 s
    EXPECT_TRUE(sprite(1)->IsDirectHit());
    EXPECT_EQ(queued(), before + 1) << "the slime's strike";
    EXPECT_TRUE(battle->GetAerobats().empty());
    EXPECT_EQ(lastEffect(), "playEffect media/mp3/hit_normal.mp3") << "the normal attack's sound, 100";
}

TEST_F(ActorSpriteTest, AnEffectMakesTheHitAFlyer) {
    struct Case {
        int id, target, skillId;
        const char* movement;
        const char* sound;
    } cases[] = {
        {2, 24, ai::Skill::kNormalAttackId, "attack01", "hit_normal"},  // the fox's "atk_fire"
        {25, 1, ai::Skill::kNormalAttackId, "attack01", "hit_normal"},  // the wolf's "atk_wolf"
        {1, 25, 2001, "attack", "hit_bite"},                             // Fire Bite: "skill_fire_bite", sound 2
    };
    for (const Case& c : cases) {
        model(c.id)->SetCurrentTarget(model(c.target));
        size_t flyers = battle->GetAerobats().size();
        attack(c.id, c.skillId, c.movement);
        animate(0.42);
        EXPECT_FALSE(sprite(c.id)->IsDirectHit()) << c.id;
        ASSERT_EQ(battle->GetAerobats().size(), flyers + 1) << c.id;
        EXPECT_EQ(battle->GetAerobats().back()->GetSkillId(), c.skillId);
        EXPECT_EQ(battle->GetAerobats().back()->GetOwner(), model(c.id));
        EXPECT_EQ(lastEffect(), std::string("playEffect media/mp3/") + c.sound + ".mp3") << c.id;
    }
}

TEST_F(ActorSpriteTest, EventsOutsideAnAttackAreNotHits) {
    kxMonster* s = sprite(1);
    s->setState(0);
    s->ShowAnimation("action", s->GetResourcesName(), "attack01", -1.0f);
    size_t before = queued();
    animate(0.9);
    EXPECT_EQ(queued(), before);
    EXPECT_FALSE(model(1)->IsBusy());
}

TEST_F(ActorSpriteTest, AReadyEventShowsTheSkillsReadyArmatureOverThePausedBody) {
    // The wolf's "skill" movement sends "ready" at 0.2 s and the hit at 0.6 s.
    eng::testing::ArmatureBuilder howl;
    howl.armature("skill_fire_bite").bone("mainBone").movement("send", 0.5, true).movement("ready", 0.3);
    folders.writeResource("img/monster/effect/skill_fire_bite.ExportJson", howl.json());
    model(25)->SetCurrentTarget(model(1));
    sprite(25)->setNormalizeDirection(eng::Point(-1.0f, 0.0f));
    attack(25, 2001, "skill");
    eng::Armature* ready = nullptr;
    for (int frame = 0; frame < 20 && !ready; ++frame) {
        animate(0.02);
        ready = dynamic_cast<eng::Armature*>(sprite(25)->getSpr()->getChildByTag(kxActor::kTagReady));
    }
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->getAnimation()->getCurrentMovementID(), "ready");
    EXPECT_EQ(ready->getScaleX(), -1.0f) << "facing left";
    EXPECT_TRUE(body(25)->getAnimation()->isPaused());
    animate(0.02);  // its first movement event takes it away and lets the body go on
    EXPECT_EQ(sprite(25)->getSpr()->getChildByTag(kxActor::kTagReady), nullptr);
    EXPECT_FALSE(body(25)->getAnimation()->isPaused());

    // A skill effect without "ready" shows nothing over the body.
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo("img/monster/effect/skill_fire_bite.ExportJson");
    eng::testing::ArmatureBuilder plain;
    plain.armature("skill_fire_bite").bone("mainBone").movement("send", 0.5, true);
    folders.writeResource("img/monster/effect/skill_fire_bite.ExportJson", plain.json());
    attack(25, 2001, "skill");
    animate(0.22);
    EXPECT_EQ(sprite(25)->getSpr()->getChildByTag(kxActor::kTagReady), nullptr);
    EXPECT_FALSE(body(25)->getAnimation()->isPaused());
}

TEST_F(ActorSpriteTest, TheEndOfAnAttackStandsCountsPausesAndAngers) {
    GameWorld::g_battelTotalAnger = 40;
    model(1)->SetCurrentTarget(model(24));
    attack(1, ai::Skill::kNormalAttackId, "attack01");
    animate(0.5);
    EXPECT_TRUE(model(1)->IsBusy());
    size_t before = queued();
    animate(0.34);  // the movement of 0.8 s ends
    EXPECT_FALSE(model(1)->IsBusy());
    EXPECT_TRUE(model(1)->IsHitOnce());
    EXPECT_TRUE(model(1)->IsIntervalRunning());
    EXPECT_TRUE(model(1)->IsUltimateUsed()) << "a direct hit uses the ultimate";
    EXPECT_EQ(queued(), before + 1) << "the stand order";
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 42);
    EXPECT_FALSE(body(1)->getAnimation()->isPlaying()) << "stopped";

    // With a flyer the ultimate counts as used when the flight ends instead.
    model(2)->SetCurrentTarget(model(24));
    model(2)->SetUltimateUsed(false);
    attack(2, ai::Skill::kNormalAttackId, "attack01");
    animate(0.85);
    EXPECT_FALSE(model(2)->IsBusy());
    EXPECT_FALSE(model(2)->IsUltimateUsed());
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 44);
}

TEST_F(ActorSpriteTest, AnAttackWhoseMovementIsMissingEndsOnTheNextFrame) {
    attack(1, 2001, "no such movement");
    EXPECT_TRUE(model(1)->IsBusy());
    animate(0.04);
    EXPECT_FALSE(model(1)->IsBusy());
    EXPECT_TRUE(model(1)->IsHitOnce());
    EXPECT_TRUE(model(1)->IsUltimateUsed()) << "an ultimate cut short leaves its list";
}

TEST_F(ActorSpriteTest, AnAttackThatNeverEndsEndsAfterTenSeconds) {
    eng::testing::ArmatureBuilder slow;
    slow.armature("pet_tide_turtle").bone("body").movement("attack01", 60.0);
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo("img/monster/action/pet_tide_turtle.ExportJson");
    folders.writeResource("img/monster/action/pet_tide_turtle.ExportJson", slow.json());
    attack(1, ai::Skill::kNormalAttackId, "attack01");
    animate(9.9);
    EXPECT_TRUE(model(1)->IsBusy());
    animate(0.2);
    EXPECT_FALSE(model(1)->IsBusy());
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 2);
}

TEST_F(ActorSpriteTest, APausedAttackWaitsWithItsWatchdog) {
    eng::testing::ArmatureBuilder slow;
    slow.armature("pet_tide_turtle").bone("body").movement("attack01", 60.0);
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo("img/monster/action/pet_tide_turtle.ExportJson");
    folders.writeResource("img/monster/action/pet_tide_turtle.ExportJson", slow.json());
    attack(1, ai::Skill::kNormalAttackId, "attack01");
    sprite(1)->PauseAllAnimations();
    animate(12.0);
    EXPECT_TRUE(model(1)->IsBusy()) << "frozen by another's ultimate, not timed out";
    sprite(1)->ResumeAllAnimations();
    animate(10.1);
    EXPECT_FALSE(model(1)->IsBusy());
}

}  // namespace
