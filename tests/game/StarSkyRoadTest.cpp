// A star-sky battle end to end: the real client, logged in by quick start,
// against the real loopback test server. The star-sky screen asks for the
// state of the day; a tap on the open chapter's button opens the chapter
// screen, whose challenge button starts the battle; the battle is fought on
// frames and won; the victory screen shows the chapter's star coins and the
// server has the report with the statistic of the chapter's glory condition.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RoadFixture.h"
#include "battle/maps/cvSkySuccessLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/view/cvBattleSys.h"
#include "core/config/GameStore.h"
#include "core/entity/kxPlayer.h"
#include "core/entity/kxSkyLv.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

class StarSkyRoadTest : public RoadTest {};

TEST_F(StarSkyRoadTest, AStarChapterIsWonFromItsScreenAndReportedWithItsGloryStatistic) {
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    player.reset();
    kxPlayer* role = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(role, nullptr);

    // The star-sky screen asks for the state and draws the day's page.
    auto* sky = dynamic_cast<cvStarrySkyLayer*>(
        kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvStarrySkyLayer"), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(runUntil(
        [&] {
            eng::MenuItem* button = sky->ChapterButton(sky->GetDayPage(), 0);
            return button && button->isEnabled() && button->getUserObject() != nullptr;
        },
        600));
    EXPECT_FALSE(serverLine("recv 1061").empty());
    auto* chapterRecord = static_cast<kxSkyLv*>(role->getSkyLvArray()->objectAtIndex(0));
    const int chapterId = chapterRecord->getSkyLvId();
    const StarChapterTable_s* table = CXmlReader::GetInstance()->GetStarChapterMapTable(chapterId);
    ASSERT_NE(table, nullptr);

    // The chapter button, then the chapter screen's challenge button.
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(sky->ChapterButton(sky->GetDayPage(), 0));
    cvStarFubenLayer* chapter = kxUIMgr::FindUI<cvStarFubenLayer>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(cvStarFubenLayer::GetSLXKFightID(), chapterId);
    EXPECT_EQ(chapter->mLabBossName->getString(), "Star Boss " + std::to_string(chapterId));
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(chapter->mBtnTiaozhan);
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 600));
    EXPECT_TRUE(GameWorld::GetInst()->IsSS());

    // The battle on frames until the victory screen; the statistic of the
    // chapter's condition is read as the win is reported.
    const GloryConditionTable_s* condition =
        CXmlReader::GetInstance()->GetGloryConditionMapTable(chapterRecord->getgloryCondId());
    ASSERT_NE(condition, nullptr);
    int statistic = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            if (statistic < 0 && cvBattleSys::mResult.reported && GameWorld::GetInst()->GetBattleEngine()) {
                statistic = GameWorld::GetInst()->GetRonyYuDataByType(condition->cond_type);
            }
            return kxUIMgr::FindUI<cvSkySuccessLayer>() != nullptr;
        },
        45 * 300));
    EXPECT_EQ(cvBattleSys::mResult.stars, 3);
    cvSkySuccessLayer* won = kxUIMgr::FindUI<cvSkySuccessLayer>();
    EXPECT_EQ(won->mLabCoinNum->getString(), std::to_string(table->star_coin));
    EXPECT_FALSE(won->mNode1->isVisible()) << "the plain layout";
    EXPECT_GE(won->mNode3->getChildren()->count(), 1u);
    EXPECT_EQ(chapterRecord->getSkyIsRongY(), 2);
    ASSERT_GE(statistic, 0);
    EXPECT_FALSE(serverLine("star-sky report: chapter " + std::to_string(chapterId) + ", won 1, glory value " +
                            std::to_string(statistic))
                     .empty());
    EXPECT_FALSE(serverLine("send 1322").empty());

    // Ten seconds later the star-sky screen is open again in the main scene.
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvStarrySkyLayer>() != nullptr; }, 45 * 12));
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
}

}  // namespace
