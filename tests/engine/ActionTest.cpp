/*
 * Starts actions on nodes of a running scene, advances the engine by frames of a chosen length,
 * and compares the nodes with values worked out from the elapsed time. Frame lengths are picked to
 * fall at, inside or beyond the end of an action, which shows how leftover time is handed on.
 * numberOfRunningActions tells whether an action has ended, while callbacks write into locals
 * captured by reference. Those locals have to outlive the frames that are stepped, and a node that
 * is read after its removal has to be retained first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/TempFolders.h"

namespace {

// The fixture holds scene and node as bare pointers without a reference of its own. The node
// therefore lives as long as something else, such as its parent, keeps it, and a test that takes
// it off the scene must retain it first.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        node = eng::Node::create();
        scene->addChild(node);
    }
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
    // At this length one second is exactly 45 frames, while half a second falls in the middle of a
    // frame.
    const float dt = 1.0f / 45.0f;
};

TEST_F(ActionTest, ATimedActionEndsExactlyAfterItsDuration) {
    node->runAction(eng::MoveBy::create(1.0f, eng::Point(90, -45)));
    // After 44 of 45 frames the node has gone 90 * 44 / 45 = 88 points.
    eng::testing::stepFrames(44, dt);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_NEAR(node->getPositionX(), 88.0f, 1e-3);
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Compared for equality, because the last step has to put the node on the target itself.
    // Forty-five float additions of 1/45 need not add up to exactly 1, and that error must neither
    // show in the position nor delay the end by a frame.
    EXPECT_EQ(node->getPosition(), eng::Point(90, -45));
}

TEST_F(ActionTest, ASequenceCarriesTheRestOfAFrameIntoItsNextChild) {
    // The MoveTo has to take its starting point when its turn comes, at 10. Had it taken 0, the
    // position when the sequence was run, half of its way would be 15 and not the 20 expected
    // below.
    node->runAction(eng::Sequence::create({eng::MoveBy::create(0.1f, eng::Point(10, 0)),
                                           eng::MoveTo::create(0.1f, eng::Point(30, 0))}));
    eng::testing::stepFrames(1, 0.15f);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3);  // first done at 10, second half way from 10 to 30
    eng::testing::stepFrames(1, 0.05f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // An empty list gives no action at all, so the result has to be checked before it is run.
    EXPECT_EQ(eng::Sequence::create({}), nullptr);
}

TEST_F(ActionTest, CallbacksInASequenceRunWhenItsTimeReachesThem) {
    std::vector<int> calls;
    // Captured by reference and used as the loop counter below, so each callback records the frame
    // in which it ran. A callback fired from inside runAction would record 0.
    int frame = 0;
    node->runAction(eng::Sequence::create({eng::CallFunc::create([&] { calls.push_back(frame); }),
                                           eng::DelayTime::create(0.5f),
                                           eng::CallFunc::create([&] { calls.push_back(frame); }),
                                           eng::DelayTime::create(0.5f),
                                           eng::CallFuncN::create([&](eng::Node* n) {
                                               EXPECT_EQ(n, node);
                                               calls.push_back(frame);
                                           })}));
    // The half frame left over when the first delay ends counts towards the second one. Without
    // that carry the second delay would start at a frame boundary and the last callback would come
    // in frame 46.
    for (frame = 1; frame <= 50; ++frame) eng::testing::stepFrames(1, dt);
    // 0.5 s is 22.5 frames of 1/45 s: reached in frame 23; 1 s in frame 45.
    EXPECT_EQ(calls, (std::vector<int>{1, 23, 45}));
}

TEST_F(ActionTest, SpawnRepeatAndRepeatForever) {
    // The children share one clock: after 0.5 s the move is complete while the rotation is half
    // way at 45 degrees, and the spawn runs on for its longest child.
    node->runAction(eng::Spawn::create({eng::MoveBy::create(0.5f, eng::Point(0, 60)),
                                        eng::RotateBy::create(1.0f, 90.0f)}));
    eng::testing::stepFrames(2, 0.25f);
    EXPECT_EQ(node->getPosition(), eng::Point(0, 60));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);  // the spawn lasts as long as the rotation
    eng::testing::stepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    eng::Node* spinner = eng::Node::create();
    scene->addChild(spinner);
    spinner->runAction(eng::Repeat::create(eng::RotateBy::create(0.1f, 30.0f), 3));
    eng::testing::stepFrames(1, 0.25f);
    // In 0.25 s two passes of 0.1 s are complete, which gives 60 degrees, and the third is half
    // way with another 15.
    EXPECT_NEAR(spinner->getRotation(), 75.0f, 1e-3);
    eng::testing::stepFrames(1, 0.25f);
    // The total of 0.5 s is beyond the 0.3 s that three passes take, and the surplus must not turn
    // the node any further.
    EXPECT_FLOAT_EQ(spinner->getRotation(), 90.0f);
    EXPECT_EQ(spinner->numberOfRunningActions(), 0u);

    // An instant action repeated three times runs three times, alone and at
    // either end of a sequence, in one step or over several.
    std::vector<int> calls(3, 0);
    // The first action has no duration, so its passes cannot be told apart by time. The other two
    // put the callback at the start and at the end of a pass, where a pass boundary could skip it
    // or run it twice.
    eng::FiniteTimeAction* const repeated[] = {
        eng::CallFunc::create([&] { ++calls[0]; }),
        eng::Sequence::create({eng::CallFunc::create([&] { ++calls[1]; }), eng::DelayTime::create(0.1f)}),
        eng::Sequence::create({eng::DelayTime::create(0.1f), eng::CallFunc::create([&] { ++calls[2]; })}),
    };
    for (eng::FiniteTimeAction* action : repeated) {
        eng::Node* caller = eng::Node::create();
        scene->addChild(caller);
        caller->runAction(eng::Repeat::create(action, 3));
    }
    // This frame ends in the middle of the second pass. The next one crosses the end of the third
    // at 0.3 s, and the last shows that nothing is called after the end.
    eng::testing::stepFrames(1, 0.15f);
    eng::testing::stepFrames(2, 0.25f);
    EXPECT_EQ(calls, (std::vector<int>{3, 3, 3}));

    eng::Node* wheel = eng::Node::create();
    scene->addChild(wheel);
    wheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.5f, -360.0f)));
    eng::testing::stepFrames(9, 0.25f);  // 2.25 s: one turn and a half
    // The angle adds up over the turns and is not folded back into one circle: -360 for the full
    // turn and -180 for the half.
    EXPECT_NEAR(wheel->getRotation(), -540.0f, 1e-3);
    EXPECT_EQ(wheel->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EasesBendTheProgressButEndWhereThePlainActionEndsAndScalesMoveBothAxes) {
    eng::Node* in = eng::Node::create();
    eng::Node* out = eng::Node::create();
    scene->addChild(in);
    scene->addChild(out);
    // With a rate of 2, EaseIn squares the progress and EaseOut takes its square root, so at half
    // time one lags and the other leads. Both curves map 1 to 1, which is why the end points
    // agree.
    in->runAction(eng::EaseIn::create(eng::MoveTo::create(0.2f, eng::Point(100, 0)), 2.0f));
    out->runAction(eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Point(100, 0)), 2.0f));
    eng::testing::stepFrames(1, 0.1f);
    EXPECT_NEAR(in->getPositionX(), 25.0f, 1e-3);           // 0.5^2
    EXPECT_NEAR(out->getPositionX(), 70.7107f, 1e-3);       // 0.5^(1/2)
    eng::testing::stepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(in->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(out->getPositionX(), 100.0f);
    // An ease without an inner action is refused with null.
    EXPECT_EQ(eng::EaseIn::create(nullptr, 2.0f), nullptr);

    node->runAction(eng::ScaleTo::create(0.2f, 2.0f, 3.0f));
    eng::testing::stepFrames(1, 0.1f);
    // Each axis runs from 1 to its own target, so half way is 1.5 for x and 2 for y.
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
    eng::testing::stepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);

    // The single factor multiplies the current scale on both axes, unlike ScaleTo, which names the
    // final values.
    node->runAction(eng::ScaleBy::create(0.2f, 0.5f));  // from (2, 3) to (1, 1.5)
    eng::testing::stepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
}

TEST_F(ActionTest, FadesChangeTheOpacityOfColouredNodes) {
    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 200));
    scene->addChild(layer);
    layer->runAction(eng::FadeTo::create(0.5f, 100));
    eng::testing::stepFrames(1, 0.25f);
    // The fade starts from the layer's current opacity of 200, so half way to 100 is 150.
    EXPECT_EQ(layer->getOpacity(), 150);
    eng::testing::stepFrames(1, 0.25f);
    EXPECT_EQ(layer->getOpacity(), 100);
    layer->runAction(eng::Sequence::create({eng::FadeOut::create(0.1f), eng::FadeIn::create(0.1f)}));
    eng::testing::stepFrames(1, 0.1f);
    EXPECT_EQ(layer->getOpacity(), 0);
    eng::testing::stepFrames(1, 0.1f);
    // FadeIn ends at full opacity and does not return to the 200 or 100 the layer had before.
    EXPECT_EQ(layer->getOpacity(), 255);
    node->runAction(eng::FadeOut::create(0.1f));  // a plain node has no opacity: nothing happens
    eng::testing::stepFrames(1, 0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndTheNode) {
    bool after = false;
    // The removal drops the scene's reference, and the checks below still read the node.
    node->retain();
    // The 0.2 s frame reaches past the delay, so RemoveSelf and the callback both fall due in the
    // same step. The callback must stay silent because the removal has already stopped the
    // sequence it belongs to.
    node->runAction(eng::Sequence::create({eng::DelayTime::create(0.1f), eng::RemoveSelf::create(),
                                           eng::CallFunc::create([&] { after = true; })}));
    node->runAction(eng::MoveBy::create(1.0f, eng::Point(10, 0)));
    eng::testing::stepFrames(1, 0.2f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);  // the clean-up stopped the move too
    // More frames are stepped to show that neither stopped action is picked up again while the
    // node is still alive.
    eng::testing::stepFrames(2, 0.2f);
    node->release();
}

TEST_F(ActionTest, TwoActionsRunSideBySideOnOneNode) {
    // The toast pattern: rise 60 points and, at the same time, wait then remove.
    // Actions of a node are stepped in the order they were run, so the move
    // added first takes its last step in the frame that removes the node.
    eng::Node* toast = eng::Node::create();
    scene->addChild(toast);
    toast->setPosition(100, 100);
    toast->runAction(eng::MoveBy::create(1.0f, eng::Point(0, 60)));
    toast->runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
    eng::testing::stepFrames(22, dt);
    // The move has covered 60 * 22 / 45 points, about 29.3, and the delay still has more than half
    // its time to go.
    EXPECT_NEAR(toast->getPositionY(), 100.0f + 60.0f * 22 / 45, 1e-3);
    EXPECT_EQ(toast->getParent(), scene);
    // Retained before the frame that removes it, so that the final position can be read.
    toast->retain();
    eng::testing::stepFrames(23, dt);
    EXPECT_EQ(toast->getParent(), nullptr);
    // Had the removal come before the last step of the move, the node would have stopped at the
    // height of frame 44, about 158.7.
    EXPECT_FLOAT_EQ(toast->getPositionY(), 160.0f);
    toast->release();
}

// Derives from Ref so that the callback actions can hold a reference to it. Its three methods have
// the three signatures that the selector kinds accept.
class Receiver : public eng::Ref {
public:
    void plain() { ++plainCalls; }
    void withNode(eng::Node* n) { lastNode = n; }
    void withData(eng::Node* n, void* d) {
        lastNode = n;
        lastData = d;
    }
    int plainCalls = 0;
    eng::Node* lastNode = nullptr;
    void* lastData = nullptr;
};

TEST_F(ActionTest, SelectorCallbacksRetainTheirTarget) {
    Receiver* r = new Receiver;
    // The address itself is what travels through the action, so this local has to live until the
    // callback has run.
    int data = 7;
    node->runAction(eng::Sequence::create({eng::CallFunc::create(r, eng::callfuncSelector(&Receiver::plain)),
                                           eng::CallFuncN::create(r, eng::callfuncNSelector(&Receiver::withNode)),
                                           eng::CallFuncND::create(r, eng::callfuncNDSelector(&Receiver::withData),
                                                                   &data)}));
    // One reference from new and one from each of the three callback actions, taken when they are
    // created.
    EXPECT_EQ(r->retainCount(), 4u);
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(r->plainCalls, 1);
    EXPECT_EQ(r->lastNode, node);
    EXPECT_EQ(r->lastData, &data);
    EXPECT_EQ(r->retainCount(), 1u);  // the finished actions are gone
    r->release();
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    eng::Node* outside = eng::Node::create();
    outside->runAction(eng::MoveBy::create(0.1f, eng::Point(5, 0)));
    eng::testing::stepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(outside->getPositionX(), 0.0f);
    scene->addChild(outside);
    eng::testing::stepFrames(1, 0.1f);
    // Its clock starts when the node enters: the three frames spent outside left it at 0, and one
    // frame of 0.1 s now covers the whole move.
    EXPECT_FLOAT_EQ(outside->getPositionX(), 5.0f);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelay) {
    eng::testing::TempFolders folders;
    eng::testing::writePng(folders, "img/walk.png", 300, 100);
    eng::Animation* walk = eng::Animation::create();
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(eng::SpriteFrame::create("img/walk.png", eng::Rect(100.0f * i, 0, 100, 100)));
        walk->addSpriteFrame(frames.back(), i == 1 ? 2.0f : 1.0f);  // the middle frame lasts twice as long
    }
    walk->setDelayPerUnit(0.1f);
    // The frames count 1 + 2 + 1 = 4 delay units of 0.1 s each.
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.4f);
    // Without this the sprite would keep the last frame of the animation once it has ended.
    walk->setRestoreOriginalFrame(true);
    eng::AnimationCache::getInstance()->addAnimation(walk, "walk");
    EXPECT_EQ(eng::AnimationCache::getInstance()->animationByName("walk"), walk);

    eng::Sprite* hero = eng::Sprite::create("img/walk.png");
    // A rectangle that none of the animation's frames uses, so the restored frame cannot be
    // confused with one of them.
    eng::SpriteFrame* original = eng::SpriteFrame::create("img/walk.png", eng::Rect(0, 0, 1, 1));
    hero->setDisplayFrame(original);
    scene->addChild(hero);
    hero->runAction(eng::Animate::create(walk));
    std::vector<eng::SpriteFrame*> shown;
    // Samples are taken at 0.1, 0.2, 0.3 and 0.4 s. The first animation frame covers the time
    // before 0.1 s and therefore does not appear among them.
    for (int i = 0; i < 4; ++i) {
        eng::testing::stepFrames(1, 0.1f);
        shown.push_back(hero->displayFrame());
    }
    EXPECT_EQ(shown[0], frames[1]);  // at 0.1 s the second frame starts
    EXPECT_EQ(shown[1], frames[1]);
    EXPECT_EQ(shown[2], frames[2]);
    EXPECT_EQ(shown[3], original);   // done: the original frame is back
    eng::AnimationCache::getInstance()->removeAnimationByName("walk");
    EXPECT_EQ(eng::AnimationCache::getInstance()->animationByName("walk"), nullptr);
}

// Writes down the frames a sprite's animation tells it about.
struct FrameRecorder : eng::SpriteFrameDelegate {
    // Stores bare pointers without retaining them, so the test has to keep the frames alive for as
    // long as it compares them.
    void OnUpdateFrame(eng::SpriteFrame* frame) override { frames.push_back(frame); }
    std::vector<eng::SpriteFrame*> frames;
};

TEST_F(ActionTest, AnimateTellsTheSpritesDelegateOfEachFrameItShows) {
    eng::testing::TempFolders folders;
    eng::testing::writePng(folders, "img/walk.png", 200, 100);
    eng::Animation* walk = eng::Animation::create();
    eng::SpriteFrame* first = eng::SpriteFrame::create("img/walk.png", eng::Rect(0, 0, 100, 100));
    eng::SpriteFrame* second = eng::SpriteFrame::create("img/walk.png", eng::Rect(100, 0, 100, 100));
    // Two different numbers, so that mixed-up getters would be noticed.
    second->SetAnimationFrameInfo(eng::AnimationFrameInfo::create(7, 2));
    first->retain();
    second->retain();
    walk->addSpriteFrame(first, 2.0f);
    walk->addSpriteFrame(second, 2.0f);
    walk->setDelayPerUnit(0.1f);
    eng::Sprite* hero = eng::Sprite::create("img/walk.png");
    FrameRecorder recorder;
    hero->SetDelegate(&recorder);
    EXPECT_EQ(hero->GetDelegate(), &recorder);
    scene->addChild(hero);
    hero->runAction(eng::Animate::create(walk));
    // Each frame stays for 2 units of 0.1 s, which is more than one step, yet the delegate must
    // hear of it once. The steps beyond 0.4 s must add no further report.
    eng::testing::stepFrames(6, 0.1f);
    ASSERT_EQ(recorder.frames, (std::vector<eng::SpriteFrame*>{first, second}));  // once per frame shown
    EXPECT_EQ(first->GetAnimationFrameInfo(), nullptr);
    ASSERT_NE(second->GetAnimationFrameInfo(), nullptr);
    EXPECT_EQ(second->GetAnimationFrameInfo()->getFrameParameter(), 7);
    EXPECT_EQ(second->GetAnimationFrameInfo()->getFullScreenEffect(), 2);
    // The recorder is a local while the sprite stays on the scene, so it has to be detached before
    // the function returns.
    hero->SetDelegate(nullptr);
    first->release();
    second->release();
}

}  // namespace
