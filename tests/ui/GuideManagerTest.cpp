// The tutorial guide: the overlay over one control, its touch filter, the
// registrations of the tutorial screens and the progress checker.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Dictionary.h"
#include "engine/Integer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/testing/TouchInjector.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideDispatcher.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxCcbControl.h"

namespace {

// A tutorial screen: a menu button at (200, 300), 100 x 50, and a plain node
// anchored at its corner at (600, 300), 100 x 50.
class GuidedScreen : public kxCcbControl, public GuideDispatcher {
public:
    // init() runs while the reference from new is still held; autorelease() then hands that
    // reference to the pool. A screen that nobody adds or retains is therefore deleted at the next
    // frame().
    static GuidedScreen* create() {
        auto* screen = new GuidedScreen;
        screen->init();
        screen->autorelease();
        return screen;
    }
    ~GuidedScreen() override { ++destroyed; }
    // The menu item's own handler is onMenu, while guideButton() hands the guide onButton. Each
    // has its own record, so a test can tell whether the menu or the guide handled a tap.
    bool init() override {
        kxCcbControl::init();
        setTouchEnabled(true);
        button = eng::MenuItem::create(this, eng::menuSelector(&GuidedScreen::onMenu));
        button->setContentSize(eng::Size(100, 50));
        button->setPosition(eng::Point(200, 300));
        addChild(eng::Menu::createWithItem(button));
        plain = eng::Node::create();
        plain->setContentSize(eng::Size(100, 50));
        plain->setPosition(eng::Point(600, 300));
        addChild(plain);
        return true;
    }
    // The step is recorded before the hook runs, because the hook may close this screen or start
    // another guide. allSteps keeps the number even when the screen itself is deleted afterwards.
    void GuideLoop(int step) override {
        steps.push_back(step);
        allSteps.push_back(step);
        if (onStep) onStep(step);
    }
    // Leaving the parent also gives up the registration, which in turn takes down an overlay
    // pointing at this screen. The entry is named by class, not by instance, so removing one
    // GuidedScreen clears the entry even if a second one has replaced it. A plain removeChild() on
    // the layer does not pass through here.
    void removeFromParent() override {
        kxCcbControl::removeFromParent();
        GuideManager::GetInst()->ClearupRegisterGuide("GuidedScreen");
    }
    // The count rises before the base class decides whether to take the touch, so it shows whether
    // a touch got past the overlay at all.
    bool onTouchBegan(eng::Touch* touch) override {
        ++touchesBegan;
        return kxCcbControl::onTouchBegan(touch);
    }
    void onButton(eng::Ref* sender) { taps.push_back(sender); }
    void onMenu(eng::Ref*) { ++menuCalls; }
    // The children are built in init() and not read from a layout, so this hook and the three
    // after it have nothing to bind and decline whatever they are asked.
    bool assignLayoutMember(eng::Ref*, const char*, eng::Node*) override { return false; }
    eng::MenuSelector resolveMenuSelector(eng::Ref*, const char*) override { return nullptr; }
    eng::ControlSelector resolveControlSelector(eng::Ref*, const char*) override { return nullptr; }
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}

    eng::MenuItem* button = nullptr;
    eng::Node* plain = nullptr;
    std::vector<int> steps;
    std::vector<eng::Ref*> taps;
    int menuCalls = 0;
    int touchesBegan = 0;
    // Empty by default. A test sets it to act in the middle of a step, such as closing the screen
    // while the guide is still handling the tap.
    std::function<void(int)> onStep;
    // Every screen's steps and deletions, for screens that may be gone.
    static std::vector<int> allSteps;
    static int destroyed;
};
std::vector<int> GuidedScreen::allSteps;
int GuidedScreen::destroyed = 0;

// Stands in for game code that follows a guide's touches. It copies what each event carries into
// parallel lists, so entry i of targets, phases and touches belongs to the same call; keys holds
// just those of the latest event.
class Listener : public eng::Ref {
public:
    void onTouch(eng::Node* target, eng::Dictionary* event) {
        targets.push_back(target);
        // The phase is required in an event: it is read through a static_cast and used at once.
        // The touch is read with a dynamic_cast instead, so a missing or differently typed object
        // becomes a null entry that a test can check.
        phases.push_back(static_cast<eng::Integer*>(event->objectForKey(std::string("touchevent")))->getValue());
        touches.push_back(dynamic_cast<eng::Touch*>(event->objectForKey(GuideManager::TouchObjectKey())));
        keys = event->stringKeys();
    }
    std::vector<eng::Node*> targets;
    std::vector<int> phases;
    std::vector<eng::Touch*> touches;
    std::vector<std::string> keys;
};

// Starts each test with one screen that is already on the UI layer and numbered for touches, so a
// test can open a guide at once and compare priorities. The tests then drive the guide through
// injected touches and read the outcome from the screen's records.
class GuideManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The counters are static and carry over from the test before, so they are cleared before
        // the new screen is made.
        GuidedScreen::destroyed = 0;
        GuidedScreen::allSteps.clear();
        screen = GuidedScreen::create();
        kxUILayer::GetInst()->addChild(screen);
        kxUILayer::ReSortModalLayer();
        frame();  // the priority pass numbers the screen and its menu
    }
    // These singletons live on between tests in the same process. Deleting them here keeps a
    // leftover overlay, tag or player from reaching the next test, and it happens before the base
    // fixture takes its own state down.
    void TearDown() override {
        GuideManager::DeleteInst();
        cvGuideProcessChecker::DeleteInst();
        kxActorMgr::DeleteInst();
        UiTest::TearDown();
    }
    static GuideManager* guide() { return GuideManager::GetInst(); }
    // The default 1003 is the step that GuideLoop() receives once the tap on the button is done;
    // it is not the step being shown now.
    void guideButton(int next = 1003) {
        guide()->GreateGuide(screen, screen->button, eng::menuSelector(&GuidedScreen::onButton), next);
    }
    GuidedScreen* screen = nullptr;
};

TEST_F(GuideManagerTest, TheOverlayTakesTouchesAtTheScreensPriorityMinus256AfterAHundredthOfASecond) {
    // Read before the guide opens, so the comparison below uses the number the screen had when the
    // overlay was made.
    const int screenPriority = screen->getTouchPriority();
    guideButton();
    EXPECT_EQ(guide()->getParent(), kxUILayer::GetInst());
    EXPECT_EQ(guide()->getZOrder(), 100);
    EXPECT_FALSE(dispatcher()->isRegistered(guide()));  // not before the delay
    EXPECT_EQ(guide()->GetTipsAnimation(), "Animation1");
    ASSERT_NE(guide()->GetTipsArmature(), nullptr);
    EXPECT_EQ(guide()->GetTipsArmature()->getName(), "yindao");
    EXPECT_TRUE(guide()->GetTipsArmature()->hasData());  // the bundled pointer
    EXPECT_TRUE(guide()->GetTipsArmature()->getAnimation()->isLooping());
    EXPECT_EQ(guide()->GetTipsArmature()->getPosition(), eng::Point(200, 300));  // on the button
    frame();  // 1/45 s > 0.01 s
    // A lower number is served earlier, so 256 below the screen puts the overlay ahead of it, as
    // the front place in the delegate order confirms.
    EXPECT_EQ(dispatcher()->getPriority(guide()), screenPriority - 256);
    EXPECT_TRUE(dispatcher()->swallowsTouches(guide()));
    EXPECT_EQ(dispatcher()->delegatesInOrder().front(), guide());

    guide()->SetTipsBoxTarget(screen->plain);  // the pointer moves, the tap's target stays
    EXPECT_EQ(guide()->GetTipsArmature()->getPosition(), eng::Point(600, 300));
    EXPECT_EQ(guide()->GetGuideTarget(), screen->button);
    guide()->ChangeTipAni(2);
    EXPECT_EQ(guide()->GetTipsAnimation(), "Animation2");
    // 7 changes nothing: the pointer keeps the animation chosen by the call with 2.
    guide()->ChangeTipAni(7);
    EXPECT_EQ(guide()->GetTipsAnimation(), "Animation2");

    // A later priority pass (another screen opens) numbers it after the screens: still ahead.
    kxUILayer::GetInst()->addChild(GuidedScreen::create());
    kxUILayer::ReSortModalLayer();
    frame();
    EXPECT_EQ(dispatcher()->delegatesInOrder().front(), guide());
}

TEST_F(GuideManagerTest, ATapThatBeginsOnTheTargetAdvancesTheStep) {
    guideButton();
    frame();
    // The button's box is 100 x 50 around (200, 300), so it spans x 150 to 250 and y 275 to 325,
    // and (210, 310) lies inside. The decision falls here at the start of the touch, which is why
    // the release at (900, 600) still counts as a tap.
    eng::testing::touchBegan(eng::Point(210, 310));
    EXPECT_TRUE(screen->button->isSelected());
    EXPECT_TRUE(GuideManager::IsTouchOnTarget());
    eng::testing::touchMoved(eng::Point(900, 600));  // where it ends does not matter
    eng::testing::touchEnded(eng::Point(900, 600));
    // The guide passes its target as the sender, just as the menu would have done.
    EXPECT_EQ(screen->taps, (std::vector<eng::Ref*>{screen->button}));
    EXPECT_EQ(screen->steps, (std::vector<int>{1003}));
    EXPECT_EQ(screen->menuCalls, 0);  // the guide ran the handler; the menu never saw the touch
    EXPECT_FALSE(screen->button->isSelected());
    EXPECT_EQ(guide()->getParent(), nullptr);
    EXPECT_FALSE(dispatcher()->isRegistered(guide()));
    // The overlay is gone: the screen's own button works again.
    eng::testing::tap(eng::Point(200, 300));
    EXPECT_EQ(screen->menuCalls, 1);
}

TEST_F(GuideManagerTest, AnyOtherTouchIsSwallowed) {
    guideButton();
    frame();
    // Taken before the taps, so the later comparison shows that none of them reached the screen.
    const int began = screen->touchesBegan;
    // (250, 300) lies on the right edge, 200 + 50, and (200, 325) on the top edge, 300 + 25. The
    // box excludes its borders, so both count as misses, like the point far away.
    for (eng::Point p : {eng::Point(100, 100), eng::Point(250, 300), eng::Point(200, 325)}) {
        eng::testing::tap(p);  // elsewhere, and on the edges of the strict box
    }
    eng::testing::touchBegan(eng::Point(900, 600));  // begins off the target, ends on it
    eng::testing::touchEnded(eng::Point(200, 300));
    EXPECT_TRUE(screen->taps.empty());
    EXPECT_TRUE(screen->steps.empty());
    EXPECT_EQ(screen->menuCalls, 0);
    EXPECT_EQ(screen->touchesBegan, began);
    EXPECT_EQ(guide()->getParent(), kxUILayer::GetInst());

    // The box is centred on the position whatever the anchor, and unscaled.
    guide()->GreateGuide(screen, screen->plain, nullptr, 7);  // anchor (0, 0) at (600, 300)
    frame();
    // The box around (600, 300) spans x 550 to 650 and y 275 to 325. Were the scale of 3 applied,
    // it would span 450 to 750 and 225 to 375 and would take in (690, 340), so the miss below
    // shows that scale is ignored.
    screen->plain->setScale(3.0f);
    eng::testing::tap(eng::Point(690, 340));  // inside the node's own rectangle, outside the box
    EXPECT_TRUE(screen->steps.empty());
    // This point is left of and below the node's own corner at (600, 300), yet within the box,
    // since 550 < 560 < 650 and 275 < 280 < 325.
    eng::testing::tap(eng::Point(560, 280));  // inside the box; no handler: only the next step
    EXPECT_EQ(screen->steps, (std::vector<int>{7}));
    EXPECT_TRUE(screen->taps.empty());
}

// Two filters apply here. Moves are passed on wherever the touch began, while began and ended are
// passed on just for a touch that began on the target. After such an ending the listener is
// forgotten.
TEST_F(GuideManagerTest, TheListenerHearsTheTouchUntilItsEnd) {
    // Lives on the stack, so it is destroyed when the body returns, before TearDown() deletes the
    // guide.
    Listener listener;
    guideButton();
    guide()->AddTouchEventListener(&listener,
                                   static_cast<GuideManager::ListenerCallback>(&Listener::onTouch));
    frame();
    eng::testing::touchBegan(eng::Point(900, 600));  // off the target: its began and end reach no listener
    eng::testing::touchMoved(eng::Point(905, 600));
    eng::testing::touchEnded(eng::Point(905, 600));
    EXPECT_EQ(listener.phases, (std::vector<int>{FIGURE_TOUCH_MOVED}));
    listener.phases.clear();

    eng::testing::touchBegan(eng::Point(200, 300));
    eng::testing::touchMoved(eng::Point(202, 300));
    eng::testing::touchEnded(eng::Point(202, 300));
    EXPECT_EQ(listener.phases, (std::vector<int>{FIGURE_TOUCH_BEGAN, FIGURE_TOUCH_MOVED, FIGURE_TOUCH_ENDED}));
    EXPECT_EQ(listener.keys, (std::vector<std::string>{"touchevent", GuideManager::TouchObjectKey()}));
    // The text of a type name differs between compilers, so the key is compared with typeid and
    // never written out as a literal.
    EXPECT_EQ(GuideManager::TouchObjectKey(), typeid(eng::Touch).name());
    EXPECT_NE(listener.touches.back(), nullptr);
    EXPECT_EQ(listener.targets.back(), screen->button);

    // Cleared after the end: the next guide's touches do not reach it.
    guideButton();
    frame();
    eng::testing::tap(eng::Point(200, 300));
    // The three phases are those of the earlier touch. The list was not cleared in between, so a
    // listener that was still attached would have made it longer.
    EXPECT_EQ(listener.phases.size(), 3u);
}

// Registering calls the screen's GuideLoop() at once with the given step, and ExecuteGuide() later
// finds the screen by the same name. One name holds one screen, so the latest registration wins.
TEST_F(GuideManagerTest, ScreensRegisterByClassNameAndReceiveTheirSteps) {
    guide()->AddRegisterGuide(screen, "GuidedScreen", GUIDE_STEP_OPENED);
    EXPECT_EQ(screen->steps, (std::vector<int>{0}));
    guide()->ExecuteGuide("GuidedScreen", GUIDE_STEP_SHOW);
    EXPECT_EQ(screen->steps, (std::vector<int>{0, 1002}));
    guide()->ExecuteGuide("Nobody", 5);  // nothing
    guide()->AddRegisterGuide(eng::Layer::create(), "PlainLayer", 0);  // not a tutorial screen: nothing

    // Not added to any layer: the pool alone keeps it alive, which is enough because no frame()
    // runs in the rest of this test.
    GuidedScreen* second = GuidedScreen::create();
    guide()->AddRegisterGuide(second, "GuidedScreen", 0);  // replaces the first
    guide()->ExecuteGuide("GuidedScreen", 9);
    EXPECT_EQ(screen->steps, (std::vector<int>{0, 1002}));
    EXPECT_EQ(second->steps, (std::vector<int>{0, 9}));
    guide()->ClearupRegisterGuide("GuidedScreen");
    guide()->ClearupRegisterGuide("GuidedScreen");  // not registered: nothing
    guide()->ExecuteGuide("GuidedScreen", 10);
    EXPECT_EQ(second->steps.size(), 2u);
    EXPECT_EQ(guide()->GetRegisteredGuide("GuidedScreen"), nullptr);
}

// Covers re-entry: the step handler runs inside the tap that ends the first guide, and it opens a
// second guide there. Finishing the first tap must not take down the overlay that was just set on
// the new control.
TEST_F(GuideManagerTest, AStepCanCloseTheScreenAndGuideTheNextControl) {
    screen->retain();  // the step below closes it
    guide()->AddRegisterGuide(screen, "GuidedScreen", 0);
    GuidedScreen* next = GuidedScreen::create();
    kxUILayer::GetInst()->addChild(next);
    // Set after the registration, so the step 0 sent by AddRegisterGuide() does not pass through
    // it. The captures are references to locals, so the hook must not run once the body has
    // returned.
    screen->onStep = [&](int step) {
        if (step != 1003) return;
        screen->removeFromParent();  // the tapped handler closed the screen
        guide()->GreateGuide(next, next->plain, nullptr, 1004);
    };
    guideButton();
    frame();
    eng::testing::tap(eng::Point(200, 300));
    EXPECT_EQ(screen->steps, (std::vector<int>{0, 1003}));
    EXPECT_EQ(guide()->GetGuideTarget(), next->plain);
    EXPECT_EQ(guide()->getParent(), kxUILayer::GetInst());
    frame();
    eng::testing::tap(eng::Point(600, 300));
    EXPECT_EQ(next->steps, (std::vector<int>{1004}));
    screen->release();
}

TEST_F(GuideManagerTest, TheGuidedScreenIsKeptUntilTheGuideLetsItGo) {
    // A screen that closes (and is no longer held by anything else) while the
    // guide points at it: the guide's tap still reaches a live screen.
    guideButton();
    frame();
    // Holds the screen through the removal, so that the release below is the moment when the test
    // and the layer have both let go.
    screen->retain();
    kxUILayer::GetInst()->removeChild(screen);  // closed without leaving the registrations
    screen->release();
    frame();  // the pool drains: only the guide holds it now
    EXPECT_EQ(GuidedScreen::destroyed, 0);
    eng::testing::tap(eng::Point(200, 300));
    // Read from the static list, because the tap may have ended the last hold on the screen and
    // its own members could be gone.
    EXPECT_EQ(GuidedScreen::allSteps, (std::vector<int>{1003}));
    frame();
    EXPECT_EQ(GuidedScreen::destroyed, 1);  // let go after the tap
}

TEST_F(GuideManagerTest, AClosingGuidedScreenTakesTheOverlayAlong) {
    guide()->AddRegisterGuide(screen, "GuidedScreen", 0);
    guideButton();
    frame();
    // The overlay goes by way of the override in GuidedScreen: it clears the registration, and the
    // guide drops the target that belongs to that screen.
    screen->removeFromParent();  // leaves the registrations
    EXPECT_EQ(guide()->getParent(), nullptr);
    EXPECT_FALSE(dispatcher()->isRegistered(guide()));
    EXPECT_EQ(guide()->GetGuideScreen(), nullptr);
    frame();
    EXPECT_EQ(GuidedScreen::destroyed, 1);

    // Closing all screens (a stage change) closes the overlay too and lets its screen go.
    GuidedScreen* other = GuidedScreen::create();
    kxUILayer::GetInst()->addChild(other);
    // This screen was never registered, so no entry in the registrations is there to bring the
    // overlay down; closing all screens has to do it.
    guide()->GreateGuide(other, other->button, nullptr, 1);
    frame();
    kxUIMgr::CloseAllUI();
    EXPECT_EQ(guide()->getParent(), nullptr);
    EXPECT_EQ(guide()->GetGuideScreen(), nullptr);
    frame();
    EXPECT_EQ(GuidedScreen::destroyed, 2);
}

// One question to IsCheckIfProcessFinish() and the answer expected for the player that is logged
// in at that moment.
struct TagCase {
    int tag;
    bool finished;
};

class GuideProcessCheckerTest : public UiTest {
protected:
    void TearDown() override {
        cvGuideProcessChecker::DeleteInst();
        kxActorMgr::DeleteInst();
        UiTest::TearDown();
    }
    // Logs in a player holding the given tasks, each pair being task id and task state. In the
    // tables below, state 2 marks the current task and 1 one that is not current. To change
    // players within a test, delete kxActorMgr first, so the earlier player and its tasks are
    // gone.
    static kxPlayer* logIn(const std::vector<std::pair<int, int>>& tasks) {
        kxPlayer* player = kxPlayer::Create();
        player->setActorId(8);
        for (const auto& t : tasks) {
            kxTask* task = kxTask::Create();
            task->setTaskId(t.first);
            task->setTaskState(t.second);
            player->AddTask(task);
        }
        kxActorMgr::GetInst()->AddPlayer(player);
        return player;
    }
    // Uses EXPECT, so one wrong tag does not hide the rest, and the message names the setting and
    // tag that failed.
    static void expectTags(const std::vector<TagCase>& cases, const char* setting) {
        for (const TagCase& c : cases) {
            EXPECT_EQ(cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(c.tag), c.finished)
                << setting << ", tag " << c.tag;
        }
    }
};

// Two readings share one method. A task's tag gives false while that task is in state 2, and true
// when it is in state 1 or absent. Tag 1 turns the other way: true while a tutorial task is
// current, false with no tasks or with just 108017 current. Without a player both give true, but
// 108020 gives false.
TEST_F(GuideProcessCheckerTest, WhetherATutorialStepApplies) {
    expectTags({{1, true}, {108003, true}, {108020, false}}, "no player");
    logIn({{108003, 2}, {108010, 1}});
    expectTags({{1, true}, {108003, false}, {108010, true}, {108005, true}}, "108003 current, 108010 not");
    kxActorMgr::DeleteInst();
    logIn({{108017, 2}});
    expectTags({{1, false}, {108017, false}}, "only 108017 current");
    kxActorMgr::DeleteInst();
    logIn({});
    expectTags({{1, false}, {108001, true}}, "no tasks");
}

// Both conditions must hold. Task 108017 in state 2 fails although it is the current one, because
// it does not count as a tutorial under way; 108008 in state 1 fails although 108011 keeps the
// tutorial going.
TEST_F(GuideProcessCheckerTest, AScreensTutorialRunsWhileTheTutorialIsUnderWayAndItsTaskIsTheCurrentStep) {
    struct Case {
        const char* setting;
        // False means nobody is logged in, which is a different case from a player whose task list
        // is empty.
        bool player;
        std::vector<std::pair<int, int>> tasks;
        int task;
        bool current;
    } cases[] = {
        {"no player", false, {}, 108011, false},
        {"108011 current", true, {{108011, 2}}, 108011, true},
        {"108011 current, asked for 108008", true, {{108011, 2}, {108008, 1}}, 108008, false},
        {"108003 current, 108011 not", true, {{108003, 2}, {108011, 1}}, 108011, false},
        {"only 108017 current: no tutorial under way", true, {{108017, 2}}, 108017, false},
        {"no tasks", true, {}, 108011, false},
    };
    for (const Case& c : cases) {
        // Drops the player of the case before, so its tasks cannot answer for this one; on the
        // first pass there is none to drop.
        kxActorMgr::DeleteInst();
        if (c.player) logIn(c.tasks);
        EXPECT_EQ(cvGuideProcessChecker::GetInst()->IsGuideTaskCurrent(c.task), c.current) << c.setting;
    }
}

TEST_F(GuideProcessCheckerTest, OnlyTag108020IsReadFromTheTags) {
    // By the rule for other tasks, state 2 would give false. The true that follows AddProcessTag()
    // can therefore come from the tag alone.
    logIn({{108020, 2}});
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    EXPECT_FALSE(checker->IsCheckIfProcessFinish(108020));
    checker->AddProcessTag(108020);
    checker->AddProcessTag(108020);  // again: replaces
    EXPECT_TRUE(checker->IsCheckIfProcessFinish(108020));
    checker->AddProcessTag(108003);  // other tags are kept but not read
    EXPECT_TRUE(checker->HasProcessTag(108003));
    checker->AddProcessTag(GUIDE_TAG_ANY_ACTIVE);
    checker->EndGuide();
    EXPECT_FALSE(checker->HasProcessTag(GUIDE_TAG_ANY_ACTIVE));
    // One removal undoes two additions: tags are a set and are not counted.
    checker->RemoveProcessTag(108020);
    EXPECT_FALSE(checker->IsCheckIfProcessFinish(108020));
}

}  // namespace
