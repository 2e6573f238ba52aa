// What the battle and map screens ask of the screens above them, as the game
// answers it: the item information popup of a reward icon and the goods
// detail popups of the victory screen's loot cells.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvSuccessLayer.h"
#include "core/entity/InstanceSeverData.h"
#include "core/entity/kxPlayer.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltInstance.pb.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/pets/cvGoodsDetail3Layer.h"
#include "screens/pets/cvGoodsDetailLayer.h"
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

// A loot cell carrying (item id, kind) shows its goods detail popup at the
// cell, one at a time: goods in the goods-table popup, equipment in the
// equipment popup; a cell without an item only takes the old one away.
TEST_F(BattleScreensAnswersTest, AVictoryLootCellShowsTheGoodsDetailOfItsItem) {
    auto* victory = dynamic_cast<cvSuccessLayer*>(battle_screens::OpenByName("cvSuccessLayer"));
    ASSERT_NE(victory, nullptr);
    ASSERT_NE(victory->mNodeGridRoot, nullptr);
    ASSERT_NE(victory->mScreenFixNode, nullptr);
    const auto cell = [victory](int index) { return victory->mNodeGridRoot->getChildByTag(1001 + index); };
    const auto carry = [](eng::Node* node, int id, int kind) {
        eng::Array* pair = eng::Array::create();
        pair->addObject(eng::Integer::create(id));
        pair->addObject(eng::Integer::create(kind));
        node->setUserObject(pair);
    };
    const auto details = [victory] {
        size_t n = 0;
        for (eng::Ref* child : *victory->mScreenFixNode->getChildren()) {
            n += static_cast<eng::Node*>(child)->getTag() == cvSuccessLayer::kDetailTag ? 1 : 0;
        }
        return n;
    };
    ASSERT_NE(cell(1), nullptr);
    carry(cell(1), 3001, 1);
    victory->ShowItemInfoPanel(1);
    auto* goods = dynamic_cast<cvGoodsDetail3Layer*>(victory->mScreenFixNode->getChildByTag(cvSuccessLayer::kDetailTag));
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(goods->mGoodsNameLabel, nullptr);
    EXPECT_EQ(goods->mGoodsNameLabel->getString(), "Small Potion");
    EXPECT_EQ(goods->getAnchorPoint(), eng::Point(0.0f, 1.0f));
    const eng::Point at = cell(1)->getParent()->convertToWorldSpace(cell(1)->getPosition());
    const eng::Point shown = victory->mScreenFixNode->convertToWorldSpace(goods->getPosition());
    EXPECT_NEAR(shown.x, at.x, 0.01f);
    EXPECT_NEAR(shown.y, at.y, 0.01f);

    carry(cell(0), 4001, 2);
    victory->GridTouchEventCallFunc(cell(0), eng::gui::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(victory->mScreenFixNode->getChildByTag(cvSuccessLayer::kDetailTag), goods) << "only an ended touch";
    victory->GridTouchEventCallFunc(cell(0), eng::gui::TOUCH_EVENT_ENDED);
    EXPECT_NE(dynamic_cast<cvGoodsDetailLayer*>(victory->mScreenFixNode->getChildByTag(cvSuccessLayer::kDetailTag)),
              nullptr);
    EXPECT_EQ(details(), 1u) << "the goods popup went";

    victory->ShowItemInfoPanel(2);  // a cell without an item
    EXPECT_EQ(details(), 0u);
    carry(cell(3), 3001, 5);  // a kind without a popup
    victory->ShowItemInfoPanel(3);
    victory->ShowItemInfoPanel(7);
    EXPECT_EQ(details(), 0u);
}

}  // namespace
