// The animation manager: the action names, the direction table, the cache,
// and playing an action on an actor (looping or once, unchanged repeats, the
// messages of missing animations).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/TempFolders.h"
#include "flow/GameWorld.h"
#include "state/entity/kxNpc.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxAnimMgr.h"
#include "state/mgr/kxAnimation.h"
#include "state/mgr/kxAnimationFrame.h"

namespace {

// Fixture with a running scene, the shared animation manager and a small picture to cut frames
// from. Tests cache sets by action text, put an actor on the stage and then read back its text,
// direction, state and number of running actions.
class AnimMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        scene = eng::Scene::create();
        // The scene has to be running so that stepping frames moves the actors' sprite actions
        // forward.
        eng::Director::getInstance()->runWithScene(scene);
        mgr = kxAnimMgr::SharedAnimationManager();
        // 64 by 32 pixels is just enough for the two 32 by 32 frames that twoFrames() cuts side by
        // side.
        eng::testing::writePng(folders, "img/actor.png", 64, 32);
    }
    void TearDown() override {
        for (kxActor* actor : kept) {
            // Each release balances the retain in keep(). The actors are taken off the stage
            // before the cache and the engine that their animations come from are cleaned up.
            actor->DisableActor();
            actor->release();
        }
        mgr->CleanupAnimationCache();
        // The world holds the queued message text, so dropping it keeps one test's message out of
        // the next.
        GameWorld::DeleteInst();
        eng::testing::resetEngine();
    }
    // A two-frame animation of 0.1 s a frame.
    eng::Animation* twoFrames() {
        eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("img/actor.png");
        eng::Animation* animation = eng::Animation::create();
        animation->addSpriteFrame(eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 32, 32)));
        animation->addSpriteFrame(eng::SpriteFrame::createWithTexture(texture, eng::Rect(32, 0, 32, 32)));
        // Two frames at 0.1 s make one pass last 0.2 s, the figure behind the step lengths used in
        // the tests below.
        animation->setDelayPerUnit(0.1f);
        return animation;
    }
    // An actor with its nodes in the running scene, kept until the test ends.
    kxNpc* actorOnStage() {
        kxNpc* npc = kxNpc::Create();
        // Enabling gives the actor its nodes. Without them RunActionAnimation leaves it alone, as
        // a later test shows.
        npc->EnableActor(scene);
        keep(npc);
        return npc;
    }
    void keep(kxActor* actor) {
        // Newly created objects belong to the pool, which drains when a frame is stepped. The
        // retain keeps the actor alive past that, and TearDown gives it back.
        actor->retain();
        kept.push_back(actor);
    }
    // Caches a set for `tid` with an animation at index 0, which direction 4 maps to.
    void cacheWithIndexZero(const std::string& tid) {
        kxAnimation* set = kxAnimation::create(tid);
        // The tests see actors settle on direction 4, whose animation index is 0, so this one
        // entry is enough for an action to play.
        set->PushAnimationToCache(0, twoFrames());
        mgr->PushAnimationToMap(tid, set);
    }

    eng::testing::TempFolders folders;
    eng::Scene* scene = nullptr;
    kxAnimMgr* mgr = nullptr;
    std::vector<kxActor*> kept;
};

TEST_F(AnimMgrTest, TheActionStatesAreNamedInIdOrderAndOtherIdsHaveNoName) {
    // The samples sit on the joins between groups: 2 is the last stand and 3 the first run, 19 the
    // last attack and 20 the first spell. 28 is the last id with a name, so 29 and -1 test both
    // edges.
    struct Case {
        int id;
        const char* name;
    } cases[] = {{0, "stand01"},   {2, "stand03"},   {3, "run01"},     {5, "hitted01"}, {8, "roll01"},
                 {10, "dead01"},   {12, "fall01"},   {14, "air01"},    {16, "attack01"}, {19, "attack04"},
                 {20, "spell01"},  {28, "spell09"},  {29, ""},         {-1, ""},        {1000, ""}};
    for (const Case& c : cases) EXPECT_EQ(mgr->GetActionStateNameById(c.id), c.name) << c.id;
}

TEST_F(AnimMgrTest, SixteenDirectionsMapOntoNineAnimations) {
    // The index is the distance from direction 4 up to direction 12, then falls again: 3 and 5
    // both give 1, 12 gives 8, and 13 gives 7 like 11. Directions that mirror each other therefore
    // share one animation.
    const int expected[16] = {4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5};
    for (int d = 0; d < 16; ++d) EXPECT_EQ(kxAnimMgr::AnimationIndexOfDirection(d), expected[d]) << d;
    EXPECT_EQ(kxAnimMgr::AnimationIndexOfDirection(12), 8);
    EXPECT_EQ(kxAnimMgr::AnimationIndexOfDirection(15), 5);
    // Directions do not wrap round: 16 is not treated as 0 but gives -1, which callers must not
    // use as an index.
    EXPECT_EQ(kxAnimMgr::AnimationIndexOfDirection(16), -1);
}

TEST_F(AnimMgrTest, TheCacheKeepsOneSetPerActionAndEmpties) {
    EXPECT_EQ(mgr->GetAnimationByActionTid("stand"), nullptr);
    kxAnimation* first = kxAnimation::create("stand");
    kxAnimation* second = kxAnimation::create("stand", "extra");
    mgr->PushAnimationToMap("stand", first);
    // The same key again replaces the set instead of adding one, which is why the count below is 2
    // with "run" and not 3.
    mgr->PushAnimationToMap("stand", second);
    EXPECT_EQ(mgr->GetAnimationByActionTid("stand"), second);
    mgr->PushCommonActionAnimation("run");
    ASSERT_NE(mgr->GetAnimationByActionTid("run"), nullptr);
    EXPECT_EQ(mgr->GetAnimationByActionTid("run")->getName(), "run");
    EXPECT_EQ(mgr->CachedAnimationCount(), 2u);
    eng::testing::stepFrames(1);  // the pool drains: the cache keeps them
    // Both sets under "stand" carry that name, so this shows that the replacing entry is still
    // alive after the drain.
    EXPECT_EQ(mgr->GetAnimationByActionTid("stand")->getName(), "stand");
    mgr->CleanupAnimationCache();
    EXPECT_EQ(mgr->CachedAnimationCount(), 0u);
    EXPECT_EQ(mgr->GetAnimationByActionTid("run"), nullptr);

    // A set keeps an animation per direction index.
    kxAnimation* set = kxAnimation::create("hit");
    eng::Animation* animation = twoFrames();
    // The key here is an animation index from 0 to 8, not one of the sixteen directions; a slot
    // that was not filled gives null.
    set->PushAnimationToCache(8, animation);
    EXPECT_EQ(set->GetAnimationByDirection(8), animation);
    EXPECT_EQ(set->GetAnimationByDirection(0), nullptr);
    set->CleanupAnimationCache();
    EXPECT_EQ(set->GetAnimationByDirection(8), nullptr);
    EXPECT_EQ(kxAnimation::GetCsvDirectionCount("hit"), 0);
    EXPECT_EQ(kxAnimationFrame::createAnimationFrameInfo("frame"), nullptr);
}

TEST_F(AnimMgrTest, TheColoursById) {
    EXPECT_EQ(kxAnimation::GetColorById(1), eng::Color3B(124, 100, 0));
    EXPECT_EQ(kxAnimation::GetColorById(5), eng::Color3B(41, 149, 255));
    EXPECT_EQ(kxAnimation::GetColorById(11), eng::Color3B(99, 233, 218));
    // Ids 0 and 12 lie just outside the sampled ends 1 and 11 and fall back to white instead of
    // failing.
    EXPECT_EQ(kxAnimation::GetColorById(0), eng::Color3B(255, 255, 255));
    EXPECT_EQ(kxAnimation::GetColorById(12), eng::Color3B(255, 255, 255));
}

TEST_F(AnimMgrTest, AnActorWithoutAHandleNodeIsLeftAlone) {
    kxNpc* npc = kxNpc::Create();
    // The actor was not enabled, so it has no nodes. The result is true although nothing plays, so
    // true alone does not prove that an animation started.
    EXPECT_TRUE(mgr->RunActionAnimation(npc, 0, "stand", eng::Point(0, -1)));
    EXPECT_EQ(npc->getActionTid(), "");
    // 8 is the direction it was created with. Had the call gone through, it would be 4, as for the
    // actors on the stage.
    EXPECT_EQ(npc->getAnimDirection(), 8);
}

TEST_F(AnimMgrTest, StandingLoopsAndStandingAgainTheSameWayChangesNothing) {
    cacheWithIndexZero("stand");
    kxNpc* npc = actorOnStage();
    EXPECT_TRUE(mgr->RunActionAnimation(npc, 0, "stand", eng::Point(0, -1)));
    EXPECT_EQ(npc->getActionTid(), "stand");
    EXPECT_EQ(npc->getAnimDirection(), 4);  // the game's direction count 0 always gives 4
    EXPECT_EQ(npc->getState(), 0);
    // One second is five passes of the 0.2 s animation, so an action that did not loop would be
    // gone by now.
    eng::testing::stepSeconds(1.0);
    EXPECT_EQ(npc->getSpr()->numberOfRunningActions(), 1u) << "still playing after many loops";

    // A different state and vector are passed on purpose. The text is still "stand" and the
    // direction still resolves to 4, so the call counts as a repeat: it returns false and does not
    // even record state 1.
    EXPECT_FALSE(mgr->RunActionAnimation(npc, 1, "stand", eng::Point(1, 0)));
    EXPECT_EQ(npc->getState(), 0) << "nothing changed";
    EXPECT_EQ(npc->getSpr()->numberOfRunningActions(), 1u);
}

TEST_F(AnimMgrTest, ARunAfterAStandRestartsAndAnAttackPlaysOnce) {
    cacheWithIndexZero("stand");
    cacheWithIndexZero("run");
    cacheWithIndexZero("attack");
    kxNpc* npc = actorOnStage();
    mgr->RunActionAnimation(npc, 0, "stand", eng::Point(0, -1));
    // The direction is the same but the text differs, which is enough to restart. A count of 1
    // afterwards, not 2, shows that the old loop was removed before the new one was run.
    EXPECT_TRUE(mgr->RunActionAnimation(npc, 3, "run", eng::Point(0, -1)));
    EXPECT_EQ(npc->getActionTid(), "run");
    EXPECT_EQ(npc->getSpr()->numberOfRunningActions(), 1u) << "the stand was stopped";

    EXPECT_TRUE(mgr->RunActionAnimation(npc, 16, "attack", eng::Point(0, -1)));
    EXPECT_EQ(npc->getState(), 16);
    EXPECT_EQ(npc->getSpr()->numberOfRunningActions(), 1u);
    // 0.3 s outlasts the single 0.2 s pass with a frame to spare.
    eng::testing::stepSeconds(0.3);  // two frames of 0.1 s
    EXPECT_EQ(npc->getSpr()->numberOfRunningActions(), 0u) << "played once";
    // Text and direction are the same as in the last call, yet the result is true: the rule that
    // skips unchanged repeats does not hold for an action that plays once.
    EXPECT_TRUE(mgr->RunActionAnimation(npc, 16, "attack", eng::Point(0, -1))) << "a one-off plays again";
}

TEST_F(AnimMgrTest, AMissingAnimationLeavesTheActorTurnedAndStoppedAndQueuesTheMessage) {
    kxNpc* npc = actorOnStage();
    cacheWithIndexZero("stand");
    mgr->RunActionAnimation(npc, 0, "stand", eng::Point(0, -1));
    ASSERT_EQ(npc->getSpr()->numberOfRunningActions(), 1u);

    // Text, direction and state are updated and the stand is stopped before the missing set is
    // noticed. False therefore has two meanings: an unchanged repeat left running, or an actor
    // changed and standing still.
    EXPECT_FALSE(mgr->RunActionAnimation(npc, 10, "die", eng::Point(0, -1)));
    EXPECT_EQ(npc->getActionTid(), "die");
    EXPECT_EQ(npc->getAnimDirection(), 4);
    EXPECT_EQ(npc->getState(), 10);
    EXPECT_EQ(npc->getSpr()->numberOfRunningActions(), 0u);
    EXPECT_EQ(GameWorld::GetInst()->GetBadNewsContent(), "Could not found any animation object by action tid (die).");

    // A set without the direction's animation.
    mgr->PushAnimationToMap("fall", kxAnimation::create("fall"));
    // The set is found this time but holds no animation. The 0 in the message is the animation
    // index, while the actor's own direction is 4.
    EXPECT_FALSE(mgr->RunActionAnimation(npc, 12, "fall", eng::Point(0, -1)));
    EXPECT_EQ(GameWorld::GetInst()->GetBadNewsContent(), "Could not found any anim instance (fall) by actor dir (0).");
}

TEST_F(AnimMgrTest, ThePlayerStandsAndRunsThroughTheManager) {
    kxPlayer* player = kxPlayer::Create();
    player->EnableActor(scene);
    keep(player);
    cacheWithIndexZero("");  // the player's action text is empty until a feature sets one
    player->Stand();
    EXPECT_EQ(player->getAnimDirection(), 4);
    EXPECT_EQ(player->getState(), 0);
    EXPECT_EQ(player->getSpr()->numberOfRunningActions(), 1u);
    // Its action text (CalActionTid) is the same empty text for running, in
    // the same direction: the loop goes on unchanged.
    player->Run();
    // The two states part here. The player's own action state moves to 3, while the state recorded
    // by the manager stays 0 because the call was taken as an unchanged repeat.
    EXPECT_EQ(player->GetActionState(), 3);
    EXPECT_EQ(player->getState(), 0);
    // Both calls found their animation, so no message was queued.
    EXPECT_EQ(GameWorld::GetInst()->GetBadNewsContent(), "");
}

}  // namespace
