/*
 * Checks the screen manager: opening a layout file as a screen, placing it, finding it, closing
 * all screens, and keeping recently closed ones in a small cache. Most tests write a tiny layout,
 * open it through CreateUI and inspect the resulting TestPanel on the UI layer. While a screen is
 * being built a touch mask is registered with the dispatcher, and several tests check that none is
 * left behind. The last tests cover the message box, which refuses a second one while it is open,
 * and the toast that goes away by itself.
 */
#include <gtest/gtest.h>

#include "TestScreens.h"
#include "UiFixture.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "ui/MessageBoxLayer.h"
#include "ui/TouchEventLayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxFlowTipsView.h"

namespace {

using eng::testing::LayoutNode;

class kxUIMgrTest : public UiTest {
protected:
    // The key and the list of closed screens are static members of TestPanel, so they would carry
    // over into the next test if they were not cleared.
    void TearDown() override {
        TestPanel::nextCacheKey.clear();
        TestPanel::closed.clear();
        UiTest::TearDown();
    }
    // A screen whose root panel is w x h with its anchor at its centre.
    void writePanel(const std::string& path, float w, float h) {
        writeLayout(path, LayoutNode("TestPanel").add(LayoutNode("Node")
                                                          .member("mRootNode")
                                                          .set("size", std::to_string(w) + "," + std::to_string(h))
                                                          .set("anchor", "0.5,0.5")));
    }
    // Opens the file centred; the result is null when nothing opens or the root is not a
    // TestPanel.
    TestPanel* open(const std::string& path) {
        return dynamic_cast<TestPanel*>(kxUIMgr::CreateUI(path.c_str(), kxUIMgr::LAYOUT_CENTER));
    }
    // Counts masks in the dispatcher instead of looking at mMaskLayer, so a mask that stayed
    // registered after the pointer was cleared is still found.
    static size_t maskCount() {
        size_t n = 0;
        for (eng::TouchDelegate* d : dispatcher()->delegatesInOrder()) {
            if (dynamic_cast<TouchEventLayer*>(d)) ++n;
        }
        return n;
    }
};

TEST_F(kxUIMgrTest, AScreenOpensFromItsRegisteredPathCentredByItsRootPanel) {
    const char* path = cvCcbMgr::mCcbMgr->GetPath("cvGonggaoLayer");
    ASSERT_NE(path, nullptr);
    // The layout is written to the very path the registry gives, so opening by that path loads
    // this panel.
    writePanel(path, 600, 400);
    TestPanel* screen = dynamic_cast<TestPanel*>(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvGonggaoLayer"), 16));
    ASSERT_NE(screen, nullptr);
    // The panel's anchor is its centre: the centring flag puts the screen at the window's centre.
    EXPECT_EQ(screen->getPosition(), eng::Point(640, 360));
    EXPECT_EQ(screen->getParent(), kxUIMgr::GetUILayer());
    EXPECT_EQ(screen->loadFinished, 1);
    EXPECT_EQ(maskCount(), 0u);  // the mask lives only while the screen is built
    EXPECT_TRUE(kxUIMgr::GetUILayer()->IsSortDirty());
}

TEST_F(kxUIMgrTest, LayoutFlagsPlaceTheNodeByItsSizeAndAnchor) {
    eng::Node* node = eng::Node::create();
    // The anchor lies 0.25 x 200 = 50 from the left edge and 0.5 x 100 = 50 from the bottom edge.
    // Every expected position is an edge plus these offsets.
    node->setContentSize(eng::Size(200, 100));
    node->setAnchorPoint(eng::Point(0.25f, 0.5f));
    // Flag 16 centres both axes, and 1, 4, 2 and 8 then override one axis with left, right, top or
    // bottom. Centred x is (1280 - 200) / 2 + 50 = 590, and right-aligned x is 1280 - 200 + 50 =
    // 1130. Without 16, an axis that no flag names stays at 0, as in the last two cases.
    struct Case {
        int flags;
        eng::Point expected;
    } cases[] = {
        {0, {0, 0}},
        {16, {(1280 - 200) / 2.0f + 50, (720 - 100) / 2.0f + 50}},
        {16 | 1, {50, 360}},              // left edge at x = 0, centred vertically
        {16 | 4, {1280 - 150, 360}},      // right edge at the window's right
        {16 | 2, {590, 720 - 50}},        // top edge at the top
        {16 | 8, {590, 50}},              // bottom edge at the bottom
        {1 | 4, {50, 0}},                 // left wins over right
        {2 | 8, {0, 670}},                // top wins over bottom
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kxUIMgr::LayoutUI(node, c.flags), c.expected) << c.flags;
    }
}

TEST_F(kxUIMgrTest, FindUIAnswersTheEarliestOpenScreenOfTheType) {
    writePanel("data/ccb/test/a.ccbi", 100, 100);
    EXPECT_EQ(kxUIMgr::FindUI<TestPanel>(), nullptr);
    TestPanel* first = open("data/ccb/test/a.ccbi");
    TestPanel* second = open("data/ccb/test/a.ccbi");
    ASSERT_NE(second, nullptr);
    // Both screens are of the same type, so this shows that the search runs in opening order; once
    // the first is removed, the second is the answer.
    EXPECT_EQ(kxUIMgr::FindUI<TestPanel>(), first);
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
    first->removeFromParent();
    EXPECT_EQ(kxUIMgr::FindUI<TestPanel>(), second);
}

TEST_F(kxUIMgrTest, ANullPathOrAMissingFileOpensNothingAndLeavesNoMask) {
    // A class name without a registry entry gives a null path; the mended
    // screen manager answers null instead of crashing.
    eng::testing::LogCapture log;
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath("NoSuchLayer"), nullptr);
    EXPECT_EQ(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("NoSuchLayer"), 16), nullptr);
    EXPECT_EQ(kxUIMgr::CreateUI("data/ccb/test/missing.ccbi", 16), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    // A failed open must undo everything: no child on the layer, no mask in the dispatcher and no
    // pointer to one.
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 0u);
    EXPECT_EQ(maskCount(), 0u);
    EXPECT_EQ(kxUIMgr::mMaskLayer, nullptr);
}

TEST_F(kxUIMgrTest, AScreenOpensByItsClassNameCentredAndAnUnregisteredNameOpensNothing) {
    // PathOf gives the layout path for a class name, and OpenByClassName below must arrive at the
    // same file.
    writePanel(cvCcbMgr::PathOf("cvGonggaoLayer"), 600, 400);
    TestPanel* screen = dynamic_cast<TestPanel*>(kxUIMgr::OpenByClassName("cvGonggaoLayer"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPosition(), eng::Point(640, 360));
    EXPECT_EQ(screen->getParent(), kxUIMgr::GetUILayer());
    EXPECT_EQ(screen->loadFinished, 1);
    // Taken off again so that the later count of 0 children speaks for the failed opens alone.
    screen->removeFromParent();

    // No layout for the name: one line naming it, and no screen is built
    // (the touch mask is not put up either).
    eng::testing::LogCapture log;
    // Taken after the first screen is gone; an equal count at the end shows that the failed opens
    // left no delegate of any kind registered.
    const size_t delegates = dispatcher()->delegatesInOrder().size();
    EXPECT_EQ(kxUIMgr::OpenByClassName("NoSuchLayer"), nullptr);
    // A null name is accepted too and is logged as (none).
    EXPECT_EQ(kxUIMgr::OpenByClassName(nullptr), nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[ERROR] layout: no layout is registered for NoSuchLayer; nothing opens",
                               "[ERROR] layout: no layout is registered for (none); nothing opens"}));
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher()->delegatesInOrder().size(), delegates);
    EXPECT_EQ(maskCount(), 0u);
}

TEST_F(kxUIMgrTest, AFileWhoseRootIsNoScreenIsStillLaidOutAndAdded) {
    writeLayout("data/ccb/test/plain.ccbi", LayoutNode("Node").set("size", "100,50").set("anchor", "0.5,0.5"));
    // Kept as a plain node, since a cast to TestPanel would give null for this root.
    eng::Node* node = kxUIMgr::CreateUI("data/ccb/test/plain.ccbi", 16);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), eng::Point(640, 360));
    EXPECT_EQ(node->getParent(), kxUIMgr::GetUILayer());
}

TEST_F(kxUIMgrTest, TheMaskSwallowsTouchesWhileTheScreenIsBuilt) {
    writePanel("data/ccb/test/a.ccbi", 100, 100);
    // Called directly, because CreateUI has already removed its mask by the time it returns and
    // the mask could not be examined.
    kxUIMgr::createMaskLayer();
    ASSERT_NE(kxUIMgr::mMaskLayer, nullptr);
    // The mask sits at the counter's current value, the lowest number so far, so it is served
    // ahead of the screens already numbered.
    EXPECT_EQ(dispatcher()->getPriority(kxUIMgr::mMaskLayer), kxUILayer::GetMinPriority());
    EXPECT_TRUE(dispatcher()->swallowsTouches(kxUIMgr::mMaskLayer));
    kxUIMgr::createMaskLayer();  // a new one replaces the old
    EXPECT_EQ(maskCount(), 1u);
    kxUIMgr::removeMaskLayer();
    EXPECT_EQ(maskCount(), 0u);
    kxUIMgr::removeMaskLayer();  // nothing to remove
}

TEST_F(kxUIMgrTest, CloseAllClosesEveryScreenOnceAndEmptiesTheLayer) {
    writePanel("data/ccb/test/a.ccbi", 100, 100);
    // The key is picked up when a screen is created, so it is set just before the one screen that
    // shall have it and cleared before the next two.
    TestPanel::nextCacheKey = "cached";
    TestPanel* cached = open("data/ccb/test/a.ccbi");
    TestPanel::nextCacheKey.clear();
    TestPanel* b = open("data/ccb/test/a.ccbi");
    TestPanel* c = open("data/ccb/test/a.ccbi");
    kxUIMgr::GetUILayer()->addChild(eng::Sprite::create());  // not a screen: removed without a close
    ASSERT_NE(kxUIMgr::GetCcbUIByName("cached"), nullptr);
    kxUIMgr::CloseAllUI();
    // Screens are closed in the order they were opened, and the cached one appears once although
    // both the layer and the name lookup knew it. The pointers are only compared here, not
    // followed.
    EXPECT_EQ(TestPanel::closed, (std::vector<TestPanel*>{cached, b, c}));
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), 0u);
    EXPECT_EQ(kxUIMgr::GetCcbUIByName("cached"), nullptr);
}

TEST_F(kxUIMgrTest, TheRecentlyClosedCacheKeepsThreeAndPurgesPictures) {
    writePanel("data/ccb/test/a.ccbi", 100, 100);
    std::vector<TestPanel*> screens;
    // Four keys for a cache of three, so that the last insertion has to push one out.
    for (const char* key : {"one", "two", "three", "four"}) {
        TestPanel::nextCacheKey = key;
        screens.push_back(open("data/ccb/test/a.ccbi"));
    }
    eng::testing::writePng(folders, "img/unused.png", 4, 4);
    // Loads a picture that no node shows, which gives the purge something to drop; a texture count
    // of 0 afterwards is the evidence.
    eng::TextureCache::getInstance()->addImage("img/unused.png");
    for (int i = 0; i < 3; ++i) kxUIMgr::InsertUItoTrachCache(screens[i]);
    EXPECT_EQ(kxUIMgr::ShareUiTrachCacheIns()->count(), 3u);
    EXPECT_EQ(eng::TextureCache::getInstance()->textureCount(), 0u);  // purged
    // Inserting a kept screen neither adds a second entry nor makes it newer: "one" is still the
    // oldest and is the one dropped when "four" arrives.
    kxUIMgr::InsertUItoTrachCache(screens[0]);  // already kept: only a purge
    EXPECT_EQ(kxUIMgr::ShareUiTrachCacheIns()->count(), 3u);
    kxUIMgr::InsertUItoTrachCache(screens[3]);
    EXPECT_EQ(kxUIMgr::GetUiFromCache("one"), nullptr);  // the oldest went
    EXPECT_EQ(kxUIMgr::GetUiFromCache("two"), screens[1]);
    EXPECT_EQ(kxUIMgr::GetUiFromCache("four"), screens[3]);
    kxUIMgr::ClearUiTrachCache();
    EXPECT_EQ(kxUIMgr::ShareUiTrachCacheIns()->count(), 0u);
}

TEST_F(kxUIMgrTest, OnlyOneMessageBoxIsShownAtATime) {
    EXPECT_TRUE(kxUIMgr::ShowMessageBox("", "The connection was lost."));
    MessageBoxLayer* box = kxUIMgr::FindUI<MessageBoxLayer>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->mLabelMsg, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), "The connection was lost.");
    // The refused call returns false and leaves the open box's text alone.
    EXPECT_FALSE(kxUIMgr::ShowMessageBox("Title", "Another"));
    EXPECT_EQ(box->mLabelMsg->getString(), "The connection was lost.");
    // Confirming closes the box, after which a new one is accepted.
    box->onEnterClicked(nullptr);
    EXPECT_TRUE(kxUIMgr::ShowMessageBox("Title", "Another"));
}

TEST_F(kxUIMgrTest, EchoMessageShowsAToastForItsTime) {
    EXPECT_FLOAT_EQ(kxUIMgr::GetInst()->getEchoMessageTime(), 1.0f);
    kxUIMgr::EchoMessage("Saved");
    ASSERT_NE(kxUIMgr::FindUI<kxFlowTipsView>(), nullptr);
    // A toast of the default time, 1.0, is still there after 44 frames and gone on the 45th.
    eng::testing::stepFrames(44);
    EXPECT_NE(kxUIMgr::FindUI<kxFlowTipsView>(), nullptr);
    eng::testing::stepFrames(1);
    EXPECT_EQ(kxUIMgr::FindUI<kxFlowTipsView>(), nullptr);
    kxUIMgr::EchoMessage("Quick", 0.5f);
    // Half the time needs half the frames: 45 / 2 = 22.5, so the toast is gone by frame 23.
    eng::testing::stepFrames(23);
    EXPECT_EQ(kxUIMgr::FindUI<kxFlowTipsView>(), nullptr);
}

}  // namespace
