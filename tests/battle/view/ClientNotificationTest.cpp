// The battle's notifications on the sprites: joining and leaving, the
// movement of each state, hits, misses and deaths, the holders of flyers and
// treasures, toasts and the result; and the effect manager's holders.
#include <gtest/gtest.h>

#include "battle/view/cvBattleSys.h"

#include <memory>
#include <string>

#include "BattleFixture.h"
#include "ai/Aerobat.h"
#include "ai/AttackState.h"
#include "ai/DieState.h"
#include "ai/Skill.h"
#include "ai/StandState.h"
#include "ai/StrikeState.h"
#include "ai/Supplier.h"
#include "battle/view/kxEffectPlayer.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "state/entity/kxAeroBat.h"
#include "state/entity/kxSupplier.h"
#include "ui/kxGameLayer.h"

namespace {

// Feeds notifications by hand to the ClientNotification singleton of a running battle, then reads
// what became of the sprites, the effect holders and the message queue. SetUp builds the battle;
// after that a test makes a state or flyer itself and passes it in, so no battle tick is needed to
// reach a given situation. The number passed to sprite() and model() is the same one the
// notifications carry, which is how a state finds its sprite. The helpers look into a sprite's
// node tree by tag or by type, because the drawn nodes are the outcome being checked.
class NotificationTest : public BattleTest {
protected:
    // The map has to be entered before the battle starts, since the battle's sprites go onto its
    // layers. A fatal assertion here makes GoogleTest skip the test body, so the tests can use the
    // battle without checking it again.
    void SetUp() override {
        BattleTest::SetUp();
        logIn({{501, 1002, 1, {2001}, {}}});
        enterMap();
        battle = startBattle();
        ASSERT_NE(battle, nullptr);
    }
    ClientNotification* notify() { return ClientNotification::Instance(); }
    // Returns a new state that the caller owns; the tests put it into a unique_ptr at once. Model
    // 24 is passed in for all strikes, while the struck sprite is chosen later by the id given to
    // the notification.
    static ai::StrikeState* strike(int damage, int hitKind) {
        return new ai::StrikeState(damage, hitKind, 0, 200, ai::Point(), ai::Point(), model(24),
                                   ai::Skill::kNormalAttackId);
    }
    // Returns a new state that the caller owns. The owner is set first, and the skill is looked up
    // on that same model, so skillId must be one that model uid can resolve.
    static ai::AttackState* attackWith(int uid, int skillId) {
        ai::AttackState* attack = new ai::AttackState;
        attack->SetOwner(model(uid));
        attack->InitializeFightingStrategy(model(uid)->GetSkillById(skillId));
        return attack;
    }
    // Gives null both when no child has the body tag and when the tagged child is not an armature,
    // so a test must assert on the result before using it. The sprite itself must exist.
    static eng::Armature* body(int id) {
        return dynamic_cast<eng::Armature*>(sprite(id)->getSpr()->getChildByTag(kxActor::kTagBody));
    }
    // Counts the direct children of the handle node that carry the number tag. Tests compare the
    // count before and after a notification, as earlier numbers stay on the node while no frame is
    // stepped.
    static int numbers(int id) {
        int n = 0;
        for (eng::Ref* r : *sprite(id)->getHandleNode()->getChildren()) {
            if (static_cast<eng::Node*>(r)->getTag() == kxActor::kTagFlowBlood) ++n;
        }
        return n;
    }
    // Finds the first text label directly under the handle node. Its type is what tells the plain
    // "MISS!" text from the tagged nodes that numbers() counts.
    static eng::Label* miss(int id) {
        for (eng::Ref* r : *sprite(id)->getHandleNode()->getChildren()) {
            if (eng::Label* l = dynamic_cast<eng::Label*>(r)) return l;
        }
        return nullptr;
    }
    ai::BattleEngine* battle = nullptr;
};

TEST_F(NotificationTest, JoiningEnablesTheSpriteOnTheMiddleLayer) {
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    for (int id : {1, 24, 25}) {
        ASSERT_NE(sprite(id)->getHandleNode(), nullptr) << id;
        EXPECT_EQ(sprite(id)->getHandleNode()->getParent(), map->getLayerMiddle());
    }
    EXPECT_FLOAT_EQ(sprite(25)->getHandleNode()->getScaleX(), 1.02f) << "the middle row";
    EXPECT_FLOAT_EQ(sprite(24)->getHandleNode()->getScaleX(), 1.0f);
    eng::Node* handle = sprite(24)->getHandleNode();
    // The extra reference keeps the node alive after its sprite has gone; without it the parent
    // check below could read freed memory. The release further down pairs with it.
    handle->retain();
    notify()->UpdateBattleObjectDisappearNotify(model(24));
    EXPECT_EQ(sprite(24), nullptr);
    EXPECT_EQ(handle->getParent(), nullptr);
    handle->release();
    notify()->UpdateBattleObjectDisappearNotify(model(24));  // no sprite: nothing
}

TEST_F(NotificationTest, StatesShowTheirMovementOnce) {
    ai::StandState stand(0);
    notify()->UpdateActorStateNotify(1, 6, &stand, false);
    ASSERT_NE(body(1), nullptr);
    // The pointer is kept because identity is the real test: a restarted movement would have the
    // same name, but a rebuilt body would be another armature.
    eng::Armature* shown = body(1);
    EXPECT_EQ(sprite(1)->getActionTid(), "stand");
    EXPECT_EQ(shown->getAnimation()->getCurrentMovementID(), "stand");
    notify()->UpdateActorStateNotify(1, 6, &stand, false);
    EXPECT_EQ(body(1), shown) << "a second stand changes nothing";

    // Coming from a stand, the attack must replace the movement. The action name, the sprite's
    // state, its skill id and the model's busy flag are all set by this one notification.
    std::unique_ptr<ai::AttackState> attack(attackWith(1, 2001));
    notify()->UpdateActorStateNotify(1, 6, attack.get(), false);
    EXPECT_EQ(sprite(1)->getActionTid(), "attack") << "the skill's action";
    EXPECT_EQ(sprite(1)->getState(), kxActor::kStateAttacking);
    EXPECT_EQ(sprite(1)->getSkillId(), 2001);
    EXPECT_TRUE(model(1)->IsBusy());
    EXPECT_EQ(body(1)->getAnimation()->getCurrentMovementID(), "attack");
    // A second attack directly after the first is not taken for a repeat: with another skill the
    // action changes from "attack" to "attack01".
    std::unique_ptr<ai::AttackState> normal(attackWith(1, ai::Skill::kNormalAttackId));
    notify()->UpdateActorStateNotify(1, 6, normal.get(), false);
    EXPECT_EQ(sprite(1)->getActionTid(), "attack01");

    // The sprite does not watch its model. The new position reaches the handle node with the next
    // state notification, here a stand after an attack.
    model(1)->set_moving_position(ai::Point(333.0f, 222.0f));
    notify()->UpdateActorStateNotify(1, 6, &stand, false);
    EXPECT_EQ(sprite(1)->GetHandleNodePosition(), eng::Point(333.0f, 222.0f)) << "the sprite follows its model";
    // No sprite has the id 99, so this passes if the call returns without touching one.
    notify()->UpdateActorStateNotify(99, 6, &stand, false);  // no sprite: nothing
}

// The death is told twice. The first notice must build the dying body and start the shake; the
// second must leave both alone.
TEST_F(NotificationTest, ADeathPlaysOnceAndShakesTheScreenOnce) {
    ai::DieState die(nullptr, 0);
    kxGameLayer* layer = kxGameLayer::GetInst();
    notify()->UpdateActorStateNotify(24, 6, &die, false);
    EXPECT_EQ(sprite(24)->getActionTid(), "die");
    EXPECT_EQ(sprite(24)->getState(), kxActor::kStateDying);
    ASSERT_NE(body(24), nullptr);
    EXPECT_EQ(body(24)->getName(), "100");
    EXPECT_EQ(body(24)->getAnimation()->getCurrentMovementID(), "0190");
    eng::Armature* shown = body(24);
    // The shake runs as an action of the layer, so one frame has to pass before its position can
    // differ from zero.
    eng::testing::stepFrames(1, 0.02f);
    float shaken = layer->getPositionX();
    EXPECT_NE(shaken, 0.0f) << "shaking by 20";
    // Sent while the layer is still away from its place, so that a second shake, if one were
    // started, would overlap the first.
    notify()->UpdateActorStateNotify(24, 6, &die, false);
    EXPECT_EQ(body(24), shown);
    // Half a second is enough for the shake to run out. The comparison with zero is exact: the
    // layer must come back to its place without a remainder.
    eng::testing::stepSeconds(0.5, 0.02f);
    EXPECT_EQ(layer->getPositionX(), 0.0f);
}

TEST_F(NotificationTest, HitsShowNumbersAndMisses) {
    // A dodged hit that became current: the "miss" of the number armature.
    std::unique_ptr<ai::StrikeState> dodged(strike(0, 9));
    // With false as the last argument the strike counts as the sprite's current state; the later
    // calls pass true for a transient one. The same lack of damage is shown differently in the two
    // cases.
    notify()->UpdateActorStateNotify(1, 6, dodged.get(), false);
    EXPECT_EQ(numbers(1), 1);
    EXPECT_NE(sprite(1)->getSpr()->getChildByTag(kxActor::kTagHitEffect), nullptr) << "the hit effect";
    // A transient strike without damage: the "MISS!" text; with damage, a number.
    std::unique_ptr<ai::StrikeState> nothing(strike(0, 0));
    notify()->UpdateActorStateNotify(1, 6, nothing.get(), true);
    ASSERT_NE(miss(1), nullptr);
    // Still one: the text was added as a label and did not go through the tagged numbers.
    EXPECT_EQ(numbers(1), 1);
    std::unique_ptr<ai::StrikeState> hit(strike(120, 4));
    // This strike gets an owner, unlike the two before it, and it is the one whose waiting message
    // is counted.
    hit->SetOwner(model(1));
    // Taken just before the call, so the check speaks of this strike alone, whatever the earlier
    // ones left in the queue.
    size_t queued = ClientBattleMsg::Instance()->GetWaittingCount();
    notify()->UpdateActorStateNotify(1, 6, hit.get(), true);
    EXPECT_EQ(numbers(1), 2);
    EXPECT_EQ(ClientBattleMsg::Instance()->GetWaittingCount(), queued + 1) << "its order waits";
}

// Flyer holders are looked up by skill id and treasure holders by their own id. Two flyers of one
// skill therefore compete for a single entry, which the middle of the test relies on. The test
// owns the flyers and the treasure; the holders merely point to them.
TEST_F(NotificationTest, FlyersAndTreasuresHaveHoldersFromAppearToDisappear) {
    kxEffectMgr* effects = kxEffectMgr::GetInst();
    ai::Aerobat* first = ai::Aerobat::CreateAerobat(model(1), ai::Skill::kNormalAttackId);
    ai::Aerobat* second = ai::Aerobat::CreateAerobat(model(25), ai::Skill::kNormalAttackId);
    first->set_moving_position(ai::Point(5.0f, 6.0f));
    notify()->UpdateBattleObjectAppearNotify(first);
    ASSERT_EQ(effects->GetAeroBatCount(), 1u);
    kxAeroBat* holder = effects->GetAeroBat(ai::Skill::kNormalAttackId);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getFlyer(), first);
    // Moves the holder's sprite to where its flyer is now. The position was set on the flyer
    // before it appeared, so the sprite gets it from the flyer at this call.
    effects->UpdateEffect();
    EXPECT_EQ(holder->getJnSprite()->getPosition(), eng::Point(5.0f, 6.0f));
    // A second flyer of the same skill takes the uid; the first one's going
    // leaves the second one's holder in place.
    holder->retain();
    // This count includes the test's own reference, so the holder survives the replacement, and a
    // drop of exactly one means the manager gave up its share.
    unsigned int held = holder->retainCount();
    notify()->UpdateBattleObjectAppearNotify(second);
    EXPECT_EQ(holder->retainCount(), held - 1) << "the first holder was let go";
    EXPECT_EQ(effects->GetAeroBat(ai::Skill::kNormalAttackId)->getFlyer(), second);
    holder->release();
    // Removal has to compare the flyer and not just the skill id: the entry now belongs to the
    // second flyer, so the first one's departure must not clear it.
    notify()->UpdateBattleObjectDisappearNotify(first);
    ASSERT_EQ(effects->GetAeroBatCount(), 1u);
    EXPECT_EQ(effects->GetAeroBat(ai::Skill::kNormalAttackId)->getFlyer(), second);
    notify()->UpdateBattleObjectDisappearNotify(second);
    EXPECT_EQ(effects->GetAeroBatCount(), 0u);

    ai::Supplier treasure(40);
    notify()->UpdateBattleObjectAppearNotify(&treasure);
    ASSERT_NE(effects->GetSupplier(40), nullptr);
    EXPECT_EQ(effects->GetSupplier(40)->getLostTreasure(), &treasure);
    // Puts a flyer back beside the treasure, so that the cleanup has one holder of both kinds to
    // drop.
    notify()->UpdateBattleObjectAppearNotify(first);
    effects->CleanupAllEffect();
    EXPECT_EQ(effects->GetSupplierCount(), 0u);
    EXPECT_EQ(effects->GetAeroBatCount(), 0u);
    effects->UpdateEffect();  // nothing to move
    // Deleted after the cleanup, when no holder points to them any longer.
    delete first;
    delete second;
}

TEST_F(NotificationTest, ToastsAndTheResult) {
    // These three calls have no visible result to compare; they pass by returning.
    notify()->AlertMessageNotify(2, "the engine's own");
    notify()->AlertMessageNotify(0, "for the player");
    notify()->TransferToNextTollGate();
    GameWorld::GetInst()->setBattleRound(2);
    // The result is static and outlives a test, so it is emptied first; otherwise an earlier
    // report could satisfy the check or block the new one.
    cvBattleSys::mResult = cvBattleSys::BattleResult();
    for (int i = 0; i < 3; ++i) notify()->UpdateBattleResultNotify(1);
    EXPECT_TRUE(cvBattleSys::mResult.reported) << "the notice reaches the facade, which keeps the first";
    EXPECT_EQ(cvBattleSys::mResult.stars, 3);
    // The round lives in the shared game world, so it is put back to 0 for whatever runs next.
    GameWorld::GetInst()->setBattleRound(0);
}

TEST_F(NotificationTest, TheFullScreenGroundEffectIsTheOwnPlayersAlone) {
    kxEffectPlayer* player = kxEffectPlayer::GetInstance();
    kxPlayer* owner = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(player->RunFullScreenGroundGX(sprite(1), 1)) << "a battle creature never";
    EXPECT_FALSE(player->RunFullScreenGroundGX(nullptr, 1));
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    ASSERT_NE(map->getParent(), nullptr);
    eng::LayerColor* ground = map->getFullScreenGroundGxLayer();
    // Kinds 1 and 3 cover the ground in black or white and leave the creatures visible; 2 and 4 do
    // the same but hide them; 0 makes the layer transparent. The order matters: 3 and 0 each
    // follow a hiding kind and so prove that the creatures come back, and 0 stands last so that
    // the check of kind 5 starts from opacity 0.
    struct Case {
        int kind;
        eng::Color3B colour;
        int opacity;
        bool shown;
    } cases[] = {{1, eng::Color3B(0, 0, 0), 255, true},
                 {2, eng::Color3B(0, 0, 0), 255, false},
                 {3, eng::Color3B(255, 255, 255), 255, true},
                 {4, eng::Color3B(255, 255, 255), 255, false},
                 {0, eng::Color3B(255, 255, 255), 0, true}};
    for (const Case& c : cases) {
        EXPECT_TRUE(player->RunFullScreenGroundGX(owner, c.kind));
        EXPECT_EQ(ground->getColor(), c.colour) << c.kind;
        EXPECT_EQ(ground->getOpacity(), c.opacity) << c.kind;
        EXPECT_EQ(ground->getContentSize(), map->getContentSize());
        EXPECT_EQ(sprite(24)->getHandleNode()->isVisible(), c.shown) << c.kind;
    }
    // An unknown kind still returns true for the owner; the result tells whether the actor was
    // accepted, not whether anything was drawn.
    EXPECT_TRUE(player->RunFullScreenGroundGX(owner, 5));
    EXPECT_EQ(ground->getOpacity(), 0) << "kind 5 changes nothing";
    EXPECT_FLOAT_EQ(player->GetDropItemActionTime(), 0.9f);
    EXPECT_FALSE(player->RemoveSkillGxAnimationBySkillGxId(nullptr, 3));
}

}  // namespace
