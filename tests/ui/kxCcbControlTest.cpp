/*
 * Checks the base class of the screens: reading a layout into a screen, binding its members and
 * selectors, closing it, and the helpers that put edit boxes, tables and text into placeholders.
 * Most tests write a small layout into the temporary resource root, read it back as a test panel
 * and look at what the panel recorded. Others build engine nodes directly and compare sizes,
 * positions and reference counts. The order of steps matters where a panel takes static values at
 * creation or where the object pool is drained by a frame.
 */
#include <gtest/gtest.h>

#include "TestScreens.h"
#include "UiFixture.h"
#include "engine/AudioEngine.h"
#include "engine/CompositeActions.h"
#include "engine/Control.h"
#include "engine/EditBox.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/ScrollView.h"
#include "engine/TableView.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/LogCapture.h"
#include "ui/CallBackFuncModule.h"
#include "ui/RichTextControl.h"
#include "ui/kxCallObject.h"
#include "ui/kxCcbControl.h"

namespace {

using eng::testing::LayoutNode;

class kxCcbControlTest : public UiTest {
protected:
    void TearDown() override {
        // These statics are read by every panel made later, so a value left here would reach the
        // next test's screens.
        TestPanel::nextUserObject = nullptr;
        TestPanel::nextCacheKey.clear();
        TestPanel::closed.clear();
        UiTest::TearDown();
    }
    // The order of the children is part of the contract: under the root panel the label is child
    // 0, the menu child 1 and the control button child 2, and the first test fetches them by these
    // indices.
    LayoutNode panel() {
        return LayoutNode("TestPanel")
            .set("touchEnabled", "true")
            .add(LayoutNode("Node")
                     .member("mRootNode")
                     .set("size", "400,300")
                     .set("anchor", "0.5,0.5")
                     .add(LayoutNode("Label").member("mLabelMsg").set("text", "hello"))
                     .add(LayoutNode("Menu").add(
                         LayoutNode("MenuItemImage").set("menuSelector", "onOk").set("size", "100,40")))
                     .add(LayoutNode("ControlButton").set("controlSelector", "OnBtnNext").set("preferredSize", "80,30")));
    }
};

TEST_F(kxCcbControlTest, AScreenOpensThroughItsRegisteredLoaderWithMembersSelectorsAndHook) {
    writeLayout("data/ccb/test/panel.ccbi", panel());
    eng::testing::LogCapture log;
    TestPanel* screen = dynamic_cast<TestPanel*>(kxCcbControl::ReadCcbNode("data/ccb/test/panel.ccbi"));
    ASSERT_NE(screen, nullptr);
    // A member that fails to bind writes a log line, so an empty log shows that the names in the
    // file and the panel's members agree.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_NE(screen->mRootNode, nullptr);
    ASSERT_NE(screen->mLabelMsg, nullptr);
    EXPECT_EQ(screen->mLabelMsg->getString(), "hello");
    EXPECT_EQ(screen->layoutLoaded, 1);
    EXPECT_TRUE(screen->rootBoundAtHook);
    // The file's timeline manager becomes the user object.
    EXPECT_NE(dynamic_cast<eng::LayoutAnimationManager*>(screen->getUserObject()), nullptr);

    // The static casts here rest on the child order of the panel layout: index 1 is the menu, and
    // its only child is the item.
    eng::Node* menu = static_cast<eng::Node*>(screen->mRootNode->getChildren()->objectAtIndex(1));
    auto* item = static_cast<eng::MenuItem*>(menu->getChildren()->objectAtIndex(0));
    // The item is activated directly, without a touch, so only the link from the selector name to
    // the method is tested. The recorded sender must be the item itself.
    item->activate();
    EXPECT_EQ(screen->menuCalls, (std::vector<eng::Ref*>{item}));
    auto* button = static_cast<eng::ControlButton*>(screen->mRootNode->getChildren()->objectAtIndex(2));
    button->sendActionsForControlEvents(eng::kControlEventTouchUpInside);
    EXPECT_EQ(screen->controlEvents, (std::vector<unsigned int>{eng::kControlEventTouchUpInside}));
}

TEST_F(kxCcbControlTest, AMemberOfTheWrongKindStaysNullAndWritesOneAssertion) {
    LayoutNode root("TestPanel");
    // The two kinds are swapped: a sprite is offered to the label member and a label to the sprite
    // member, so each binding fails by its type and not by its name.
    root.add(LayoutNode("Sprite").member("mLabelMsg")).add(LayoutNode("Label").member("mSprIcon"));
    writeLayout("data/ccb/test/wrong.ccbi", root);
    eng::testing::LogCapture log;
    TestPanel* screen = dynamic_cast<TestPanel*>(kxCcbControl::ReadCcbNode("data/ccb/test/wrong.ccbi"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mLabelMsg, nullptr);
    EXPECT_EQ(screen->mSprIcon, nullptr);
    EXPECT_EQ(log.count("[ASSERT]"), 2u);  // one entry per wrong member
    EXPECT_TRUE(log.contains("mLabelMsg"));
    EXPECT_EQ(screen->mRootNode, nullptr);  // no "mRootNode" in this file
    // The load runs to its end in spite of the wrong members, and the hook is still called once.
    EXPECT_EQ(screen->layoutLoaded, 1);
}

TEST_F(kxCcbControlTest, AnExistingUserObjectIsKept) {
    eng::Ref* mine = eng::Integer::create(7);
    // The panel takes this object during its creation, before the reader comes to the user object,
    // so the reader finds the slot already filled.
    TestPanel::nextUserObject = mine;
    writeLayout("data/ccb/test/own.ccbi", LayoutNode("TestPanel"));
    eng::Node* node = kxCcbControl::ReadCcbNode("data/ccb/test/own.ccbi");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getUserObject(), mine);
}

TEST_F(kxCcbControlTest, UnreadableFilesAndANullPathAnswerNull) {
    eng::testing::LogCapture log;
    EXPECT_EQ(kxCcbControl::ReadCcbNode(nullptr), nullptr);
    EXPECT_EQ(kxCcbControl::ReadCcbNode("data/ccb/test/none.ccbi"), nullptr);
    // Each failed read writes one line, the null path as well as the missing file.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(kxCcbControlTest, AClassIsFoundOnlyUnderTheNameItRegistered) {
    eng::NodeLoaderLibrary* library = kxCcbControl::GetLoaderLibrary();
    // Both calls must give the same library, because a loader registered in one place is looked up
    // through another.
    EXPECT_EQ(library, kxCcbControl::GetLoaderLibrary());
    EXPECT_NE(library->getNodeLoader("MessageBox"), nullptr);
    // The whole name has to match: the entry "MessageBox" does not answer for a longer name that
    // begins the same way.
    EXPECT_EQ(library->getNodeLoader("MessageBoxLayer"), nullptr);
    EXPECT_NE(library->getNodeLoader("ConfirmBox"), nullptr);
    EXPECT_NE(library->getNodeLoader("NoteBox"), nullptr);
    EXPECT_NE(library->getNodeLoader("Sprite"), nullptr);  // the engine's own classes are there too
}

TEST_F(kxCcbControlTest, GameObjectIsRetainedAndTheSameObjectChangesNothing) {
    writeLayout("data/ccb/test/go.ccbi", LayoutNode("TestPanel"));
    auto* screen = dynamic_cast<TestPanel*>(kxCcbControl::ReadCcbNode("data/ccb/test/go.ccbi"));
    ASSERT_NE(screen, nullptr);
    eng::Ref* a = eng::Integer::create(1);
    eng::Ref* b = eng::Integer::create(2);
    screen->setGameObject(a);
    // One reference is the creator's, held by the pool until the next frame, and the other is the
    // screen's. Setting the same object again leaves 2, and replacing it gives the screen's
    // reference back, which leaves 1.
    EXPECT_EQ(a->retainCount(), 2u);
    screen->setGameObject(a);
    EXPECT_EQ(a->retainCount(), 2u);
    screen->setGameObject(b);
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(screen->getGameObject(), b);
}

TEST_F(kxCcbControlTest, CloseLeavesTheParentTheCacheAndTheModalSlot) {
    // The key has to be set before the screen is created, since the panel copies it in its init.
    TestPanel::nextCacheKey = "panel";
    writeLayout("data/ccb/test/close.ccbi", LayoutNode("TestPanel"));
    auto* screen = dynamic_cast<TestPanel*>(kxUIMgr::CreateUI("data/ccb/test/close.ccbi", 16));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(kxUIMgr::GetCcbUIByName("panel"), screen);
    kxUIMgr::mpMutexLayer = screen;
    // The delay of 5 seconds cannot run out here, as no frame is stepped, so a count of 0 after
    // closing shows that the action was stopped.
    screen->runAction(eng::Sequence::create({eng::DelayTime::create(5.0f)}));
    // This reference keeps the screen alive once its parent has let go of it, so the checks after
    // the close can still read it; it is given back at the end.
    screen->retain();
    screen->onBtnClose(nullptr);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(kxUIMgr::GetCcbUIByName("panel"), nullptr);
    EXPECT_EQ(kxUIMgr::mpMutexLayer, nullptr);
    EXPECT_EQ(screen->numberOfRunningActions(), 0u);  // closed with clean-up
    screen->release();
}

TEST_F(kxCcbControlTest, SetToVisiblePosMapsDesignToVisibleCoordinates) {
    writeLayout("data/ccb/test/pos.ccbi", LayoutNode("TestPanel"));
    auto* screen = dynamic_cast<TestPanel*>(kxCcbControl::ReadCcbNode("data/ccb/test/pos.ccbi"));
    eng::Node* node = eng::Node::create();
    node->setPosition(100, 200);
    screen->SetToVisiblePos(node);  // visible area = design size: nothing moves
    EXPECT_EQ(node->getPosition(), eng::Point(100, 200));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    // A 1920x1200 frame: the no-border factor is 1200/720, the visible area 1152x720 from (64, 0).
    eng::Director::getInstance()->getOpenGLView()->setFrameSize(eng::Size(1920, 1200));
    // The node still has position (100, 200) and scale 1, as the first call moved nothing. The
    // width gives 1152 / 1280 = 0.9, so x becomes 100 * 0.9 + 64 = 154 and the scale 0.9. The
    // visible height is still 720, so y stays 200.
    screen->SetToVisiblePos(node);
    EXPECT_NEAR(node->getPositionX(), 100 * 1152.0f / 1280.0f + 64.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 200.0f, 1e-3);
    EXPECT_NEAR(node->getScale(), 0.9f, 1e-5);
}

TEST_F(kxCcbControlTest, PlayEffectPlaysTheSoundTablesFileThroughTheAudioManager) {
    CXmlReader::GetInstance()->ReadSound();  // the bundled table: id 1 is "button"
    writeLayout("data/ccb/test/fx.ccbi", LayoutNode("TestPanel"));
    auto* screen = dynamic_cast<TestPanel*>(kxCcbControl::ReadCcbNode("data/ccb/test/fx.ccbi"));
    // Earlier calls are dropped so the whole list can be compared: exactly one entry shows that id
    // 1 played and that id 3001 added nothing.
    eng::AudioEngine::getInstance()->clearCalls();
    screen->PlayEffect(1);
    screen->PlayEffect(3001);  // no such id: nothing played
    EXPECT_EQ(eng::AudioEngine::getInstance()->calls(), (std::vector<std::string>{"playEffect media/mp3/button.mp3"}));
}

// Keeps the last argument it was called with. It derives from the engine's reference-counted base
// so that the holders' effect on its count can be measured; created with new, it starts at 1.
class Receiver : public eng::Ref {
public:
    void take(void* argument) { received = argument; }
    void takeObject(eng::Ref* object) { receivedObject = object; }
    void* received = nullptr;
    eng::Ref* receivedObject = nullptr;
};

TEST_F(kxCcbControlTest, CallbackHoldersCallOnlyWhenSet) {
    CallBackFuncModule module;
    int value = 3;
    EXPECT_FALSE(module.executeCallBackFunc(&value));
    Receiver* r = new Receiver;
    // The cast turns a method of the derived class into the holder's general callback type. It is
    // valid only because the object registered with it really is a Receiver.
    module.registerCallBackFunctionD(r, static_cast<CallBackFuncModule::CallBackFunc>(&Receiver::take));
    EXPECT_TRUE(module.executeCallBackFunc(&value));
    EXPECT_EQ(r->received, &value);
    // Registering a null function switches the callback off even though a target is still given.
    module.registerCallBackFunctionD(r, nullptr);
    EXPECT_FALSE(module.executeCallBackFunc(nullptr));
    EXPECT_EQ(r->retainCount(), 1u);  // the module does not retain its target

    kxCallObject* call = kxCallObject::Create(eng::callfuncOSelector(&Receiver::takeObject), r);
    EXPECT_EQ(r->retainCount(), 2u);
    Receiver* other = new Receiver;
    // A second init has to release the old target before it is forgotten, so the count of r falls
    // from 2 to 1 while the new target gains a reference.
    call->init(eng::callfuncOSelector(&Receiver::takeObject), other);
    EXPECT_EQ(r->retainCount(), 1u);
    EXPECT_EQ(call->getTarget(), other);
    // The call object belongs to the pool, and the frame drains it. The call object then gives
    // back its target, so only the test's own reference to it is left.
    frame();  // the call object goes with the pool
    EXPECT_EQ(other->retainCount(), 1u);
    r->release();
    other->release();
}

// Rows of 100 by 50 for the table helper.
class Rows : public eng::TableViewDataSource {
public:
    eng::Size cellSizeForTable(eng::TableView*) override { return eng::Size(100, 50); }
    // A cell that scrolled out is used again before a new one is made, as the table expects of its
    // data source.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int) override {
        eng::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : eng::TableViewCell::create();
    }
    // Six rows of 50 make a content height of 300, more than the 120 of the view in the table
    // test, so not every row fits.
    unsigned int numberOfCellsInTableView(eng::TableView*) override { return 6; }
};

TEST_F(kxCcbControlTest, AddEditBoxToCoversTheScaledPlaceholder) {
    eng::Node* holder = eng::Node::create();
    holder->setContentSize(eng::Size(200, 40));
    holder->setScaleX(2.0f);
    holder->setScaleY(1.5f);
    EXPECT_EQ(kxCcbControl::AddEditBoxTo(nullptr), nullptr);
    {
        // Without the background picture (the bundled one out of reach): one
        // line, and a box all the same.
        eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot()});
        eng::testing::LogCapture log;
        eng::EditBox* bare = kxCcbControl::AddEditBoxTo(holder);
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->getBackground(), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        bare->removeFromParent();
        // The assets are put back in the search path at once, so the rest of the test sees the
        // usual folders again.
        eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
    }

    // The temporary root comes before the assets in the search path, so this picture of known size
    // is found in place of the bundled one.
    eng::testing::writePng(folders, "img/unpackimg/blank.png", 20, 20);
    eng::EditBox* box = kxCcbControl::AddEditBoxTo(holder);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), holder);
    // The holder's size is multiplied by its scale: 200 * 2 = 400 and 40 * 1.5 = 60. The
    // background picture below is stretched to the same size.
    EXPECT_EQ(box->getContentSize(), eng::Size(400, 60));
    EXPECT_EQ(box->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(box->getAnchorPoint(), eng::Point(0, 0));
    ASSERT_NE(box->getBackground(), nullptr);
    EXPECT_EQ(box->getBackground()->getOriginalSize(), eng::Size(20, 20));
    EXPECT_EQ(box->getBackground()->getPreferredSize(), eng::Size(400, 60));
    EXPECT_EQ(box->getFontColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(box->getMaxLength(), 16);
    EXPECT_EQ(box->getPlaceHolder(), "Input");
    EXPECT_EQ(box->getReturnType(), eng::KeyboardReturnType::Done);
    EXPECT_TRUE(box->getText().empty());
    EXPECT_TRUE(eng::testing::typeText(box, "abcdefghijklmnopqrstuvwxyz"));
    // Of the 26 letters typed, the limit of 16 keeps a to p.
    EXPECT_EQ(box->getText(), "abcdefghijklmnop");
    EXPECT_TRUE(eng::testing::pressReturn());
}

TEST_F(kxCcbControlTest, AddTableViewToPutsATopDownVerticalTableOverThePlaceholder) {
    Rows rows;
    eng::Node* holder = eng::Node::create();
    holder->setContentSize(eng::Size(100, 120));
    holder->setScaleX(0.5f);
    holder->setScaleY(0.75f);
    eng::TableView* table = kxCcbControl::AddTableViewTo(holder, &rows);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), holder);
    // Unlike the edit box, the table keeps the placeholder's unscaled size and takes the two scale
    // factors on itself, as checked below.
    EXPECT_EQ(table->getViewSize(), eng::Size(100, 120));
    EXPECT_EQ(table->getDirection(), eng::ScrollViewDirection::Vertical);
    EXPECT_EQ(table->getVerticalFillOrder(), eng::TableViewFillOrder::TopDown);
    EXPECT_EQ(table->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(table->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_FLOAT_EQ(table->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(table->getScaleY(), 0.75f);
    EXPECT_EQ(table->getDataSource(), &rows);
    EXPECT_EQ(table->getDelegate(), nullptr);  // callers set it
    // Row 0 is on top, and the top end is shown: rows 0 to 2 of the 120-high view.
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // Positions count from the bottom, so the top row starts at 300 - 50 = 250. The view of 120
    // shows heights 180 to 300: rows 0 and 1 in full and the upper part of row 2, which spans 150
    // to 200. Row 3 ends at 150, so it has no cell.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), eng::Point(0, 250));
    EXPECT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_EQ(table->cellAtIndex(3), nullptr);

    EXPECT_EQ(kxCcbControl::AddTableViewTo(nullptr, &rows), nullptr);
}

TEST_F(kxCcbControlTest, TheScrollViewHelpersFillTheContainerWithAViewSizedLabel) {
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(300, 150));
    // The container starts far taller than the view, so the 150 checked below shows that the
    // helper set its size to that of the view.
    view->getContainer()->setContentSize(eng::Size(300, 900));
    eng::Label* label = kxCcbControl::AddLabelToScrollView(view);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), view->getContainer());
    EXPECT_TRUE(label->getString().empty());
    EXPECT_FLOAT_EQ(label->getFontSize(), 24.0f);
    EXPECT_EQ(label->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(label->getDimensions(), eng::Size(300, 150));
    EXPECT_EQ(view->getContainer()->getContentSize(), eng::Size(300, 150));

    eng::ScrollView* other = eng::ScrollView::create(eng::Size(200, 80));
    RichTextControl* text = kxCcbControl::AddRichTextToScrollView(other);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getParent(), other->getContainer());
    EXPECT_EQ(text->getContentSize(), eng::Size(200, 80));
    EXPECT_EQ(text->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(other->getContainer()->getContentSize(), eng::Size(200, 80));

    // Both helpers answer null for a missing view, so a layout without one gives no text to write
    // into.
    EXPECT_EQ(kxCcbControl::AddLabelToScrollView(nullptr), nullptr);
    EXPECT_EQ(kxCcbControl::AddRichTextToScrollView(nullptr), nullptr);
}

}  // namespace
