// A stage battle end to end: the real client, logged in by quick start,
// against the real loopback test server. The home screen's battle button
// opens the world map, whose region of world 1000 opens the zone map; its
// formation button opens the formation screen, where the pets are placed
// automatically; the fight button starts the stage battle; the battle is
// fought on frames with one ultimate dragged from the HUD and the next-round
// button tapped; the victory screen shows the chapter's experience, gold
// and honour, the stars and the loot the server reported; a loot box opens
// its item's information, and the next-chapter button opens the zone map on
// the chapter the win opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RoadFixture.h"
#include "battle/ai/BattleEngine.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/maps/kxWorldMapLayer.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvSuccessLayer.h"
#include "core/entity/InstanceSeverData.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameStage.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

class BattleRoadTest : public RoadTest {
protected:
    // The item box in a cell of the victory screen's loot grid, or null.
    static cvCommonItemBox* lootBox(cvSuccessLayer* won, int slot) {
        eng::Node* cell = won->mNodeGridRoot->getChildByTag(cvSuccessLayer::kFirstCellTag + slot);
        if (!cell || !cell->isVisible()) return nullptr;
        for (eng::Ref* r : *cell->getChildren()) {
            if (auto* box = dynamic_cast<cvCommonItemBox*>(r)) return box;
        }
        return nullptr;
    }
    // The movement of the stars' armature (the one above the glow).
    static std::string starMovement(cvSuccessLayer* won) {
        for (eng::Ref* r : *won->mNodeStarAni->getChildren()) {
            auto* armature = dynamic_cast<eng::Armature*>(r);
            if (armature && armature->getZOrder() == 1) return armature->getAnimation()->getCurrentMovementID();
        }
        return "(none)";
    }
};

TEST_F(BattleRoadTest, AStageBattleFromTheHomeScreenIsWonReportedAndLeadsToTheNextChapter) {
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvBaseMainViewLayer>() != nullptr; }, 2000));
    player.reset();
    ASSERT_TRUE(runUntil([] { return InstanceSeverData::GetInst()->GetInstDataById(10111) != nullptr; }, 200));
    kxPlayer* role = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(role, nullptr);

    // The home screen's battle button, the world map's region of world 1000.
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    ASSERT_TRUE(frame());
    ASSERT_TRUE(eng::testing::tapCentreOf(home->mBtnBattleDpt));
    kxWorldMapLayer* world = kxUIMgr::FindUI<kxWorldMapLayer>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->ButtonOfWorld(1000)->isVisible());
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(world->ButtonOfWorld(1000));
    cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetSelectedChapterId(), 10111);

    // The formation screen: the pets placed automatically, each change
    // answered by the server, then back to the zone map.
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(zone->mBtnBuzhen);
    cvCardLayoutLayer* formation = kxUIMgr::FindUI<cvCardLayoutLayer>();
    ASSERT_NE(formation, nullptr);
    ASSERT_TRUE(frame());
    const int placedBefore = role->GetFormationPetsCount();
    eng::testing::tapCentreOf(formation->mBtnAutoFormation);
    int frames = 0;
    ASSERT_TRUE(runUntil([&] { return kxLoadingControl::_mStaticLdgCtl == nullptr && ++frames > 45; }, 45 * 20));
    int onGrid = 0;
    for (int position = 1; position <= cvCardLayoutLayer::kPositions; ++position) onGrid += formation->GetPetAt(position) != 0;
    EXPECT_GE(onGrid, placedBefore);
    EXPECT_EQ(onGrid, role->GetFormationPetsCount()) << "the grid as the server has it";
    EXPECT_GE(serverSaidTimes("recv 1061"), onGrid) << "one formation request per placed pet at least";
    eng::testing::tapCentreOf(formation->mBtnClose);
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvCardLayoutLayer>() == nullptr; }, 45));
    ASSERT_EQ(kxUIMgr::FindUI<cvZoneMapLayer>(), zone);

    // The fight button.
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(zone->mBtnEnterGame);
    ASSERT_TRUE(runUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); }, 600));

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

    // The victory screen: the chapter's figures, the stars reported, the loot.
    cvSuccessLayer* won = kxUIMgr::FindUI<cvSuccessLayer>();
    const ZoneMapTable_s* chapter = CXmlReader::GetInstance()->GetZoneMapTable(10111);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(won->mTextExp->getString(), std::to_string(chapter->exp));
    EXPECT_EQ(won->mTextGold->getString(), std::to_string(chapter->gold));
    EXPECT_EQ(won->mTextHonor->getString(), std::to_string(chapter->anima));
    const int stars = cvBattleSys::mResult.stars;
    ASSERT_GE(stars, 1);
    ASSERT_LE(stars, 3);
    EXPECT_TRUE(serverSaid("battle report: chapter 10111, " + std::to_string(stars) + " stars"));
    EXPECT_TRUE(serverSaid("send 1062"));
    EXPECT_EQ(starMovement(won), "Animation" + std::to_string(stars));
    // The chapter's goods 3001, 3301 and 3101 and its equipment 4001 in the
    // grid, goods first; its pet 1006 in the row of pets.
    EXPECT_TRUE(won->mNodeGridRoot->isVisible());
    const int ids[] = {3001, 3301, 3101, 4001};
    for (int slot = 0; slot < 4; ++slot) {
        cvCommonItemBox* box = lootBox(won, slot);
        ASSERT_NE(box, nullptr) << slot;
        EXPECT_EQ(box->GetItemId(), ids[slot]) << slot;
    }
    EXPECT_EQ(lootBox(won, 4), nullptr);
    ASSERT_EQ(won->mNodeRewardPet->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<cvPortraitLineLayer*>(won->mNodeRewardPet->getChildren()->objectAtIndex(0)), nullptr);

    // A loot box opens its item's information; a tap closes it again.
    ASSERT_TRUE(frame());
    ASSERT_TRUE(eng::testing::tapCentreOf(lootBox(won, 0)->mRootNode));  // the box as drawn
    cvItemInfoPanel* info = kxUIMgr::FindUI<cvItemInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mLabItemName->getString(), CXmlReader::GetInstance()->GetGoodsTable(3001)->name);
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(info);
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvItemInfoPanel>() == nullptr; }, 45));

    // The next chapter, opened by the win: the zone map shows it.
    ASSERT_NE(InstanceSeverData::GetInst()->GetInstDataById(10112), nullptr);
    ASSERT_TRUE(frame());
    eng::testing::tapCentreOf(won->mBtnNextChapter);
    ASSERT_TRUE(runUntil(
        [] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE) && kxUIMgr::FindUI<cvZoneMapLayer>() != nullptr; },
        600));
    EXPECT_EQ(kxUIMgr::FindUI<cvZoneMapLayer>()->GetSelectedChapterId(), 10112);
}

}  // namespace
