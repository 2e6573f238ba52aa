// The trade market with its category column, price lines and own-item grid,
// opened from the bundled layouts and driven by touches, with the requests
// read back from a loopback game server.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/entity/StockInfo.h"
#include "engine/Array.h"
#include "engine/GuiWidget.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "protos/CltOther.pb.h"
#include "protos/CltRepository.pb.h"
#include "screens/GrowthScreensFixture.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/market/cvFilterLayer.h"
#include "screens/market/cvGoodsLineLayer.h"
#include "screens/market/cvStockItemGrid.h"
#include "screens/market/cvStockLayer.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"

namespace {

using growth::TradeMarket;

// Each test fills the player's state directly, opens the screen, touches it, and then reads either
// the widgets or the next request the loopback server received. The market's two prices are named
// from the market's side: buy is what it pays the player, sell is what it charges. The screen
// keeps one choice, made either from a price line or from an own item, and both trade buttons work
// on that choice.
class MarketTest : public GrowthScreensTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the table and sheet writers and the player used below
        // are inherited from it.
        GrowthScreensTest::SetUp();
        writeTable("goods", growth::TradeGoods());
        writeTable("equipment", growth::ShopEquipment(4001, "Iron Helm", 4, "equip_helm") +
                                    growth::ShopEquipment(4002, "Wood Shield", 2, "equip_shield"));
        // Tags: 3 the first equipment button, 6 the third, 5 the fourth, 1 the first spirit button.
        writeTable("trade_market", TradeMarket(1, 0, 3, 4001, 1, 100) + TradeMarket(2, 0, 6, 4002, 0, 200) +
                                       TradeMarket(3, 1, 5, 3001, 0, 100) + TradeMarket(4, 1, 1, 3501, 0, 0) +
                                       TradeMarket(5, 1, 1, 3601, 0, 50));
        // The readers run after the tables have been written, since they load what is in them at
        // that moment.
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadGoods();
        tables->ReadEquipment();
        tables->ReadTradeMarket();
        // The picture sizes count as much as the names: the potion's width of 50 gives the
        // expected icon scale of 68 / 50, and the slot's drawn width decides where a touch falls
        // between two grid items.
        writeSheet(cvLoadCardResource::kGoodsSheet,
                   {{"40191291.png", eng::Rect(0, 0, 200, 200)},  // a grid slot, 94 points as drawn
                    {"40191252.png", eng::Rect(200, 0, 80, 80)},
                    {"40191251.png", eng::Rect(280, 0, 80, 80)},
                    {"40191254.png", eng::Rect(360, 0, 80, 80)},
                    {"40191257.png", eng::Rect(440, 0, 80, 80)},
                    {"40192664.png", eng::Rect(520, 0, 60, 60)},
                    {"40192640.png", eng::Rect(580, 0, 20, 20)},
                    {"40192626.png", eng::Rect(600, 0, 20, 24)},
                    {"40192627.png", eng::Rect(620, 0, 20, 24)},
                    {"40191207.png", eng::Rect(640, 0, 28, 28)},
                    {"40191208.png", eng::Rect(670, 0, 28, 28)},
                    {"goods_potion.png", eng::Rect(0, 200, 50, 50)},
                    {"goods_fragment_fox.png", eng::Rect(50, 200, 50, 50)},
                    {"goods_ore.png", eng::Rect(100, 200, 40, 40)}});
        writeSheet(cvLoadCardResource::kEquipmentSheet,
                   {{"equip_helm.png", eng::Rect(0, 0, 60, 60)}, {"equip_shield.png", eng::Rect(60, 0, 60, 60)}});
        writeOtherItemSheets();
        // The two balances differ so that a swapped label shows up: gold belongs in mTextMoney and
        // money in mTextYB.
        player->setGold(1234);
        player->setMoney(56);
    }
    // The market's prices as its update brings them: trade id, buy, sell.
    void giveMarket(const std::vector<std::array<uint32_t, 3>>& entries) {
        cl::CltTradeMarketUpdate update;
        for (const auto& e : entries) {
            cl::CltTradeMarket* line = update.add_list();
            line->set_id(e[0]);
            line->set_buy(e[1]);
            line->set_sell(e[2]);
            line->set_stop(0);
        }
        // The update is handed straight to the player and does not pass through the server. Tests
        // with the market already open follow it with Refresh or UpdateFilter before they look at
        // lines or prices.
        player->ParseCltTradeMarketUpdate(update);
    }
    // The potion (3) is the only line whose buy price is above its sell price. Around its base of
    // 100 that gives a rise of 15 on one side and a fall of 15 on the other.
    void giveStandardMarket() { giveMarket({{1, 90, 110}, {2, 200, 220}, {3, 115, 85}, {4, 10, 12}, {5, 45, 60}}); }
    // Opening the screen sends a request of its own. Reading it here leaves the queue empty, so a
    // later nextRequest or noMoreRequests speaks only about what the test did. The checks are
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value; callers
    // therefore assert the pointer themselves.
    cvStockLayer* openMarket() {
        cvStockLayer* market = open<cvStockLayer>(cvStockLayer::kClassName);
        EXPECT_NE(market, nullptr);
        // Fetching, buying and selling all arrive under 1200, and sub_cmd tells them apart. A
        // fetch carries neither a trade id nor a price.
        const cl::CltTradeMarketQue get = nextRequest<cl::CltTradeMarketQue>(1200);
        EXPECT_EQ(get.sub_cmd(), cl::TRADE_QUE_TYPE_GET);
        EXPECT_FALSE(get.has_append1());
        EXPECT_FALSE(get.has_append2());
        return market;
    }
    // Taps the touch agent of a filter button.
    void tapFilter(cvStockLayer* market, const char* buttonName) {
        // Agents and buttons share one index, so the position of the name is also the position of
        // the agent to touch. An unknown name is reported as a failure and nothing is tapped.
        for (int i = 0; i < cvFilterLayer::kButtonCount; ++i) {
            if (std::string(cvFilterLayer::ButtonName(i)) == buttonName) {
                tapOn(market->GetAgent(i));
                return;
            }
        }
        ADD_FAILURE() << buttonName;
    }
    // Takes the line out of the table cell now at this index. After a filter change the tests look
    // the line up again, because the same index then stands for other goods.
    static cvGoodsLineLayer* lineAt(cvStockLayer* market, unsigned int idx) {
        return GoodsLineDataSource::FindGridFromCell(market->GetLineTable()->cellAtIndex(idx));
    }
    static void tapLine(cvStockLayer* market, unsigned int idx) {
        cvGoodsLineLayer* line = lineAt(market, idx);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on without the
        // tap having happened.
        ASSERT_NE(line, nullptr);
        tapOn(line->mIconNormal);
    }
    // The item information popup a goods line opened closes at the next touch.
    static void closePopup() {
        ASSERT_NE(kxUIMgr::FindUI<cvItemInfoPanel>(), nullptr);
        // The point lies in a corner, away from the popup's content. The frame after it lets the
        // closing take effect before the second check.
        eng::testing::tap(eng::Point(5, 5));
        frame();
        ASSERT_EQ(kxUIMgr::FindUI<cvItemInfoPanel>(), nullptr);
    }
    static std::vector<int> shownTradeIds(cvStockLayer* market) {
        std::vector<int> ids;
        // Despite its name, getItemId gives the trade id here: the fragment and the ore come out
        // as 4 and 5, not as 3501 and 3601.
        for (eng::Ref* r : *market->getCurEquipList()) ids.push_back(static_cast<StockInfo*>(r)->getItemId());
        return ids;
    }
    // The item sprite of the grid's data row and column (row 0 is the top one).
    static eng::Sprite* gridItem(cvStockLayer* market, int row, int column) {
        const int rows = market->GetGridSource()->GetRowCount();
        // The table counts its cells from the bottom, so the data row is turned round: with 3
        // rows, row 0 is cell 2 and row 2 is cell 0. The row must be below the row count, or the
        // negative result becomes a huge unsigned index.
        eng::TableViewCell* cell = market->GetGrid()->cellAtIndex(static_cast<unsigned int>(rows - 1 - row));
        return cvItemDataSource::ItemSprite(cell, column);
    }
    static void tapItem(eng::Sprite* item) {
        // A sprite's position is in its parent's coordinates, so the parent does the conversion.
        // Converting through the sprite itself would count its offset twice.
        eng::testing::tap(item->getParent()->convertToWorldSpace(item->getPosition()));
        frame();
    }
};

TEST_F(MarketTest, OpeningAsksForTheMarketAndShowsTheBalances) {
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(textOf(market->mTextMoney), "1234");
    EXPECT_EQ(textOf(market->mTextYB), "56");
    EXPECT_TRUE(market->mIconBuy->isVisible());
    EXPECT_FALSE(market->mIconSell->isVisible());
    EXPECT_TRUE(market->mBtnWarehouse->isSelected());
    EXPECT_FALSE(market->mBtnAll->isSelected());
    // The screen starts on filter 1, the value of the first spirit button, which is why the
    // fragment and the ore are the lines listed below.
    EXPECT_EQ(market->getCurFilterType(), 1);
    giveStandardMarket();
    market->Refresh();
    EXPECT_EQ(shownTradeIds(market), (std::vector<int>{4, 5}));
    player->setGold(1);
    // The balance labels have their own update, so a change of gold can be shown without refilling
    // lines and grid.
    market->UpdatePlayerMoney();
    EXPECT_EQ(textOf(market->mTextMoney), "1");
}

TEST_F(MarketTest, TheCategoryButtonsSetTheirFilterValues) {
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    giveStandardMarket();
    market->Refresh();
    cvFilterLayer* panel = market->GetFilterPanel();
    ASSERT_NE(panel, nullptr);
    // The rows run in order on one screen and depend on each other. mBtnWP and mBtnSL set filter 3
    // but move no highlight, so both still expect mBtnSL2, left selected by the row before them.
    // Reordering the rows changes the right answers.
    const struct {
        const char* button;
        int filter;
        const char* highlighted;  // the one value button shown selected, or null: none changed
        std::vector<int> lines;
    } cases[] = {
        {"mBtnWP3", 6, "mBtnWP3", {2}},
        {"mBtnWP4", 5, "mBtnWP4", {3}},
        {"mBtnWP1", 3, "mBtnWP1", {1}},
        {"mBtnSL2", 2, "mBtnSL2", {}},
        {"mBtnWP", 3, "mBtnSL2", {1}},
        {"mBtnSL", 3, "mBtnSL2", {1}},
        {"mBtnSL1", 1, "mBtnSL1", {4, 5}},
        {"mBtnHY1", 8, "mBtnHY1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tapFilter(market, c.button);
        EXPECT_EQ(market->getCurFilterType(), c.filter);
        // A filter lists the trade lines whose tag equals it: 6 finds only the shield (2), 1 finds
        // both 4 and 5, and 2 and 8 match no tag and give an empty list.
        EXPECT_EQ(shownTradeIds(market), c.lines);
        for (int i = 0; i < cvFilterLayer::kButtonCount; ++i) {
            // Buttons with a highlight value of 0 have no selected state to compare. Among the
            // others exactly one may be selected, so a highlight that was not taken back fails
            // here too.
            if (cvFilterLayer::HighlightValue(i) == 0) continue;
            EXPECT_EQ(panel->GetButton(i)->isSelected(), std::string(cvFilterLayer::ButtonName(i)) == c.highlighted)
                << cvFilterLayer::ButtonName(i);
        }
    }
}

TEST_F(MarketTest, APriceLineShowsItsTrend) {
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    giveStandardMarket();
    // UpdateFilter sets the filter without a button touch, so this test does not depend on the
    // category column.
    market->UpdateFilter(5);  // the potion: buy 115, sell 85 against a base of 100
    cvGoodsLineLayer* potion = lineAt(market, 0);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(textOf(potion->mTextName), "Potion");
    EXPECT_EQ(textOf(potion->mTextMoneyBuy), "115");
    EXPECT_EQ(textOf(potion->mTextMoneySell), "85");
    EXPECT_TRUE(potion->mIconTrend2->isVisible());
    EXPECT_TRUE(shows(potion->mIconTrend2, cvGoodsLineLayer::kTrendDownFrame));
    // The first trend belongs to the buy price and the second to the sell price. The text takes
    // the size of the change without a sign: (100 - 85) / 100 is 15 percent down, and (115 - 100)
    // / 100 is 15 percent up.
    EXPECT_EQ(textOf(potion->mTextTrend2), FormatUiTextKey("UI_Stock_Down", {15.0}));
    EXPECT_TRUE(shows(potion->mIconTrend1, cvGoodsLineLayer::kTrendUpFrame));
    EXPECT_EQ(textOf(potion->mTextTrend1), FormatUiTextKey("UI_Stock_Up", {15.0}));
    EXPECT_TRUE(shows(potion->mIconMoneyBuy, cvGoodsLineLayer::kGoldFrame));
    EXPECT_TRUE(shows(potion->mSpKuang, "40191251.png"));
    // The icon is fitted to a width of 68 whatever its picture measures, so the 50 wide potion is
    // enlarged to 1.36.
    EXPECT_FLOAT_EQ(potion->mIconEquip->getScale(), 68.0f / 50.0f);
    EXPECT_FALSE(potion->mIconHigh->isVisible());

    market->UpdateFilter(6);  // the shield: bought at its base price of 200
    cvGoodsLineLayer* shield = lineAt(market, 0);
    EXPECT_FALSE(shield->mIconTrend1->isVisible());
    EXPECT_FALSE(shield->mTextTrend1->isVisible());
    // Each price is judged on its own: the sell price of 220 is 10 percent above the base of 200
    // and keeps its arrow while the unchanged buy price has none.
    EXPECT_TRUE(shield->mIconTrend2->isVisible());

    market->UpdateFilter(1);  // the fragment has a base price of 0: no trend at all
    cvGoodsLineLayer* fragment = lineAt(market, 0);
    // The fragment does have prices, 10 and 12, but a percentage of a zero base does not exist, so
    // both arrows and both texts stay hidden.
    EXPECT_FALSE(fragment->mIconTrend1->isVisible());
    EXPECT_FALSE(fragment->mTextTrend1->isVisible());
    EXPECT_FALSE(fragment->mIconTrend2->isVisible());
    EXPECT_FALSE(fragment->mTextTrend2->isVisible());
    EXPECT_NE(fragment->mIconEquip->getChildByTag(cvGoodsLineLayer::kFragmentMarkTag), nullptr);

    market->UpdateFilter(3);  // the helm, priced in money
    cvGoodsLineLayer* helm = lineAt(market, 0);
    // The currency comes from the line's own table row: the helm's row has 1 where the potion's
    // has 0, and the potion's prices carry the gold picture.
    EXPECT_TRUE(shows(helm->mIconMoneySell, cvGoodsLineLayer::kMoneyFrame));
    EXPECT_TRUE(shows(helm->mSpKuang, "40191257.png"));
}

TEST_F(MarketTest, TheGridShowsThreeItemsARow) {
    giveStandardMarket();
    // Each entry is a stack id, a goods id and a count. Stacks of the same goods are not merged,
    // so these seven stacks take seven slots: two full rows and one slot in a third.
    giveGoods({{11, 3001, 4}, {12, 3001, 1}, {13, 3001, 2}, {14, 3501, 3}, {15, 3501, 1}, {16, 3601, 9}, {17, 3601, 5}});
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    EXPECT_EQ(market->GetGridSource()->GetRowCount(), 3);
    for (int column = 0; column < 3; ++column) {
        EXPECT_TRUE(gridItem(market, 0, column)->isVisible());
        EXPECT_TRUE(gridItem(market, 1, column)->isVisible());
    }
    EXPECT_TRUE(gridItem(market, 2, 0)->isVisible());
    // The last row still has all three sprites. The two without an item are hidden and carry no
    // user data, so nothing from an earlier fill can be picked through them.
    EXPECT_FALSE(gridItem(market, 2, 1)->isVisible());
    EXPECT_FALSE(gridItem(market, 2, 2)->isVisible());
    EXPECT_EQ(gridItem(market, 2, 1)->getUserData(), nullptr);
    // The first item is on top: the first potion stack, with its count.
    eng::Node* icon = gridItem(market, 0, 0)->getChildByTag(cvItemDataSource::kIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(shows(icon, "goods_potion.png"));
    const auto* count = dynamic_cast<eng::LabelAtlas*>(icon->getChildByTag(cvItemDataSource::kCountTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "4");
    EXPECT_FALSE(gridItem(market, 0, 0)->getChildByTag(cvItemDataSource::kEmptyTag)->isVisible());
}

// The request type is named from the market's side: when the player buys, the market sells, so the
// tap on mIconBuy must send the SELL type with the sell price.
TEST_F(MarketTest, BuyingAMarketLineSendsItsSellPrice) {
    giveStandardMarket();
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    tapLine(market, 1);  // the ore: trade id 5, sold at 60
    EXPECT_EQ(market->GetSide(), cvStockLayer::SIDE_MARKET);
    // The choice keeps two ids: the trade id, which goes into the request, and the goods id 3601,
    // which names the goods themselves.
    EXPECT_EQ(market->getCurEquipId(), 5);
    EXPECT_EQ(market->getCurEquipSysId(), 3601);
    EXPECT_EQ(market->getCurEquipPrice(), 60);
    EXPECT_TRUE(lineAt(market, 1)->mIconHigh->isVisible());
    EXPECT_FALSE(lineAt(market, 0)->mIconHigh->isVisible());
    // A goods line opens the item information popup of its goods; a touch closes it.
    cvItemInfoPanel* popup = kxUIMgr::FindUI<cvItemInfoPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->mLabItemName), "Iron Ore");
    // The popup has to go first, or the tap on the buy button would be the touch that closes it.
    closePopup();
    tapOn(market->mIconBuy);
    const cl::CltTradeMarketQue buy = nextRequest<cl::CltTradeMarketQue>(1200);
    EXPECT_EQ(buy.sub_cmd(), cl::TRADE_QUE_TYPE_SELL);
    EXPECT_EQ(buy.append1(), 5u);
    EXPECT_EQ(buy.append2(), 60u);
    // Buying sends at once, without a question; selling asks first.
    EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);

    // An equipment line opens no popup.
    market->UpdateFilter(3);
    tapLine(market, 0);
    EXPECT_EQ(market->getCurEquipId(), 1);
    EXPECT_EQ(kxUIMgr::FindUI<cvItemInfoPanel>(), nullptr);
}

// Mirror of the buying test: the player sells, so the request has the BUY type and the price is
// what the market pays.
TEST_F(MarketTest, SellingAnOwnItemAsksAndSendsTheMarketsBuyPrice) {
    giveStandardMarket();
    giveGoods({{11, 3001, 4}, {12, 3601, 2}});
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    // A line is chosen first, so that the tap on the own item has to switch sides and take the
    // line's highlight away.
    tapLine(market, 0);
    closePopup();
    tapItem(gridItem(market, 0, 1));  // the ore: the market pays 45
    EXPECT_EQ(market->GetSide(), cvStockLayer::SIDE_OWN);
    EXPECT_TRUE(market->mIconSell->isVisible());
    // The stack tapped has id 12, but the choice holds trade id 5, found through the goods the
    // stack contains. That is the id the server receives.
    EXPECT_EQ(market->getCurEquipId(), 5);
    EXPECT_EQ(market->getCurEquipPrice(), 45);
    EXPECT_TRUE(gridItem(market, 0, 1)->getChildByTag(cvItemDataSource::kMarkTag)->isVisible());
    EXPECT_FALSE(gridItem(market, 0, 0)->getChildByTag(cvItemDataSource::kMarkTag)->isVisible());
    EXPECT_FALSE(lineAt(market, 0)->mIconHigh->isVisible());

    tapOn(market->mIconSell);
    EXPECT_EQ(confirmText(), FormatUiTextKey("UI_Stock_Sell_Tips1", {"Iron Ore"}) + "\n" +
                                 FormatUiTextKey("UI_Stock_Sell_Tips2", {45}) + UiText("PLAYER_ATTR_GOLD"));
    // A refusal sends nothing and keeps the choice, so the next tap on the button can ask again.
    ASSERT_TRUE(answerConfirm(false));
    EXPECT_TRUE(noMoreRequests());
    tapOn(market->mIconSell);
    ASSERT_TRUE(answerConfirm(true));
    const cl::CltTradeMarketQue sell = nextRequest<cl::CltTradeMarketQue>(1200);
    EXPECT_EQ(sell.sub_cmd(), cl::TRADE_QUE_TYPE_BUY);
    EXPECT_EQ(sell.append1(), 5u);
    EXPECT_EQ(sell.append2(), 45u);

    // The next market update moves the price of the choice.
    giveMarket({{5, 40, 58}});
    market->Refresh();
    // The choice survives the refill, and its price follows the side it was made on: the new buy
    // price of 40, not the sell price of 58.
    EXPECT_EQ(market->getCurEquipPrice(), 40);
}

TEST_F(MarketTest, TheConfirmSendsThePriceTheQuestionShowedEvenAfterAnUpdate) {
    giveStandardMarket();
    giveGoods({{11, 3001, 4}, {12, 3601, 2}});
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    tapItem(gridItem(market, 0, 1));  // the ore: the market pays 45
    ASSERT_EQ(market->getCurEquipPrice(), 45);
    tapOn(market->mIconSell);
    EXPECT_EQ(confirmText(), FormatUiTextKey("UI_Stock_Sell_Tips1", {"Iron Ore"}) + "\n" +
                                 FormatUiTextKey("UI_Stock_Sell_Tips2", {45}) + UiText("PLAYER_ATTR_GOLD"));
    // A market update arrives while the question is open.
    giveMarket({{5, 20, 58}});
    market->Refresh();
    // This shows that the choice itself has moved to 20. The 45 expected in the request can
    // therefore only come from the price held by the open question.
    ASSERT_EQ(market->getCurEquipPrice(), 20);
    ASSERT_TRUE(answerConfirm(true));
    const cl::CltTradeMarketQue sell = nextRequest<cl::CltTradeMarketQue>(1200);
    EXPECT_EQ(sell.sub_cmd(), cl::TRADE_QUE_TYPE_BUY);
    EXPECT_EQ(sell.append1(), 5u);
    EXPECT_EQ(sell.append2(), 45u);
}

TEST_F(MarketTest, AGapBetweenItemsOnlyClearsTheMarks) {
    giveStandardMarket();
    giveGoods({{11, 3001, 4}, {12, 3601, 2}});
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    tapItem(gridItem(market, 0, 0));
    eng::Sprite* first = gridItem(market, 0, 0);
    EXPECT_TRUE(first->getChildByTag(cvItemDataSource::kMarkTag)->isVisible());
    // Between the first two sprites (94 points wide, 120 apart), outside both boxes.
    const eng::Point between = first->getParent()->convertToWorldSpace(first->getPosition() + eng::Point(60, 0));
    // The point is 60 from the centre of either sprite, and each reaches only 47 to its side, so
    // it misses both by 13.
    eng::testing::tap(between);
    frame();
    EXPECT_FALSE(first->getChildByTag(cvItemDataSource::kMarkTag)->isVisible());
    // The choice outlives its mark: the goods id is still the potion's although no item looks
    // chosen.
    EXPECT_EQ(market->getCurEquipSysId(), 3001);
}

TEST_F(MarketTest, AFilterChangeLeavesNothingToTrade) {
    giveStandardMarket();
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    tapLine(market, 0);
    EXPECT_NE(market->getCurEquipPrice(), 0);
    closePopup();
    // This button sets filter 1, which is already in force. Even choosing the same filter again
    // must drop the choice.
    tapFilter(market, "mBtnSL1");
    EXPECT_EQ(market->getCurEquipId(), 0);
    EXPECT_EQ(market->getCurEquipPrice(), 0);
    // No line is shown chosen, the one at the old index neither.
    EXPECT_FALSE(lineAt(market, 0)->mIconHigh->isVisible());
    tapOn(market->mIconBuy);
    // With trade id and price at 0 the buy button has nothing to send and stays silent.
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(MarketTest, WornEquipmentIsNotForSaleAndTheHighlightedTabIsRefilled) {
    giveStandardMarket();
    giveEquipment({{31, 4001}, {32, 4001, 1, 1, 7}, {33, 4002}});  // 32 is worn by pet 7
    giveGoods({{11, 3001, 4}});
    cvStockLayer* market = openMarket();
    ASSERT_NE(market, nullptr);
    market->Refresh();
    EXPECT_EQ(market->GetGridSource()->GetItems()->count(), 1u);  // the goods tab
    tapOn(market->mBtnAll);
    EXPECT_EQ(market->GetTab(), cvStockLayer::TAB_EQUIPMENT);
    EXPECT_TRUE(market->mBtnAll->isSelected());
    EXPECT_EQ(market->GetGridSource()->GetItems()->count(), 2u);  // 31 and 33; 32 is worn
    giveMarket({{1, 95, 105}});
    market->Refresh();
    // The two tabs hold different numbers of items, so a count of 2 proves that the refresh filled
    // the equipment tab again; a fall back to goods would give 1.
    EXPECT_EQ(market->GetGridSource()->GetItems()->count(), 2u);
    tapOn(market->mBtnWarehouse);
    EXPECT_EQ(market->GetGridSource()->GetItems()->count(), 1u);
}

}  // namespace
