// The arena's popups: the battle log (the newest ten on top, minutes, won or
// lost from the player's side), the exchange shop (its type-2 offers, the
// restock hour, the refresh confirm and the buy dialog of kind 2), and the
// ranking (stable order by rank, marks, digits and the pending reward).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/entity/MysteriousManInfo.h"
#include "core/entity/PvpleLog.h"
#include "core/entity/cvRankCacheMgr.h"
#include "core/entity/cvRankRoleCache.h"
#include "core/table/CXmlReader.h"
#include "engine/Array.h"
#include "engine/GuiScrollView.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "screens/arena/ArenaFixture.h"
#include "screens/arena/RankInfo.h"
#include "screens/arena/cvPvpBattleLogLayer.h"
#include "screens/arena/cvPvpDuihuanLayer.h"
#include "screens/arena/cvPvpDuihuanLineLayer.h"
#include "screens/arena/cvPvpRewardTipsLayer.h"
#include "screens/arena/cvPvpScrLineLayer.h"
#include "screens/arena/cvPvpTipLayer.h"
#include "screens/arena/cvRankDataSource.h"
#include "screens/arena/cvRankListLayer.h"
#include "screens/arena/cvRankListLineLayer.h"
#include "screens/arena/kxRankSys.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/widget/cvCommonItemBox.h"

namespace {

using growth::MysteriousProduct;

// Puts log entries, ranks, offers or rewards into the player and the tables, opens the popup that
// shows them, and compares its labels, sprites and cells with that data. Log entries go straight
// into the player's array, ranks pass through the rank cache's own parser, and shop offers reach
// the screen from the tables plus a listing, later also over the loopback server. The popups read
// this state when they open, so a test fills it first or redraws by hand. The tables and the
// screens found through kxUIMgr are shared, so a popup is removed before the same class is looked
// up again.
class ArenaPopupsTest : public ArenaTest {
protected:
    // Appends one fight to the player's log. The order of the calls is what makes an entry newer:
    // tests here give several entries the same time and still expect the last one added to come
    // first.
    void addLog(int attacker, int defender, int result, int createTime) {
        PvpleLog* log = PvpleLog::create();
        log->setPvpleLogAttackRoleId(attacker);
        log->setPvpleLogDefRoleId(defender);
        log->setPvpleLogResult(result);
        log->setPvpleLogCreateTime(createTime);
        player->AddPvpLog(log);
    }
    // The log's rows from the top, by the name they show.
    static std::vector<cvPvpScrLineLayer*> rowsFromTop(cvPvpBattleLogLayer* popup) {
        // Each child of the scroll container is a wrapper that holds its row under kRowTag. The
        // sort below reads each row's parent, so a wrapper without a row would break it with a
        // null pointer.
        std::vector<cvPvpScrLineLayer*> rows;
        eng::Array* widgets = popup->GetScrollView()->getInnerContainer()->getChildren();
        for (eng::Ref* r : *widgets) {
            auto* widget = static_cast<eng::Node*>(r);
            rows.push_back(dynamic_cast<cvPvpScrLineLayer*>(widget->getChildByTag(cvPvpBattleLogLayer::kRowTag)));
        }
        // The rows sit inside their wrappers, so it is the wrapper's height that tells them apart.
        // Y grows upwards, hence the larger Y comes first.
        std::sort(rows.begin(), rows.end(), [](eng::Node* a, eng::Node* b) {
            return a->getParent()->getPositionY() > b->getParent()->getPositionY();
        });
        return rows;
    }
    // Takes pairs of rank and role id and hands them to the rank cache as a parsed server update,
    // without the loopback, so the ranks are in place when the call returns. The order of the
    // pairs is kept in the message, which the test of equal ranks relies on.
    void ranks(const std::vector<std::pair<int, int>>& rankAndRole) {
        cl::CltTopUpdate update;
        for (const auto& entry : rankAndRole) {
            cl::CltTopData* data = update.add_top_list();
            data->set_type(cl::TOP_TYPE_DJ);
            data->set_rank(static_cast<uint32_t>(entry.first));
            data->set_value(0);
            data->set_roleid(static_cast<uint32_t>(entry.second));
        }
        player->GetRankCacheMgr()->parse_Top_List(update);
    }
};

TEST_F(ArenaPopupsTest, TheLogShowsTheNewestTenOnTop) {
    for (int i = 1; i <= 14; ++i) cacheRole(100 + i, "Rival " + std::to_string(i));
    // Three entries stay below the limit of ten and fourteen go over it, so both the short list
    // and the cut one are covered.
    for (int n : {3, 14}) {
        SCOPED_TRACE(n);
        // The player lives through both passes. Without an empty array the second pass would find
        // 17 entries instead of 14.
        player->setRolePvpLogArray(eng::Array::create());
        for (int i = 1; i <= n; ++i) addLog(20001, 100 + i, 3, 1700000000);
        auto* popup = open<cvPvpBattleLogLayer>("cvPvpBattleLogLayer");
        ASSERT_NE(popup, nullptr);
        std::vector<cvPvpScrLineLayer*> rows = rowsFromTop(popup);
        ASSERT_EQ(rows.size(), static_cast<size_t>(std::min(n, 10)));
        // Ten rows need 10 * 170 = 1700. Three rows need 510, and if the view is taller than that,
        // the container takes the view's height instead.
        EXPECT_EQ(popup->GetScrollView()->getInnerContainerSize().height,
                  std::max(rows.size() * 170.0f, popup->mNodeScr->getContentSize().height))
            << "n rows of 170, never below the view";
        // With n = 14 the top row is Rival 14 and the tenth is Rival 5, so the four oldest are
        // dropped. With n = 3 the rows read 3, 2, 1.
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(textOf(rows[k]->mLabName), "Rival " + std::to_string(n - static_cast<int>(k)));
        }
        popup->removeFromParent();
    }
}

// The battle facade fills the arena log row open among the screens with
// every entry of the player's log in turn: the last one stays.
TEST_F(ArenaPopupsTest, TheFacadeFillsTheOpenLogRowWithEachEntryInTurn) {
    cacheRole(31, "Ann");
    cacheRole(32, "Bob");
    cvBattleSys::UpdateUILog();  // no row open, no log: nothing
    addLog(20001, 31, 3, 1700000000);
    addLog(20001, 32, 0, 1700000000);
    cvBattleSys::UpdateUILog();  // no row open: nothing
    auto* row = open<cvPvpScrLineLayer>("cvPvpScrLineLayer");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->mLabName, nullptr);
    // The row was opened with two entries already in the log. Blanking the name shows that the
    // text checked next was written by the facade call and was not there before.
    row->mLabName->setString("");
    cvBattleSys::UpdateUILog();
    EXPECT_EQ(textOf(row->mLabName), "Bob");
    EXPECT_TRUE(row->mSprshu->isVisible()) << "the last fight was lost";
    // The same two fights in the other order: Ann's won fight is now last, so both the name and
    // the lost mark must change on a row that has already been filled.
    player->setRolePvpLogArray(eng::Array::create());
    addLog(20001, 32, 0, 1700000000);
    addLog(20001, 31, 3, 1700000000);
    cvBattleSys::UpdateUILog();
    EXPECT_EQ(textOf(row->mLabName), "Ann");
    EXPECT_FALSE(row->mSprshu->isVisible());
}

TEST_F(ArenaPopupsTest, ALogRowShowsWholeMinutesAndTheFightFromThePlayersSide) {
    // Moves the server clock 100 s ahead of the local one, and `now` follows it. A row that
    // ignored the shift would see the 61 s old entry as 39 s in the future and show 0 minutes
    // instead of 1.
    cvLoginSys::Xctiem = 100;
    const int now = 1700000000 + 100;
    cacheRole(31, "Ann", 7, 1, 12);
    struct Case {
        int attacker, defender, result, age;
        const char* minutes;
        bool lost;
        const char* rank;
    };
    // The result counts from the attacker's side: 0 is a loss when the player attacked but a
    // successful defence when the player was attacked. Minutes are cut, not rounded, so 59 s gives
    // 0 and 61 s gives 1; 3600 s stays 60, with no step to hours.
    const Case cases[] = {
        {20001, 31, 3, 59, "0", false, "7"},   // the player attacked and won
        {20001, 31, 0, 61, "1", true, "7"},    // the player attacked and lost
        {31, 20001, 1, -30, "0", true, "-"},   // the player was beaten; the rank stays
        {31, 20001, 0, 3600, "60", false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        // A new row is read from the layout for each case. The rank is filled only when the player
        // attacked, so a reused row would still show the 7 of an earlier case where "-" is
        // expected.
        cvPvpScrLineLayer* row = dynamic_cast<cvPvpScrLineLayer*>(kxCcbControl::ReadCcbNode(cvCcbMgr::PathOf("cvPvpScrLineLayer")));
        ASSERT_NE(row, nullptr);
        PvpleLog* log = PvpleLog::create();
        log->setPvpleLogAttackRoleId(c.attacker);
        log->setPvpleLogDefRoleId(c.defender);
        log->setPvpleLogResult(c.result);
        log->setPvpleLogCreateTime(now - c.age);
        row->ShowLog(log);
        EXPECT_EQ(textOf(row->mLabTime), c.minutes);
        EXPECT_EQ(textOf(row->mLabName), "Ann");
        EXPECT_EQ(textOf(row->mLabLv), "12") << "the opponent's level";
        EXPECT_EQ(textOf(row->mLabRank), c.rank);
        EXPECT_EQ(row->mSprshu->isVisible(), c.lost);
        EXPECT_EQ(row->mSprJiang->isVisible(), c.lost);
        EXPECT_EQ(row->mSprWin->isVisible(), !c.lost);
        EXPECT_EQ(row->mSprSheng->isVisible(), !c.lost);
    }
    // A fight between roles the player neither is nor knows shows the minutes only.
    cvPvpScrLineLayer* row = dynamic_cast<cvPvpScrLineLayer*>(kxCcbControl::ReadCcbNode(cvCcbMgr::PathOf("cvPvpScrLineLayer")));
    // Attacker 55 is not in the cache. Defender 31 is cached as Ann, yet her name must not appear,
    // because the player took no part in the fight. The age of 120 s still gives 2 minutes.
    PvpleLog* stranger = PvpleLog::create();
    stranger->setPvpleLogAttackRoleId(55);
    stranger->setPvpleLogDefRoleId(31);
    stranger->setPvpleLogCreateTime(now - 120);
    row->ShowLog(stranger);
    EXPECT_EQ(textOf(row->mLabTime), "2");
    EXPECT_EQ(textOf(row->mLabName), "");
}

// Adds to the popup scene the goods, equipment and product tables and the icon sheets that the
// shop's cells draw from.
class ExchangeTest : public ArenaPopupsTest {
protected:
    void SetUp() override {
        ArenaPopupsTest::SetUp();
        writeTable("goods", growth::TradeGoods());
        writeTable("equipment", growth::ShopEquipment(4001, "Iron Helm", 4, "equip_helm"));
        // The second argument is the shop type: product 11 belongs to type 1, the other three to
        // type 2. The fourth is the price, and the last lists the contents as kind, item id and
        // count, with items parted by semicolons. Product 22 holds two items on purpose.
        writeTable("mysterious_product", MysteriousProduct(11, 1, 0, 100, 5, "0,3001,2") +
                                             MysteriousProduct(21, 2, 2, 40, 1, "0,3601,4") +
                                             MysteriousProduct(22, 2, 2, 70, 1, "0,3601,1;1,4001,3") +
                                             MysteriousProduct(23, 2, 2, 30, 1, "0,3501,6"));
        CXmlReader* tables = CXmlReader::GetInstance();
        // The readers load what the lines above have written, so they must come after the
        // writeTable calls and before a test opens the shop.
        tables->ReadGoods();
        tables->ReadEquipment();
        tables->ReadMysteriousProduct();
        writeSheet(cvLoadCardResource::kGoodsSheet, {{"40191251.png", eng::Rect(280, 0, 80, 80)},
                                                     {"40191254.png", eng::Rect(360, 0, 80, 80)},
                                                     {"40191257.png", eng::Rect(440, 0, 80, 80)},
                                                     {"goods_potion.png", eng::Rect(0, 200, 50, 50)},
                                                     {"goods_fragment_fox.png", eng::Rect(50, 200, 50, 50)},
                                                     {"goods_ore.png", eng::Rect(100, 200, 40, 40)}});
        writeSheet(cvLoadCardResource::kEquipmentSheet, {{"equip_helm.png", eng::Rect(0, 0, 60, 60)}});
        writeOtherItemSheets();
    }
    // Opening the shop sends a request of its own, sub command 4. It is read and checked here, so
    // that the next request a test reads is one it caused itself. The shop may come back null; the
    // callers assert on it.
    cvPvpDuihuanLayer* openShop() {
        auto* shop = open<cvPvpDuihuanLayer>(cvPvpDuihuanLayer::kClassName);
        const cl::CltMallQue ask = nextRequest<cl::CltMallQue>(1121);
        EXPECT_EQ(ask.sub_cmd(), 4u);
        EXPECT_EQ(ask.append1(), 2u) << "the builder carries the shop type in append1";
        return shop;
    }
};

TEST_F(ExchangeTest, TheShopShowsTheTypeTwoOffersThePointsAndTheRestockHour) {
    player->setIntegral(345);
    cvPvpDuihuanLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(textOf(shop->mLabTime), "4:00");
    EXPECT_EQ(textOf(shop->mLabNowStarNum), "345");
    EXPECT_EQ(shop->GetCell(0)->GetEntry(), nullptr) << "no offers: the cells keep their look";

    // Each triple is the entry's id, its product id and how often it was bought. Entry 1 points to
    // product 11 of type 1 and is skipped, so entry 2 moves up into the first cell and shows the
    // bought mark.
    giveOffers({{1, 11, 0}, {2, 21, 1}, {3, 22, 0}, {4, 23, 0}});
    shop->showGoods();
    cvPvpDuihuanLineLayer* first = shop->GetCell(0);
    ASSERT_NE(first->GetEntry(), nullptr);
    EXPECT_EQ(first->GetEntry()->getMysteryGoodsId(), 2) << "the merchant's offer is not the arena's";
    EXPECT_TRUE(first->mSprYiBuys->isVisible());
    EXPECT_EQ(textOf(first->mLabMoney), "40");
    EXPECT_EQ(textOf(first->mLabName), "Iron Ore");
    cvPvpDuihuanLineLayer* second = shop->GetCell(1);
    // Product 22 contains "0,3601,1;1,4001,3". The cell has room for one item, and the later one
    // replaces the earlier: name and icon come from equipment 4001, and the count is 3, not 1.
    EXPECT_EQ(textOf(second->mLabName), "Iron Helm") << "the second item of the content wins";
    EXPECT_FLOAT_EQ(second->mSprIcon->getScale(), 1.2f);
    auto* count = dynamic_cast<eng::LabelAtlas*>(second->mSprIcon->getChildByTag(cvPvpDuihuanLineLayer::kCountTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "3");
    // A fragment of sub_type 1: smaller, with a larger frame and its count further right.
    cvPvpDuihuanLineLayer* fragment = shop->GetCell(2);
    EXPECT_TRUE(fragment->mSprSuipian->isVisible());
    EXPECT_FLOAT_EQ(fragment->mSprIcon->getScale(), 0.85f);
    eng::Node* frame = fragment->mSprIcon->getChildByTag(888);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.3f);
    eng::Node* fragmentCount = fragment->mSprIcon->getChildByTag(cvPvpDuihuanLineLayer::kCountTag);
    EXPECT_FLOAT_EQ(fragmentCount->getPositionX(), fragment->mSprIcon->getPositionX() + 13.0f);
    // Three offers of type 2 fill cells 0 to 2. The fourth cell has nothing to show and must hold
    // no entry.
    EXPECT_EQ(shop->GetCell(3)->GetEntry(), nullptr);
}

TEST_F(ExchangeTest, TheRefreshAsksFirstAndTheBuyButtonOpensTheDialogOfArenaPoints) {
    // This time the offers are given before the shop opens, so the first cell is filled at opening
    // without a call to showGoods.
    giveOffers({{2, 21, 1}});
    cvPvpDuihuanLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    shop->OnBtnUpdata(nullptr);
    EXPECT_EQ(confirmText(), FormatUiTextKey("UI_BUY_GOODSYIN_TIPCOST_SLXK", {10}));
    // Declining comes first, since a request sent by mistake would be caught here and not be taken
    // for the one that the accepted dialog sends below.
    ASSERT_TRUE(answerConfirm(false));
    EXPECT_TRUE(noMoreRequests());
    shop->OnBtnUpdata(nullptr);
    ASSERT_TRUE(answerConfirm(true));
    // The paid refresh uses sub command 3 where opening uses 4; both carry shop type 2 in append1.
    const cl::CltMallQue refresh = nextRequest<cl::CltMallQue>(1121);
    EXPECT_EQ(refresh.sub_cmd(), 3u);
    EXPECT_EQ(refresh.append1(), 2u);

    shop->GetCell(0)->OnBtnBuy(shop->GetCell(0)->mBtnBuy);
    auto* dialog = kxUIMgr::FindUI<cvMysteriousBuyLayer>();
    ASSERT_NE(dialog, nullptr) << "a bought offer still opens the dialog";
    EXPECT_EQ(dialog->GetKind(), CUR_TYPE_PVP);
    EXPECT_EQ(dialog->GetEntryId(), 2);
    // The dialog has to go before the empty cell is tried, or the lookup below would find this one
    // and the check would fail.
    dialog->removeFromParent();
    shop->GetCell(1)->OnBtnBuy(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr) << "a cell without an offer opens nothing";

    // The reply of the paid refresh fills the open shop again.
    cl::CltOtherProductUpdate listing;
    cl::OtherProductData* data = listing.add_data();
    data->set_id(5);
    data->set_sys_id(23);
    data->set_buys(0);
    // The new listing is sent ahead of the result, because the result is what redraws the shop and
    // it must find the new offers already stored. Entry 5 then takes the first cell, where entry 2
    // was.
    serverSends(1022, listing);
    serverResults(1121, 3, 0);
    ASSERT_TRUE(pumpUntil([&] { return shop->GetCell(0)->GetEntry() && shop->GetCell(0)->GetEntry()->getMysteryGoodsId() == 5; }));
    // So does the reply of the automatic refresh.
    data->set_id(6);
    // The message is reused with only the entry id changed, so the product is still 23. Entry 6 is
    // awaited in the second cell; the first one held entry 5 after the paid refresh.
    serverSends(1022, listing);
    serverResults(1121, 4, 0);
    ASSERT_TRUE(pumpUntil([&] { return shop->GetCell(1)->GetEntry() && shop->GetCell(1)->GetEntry()->getMysteryGoodsId() == 6; }));
}

TEST_F(ArenaPopupsTest, TheRankingListsByRankStablyWithItsMarksAndDigits) {
    cacheRole(20001, "Me", 42);
    for (int id : {61, 62, 63, 64}) cacheRole(id, "Player " + std::to_string(id));
    // The roles arrive out of order and two of them share rank 2. Only a stable sort keeps 62
    // ahead of 63.
    ranks({{5, 61}, {2, 62}, {2, 63}, {9, 64}});
    auto* ranking = open<cvRankListLayer>("cvRankListLayer");
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(textOf(ranking->mLabelRankNum), "42");
    std::vector<int> order;
    eng::Array* entries = ranking->GetDataSource()->GetEntries();
    for (eng::Ref* r : *entries) order.push_back(static_cast<cvRankRoleCache*>(r)->getroleid());
    EXPECT_EQ(order, (std::vector<int>{62, 63, 61, 64})) << "ranks 2, 2, 5, 9, the two 2s as received";
    eng::TableView* table = ranking->GetTable();
    ASSERT_EQ(table->numberOfCells(), 4u);
    // Returns null both when the table has no cell at the index and when the cell holds no row, so
    // a test can assert on the result before it reads labels.
    auto rowAt = [&](unsigned int idx) {
        eng::TableViewCell* cell = table->cellAtIndex(idx);
        return cell ? dynamic_cast<cvRankListLineLayer*>(cell->getChildByTag(cvRankDataSource::kRowTag)) : nullptr;
    };
    // The table counts its cells from the bottom. With four entries, cell 3 is the top one and
    // shows entry 0, and cell 2 shows entry 1.
    ASSERT_NE(rowAt(3), nullptr);
    EXPECT_EQ(textOf(rowAt(3)->mLabelName), "Player 62") << "the best rank on the top cell";
    EXPECT_EQ(textOf(rowAt(2)->mLabelName), "Player 63");

    // One row outside the table serves all the cases below, so each call must also clear the marks
    // and digits of the call before.
    auto* row = dynamic_cast<cvRankListLineLayer*>(kxCcbControl::ReadCcbNode(cvCcbMgr::PathOf("cvRankListLineLayer")));
    ASSERT_NE(row, nullptr);
    struct Case {
        int rank;
        int mark;  // the one visible mark, 0 for none
        std::vector<float> digitX;
        float nodeX;
    };
    // Ranks 1 and 3 have marks of their own, from 4 on the mark is 1004, and rank 0 shows neither
    // mark nor digits. Digits stand 30 apart, and the holder moves left as they grow in number:
    // -26, -46, -60. Going from 250 to 0 and then to 7 shows that old digits are removed.
    const Case cases[] = {{1, 1001, {0}, -26}, {3, 1003, {0}, -26}, {4, 1004, {0}, -26}, {250, 1004, {0, 30, 60}, -60},
                          {0, 0, {}, 0}, {7, 1004, {0}, -26}, {12, 1004, {0, 30}, -46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ranks({{c.rank, 64}});
        row->ShowPlayerInfo(64);
        for (int tag = 1001; tag <= 1004; ++tag) EXPECT_EQ(row->mRootNode->getChildByTag(tag)->isVisible(), tag == c.mark);
        // The holder exists even for rank 0. It then has no children and sits at x 0, but its y is
        // still -34.
        eng::Node* holder = static_cast<eng::Node*>(row->mNodeRankNum->getChildren()->objectAtIndex(0));
        ASSERT_EQ(holder->getChildrenCount(), c.digitX.size());
        for (size_t k = 0; k < c.digitX.size(); ++k) {
            EXPECT_FLOAT_EQ(static_cast<eng::Node*>(holder->getChildren()->objectAtIndex(static_cast<unsigned int>(k)))->getPositionX(), c.digitX[k]);
        }
        EXPECT_FLOAT_EQ(holder->getPositionX(), c.nodeX);
        EXPECT_FLOAT_EQ(holder->getPositionY(), -34.0f);
    }
    // Role 999 was never cached, so the row falls back to a fixed name instead of keeping the one
    // from the last case.
    row->ShowPlayerInfo(999);
    EXPECT_EQ(textOf(row->mLabelName), "unknown player");
}

TEST_F(ArenaPopupsTest, APendingRewardOpensItsPopupWithTheRewardsAmountsAndItems) {
    // The five parts cover the parser's branches: "1,13,500" is gold, "1,6,20" is money,
    // "3,3001,2" is an item, "9,1,1" has a kind that shows nothing, and "1,2" lacks its third
    // field and is passed over. That is why one item box is expected and the points label keeps
    // its text.
    writeTable("arena_reward", "<arena_reward><id>3</id><min>4</min><max>10</max><reward>1,13,500;1,6,20;3,3001,2;9,1,1;1,2</reward></arena_reward>\n");
    CXmlReader::GetInstance()->ReadArenaReward();
    auto* ranking = open<cvRankListLayer>("cvRankListLayer");
    ASSERT_NE(ranking, nullptr);
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvPvpRewardTipsLayer>(), nullptr) << "no pending reward";
    ranking->removeFromParent();
    // The reward must be pending before the ranking is created again. The popup then appears only
    // with the frame stepped after the first check.
    player->setArenaRewardId(3);
    ASSERT_NE(kxUIMgr::CreateUI(cvCcbMgr::PathOf("cvRankListLayer"), kxUIMgr::LAYOUT_CENTER), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvPvpRewardTipsLayer>(), nullptr) << "the popup waits 0.01 s";
    frame();
    auto* popup = kxUIMgr::FindUI<cvPvpRewardTipsLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->mLabelGold), "500");
    EXPECT_EQ(textOf(popup->mLabelMoney), "20");
    EXPECT_EQ(textOf(popup->mLabelJiFen), "0") << "the layout's text";
    ASSERT_EQ(popup->GetItems().size(), 1u);
    auto* box = dynamic_cast<cvCommonItemBox*>(popup->GetItems()[0]->getChildByTag(cvPvpRewardTipsLayer::kBoxTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetItemId(), 3001);
    auto* rank = dynamic_cast<eng::LabelAtlas*>(popup->mNodeRankNum->getChildren()->objectAtIndex(0));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getString(), "4") << "the reward range's best rank when the player is not ranked";
}

TEST_F(ArenaPopupsTest, TheFirstGenerationRankListHoldsSixMadeUpRecords) {
    // The list is static and outlives a call, so the second pass would count 12 records if
    // initRankList did not empty it first.
    for (int pass = 0; pass < 2; ++pass) {
        kxRankSys::initRankList();
        ASSERT_EQ(kxRankSys::mRankList->count(), 6u) << "filled anew, not appended";
    }
    auto* last = static_cast<RankInfo*>(kxRankSys::mRankList->objectAtIndex(5));
    EXPECT_EQ(last->getRankId(), 5);
    EXPECT_EQ(last->getPlayerName(), "Ply5");
    EXPECT_EQ(last->getRankNum(), 1);
    EXPECT_EQ(last->getGrade(), 25);
    EXPECT_EQ(last->getGrowingRate(), 1);
    EXPECT_EQ(last->getGloryScore(), 9499);
}

TEST_F(ArenaPopupsTest, TheTipClosesAtTheFirstTouchAnywhere) {
    auto* tip = open<cvPvpTipLayer>("cvPvpTipLayer");
    ASSERT_NE(tip, nullptr);
    // The press alone must close the tip; the release is sent only after the check, to finish the
    // injected touch.
    eng::testing::touchBegan(eng::Point(20, 700));
    EXPECT_EQ(kxUIMgr::FindUI<cvPvpTipLayer>(), nullptr);
    eng::testing::touchEnded(eng::Point(20, 700));
}

}  // namespace
