// A stage battle end to end: the real client, logged in by quick start,
// against the real loopback test server. From the world map the zone map of
// world 1000 opens; its fight button starts the stage battle; the battle is
// fought on frames with one ultimate dragged from the HUD and the next-round
// button tapped; the victory screen shows and the server has the report.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RoadFixture.h"
#include "battle/ai/BattleEngine.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/maps/kxWorldMapLayer.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvSuccessLayer.h"
#include "core/config/GameStore.h"
#include "core/entity/InstanceSeverData.h"
#include "core/flow/GameStage.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

class BattleRoadTest : public RoadTest {};

TEST_F(BattleRoadTest, AStageBattleFromTheZoneMapIsWonWithAnUltimateAndReportedWithItsStars) {
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    player.reset();
    ASSERT_TRUE(runUntil([] { return InstanceSeverData::GetInst()->GetInstDataById(10111) != nullptr; }, 200));

    // The world map's region of world 1000, then the zone map's fight button.
    auto* world = dynamic_cast<kxWorldMapLayer*>(
        kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("kxWorldMapLayer"), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->ButtonOfWorld(1000)->isVisible());
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(world->ButtonOfWorld(1000));
    cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetSelectedChapterId(), 10111);
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(zone->mBtnEnterGame);
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 600));
    EXPECT_FALSE(serverLine("recv 1061").empty());

    // One ultimate dragged out of its button and released.
    cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(frame());
    eng::gui::Widget* agent = hud->GetButtonAgent(1);
    ASSERT_NE(agent, nullptr);
    HeadlessPlayer::DragUp(agent, 80);
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetUltimateList().size(), 1u) << "the dragged pet's ultimate waits in the queue";

    // The battle on frames: the next round's button tapped when it shows.
    bool released = false;
    int rounds = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            if (ai::BattleEngine* e = GameWorld::GetInst()->GetBattleEngine()) released = released || e->IsUltimatePlaying();
            cvBattleMainLayer* h = kxUIMgr::FindUI<cvBattleMainLayer>();
            if (h && h->mIconNext && h->mIconNext->isVisibleInTree()) {
                ++rounds;
                eng::testing::tapCentreOf(h->mIconNext);
            }
            return kxUIMgr::FindUI<cvSuccessLayer>() != nullptr;
        },
        45 * 300));
    EXPECT_TRUE(released) << "the queued ultimate was released";
    EXPECT_EQ(rounds, 2);
    const int stars = cvBattleSys::mResult.stars;
    EXPECT_GE(stars, 1);
    EXPECT_FALSE(serverLine("battle report: chapter 10111, " + std::to_string(stars) + " stars").empty());
    EXPECT_FALSE(serverLine("send 1062").empty());
}

}  // namespace
