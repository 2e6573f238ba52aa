// Star-sky battles end to end: the real client, logged in by quick start,
// against the real loopback test server. The star-sky screen asks for the
// state of the day; a tap on the open chapter's button opens the chapter
// screen, whose challenge button starts the battle; the battle is fought on
// frames and won; the victory screen shows the chapter's star coins and
// rewards and the server has the report with the statistic of the chapter's
// glory condition. The condition the server gives first is not met; one
// drawn anew with the chapter screen's refresh button ("Lose no pet.") is,
// and the victory screen then shows the glory layout with both rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "battle/maps/cvSkySuccessLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/view/cvBattleSys.h"
#include "core/entity/kxPlayer.h"
#include "core/entity/kxSkyLv.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "core/table/StringParsing.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

class StarSkyRoadTest : public RoadTest {
protected:
    // Quick start, the star-sky screen with its state of the day, and a tap
    // on the open chapter's button: the chapter screen of that chapter.
    cvStarFubenLayer* openChapter() {
        player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
        if (!runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000)) return nullptr;
        player.reset();
        role = kxActorMgr::GetInst()->getOwnerPlayer();
        if (!role) return nullptr;
        auto* sky = dynamic_cast<cvStarrySkyLayer*>(
            kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvStarrySkyLayer"), kxUIMgr::LAYOUT_CENTER));
        if (!sky) return nullptr;
        const bool drawn = runUntil(
            [&] {
                eng::MenuItem* button = sky->ChapterButton(sky->GetDayPage(), 0);
                return button && button->isEnabled() && button->getUserObject() != nullptr;
            },
            600);
        EXPECT_TRUE(drawn) << "the state of the day";
        if (!drawn) return nullptr;
        EXPECT_TRUE(serverSaid("recv 1061"));
        record = static_cast<kxSkyLv*>(role->getSkyLvArray()->objectAtIndex(0));
        table = CXmlReader::GetInstance()->GetStarChapterMapTable(record->getSkyLvId());
        EXPECT_NE(table, nullptr);
        if (!table || !frame()) return nullptr;
        eng::testing::tapCentreOf(sky->ChapterButton(sky->GetDayPage(), 0));
        cvStarFubenLayer* chapter = kxUIMgr::FindUI<cvStarFubenLayer>();
        EXPECT_NE(chapter, nullptr);
        if (chapter) {
            EXPECT_EQ(cvStarFubenLayer::GetSLXKFightID(), record->getSkyLvId());
            EXPECT_EQ(chapter->mLabBossName->getString(), "Star Boss " + std::to_string(record->getSkyLvId()));
        }
        return chapter;
    }
    // The challenge button, the battle on frames until the victory screen;
    // the statistic of the chapter's condition as the win is reported.
    cvSkySuccessLayer* fight(cvStarFubenLayer* chapter, int& statistic) {
        if (!frame()) return nullptr;
        eng::testing::tapCentreOf(chapter->mBtnTiaozhan);
        if (!runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 600)) return nullptr;
        EXPECT_TRUE(GameWorld::GetInst()->IsSS());
        const GloryConditionTable_s* condition =
            CXmlReader::GetInstance()->GetGloryConditionMapTable(record->getgloryCondId());
        EXPECT_NE(condition, nullptr);
        if (!condition) return nullptr;
        statistic = -1;
        runUntil(
            [&] {
                if (statistic < 0 && cvBattleSys::mResult.reported && GameWorld::GetInst()->GetBattleEngine()) {
                    statistic = GameWorld::GetInst()->GetRonyYuDataByType(condition->cond_type);
                }
                return kxUIMgr::FindUI<cvSkySuccessLayer>() != nullptr;
            },
            45 * 300);
        EXPECT_EQ(cvBattleSys::mResult.stars, 3);
        EXPECT_GE(statistic, 0);
        EXPECT_TRUE(serverSaid("star-sky report: chapter " + std::to_string(record->getSkyLvId()) +
                               ", won 1, glory value " + std::to_string(statistic)));
        EXPECT_TRUE(serverSaid("send 1322"));
        return kxUIMgr::FindUI<cvSkySuccessLayer>();
    }
    // The item ids of the boxes and the pet portraits of a row, in the
    // order of their places (their tags).
    static std::string rowOf(eng::Node* row) {
        std::map<int, std::string> cells;
        for (eng::Ref* r : *row->getChildren()) {
            auto* cell = static_cast<eng::Node*>(r);
            if (auto* box = dynamic_cast<cvCommonItemBox*>(cell)) cells[cell->getTag()] = std::to_string(box->GetItemId());
            if (dynamic_cast<cvPortraitLineLayer*>(cell)) cells[cell->getTag()] = "pet";
        }
        std::string shown;
        for (const auto& cell : cells) shown += cell.second + " ";
        return shown;
    }

    // What a row shows for a reward text of the table: goods, then
    // equipment, then pets, as the victory screen adds them.
    static std::string expectedRow(const std::string& text) {
        std::string shown[3];
        std::vector<std::string> pieces;
        SplitString(text, ';', &pieces);
        for (const std::string& piece : pieces) {
            std::vector<int> n;
            StringToIntVec(piece, ',', n);
            if (n.size() < 3) continue;
            if (n[0] == 1) shown[0] += std::to_string(n[1]) + " ";
            if (n[0] == 2) shown[1] += std::to_string(n[1]) + " ";
            if (n[0] == 0) shown[2] += "pet ";
        }
        return shown[0] + shown[1] + shown[2];
    }

    kxPlayer* role = nullptr;
    kxSkyLv* record = nullptr;
    const StarChapterTable_s* table = nullptr;
};

TEST_F(StarSkyRoadTest, AStarChapterIsWonFromItsScreenAndReportedWithItsGloryStatistic) {
    cvStarFubenLayer* chapter = openChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(record->getgloryCondId(), 1);  // the server's first: a combo of five at the end
    int statistic = -1;
    cvSkySuccessLayer* won = fight(chapter, statistic);
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(serverSaid("glory goal not met"));
    EXPECT_EQ(won->mLabCoinNum->getString(), std::to_string(table->star_coin));
    EXPECT_FALSE(won->mNode1->isVisible()) << "the plain layout";
    EXPECT_TRUE(won->mNode2->isVisible());
    // The chapter's goods and equipment (its bonus) in the one row.
    EXPECT_EQ(rowOf(won->mNode3), expectedRow(table->bonus));
    EXPECT_EQ(won->mNode3->getChildrenCount(), 2u) << "goods and equipment: " << table->bonus;
    EXPECT_EQ(record->getSkyIsRongY(), 2);

    // Ten seconds later the star-sky screen is open again in the main scene.
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvStarrySkyLayer>() != nullptr; }, 45 * 12));
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
}

TEST_F(StarSkyRoadTest, AConditionDrawnAnewAndMetWinsTheChapterWithGlory) {
    cvStarFubenLayer* chapter = openChapter();
    ASSERT_NE(chapter, nullptr);
    // The refresh button until the condition the starting team meets.
    for (int i = 0; i < 4 && chapter->mLabRongYao->getString() != "Lose no pet."; ++i) {
        const int before = record->getgloryCondId();
        ASSERT_TRUE(frame());
        eng::testing::tapCentreOf(chapter->mBtnRefresh);
        ASSERT_TRUE(runUntil([&] { return record->getgloryCondId() != before; }, 600));
        ASSERT_TRUE(frame());
        EXPECT_EQ(chapter->mLabRongYao->getString(),
                  CXmlReader::GetInstance()->GetGloryConditionMapTable(record->getgloryCondId())->desc);
    }
    ASSERT_EQ(chapter->mLabRongYao->getString(), "Lose no pet.");
    EXPECT_TRUE(serverSaid("star-sky condition of chapter " + std::to_string(record->getSkyLvId()) + ": 4"));

    int statistic = -1;
    cvSkySuccessLayer* won = fight(chapter, statistic);
    ASSERT_NE(won, nullptr);
    ASSERT_EQ(statistic, 0) << "no pet lost";
    EXPECT_TRUE(serverSaid("glory goal met"));
    // The glory layout: the coins of both, the chapter's goods and equipment
    // in the first row, its glory goods and pet in the second.
    EXPECT_EQ(won->mLabCoinNum->getString(), std::to_string(table->star_coin + table->glory_star_coin));
    EXPECT_TRUE(won->mNode1->isVisible());
    EXPECT_FALSE(won->mNode2->isVisible());
    EXPECT_EQ(won->mNode3->getChildrenCount(), 0u);
    EXPECT_EQ(rowOf(won->mNodeReward1), expectedRow(table->bonus));
    EXPECT_EQ(rowOf(won->mNodeReward2), expectedRow(table->glory_bonus));
    EXPECT_NE(rowOf(won->mNodeReward2).find("pet"), std::string::npos) << table->glory_bonus;
    EXPECT_EQ(record->getSkyIsRongY(), 1);
}

}  // namespace
