/*
 * Builds screens from layout files and checks the nodes, bindings, timelines and log lines that
 * result. A test describes a tree with the layout builder, writes it as a file and reads it
 * through a loader library that also knows two custom classes. While reading, the custom nodes are
 * offered members and handlers by name and are told when they are loaded. They note these moments
 * in a list owned by the fixture, so that the order can be compared. Nodes and readers belong to
 * the pool, so what a test needs beyond a frame must be attached or retained first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ActionInterval.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBinding.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LayoutBuilder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

using eng::testing::LayoutFile;
using eng::testing::LayoutNode;

// Points at the running test's list and is null between tests. Nodes have no link to the fixture,
// so they report through this pointer.
std::vector<std::string>* g_events = nullptr;

// Does nothing without a list, so nodes that act during teardown do no harm.
void note(const std::string& event) {
    if (g_events) g_events->push_back(event);
}

// A screen as the game writes them: members and handlers bound by name.
class TestScreen : public eng::Layer,
                   public eng::LayoutMemberAssigner,
                   public eng::LayoutSelectorResolver,
                   public eng::LayoutLoadListener {
public:
    // Belongs to the pool on return: it lives past the frame only if it is added to a parent or
    // retained.
    static TestScreen* create() {
        TestScreen* s = new TestScreen;
        s->init();
        s->autorelease();
        return s;
    }
    // Gives back the references taken by assignRetained. A member that the file did not name is
    // still null here.
    ~TestScreen() override {
        eng::releaseAndClear(root);
        eng::releaseAndClear(label);
        eng::releaseAndClear(widget);
    }
    // True means that the name has been dealt with; false makes the reader warn that the member is
    // not bound. The target is compared first so that a name meant for another document root is
    // not taken.
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override {
        if (target != this) return false;
        if (std::strcmp(name, "mRootNode") == 0) {
            eng::assignRetained(root, node);
            return true;
        }
        if (std::strcmp(name, "mLabelMsg") == 0) {
            eng::Label* asLabel = dynamic_cast<eng::Label*>(node);
            // A node of the wrong kind is logged, then null is assigned and true returned. The
            // member stays null, and the reader does not add its own warning about an unbound
            // name.
            if (!asLabel) ENG_ASSERT_LOG("mLabelMsg is not a text label");
            eng::assignRetained(label, asLabel);
            return true;
        }
        if (std::strcmp(name, "mWidget") == 0) {
            eng::assignRetained(widget, node);
            // Noted at the moment of binding, so a test can see whether the nested widget was
            // finished before it was handed over.
            note("screen binds mWidget");
            return true;
        }
        return false;
    }
    // Null means that the name is unknown here. The three resolvers follow the same rule, one for
    // each kind of handler a file can name.
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override {
        if (target == this && std::strcmp(name, "onYesClick") == 0) return eng::menuSelector(&TestScreen::onYes);
        return nullptr;
    }
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override {
        if (target == this && std::strcmp(name, "OnBtnNext") == 0) return eng::controlSelector(&TestScreen::onNext);
        return nullptr;
    }
    eng::CallFuncNSelector resolveCallFuncSelector(eng::Ref* target, const char* name) override {
        if (target == this && std::strcmp(name, "onMid") == 0) return eng::callfuncNSelector(&TestScreen::onMid);
        return nullptr;
    }
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {
        ++loaded;
        // Recorded during the call, because looking afterwards could not show whether members were
        // bound before or after the notice.
        rootBoundWhenLoaded = root != nullptr;
        note("screen loaded");
    }
    void onYes(eng::Ref*) { ++yes; }
    // Keeps the event's own value, so a test can see which of several events got through.
    void onNext(eng::Ref*, unsigned int event) { nextEvents.push_back(event); }
    void onMid(eng::Node*) { note("mid"); }

    // This and the next two are owned references, so binding must go through assignRetained to
    // stay in balance with the destructor.
    eng::Node* root = nullptr;
    eng::Label* label = nullptr;
    eng::Node* widget = nullptr;
    int loaded = 0;
    bool rootBoundWhenLoaded = false;
    int yes = 0;
    std::vector<unsigned int> nextEvents;
};

// A composite widget nested in a screen's file: its own document root.
class TestWidget : public eng::Node, public eng::LayoutMemberAssigner, public eng::LayoutLoadListener {
public:
    static TestWidget* create() {
        TestWidget* w = new TestWidget;
        w->autorelease();
        return w;
    }
    ~TestWidget() override { eng::releaseAndClear(inner); }
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override {
        // Any other name or target is declined without a note.
        if (target != this || std::strcmp(name, "mInner") != 0) return false;
        eng::assignRetained(inner, node);
        note("widget binds mInner");
        return true;
    }
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override { note("widget loaded"); }
    eng::Node* inner = nullptr;
};

// Replaces just the creation of the node; properties such as touchEnabled are handled by the layer
// loader it derives from.
class TestScreenLoader : public eng::LayerLoader {
public:
    static TestScreenLoader* loader() {
        TestScreenLoader* l = new TestScreenLoader;
        l->autorelease();
        return l;
    }
    eng::Node* createNode(eng::Node*, eng::LayoutReader*) override { return TestScreen::create(); }
};

class TestWidgetLoader : public eng::NodeLoader {
public:
    static TestWidgetLoader* loader() {
        TestWidgetLoader* l = new TestWidgetLoader;
        l->autorelease();
        return l;
    }
    // The parent and reader are not needed: the node comes back unattached, and the reading puts
    // it into the tree.
    eng::Node* createNode(eng::Node*, eng::LayoutReader*) override { return TestWidget::create(); }
};

class LayoutReaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before anything can be read, so that no note is lost.
        g_events = &events;
        library = eng::NodeLoaderLibrary::createDefault();
        // Tests step frames, which empties the pool, and the library must still be there for later
        // reads.
        library->retain();
        // Added to the stock classes under the names that the layout files use; a class that is
        // not registered makes a file fail.
        library->registerNodeLoader("TestScreen", TestScreenLoader::loader());
        library->registerNodeLoader("TestWidget", TestWidgetLoader::loader());
    }
    void TearDown() override {
        // Cleared first: the base teardown may still destroy or stop nodes, and the list must not
        // be written to once the fixture goes away.
        g_events = nullptr;
        library->release();
        EngineTest::TearDown();
    }
    // A new reader is made for each file, and the member points at the latest one. Both the reader
    // and the node returned belong to the pool, so the animation manager has to be fetched before
    // the next frame.
    eng::Node* read(const std::string& path) {
        reader = eng::LayoutReader::create(library);
        return reader->readNodeGraphFromFile(path);
    }
    // The order of the children matters, as the test finds them by index: the label is 0, the menu
    // 1 and the button 2 under mRootNode.
    static LayoutNode box() {
        return LayoutNode("TestScreen")
            .set("touchEnabled", "true")
            .add(LayoutNode("Node")
                     .member("mRootNode")
                     .set("position", "640,360")
                     .set("size", "600,400")
                     .set("anchor", "0.5,0.5")
                     .add(LayoutNode("Label")
                              .member("mLabelMsg")
                              .set("text", "Quit the game?")
                              .set("fontSize", "24")
                              .set("dimensions", "450,160")
                              .set("hAlign", "center")
                              .set("color", "255,243,162"))
                     .add(LayoutNode("Menu").set("position", "0,0").add(
                         LayoutNode("MenuItemImage").set("menuSelector", "onYesClick").set("size", "120,60")))
                     .add(LayoutNode("ControlButton")
                              .set("title", "Next")
                              .set("preferredSize", "100,40")
                              .set("controlSelector", "OnBtnNext")
                              .set("controlEvents", "touchDown|touchUpInside")));
    }
    eng::testing::TempFolders folders;
    eng::NodeLoaderLibrary* library = nullptr;
    // Not owned. It is valid from a read until the next frame empties the pool.
    eng::LayoutReader* reader = nullptr;
    std::vector<std::string> events;
};

TEST_F(LayoutReaderTest, AScreenIsBuiltBoundAndLoaded) {
    folders.writeResource("data/ccb/box.ccbi", LayoutFile(box()).xml());
    eng::testing::LogCapture log;
    TestScreen* screen = dynamic_cast<TestScreen*>(read("data/ccb/box.ccbi"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    EXPECT_TRUE(screen->isTouchEnabled());
    ASSERT_NE(screen->root, nullptr);
    EXPECT_EQ(screen->root->getParent(), screen);
    EXPECT_EQ(screen->root->getPosition(), eng::Point(640, 360));
    EXPECT_EQ(screen->root->getContentSize(), eng::Size(600, 400));
    ASSERT_NE(screen->label, nullptr);
    EXPECT_EQ(screen->label->getString(), "Quit the game?");
    // The size is the box given by dimensions, not the extent of the text drawn in it.
    EXPECT_EQ(screen->label->getContentSize(), eng::Size(450, 160));
    EXPECT_EQ(screen->label->getColor(), eng::Color3B(255, 243, 162));
    EXPECT_EQ(screen->loaded, 1);
    // A screen may use its members in onLayoutLoaded, so binding has to come first.
    EXPECT_TRUE(screen->rootBoundWhenLoaded);

    // The menu item's selector and the button's control selector go to the screen.
    eng::Node* menu = static_cast<eng::Node*>(screen->root->getChildren()->objectAtIndex(1));
    eng::MenuItem* item = dynamic_cast<eng::MenuItem*>(menu->getChildren()->objectAtIndex(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), eng::Size(120, 60));
    // Fires the handler directly, without a touch, which shows that the name in the file led to
    // this screen's method.
    item->activate();
    EXPECT_EQ(screen->yes, 1);
    eng::ControlButton* button = dynamic_cast<eng::ControlButton*>(screen->root->getChildren()->objectAtIndex(2));
    ASSERT_NE(button, nullptr);
    // The file registers touchDown and touchUpInside. Of the two events sent here only touchDown
    // is among them, so the handler runs once.
    button->sendActionsForControlEvents(eng::kControlEventTouchDown | eng::kControlEventTouchUpOutside);
    EXPECT_EQ(screen->nextEvents, (std::vector<unsigned int>{eng::kControlEventTouchDown}));
    EXPECT_EQ(button->getContentSize(), eng::Size(100, 40));
}

TEST_F(LayoutReaderTest, AMemberOfTheWrongKindStaysNullWithOneAssertion) {
    LayoutNode root("TestScreen");
    // Two different mistakes in one file: a known member on a node of the wrong class, and a name
    // the screen does not know. Neither stops the reading.
    root.add(LayoutNode("Sprite").member("mLabelMsg")).add(LayoutNode("Node").member("mUnknown"));
    folders.writeResource("data/ccb/wrong.ccbi", LayoutFile(root).xml());
    eng::testing::LogCapture log;
    TestScreen* screen = dynamic_cast<TestScreen*>(read("data/ccb/wrong.ccbi"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->label, nullptr);
    EXPECT_EQ(log.count("[ASSERT]"), 1u);
    EXPECT_EQ(log.count("member \"mUnknown\" is not bound"), 1u);  // an unknown member only warns
    EXPECT_EQ(screen->root, nullptr);  // no mRootNode in this file
    // The screen is still told that it is loaded, so its code has to cope with members that are
    // null.
    EXPECT_EQ(screen->loaded, 1);
}

// The expected text begins with the file's name and a line counted from 1. In the two-roots case
// the second root stands on the third line of its content, hence ":3:".
TEST_F(LayoutReaderTest, BadFilesAnswerNullWithOneLineNamingFileAndLine) {
    struct Case {
        // Also becomes the file's name, so the expected line can tell which file was meant.
        const char* name;
        std::string content;
        const char* expected;
    } cases[] = {
        {"malformed", "<layout version=\"1\">\n<node class=\"Node\">\n</layout>", "malformed.ccbi:2: malformed XML"},
        {"not-layout", "<screen/>", "not-layout.ccbi:1: the root element must be <layout>"},
        {"no-root", "<layout version=\"1\">\n</layout>", "no-root.ccbi:1: a layout has exactly one root"},
        {"two-roots", "<layout version=\"1\">\n<node class=\"Node\"/>\n<node class=\"Node\"/>\n</layout>",
         "two-roots.ccbi:3:"},
        {"unknown-class", "<layout version=\"1\">\n<node class=\"Node\">\n  <node class=\"cvNoSuchLayer\"/>\n</node>\n</layout>",
         "unknown-class.ccbi:3: unknown class \"cvNoSuchLayer\""},
        {"no-class", "<layout version=\"1\">\n<node position=\"1,2\"/>\n</layout>", "no-class.ccbi:2: a <node> without a class"},
        {"bad-value", "<layout version=\"1\">\n<node class=\"Node\" position=\"left\"/>\n</layout>",
         "bad-value.ccbi:2: property \"position\" of class \"Node\": bad value \"left\""},
        {"unknown-property", "<layout version=\"1\">\n<node class=\"Sprite\" text=\"a\"/>\n</layout>",
         "unknown-property.ccbi:2: class \"Sprite\" has no property \"text\""},
        {"unknown-element", "<layout version=\"1\">\n<node class=\"Node\">\n<button/>\n</node>\n</layout>",
         "unknown-element.ccbi:3: unexpected element <button>"},
        {"bad-timeline", "<layout version=\"1\">\n<timeline name=\"a\"/>\n<node class=\"Node\"/>\n</layout>",
         "bad-timeline.ccbi:2:"},
        {"wrong-version", "<layout version=\"2\"><node class=\"Node\"/></layout>", "wrong-version.ccbi:1:"},
        {"empty", "", "empty.ccbi:"},
    };
    for (const Case& c : cases) {
        std::string path = std::string("data/ccb/") + c.name + ".ccbi";
        folders.writeResource(path, c.content);
        eng::testing::LogCapture log;
        EXPECT_EQ(read(path), nullptr) << c.name;
        // Must stop the test on failure, because the next check reads the first line.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.expected), std::string::npos) << log.lines()[0];
    }
    eng::testing::LogCapture log;
    EXPECT_EQ(read("data/ccb/missing.ccbi"), nullptr);
    // A missing file has no line to point at, so its path alone is looked for.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("data/ccb/missing.ccbi"), std::string::npos);
    EXPECT_EQ(read(""), nullptr);
    eng::testing::stepFrames(1);  // whatever the failed reads made is gone with the pool
}

TEST_F(LayoutReaderTest, ANestedCustomClassIsItsOwnDocumentRoot) {
    LayoutNode root("TestScreen");
    // mInner lies inside the widget, so it is offered to the widget and not to the screen,
    // although both are in one file.
    root.add(LayoutNode("TestWidget").member("mWidget").add(LayoutNode("Label").member("mInner")));
    folders.writeResource("data/ccb/nested.ccbi", LayoutFile(root).xml());
    TestScreen* screen = dynamic_cast<TestScreen*>(read("data/ccb/nested.ccbi"));
    ASSERT_NE(screen, nullptr);
    TestWidget* widget = dynamic_cast<TestWidget*>(screen->widget);
    ASSERT_NE(widget, nullptr);
    EXPECT_NE(widget->inner, nullptr);
    // Inner nodes are finished before outer ones: the widget has its member and its notice before
    // the screen receives it, and the screen's own notice comes last. A screen can therefore use a
    // bound widget as complete.
    EXPECT_EQ(events, (std::vector<std::string>{"widget binds mInner", "widget loaded", "screen binds mWidget",
                                                "screen loaded"}));
}

TEST_F(LayoutReaderTest, ASubFileIsReadAsANewDocumentRootInPlace) {
    LayoutNode cell("TestWidget");
    cell.set("size", "50,50").add(LayoutNode("Node").member("mInner"));
    // The timeline belongs to the cell's file and must end up with the cell, not among the outer
    // screen's timelines.
    folders.writeResource("data/ccb/cell.ccbi", LayoutFile(cell).timeline("Pulse", 0.5f).xml());
    LayoutNode root("TestScreen");
    // Position and member are given on the SubFile element but apply to the root of the file it
    // names; the size comes from inside that file.
    root.add(LayoutNode("SubFile").set("file", "data/ccb/cell.ccbi").set("position", "10,20").member("mWidget"));
    folders.writeResource("data/ccb/outer.ccbi", LayoutFile(root).xml());
    TestScreen* screen = dynamic_cast<TestScreen*>(read("data/ccb/outer.ccbi"));
    ASSERT_NE(screen, nullptr);
    TestWidget* widget = dynamic_cast<TestWidget*>(screen->widget);
    ASSERT_NE(widget, nullptr);
    // The cell's root hangs directly under the screen, with no extra node standing in for the
    // SubFile.
    EXPECT_EQ(widget->getParent(), screen);
    EXPECT_EQ(widget->getPosition(), eng::Point(10, 20));
    EXPECT_EQ(widget->getContentSize(), eng::Size(50, 50));
    EXPECT_NE(widget->inner, nullptr);
    // A sub file's animation manager is kept as the user object of its root, which is where code
    // that wants to run the cell's timelines finds it.
    auto* cellTimelines = dynamic_cast<eng::LayoutAnimationManager*>(widget->getUserObject());
    ASSERT_NE(cellTimelines, nullptr);
    EXPECT_EQ(cellTimelines->getSequenceNames(), (std::vector<std::string>{"Pulse"}));

    // A file that includes itself is refused, not read for ever.
    LayoutNode loop("Node");
    // The file names its own path, so following it would never end. The refusal goes up to the
    // outermost read, which answers null.
    loop.add(LayoutNode("SubFile").set("file", "data/ccb/loop.ccbi"));
    folders.writeResource("data/ccb/loop.ccbi", LayoutFile(loop).xml());
    eng::testing::LogCapture log;
    EXPECT_EQ(read("data/ccb/loop.ccbi"), nullptr);
    EXPECT_TRUE(log.contains("includes itself"));
}

// Turns the end of a timeline into a note, so that it can be compared in order with the callbacks.
class Completion : public eng::LayoutAnimationDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override { note(std::string("completed ") + name); }
};

TEST_F(LayoutReaderTest, TimelinesRunByNameAndTheAutoPlayOneStartsByItself) {
    LayoutNode root("TestScreen");
    // Intro lasts 1 second, plays by itself and has callbacks at 0.5 and 0.2 seconds; Outro lasts
    // 0.2 seconds and waits to be called.
    folders.writeResource("data/ccb/anim.ccbi", LayoutFile(root)
                                                    .timeline("Intro", 1.0f, true, {{0.5f, "onMid"}, {0.2f, "onNone"}})
                                                    .timeline("Outro", 0.2f)
                                                    .xml());
    eng::testing::LogCapture log;
    eng::Node* node = read("data/ccb/anim.ccbi");
    ASSERT_NE(node, nullptr);
    // Names are resolved while reading, so the warning is there before the timeline has moved, and
    // the timeline still runs without that callback.
    EXPECT_EQ(log.count("callback \"onNone\" is not resolved"), 1u);
    eng::LayoutAnimationManager* manager = reader->getAnimationManager();
    node->setUserObject(manager);  // as the screens' reading does; the reader goes with the pool
    Completion completion;
    // Set after the reading has already started Intro. That is early enough, since no time passes
    // until frames are stepped.
    manager->setDelegate(&completion);
    EXPECT_EQ(manager->getAutoPlaySequenceName(), "Intro");
    EXPECT_EQ(manager->getRunningSequenceName(), "Intro");
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    scene->addChild(node);
    eng::testing::stepFrames(2, 0.25f);
    // Two steps of 0.25 reach 0.5 seconds, where onMid is due. The unresolved callback at 0.2 has
    // left no trace.
    EXPECT_EQ(events, (std::vector<std::string>{"screen loaded", "mid"}));
    eng::testing::stepFrames(2, 0.25f);
    // Two more steps bring the time to 1.0, the length of Intro.
    EXPECT_EQ(events.back(), "completed Intro");
    EXPECT_TRUE(manager->getRunningSequenceName().empty());
    // An unknown name answers false and starts nothing, so the next call begins from rest.
    EXPECT_FALSE(manager->runAnimationsForSequenceNamed("Nothing"));
    EXPECT_TRUE(manager->runAnimationsForSequenceNamed("Outro"));
    // One step of 0.25 is already longer than Outro's 0.2 seconds.
    eng::testing::stepFrames(1, 0.25f);
    EXPECT_EQ(events.back(), "completed Outro");
}

TEST_F(LayoutReaderTest, ASequenceIdIsTheTimelinesPlaceAndATweenDelaysIt) {
    LayoutNode root("TestScreen");
    // Neither timeline plays by itself, so what runs below was started by its id. First has id 0
    // and Second id 1, in the order they are added.
    folders.writeResource("data/ccb/ids.ccbi", LayoutFile(root)
                                                   .timeline("First", 0.5f, false, {{0.0f, "onMid"}})
                                                   .timeline("Second", 0.25f)
                                                   .xml());
    eng::Node* node = read("data/ccb/ids.ccbi");
    ASSERT_NE(node, nullptr);
    eng::LayoutAnimationManager* manager = reader->getAnimationManager();
    node->setUserObject(manager);
    Completion completion;
    manager->setDelegate(&completion);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    scene->addChild(node);
    // Two timelines have the ids 0 and 1, so 2 is the first one past the end; it and a negative id
    // are refused.
    EXPECT_FALSE(manager->runAnimationsForSequenceIdTweenDuration(2, 0.0f));
    EXPECT_FALSE(manager->runAnimationsForSequenceIdTweenDuration(-1, 0.0f));
    ASSERT_TRUE(manager->runAnimationsForSequenceIdTweenDuration(0, 1.0f));
    EXPECT_EQ(manager->getRunningSequenceName(), "First");
    eng::Action* running = node->getActionByTag(eng::LayoutAnimationManager::kActionTag);
    ASSERT_NE(running, nullptr);
    // The tween of 1.0 second is put in front of the 0.5 seconds of First, which makes 1.5 in one
    // action.
    EXPECT_FLOAT_EQ(static_cast<eng::FiniteTimeAction*>(running)->getDuration(), 1.5f);
    // Drops the note made when the screen was loaded, so the next checks see the timeline's events
    // alone.
    events.clear();
    // Three steps come to 0.75 seconds, still within the tween of 1.0.
    eng::testing::stepFrames(3, 0.25f);  // the tween: the callback at time 0 waits for it
    EXPECT_TRUE(events.empty());
    eng::testing::stepFrames(2, 0.25f);
    // The time is now 1.25, past the end of the tween, so the callback at 0 has run, and run once.
    EXPECT_EQ(events, (std::vector<std::string>{"mid"}));
    eng::testing::stepFrames(2, 0.25f);
    // At 1.75 seconds the whole length of 1.5 is over.
    EXPECT_EQ(events.back(), "completed First");
    ASSERT_TRUE(manager->runAnimationsForSequenceIdTweenDuration(1, 0.0f));
    // With no tween, one step of 0.25 covers the whole of Second.
    eng::testing::stepFrames(1, 0.25f);
    EXPECT_EQ(events.back(), "completed Second");
}

TEST_F(LayoutReaderTest, AMissingPictureOnlyWarns) {
    eng::testing::writePng(folders, "img/ok.png", 30, 20);
    LayoutNode root("Node");
    // One sprite's picture exists, one names a file that does not, and one names a frame that is
    // not known.
    root.add(LayoutNode("Sprite").set("file", "img/ok.png"))
        .add(LayoutNode("Sprite").set("file", "img/gone.png"))
        .add(LayoutNode("Sprite").set("frame", "gone.png"));
    folders.writeResource("data/ccb/pictures.ccbi", LayoutFile(root).xml());
    eng::testing::LogCapture log;
    eng::Node* node = read("data/ccb/pictures.ccbi");
    ASSERT_NE(node, nullptr);
    // The sprites without a picture are still made, so the indexes of their siblings do not shift.
    EXPECT_EQ(node->getChildrenCount(), 3u);
    EXPECT_EQ(static_cast<eng::Node*>(node->getChildren()->objectAtIndex(0))->getContentSize(), eng::Size(30, 20));
    // Counts lines with the layout's own prefix, one for the missing file and one for the missing
    // frame. Lines that other parts of the engine may log do not matter.
    EXPECT_EQ(log.count("[WARN] layout data/ccb/pictures.ccbi:"), 2u);
}

TEST_F(LayoutReaderTest, AScrollViewHoldsItsChildrenInItsContainerAndAParticleSystemReadsItsFile) {
    folders.writeResource("img/fx/snow.plist",
                          "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>40</integer></dict></plist>");
    LayoutNode root("TestScreen");
    // The view shows 300 by 200 of a container of 300 by 600. The two sizes differ so that a
    // mix-up between them would be noticed.
    root.add(LayoutNode("ScrollView")
                 .member("mWidget")
                 .set("size", "300,200")
                 .set("direction", "vertical")
                 .set("bounceable", "false")
                 .set("containerSize", "300,600")
                 .add(LayoutNode("Label").member("mLabelMsg").set("text", "rules")))
        .add(LayoutNode("ParticleSystem").set("file", "img/fx/snow.plist").set("speed", "60").set("position", "10,20"))
        .add(LayoutNode("ParticleSystem").set("file", "img/fx/none.plist").set("totalParticles", "5"));
    folders.writeResource("data/ccb/views.ccbi", LayoutFile(root).xml());
    eng::testing::LogCapture log;
    TestScreen* screen = dynamic_cast<TestScreen*>(read("data/ccb/views.ccbi"));
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<eng::ScrollView*>(screen->widget);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), eng::Size(300, 200));
    EXPECT_EQ(view->getDirection(), eng::ScrollViewDirection::Vertical);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_EQ(view->getContainer()->getContentSize(), eng::Size(300, 600));
    ASSERT_NE(screen->label, nullptr);
    EXPECT_EQ(screen->label->getParent(), view->getContainer());  // bound to the screen all the same

    auto* snow = dynamic_cast<eng::ParticleSystem*>(screen->getChildren()->objectAtIndex(1));
    ASSERT_NE(snow, nullptr);
    // The 40 comes from the particle file, while the speed of 60 comes from the layout, so values
    // from both sources end up on one node.
    EXPECT_EQ(snow->getTotalParticles(), 40u);
    EXPECT_FLOAT_EQ(snow->getSpeed(), 60.0f);
    EXPECT_EQ(snow->getPosition(), eng::Point(10, 20));
    // A particle file that cannot be read warns; the node is still made.
    auto* lost = dynamic_cast<eng::ParticleSystem*>(screen->getChildren()->objectAtIndex(2));
    ASSERT_NE(lost, nullptr);
    // The file could not be read, yet the property that follows it is still applied.
    EXPECT_EQ(lost->getTotalParticles(), 5u);
    EXPECT_EQ(log.count("[WARN] layout data/ccb/views.ccbi:"), 1u);

    LayoutNode bad("Node");
    // A value that cannot be understood is an error in the layout itself, so the whole file is
    // refused, unlike a missing picture or particle file.
    bad.add(LayoutNode("ScrollView").set("direction", "sideways"));
    folders.writeResource("data/ccb/bad-view.ccbi", LayoutFile(bad).xml());
    // Removes what the first file logged, so the match below can only come from the second.
    log.clear();
    EXPECT_EQ(read("data/ccb/bad-view.ccbi"), nullptr);
    EXPECT_TRUE(log.contains("property \"direction\" of class \"ScrollView\": bad value \"sideways\""));
}

}  // namespace
