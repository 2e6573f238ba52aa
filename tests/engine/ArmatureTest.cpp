// Armatures: the data manager, bones and displays, and the animation player's
// events at the times the description gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/testing/ArmatureBuilder.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

using eng::Armature;
using eng::MovementEventType;

// The expected frame numbers follow from this length: a time t is reached in the first frame n
// with n / 45 >= t. So 0.4 s is frame 18 and 0.8 s is frame 36, while 0.5 s is 22.5 frames and is
// reached in frame 23.
const float kFrame = 1.0f / 45.0f;

// Writes down every event with the frame it came in.
class Recorder : public eng::Node {
public:
    static Recorder* create() {
        Recorder* r = new Recorder;
        r->autorelease();
        return r;
    }
    // The event is written down before the hook runs, so it is on record even when the hook plays
    // another movement or removes the armature.
    void onMovement(Armature* armature, MovementEventType type, const std::string& movement) {
        // Indexed by the numeric value of the event type, so the names have to stay in the order
        // of the enum.
        static const char* names[] = {"START", "COMPLETE", "LOOP_COMPLETE"};
        events.push_back(std::to_string(frame()) + " " + names[static_cast<int>(type)] + " " + movement);
        lastArmature = armature;
        if (onEvent) onEvent(armature, type, movement);
    }
    // A dash stands in for a missing bone. The event's own time goes into a separate list that
    // holds frame events alone, so its indexes do not match those of events.
    void onFrame(eng::Bone* bone, const std::string& event, float eventTime, float) {
        events.push_back(std::to_string(frame()) + " " + event + "@" + (bone ? bone->getName() : "-"));
        eventTimes.push_back(eventTime);
    }
    // Runs only after scheduleUpdate has been called on the recorder, which one test does to
    // compare the order within a frame.
    void update(float) override { events.push_back(std::to_string(frame()) + " update"); }
    // During a frame the director's total still counts the finished frames, so adding 1 gives the
    // number of the frame in progress, starting from 1.
    static unsigned long long frame() { return eng::Director::getInstance()->getTotalFrames() + 1; }

    // Movement and frame events go into the same list, which lets a test check their order against
    // each other.
    void listen(Armature* armature) {
        armature->getAnimation()->setMovementEventCallFunc(this, eng::movementEventSelector(&Recorder::onMovement));
        armature->getAnimation()->setFrameEventCallFunc(this, eng::frameEventSelector(&Recorder::onFrame));
    }

    std::vector<std::string> events;
    std::vector<float> eventTimes;
    Armature* lastArmature = nullptr;
    // Lets a test act from inside a movement event. It stays set until it is replaced, so it also
    // applies to armatures that are listened to later.
    std::function<void(Armature*, MovementEventType, const std::string&)> onEvent;
};

// Writes one description file with the armatures "fox" and "spark" before each test but leaves
// loading it to the test. The recorder is kept alive by the fixture, so it can listen without
// being on the scene.
class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        recorder = Recorder::create();
        // The recorder is autoreleased and in most tests has no parent, so without this reference
        // it would not last through the frames.
        recorder->retain();
        eng::testing::ArmatureBuilder file;
        // Calls attach to what was named last: bones and movements to the latest armature, events
        // and keys to the latest movement. "tail" is given no size and so gets no display.
        // "attack01" has events at its very start and end and two at the same time, the places
        // where ordering matters.
        file.armature("fox", eng::Size(120, 170))
            .bone("body", eng::Point(0, 10), eng::Size(120, 160))
            .bone("number", eng::Point(0, 150), eng::Size(40, 20), "body")
            .bone("tail", eng::Point(-50, 20), "body")
            .movement("stand", 1.0, true)
            .event(0.5, "body", "blink")
            .movement("attack01", 0.8)
            .event(0.0, "body", "swing")
            .event(0.4, "body", "hit")
            .event(0.4, "tail", "whip")
            .event(0.8, "body", "end")
            .movement("instant", 0.0)
            .armature("spark")
            .bone("main_bone", eng::Point(0, 0), eng::Size(10, 10))
            .movement("send", 0.5, true)
            .key("main_bone", 0.0, eng::Point(0, 0))
            .key("main_bone", 0.5, eng::Point(400, 40));
        folders.writeResource("img/monster/action/fox.ExportJson", file.json());
    }
    void TearDown() override {
        // Given back before the base class tears the engine down.
        recorder->release();
        EngineTest::TearDown();
    }
    // Returns a value, so it has to use EXPECT, as ASSERT needs a void function. It may be called
    // repeatedly in one test, since adding a file that is already there succeeds. The recorder is
    // attached before the caller plays anything, so the start event is not missed.
    Armature* foxOnScene() {
        EXPECT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("img/monster/action/fox.ExportJson"));
        Armature* fox = Armature::create("fox");
        scene->addChild(fox);
        recorder->listen(fox);
        return fox;
    }

    eng::testing::TempFolders folders;
    eng::Scene* scene = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(ArmatureTest, TheDataManagerAddsRemovesAndPurgesFiles) {
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    // Set up before the first call and checked at the very end, so a single logged line from any
    // step in between fails the test.
    eng::testing::LogCapture log;
    const std::string path = "img/monster/action/fox.ExportJson";
    EXPECT_TRUE(data->addArmatureFileInfo(path));
    EXPECT_TRUE(data->addArmatureFileInfo(folders.resourceRoot() + path));  // the same file: nothing more
    EXPECT_TRUE(data->isFileAdded(path));
    // The relative and the absolute path count as one file, so the total stays at "fox" and
    // "spark".
    EXPECT_EQ(data->armatureCount(), 2u);
    std::shared_ptr<const eng::ArmatureData> fox = data->getArmatureData("fox");
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->bones.size(), 3u);
    ASSERT_NE(fox->movement("attack01"), nullptr);
    EXPECT_DOUBLE_EQ(fox->movement("attack01")->duration, 0.8);
    EXPECT_FALSE(fox->movement("attack01")->loop);
    EXPECT_TRUE(fox->movement("stand")->loop);

    // A second file naming "fox" takes the name; dropping the first keeps it.
    eng::testing::ArmatureBuilder other;
    other.armature("fox").movement("run", 0.6, true);
    folders.writeResource("img/monster/action/fox2.ExportJson", other.json());
    EXPECT_TRUE(data->addArmatureFileInfo("img/monster/action/fox2.ExportJson"));
    // The first file now answers for "spark" alone, because "fox" belongs to the file that was
    // added last.
    data->removeArmatureFileInfo(path);
    EXPECT_FALSE(data->isFileAdded(path));
    EXPECT_EQ(data->getArmatureData("spark"), nullptr);
    ASSERT_NE(data->getArmatureData("fox"), nullptr);
    EXPECT_NE(data->getArmatureData("fox")->movement("run"), nullptr);
    EXPECT_NE(fox->movement("attack01"), nullptr);  // data handed out stays whole

    // Removing a file that was not added is no error and logs nothing.
    data->removeArmatureFileInfo("img/never/added.ExportJson");
    data->purge();
    EXPECT_EQ(data->armatureCount(), 0u);
    EXPECT_TRUE(data->addedFiles().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ArmatureTest, AFileThatDoesNotFitIsRefusedWholeWithOneLine) {
    // One broken description: a label for failure messages, the file's text, and a part of the log
    // line it has to produce.
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    } cases[] = {
        {"not-json", "{\"armatures\": [", "bad1.ExportJson:1: not JSON"},
        {"no-list", "{}", "no \"armatures\" list"},
        {"unknown-key", R"({"armatures": [{"name": "a", "colour": 1}]})", "unknown key \"colour\""},
        {"no-name", R"({"armatures": [{"bones": []}]})", "no \"name\""},
        {"twice", R"({"armatures": [{"name": "a"}, {"name": "a"}]})", "\"a\" is given twice"},
        {"late-parent", R"({"armatures": [{"name": "a", "bones": [{"name": "b", "parent": "c"}, {"name": "c"}]}]})",
         "parent \"c\" is not an earlier bone"},
        {"no-duration", R"({"armatures": [{"name": "a", "movements": [{"name": "m"}]}]})", "no \"duration\""},
        {"negative", R"({"armatures": [{"name": "a", "movements": [{"name": "m", "duration": -1}]}]})", "negative"},
        {"late-event",
         R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "duration": 1, "events": [{"time": 2, "bone": "b", "name": "hit"}]}]}]})",
         "outside the movement"},
        {"event-bone",
         R"({"armatures": [{"name": "a", "movements": [{"name": "m", "duration": 1, "events": [{"time": 0, "bone": "x", "name": "hit"}]}]}]})",
         "bone \"x\" is not a bone"},
        {"keys-back",
         R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "duration": 1, "frames": {"b": [{"time": 0.5}, {"time": 0.2}]}}]}]})",
         "do not grow"},
        {"loop-text", R"({"armatures": [{"name": "a", "movements": [{"name": "m", "duration": 1, "loop": "yes"}]}]})",
         "\"loop\" is not true or false"},
        {"bad-size", R"({"armatures": [{"name": "a", "size": [1]}]})", "\"size\" is not [width, height]"},
    };
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    int i = 0;
    for (const Case& c : cases) {
        // Each case has its own path, so no earlier refusal can influence it. The counter is
        // raised before use, which gives the first case the "bad1" that its expected text
        // contains.
        const std::string path = "fx/bad" + std::to_string(++i) + ".ExportJson";
        folders.writeResource(path, c.content);
        // Created inside the loop so that the count of exactly one line covers this case alone.
        eng::testing::LogCapture log;
        EXPECT_FALSE(data->addArmatureFileInfo(path)) << c.name;
        // Fatal because the next check reads the first line.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.expected), std::string::npos) << c.name << ": " << log.lines()[0];
        EXPECT_FALSE(data->isFileAdded(path));
    }
    // Nothing may be kept from a refused file, not even its good parts: in the "twice" case the
    // first "a" would have been fine by itself.
    EXPECT_EQ(data->armatureCount(), 0u);
    eng::testing::LogCapture log;
    EXPECT_FALSE(data->addArmatureFileInfo("img/monster/action/missing.ExportJson"));
    EXPECT_TRUE(log.contains("missing.ExportJson: the file cannot be read"));
}

TEST_F(ArmatureTest, AnAsynchronousAddCompletesOnALaterFrameAndCallsBackEvenWhenTheFileIsMissing) {
    // Derives from Ref because the manager holds the target of a pending load.
    struct Progress : eng::Ref {
        void done(float share) { shares.push_back(share); }
        std::vector<float> shares;
    };
    Progress* progress = new Progress;
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    data->addArmatureFileInfoAsync("img/monster/action/fox.ExportJson", progress,
                                   eng::scheduleSelector(&Progress::done));
    data->addArmatureFileInfoAsync("img/monster/action/missing.ExportJson", progress,
                                   eng::scheduleSelector(&Progress::done));
    // One reference from new and one for each of the two pending loads.
    EXPECT_EQ(progress->retainCount(), 3u);  // held until called back
    // Nothing is loaded inside the asynchronous call itself, even though the file is there.
    EXPECT_EQ(data->getArmatureData("fox"), nullptr);
    eng::testing::LogCapture log;
    eng::testing::stepFrames(1, kFrame);
    EXPECT_NE(data->getArmatureData("fox"), nullptr);
    EXPECT_TRUE(log.contains("missing.ExportJson: the file cannot be read"));
    // The argument is the share of requested loads that are finished, 1 of 2 and then 2 of 2. The
    // missing file counts as finished too, so a progress display still reaches the end.
    EXPECT_EQ(progress->shares, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(progress->retainCount(), 1u);

    // A load asked for from its own callback comes a frame later.
    data->addArmatureFileInfoAsync("img/monster/action/fox.ExportJson", progress,
                                   eng::scheduleSelector(&Progress::done));
    eng::testing::stepFrames(1, kFrame);
    // A file that was added earlier still gets its callback, again on the following frame.
    EXPECT_EQ(progress->shares.size(), 3u);
    EXPECT_FLOAT_EQ(progress->shares.back(), 1.0f);
    progress->release();
}

TEST_F(ArmatureTest, AnArmatureHasTheBonesAndDisplaysOfItsDescription) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("img/monster/action/fox.ExportJson");
    Armature* fox = Armature::create("fox");
    EXPECT_TRUE(fox->hasData());
    EXPECT_EQ(fox->getName(), "fox");
    EXPECT_EQ(fox->getContentSize(), eng::Size(120, 170));
    EXPECT_EQ(fox->getAnchorPoint(), eng::Point(0, 0));
    eng::Bone* body = fox->getBone("body");
    eng::Bone* number = fox->getBone("number");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(fox->getBone("wing"), nullptr);
    EXPECT_EQ(body->getParent(), fox);
    // The description's parent is a bone and is asked for with getParentBone. That is separate
    // from getParent, which for "body" gives the armature.
    EXPECT_EQ(number->getParentBone(), body);
    EXPECT_EQ(number->getArmature(), fox);
    ASSERT_NE(number->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(number->getDisplayRenderNode()->getContentSize(), eng::Size(40, 20));
    // "tail" has no size in the description, so there is a bone to move but nothing to show.
    EXPECT_EQ(fox->getBone("tail")->getDisplayRenderNode(), nullptr);
    fox->setPosition(300, 200);
    // The offsets add up along the chain: x is 300, and y is 200 for the armature, 10 for "body"
    // and 150 for "number", together 360.
    EXPECT_EQ(number->getDisplayRenderNode()->convertToWorldSpaceAR(eng::Point()), eng::Point(300, 360));
    fox->setScaleX(-1.0f);  // mirrored
    // The anchor lies at the origin, so mirroring turns the tail's offset of -50 into +50 and x
    // becomes 350. The height is not mirrored: 200 + 10 + 20 = 230.
    EXPECT_EQ(fox->getBone("tail")->convertToWorldSpaceAR(eng::Point()), eng::Point(350, 230));

    // A label replaces the shown display at once; other indexes wait to be shown.
    eng::Label* digits = eng::Label::create("550", "Arial", 20);
    number->addDisplay(digits, 0);
    EXPECT_EQ(number->getDisplayRenderNode(), digits);
    EXPECT_EQ(digits->getParent(), number);
    eng::Sprite* other = eng::Sprite::create();
    number->addDisplay(other, 1);
    // Index 1 is stored but does not replace the display at index 0, which is the one being shown.
    EXPECT_EQ(number->getDisplayRenderNode(), digits);
    number->changeDisplayWithIndex(1, true);
    EXPECT_EQ(number->getDisplayRenderNode(), other);
    // The hidden display loses its parent but stays in the bone's list, which is why it can be
    // shown again below.
    EXPECT_EQ(digits->getParent(), nullptr);
    // An index of -1 shows nothing, while the stored displays remain.
    number->changeDisplayWithIndex(-1, false);
    EXPECT_EQ(number->getDisplayRenderNode(), nullptr);
    number->changeDisplayWithIndex(7, false);  // no display there: ignored
    EXPECT_EQ(number->getCurrentDisplayIndex(), -1);
    number->changeDisplayWithIndex(0, false);
    EXPECT_EQ(number->getDisplayRenderNode(), digits);
    EXPECT_EQ(number->getDisplayCount(), 2);
}

TEST_F(ArmatureTest, ColourAndOpacityReachTheBonesAndTheirDisplays) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("img/monster/action/fox.ExportJson");
    Armature* fox = Armature::create("fox");
    eng::Bone* number = fox->getBone("number");
    // A bone with a size gets a sprite as its display, and the cast makes its colour and opacity
    // readable.
    auto* picture = dynamic_cast<eng::Sprite*>(number->getDisplayRenderNode());
    ASSERT_NE(picture, nullptr);
    fox->setColor(eng::Color3B(125, 125, 125));  // darkened
    EXPECT_EQ(fox->getBone("body")->getDisplayedColor(), eng::Color3B(125, 125, 125));
    EXPECT_EQ(number->getDisplayedColor(), eng::Color3B(125, 125, 125));
    EXPECT_EQ(picture->getColor(), eng::Color3B(125, 125, 125));
    // The armature goes back to white so that its dark colour does not mix with the tint of the
    // single bone.
    fox->setColor(eng::Color3B::white());
    number->updateDisplayedColor(eng::Color3B(0, 255, 0));  // a tint of the bone itself
    number->setColor(eng::Color3B(0, 255, 0));
    EXPECT_EQ(number->getDisplayedColor(), eng::Color3B(0, 255, 0));
    EXPECT_EQ(picture->getColor(), eng::Color3B(0, 255, 0));
    // "number" hangs from "body", but a tint on the child does not travel up to its parent bone.
    EXPECT_EQ(fox->getBone("body")->getDisplayedColor(), eng::Color3B::white());
    fox->setOpacity(128);
    // The bone's own opacity is still full, so the armature's value arrives unchanged.
    EXPECT_EQ(number->getDisplayedOpacity(), 128);
    EXPECT_EQ(picture->getOpacity(), 128);
}

TEST_F(ArmatureTest, EventsComeAtTheDescribedTimesThroughTheScheduler) {
    Armature* fox = foxOnScene();
    fox->getAnimation()->play("attack01");
    EXPECT_TRUE(recorder->events.empty());  // nothing from inside play
    EXPECT_TRUE(fox->getAnimation()->isPlaying());
    EXPECT_EQ(fox->getAnimation()->getCurrentMovementID(), "attack01");
    // Four frames more than the movement needs, to show that nothing follows its end.
    eng::testing::stepFrames(40, kFrame);
    // 0.4 s is frame 18 of 1/45 s, 0.8 s frame 36; the events at 0.4 keep the file's order.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"1 START attack01", "1 swing@body", "18 hit@body",
                                                          "18 whip@tail", "36 end@body", "36 COMPLETE attack01"}));
    // Index 1 is "hit": "swing" at 0.0 comes first, and movement events add no time to this list.
    EXPECT_FLOAT_EQ(recorder->eventTimes[1], 0.4f);
    EXPECT_TRUE(fox->getAnimation()->isComplete());
    EXPECT_FALSE(fox->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, TheLoopArgumentAndTheDescriptionsDefault) {
    struct Case {
        const char* movement;
        // The last argument of play: -1 takes the description's own setting, 0 plays once and 1
        // repeats.
        int loop;
        std::vector<std::string> expected;  // over 100 frames
    } cases[] = {
        {"stand", -1,
         {"1 START stand", "23 blink@body", "45 LOOP_COMPLETE stand", "68 blink@body", "90 LOOP_COMPLETE stand"}},
        {"stand", 0, {"1 START stand", "23 blink@body", "45 COMPLETE stand"}},
        {"attack01", 1,
         {"1 START attack01", "1 swing@body", "18 hit@body", "18 whip@tail", "36 end@body", "36 LOOP_COMPLETE attack01",
          "36 swing@body", "54 hit@body", "54 whip@tail", "72 end@body", "72 LOOP_COMPLETE attack01", "72 swing@body",
          "90 hit@body", "90 whip@tail"}},
        {"instant", -1, {"1 START instant", "1 COMPLETE instant"}},
    };
    // Later passes count from the start of the first one, so half frames do not pile up: the
    // second blink of "stand" is due at 1.5 s, which is 67.5 frames and therefore frame 68. For a
    // looping "attack01" frame 36 closes one pass and opens the next, so "end", LOOP_COMPLETE and
    // the new "swing" share that frame. "instant" has no length and completes in its first frame.
    for (const Case& c : cases) {
        Armature* fox = foxOnScene();
        recorder->events.clear();
        fox->getAnimation()->play(c.movement, -1, -1, c.loop);
        eng::Director* director = eng::Director::getInstance();
        // The frame total runs on from case to case, so each case subtracts the total it began
        // with.
        const unsigned long long start = director->getTotalFrames();
        std::vector<std::string> seen;
        for (int i = 0; i < 100; ++i) {
            eng::testing::stepFrames(1, kFrame);
            for (const std::string& e : recorder->events) {
                // Frame numbers relative to this case.
                const unsigned long long at = std::stoull(e.substr(0, e.find(' ')));
                seen.push_back(std::to_string(at - start) + e.substr(e.find(' ')));
            }
            recorder->events.clear();
        }
        EXPECT_EQ(seen, c.expected) << c.movement << " loop " << c.loop;
        // Otherwise this armature would go on reporting to the recorder shared with the next case.
        fox->removeFromParent();
    }
}

TEST_F(ArmatureTest, TheSchedulersTimeScaleSpeedsMovementsUp) {
    Armature* fox = foxOnScene();
    // Each frame now counts for 2/45 s, so 0.4 s is reached in frame 9 and 0.8 s in frame 18.
    eng::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    fox->getAnimation()->play("attack01");
    eng::testing::stepFrames(18, kFrame);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"1 START attack01", "1 swing@body", "9 hit@body",
                                                          "9 whip@tail", "18 end@body", "18 COMPLETE attack01"}));
}

TEST_F(ArmatureTest, PauseHoldsTheMovementResumeGoesOnAndStopEndsItQuietly) {
    Armature* fox = foxOnScene();
    eng::ArmatureAnimation* animation = fox->getAnimation();
    animation->play("attack01");
    animation->pause();  // before the start is reported
    eng::testing::stepFrames(30, kFrame);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(animation->isPaused());
    EXPECT_FALSE(animation->isPlaying());
    animation->resume();
    // These are frames 31 to 40, so the movement stands at 10/45 s when it is paused again.
    eng::testing::stepFrames(10, kFrame);
    animation->pause();
    eng::testing::stepFrames(100, kFrame);
    animation->resume();
    // The pause has taken the count to 140. "hit" is due after 18 played frames, 10 before the
    // pause and 8 after it, which is frame 148.
    eng::testing::stepFrames(8, kFrame);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"31 START attack01", "31 swing@body", "148 hit@body",
                                                          "148 whip@tail"}));
    recorder->events.clear();
    // Ends the movement without a COMPLETE event and keeps its name as the current one.
    animation->stop();
    eng::testing::stepFrames(60, kFrame);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentMovementID(), "attack01");
    animation->play("stand");  // playing again lifts everything
    // The 60 frames after the stop end at 208, so the new movement reports its start in frame 209.
    eng::testing::stepFrames(1, kFrame);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"209 START stand"}));
}

TEST_F(ArmatureTest, AMissingMovementOrArmatureLogsAndPlaysNothing) {
    Armature* fox = foxOnScene();
    fox->getAnimation()->play("stand");
    eng::testing::LogCapture log;
    fox->getAnimation()->play("fly");
    EXPECT_EQ(log.count("armature \"fox\": no movement \"fly\""), 1u);
    EXPECT_FALSE(fox->getAnimation()->hasMovement("fly"));
    EXPECT_TRUE(fox->getAnimation()->hasMovement("stand"));
    // Asking for an unknown movement also ends the one that was set to play, and unlike stop it
    // clears the current name. That is why "stand" reports nothing in the frames below.
    EXPECT_FALSE(fox->getAnimation()->isPlaying());
    EXPECT_EQ(fox->getAnimation()->getCurrentMovementID(), "");
    eng::testing::stepFrames(60, kFrame);
    EXPECT_TRUE(recorder->events.empty());

    log.clear();
    Armature* ghost = Armature::create("ghost");
    // An unknown name still gives a usable armature, only without data, bones or movements, so the
    // calls below work on it and do nothing.
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(log.count("armature \"ghost\": no armature data"), 1u);
    EXPECT_FALSE(ghost->hasData());
    EXPECT_EQ(ghost->getBone("body"), nullptr);
    EXPECT_EQ(ghost->getAnimation()->getMovementCount(), 0);
    scene->addChild(ghost);
    recorder->listen(ghost);
    ghost->getAnimation()->play("send", -1, -1, 1);
    eng::testing::stepFrames(10, kFrame);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(Armature::create()->getName(), "");
}

TEST_F(ArmatureTest, CallbacksMayPlayAnotherMovementOrTakeTheArmatureAway) {
    Armature* fox = foxOnScene();
    // On the end of "attack01", go on with "stand" looping (the buffs do so with "hit" and "buff").
    recorder->onEvent = [](Armature* armature, MovementEventType type, const std::string& movement) {
        // Plays from inside the very event that ends the old movement. The hook checks type and
        // name so that the start of "stand" does not trigger it again.
        if (type == MovementEventType::Complete && movement == "attack01") armature->getAnimation()->play("stand", -1, -1, 1);
    };
    fox->getAnimation()->play("attack01");
    eng::testing::stepFrames(37, kFrame);
    // "attack01" completes in frame 36, but a play from a callback reports its start one frame
    // later.
    EXPECT_EQ(recorder->events.back(), "37 START stand");

    // Taken off the scene by its own event: nothing more comes, nothing is freed twice.
    recorder->events.clear();
    recorder->onEvent = [](Armature* armature, MovementEventType type, const std::string&) {
        // "swing" is due in the same frame as the start, so the animation has to stop handing out
        // events once the armature has gone.
        if (type == MovementEventType::Start) armature->removeFromParentAndCleanup(true);
    };
    Armature* spark = Armature::create("fox");
    scene->addChild(spark);
    recorder->listen(spark);
    spark->getAnimation()->play("attack01");
    // The first armature is still looping "stand" and would report to the same recorder.
    fox->removeFromParent();
    eng::testing::stepFrames(60, kFrame);
    // 37 frames have passed, so the start falls in frame 38, and it has to be the last event.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"38 START attack01"}));
}

TEST_F(ArmatureTest, AnArmatureMovesOnlyOnTheRunningScene) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("img/monster/action/fox.ExportJson");
    Armature* fox = Armature::create("fox");
    // No parent holds the armature yet, so the test needs its own reference through the frames
    // below.
    fox->retain();
    recorder->listen(fox);
    fox->getAnimation()->play("attack01");
    eng::testing::stepFrames(50, kFrame);
    EXPECT_TRUE(recorder->events.empty());
    scene->addChild(fox);
    eng::testing::stepFrames(1, kFrame);
    // The 50 frames outside the scene took nothing from the movement: it starts at its beginning
    // when the armature enters, so the event at 0.0 is not lost.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"51 START attack01", "51 swing@body"}));
    // Removed without clean-up, which leaves the movement unfinished; even so, it must not move on
    // while the armature is off the scene.
    fox->removeFromParentAndCleanup(false);
    eng::testing::stepFrames(50, kFrame);
    EXPECT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(fox->retainCount(), 1u);  // the scheduler lets go of an armature off the scene
    fox->release();
}

TEST_F(ArmatureTest, ArmaturesStepBeforeTheOtherPerFrameUpdates) {
    // The recorder needs to be on the scene here, as this test depends on its per-frame update
    // running.
    scene->addChild(recorder);
    recorder->scheduleUpdate();  // scheduled before the armature enters
    Armature* fox = foxOnScene();
    fox->getAnimation()->play("attack01");
    eng::testing::stepFrames(1, kFrame);
    // The update comes last although it was scheduled first, so code in an update sees the bones
    // and events of the current frame.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"1 START attack01", "1 swing@body", "1 update"}));
}

TEST_F(ArmatureTest, BonesFollowTheirKeysAndTheirDisplaysTheArmature) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("img/monster/action/fox.ExportJson");
    Armature* spark = Armature::create("spark");
    spark->setPosition(100, 300);
    scene->addChild(spark);
    eng::Bone* bone = spark->getBone("main_bone");
    spark->getAnimation()->play("send");
    EXPECT_EQ(bone->getPosition(), eng::Point(0, 0));
    // 25 frames of 0.01 s are 0.25 s, half way between the two keys, so the bone stands at half of
    // (400, 40).
    eng::testing::stepFrames(25, 1.0f / 100.0f);
    EXPECT_NEAR(bone->getPositionX(), 200.0f, 0.01f);
    EXPECT_NEAR(bone->getPositionY(), 20.0f, 0.01f);
    // The armature stands at 100 and the bone adds 200.
    EXPECT_NEAR(bone->getDisplayRenderNode()->convertToWorldSpaceAR(eng::Point()).x, 300.0f, 0.01f);
    spark->setScaleX(-1.0f);  // a mirrored sweep runs the other way
    // Mirroring makes the same offset count to the left, 100 - 200 = -100, and it shows without
    // another frame being stepped.
    EXPECT_NEAR(bone->getDisplayRenderNode()->convertToWorldSpaceAR(eng::Point()).x, -100.0f, 0.01f);
    eng::testing::stepFrames(25, 1.0f / 100.0f);  // the pass ends and the next starts at 0
    EXPECT_NEAR(bone->getPositionX(), 0.0f, 0.01f);
    // Reaching 0.5 s closes the first pass, and the count gives the passes completed.
    EXPECT_EQ(spark->getAnimation()->getLoopCount(), 1u);
}

}  // namespace
