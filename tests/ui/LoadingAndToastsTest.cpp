/*
 * Checks the views that appear over the game for a short while: the loading mask and loading
 * picture, floating toasts, tips panels and alerts. The tests create a view, compare its size and
 * position with figures worked out from the 1280 x 720 window and the text metrics, then step
 * frames or send touches to see it move, block input or leave. Views that remove themselves are
 * retained by the test first, so they can still be read afterwards. The mask is shared through a
 * static pointer, which has to be cleared by whatever path removes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "engine/testing/TouchInjector.h"
#include "ui/kxAlertView.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxLoadingLayer.h"
#include "ui/widget/kxTipsView.h"

namespace {

class LoadingAndToastsTest : public UiTest {
protected:
    // Collects the toasts in the layer's child order, so of two toasts with the same z the one
    // shown first comes first. The pointers are not retained; fetch the list again after stepping
    // frames.
    static std::vector<kxFlowTipsView*> toasts() {
        std::vector<kxFlowTipsView*> out;
        for (eng::Ref* r : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* t = dynamic_cast<kxFlowTipsView*>(r)) out.push_back(t);
        }
        return out;
    }
};

// The static pointer decides whether a mask exists: a second CreateMask() leaves the first in
// place, and RemoveMask() resets the pointer so that a later call can build a new one.
TEST_F(LoadingAndToastsTest, OneMaskHoweverOftenItIsCreated) {
    // Has to be read before the mask is created, since the mask is expected to register with
    // exactly this number.
    int next = kxUILayer::GetMinPriority();
    kxLoadingControl::CreateMask();
    kxLoadingControl* mask = kxLoadingControl::_mStaticLdgCtl;
    ASSERT_NE(mask, nullptr);
    kxLoadingControl::CreateMask();
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, mask);
    unsigned masks = 0;
    for (eng::Ref* r : *kxUIMgr::GetUILayer()->getChildren()) masks += dynamic_cast<kxLoadingControl*>(r) ? 1 : 0;
    EXPECT_EQ(masks, 1u);
    EXPECT_EQ(mask->getZOrder(), 30);
    EXPECT_EQ(mask->getColor(), eng::Color3B(100, 100, 100));
    EXPECT_EQ(mask->getOpacity(), 100);
    EXPECT_EQ(mask->getContentSize(), eng::Size(1280, 720));
    EXPECT_EQ(dispatcher()->getPriority(mask), next);
    EXPECT_TRUE(dispatcher()->swallowsTouches(mask));
    // The spinner is the bundled picture at the window's centre, turning -360 degrees in 1.5 s.
    ASSERT_NE(mask->getLoadingSprite(), nullptr);
    EXPECT_EQ(mask->getLoadingSprite()->getPosition(), eng::Point(640, 360));
    // Three steps of 0.25 s make 0.75 s, half of the 1.5 s turn, so the spinner stands at -180
    // degrees.
    eng::testing::stepFrames(3, 0.25f);
    EXPECT_NEAR(mask->getLoadingSprite()->getRotation(), -180.0f, 1e-3);

    kxLoadingControl::RemoveMask();
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 0u);
    EXPECT_FALSE(dispatcher()->isRegistered(mask));
    kxLoadingControl::RemoveMask();  // without a mask: nothing
    kxLoadingControl::CreateMask();
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
}

TEST_F(LoadingAndToastsTest, TheMaskSwallowsTouchesAndGoesWithAllScreens) {
    // The main scene provides a game layer that records touches, which gives the mask something to
    // shield.
    enterStage(GAME_STAGE_MAIN_SCENE);
    kxLoadingControl::CreateMask();
    eng::testing::tap(eng::Point(100, 100));
    // Starting from 0 makes the result clear: -1 must have been written by GetTouchPos(), and it
    // means that no touch has arrived.
    int x = 0, y = 0;
    kxGameLayer::GetInst()->GetTouchPos(x, y);
    EXPECT_EQ(x, -1);
    kxUIMgr::CloseAllUI();
    // Closing all screens must reset the pointer as well as remove the node; otherwise
    // CreateMask() would take a mask that has gone for one still showing.
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    eng::testing::tap(eng::Point(100, 100));
    kxGameLayer::GetInst()->GetTouchPos(x, y);
    EXPECT_EQ(x, 100);
}

TEST_F(LoadingAndToastsTest, AShortToastIsItsTextPlusAMargin) {
    kxFlowTipsView* toast = kxFlowTipsView::Create("Saved");
    ASSERT_NE(toast, nullptr);
    // "Saved": 5 ASCII characters of 12 points at size 24, one line of 28.8.
    EXPECT_FLOAT_EQ(toast->getContentSize().width, 60.0f + 20.0f);
    // Height is one line of 24 x 1.2 = 28.8 plus a margin of 10, giving 38.8. The label's centre
    // below is half of each side: 80 / 2 = 40 and 38.8 / 2 = 19.4.
    EXPECT_FLOAT_EQ(toast->getContentSize().height, 28.8f + 10.0f);
    EXPECT_EQ(toast->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(toast->getOpacity(), 150);
    EXPECT_EQ(toast->getLabel()->getFontName(), "Marker Felt");
    EXPECT_FLOAT_EQ(toast->getLabel()->getPositionX(), 40.0f);  // at the toast's centre
    EXPECT_FLOAT_EQ(toast->getLabel()->getPositionY(), 19.4f);
}

TEST_F(LoadingAndToastsTest, ALongToastWrapsIntoCentredLinesOfAThirdOfTheWindow) {
    std::string text = "Your bag is full, sell or use some items before you collect the rewards of this chapter.";
    kxFlowTipsView* toast = kxFlowTipsView::Create(text);
    eng::Label* label = toast->getLabel();
    EXPECT_FLOAT_EQ(label->getContentSize().width, 426.0f);  // 1280 / 3, truncated
    EXPECT_GT(label->getLineCount(), 1u);
    for (unsigned i = 0; i < label->getLineCount(); ++i) {
        float w = label->getTextLayout().lineWidths[i];
        EXPECT_LE(w, 426.0f);
        EXPECT_FLOAT_EQ(label->getLineOrigin(i).x, (426.0f - w) / 2.0f);
    }
    // The label keeps its full wrapping width even if its lines are shorter, so the toast is 426 +
    // 20 = 446 wide. Its height grows by line: three lines would give 3 x 28.8 + 10 = 96.4.
    EXPECT_FLOAT_EQ(toast->getContentSize().width, 446.0f);
    EXPECT_FLOAT_EQ(toast->getContentSize().height, label->getLineCount() * 28.8f + 10.0f);
}

TEST_F(LoadingAndToastsTest, AToastRisesSixtyPointsWhileItIsShownAndThenGoes) {
    kxUIMgr::EchoMessage("First");
    kxUIMgr::EchoMessage("Second", 2.0f);  // several toasts float at once
    ASSERT_EQ(toasts().size(), 2u);
    kxFlowTipsView* toast = toasts()[0];
    // The toast removes itself when its time is up; this reference keeps it readable for the
    // checks after that.
    toast->retain();
    EXPECT_EQ(toast->getZOrder(), 100);
    eng::Size size = toast->getContentSize();
    // The position is the toast's lower left corner, so centring it takes half its size off the
    // window's centre at (640, 360).
    eng::Point start(640 - size.width / 2, 360 - size.height / 2);
    EXPECT_EQ(toast->getPosition(), start);
    // Long enough for the toast with the default time to finish, but not for the one given 2
    // seconds, which is why one is left at the end.
    eng::testing::stepFrames(45);
    EXPECT_EQ(toast->getParent(), nullptr);
    EXPECT_NEAR(toast->getPositionY(), start.y + 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(toast->getPositionX(), start.x);
    EXPECT_EQ(toasts().size(), 1u);
    toast->release();
}

// The height is 30 for each line plus 90: three lines give 180, and the single line further down
// gives 120. Positions are measured down from the top edge, with the title at 180 - 25 = 155 and
// the first line at 180 - 70 = 110.
TEST_F(LoadingAndToastsTest, ATipsPanelIsThirtyPointsALineAndNinetyMore) {
    eng::testing::LogCapture log;
    kxTipsView* tips = kxTipsView::Create("Tips", {"one", "two", "three"});
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getPanelHeight(), 180);
    EXPECT_EQ(tips->getContentSize(), eng::Size(444, 180));
    EXPECT_TRUE(log.contains("bk.png"));  // reported; no background
    std::vector<eng::Label*> labels;
    for (eng::Ref* r : *tips->getChildren()) {
        if (auto* l = dynamic_cast<eng::Label*>(r)) labels.push_back(l);
        EXPECT_EQ(dynamic_cast<eng::NineSliceSprite*>(r), nullptr);
    }
    ASSERT_EQ(labels.size(), 4u);
    eng::Label* title = labels[0];  // z 0 before the lines at z 1
    EXPECT_EQ(title->getString(), "Tips");
    EXPECT_EQ(title->getPosition(), eng::Point(222, 155));   // its top: anchor (0.5, 1)
    EXPECT_EQ(labels[1]->getPosition(), eng::Point(50, 110));  // the first line's top
    // Lines are set 36 apart, from 30 x 1.2, although the panel's height allows 30 for each.
    // Changing one figure does not change the other.
    EXPECT_FLOAT_EQ(labels[2]->getPositionY(), 110 - 36);     // each line of size 30 is 36 high
    EXPECT_EQ(labels[1]->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(title->getColor(), eng::Color3B(255, 243, 162));

    // With the frame in the cache the panel has its stretched background.
    eng::testing::writePng(folders, "img/bk.png", 40, 40);
    // The panel looks its background up in the cache by this name when it is created, so the frame
    // must be added before the next Create().
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(eng::SpriteFrame::create("img/bk.png", eng::Rect(0, 0, 40, 40)),
                                                         "bk.png");
    kxTipsView* framed = kxTipsView::Create("Tips", {"a"});
    eng::NineSliceSprite* background = nullptr;
    for (eng::Ref* r : *framed->getChildren()) {
        if (auto* s = dynamic_cast<eng::NineSliceSprite*>(r)) background = s;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), eng::Size(444, 120));
    framed->retain();
    framed->ShowInNode(scene, 1.0f);
    // Centred by its lower left corner: half of 444 is 222 and half of 120 is 60.
    EXPECT_EQ(framed->getPosition(), eng::Point(640 - 222, 360 - 60));
    eng::testing::stepFrames(45);
    EXPECT_EQ(framed->getParent(), nullptr);
    framed->release();
}

// Plays all the parts an alert can notify: delegate, target object and static function. The first
// two write to one list, so the order in which they are called can be checked; the static function
// has no instance and can do no more than count.
class AlertListener : public eng::Ref, public kxAlertViewDelegate {
public:
    void OnAlertLeftButton(kxAlertView*) override { calls.push_back("delegate left"); }
    void OnAlertRightButton(kxAlertView*) override { calls.push_back("delegate right"); }
    void onLeft(eng::Node*) { calls.push_back("target left"); }
    static void onStatic(eng::Ref*) { staticCalls++; }
    std::vector<std::string> calls;
    static int staticCalls;
};
int AlertListener::staticCalls = 0;

TEST_F(LoadingAndToastsTest, AnAlertLaysOutItsLinesAndCallsEveryListenerOnAButton) {
    AlertListener listener;
    kxAlertView* alert = kxAlertView::Create("t", "l", "r", &listener);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getDelegate(), nullptr);  // the texts and the delegate passed are not kept
    std::string text = "first\nsecond";
    // Returns the height used: two lines of 36 make 72. The second label sits 36 below the
    // starting height, at x 294, the same half width that centres the alert at 640 - 294 below.
    EXPECT_EQ(alert->LayOutLabels(text, eng::Point(0, 300)), 72);
    ASSERT_EQ(alert->getChildrenCount(), 2u);
    auto* second = static_cast<eng::Label*>(alert->getChildren()->objectAtIndex(1));
    EXPECT_EQ(second->getPosition(), eng::Point(294, 300 - 36));
    alert->setDelegate(&listener);
    alert->SetLeftBtnTarget(&listener, eng::callfuncNSelector(&AlertListener::onLeft));
    alert->SetLeftBtnTargetStatic(&AlertListener::onStatic);
    EXPECT_TRUE(alert->ShowInUINode(kxUIMgr::GetUILayer()));
    EXPECT_EQ(alert->getPosition(), eng::Point(640 - 294, 360));
    // Showing the alert marks the layer for a new priority pass. No frame has run yet, so the
    // button handler is called directly below instead of through a tap.
    EXPECT_TRUE(kxUIMgr::GetUILayer()->IsSortDirty());
    alert->OnLeftButtonPressed(nullptr);
    // The delegate hears the press before the target does, and one press reaches both as well as
    // the static function; then the alert closes itself.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"delegate left", "target left"}));
    EXPECT_EQ(AlertListener::staticCalls, 1);
    EXPECT_EQ(alert->getParent(), nullptr);
}

TEST_F(LoadingAndToastsTest, TheLoadingPictureShowsWhatItFinds) {
    // Data with the bundled spinner and no background picture: the missing
    // picture is logged and left out.
    std::string spinner;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(std::string(GAME_ASSETS_DIR) + "/" + kxLoadingLayer::kSpinnerImage,
                                                    spinner));
    folders.writeResource(kxLoadingLayer::kSpinnerImage, spinner);
    // With the temporary folder as the sole search path, the copied spinner is found and the
    // background is not. The bundled folder is added back further down for the second half.
    eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot()});
    eng::testing::LogCapture log;
    kxLoadingLayer* bare = kxLoadingLayer::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(bare->getLoadingSprite(), nullptr);
    EXPECT_EQ(bare->getLoadingBk(), nullptr);
    EXPECT_TRUE(log.contains(kxLoadingLayer::kBackgroundImage));
    // The bundled data has the picture.
    eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
    kxLoadingLayer* full = kxLoadingLayer::create();
    ASSERT_NE(full->getLoadingBk(), nullptr);
    // Below zero, so the picture is drawn behind the layer's other children, the spinner among
    // them.
    EXPECT_EQ(full->getLoadingBk()->getZOrder(), -1);
    EXPECT_EQ(full->getLoadingBk()->getContentSize(), eng::Size(1280, 720));
    EXPECT_EQ(full->getColor(), eng::Color3B(100, 100, 100));
}

}  // namespace
