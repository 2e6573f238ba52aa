// The shop's goods lines, the buy-quantity dialog, the recharge panel, the
// shop list and the payment order: screens opened from their bundled
// layouts, taps and held buttons stepped with the manual clock, requests read
// back from a loopback game server, the payment order posted to a loopback
// HTTP server.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Control.h"
#include "engine/GuiScrollView.h"
#include "engine/HttpClient.h"
#include "engine/LabelAtlas.h"
#include "engine/testing/LogCapture.h"
#include "network/MessageListener.h"
#include "peer/HttpServerPeer.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltMall.pb.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/shop/ShopFixture.h"
#include "screens/shop/StoreInfo.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvPaySys.h"
#include "screens/shop/cvStorePayLayer.h"
#include "screens/shop/cvSyceeItemLayer.h"
#include "screens/shop/kxSkillSys.h"
#include "state/entity/cvStore.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"

namespace {

using shop::Product;

// A local date-time of the device, in seconds.
long long localSeconds(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value lets the library work out whether daylight saving applies on that date. A
    // fixed 0 could put summer dates an hour off.
    t.tm_isdst = -1;
    return eng::Clock::makeTime(t);
}

// Adds the steps these tests share: reaching the shop's first cell, opening the buy dialog through
// its button, and playing the server's part. A purchase has two halves on the server side, the
// bought count from bought and the result from purchaseSucceeded, kept apart so that a test can
// choose which of them arrives and when.
class ShopGoodsTest : public ShopTest {
protected:
    // The shop must have at least one cell, and tests that write a single product find it here.
    // Null if the shop did not open.
    cvStoreDaojuLayer* firstCell() {
        cvStore40Layer* screen = openShop();
        return screen ? screen->mCccbdaoju[0] : nullptr;
    }
    // Buys through the first cell's buy button: the dialog it opens.
    cvDaojuBuyTipLayer* openDialogOf(int productId, const std::string& record) {
        // The table is replaced before the shop opens, because the cell is filled from it at that
        // time. The record has to carry productId as its id, which is checked before the tap.
        setProducts(record);
        cvStoreDaojuLayer* cell = firstCell();
        EXPECT_NE(cell, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // above and the function leaves here by hand.
        if (!cell) return nullptr;
        EXPECT_EQ(cell->GetProductId(), productId);
        tapOn(cell->mBtnBuy);
        return kxUIMgr::FindUI<cvDaojuBuyTipLayer>();
    }
    // Feeds the count in as a server update, through the parser a real message would use. A test
    // with an open dialog then calls SetBuyNum or purchaseSucceeded, or presses buy, to have the
    // dialog take the new count in.
    void bought(int productId, uint32_t count) {
        cl::CltProductUpdate update;
        cl::ProductData* data = update.add_product_data();
        data->set_sys_id(static_cast<uint32_t>(productId));
        data->set_buys(count);
        player->GetStore()->ParseProductUpdate(update);
    }
    // The generic result of a successful purchase, as the server sends it.
    static void purchaseSucceeded() {
        cl::CltInfoResult done;
        // Command 1121 and sub-command 1 are the ones the purchase request carries, which ties
        // this result to it; a result of 0 means success.
        done.set_msg_cmd(1121);
        done.set_sub_cmd(1);
        done.set_result(0);
        const std::string body = done.SerializeAsString();
        // The listener is called directly, without the loopback server, so its effects can be
        // checked as soon as this returns.
        g_MsgListener.OnRecv(1000, body.data(), static_cast<int>(body.size()));
    }
    // Holds the control down for `seconds` of 0.1 s ticks, then lets it go.
    static void hold(eng::ControlButton* button, double seconds) {
        // The point is taken once, so press and release land on the same spot even if the layout
        // changes meanwhile.
        const eng::Point at = centreOf(button);
        eng::testing::touchBegan(at);
        eng::testing::stepSeconds(seconds, 0.1f);
        eng::testing::touchEnded(at);
        frame();
    }
};

// --- goods line

TEST_F(ShopGoodsTest, TheLineShowsPriceMarksAndLimit) {
    // priced picks between the two currency icons and firstCurrency between the two currency
    // labels. They agree in the cases below but are checked on separate nodes.
    struct Case {
        std::string record;
        std::string price;
        bool priced;
        bool firstCurrency;
        std::string limit;
    };
    // The first case has no discount and no limit, which shows as 99999. In the second the
    // discount of 40 replaces the price of 50. The third uses price type 1 and sells a fragment.
    // Time types 1 and 3 both count as having no sale window.
    const std::vector<Case> cases = {
        {Product(149001, 0, 50, 0, 0, 3001), "50", true, true, "99999"},
        {Product(149001, 0, 50, 40, 3, 3001, 3), "40", true, true, "3"},
        {Product(149001, 0, 0, 0, 1, 3501, 1, "", "", 1), "0", false, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        setProducts(c.record);
        cvStoreDaojuLayer* cell = firstCell();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->mLabPrice), c.price);
        EXPECT_EQ(textOf(cell->mLabGoodName), "Product 149001");
        EXPECT_EQ(cell->mGoodIconType->isVisible(), c.priced);
        EXPECT_EQ(cell->mGoodIconType1->isVisible(), !c.priced);
        EXPECT_EQ(cell->mLabyuanbao->isVisible(), c.firstCurrency);
        EXPECT_EQ(cell->mLabyuanbao1->isVisible(), !c.firstCurrency);
        EXPECT_TRUE(cell->mNowTimesy2->isVisible());
        EXPECT_FALSE(cell->mNowTimesy1->isVisible());
        EXPECT_EQ(textOf(cell->mLabXiangouNum), c.limit);
        // The goods id is searched for in the record's text, which works because no other field of
        // these records contains 3501.
        EXPECT_TRUE(shows(cell->mGoodIcon, c.record.find("3501") != std::string::npos ? "goods_fragment_fox.png"
                                                                                       : "goods_potion.png"));
        EXPECT_EQ(cell->mSprSuipian->isVisible(), c.record.find("3501") != std::string::npos);
        // Closed after each case, so that the next one opens a new shop filled from its own table.
        kxUIMgr::CloseAllUI();
        frame();
    }
}

TEST_F(ShopGoodsTest, TheSaleWindowCountsDown) {
    struct Case {
        const char* what;
        long long now;
        int timeType;
        std::string begin;
        std::string end;
        bool open;
        std::vector<std::string> left;  // days, hours, minutes
        int serverAhead = 0;            // seconds the server's clock runs ahead of the device's
    };
    // With time type 0 only the hour and minute count: these dates lie in January, yet the window
    // is open on a day in March. Time type 2 uses the whole date.
    const std::string daily = "2026,1,1,10,0";
    const std::string dailyEnd = "2026,1,1,22,0";
    const long long start = localSeconds(2026, 3, 4, 8, 0);
    // The end is exclusive: at 21:59 one minute is left, at 22:00 the sale is closed. A window
    // across midnight counts on into the next day, so 23:00 to 02:00 leaves 3 hours. The far end
    // is over 251 billion seconds away, more than 32 bits hold, so the difference needs a wider
    // type. With the server an hour ahead, 09:30 counts as 10:30, which leaves 11 hours 30 minutes
    // until 22:00.
    const std::vector<Case> cases = {
        {"21:59 in 10:00-22:00", localSeconds(2026, 3, 4, 21, 59), 0, daily, dailyEnd, true, {"0", "0", "1"}},
        {"22:00 in 10:00-22:00", localSeconds(2026, 3, 4, 22, 0), 0, daily, dailyEnd, false, {}},
        {"09:59 in 10:00-22:00", localSeconds(2026, 3, 4, 9, 59), 0, daily, dailyEnd, false, {}},
        {"an end 1 d 2 h 5 m away", start, 2, "2026,1,1,0,0", "2026,3,5,10,5", true, {"1", "2", "5"}},
        {"an end passed", start, 2, "2026,1,1,0,0", "2026,3,4,7,59", false, {}},
        {"a short sale time", start, 2, "", "2026,3", false, {}},
        // A daily window whose end is earlier than its start runs to its end of the next day.
        {"23:00 in 22:00-02:00", localSeconds(2026, 3, 4, 23, 0), 0, "2026,1,1,22,0", "2026,1,1,2,0", true,
         {"0", "3", "0"}},
        {"01:00 in 22:00-02:00", localSeconds(2026, 3, 4, 1, 0), 0, "2026,1,1,22,0", "2026,1,1,2,0", true,
         {"0", "1", "0"}},
        {"02:00 in 22:00-02:00", localSeconds(2026, 3, 4, 2, 0), 0, "2026,1,1,22,0", "2026,1,1,2,0", false, {}},
        // The same rule as the shop record: a dated sale not yet begun is closed.
        {"a sale not yet begun", start, 2, "2026,3,5,0,0", "2026,3,6,0,0", false, {}},
        {"an end far away", start, 2, "2026,1,1,0,0", "9999,12,31,23,59", true, {"2912380", "15", "59"}},
        // Anything but five in-range numbers is refused.
        {"a month that is not a number", start, 2, "2026,1,1,0,0", "2027,x,5,10,5", false, {}},
        {"month 13, day 40", start, 2, "2026,1,1,0,0", "2026,13,40,10,5", false, {}},
        {"six numbers", start, 2, "2026,1,1,0,0", "2026,3,5,10,5,0", false, {}},
        {"an hour beyond the int range", start, 0, daily, "2026,1,1,99999999999,0", false, {}},
        // The server's clock decides: 21:30 on the device is 22:30 on the server.
        {"21:30 an hour behind the server", localSeconds(2026, 3, 4, 21, 30), 0, daily, dailyEnd, false, {}, 3600},
        {"09:30 an hour behind the server", localSeconds(2026, 3, 4, 9, 30), 0, daily, dailyEnd, true, {"0", "11", "30"},
         3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the device clock and the server offset are set before the cell is built, since the
        // window is judged while it is filled.
        clock.set(c.now);
        cvLoginSys::Xctiem = c.serverAhead;
        setProducts(Product(149001, 0, 50, 0, 0, 3001, c.timeType, c.begin, c.end));
        cvStoreDaojuLayer* cell = firstCell();
        ASSERT_NE(cell, nullptr);
        // These time types hide the plain mark, and then just one of the countdown and the closed
        // label is visible.
        EXPECT_FALSE(cell->mNowTimesy2->isVisible());
        EXPECT_EQ(cell->mNowTimesy1->isVisible(), c.open);
        EXPECT_EQ(cell->mLabNo->isVisible(), !c.open);
        if (c.open) {
            EXPECT_EQ((std::vector<std::string>{textOf(cell->mLabTimesyDayNum), textOf(cell->mLabTimesyHourNum),
                                                textOf(cell->mLabTimesyFenNum)}),
                      c.left);
        }
        // The offset is static and would otherwise carry over into later cases and tests.
        cvLoginSys::Xctiem = 0;
        kxUIMgr::CloseAllUI();
        frame();
    }
}

TEST_F(ShopGoodsTest, AProductTheTableLacksIsShownUnavailable) {
    cvStoreDaojuLayer* cell = firstCell();
    // The cell already shows a product, so the call must also undo what that left visible and turn
    // the buy button off.
    cell->SetDataInfo(777);
    EXPECT_TRUE(cell->mLabNo->isVisible());
    EXPECT_FALSE(cell->mNowTimesy1->isVisible());
    EXPECT_FALSE(cell->mNowTimesy2->isVisible());
    EXPECT_FALSE(cell->mBtnBuy->isEnabled());
}

TEST_F(ShopGoodsTest, TheIconOpensTheGoodsInformation) {
    cvStoreDaojuLayer* cell = firstCell();
    cell->OnBtnShowIconInfo(nullptr, eng::kControlEventTouchUpInside);
    EXPECT_NE(kxUIMgr::FindUI<cvItemInfoPanel>(), nullptr);
}

// --- buy-quantity dialog

TEST_F(ShopGoodsTest, TheDialogShowsTheProductAndItsTotal) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 0, 3001));
    ASSERT_NE(dialog, nullptr);
    // The id of the product being bought is kept in a static of the cell class. It is the product
    // id, not the goods id 3001.
    EXPECT_EQ(cvStoreDaojuLayer::getBuyGoodsId(), 149001);
    EXPECT_TRUE(shows(dialog->mSprDaojuIcon, "goods_potion.png"));
    EXPECT_EQ(textOf(dialog->mLabBuyGoodsName), "Product 149001");
    EXPECT_EQ(textOf(dialog->mLabDaojuNum), "1");
    EXPECT_FALSE(dialog->mLabDayCanBuyNum->isVisible());  // no limit: 999999 left, not shown
    EXPECT_FALSE(dialog->mLabXianGou->isVisible());
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "999999");
    // The quantity starts at 1, so three taps give 4, and 4 * 50 = 200.
    for (int i = 0; i < 3; ++i) {
        tapOn(dialog->mBtnAdd);
    }
    EXPECT_EQ(textOf(dialog->mLabDaojuNum), "4");
    EXPECT_EQ(textOf(dialog->mLabDaojuPrice), "200");  // no discount: the price
}

TEST_F(ShopGoodsTest, TheQuantityStaysWithinTheLimitAndAboveNothing) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 45, 5, 3001));
    bought(149001, 2);
    // The dialog was opened before the purchases arrived, so it is filled again: a limit of 5 less
    // 2 bought leaves 3.
    dialog->SetBuyNum(1, 149001);
    EXPECT_TRUE(dialog->mLabDayCanBuyNum->isVisible());
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "3");
    // The lowest quantity is 1 while something is left to buy; going below it is refused with a
    // toast.
    tapOn(dialog->mBtnCut);
    EXPECT_EQ(lastToast(), UiText("UI_Mall_NumIsPositive"));
    EXPECT_EQ(dialog->GetQuantity(), 1);
    tapOn(dialog->mBtnAdd);
    tapOn(dialog->mBtnAdd);
    EXPECT_EQ(dialog->GetQuantity(), 3);
    // Three at the discount price of 45, not at 50.
    EXPECT_EQ(textOf(dialog->mLabDaojuPrice), "135");
    tapOn(dialog->mBtnAdd);
    EXPECT_EQ(dialog->GetQuantity(), 3);
    EXPECT_EQ(lastToast(), UiText("UI_Mall_NumLimit"));
    EXPECT_FLOAT_EQ(dialog->GetRepeatStart(), 0.5f);  // the press sets the repeat start after the toast's pause
}

TEST_F(ShopGoodsTest, HoldingRepeatsFromSixTenthsOfASecondThenEveryTick) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 0, 3001));
    const eng::Point at = centreOf(dialog->mBtnAdd);
    eng::testing::touchBegan(at);
    EXPECT_EQ(dialog->GetQuantity(), 2);  // one step at the press
    // The press has already added its own step. The repeat starts after the 0.5 s mark, so the
    // fifth tick adds nothing yet.
    eng::testing::stepFrames(5, 0.1f);
    EXPECT_EQ(dialog->GetQuantity(), 2);  // nothing up to 0.5 s
    eng::testing::stepFrames(1, 0.1f);
    EXPECT_EQ(dialog->GetQuantity(), 3);  // 0.6 s
    eng::testing::stepFrames(3, 0.1f);
    EXPECT_EQ(dialog->GetQuantity(), 6);  // then one a tick
    eng::testing::touchEnded(at);
    // A button still held would have added five more by now and reached 11.
    eng::testing::stepFrames(5, 0.1f);
    EXPECT_EQ(dialog->GetQuantity(), 6);
}

TEST_F(ShopGoodsTest, HoldingStopsAt255WithoutAToast) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 0, 3001));
    dialog->SetBuyNum(250, 149001);
    // The press gives 251, and the ticks from 0.6 s to 1.5 s could add ten more. The count stops
    // at 255 instead. This cap is separate from a product's limit, which does raise a toast when
    // reached.
    hold(dialog->mBtnAdd, 1.5);
    EXPECT_EQ(dialog->GetQuantity(), 255);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ShopGoodsTest, ALimitToastPausesTheRepeat) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 0, 3001));
    // Called directly and not by a tap, because a press would set the repeat start back to 0.5 and
    // hide the value checked next.
    dialog->CutNum();  // the toast at quantity 1
    // The pause is 1.2 times the toast's display time, so a button held at the limit does not
    // repeat until that time has passed.
    EXPECT_FLOAT_EQ(dialog->GetRepeatStart(), kxUIMgr::GetInst()->getEchoMessageTime() * 1.2f);
}

TEST_F(ShopGoodsTest, NothingLeftStartsAtZeroAndBuysNothing) {
    setProducts(Product(149001, 0, 50, 0, 2, 3001));
    bought(149001, 2);
    cvStoreDaojuLayer* cell = firstCell();
    // A sold-out product still opens its dialog. The quantity then starts at 0 instead of 1, and
    // neither adding nor buying has any effect.
    tapOn(cell->mBtnBuy);
    cvDaojuBuyTipLayer* dialog = kxUIMgr::FindUI<cvDaojuBuyTipLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetQuantity(), 0);
    EXPECT_EQ(textOf(dialog->mLabDaojuPrice), "0");
    tapOn(dialog->mBtnAdd);
    EXPECT_EQ(dialog->GetQuantity(), 0);
    tapOn(dialog->mBtnBuy);
    EXPECT_TRUE(noMoreRequests());
}

// A bought count beyond the int range leaves nothing to buy, never a
// negative count.
TEST_F(ShopGoodsTest, ABoughtCountBeyondTheIntRangeShowsNothingLeft) {
    setProducts(Product(149001, 0, 50, 0, 5, 3001));
    // This is 2147483648, one more than an int holds. Taken as an int it would turn negative, and
    // the limit minus a negative number would look like plenty left to buy.
    bought(149001, 0x80000000u);
    cvStoreDaojuLayer* cell = firstCell();
    ASSERT_NE(cell, nullptr);
    tapOn(cell->mBtnBuy);
    cvDaojuBuyTipLayer* dialog = kxUIMgr::FindUI<cvDaojuBuyTipLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "0");
    EXPECT_EQ(dialog->GetQuantity(), 0);
    tapOn(dialog->mBtnBuy);
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(ShopGoodsTest, TheBuySendsTheQuantityAndASuccessRedrawsTheRemainingCount) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 5, 3001));
    tapOn(dialog->mBtnAdd);
    tapOn(dialog->mBtnBuy);
    const cl::CltMallQue buy = nextRequest<cl::CltMallQue>(1121);
    EXPECT_EQ(buy.sub_cmd(), 1u);
    EXPECT_EQ(buy.id(), 149001u);
    EXPECT_EQ(buy.append1(), 2u);
    EXPECT_NE(kxUIMgr::FindUI<cvDaojuBuyTipLayer>(), nullptr);  // the dialog stays
    // Sending the request changes nothing on screen; the remaining count waits for the server's
    // answer.
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "5");
    // The count has to arrive before the result: the result triggers the redraw, which reads the
    // stored count, 5 - 2 = 3.
    bought(149001, 2);
    purchaseSucceeded();
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "3");
    tapOn(dialog->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvDaojuBuyTipLayer>(), nullptr);
}

TEST_F(ShopGoodsTest, AfterASuccessTheQuantityIsClampedToWhatRemainsAndNoMoreIsBought) {
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 3, 3001));
    ASSERT_NE(dialog, nullptr);
    tapOn(dialog->mBtnAdd);
    tapOn(dialog->mBtnAdd);
    ASSERT_EQ(dialog->GetQuantity(), 3);
    tapOn(dialog->mBtnBuy);
    EXPECT_EQ(nextRequest<cl::CltMallQue>(1121).append1(), 3u);
    bought(149001, 3);
    // Nothing remains of the limit of 3, so the redraw also has to pull the chosen quantity down
    // from 3 to 0, and the total with it.
    purchaseSucceeded();
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "0");
    EXPECT_EQ(dialog->GetQuantity(), 0);
    EXPECT_EQ(textOf(dialog->mLabDaojuNum), "0");
    EXPECT_EQ(textOf(dialog->mLabDaojuPrice), "0");
    tapOn(dialog->mBtnBuy);
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(ShopGoodsTest, AQuantityAboveWhatRemainsWhenPressedIsRefused) {
    // The bought count can change under the open dialog (another purchase's
    // update arriving after its result): the press checks again.
    cvDaojuBuyTipLayer* dialog = openDialogOf(149001, Product(149001, 0, 50, 0, 3, 3001));
    ASSERT_NE(dialog, nullptr);
    tapOn(dialog->mBtnAdd);
    ASSERT_EQ(dialog->GetQuantity(), 2);
    // One is left now, but no result follows, so the dialog still holds the quantity of 2 chosen
    // earlier.
    bought(149001, 2);
    tapOn(dialog->mBtnBuy);
    EXPECT_TRUE(noMoreRequests());
    // The refused press corrects the dialog to what is left, so the next press buys that one.
    EXPECT_EQ(dialog->GetQuantity(), 1);
    EXPECT_EQ(textOf(dialog->mLabDayCanBuyNum), "1");
    tapOn(dialog->mBtnBuy);
    EXPECT_EQ(nextRequest<cl::CltMallQue>(1121).append1(), 1u);
}

// --- recharge panel

TEST_F(ShopGoodsTest, TheRechargeTilesFourARowAndTheirConfirmation) {
    // The tiles draw their amounts from this digit sheet, so the file has to exist before the
    // panel opens.
    eng::testing::writePng(folders, cvSyceeItemLayer::kDigitSheet, 360, 44);
    cvStore40Layer* screen = openShop();
    screen->OnBtnAddPay(nullptr, eng::kControlEventTouchUpInside);
    frame();
    cvStorePayLayer* panel = kxUIMgr::FindUI<cvStorePayLayer>();
    ASSERT_NE(panel, nullptr);
    const int amounts[] = {6, 30, 98, 198, 328, 648};
    // Tiles are numbered from 1, hence the n - 1 into the array.
    for (int n = 1; n <= 6; ++n) {
        cvSyceeItemLayer* tile = panel->GetTile(n);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetAmount(), amounts[n - 1]);
        ASSERT_NE(tile->GetAmountLabel(), nullptr);
        EXPECT_EQ(tile->GetAmountLabel()->getString(), std::to_string(amounts[n - 1]));
        // The layout's own money label stays hidden, as the amount is shown by the digit label
        // instead.
        EXPECT_FALSE(tile->mLabMoney->isVisible());
    }
    const eng::Size size = panel->GetTile(1)->getContentSize();
    const float top = panel->GetScrollView()->getInnerContainerSize().height;
    // Tile n sits in column (n - 1) % 4 and row (n - 1) / 4, with gaps of 70 across and 15 down.
    // Tile 4 ends the first row at column 3 and tile 5 starts the second at x = 0. Heights are
    // taken off the top because y grows upwards.
    EXPECT_EQ(panel->GetTilePanel(4)->getPosition(), eng::Point(3 * (size.width + 70.0f), top - (size.height + 15.0f)));
    EXPECT_EQ(panel->GetTilePanel(5)->getPosition(), eng::Point(0.0f, top - 2 * (size.height + 15.0f)));

    // A touch on the tile of 98 asks for 98 and 980; no shows nothing, yes the note.
    tapOn(panel->GetTilePanel(3));
    // The second number is ten times the amount, 98 * 10 = 980.
    EXPECT_EQ(confirmText(), FormatUiTextKey("OPEN_RECHARGE_PANEL", {98, 980}));
    int boxes = 0;
    for (eng::Ref* r : *kxUIMgr::GetUILayer()->getChildren()) boxes += dynamic_cast<ConfirmBox*>(r) ? 1 : 0;
    EXPECT_EQ(boxes, 1);  // the tile's own button does not ask a second time
    ASSERT_TRUE(answerConfirm(false));
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<NoteBox>(), nullptr);
    tapOn(panel->GetTilePanel(3));
    ASSERT_TRUE(answerConfirm(true));
    frame();
    EXPECT_NE(kxUIMgr::FindUI<NoteBox>(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);  // the panel stays
    // Even a confirmed recharge sends nothing to the game server; it ends with the note.
    EXPECT_TRUE(noMoreRequests());
}

// --- shop list, payment order and role-skill facade

TEST_F(ShopGoodsTest, TheShopListKeepsProductsOfTypeZeroInIdOrderAcrossGaps) {
    // 149002 has type 1 and must be left out. The missing ids after 149003 and 149007 check that
    // the list does not stop at the first gap.
    setProducts(Product(149001, 0, 10, 0, 0, 3001) + Product(149002, 1, 20, 0, 0, 3001) +
                Product(149003, 0, 30, 25, 0, 3501, 1, "", "", 1) + Product(149007, 0, 40, 0, 0, 3001) +
                Product(149011, 0, 50, 0, 0, 3001));
    kxStoreSys::initStoreList();
    std::vector<int> ids;
    for (eng::Ref* r : *kxStoreSys::mStoreList) ids.push_back(static_cast<StoreInfo*>(r)->getStorePropId());
    EXPECT_EQ(ids, (std::vector<int>{149001, 149003, 149007, 149011}));
    // Index 1 is product 149003, as 149002 was left out.
    const StoreInfo* third = static_cast<StoreInfo*>(kxStoreSys::mStoreList->objectAtIndex(1));
    EXPECT_EQ(third->getStorePropName(), "Product 149003");
    // Despite its name this getter returns the goods id, while the icon text stays empty.
    EXPECT_EQ(third->getStorePropIconName(), 3501);
    EXPECT_EQ(third->getStorePropPrice(), 30);
    EXPECT_EQ(third->getStorePropSpecialPrice(), 25);
    EXPECT_EQ(third->getStorePriceType(), 1);
    EXPECT_EQ(third->getStorePropDescription(), "Sells it.");
    EXPECT_TRUE(third->getStorePropIcon().empty());
}

// Adds a loopback HTTP server for the payment order. The client, the order address and cvPaySys
// are shared by the whole process, so they are reset after each test.
class PaySysTest : public ShopGoodsTest {
protected:
    void TearDown() override {
        // The client goes first, before the payment object that waits for its replies. The server
        // is a member of the fixture, so it is still there during all of this and goes after
        // TearDown.
        eng::HttpClient::destroyInstance();
        // An address left set would spoil the test that expects a refusal when there is no order
        // server.
        cvPaySys::SetOrderServer("");
        cvPaySys::DestroyInst();
        ShopGoodsTest::TearDown();
    }
    testpeer::HttpServerPeer http;
};

TEST_F(PaySysTest, TheOrderIsPostedAndItsReplyReportsItsRealResult) {
    http.serve(cvPaySys::kOrderPath, testpeer::HttpReply{200, "order=77"});
    cvPaySys::SetOrderServer(http.url());
    ASSERT_TRUE(cvPaySys::inst()->OnRequestAlipay(30));
    ASSERT_TRUE(http.waitForRequests(1));
    EXPECT_EQ(http.requests()[0].method, "POST");
    EXPECT_EQ(http.requests()[0].body, "uid=" + std::to_string(player->getActorId()) + "&money=30");
    // The request reaching the server is not the end: the reply is taken in while frames run. A
    // result of 0 means still waiting, 1 success and -1 failure.
    ASSERT_TRUE(eng::testing::stepFramesUntil([] { return cvPaySys::inst()->GetLastResult() != 0; }));
    EXPECT_EQ(cvPaySys::inst()->GetLastResult(), 1);
    EXPECT_EQ(cvPaySys::inst()->GetLastReply(), "order=77");

    // A failed status is a failure, not a reply.
    http.serve(cvPaySys::kOrderPath, testpeer::HttpReply{500, "broken"});
    ASSERT_TRUE(cvPaySys::inst()->OnRequestAlipay(6));
    // Waits for -1 and not just for a value other than 0, because the result was already 1 from
    // the first order.
    ASSERT_TRUE(eng::testing::stepFramesUntil([] { return cvPaySys::inst()->GetLastResult() == -1; }));
    // Neither the failed reply's "broken" nor the earlier "order=77" may remain.
    EXPECT_TRUE(cvPaySys::inst()->GetLastReply().empty());
}

TEST_F(PaySysTest, NoServerOrNoPlayerSendsNothingAndSaysSo) {
    EXPECT_FALSE(cvPaySys::inst()->OnRequestAlipay(30));  // no order server set
    cvPaySys::SetOrderServer(http.url());
    // The address is set by now, so the missing player, whose id the order would carry, is the
    // reason for this refusal.
    kxActorMgr::GetInst()->CleanupAllPlayers();
    EXPECT_FALSE(cvPaySys::inst()->OnRequestAlipay(30));
    // The short wait gives an order sent by mistake time to arrive before the test concludes that
    // there was none.
    EXPECT_FALSE(http.waitForRequests(1, std::chrono::milliseconds(100)));
}

TEST_F(ShopGoodsTest, TheRoleSkillFacadeSendsNothingAndItsRepliesSetPointsAndFreeASlot) {
    kxSkillSys skills;
    // The requests are called with nothing prepared, some with null arguments, and must neither
    // fail nor reach the game server.
    skills.DoRequestMySkill();
    skills.DoXidian();
    skills.DoUpgrade(nullptr);
    skills.DoSelectRequest(nullptr, 1);
    // -1 stands for no slot, as nothing has been removed yet.
    EXPECT_EQ(skills.GetRemovedSlot(), -1);
    skills.DoRemovePanelSkill(2);
    EXPECT_TRUE(noMoreRequests());
    skills.XidianResponse(nullptr, 17);
    EXPECT_EQ(player->getSkillPoint(), 17);
    // The points in a reply replace the old value: 17 becomes 9, not 26.
    skills.UpgradeResponse(nullptr, 9);
    EXPECT_EQ(player->getSkillPoint(), 9);
    skills.RemovePanelSkillResponse();  // no skills: nothing to do
}

}  // namespace
