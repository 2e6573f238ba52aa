// What the battle and map screens ask of the screens above them, as the game
// answers it: the item information popup of a reward icon.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "core/entity/InstanceSeverData.h"
#include "core/entity/kxPlayer.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltInstance.pb.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "ui/kxUIMgr.h"

namespace {

class BattleScreensAnswersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());
        kxPlayer* player = kxPlayer::Create();
        player->setLevel(5);
        kxActorMgr::GetInst()->AddPlayer(player);
        cl::CltChapterUpdate update;
        update.add_data()->set_chapter_id(10111);
        InstanceSeverData::GetInst()->SetData(update);
    }
    void TearDown() override {
        InstanceSeverData::DeleteInst();
        GameTest::TearDown();
    }
};

TEST_F(BattleScreensAnswersTest, AZoneMapRewardIconOpensTheItemPopupOfItsGoods) {
    cvZoneMapLayer* zone = cvZoneMapLayer::CreateWithWID(1000);
    ASSERT_NE(zone, nullptr);
    // The bundled chapter 10111: goods 3001 and 3301, equipment 4001, then goods 3101 and pet 1006.
    EXPECT_EQ(zone->GetRewards(),
              (std::vector<std::pair<int, int>>{{1, 3001}, {1, 3301}, {2, 4001}, {1, 3101}, {0, 1006}}));
    ASSERT_TRUE(frame());
    eng::TableViewCell* cell = zone->GetRewardTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(eng::testing::tapCentreOf(cell));
    cvItemInfoPanel* popup = kxUIMgr::FindUI<cvItemInfoPanel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->mLabItemName, nullptr);
    EXPECT_EQ(popup->mLabItemName->getString(), "Small Potion");
}

}  // namespace
