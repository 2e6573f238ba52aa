/*
 * Opens the confirm, note and message boxes on the UI fixture and checks their texts, answers,
 * touch handling and closing. A box is opened through its static Show call or kxUIMgr::CreateUI,
 * and driven by activating a menu item, calling a click handler or injecting a touch. Confirm
 * answers arrive in Asker, which the fixture holds for the length of a test. Touch priorities are
 * handed out during a frame, so tests that depend on the order of layers call frame() before they
 * touch. A box pointer is not used again after the action that closes the box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScreens.h"
#include "UiFixture.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"
#include "ui/ConfirmBox.h"
#include "ui/MessageBoxLayer.h"
#include "ui/NoteBox.h"

namespace {

// Records each answer with its parameter, in the order of the calls. The parameters are kept as
// plain pointers without a retain, so they are fit for comparing only. With openAnother set, the
// next answer also opens a second box from inside the callback.
class Asker : public eng::Ref {
public:
    void onAnswer(bool yes, eng::Ref* param) {
        answers.push_back(yes);
        params.push_back(param);
        if (openAnother) {
            // Cleared before the second box opens, so an answer to that box does not open a third
            // one.
            openAnother = false;
            second = ConfirmBox::ShowConfirm("Really?", this, static_cast<ConfirmBox::ConfirmCallback>(&Asker::onAnswer),
                                             nullptr);
            boxWasOpenDuringCallback = kxUIMgr::FindUI<ConfirmBox>() != nullptr;
        }
    }
    std::vector<bool> answers;
    std::vector<eng::Ref*> params;
    bool openAnother = false;
    bool boxWasOpenDuringCallback = false;
    ConfirmBox* second = nullptr;
};

class BoxesTest : public UiTest {
protected:
    ConfirmBox::ConfirmCallback callback() { return static_cast<ConfirmBox::ConfirmCallback>(&Asker::onAnswer); }
    // The menu item that carries a selector of the box.
    static eng::MenuItem* itemOf(kxCcbControl* box, unsigned index) {
        // Takes the first menu among the direct children of the root node; menus deeper in the
        // tree are not found. In the confirm box, index 0 is yes and index 1 is no. Without a menu
        // the result is null.
        for (eng::Ref* r : *box->mRootNode->getChildren()) {
            if (auto* menu = dynamic_cast<eng::Menu*>(r)) return static_cast<eng::MenuItem*>(menu->getChildren()->objectAtIndex(index));
        }
        return nullptr;
    }
    Asker asker;
};

TEST_F(BoxesTest, AConfirmBoxShowsItsTextsAndAnswersThroughItsCallback) {
    eng::Ref* param = eng::Integer::create(42);
    ConfirmBox* box = ConfirmBox::ShowConfirm("Sell it?", "Sell", "Keep", &asker, callback(), param);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), "Sell it?");
    EXPECT_EQ(box->mLabelYes->getString(), "Sell");
    EXPECT_EQ(box->mLabelNo->getString(), "Keep");
    EXPECT_EQ(box->getParamObject(), param);
    EXPECT_EQ(param->retainCount(), 2u);  // the pool's, and the box keeps it
    // Opened centred: the 560 x 320 panel's centre at the window's centre.
    EXPECT_EQ(box->getPosition(), eng::Point(640, 360));
    // The buttons of the bundled layout call the box's handlers.
    itemOf(box, 0)->activate();
    // Activating the item runs the handler at once, without a frame in between, so the answer can
    // be checked directly.
    EXPECT_EQ(asker.answers, (std::vector<bool>{true}));
    // The callback gets the same object that was passed in, not a copy.
    EXPECT_EQ(asker.params, (std::vector<eng::Ref*>{param}));
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    // The first box is gone after its answer, so the no button needs a new one.
    ConfirmBox* other = ConfirmBox::ShowConfirm("Sell it?", "Sell", "Keep", &asker, callback(), nullptr);
    itemOf(other, 1)->activate();
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false}));
}

TEST_F(BoxesTest, TheShortFormLabelsTheButtonsWithTheCommonTexts) {
    ConfirmBox* box = ConfirmBox::ShowConfirm("Go on?", &asker, callback(), nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelYes->getString(), "Yes");
    EXPECT_EQ(box->mLabelNo->getString(), "No");
}

TEST_F(BoxesTest, ABoxWithoutCallbackStillCloses) {
    ConfirmBox* box = ConfirmBox::ShowConfirm("Hm?", "A", "B", nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    // Calls the handler directly with a null sender, which skips the menu and tests only the
    // answer and the closing.
    box->onYesClick(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    // The second case has a target but no callback. The box must close all the same, and the
    // target must hear nothing.
    box = ConfirmBox::ShowConfirm("Hm?", "A", "B", &asker, nullptr, nullptr);
    box->onNoClick(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    EXPECT_TRUE(asker.answers.empty());
}

TEST_F(BoxesTest, ACallbackThatOpensASecondBoxRunsFirstThenTheFirstCloses) {
    ConfirmBox* first = ConfirmBox::ShowConfirm("Buy?", &asker, callback(), nullptr);
    // The flag is read only when an answer arrives, so it can be set after the first box has
    // opened.
    asker.openAnother = true;
    first->onYesClick(nullptr);
    EXPECT_TRUE(asker.boxWasOpenDuringCallback);
    ASSERT_NE(asker.second, nullptr);
    // Closing the first box must remove that box itself and not whichever box is found or lies on
    // top, which by now is the second.
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), asker.second);
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 1u);
}

TEST_F(BoxesTest, ABoxSwallowsTouchesAtPriorityZeroUntilTheUiLayerRenumbersIt) {
    enterStage(GAME_STAGE_MAIN_SCENE);
    ConfirmBox* box = ConfirmBox::ShowConfirm("Buy?", &asker, callback(), nullptr);
    EXPECT_EQ(dispatcher()->getPriority(box), 0);
    EXPECT_TRUE(dispatcher()->swallowsTouches(box));
    frame();
    EXPECT_EQ(dispatcher()->getPriority(box), 0);  // the first number of the pass
    EXPECT_EQ(kxUILayer::GetMinPriority(), -2);    // then its menu got -1
    ConfirmBox* above = ConfirmBox::ShowConfirm("Sure?", &asker, callback(), nullptr);
    // Numbering goes on from the last pass instead of starting at 0 again. The first pass used 0
    // for the box and -1 for its menu, so the older box now gets -2 and, with two numbers for each
    // box, the newer one gets -4. Lower numbers are served first.
    frame();
    EXPECT_EQ(dispatcher()->getPriority(box), -2);
    EXPECT_EQ(dispatcher()->getPriority(above), -4);  // the newer box is served first
    above->onNoClick(nullptr);
    // Answering the upper box has just recorded a no. It is removed so that the check at the end
    // sees only what happens from here on.
    asker.answers.clear();
    eng::testing::tap(eng::Point(10, 10));  // outside the panel: still the box's
    // Starts at 0 so that the -1 read below must come from the game layer.
    int x = 0, y = 0;
    kxGameLayer::GetInst()->GetTouchPos(x, y);
    EXPECT_EQ(x, -1);  // the game layer below never saw it
    // Closing by a stage change calls nothing.
    kxUIMgr::CloseAllUI();
    EXPECT_TRUE(asker.answers.empty());
}

TEST_F(BoxesTest, ANoteKeepsItsFontUnlessBothSizesAreGiven) {
    struct Case {
        eng::Size size;
        float font;
    } cases[] = {{eng::Size(0, 0), 28}, {eng::Size(10, 0), 28}, {eng::Size(0, 10), 28}, {eng::Size(10, 10), 45}};
    // Only the last case has both sizes above zero and gets 45. With either one at zero, the note
    // stays at 28.
    for (const Case& c : cases) {
        std::string text = "Not enough gold";
        NoteBox::ShowNote(text, c.size);
        NoteBox* note = kxUIMgr::FindUI<NoteBox>();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->mLableText->getString(), "Not enough gold");
        EXPECT_FLOAT_EQ(note->mLableText->getFontSize(), c.font);
        // Removes the note by hand, since no touch closes it here. Otherwise FindUI could return
        // this note instead of the next one.
        note->removeFromParent();
    }
}

TEST_F(BoxesTest, ANoteClosesAtTheFirstTouchAnywhereAndTheTouchGoesNoFurther) {
    // A screen below the note, which would claim any touch it gets.
    writeLayout("data/ccb/test/below.ccbi", eng::testing::LayoutNode("TestPanel").set("touchEnabled", "true"));
    kxUIMgr::CreateUI("data/ccb/test/below.ccbi", 16);
    frame();
    std::string text = "Saved";
    NoteBox::ShowNote(text, eng::Size());
    NoteBox* note = kxUIMgr::FindUI<NoteBox>();
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note->mSprBg, nullptr);
    frame();  // the touch priorities are handed out
    eng::testing::touchBegan(eng::Point(1270, 5));  // far from the text
    // The note closes when the touch begins, not when it ends.
    EXPECT_EQ(kxUIMgr::FindUI<NoteBox>(), nullptr);
    // Ends the touch before the count is checked, so the whole touch is covered, and the tap
    // further down starts as a new one.
    eng::testing::touchEnded(eng::Point(1270, 5));
    // The screen below did not receive the touch that closed the note.
    TestPanel* below = kxUIMgr::FindUI<TestPanel>();
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->touchesBegan, 0);
    // The same point now reaches the screen below. This shows that the zero before came from the
    // note taking the touch, and not from a panel that misses that point.
    eng::testing::tap(eng::Point(1270, 5));
    EXPECT_EQ(below->touchesBegan, 1);
}

TEST_F(BoxesTest, TheMessageBoxShowsOnlyTheMessageInItsTextBox) {
    MessageBoxLayer::ShowMessageBox("A title", "Your bag is full.");
    MessageBoxLayer* box = kxUIMgr::FindUI<MessageBoxLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), "Your bag is full.");
    EXPECT_EQ(box->mLabelMsg->getDimensions(), eng::Size(450, 160));
    // The label keeps the full size of its text box even though this message is short, so its size
    // does not depend on the text.
    EXPECT_EQ(box->mLabelMsg->getContentSize(), eng::Size(450, 160));
    // The title is accepted by the call but must not appear in any label directly under the root
    // node.
    for (eng::Ref* r : *box->mRootNode->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(r)) {
            EXPECT_NE(label->getString(), "A title");
        }
    }
    itemOf(box, 0)->activate();  // OK
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
    MessageBoxLayer::ShowMessageBox("Only the message");
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>()->mLabelMsg->getString(), "Only the message");
}

TEST_F(BoxesTest, TheBundledLayoutsReadWithoutAWarning) {
    // Has to exist before the layouts are read, as it can only hold what is logged during its
    // lifetime.
    eng::testing::LogCapture log;
    for (const char* path : {ConfirmBox::kLayoutFile, NoteBox::kLayoutFile, MessageBoxLayer::kLayoutFile}) {
        auto* box = dynamic_cast<kxCcbControl*>(kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER));
        ASSERT_NE(box, nullptr) << path;
        EXPECT_NE(box->mRootNode, nullptr) << path;
    }
    // The text after the check is evaluated only when the check fails, so lines()[0] is not
    // reached while the log is empty.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    // None of the three boxes was closed, and opening one does not replace another, so all three
    // are still in the layer.
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 3u);
}

TEST_F(BoxesTest, WithoutTheirLayoutsTheBoxesShowNothingAndDoNotCrash) {
    // Replaces the search paths with the test's own folder alone, so the bundled layouts can no
    // longer be found.
    eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot()});
    folders.writeResource("data/csv/ui_text.csv", "key,text\nstring,string\n");
    eng::testing::LogCapture log;
    EXPECT_EQ(ConfirmBox::ShowConfirm("Hm?", &asker, callback(), nullptr), nullptr);
    std::string text = "x";
    NoteBox::ShowNote(text, eng::Size());
    MessageBoxLayer::ShowMessageBox("The connection was lost.");
    // The note and the message box return nothing to check, so the empty layer is the proof that
    // no half-built box was left behind.
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("The connection was lost."));  // kept in the log at least
}

}  // namespace
