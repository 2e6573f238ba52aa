/*
 * Checks the cell that shows one pet: head picture, level, stars, type mark, formation mark and
 * tip. The base fixture writes a head sheet and a digit picture, then opens the cell from its
 * bundled layout; the derived one adds a player whose pets the cell can look up.
 * ShowPetInfoBySysId fills the cell from a pet table record, while ShowPetInfo takes one of the
 * player's pets by its own id and remembers that id. ShowCommonTips works from the remembered pet,
 * so it has to come after ShowPetInfo.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

class cvPortraitLineLayerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The pet table must be read before ShowPetInfoBySysId can find a record such as 1003.
        CXmlReader::GetInstance()->ReadPet();
        // The sheet and the digits are written before the cell is created, because opening the
        // cell loads the head sheet.
        writeSheet(cvLoadCardResource::kHomeHeadSheet,
                   {{"ZT3_3.png", eng::Rect(0, 0, 100, 100)}, {"ZT3_5.png", eng::Rect(100, 0, 100, 100)}});
        eng::testing::writePng(folders, cvPortraitLineLayer::kLevelDigits, 220, 27);
        cell = dynamic_cast<cvPortraitLineLayer*>(kxUIMgr::CreateUI(layoutOf("cvPortraitLineLayer"), 16));
        ASSERT_NE(cell, nullptr);
    }
    // Types 1 to 3 have marks of their own and other numbers fall to mPetType_yi, so 0, 4 and 9
    // give the same sprite. The test of the marks leans on that fallback.
    eng::Sprite* mark(int type) const {
        switch (type) {
            case 1: return cell->mPetType_wuzhe;
            case 2: return cell->mPetType_wu;
            case 3: return cell->mPetType_xuan;
            default: return cell->mPetType_yi;
        }
    }
    cvPortraitLineLayer* cell = nullptr;
};

TEST_F(cvPortraitLineLayerTest, OpenedTheMarksAreHiddenAndTheHeadSheetIsLoaded) {
    for (int type = 1; type <= 4; ++type) EXPECT_FALSE(mark(type)->isVisible()) << type;
    EXPECT_TRUE(cell->mIconPortrait->isVisible());
    EXPECT_TRUE(hasFrame("ZT3_3.png"));
}

TEST_F(cvPortraitLineLayerTest, StarsUpToTheCount) {
    // 0 hides all five stars, and 7 is past the last star and shows all five.
    for (int n : {0, 1, 3, 5, 7}) {
        cell->showStar(n);
        // Stars count from 1 but the array from 0: with n = 3, indexes 0 to 2 are visible, 3 and 4
        // are not.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(cell->mStarIcon[k - 1]->isVisible(), n >= k) << n << " star " << k;
    }
}

TEST_F(cvPortraitLineLayerTest, TheLevelLabelIsMadeOnceBesideTheLevelIcon) {
    cell->showLv(12);
    eng::LabelAtlas* label = cell->GetLevelLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getPosition(), cell->mLvIcon->getPosition() + eng::Point(15, 0));
    EXPECT_EQ(label->getAnchorPoint(), eng::Point(0, 0.5f));
    EXPECT_EQ(label->getZOrder(), 10);
    EXPECT_EQ(label->getParent(), cell->mLvIcon->getParent());
    // The child count and the pointer together show that a second showLv changes the text in place
    // and does not lay another label over the first.
    unsigned int children = label->getParent()->getChildrenCount();
    cell->showLv(13);
    EXPECT_EQ(cell->GetLevelLabel(), label);
    EXPECT_EQ(label->getString(), "13");
    EXPECT_EQ(label->getParent()->getChildrenCount(), children);
}

TEST_F(cvPortraitLineLayerTest, ExactlyOneTypeMarkShows) {
    for (int type : {1, 2, 3, 4, 0, 9}) {
        cell->petTypeIsvisble(type);
        int shown = 0;
        // isVisible adds 0 or 1, so the sum is the number of marks shown. The same cell serves all
        // the types, so the previous mark has to be hidden again.
        for (int m = 1; m <= 4; ++m) shown += mark(m)->isVisible();
        EXPECT_EQ(shown, 1) << type;
        EXPECT_TRUE(mark(type)->isVisible()) << type;
    }
}

TEST_F(cvPortraitLineLayerTest, APetTableRecordGivesHeadLevelStarsAndMark) {
    cell->ShowPetInfoBySysId(1003, 12);  // star 4, type 2, portrait 3
    EXPECT_EQ(cell->mIconPortrait->displayFrame(), cvLoadCardResource::GetSpriteFrame("ZT3_3.png"));
    EXPECT_EQ(cell->GetLevelLabel()->getString(), "12");
    // With 4 stars the fourth, at index 3, is lit and the fifth, at index 4, is not.
    EXPECT_TRUE(cell->mStarIcon[3]->isVisible());
    EXPECT_FALSE(cell->mStarIcon[4]->isVisible());
    EXPECT_TRUE(cell->mPetType_wu->isVisible());
    cell->ShowPetInfoBySysId(424242, 30);  // no such pet: nothing changes
    EXPECT_EQ(cell->GetLevelLabel()->getString(), "12");
    // A frame name that is not loaded leaves the old picture in place, whereas the number 0 below
    // hides the head.
    cell->ShowHeadIcon(std::string("not_loaded.png"));
    EXPECT_EQ(cell->mIconPortrait->displayFrame(), cvLoadCardResource::GetSpriteFrame("ZT3_3.png"));
    cell->ShowHeadIcon(0);
    EXPECT_FALSE(cell->mIconPortrait->isVisible());
    // Brings back the head that the 0 above has hidden.
    cell->isMVisible(1);
    EXPECT_TRUE(cell->mIconPortrait->isVisible());
    cell->SetSelected(true);
    cell->ShowIsShangZhen(true);
    EXPECT_TRUE(cell->mSprSelLine->isVisible());
    EXPECT_TRUE(cell->mSpr_YiShangZhen->isVisible());
}

// Adds a player at level 12, who owns the pets and whose level decides whether a tip is due.
class cvPortraitLineLayerPetTest : public cvPortraitLineLayerTest {
protected:
    void SetUp() override {
        // The base opens the cell before a player is registered, so opening it must not need one.
        cvPortraitLineLayerTest::SetUp();
        player = kxPlayer::Create();
        player->setLevel(12);
        kxActorMgr::GetInst()->AddPlayer(player);
    }
    void TearDown() override {
        kxActorMgr::DeleteInst();
        cvPortraitLineLayerTest::TearDown();
    }
    // A pet of the player: pet table id 1005 (star 5, type 3, portrait 5).
    cvPet* pet(int id, int level, int formation) {
        cvPet* p = cvPet::Create();
        p->setPetThisId(id);
        p->setPetBaseId(1005);
        p->LoadPetLocalData();
        // Level and formation travel in a property set handed to the pet, and the pet joins the
        // player last, once it is complete.
        cvPet::cvPetProperty_s property;
        property.Set(PET_ATTR_PROPERTY_LV, level);
        property.Set(PET_ATTR_PROPERTY_WZ, formation);
        p->setPetProperty(property);
        player->AddPet(p);
        return p;
    }
    kxPlayer* player = nullptr;
};

TEST_F(cvPortraitLineLayerPetTest, ThePlayersPetGivesItsRecordItsLevelAndItsFormationMark) {
    // Formation 2 lights the mark, and formation 0 further down puts it out. The level shown is
    // the pet's own 10, not the player's 12.
    pet(77, 10, 2);
    cell->ShowPetInfo(77);
    EXPECT_EQ(cell->GetPetId(), 77);
    EXPECT_EQ(cell->mIconPortrait->displayFrame(), cvLoadCardResource::GetSpriteFrame("ZT3_5.png"));
    EXPECT_EQ(cell->GetLevelLabel()->getString(), "10");
    EXPECT_TRUE(cell->mStarIcon[4]->isVisible());
    EXPECT_TRUE(cell->mPetType_xuan->isVisible());
    EXPECT_TRUE(cell->mSpr_YiShangZhen->isVisible());
    pet(78, 3, 0);
    cell->ShowPetInfo(78);
    EXPECT_FALSE(cell->mSpr_YiShangZhen->isVisible());
    cell->ShowPetInfo(5000);  // not the player's: nothing changes
    EXPECT_EQ(cell->GetPetId(), 78);
    EXPECT_EQ(cell->GetLevelLabel()->getString(), "3");
}

TEST_F(cvPortraitLineLayerPetTest, ATipShowsForAPetBelowThePlayersLevelOnly) {
    struct Case {
        int level;
        bool tip;
    };
    int id = 100;
    // 12 is the edge: a pet at the player's own level gets no tip, while one at 11 still does.
    for (Case c : {Case{10, true}, Case{12, false}, Case{13, false}, Case{11, true}}) {
        // Each case gets a new id, starting at 101, but the cell is reused. The tip of the level
        // 10 pet must therefore be gone once the level 12 pet is shown.
        pet(++id, c.level, 0);
        cell->ShowPetInfo(id);
        cell->ShowCommonTips();
        cell->ShowCommonTips();  // again: still one tip
        EXPECT_EQ(cell->mNodeCommonTips->getChildrenCount(), c.tip ? 1u : 0u) << c.level;
        // The lookup by tag makes sure that the child counted above is the tip itself.
        auto* tip = dynamic_cast<eng::Armature*>(cell->mNodeCommonTips->getChildByTag(cvPortraitLineLayer::kTipTag));
        EXPECT_EQ(tip != nullptr, c.tip) << c.level;
        if (tip) {
            EXPECT_TRUE(tip->hasData()) << "the bundled tip armature";
            EXPECT_EQ(tip->getAnimation()->getCurrentMovementID(), "Animation1");
        }
    }
}

TEST_F(cvPortraitLineLayerPetTest, WithoutARememberedPetTheTipHolderIsLeftAlone) {
    // A plain node stands in the holder. No pet has been shown, so ShowCommonTips must neither
    // clear the holder nor add to it.
    cell->mNodeCommonTips->addChild(eng::Node::create());
    cell->ShowCommonTips();
    EXPECT_EQ(cell->mNodeCommonTips->getChildrenCount(), 1u);
}

}  // namespace
