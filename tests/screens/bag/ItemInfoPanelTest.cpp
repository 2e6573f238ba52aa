// The item information popup: a goods record's icon in its quality frame,
// its texts and the fragment mark; any touch closes it.
#include <gtest/gtest.h>

#include "battle/maps/cvZoneMapLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/ItemScreensFixture.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

// Opens the popup on one goods id after another and reads the finished nodes, so the expected
// values are the ones a player would see. SetUp loads the goods sheets once the base fixture
// stands, and openPanel runs a frame before a test reads or touches the panel. The picture and the
// quality ring are children of the same grid node, and the ring is recognised by its tag.
class ItemInfoPanelTest : public ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        cvLoadCardResource::LoadGoodsItemResource();  // the opener's sheets
    }
    cvItemInfoPanel* openPanel(int goodsId) {
        cvItemInfoPanel* panel = cvItemInfoPanel::Open(goodsId);
        frame();
        return panel;
    }
    // Takes the first grid child that does not carry the ring's tag, so the result does not depend
    // on the order of the two; an empty grid gives null.
    static eng::Node* icon(cvItemInfoPanel* panel) {
        for (eng::Ref* r : *panel->mSprSelGrid->getChildren()) {
            auto* n = static_cast<eng::Node*>(r);
            if (n->getTag() != cvItemQualityFrame::kFrameTag) return n;
        }
        return nullptr;
    }
};

TEST_F(ItemInfoPanelTest, AFragmentShowsItsIconFrameTextsAndMark) {
    cvItemInfoPanel* panel = openPanel(3101);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mLabItemName->getString(), "Ember Fox Fragment");
    EXPECT_EQ(panel->mLabItemEffect->getString(), "Ten fragments call an Ember Fox.");
    EXPECT_TRUE(panel->mSprSuipian->isVisible());
    ASSERT_NE(icon(panel), nullptr);
    EXPECT_TRUE(shows(icon(panel), "goods_fragment_fox.png"));
    // The quotient makes the expected scale 2, and (50, 50) is the middle of a square 100 wide.
    EXPECT_FLOAT_EQ(icon(panel)->getScale(), 100.0f / 50.0f);
    EXPECT_EQ(icon(panel)->getPosition(), eng::Point(50, 50));
    eng::Node* ring = panel->mSprSelGrid->getChildByTag(cvItemQualityFrame::kFrameTag);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(shows(ring, "40191254.png"));  // star 3
    EXPECT_FLOAT_EQ(ring->getScale(), 2.6f);
}

TEST_F(ItemInfoPanelTest, OtherGoodsHideTheMarkAndAStarAboveSixHasNoFrame) {
    cvItemInfoPanel* potion = openPanel(3001);
    EXPECT_FALSE(potion->mSprSuipian->isVisible());
    potion->removeFromParent();
    cvItemInfoPanel* boar = openPanel(3501);  // a fragment of star 7
    EXPECT_TRUE(boar->mSprSuipian->isVisible());
    EXPECT_NE(icon(boar), nullptr);
    EXPECT_EQ(boar->mSprSelGrid->getChildByTag(cvItemQualityFrame::kFrameTag), nullptr);
    boar->removeFromParent();
    // An id without texts still opens a panel, with an empty name and neither picture nor ring.
    cvItemInfoPanel* unknown = openPanel(999999);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->mLabItemName->getString(), "");
    EXPECT_EQ(unknown->mSprSelGrid->getChildrenCount(), 0u);
}

TEST_F(ItemInfoPanelTest, ThePopupFrameKeepsItsScaleWhileTheZoneMapIsOpen) {
    auto* map = dynamic_cast<cvZoneMapLayer*>(
        kxCcbControl::GetLoaderLibrary()->getNodeLoader("cvZoneMapLayer")->createNode(nullptr, nullptr));
    // The map has to be in the UI layer before the popup opens, because the ring's scale is read
    // straight after opening.
    kxUIMgr::GetUILayer()->addChild(map);
    cvItemInfoPanel* panel = openPanel(3001);
    EXPECT_FLOAT_EQ(panel->mSprSelGrid->getChildByTag(cvItemQualityFrame::kFrameTag)->getScale(), 2.6f);
}

TEST_F(ItemInfoPanelTest, AnyTouchThatEndsClosesIt) {
    cvItemInfoPanel* panel = openPanel(3001);
    tapOn(panel->mRootNode);
    EXPECT_EQ(kxUIMgr::FindUI<cvItemInfoPanel>(), nullptr);
    panel = openPanel(3001);
    eng::testing::touchBegan(centreOf(panel->mRootNode));
    // The finger lifts far from where it went down, and no frame runs before the search, so the
    // touch's end itself must close the panel.
    eng::testing::touchEnded(eng::Point(2, 2));
    EXPECT_EQ(kxUIMgr::FindUI<cvItemInfoPanel>(), nullptr);
}

}  // namespace
