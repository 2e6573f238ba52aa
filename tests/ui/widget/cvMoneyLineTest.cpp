/*
 * Checks the bars that print the player's currencies and stamina. The fixture registers a player
 * with known amounts in kxActorMgr, a test opens a bar from a bundled or a generated layout, and
 * the bar's refresh call copies the amounts into the labels that the layout bound to its members.
 * Injected taps then show what the buttons do. The player must be registered before a refresh, and
 * the manager is shared state that is deleted after each test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "WidgetFixture.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/testing/TouchInjector.h"
#include "screens/shop/cvStorePayLayer.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/widget/cvMoneyLine2Layer.h"
#include "ui/widget/cvMoneyLine4Layer.h"
#include "ui/widget/cvMoneyLineLayer.h"

namespace {

class cvMoneyLineTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        kxPlayer* player = kxPlayer::Create();
        // The amounts all differ, so a label filled from the wrong one shows up at once.
        player->setGold(12345);
        player->setMoney(60);
        player->setAnima(7);
        player->setStamina(35);
        player->setMaxStamina(120);
        kxActorMgr::GetInst()->AddPlayer(player);
    }
    void TearDown() override {
        // The manager would outlive the test and carry its player into the next one.
        kxActorMgr::DeleteInst();
        WidgetTest::TearDown();
    }
    // A bar of that class opened from a layout with the labels named, and a
    // 100 x 100 button bound to `selector` over the window's centre.
    template <class Bar>
    Bar* bar(const char* className, std::initializer_list<const char*> labels, const char* selector = nullptr) {
        using eng::testing::LayoutNode;
        LayoutNode root("Node");
        root.member("mRootNode");
        // The dash marks a label that nothing has written to yet; the test without a player relies
        // on it.
        for (const char* label : labels) root.add(LayoutNode("Label").member(label).set("text", "-"));
        if (selector) {
            root.add(LayoutNode("Menu").set("position", "0,0").add(
                LayoutNode("MenuItemImage").set("size", "100,100").set("position", "640,360").set("menuSelector", selector)));
        }
        std::string path = std::string("data/ccb/test/") + className + ".ccbi";
        writeLayout(path, LayoutNode(className).add(root));
        // A layout that makes an object of another class gives null here.
        return dynamic_cast<Bar*>(kxUIMgr::CreateUI(path.c_str(), kxUIMgr::LAYOUT_CENTER));
    }
};

TEST_F(cvMoneyLineTest, TheGoldBarShowsThePlayersGold) {
    cvMoneyLineLayer* b = bar<cvMoneyLineLayer>("cvMoneyLineLayer", {"mTextGold"});
    ASSERT_NE(b, nullptr);
    b->RefreshUI();
    EXPECT_EQ(b->mTextGold->getString(), "12345");
}

TEST_F(cvMoneyLineTest, TheThreeCurrenciesGoToTheirLabelsAndAMissingLabelIsSkipped) {
    cvMoneyLine2Layer* b = dynamic_cast<cvMoneyLine2Layer*>(kxUIMgr::CreateUI(layoutOf("cvMoneyLine2Layer"), 16));
    ASSERT_NE(b, nullptr);  // the bundled layout
    b->UpdatePanel();
    // Mind the names: the player's gold, 12345, goes to mTextCopper, and the money, 60, goes to
    // mTextGold.
    EXPECT_EQ(b->mTextCopper->getString(), "12345");
    EXPECT_EQ(b->mTextGold->getString(), "60");
    EXPECT_EQ(b->mTextLingqi->getString(), "7");

    // This layout leaves out mTextLingqi, so the member stays null, and UpdatePanel has to pass
    // over it and still fill the other two.
    cvMoneyLine2Layer* partial = bar<cvMoneyLine2Layer>("cvMoneyLine2Layer", {"mTextCopper", "mTextGold"});
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->mTextLingqi, nullptr);
    partial->UpdatePanel();
    EXPECT_EQ(partial->mTextCopper->getString(), "12345");
    EXPECT_EQ(partial->mTextGold->getString(), "60");
}

TEST_F(cvMoneyLineTest, TheAddMoneyButtonOpensTheRechargeScreen) {
    ASSERT_NE(kxUIMgr::CreateUI(layoutOf("cvMoneyLine2Layer"), 16), nullptr);
    frame();  // the touch priorities
    EXPECT_EQ(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
    // The bundled bar's 60 x 60 button sits at (540, 0) in its 600 x 60 root, centred on the window.
    eng::testing::tap(eng::Point(640 - 300 + 570, 360 - 30 + 30));
    // The tap at (910, 360) hits the button's centre: the root starts at 640 - 300 = 340, and the
    // centre lies 540 + 30 = 570 further in.
    EXPECT_NE(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
}

TEST_F(cvMoneyLineTest, TheStaminaBarShowsCurrentOverMaximumAndItsButtonsDoNothing) {
    cvMoneyLine4Layer* b = bar<cvMoneyLine4Layer>("cvMoneyLine4Layer", {"mTextStamina"}, "OnBtnLife");
    ASSERT_NE(b, nullptr);
    b->RefreshUI();
    EXPECT_EQ(b->mTextStamina->getString(), "35/120");
    // A layout can bind a button to any of these three names, so they must resolve to a handler
    // even though a tap has no effect.
    for (const char* name : {"OnBtnLife", "OnBtnCopper", "OnBtnGold"}) {
        EXPECT_NE(b->resolveMenuSelector(b, name), nullptr) << name;
    }
    frame();
    // Counted before the tap, so that a handler which opened a screen would be noticed.
    unsigned int screens = kxUIMgr::GetUILayer()->getChildrenCount();
    eng::testing::tap(eng::Point(640, 360));
    EXPECT_EQ(b->mTextStamina->getString(), "35/120");
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), screens);
}

TEST_F(cvMoneyLineTest, WithoutAPlayerTheLabelsKeepTheirText) {
    // Throws away the player made in SetUp. TearDown later deletes the manager that the refresh
    // makes anew.
    kxActorMgr::DeleteInst();
    cvMoneyLineLayer* b = bar<cvMoneyLineLayer>("cvMoneyLineLayer", {"mTextGold"});
    b->RefreshUI();  // the actor manager is made again, with no player
    EXPECT_TRUE(kxActorMgr::HasInst());
    EXPECT_EQ(b->mTextGold->getString(), "-");
}

}  // namespace
