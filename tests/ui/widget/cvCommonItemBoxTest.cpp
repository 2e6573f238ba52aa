/*
 * Fills an item box with goods and equipment by id and checks what it shows: the icon, a quality
 * frame, a fragment badge and a count. Tables, sheets and the digit picture have to be in place
 * before the box is created and filled. Frame and badge are tagged children of the icon, so they
 * share its scale, while the count is a child of the root node. Several tests fill one box
 * repeatedly, as parts of the previous item must not stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

class cvCommonItemBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        CXmlReader::GetInstance()->ReadGoods();  // the bundled tables
        CXmlReader::GetInstance()->ReadEquipment();
        // This sheet is just written, because creating the box loads it; the equipment sheet is
        // loaded here directly.
        writeSheet(cvLoadCardResource::kGoodsSheet,
                   {{"goods_fragment_fox.png", eng::Rect(0, 0, 60, 60)},
                    {"goods_potion_small.png", eng::Rect(60, 0, 45, 45)},
                    {"40191252.png", eng::Rect(0, 100, 80, 80)},
                    {"40191251.png", eng::Rect(80, 100, 80, 80)},
                    {"40191254.png", eng::Rect(160, 100, 80, 80)},
                    {"40192640.png", eng::Rect(0, 200, 20, 20)}});
        loadSheet(cvLoadCardResource::kEquipmentSheet, {{"equip_cap_white.png", eng::Rect(0, 0, 30, 30)}});
        eng::testing::writePng(folders, cvCommonItemBox::kCountDigits, 450, 65);
        box = dynamic_cast<cvCommonItemBox*>(kxUIMgr::CreateUI(layoutOf("cvCommonItemBox"), 16));
        ASSERT_NE(box, nullptr);
        icon = box->mSprIcon;
        ASSERT_NE(icon, nullptr);
    }
    // Returns the icon's tagged children in child order, so a quality frame comes before the
    // badge.
    std::vector<eng::Sprite*> decorations() const {
        std::vector<eng::Sprite*> out;
        for (eng::Ref* r : *icon->getChildren()) {
            eng::Sprite* s = static_cast<eng::Sprite*>(r);
            if (s->getTag() == cvCommonItemBox::kDecorationTag) out.push_back(s);
        }
        return out;
    }
    // Compares with the frame object in the cache, not with a name or a rectangle.
    static bool shows(const eng::Sprite* sprite, const char* frame) {
        return sprite->displayFrame() == eng::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    }
    // Null when the box shows no count.
    eng::LabelAtlas* count() const {
        return dynamic_cast<eng::LabelAtlas*>(box->mRootNode->getChildByTag(cvCommonItemBox::kCountTag));
    }
    cvCommonItemBox* box = nullptr;
    eng::Sprite* icon = nullptr;
};

TEST_F(cvCommonItemBoxTest, TheQualityFrames) {
    // Indexed by quality; 0 and 7 are just outside the range that has a frame.
    const char* expected[] = {nullptr, "40191252.png", "40191251.png", "40191254.png", "40191257.png",
                              "40191256.png", "40191255.png", nullptr};
    for (int quality = 0; quality <= 7; ++quality) {
        const char* name = cvCommonItemBox::QualityFrameName(quality);
        if (expected[quality]) {
            EXPECT_STREQ(name, expected[quality]) << quality;
        } else {
            EXPECT_EQ(name, nullptr) << quality;
        }
    }
}

TEST_F(cvCommonItemBoxTest, AFragmentShowsItsIconScaledIntoTheBoxItsQualityFrameAndTheBadge) {
    EXPECT_TRUE(hasFrame("goods_fragment_fox.png"));  // the goods sheets came with the layout
    box->SetItemInfo(3101, 1, 0);  // goods of type 2 (a fragment), star 3
    EXPECT_TRUE(shows(icon, "goods_fragment_fox.png"));
    // The 60-point icon is enlarged 1.5 times to fill the box.
    EXPECT_FLOAT_EQ(icon->getScale(), 90.0f / 60.0f);  // the 90-point box
    std::vector<eng::Sprite*> parts = decorations();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(shows(parts[0], "40191254.png"));
    // The 80-point frame is first fitted to the icon's unscaled 60 points, then enlarged by 1.3,
    // giving 0.975. Its centre is the icon's, (30, 30).
    EXPECT_FLOAT_EQ(parts[0]->getScale(), 60.0f / 80.0f * 1.3f);
    EXPECT_EQ(parts[0]->getPosition(), eng::Point(30, 30));
    EXPECT_TRUE(shows(parts[1], "40192640.png"));
    // The badge's upper right corner sits on the icon's upper right corner, (60, 60).
    EXPECT_EQ(parts[1]->getAnchorPoint(), eng::Point(1, 1));
    EXPECT_EQ(parts[1]->getPosition(), eng::Point(60, 60));
    EXPECT_EQ(count(), nullptr);
    EXPECT_EQ(box->GetItemId(), 3101);
}

TEST_F(cvCommonItemBoxTest, AnotherItemInTheSameBoxTakesThePreviousFrameAndBadgeAway) {
    box->SetItemInfo(3101, 1, 0);
    // The second argument is the kind, 1 for goods and 2 for equipment; the third is the count.
    box->SetItemInfo(4001, 2, 0);  // equipment of colour 1
    EXPECT_TRUE(shows(icon, "equip_cap_white.png"));
    // The new scale comes from the size on screen, 60 x 1.5 = 90, so a 30-point picture gets 3.
    // Using the unscaled 60 would shrink the icon when items change.
    EXPECT_FLOAT_EQ(icon->getScale(), 90.0f / 30.0f);  // still the 90 points it had on screen
    EXPECT_EQ(icon->getChildrenCount(), 1u);  // no second frame, no badge left over
    std::vector<eng::Sprite*> parts = decorations();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(shows(parts[0], "40191252.png"));
    EXPECT_EQ(box->GetItemKind(), 2);
}

TEST_F(cvCommonItemBoxTest, TheCountShowsOnlyAboveZeroAndReplacesTheLastOne) {
    box->SetItemInfo(3001, 1, 0);
    EXPECT_EQ(count(), nullptr);
    box->SetItemInfo(3001, 1, 5);
    ASSERT_NE(count(), nullptr);
    EXPECT_EQ(count()->getString(), "5");
    EXPECT_EQ(count()->getPosition(), eng::Point(20, 20));
    EXPECT_EQ(count()->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_FLOAT_EQ(count()->getScale(), 0.4f);
    box->SetItemInfo(3001, 1, 3);
    ASSERT_NE(count(), nullptr);
    EXPECT_EQ(count()->getString(), "3");
    int labels = 0;
    // Counts every child with the tag, as a lookup by tag returns one label and would not reveal
    // an old one left beside it.
    for (eng::Ref* r : *box->mRootNode->getChildren()) labels += static_cast<eng::Node*>(r)->getTag() == 101;
    EXPECT_EQ(labels, 1);
    box->SetNum(0);
    EXPECT_EQ(count(), nullptr);
}

TEST_F(cvCommonItemBoxTest, AnIdWithoutARecordChangesNothingButTheIconsVisibility) {
    box->SetItemInfo(3001, 1, 0);
    // Hidden first, so that the check below can tell whether the call shows the icon again.
    icon->setVisible(false);
    // The icon is made visible and its decorations are cleared before the record is looked up. The
    // missing record then ends the call, so the old picture stays and the 5 is not shown.
    box->SetItemInfo(999999, 1, 5);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(shows(icon, "goods_potion_small.png"));
    EXPECT_EQ(count(), nullptr);
    EXPECT_TRUE(decorations().empty());  // cleared with the start of the call
}

}  // namespace
