// The zone map: cells for the unlocked chapters of a tier, keyed by their
// chapter, the stars and page texts, the info and reward panels, the fight's
// checks with the one stamina price, paging and the tutorial's chapter.
#include <gtest/gtest.h>

#include <string>

#include "battle/maps/MapsFixture.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/maps/cvZoneMapLineLayer.h"
#include "battle/view/TestPet.h"
#include "battle/view/cvBattleSys.h"
#include "core/kxStaminaPurchase.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameWorld.h"
#include "state/entity/kxTask.h"
#include "ui/ConfirmBox.h"
#include "ui/GuideManager.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/widget/cvMoneyLine4Layer.h"

namespace {

// Seeds progress as pairs of chapter id and stars, opens the map of a world and reads back what
// its labels, buttons, cells and panels show. The selected chapter ties these together: the
// opening choice or the tutorial sets it, the info panel describes it and the fight button asks
// for its battle. Confirm boxes, toasts and the player's stamina and purchase count outlive a
// button press, so a test that presses several times closes each box before it looks for the next.
class ZoneMapTest : public MapsTest {
protected:
    static cvZoneMapLayer* open(int world) { return cvZoneMapLayer::CreateWithWID(world); }
    // Collects the chapter each cell itself holds, not the key it is stored under, in the
    // container's order. The tests compare whole lists, so a missing, extra or misplaced cell
    // fails.
    static std::vector<int> cellChapters(cvZoneMapLayer* zone) {
        std::vector<int> ids;
        for (const auto& cell : zone->GetCells()) ids.push_back(cell.second->GetChapterId());
        return ids;
    }
    // A missing box or label gives a marker text, so a comparison fails with something readable
    // instead of following a null pointer.
    static std::string confirmText() {
        ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
        return box && box->mLabelMsg ? box->mLabelMsg->getString() : std::string("(no box)");
    }
};

TEST_F(ZoneMapTest, TheOnlyUnlockedChapterOpensTierOneWithOneCell) {
    battle_ui::Progress({{1011, 1}});
    cvZoneMapLayer* zone = open(1000);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetShownTier(), 1);
    EXPECT_EQ(cellChapters(zone), std::vector<int>{1011});
    EXPECT_EQ(zone->GetSelectedChapterId(), 1011);
    EXPECT_EQ(zone->mLabelPassZoneCount->getString(), "1/3") << "nine chapters in the world";
    // The total is 6 chapters of 3 stars each, 18, and the one star seeded for 1011 is the count.
    EXPECT_EQ(zone->mLabelStarsCount->getString(), "1/18") << "six tier-one chapters";
    EXPECT_FALSE(zone->mBtnTianji->isVisible());
    EXPECT_FALSE(zone->mBtnXuanji->isVisible());
    EXPECT_TRUE(zone->mBtnDIji->isSelected());
    // The expected texts are the chapter id plus a small offset, here 1011 + 3, so a label filled
    // from another chapter would show a different number.
    EXPECT_EQ(zone->mLabelReward->getString(), "1014");
    EXPECT_EQ(zone->mLabelExp->getString(), "1013");
    EXPECT_EQ(zone->mLabelLingqi->getString(), "1015");
    EXPECT_EQ(zone->mLabelCostStamina->getString(), "5");
    EXPECT_EQ(zone->GetPowerDigits()->getString(), "1012");
}

TEST_F(ZoneMapTest, TheLargestChapterIdWinsAndItsTierShows) {
    // 1012 comes last in this list and belongs to tier two. Choosing by list order would open the
    // wrong tier, while 1021 is the largest id and belongs to tier one.
    battle_ui::Progress({{1011, 3}, {1021, 2}, {1012, 3}});
    cvZoneMapLayer* zone = open(1000);
    EXPECT_EQ(zone->GetShownTier(), 1);
    EXPECT_EQ(zone->GetSelectedChapterId(), 1021) << "the largest id, not the latest record";
}

TEST_F(ZoneMapTest, AGapAmongTheUnlockedChaptersShowsAndFightsEachCellsOwnChapter) {
    // 1021 locked between 1011 and 1031.
    battle_ui::Progress({{1011, 3}, {1031, 2}});
    cvZoneMapLayer* zone = open(1000);
    EXPECT_EQ(cellChapters(zone), (std::vector<int>{1011, 1031}));
    EXPECT_EQ(zone->GetSelectedChapterId(), 1031);
    // Position 1 holds 1031, not the tier's second chapter 1021, so a position in the list cannot
    // be turned into a chapter id. Stars are read for the cell's own chapter: 3 and 2, which add
    // up to the 5 of 5/18.
    EXPECT_EQ(zone->GetCells()[1].second->GetStars(), 2);
    EXPECT_EQ(zone->GetCells()[0].second->GetStars(), 3);
    EXPECT_EQ(zone->mLabelStarsCount->getString(), "5/18");
    EXPECT_EQ(zone->mLabelReward->getString(), "1034") << "the info panel is 1031's";
}

TEST_F(ZoneMapTest, TheSweepButtonShowsForThreeStars) {
    for (int stars : {2, 3}) {
        battle_ui::Progress({{1011, stars}});
        cvZoneMapLayer* zone = open(1000);
        EXPECT_EQ(zone->mNodeSaoDangBtn->isVisible(), stars == 3) << stars;
        // Each pass takes its map away, so the next pass opens with its own star count and no
        // older map beside it.
        zone->removeFromParent();
    }
}

TEST_F(ZoneMapTest, TheTierButtonsRebuildTheCellsAndShowOnlyOpenTiers) {
    // A chapter with 0 stars is still unlocked: the record alone makes its tier's button appear.
    battle_ui::Progress({{1011, 1}, {1012, 0}});
    cvZoneMapLayer* zone = open(1000);
    EXPECT_TRUE(zone->mBtnTianji->isVisible());
    EXPECT_FALSE(zone->mBtnXuanji->isVisible());
    // The map opened on 1012, the largest id, so going to tier one first makes the next press a
    // real change of tier.
    zone->OnBtndiji(nullptr);
    EXPECT_EQ(cellChapters(zone), std::vector<int>{1011});
    zone->OnBtnTianji(nullptr);
    EXPECT_EQ(zone->GetShownTier(), 2);
    EXPECT_EQ(cellChapters(zone), std::vector<int>{1012});
    EXPECT_TRUE(zone->mBtnTianji->isSelected());
    EXPECT_FALSE(zone->mBtnDIji->isSelected());
    // The star total follows the shown tier: 6 here against 18 for tier one.
    EXPECT_EQ(zone->mLabelStarsCount->getString(), "0/6");
}

TEST_F(ZoneMapTest, RewardEntriesOfFourNumbersBecomeIconsAndTheirCellsOpenTheInfo) {
    // Entries are split at semicolons and need four numbers. "1,3001,1,0" gives the pair (1, 3001)
    // from its first two, while "2,4001" has only two numbers and is dropped, leaving two rewards.
    writeChapters({{1011, 5, "1,3001,1,0;0,1002,1,0;2,4001", ""}});
    battle_ui::Progress({{1011, 1}});
    cvZoneMapLayer* zone = open(1000);
    EXPECT_EQ(zone->GetRewards(), (std::vector<std::pair<int, int>>{{1, 3001}, {0, 1002}}));
    ASSERT_NE(zone->GetRewardTable(), nullptr);
    EXPECT_EQ(zone->GetRewardTable()->numberOfCells(), 2u);
    eng::TableViewCell* cell = zone->GetRewardTable()->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->getChildByTag(cvZoneMapLayer::kRewardIconTag), nullptr);
}

TEST_F(ZoneMapTest, TheFightChecksStaminaLockAndFormationBeforeItAsks) {
    battle_ui::Progress({{1011, 1}, {1012, 0}});
    cvZoneMapLayer* zone = open(1000);
    // Not enough stamina: the offer at the one price, or the limit.
    struct Case {
        int purchases;
        std::string text;
    };
    // 4 is one less than the 5 stamina the cost label shows for chapter 1011, so every press in
    // the loop ends in the purchase offer.
    player->setStamina(4);
    // The cases sit on both sides of a price step: 2 earlier purchases still cost 35, 3 cost 70.
    // They fit 35 more after every three purchases, as 17 / 3 is 5 and 35 * (5 + 1) is 210.
    for (const Case& c : {Case{0, "35"}, Case{2, "35"}, Case{3, "70"}, Case{4, "70"}, Case{17, "210"}}) {
        SCOPED_TRACE(c.purchases);
        player->setTiliBuysNum(c.purchases);
        zone->OnBtnEnterGame(nullptr);
        EXPECT_NE(confirmText().find(c.text + " diamonds"), std::string::npos) << confirmText();
        EXPECT_NE(confirmText().find("120 stamina"), std::string::npos);
        // Declining leaves the purchase count to the test and removes the box, so the next pass
        // reads its own offer.
        kxUIMgr::FindUI<ConfirmBox>()->onNoClick(nullptr);
    }
    // 17 purchases still got an offer and 18 get none. The toast list is compared whole, so it
    // also shows that none of the earlier offers raised a toast.
    player->setTiliBuysNum(18);
    zone->OnBtnEnterGame(nullptr);
    EXPECT_EQ(battle_ui::Toasts(), std::vector<std::string>{UiText("IS_DADAO_ZUIDA_BUYS")});
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
    // The stamina button offers at the same price, without the limit.
    zone->OnBtnAddTili(nullptr);
    EXPECT_NE(confirmText().find(std::to_string(kxStaminaPurchase::Price(18)) + " diamonds"), std::string::npos);
    kxUIMgr::FindUI<ConfirmBox>()->onNoClick(nullptr);

    // Enough stamina, no pet in the line-up.
    player->setStamina(20);
    zone->OnBtnEnterGame(nullptr);
    // Calling back() on an empty vector is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), UiText("UI_SHANGZHENG_NUMBER_ZERO"));
    // Still 0 after the stamina, limit and line-up refusals: the map id is written only once the
    // checks have passed.
    EXPECT_EQ(GameWorld::GetInst()->getEnterMapId(), 0) << "no battle asked for";

    // With a pet in the line-up the stage battle of the selected chapter is asked for.
    player->AddPet(MakeTestPet(501, 1001, 1, {2001}));
    zone->OnBtnEnterGame(nullptr);
    // 1012 is the largest unlocked id and so the chapter selected since the map opened.
    EXPECT_EQ(GameWorld::GetInst()->getEnterMapId(), 1012);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_PVE);
}

TEST_F(ZoneMapTest, APurchaseWithTooLittleMoneyOffersTheRechargeAndTheReplyRefreshesTheBar) {
    battle_ui::Progress({{1011, 1}});
    cvZoneMapLayer* zone = open(1000);
    player->setStamina(2);
    // One short of the first price of 35, so agreeing to the offer leads to the recharge question
    // instead of a purchase.
    player->setMoney(34);
    zone->OnBtnEnterGame(nullptr);
    kxUIMgr::FindUI<ConfirmBox>()->onYesClick(nullptr);
    EXPECT_EQ(confirmText(), UiText("NO_MONEY_TOBUY_IS_JIXU"));
    kxUIMgr::FindUI<ConfirmBox>()->onNoClick(nullptr);
    // No reply arrives in the test, so the 2 + 120 stamina it would bring are set by hand before
    // the refresh.
    player->setStamina(122);
    zone->ChangeTiLi();  // what the purchase reply calls on the open zone map
    EXPECT_EQ(zone->mMoneyLine->mTextStamina->getString().substr(0, 4), "122/");
}

TEST_F(ZoneMapTest, PagingGoesToOpenWorldsOnly) {
    battle_ui::Progress({{1011, 1}});
    cvZoneMapLayer* zone = open(1000);
    // Going back from the first world is silent, whereas a next world without progress raises a
    // note box. The two refusals must stay distinct.
    zone->OnBtnPreMap(nullptr);  // no world 0
    EXPECT_EQ(zone->GetWorldId(), 1000);
    EXPECT_EQ(kxUIMgr::FindUI<NoteBox>(), nullptr);
    zone->OnBtnNextMap(nullptr);  // world 2000 has no progress
    EXPECT_EQ(zone->GetWorldId(), 1000);
    EXPECT_NE(kxUIMgr::FindUI<NoteBox>(), nullptr);
    // The map stays open while the progress changes, and the next press gets through: whether a
    // world is open is asked at the press, not remembered from the opening.
    battle_ui::Progress({{2011, 2}});
    zone->OnBtnNextMap(nullptr);
    EXPECT_EQ(zone->GetWorldId(), 2000);
    EXPECT_EQ(cellChapters(zone), std::vector<int>{2011});
}

TEST_F(ZoneMapTest, TheTutorialSelectsItsChapter) {
    // The map opens on 1021, so the call for 1011 has to move the selection down and the call for
    // 1021 has to move it back up.
    battle_ui::Progress({{1011, 1}, {1021, 0}, {1012, 0}});
    cvZoneMapLayer* zone = open(1000);
    zone->GuideSetToCharactor(1011);
    EXPECT_EQ(zone->GetShownTier(), 1);
    EXPECT_EQ(zone->GetSelectedChapterId(), 1011);
    zone->GuideSetToCharactor(1021);
    EXPECT_EQ(zone->GetSelectedChapterId(), 1021);
}

TEST_F(ZoneMapTest, TheTutorialStepFollowsTheTaskInProgress) {
    struct Case {
        int task;
        int chapter;  // the chapter selected for the fight, 0: the formation button
    };
    for (const Case& c : {Case{108004, 1011}, Case{108003, 0}, Case{108009, 1021}}) {
        SCOPED_TRACE(c.task);
        // 1031 is the largest unlocked id and would be selected without the tutorial, so 1011 or
        // 1021 can only come from the task.
        battle_ui::Progress({{1011, 1}, {1021, 0}, {1031, 0}});
        kxTask* task = kxTask::Create();
        task->setTaskId(c.task);
        task->setTaskState(2);
        player->AddTask(task);
        cvZoneMapLayer* zone = open(1000);
        // The guide target is read after a short run of frames, not straight after the map is
        // created.
        eng::testing::stepSeconds(0.05f);
        eng::Node* target = GuideManager::GetInst()->GetGuideTarget();
        if (c.chapter) {
            EXPECT_EQ(target, zone->mBtnEnterGame);
            EXPECT_EQ(zone->GetSelectedChapterId(), c.chapter);
        } else {
            EXPECT_EQ(target, zone->mBtnBuzhen);
        }
        zone->removeFromParent();
        // A task left in the list would still be there for the next case, which must see only its
        // own.
        player->CleanupTaskList();
    }
}

}  // namespace
