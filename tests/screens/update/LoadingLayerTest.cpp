// The resource-update screen from its bundled layout.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "screens/update/LoadingLayer.h"
#include "ui/UiFixture.h"

namespace {

using LoadingLayerTest = UiTest;

// The bar's full size is read before a rate is given, because each later width is measured against
// it: the rate times 800, with the height staying at 24.
TEST_F(LoadingLayerTest, TheTipIsShownAndTheBarFollowsTheRate) {
    auto* screen = dynamic_cast<LoadingLayer*>(kxUIMgr::CreateUI(LoadingLayer::kLayoutFile, kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<LoadingLayer>(), screen);
    ASSERT_NE(screen->mLabelTip, nullptr);
    ASSERT_NE(screen->mSprCenterBar, nullptr);
    ASSERT_NE(screen->mRootNode, nullptr);
    const eng::Size full = screen->GetBarFullSize();
    EXPECT_EQ(full.width, 800.0f);
    EXPECT_EQ(full.height, 24.0f);

    // 800 x 0.3 gives 240; 0.3f is not an exact binary value, so the width is compared with a
    // float tolerance.
    screen->SetLoadingTipString("Downloading a.zip", 0.3f);
    EXPECT_EQ(screen->mLabelTip->getString(), "Downloading a.zip");
    EXPECT_FLOAT_EQ(screen->mSprCenterBar->getPreferredSize().width, 240.0f);
    EXPECT_EQ(screen->mSprCenterBar->getPreferredSize().height, 24.0f);
    screen->SetLoadingTipString("Update complete.", 1.0f);
    EXPECT_FLOAT_EQ(screen->mSprCenterBar->getPreferredSize().width, 800.0f);
    // An empty tip has to replace the previous text, and rate 0 brings the width back down from
    // 800.
    screen->SetLoadingTipString("", 0.0f);
    EXPECT_EQ(screen->mSprCenterBar->getPreferredSize().width, 0.0f);
    EXPECT_EQ(screen->GetTip(), "");
}

// The screen comes from create() instead of the layout, so the tip and the rate are read back from
// the screen's own getters, not from a label or bar.
TEST_F(LoadingLayerTest, AScreenWithoutItsMembersStillTakesTheTip) {
    LoadingLayer* bare = LoadingLayer::create();
    ASSERT_NE(bare, nullptr);
    bare->SetLoadingTipString("tip", 0.5f);
    EXPECT_EQ(bare->GetTip(), "tip");
    EXPECT_EQ(bare->GetRate(), 0.5f);
}

}  // namespace
