/*
 * Drives edit boxes through simulated taps and typing, and checks the text they show, who holds
 * the keyboard and which delegate calls result. Boxes made by the fixture report to one shared
 * form, which turns each callback into a string such as "a began". Comparing that list with an
 * expected one therefore checks the order of the calls as well as their number. A test that looks
 * at two phases clears the list between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/TouchInjector.h"

namespace {

class Form : public eng::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(eng::EditBox* box) override { note("began", box); }
    void editBoxEditingDidEnd(eng::EditBox* box) override { note("ended", box); }
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override { note("changed " + text, box); }
    void editBoxReturn(eng::EditBox* box) override { note("return " + box->getText(), box); }
    // The box's name is looked up when the event arrives, so it has to be in names by then;
    // operator[] would otherwise add an empty name for that box.
    void note(const std::string& what, eng::EditBox* box) { events.push_back(names[box] + " " + what); }
    std::map<eng::EditBox*, std::string> names;
    std::vector<std::string> events;
};

class EditBoxTest : public EngineTest {
protected:
    void SetUp() override {
        // The base version resets the engine, so it has to run before a scene is created and
        // handed to the director.
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    // A 200x40 box with its bottom-left corner at (x, y), in the scene.
    eng::EditBox* box(const std::string& name, float x, float y) {
        eng::EditBox* b = eng::EditBox::create(eng::Size(200, 40), eng::NineSliceSprite::create());
        b->setAnchorPoint(eng::Point(0, 0));
        b->setPosition(x, y);
        // The form is a fixture member and is destroyed after TearDown, so it still exists while
        // the engine is being reset.
        b->setDelegate(&form);
        form.names[b] = name;
        scene->addChild(b);
        return b;
    }
    eng::Scene* scene = nullptr;
    Form form;
};

TEST_F(EditBoxTest, TheBoxShowsItsPlaceholderUntilItHasText) {
    eng::EditBox* b = box("a", 0, 0);
    EXPECT_EQ(b->getContentSize(), eng::Size(200, 40));
    ASSERT_NE(b->getBackground(), nullptr);
    EXPECT_EQ(b->getBackground()->getPreferredSize(), eng::Size(200, 40));
    b->setPlaceHolder("Input");
    b->setFontColor(eng::Color3B(255, 255, 0));
    // One label serves for both texts. The placeholder keeps its own colour even though a font
    // colour is already set; that colour appears once there is real text.
    EXPECT_EQ(b->getLabel()->getString(), "Input");
    EXPECT_EQ(b->getLabel()->getColor(), eng::EditBox::kPlaceholderColor);
    b->setText("hello");
    EXPECT_EQ(b->getText(), "hello");
    EXPECT_EQ(b->getLabel()->getString(), "hello");
    EXPECT_EQ(b->getLabel()->getColor(), eng::Color3B(255, 255, 0));
    b->setInputMode(eng::EditBoxInputMode::Numeric);
    b->setReturnType(eng::KeyboardReturnType::Done);
    EXPECT_EQ(b->getInputMode(), eng::EditBoxInputMode::Numeric);
    EXPECT_EQ(b->getReturnType(), eng::KeyboardReturnType::Done);
    EXPECT_TRUE(form.events.empty());  // setting the text is not typing
}

TEST_F(EditBoxTest, TypingStopsAtTheMaximumLengthInCharactersAndReturnEndsTheEditing) {
    eng::EditBox* b = box("a", 0, 0);
    b->setMaxLength(5);
    // Without a box argument the text goes to whichever box holds the keyboard, and the result is
    // false when none does.
    EXPECT_FALSE(eng::testing::typeText("x"));  // no keyboard yet
    // The limit counts characters, not bytes: the five characters kept take six bytes, because the
    // accented one is two bytes in UTF-8. Cutting at five bytes would lose the last letter.
    EXPECT_TRUE(eng::testing::typeText(b, "h\xC3\xA9llo w\xC3\xB6rld"));
    EXPECT_EQ(b->getText(), "h\xC3\xA9llo");
    EXPECT_TRUE(b->isEditing());
    EXPECT_TRUE(eng::testing::typeText("!"));  // full: nothing more is typed
    EXPECT_EQ(b->getText(), "h\xC3\xA9llo");
    EXPECT_TRUE(eng::testing::pressReturn());
    EXPECT_FALSE(b->isEditing());
    EXPECT_FALSE(eng::testing::pressReturn());
    // The whole string typed gives one change event, carrying the shortened text. The "!" typed
    // into the full box adds none, and the end of editing is reported before the return.
    EXPECT_EQ(form.events, (std::vector<std::string>{"a began", "a changed h\xC3\xA9llo", "a ended",
                                                     "a return h\xC3\xA9llo"}));

    // No limit: everything is typed, after the text already there.
    form.events.clear();
    b->setMaxLength(0);
    b->setText("ab");
    // The literal is in two pieces because c is a hex digit: written together, the last escape
    // would swallow it.
    eng::testing::typeText(b, "\xE4\xB8\xAD" "c");
    EXPECT_EQ(b->getText(), "ab\xE4\xB8\xAD" "c");
}

TEST_F(EditBoxTest, ATapOpensTheKeyboardWhichOneBoxHoldsAtATime) {
    eng::EditBox* a = box("a", 0, 0);
    // Box a covers y 0 to 40 and box b covers y 100 to 140, so a touch at y = 70 falls in the gap
    // between them.
    eng::EditBox* b = box("b", 0, 100);
    eng::testing::tap(eng::Point(50, 20));
    EXPECT_EQ(eng::EditBox::getKeyboardOwner(), a);
    eng::testing::tap(eng::Point(50, 20));  // already open: nothing more
    eng::testing::tap(eng::Point(50, 120));
    EXPECT_EQ(eng::EditBox::getKeyboardOwner(), b);
    eng::testing::touchBegan(eng::Point(50, 20));  // began on a, ended off it: no tap
    eng::testing::touchEnded(eng::Point(50, 70));
    EXPECT_EQ(eng::EditBox::getKeyboardOwner(), b);
    // The second tap on a left no trace, and a was told it had ended before b was told it began.
    EXPECT_EQ(form.events, (std::vector<std::string>{"a began", "a ended", "b began"}));

    // A disabled box does not open; a box that leaves the scene closes the keyboard.
    form.events.clear();
    a->setEnabled(false);
    eng::testing::tap(eng::Point(50, 20));
    // Typing into a disabled box is refused and does not take the keyboard away from b.
    EXPECT_FALSE(eng::testing::typeText(a, "x"));
    EXPECT_EQ(eng::EditBox::getKeyboardOwner(), b);
    b->removeFromParent();
    EXPECT_EQ(eng::EditBox::getKeyboardOwner(), nullptr);
    // Leaving the scene ends the editing but is not a return, so no "return" event follows.
    EXPECT_EQ(form.events, (std::vector<std::string>{"b ended"}));
}

}  // namespace
