// The draw results, the pet chooser with its rows, and the seal-stone node,
// opened from their layouts over the player's pets and bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Armature.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/testing/ScopedPort.h"
#include "game/GameBattleScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "screens/spirit/SpiritScreensFixture.h"
#include "screens/pets/cvChooseShiLingLayer.h"
#include "screens/spirit/cvChouKa5LianLayer.h"
#include "screens/spirit/cvChouKaLayer.h"
#include "screens/spirit/cvChoukaIcionLine.h"
#include "screens/pets/cvPetPickPort.h"
#include "screens/pets/cvShiLingChooseDataSource.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "screens/spirit/cvStoneHeCheng.h"
#include "ui/UiText.h"

namespace {

// Stands in for the receiver of a pick. Each call adds one entry to both lists, so equal positions
// in picks and stillOpen belong to the same pick.
class RecordingPick : public cvPetPickPort {
public:
    void OnPetPicked(int petId) override {
        // The chooser is still open when the pick arrives.
        stillOpen.push_back(kxUIMgr::FindUI<cvChooseShiLingLayer>() != nullptr);
        picks.push_back(petId);
    }
    std::vector<int> picks;
    // True when the chooser could still be found during the call. A touch on an item gives true;
    // the tutorial's Guide_SelectPet gives false, because there the chooser closes first.
    std::vector<bool> stillOpen;
};

class DrawAndChooserTest : public SpiritScreensTest {
protected:
    // The five pets of tables 1001 to 1005 (stars 3, 2, 4, 3, 5).
    void giveFive() { givePets({{1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}, {5, 1005}}); }
    // Turns an engine array into plain pet ids in the same order, so that a whole sort order can
    // be compared at once.
    static std::vector<int> ids(eng::Array* pets) {
        std::vector<int> out;
        for (eng::Ref* r : *pets) out.push_back(static_cast<cvPet*>(r)->getPetThisId());
        return out;
    }
    // Finds one of the two items in a chooser row, k being 0 for the left and 1 for the right. A
    // missing cell, or a child of another type, gives null.
    static cvShiLingListLineLayer* item(eng::TableViewCell* cell, int k) {
        return cell ? dynamic_cast<cvShiLingListLineLayer*>(cell->getChildByTag(cvShiLingChooseDataSource::kItemTag + k))
                    : nullptr;
    }
    // The world point of an item's centre moved by dx.
    static eng::Point itemPoint(const cvShiLingListLineLayer* row, float dx) {
        // The item's position is relative to its parent, so the parent does the conversion to the
        // world coordinates a touch needs.
        return row->getParent()->convertToWorldSpace(eng::Point(row->getPositionX() + dx, row->getPositionY()));
    }

    // Declared before fusionPick, which holds its address. Members are destroyed in reverse order,
    // so the port lets go of the receiver while it still exists.
    RecordingPick fusion;  // in place of the fusion screen's own receiver
    eng::testing::ScopedPort<cvPetPickPort> fusionPick{cvPetPickPort::FUSION, &fusion};
};

// An empty draw gives null and opens nothing. Otherwise the name, stars and info panel are filled
// at creation, and only the node holding the content stays hidden until the card has played.
TEST_F(DrawAndChooserTest, TheSingleDrawPlaysTheCardThenShowsThePetWithItsStarsAndRing) {
    EXPECT_EQ(cvChouKaLayer::CreateChouKaLayerAndShowAni({}), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvChouKaLayer>(), nullptr);
    givePets({{7, 1001}});
    cvChouKaLayer* draw = cvChouKaLayer::CreateChouKaLayerAndShowAni({7});
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->mNodeContent->isVisible());
    EXPECT_EQ(text(draw->GetNameLabel()), "Ember Fox");
    // Table 1001 has three stars, so the sprites 0 to 2 are visible and 3 and 4 hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(draw->mSprStar[i]->isVisible(), i < 3) << i;
    EXPECT_EQ(draw->mCCB_pet_info_panel->GetPetId(), 7);
    // The background is read partway through the opening, when its fade has already reached 200 of
    // 255.
    eng::testing::stepSeconds(0.25);
    EXPECT_EQ(static_cast<int>(draw->mSprBg->getOpacity()), 200);
    // Waits for the animation by its outcome instead of a fixed time. The limit keeps a card that
    // never finishes from hanging the test; the check after it reports that case.
    eng::testing::stepFramesUntil([&] { return draw->mNodeContent->isVisible(); }, 10.0, 0.1f);
    EXPECT_TRUE(draw->mNodeContent->isVisible());
    EXPECT_EQ(draw->mNodeGuangQuan->getChildrenCount(), 1u);
    // Outside the tutorial the confirm only closes.
    draw->OnBtnConfirm(nullptr);
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvChouKaLayer>(), nullptr);
    // No tutorial is running, so confirming must not leave the guide pointing at anything.
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), nullptr);
}

// The icons follow the order of the drawn ids, not their size: for {3, 1, 5} the first icon, and
// the first pet revealed, is 3.
TEST_F(DrawAndChooserTest, AMultiDrawOfThreeShowsThreeIconsAndHidesTheOthers) {
    EXPECT_EQ(cvChouKa5LianLayer::CreateChouKaLayerAndShowAni({}), nullptr);
    giveFive();
    cvChouKa5LianLayer* draw = cvChouKa5LianLayer::CreateChouKaLayerAndShowAni({3, 1, 5});
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->mNodePetBtns->isVisible());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draw->mCCB_Pet[i]->isVisible(), i < 3);
        // Hiding an unused icon is not enough; its panel must also refuse touches, or a tap on the
        // empty place could reveal a pet that was not drawn.
        EXPECT_EQ(draw->GetIconPanel(i)->isTouchEnabled(), i < 3);
    }
    EXPECT_EQ(draw->mCCB_Pet[0]->GetPetId(), 3);
    // Table 1003 has four stars.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(draw->mCCB_Pet[0]->mStar[j]->isVisible(), j < 4) << j;
    // After both movements the first pet is revealed.
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] { return draw->mNodePetInfo->isVisible(); }, 10.0, 0.1f));
    EXPECT_TRUE(draw->mNodePetBtns->isVisible());
    // By the time the pet is shown the card armature has been dropped, so the getter returns null
    // instead of a finished animation.
    EXPECT_EQ(draw->GetFiveCardArmature(), nullptr);
    EXPECT_EQ(text(draw->GetNameLabel()), "Gale Hawk");
    EXPECT_EQ(draw->mInfoPanel->GetPetId(), 3);
}

// The screen starts by revealing the first pet, so a wrong reaction to the stray touch would show
// as the info being hidden, which is how a real tap on an icon begins.
TEST_F(DrawAndChooserTest, TappingAnIconRevealsThatPetAgainAndATouchEndingElsewhereNothing) {
    giveFive();
    cvChouKa5LianLayer* draw = cvChouKa5LianLayer::CreateChouKaLayerAndShowAni({1, 2, 3, 4, 5});
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] { return draw->mNodePetInfo->isVisible(); }, 10.0, 0.1f));
    ASSERT_EQ(draw->mInfoPanel->GetPetId(), 1);
    // Begun on the second icon, ended far from it: nothing.
    eng::testing::touchBegan(centreOf(draw->GetIconPanel(1)));
    eng::testing::touchEnded(eng::Point(5.0f, 5.0f));
    frame();
    EXPECT_TRUE(draw->mNodePetInfo->isVisible());
    // A tap first clears the old pet, hiding the info and emptying the ring node, and only then
    // plays the reveal of the new one. The single ring at the end shows that rings are replaced
    // and do not pile up.
    tapOn(draw->GetIconPanel(2));
    frame();
    EXPECT_FALSE(draw->mNodePetInfo->isVisible());
    EXPECT_EQ(draw->mNodeGuangQuan->getChildrenCount(), 0u);
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] { return draw->mNodePetInfo->isVisible(); }, 10.0, 0.1f));
    EXPECT_EQ(draw->mInfoPanel->GetPetId(), 3);
    EXPECT_EQ(text(draw->GetNameLabel()), "Gale Hawk");
    EXPECT_EQ(draw->mNodeGuangQuan->getChildrenCount(), 1u);
}

// The line-up comes before either key: 13 leads both lists although its level is the lowest. By
// level follow 15 (9), 12 and 11 (both 5, larger id first) and 14 (3). By star follow 14 (5
// stars), 12 and 11 (3) and 15 (2).
TEST_F(DrawAndChooserTest, TheChooserSortsLineUpFirstThenByItsKeysWithTheLargerIdOnTies) {
    // 11 and 12 are equal in every key but the id; 13 sits in the line-up at level 1.
    givePets({{11, 1001, 5}, {12, 1001, 5}, {13, 1006, 1, {{PET_ATTR_PROPERTY_WZ, 2}}}, {14, 1005, 3}, {15, 1002, 9}});
    cvChooseShiLingLayer* chooser = cvSpiritScreens::Open<cvChooseShiLingLayer>("cvChooseShiLingLayer");
    ASSERT_NE(chooser, nullptr);
    cvShiLingChooseDataSource* source = chooser->GetDataSource();
    EXPECT_EQ(ids(source->GetByLevel()), (std::vector<int>{13, 15, 12, 11, 14}));
    EXPECT_EQ(ids(source->GetByStar()), (std::vector<int>{13, 14, 12, 11, 15}));
    // Five listed pets give three rows; the last row's right item is hidden.
    ASSERT_EQ(chooser->GetTableView()->numberOfCells(), 3u);
    // Made through AddTableViewTo: row 0 is the top one.
    eng::TableViewCell* last = chooser->GetTableView()->cellAtIndex(2);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(chooser->GetTableView()->cellAtIndex(0), nullptr);
    EXPECT_GT(chooser->GetTableView()->cellAtIndex(0)->getPositionY(), last->getPositionY());
    EXPECT_EQ(item(chooser->GetTableView()->cellAtIndex(0), 0)->GetPetId(), 13);
    EXPECT_TRUE(item(last, 0)->isVisible());
    EXPECT_FALSE(item(last, 1)->isVisible());
    // Leaving one out: four listed, two rows.
    chooser->SetPingBiList({15});
    EXPECT_EQ(ids(source->GetByLevel()), (std::vector<int>{13, 12, 11, 14}));
    EXPECT_EQ(chooser->GetTableView()->numberOfCells(), 2u);
    chooser->OnSort2Click(nullptr);
    EXPECT_EQ(source->GetSortMode(), cvShiLingChooseDataSource::kSortByStar);
    // Tells the two orders apart: without 15 the second pet by star is 14, while by level it would
    // be 12.
    EXPECT_EQ(item(chooser->GetTableView()->cellAtIndex(0), 1)->GetPetId(), 14);
}

// Pet 21 is marked for being in the line-up and 22 for having been chosen. The two marks are
// separate labels, and both kinds of pet also get the disabling overlay.
TEST_F(DrawAndChooserTest, LineUpAndChosenPetsCarryTheirMarksUnlessTheLineUpFlagIsCleared) {
    givePets({{21, 1001, 5, {{PET_ATTR_PROPERTY_WZ, 1}}}, {22, 1002, 4}});
    cvCardScreens::PlayerPet(22)->Selected();
    cvChooseShiLingLayer* chooser = cvSpiritScreens::Open<cvChooseShiLingLayer>("cvChooseShiLingLayer");
    ASSERT_NE(chooser, nullptr);
    eng::TableViewCell* cell = chooser->GetTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(item(cell, 0)->GetPetId(), 21);
    EXPECT_TRUE(item(cell, 0)->mCanNotSelectd->isVisible());
    EXPECT_FALSE(item(cell, 0)->mHadSelectedLabel->isVisible());
    // 22 is chosen elsewhere (not the player's current selection).
    EXPECT_TRUE(item(cell, 1)->mHadSelectedLabel->isVisible());
    EXPECT_TRUE(item(cell, 1)->mDisableItem->isVisible());
    chooser->SetPingBiShangzhen(false);
    // The cell is fetched again after the flag changes, so the checks do not rest on a pointer
    // taken before the table was updated.
    cell = chooser->GetTableView()->cellAtIndex(0);
    EXPECT_FALSE(item(cell, 0)->mCanNotSelectd->isVisible());
    EXPECT_FALSE(item(cell, 0)->mDisableItem->isVisible());
}

// A touch picks only strictly inside an item. With dx = -half it lands exactly on the left edge
// and must do nothing; with dx = 0 it hits the centre and picks 32.
TEST_F(DrawAndChooserTest, APickInsideAnItemHandsItsPetOverBeforeClosingAndTheEdgePicksNothing) {
    givePets({{31, 1001, 5}, {32, 1002, 3}});
    cvChooseShiLingLayer* chooser = cvSpiritScreens::Open<cvChooseShiLingLayer>("cvChooseShiLingLayer");
    ASSERT_NE(chooser, nullptr);
    frame();
    cvShiLingListLineLayer* right = item(chooser->GetTableView()->cellAtIndex(0), 1);
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->GetPetId(), 32);
    const float half = right->getContentSize().width / 2.0f;
    ASSERT_GT(half, 0.0f);
    // Picking closes the chooser. The extra reference keeps the object alive through that, and the
    // release at the end gives it back.
    chooser->retain();
    eng::testing::tap(itemPoint(right, -half));
    frame();
    EXPECT_TRUE(fusion.picks.empty());
    eng::testing::tap(itemPoint(right, 0.0f));
    frame();
    EXPECT_EQ(fusion.picks, std::vector<int>{32});
    EXPECT_EQ(fusion.stillOpen, std::vector<bool>{true});
    EXPECT_EQ(kxUIMgr::FindUI<cvChooseShiLingLayer>(), nullptr);
    chooser->release();
}

// Here the chooser closes before the receiver is called, so the row may no longer exist by then.
// Its pet id has to be read beforehand, or the pick would come from a released row.
TEST_F(DrawAndChooserTest, TheTutorialsPickReadsTheRowsPetBeforeTheChooserClosesAndReleasesIt) {
    givePets({{41, 1001, 5}, {42, 1002, 3}, {43, 1003, 2}});
    cvChooseShiLingLayer* chooser = cvSpiritScreens::Open<cvChooseShiLingLayer>("cvChooseShiLingLayer");
    ASSERT_NE(chooser, nullptr);
    frame();
    cvShiLingListLineLayer* row = item(chooser->GetTableView()->cellAtIndex(1), 0);
    ASSERT_NE(row, nullptr);
    // Cell 1 starts with the third pet in the list, which is 43 by level but 42 by star. Reading
    // the id from the row keeps the test independent of the sort in use.
    const int expected = row->GetPetId();
    chooser->Guide_SelectPet(row);
    frame();
    EXPECT_EQ(fusion.picks, std::vector<int>{expected});
    EXPECT_EQ(fusion.stillOpen, std::vector<bool>{false});
    EXPECT_EQ(kxUIMgr::FindUI<cvChooseShiLingLayer>(), nullptr);
}

// The row is read from its layout without a chooser, so each display method can be called alone.
TEST_F(DrawAndChooserTest, ThePetRowShowsStarsRaceAndOneCaption) {
    cvShiLingListLineLayer* row = cvSpiritScreens::Read<cvShiLingListLineLayer>("cvShiLingListLineLayer");
    ASSERT_NE(row, nullptr);
    row->ShowStar(0);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(row->mRootNode->getChildByTag(1100 + k)->isVisible()) << k;
    row->ShowStar(5);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(row->mRootNode->getChildByTag(1100 + k)->isVisible()) << k;
    // The two setters count differently: ShowRace starts at 0 and SetBoxColor at 1. So race 2
    // shows the node tagged 12003, and box colour 3 shows the third box and background at index 2.
    row->ShowRace(2);
    row->SetBoxColor(3);
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row->mRootNode->getChildByTag(12000 + r)->isVisible(), r == 3);
        EXPECT_EQ(row->mSprJobBox[r - 1]->isVisible(), r == 3);
        EXPECT_EQ(row->mSprJobBg[r - 1]->isVisible(), r == 3);
    }
    // Set twice on purpose: a second call must not add another caption node over the first. The
    // loop below counts the children that carry the caption's tag.
    row->SetOnFireListWithLabel(true);
    row->SetOnFireListWithLabel(true);
    int captions = 0;
    for (eng::Ref* r : *row->mRootNode->getChildren()) captions += static_cast<eng::Node*>(r)->getTag() == 11011;
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(text(dynamic_cast<eng::Label*>(row->mRootNode->getChildByTag(11011))), UiText("UI_Shiling_Line_ShangZhen"));
}

// The battle code fills the same row type through GameBattleScreens, so the row has to work
// without the chooser's data source. The last argument tells it that the pet is in the line-up.
TEST_F(DrawAndChooserTest, TheFormationListsRowsArePetRowsWithTheInLineUpCaption) {
    givePets({{51, 1003, 7}});
    cvShiLingListLineLayer* row = cvSpiritScreens::Read<cvShiLingListLineLayer>("cvShiLingListLineLayer");
    ASSERT_NE(row, nullptr);
    GameBattleScreens::GetInst()->ShowPetRow(row, cvCardScreens::PlayerPet(51), true);
    EXPECT_EQ(row->GetPetId(), 51);
    EXPECT_EQ(text(row->mNameLabel), "Gale Hawk");
    EXPECT_EQ(text(row->mLvLabel), "7");
    EXPECT_TRUE(row->IsOnFireList());
    EXPECT_NE(row->mRootNode->getChildByTag(cvShiLingListLineLayer::kCaptionTag), nullptr);
    // A drag out of the list starts on the row's icon area.
    ASSERT_NE(row->mLayerIconArea, nullptr);
    EXPECT_EQ(GameBattleScreens::GetInst()->PetRowIconArea(row), row->mLayerIconArea);
}

// The formation's dragged card is the small pet card, filled with the pet.
TEST_F(DrawAndChooserTest, TheFormationsDraggedCardShowsThePet) {
    givePets({{51, 1003, 7}});
    cvLittleCardLayer* card = cvSpiritScreens::Read<cvLittleCardLayer>("cvLittleCardLayer");
    ASSERT_NE(card, nullptr);
    GameBattleScreens::GetInst()->ShowPetCard(card, cvCardScreens::PlayerPet(51));
    EXPECT_EQ(card->GetPetThisId(), 51);
    EXPECT_EQ(text(card->mLeve), "Lv7");
    // A null pet or a null card must be ignored. The card keeps showing 51, and neither call may
    // fail.
    GameBattleScreens::GetInst()->ShowPetCard(card, nullptr);
    GameBattleScreens::GetInst()->ShowPetCard(nullptr, cvCardScreens::PlayerPet(51));
    EXPECT_EQ(card->GetPetThisId(), 51);
}

TEST_F(DrawAndChooserTest, TheSealStoneNodeShowsTheSlotsOfTheLevelsRecipeThatTheBagHolds) {
    // Makes the table entry of a stone; its star is what the node compares with the chosen level.
    auto stone = [](int id, int star) {
        return itemscreens::Goods(id, "Seal " + std::to_string(id), 4, 1, star, 0, "", "goods_letter");
    };
    // The order matters: the tables are extended first, then read, and only then do the goods
    // enter the bag, when their ids are already known.
    extendTable("goods", ExtraGoods() + stone(3911, 3) + stone(3912, 2) + stone(3913, 3) + stone(3914, 3));
    extendTable("fyscombine", "  <fyscombine><id>3</id><material>3911,1;3912,1;3913,1</material><desc>Seals.</desc>"
                              "</fyscombine>\n");
    CXmlReader::GetInstance()->ReadGoods();
    CXmlReader::GetInstance()->ReadFysCombine();
    giveGoods({{81, 3911, 1}, {82, 3912, 1}, {83, 3913, 1}, {84, 3914, 1}});
    cvStoneHeCheng* node = cvSpiritScreens::Read<cvStoneHeCheng>("cvStoneHeCheng");
    ASSERT_NE(node, nullptr);
    // Each slot holds its stone picture as a child tagged 1001, the same number as the first
    // slot's own tag. The pictures must be hidden before anything has been refreshed.
    for (int slot = 1001; slot <= 1007; ++slot) {
        EXPECT_FALSE(node->mFengYinShi->getChildByTag(slot)->getChildByTag(1001)->isVisible()) << slot;
    }
    // Setting the level is always followed here by RefreshUI(), after which the slots and title
    // are checked.
    node->SetStoneLv(3);
    node->RefreshUI();
    // 3912 is of another level; 3914 is no material of the recipe.
    for (int slot = 1001; slot <= 1007; ++slot) {
        // A slot belongs to a place in the recipe. The second material, 3912, has 2 stars and not
        // 3, so slot 1002 stays empty and 3913 remains in 1003 instead of moving up.
        EXPECT_EQ(node->mFengYinShi->getChildByTag(slot)->getChildByTag(1001)->isVisible(), slot == 1001 || slot == 1003)
            << slot;
    }
    EXPECT_EQ(text(node->mHeChengTitle), UiText("UI_TEXT_FYS_SangX"));
    // The title follows the level as well: level 6 uses another text than level 3.
    node->SetStoneLv(6);
    node->RefreshUI();
    EXPECT_EQ(text(node->mHeChengTitle), UiText("UI_TEXT_FYS_WX"));
}

}  // namespace
