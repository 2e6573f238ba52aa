/*
 * Drives the touch dispatcher with injected touches and checks who receives them, in what order
 * and for how long. Probes registered with a priority write each call into one journal shared by
 * the test, so a single comparison covers both the receivers and their order. Later tests change
 * the registrations from inside a callback, while a touch is being served. The last two look at
 * ownership: the dispatcher's hold on a registered engine object, and the registrations of a layer
 * whose parent leaves the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/testing/TouchInjector.h"

namespace {

// A delegate that records what it receives in a shared journal.
class Probe : public eng::TouchDelegate {
public:
    // The claims argument is the answer to onTouchBegan and decides whether the probe gets the
    // rest of the touch. The journal is held by reference and must outlive the probe.
    Probe(std::string name, std::vector<std::string>& journal, bool claims = true)
        : name_(std::move(name)), journal_(journal), claims_(claims) {}
    // The entry is written before the hook runs, so a probe that removes itself in the hook still
    // shows that it was called. The claim is returned after the hook, even when the probe is no
    // longer registered by then.
    bool onTouchBegan(eng::Touch*) override {
        journal_.push_back(name_ + ":began");
        // Calling an empty std::function throws, hence the check.
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(eng::Touch*) override { journal_.push_back(name_ + ":moved"); }
    void onTouchEnded(eng::Touch*) override {
        journal_.push_back(name_ + ":ended");
        if (onEnded) onEnded();
    }
    void onTouchCancelled(eng::Touch*) override { journal_.push_back(name_ + ":cancelled"); }

    // Hooks run in the middle of a dispatch; tests use them to add or remove delegates at that
    // moment.
    std::function<void()> onBegan;
    std::function<void()> onEnded;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool claims_;
};

class TouchDispatcherTest : public EngineTest {
protected:
    eng::TouchDispatcher* dispatcher() { return eng::Director::getInstance()->getTouchDispatcher(); }
    // Probes are locals of the test bodies and already destroyed at this point, so their
    // registrations are dropped before the base class tears down the rest.
    void TearDown() override {
        dispatcher()->removeAllDelegates();
        EngineTest::TearDown();
    }
    // Starts empty in each test, since the framework builds a new fixture for each one.
    std::vector<std::string> journal;
};

TEST_F(TouchDispatcherTest, LowerValueIsServedFirstAndTiesGoByRegistration) {
    // None of them claims, so the journal holds only "began" entries and shows the plain order of
    // service.
    Probe a("a", journal, false), b("b", journal, false), c("c", journal, false), d("d", journal, false);
    dispatcher()->addTargetedDelegate(&a, 5, false);
    dispatcher()->addTargetedDelegate(&b, -3, false);
    dispatcher()->addTargetedDelegate(&c, 5, false);
    dispatcher()->addTargetedDelegate(&d, 0, false);
    eng::testing::tap(eng::Point(10, 10));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:began", "d:began", "a:began", "c:began"}));
    // Registering again counts as the latest registration of its priority.
    journal.clear();
    // Moves the registration instead of adding a second one: "a" appears once, now behind "c",
    // which has the same priority 5.
    dispatcher()->addTargetedDelegate(&a, 5, false);
    eng::testing::tap(eng::Point(10, 10), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:began", "d:began", "c:began", "a:began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersReceiveTheRestOfTheTouch) {
    Probe claimer("claimer", journal, true), passer("passer", journal, false);
    // The passer is asked first and declines, which keeps it out of the moved and ended events but
    // does not stop the claimer from being asked.
    dispatcher()->addTargetedDelegate(&passer, 0, false);
    dispatcher()->addTargetedDelegate(&claimer, 1, false);
    eng::testing::touchBegan(eng::Point(1, 1));
    eng::testing::touchMoved(eng::Point(2, 2));
    eng::testing::touchEnded(eng::Point(2, 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"passer:began", "claimer:began", "claimer:moved", "claimer:ended"}));
    journal.clear();
    eng::testing::touchBegan(eng::Point(1, 1));
    // A touch finishes with either ended or cancelled, so the claimer gets no "ended" here.
    eng::testing::touchCancelled();
    EXPECT_EQ(journal, (std::vector<std::string>{"passer:began", "claimer:began", "claimer:cancelled"}));
}

TEST_F(TouchDispatcherTest, ASwallowingClaimerHidesTheTouchFromLaterHandlers) {
    Probe first("first", journal, true), second("second", journal, true);
    dispatcher()->addTargetedDelegate(&first, 0, true);
    dispatcher()->addTargetedDelegate(&second, 1, false);
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"first:began", "first:ended"}));
    // A claimer that does not swallow lets the touch through.
    journal.clear();
    // The setter answers whether the delegate was found, so the registered probe gives true and
    // the stranger below gives false. The change applies from the next touch on, without
    // registering again.
    EXPECT_TRUE(dispatcher()->setSwallowsTouches(&first, false));
    EXPECT_FALSE(dispatcher()->swallowsTouches(&first));
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"first:began", "second:began", "first:ended", "second:ended"}));
    Probe stranger("stranger", journal);
    EXPECT_FALSE(dispatcher()->setSwallowsTouches(&stranger, true));
}

TEST_F(TouchDispatcherTest, HandlersAddedDuringADispatchTakePartFromTheNextEvent) {
    Probe adder("adder", journal, true), late("late", journal, true);
    // At priority -10 the new probe comes before the adder, whose turn is already under way.
    adder.onBegan = [&] { dispatcher()->addTargetedDelegate(&late, -10, false); };
    dispatcher()->addTargetedDelegate(&adder, 0, false);
    eng::testing::touchBegan(eng::Point(1, 1));
    eng::testing::touchEnded(eng::Point(1, 1));
    // The late probe misses the ended event as well, because it never claimed this touch.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder:began", "adder:ended"}));
    journal.clear();
    // Without the hook the next tap cannot register the late probe again.
    adder.onBegan = nullptr;
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"late:began", "adder:began", "late:ended", "adder:ended"}));
}

TEST_F(TouchDispatcherTest, AHandlerRemovedDuringADispatchReceivesNothingMore) {
    Probe remover("remover", journal, false), victim("victim", journal, true);
    // The victim comes after the remover in the same pass. Unlike an addition, a removal takes
    // effect at once, so the victim is not even asked.
    remover.onBegan = [&] { dispatcher()->removeDelegate(&victim); };
    dispatcher()->addTargetedDelegate(&remover, 0, false);
    dispatcher()->addTargetedDelegate(&victim, 1, false);
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"remover:began"}));
    EXPECT_FALSE(dispatcher()->isRegistered(&victim));
}

TEST_F(TouchDispatcherTest, AClaimerThatRemovesItselfStillSwallowsTheTouch) {
    // A note that closes on touch-down must not let the touch fall through to
    // the screen below it.
    Probe note("note", journal, true), below("below", journal, true);
    // The probe is gone from the dispatcher before its claim is returned. The claim must still
    // count and swallow the touch, yet no "ended" follows, as the receiver is no longer
    // registered.
    note.onBegan = [&] { dispatcher()->removeDelegate(&note); };
    dispatcher()->addTargetedDelegate(&note, 0, true);
    dispatcher()->addTargetedDelegate(&below, 1, true);
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"note:began"}));
    journal.clear();
    // The second touch is a new one, so it now reaches the probe below.
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"below:began", "below:ended"}));
}

TEST_F(TouchDispatcherTest, RemovingItselfOnEndedIsSafe) {
    Probe overlay("overlay", journal, true), next("next", journal, true);
    // Both probes have claimed the touch and neither swallows it. Removing the first while "ended"
    // is being delivered must not make the dispatcher skip the second.
    overlay.onEnded = [&] { dispatcher()->removeDelegate(&overlay); };
    dispatcher()->addTargetedDelegate(&overlay, -5, false);
    dispatcher()->addTargetedDelegate(&next, 0, false);
    eng::testing::tap(eng::Point(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"overlay:began", "next:began", "overlay:ended", "next:ended"}));
    EXPECT_EQ(dispatcher()->delegatesInOrder(), (std::vector<eng::TouchDelegate*>{&next}));
}

TEST_F(TouchDispatcherTest, ARegisteredEngineObjectIsRetainedUntilRemoved) {
    // Both a counted engine object and a delegate. Probe is only a delegate, which is why the
    // probes can live on the stack.
    struct Target : eng::Ref, eng::TouchDelegate {};
    Target* t = new Target;
    dispatcher()->addTargetedDelegate(t, 0, true);
    // One reference from new and one from the dispatcher.
    EXPECT_EQ(t->retainCount(), 2u);
    dispatcher()->removeDelegate(t);
    EXPECT_EQ(t->retainCount(), 1u);
    t->release();
}

// A layer that counts the touches and keys it receives.
class CountingLayer : public eng::Layer {
public:
    // The layer is autoreleased, so a test that needs it beyond its parent must retain it.
    static CountingLayer* create() { return eng::initAndAutorelease(new CountingLayer); }
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
    void keyBackClicked() override { ++keys; }
    int touches = 0;
    int keys = 0;
};

TEST_F(TouchDispatcherTest, ANodeLeavingTheSceneTakesItsRegistrationsWithItHoweverTheyWereMade) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::KeypadDispatcher* keys = eng::Director::getInstance()->getKeypadDispatcher();
    // The four cases cross two ways of registering with two ways of leaving, since a registration
    // has to end in all of them.
    struct Case {
        const char* name;
        bool touchEnabled;  // registered by the layer itself while in the scene
        bool cleanup;       // removed with clean-up, or only moved out
    };
    for (const Case& c : {Case{"registered by hand", false, true}, Case{"registered by hand, moved out", false, false},
                          Case{"touch-enabled", true, true}, Case{"touch-enabled, moved out", true, false}}) {
        SCOPED_TRACE(c.name);
        // The layer sits one level down, so it leaves the scene through its parent and is not
        // removed itself.
        eng::Node* screen = eng::Node::create();
        CountingLayer* layer = CountingLayer::create();
        screen->addChild(layer);
        scene->addChild(screen);
        if (c.touchEnabled) {
            layer->setTouchEnabled(true);
        } else {
            dispatcher()->addTargetedDelegate(layer, -5, true);
            keys->addDelegate(layer);
        }
        eng::testing::tap(eng::Point(10, 10));
        EXPECT_EQ(layer->touches, 1);
        // Keeps the layer alive for the checks after the removal. The count is read after this, so
        // the comparison below sees only what the removal changes.
        layer->retain();
        const unsigned int held = layer->retainCount();
        screen->removeFromParentAndCleanup(c.cleanup);
        EXPECT_FALSE(dispatcher()->isRegistered(layer));
        EXPECT_FALSE(keys->isRegistered(layer));
        // Exactly one reference goes, also in the cases registered by hand, where the keypad
        // dispatcher knew the layer too.
        EXPECT_EQ(layer->retainCount(), held - 1) << "the dispatcher let go of it";
        eng::testing::tap(eng::Point(10, 10));
        eng::testing::pressBackKey();
        // Still the one touch from before the removal; a second would mean the tap reached a layer
        // outside the scene.
        EXPECT_EQ(layer->touches, 1);
        EXPECT_EQ(layer->keys, 0);
        // Back in the scene, a touch-enabled layer registers itself again.
        scene->addChild(screen);
        // A registration made by hand is not restored on return; whoever made it has to make it
        // again.
        EXPECT_EQ(dispatcher()->isRegistered(layer), c.touchEnabled);
        // Takes the layer out before the next case, so that its registration does not carry over
        // into the final count.
        screen->removeFromParent();
        layer->release();
    }
    EXPECT_EQ(dispatcher()->delegateCount(), 0u);
}

}  // namespace
