// The travelling merchant and the shared buy dialog, opened from their
// bundled layouts, driven by taps and answered boxes, with the requests read
// back from a loopback game server.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Array.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "protos/CltMall.pb.h"
#include "protos/CltRepository.pb.h"
#include "screens/GrowthScreensFixture.h"
#include "screens/merchant/cvMysteriousBusinessmanLayer.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "screens/merchant/cvMysteriousItems.h"
#include "screens/merchant/cvMysteriousLineLayer.h"
#include "screens/shop/cvStorePayLayer.h"
#include "state/entity/MysteriousManInfo.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/widget/cvItemQualityFrame.h"

namespace {

using growth::MysteriousProduct;

// The tests feed offers to the player, let the screen or the dialog show them, and check widgets,
// boxes and requests. An offer has an entry id, used for lookups and requests, and points to a
// product row with its shop type, price type, price and items. Offers may be given before the
// merchant opens, which then shows them at once, or later, followed by GetUpdataArrat to refill
// the cells.
class MerchantTest : public GrowthScreensTest {
protected:
    void SetUp() override {
        GrowthScreensTest::SetUp();
        writeTable("goods", growth::TradeGoods());
        writeTable("equipment", growth::ShopEquipment(4001, "Iron Helm", 4, "equip_helm"));
        // The arguments that matter here are the product id, the shop type (1 merchant, 2 arena, 3
        // star coins), the price type, the price and the items. Price type 0 is money and 1 is
        // gold, the reverse of the trade market's rows. An item reads kind, id, count, with kind 0
        // for goods and 1 for equipment, so "0,3501,3;1,4001,1" is three fox fragments and one
        // helm.
        std::string products = MysteriousProduct(11, 1, 0, 100, 5, "0,3001,2") +
                               MysteriousProduct(12, 1, 1, 50, 1, "1,4001,1") +
                               MysteriousProduct(13, 1, 2, 30, 1, "0,3001,1") +
                               MysteriousProduct(14, 1, 0, 80, 1, "0,3501,3;1,4001,1") +
                               MysteriousProduct(21, 2, 2, 40, 1, "0,3601,4") +
                               MysteriousProduct(31, 3, 3, 60, 1, "0,3501,1");
        // These six fillers use their own id as price and as ore count, so the number on a cell
        // tells which product it shows.
        for (int id = 15; id <= 20; ++id) products += MysteriousProduct(id, 1, 0, id, 1, "0,3601," + std::to_string(id));
        writeTable("mysterious_product", products);
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadGoods();
        tables->ReadEquipment();
        tables->ReadMysteriousProduct();
        writeSheet(cvLoadCardResource::kGoodsSheet,
                   {{"40191252.png", eng::Rect(200, 0, 80, 80)},  // quality 1
                    {"40191251.png", eng::Rect(280, 0, 80, 80)},  // quality 2
                    {"40191254.png", eng::Rect(360, 0, 80, 80)},  // quality 3
                    {"40191257.png", eng::Rect(440, 0, 80, 80)},  // quality 4
                    {"goods_potion.png", eng::Rect(0, 200, 50, 50)},
                    {"goods_fragment_fox.png", eng::Rect(50, 200, 50, 50)},
                    {"goods_ore.png", eng::Rect(100, 200, 40, 40)}});
        writeSheet(cvLoadCardResource::kEquipmentSheet, {{"equip_helm.png", eng::Rect(0, 0, 60, 60)}});
        writeOtherItemSheets();
        // Loading follows the writing of the sheets. It is done here because several tests open
        // the buy dialog with no merchant screen behind it.
        cvLoadCardResource::LoadGoodsItemResource();
        cvLoadCardResource::LoadEquipmentResource();
    }
    // Looks an offer up by its entry id, not by its product id. The result is null once a new
    // listing has dropped the entry.
    MysteriousManInfo* offer(int entryId) { return player->GetMysteriousGoodsById(entryId); }

    // Opens the merchant and reads its request for the shop's goods.
    cvMysteriousBusinessmanLayer* openMerchant() {
        cvMysteriousBusinessmanLayer* screen =
            open<cvMysteriousBusinessmanLayer>(cvMysteriousBusinessmanLayer::kClassName);
        EXPECT_NE(screen, nullptr);
        // Entering, buying and refreshing all arrive under 1121, told apart by sub_cmd 4, 2 and 3.
        // Taking the entering request off the queue here lets the tests check later that nothing
        // else was sent.
        const cl::CltMallQue enter = nextRequest<cl::CltMallQue>(1121);
        EXPECT_EQ(enter.sub_cmd(), 4u);
        EXPECT_EQ(enter.append1(), 1u);
        return screen;
    }
    // Opens the dialog directly, without a cell to tap, so that any kind and count can be tried.
    // The entry must have been given to the player first, or a null offer is passed on.
    cvMysteriousBuyLayer* openDialog(int entryId, CUR_TYPE kind, int count = 1) {
        cvMysteriousBuyLayer* dialog = cvMysteriousBuyLayer::Open(offer(entryId), kind, count);
        frame();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Seconds of a local date-time of the device.
    static long long localSeconds(int hour, int minute) {
        // A fixed moment is broken into local fields, only the time of day is replaced, and the
        // result is turned back into seconds. The hour is thus right in whatever time zone the
        // test runs.
        std::tm t = eng::Clock::localTime(1700000000);
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = 0;
        return eng::Clock::makeTime(t);
    }
    static std::string countOn(const cvMysteriousLineLayer* cell) {
        // The cast gives null both when the child is missing and when it is no label. Either case
        // returns "(none)", which fails a comparison with a readable text instead of a crash.
        const auto* label = dynamic_cast<const eng::LabelAtlas*>(cell->mSprIcon->getChildByTag(cvMysteriousLineLayer::kCountTag));
        return label ? label->getString() : "(none)";
    }
};

TEST_F(MerchantTest, TheRestockHourFollowsTheServerClock) {
    // Restocks come at 9, 12, 18 and 21. The label names the next one, and a restock hour that has
    // just struck counts as past: 8:59 shows 9 but 9:00 shows 12. From 21:00 on, through midnight,
    // the next is 9 again.
    const struct {
        int hour;
        int minute;
        int shown;
    } cases[] = {{8, 59, 9}, {9, 0, 12}, {11, 59, 12}, {12, 0, 18}, {17, 59, 18},
                 {18, 0, 21}, {20, 59, 21}, {21, 0, 9}, {23, 59, 9}, {0, 0, 9}};
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    for (const auto& c : cases) {
        clock.set(localSeconds(c.hour, c.minute));
        // The call that refills the cells also writes the restock hour, so the label changes only
        // after it has run with the new clock.
        screen->GetUpdataArrat();
        EXPECT_EQ(textOf(screen->mLabTime), std::to_string(c.shown)) << c.hour << ":" << c.minute;
    }
    // The device is a minute behind the server at 08:59: the server's 09:00 counts.
    clock.set(localSeconds(8, 59));
    // The offset in seconds is added to the device's clock: 08:59 plus 60 seconds is 09:00, which
    // moves the label from 9 to 12.
    cvLoginSys::Xctiem = 60;
    screen->GetUpdataArrat();
    EXPECT_EQ(textOf(screen->mLabTime), "12");
}

TEST_F(MerchantTest, ThePaidRefreshAsksWithItsCost) {
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    // The price goes up by 20 after every second refresh: 0 and 1 cost 20, 2 and 3 cost 40, and 5
    // costs 60, as 20 * (5 / 2 + 1) with whole-number division.
    const struct {
        int refreshes;
        int cost;
    } cases[] = {{0, 20}, {1, 20}, {2, 40}, {3, 40}, {5, 60}};
    for (const auto& c : cases) {
        EXPECT_EQ(cvMysteriousBusinessmanLayer::RefreshCost(c.refreshes), c.cost);
        player->setShuaXinNum(c.refreshes);
        tapOn(screen->mBtnShuaXin);
        // The question names the cost, the refreshes already made and a 20 that stays the same in
        // every row.
        EXPECT_EQ(confirmText(), FormatUiTextKey("UI_BUY_GOODSYIN_TIPCOST", {c.cost, c.refreshes, 20}));
        ASSERT_TRUE(answerConfirm(false));
    }
    // Checked after five refusals in a row, so a single request sent by any of them is found here.
    EXPECT_TRUE(noMoreRequests());
    tapOn(screen->mBtnShuaXin);
    ASSERT_TRUE(answerConfirm(true));
    const cl::CltMallQue refresh = nextRequest<cl::CltMallQue>(1121);
    EXPECT_EQ(refresh.sub_cmd(), 3u);
    // A refresh concerns the shop and no single offer: id stays 0 and append1 carries shop type 1,
    // as in the entering request.
    EXPECT_EQ(refresh.id(), 0u);
    EXPECT_EQ(refresh.append1(), 1u);
}

TEST_F(MerchantTest, EightCellsFillAndTheRestAreHiddenAndEmpty) {
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    // The answer to entering the shop, then the refill of the reply.
    giveOffers({{1, 11, 0}, {2, 12, 0}, {3, 21, 0}, {4, 13, 0}, {5, 14, 0}, {6, 31, 0}, {7, 15, 0}});
    screen->GetUpdataArrat();
    // The shop's five offers of type 1, in list order.
    EXPECT_EQ(screen->GetShownOffers()->count(), 5u);
    // Entries 3 and 6 are missing because their products, 21 and 31, belong to the other two
    // shops. The offers after them move up, so entry 4 stands in the third cell.
    const int shownIds[] = {1, 2, 4, 5, 7};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(screen->GetCell(i)->GetEntry(), nullptr);
        EXPECT_EQ(screen->GetCell(i)->GetEntry()->getMysteryGoodsId(), shownIds[i]);
        EXPECT_TRUE(screen->GetCell(i)->isVisible());
    }
    for (int i = 5; i < 8; ++i) {
        EXPECT_FALSE(screen->GetCell(i)->isVisible());
        EXPECT_EQ(screen->GetCell(i)->GetEntry(), nullptr);
        // The handler is called directly, since a hidden button cannot be tapped. It must notice
        // by itself that its cell has no offer.
        screen->GetCell(i)->OnBtnShow(screen->GetCell(i)->mBtnShow);
    }
    EXPECT_EQ(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);

    // Five more come (an update nobody asked a listing of adds them): the first eight of ten show.
    giveOffers({{8, 16, 0}, {9, 17, 0}, {10, 18, 0}, {11, 19, 0}, {12, 20, 0}});
    screen->GetUpdataArrat();
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(screen->GetCell(i)->isVisible()) << i;
    // The order is now 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, so the eighth cell holds entry 10, and 11
    // and 12 find no place.
    EXPECT_EQ(screen->GetCell(7)->GetEntry()->getMysteryGoodsId(), 10);
}

TEST_F(MerchantTest, ACellShowsItsOffer) {
    // Each offer is an entry id, a product id and a flag for already bought, so the helm is the
    // sold one here.
    giveOffers({{1, 11, 0}, {2, 12, 1}, {3, 14, 0}});
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    cvMysteriousLineLayer* potion = screen->GetCell(0);
    EXPECT_EQ(textOf(potion->mLabName), "Potion");
    EXPECT_EQ(textOf(potion->mLabPrice), "100");
    // The count is the one in the product's item text, two potions, not what the player owns.
    EXPECT_EQ(countOn(potion), "2");
    // One coin picture is shown for each price type: the first for money, the second for gold, as
    // on the helm below.
    EXPECT_TRUE(potion->mSprMoney1->isVisible());
    EXPECT_FALSE(potion->mSprMoney2->isVisible());
    EXPECT_FALSE(potion->mSprYiBuys->isVisible());
    EXPECT_FALSE(potion->mSprSuipian->isVisible());
    EXPECT_FALSE(potion->mLabNum->isVisible());
    EXPECT_TRUE(shows(potion->mSprIcon, "goods_potion.png"));
    // Goods icons are fitted to a width of 100, so the 50 wide potion is doubled.
    EXPECT_FLOAT_EQ(potion->mSprIcon->getScale(), 100.0f / 50.0f);
    const eng::Node* ring = potion->mSprIcon->getChildByTag(cvItemQualityFrame::kFrameTag);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(shows(ring, "40191251.png"));
    // The ring is a child of the icon and is scaled along with it: 2 * 1.1 makes 2.2 on the
    // screen.
    EXPECT_FLOAT_EQ(ring->getScale(), 1.1f);

    cvMysteriousLineLayer* helm = screen->GetCell(1);
    EXPECT_EQ(textOf(helm->mLabName), "Iron Helm");
    EXPECT_FALSE(helm->mSprMoney1->isVisible());
    EXPECT_TRUE(helm->mSprMoney2->isVisible());
    EXPECT_TRUE(helm->mSprYiBuys->isVisible());
    // Equipment has a fixed scale instead of a fitted width; fitting the 60 wide helm to 100 would
    // give about 1.67.
    EXPECT_FLOAT_EQ(helm->mSprIcon->getScale(), 1.2f);
    EXPECT_TRUE(shows(helm->mSprIcon->getChildByTag(cvItemQualityFrame::kFrameTag), "40191257.png"));

    // Two items: the second one's name, icon, frame and count, over the fragment mark of the first.
    cvMysteriousLineLayer* pair = screen->GetCell(2);
    EXPECT_EQ(textOf(pair->mLabName), "Iron Helm");
    // The helm's count of 1 has replaced the fragments' count of 3.
    EXPECT_EQ(countOn(pair), "1");
    EXPECT_TRUE(shows(pair->mSprIcon, "equip_helm.png"));
    EXPECT_TRUE(pair->mSprSuipian->isVisible());
    // Both items of the pair have a quality frame to draw. The second has to take the place of the
    // first, or two rings would lie on top of each other.
    unsigned rings = 0;
    for (eng::Ref* child : *pair->mSprIcon->getChildren()) {
        rings += static_cast<eng::Node*>(child)->getTag() == cvItemQualityFrame::kFrameTag ? 1 : 0;
    }
    EXPECT_EQ(rings, 1u);
}

TEST_F(MerchantTest, ARefreshShowsTheNewListingOnly) {
    giveOffers({{1, 11, 0}, {2, 12, 0}, {3, 14, 0}, {4, 21, 0}});
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    tapOn(screen->mBtnShuaXin);
    // Only the confirmed refresh makes the next offers count as a new listing that replaces the
    // merchant's old ones. Offers that come unasked are added to the list.
    ASSERT_TRUE(answerConfirm(true));
    EXPECT_EQ(nextRequest<cl::CltMallQue>(1121).sub_cmd(), 3u);
    // The cell is fetched before the refill on purpose of comparison: cells stay and only their
    // content changes, so the same pointer must later be hidden and empty.
    cvMysteriousLineLayer* third = screen->GetCell(2);
    // The new listing has two offers: the old ones go, the arena's offer stays.
    giveOffers({{5, 15, 0}, {6, 13, 0}});
    screen->GetUpdataArrat();
    EXPECT_EQ(screen->GetShownOffers()->count(), 2u);
    EXPECT_EQ(screen->GetCell(0)->GetEntry()->getMysteryGoodsId(), 5);
    // Product 15 holds 15 ores, so the count proves that the cell was redrawn and did not only get
    // a new entry.
    EXPECT_EQ(countOn(screen->GetCell(0)), "15");
    EXPECT_FALSE(third->isVisible());
    EXPECT_EQ(third->GetEntry(), nullptr);
    // A listing replaces the offers of its own shop type only. Entry 4 is an arena product and
    // stays; entry 1 was the merchant's and is gone.
    EXPECT_NE(offer(4), nullptr);
    EXPECT_EQ(offer(1), nullptr);
}

TEST_F(MerchantTest, AStaleOfferCannotBeBought) {
    giveOffers({{1, 11, 0}, {2, 12, 0}});
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    cvMysteriousLineLayer* cell = screen->GetCell(1);
    // The listing drops offer 2 before the screen is refilled.
    player->ExpectMysteriousListing(1);
    giveOffers({{1, 11, 0}});
    // The cell has not been refilled and still shows entry 2, so the tap itself must find out that
    // the player no longer has that offer.
    tapOn(cell->mBtnShow);
    EXPECT_EQ(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
    // A dialog already open for it sends nothing either.
    giveOffers({{3, 11, 0}});
    cvMysteriousBuyLayer* dialog = openDialog(3, CUR_TYPE_MYSTERIOUS);
    ASSERT_NE(dialog, nullptr);
    // The balance is far above the price of 100, so a shortage cannot be the reason why no request
    // goes out.
    player->setMoney(1000);
    player->ExpectMysteriousListing(1);
    giveOffers({{1, 11, 0}});
    // Calls what an accepted question calls, with true for yes. By then the offer is gone, and the
    // dialog must close without buying.
    dialog->ToBuy(true, nullptr);
    EXPECT_TRUE(noMoreRequests());
    EXPECT_EQ(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
}

TEST_F(MerchantTest, TappingAnOfferOpensTheBuyDialog) {
    giveOffers({{1, 11, 0}, {2, 12, 1}});
    cvMysteriousBusinessmanLayer* screen = openMerchant();
    ASSERT_NE(screen, nullptr);
    tapOn(screen->GetCell(0)->mBtnShow);
    cvMysteriousBuyLayer* dialog = kxUIMgr::FindUI<cvMysteriousBuyLayer>();
    ASSERT_NE(dialog, nullptr);
    // The cell passes on the kind as well as the offer, because the kind decides the question
    // asked and how a shortage is told.
    EXPECT_EQ(dialog->GetKind(), CUR_TYPE_MYSTERIOUS);
    EXPECT_EQ(dialog->GetEntryId(), 1);
    EXPECT_EQ(dialog->GetPrice(), 100);
    EXPECT_EQ(textOf(dialog->mLabName), "Potion");
    // A touch outside the buy button closes it.
    eng::testing::tap(eng::Point(5, 5));
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);

    // A bought offer still opens it, with the button off; closing says it was bought.
    tapOn(screen->GetCell(1)->mBtnShow);
    dialog = kxUIMgr::FindUI<cvMysteriousBuyLayer>();
    ASSERT_NE(dialog, nullptr);
    // A disabled button that looks selected marks the sold offer. The dialog can be read but not
    // used to buy it again.
    EXPECT_FALSE(dialog->mBtnBuy->isEnabled());
    EXPECT_TRUE(dialog->mBtnBuy->isSelected());
    eng::testing::tap(eng::Point(5, 5));
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
    EXPECT_EQ(lastToast(), UiText(cvMysteriousBuyLayer::kBoughtKey));
}

TEST_F(MerchantTest, TheDialogShowsTheOffer) {
    giveOffers({{1, 11, 0}, {2, 12, 0}, {3, 14, 0}, {4, 21, 0}, {5, 31, 0}});
    giveGoods({{91, 3001, 7}, {92, 3501, 2}});  // seven potions and two fox fragments
    cvMysteriousBuyLayer* dialog = openDialog(1, CUR_TYPE_MYSTERIOUS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->mLabName), "Potion");
    EXPECT_EQ(textOf(dialog->mLabContent), "About Potion.");
    // This is the number the player owns, 7 from the stack above, not the 2 potions the offer
    // contains.
    EXPECT_EQ(textOf(dialog->mLabNum), "7");
    EXPECT_EQ(textOf(dialog->mLabPrice), "100");
    EXPECT_TRUE(dialog->mLabMoney[0]->isVisible());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(dialog->mLabMoney[i]->isVisible());
    EXPECT_TRUE(shows(dialog->mSprIcon, "goods_potion.png"));
    // Goods have their width ratio divided by 0.54, about 0.77 for the 50 wide potion. Equipment
    // uses the plain ratio, which is 60 / 120 or 0.5 for the helm.
    EXPECT_FLOAT_EQ(dialog->mSprIcon->getScale(), (50.0f / 120.0f) / 0.54f);
    EXPECT_TRUE(shows(dialog->mSpKuang->getChildByTag(cvItemQualityFrame::kFrameTag), "40191251.png"));
    // Each dialog is removed before the next one opens, so they do not pile up.
    dialog->removeFromParent();

    // Equipment alone: its name, no description, the icon scaled by the width ratio, its colour's frame.
    dialog = openDialog(2, CUR_TYPE_MYSTERIOUS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->mLabName), "Iron Helm");
    EXPECT_EQ(textOf(dialog->mLabContent), "");
    EXPECT_FLOAT_EQ(dialog->mSprIcon->getScale(), 60.0f / 120.0f);
    EXPECT_TRUE(dialog->mLabMoney[1]->isVisible());
    EXPECT_TRUE(shows(dialog->mSpKuang->getChildByTag(cvItemQualityFrame::kFrameTag), "40191257.png"));
    dialog->removeFromParent();

    // Goods then equipment: the equipment's name and frame, the goods' count and fragment mark.
    dialog = openDialog(3, CUR_TYPE_MYSTERIOUS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->mLabName), "Iron Helm");
    // Only the goods part is counted among the player's things: two fox fragments from stack 92.
    // The helm that gives the name does not change this number.
    EXPECT_EQ(textOf(dialog->mLabNum), "2");
    EXPECT_TRUE(dialog->mSprSuipian->isVisible());
    EXPECT_TRUE(shows(dialog->mSpKuang->getChildByTag(cvItemQualityFrame::kFrameTag), "40191257.png"));
    dialog->removeFromParent();

    // Arena points and star coins have their own labels.
    dialog = openDialog(4, CUR_TYPE_PVP);
    // The label's index is the product's price type: 0 money, 1 gold, 2 arena points, 3 star
    // coins. Product 21 has type 2 and product 31 type 3.
    EXPECT_TRUE(dialog->mLabMoney[2]->isVisible());
    dialog->removeFromParent();
    dialog = openDialog(5, CUR_TYPE_STAR);
    EXPECT_TRUE(dialog->mLabMoney[3]->isVisible());
    EXPECT_FALSE(dialog->mLabMoney[2]->isVisible());
}

TEST_F(MerchantTest, TheBuyQuestionByKindAndPriceType) {
    giveOffers({{1, 11, 0}, {2, 12, 0}, {3, 13, 0}, {4, 21, 0}, {5, 31, 0}});
    // The merchant's kind picks its question by price type, while arena and star coins each have
    // one of their own. Product 13 is sold by the merchant with price type 2, a pair that has no
    // question, so its button does nothing.
    const struct {
        int entry;
        CUR_TYPE kind;
        const char* key;  // null: the button asks nothing
        int price;
    } cases[] = {{1, CUR_TYPE_MYSTERIOUS, "UI_BUY_GOODS_TIP", 100},
                 {2, CUR_TYPE_MYSTERIOUS, "UI_BUY_GOODSYIN_TIP", 50},
                 {3, CUR_TYPE_MYSTERIOUS, nullptr, 30},
                 {4, CUR_TYPE_PVP, "UI_BUY_PVPDUIHUAN_TIP", 40},
                 {5, CUR_TYPE_STAR, "UI_BUY_SLXK_TIP", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        cvMysteriousBuyLayer* dialog = openDialog(c.entry, c.kind);
        ASSERT_NE(dialog, nullptr);
        tapOn(dialog->mBtnBuy);
        // Tapping the buy button leaves the dialog open under the question, so a refusal returns
        // to it.
        ASSERT_NE(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
        if (c.key) {
            EXPECT_EQ(confirmText(), FormatUiTextKey(c.key, {c.price}));
            ASSERT_TRUE(answerConfirm(false));
        } else {
            EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
        }
        dialog->removeFromParent();
    }
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(MerchantTest, TheBalanceDecidesAndAnEqualBalanceIsEnough) {
    giveOffers({{1, 11, 0}, {2, 12, 0}, {4, 21, 0}, {5, 31, 0}});
    // The price compared is the unit price times the count: three potions at 100 need 300, so 299
    // fails and 300 passes. Each currency has a row one short and one exactly equal, or, for
    // money, such a pair at three pieces.
    const struct {
        const char* name;
        int entry;
        CUR_TYPE kind;
        int count;
        int balance;
        bool sent;
        const char* toast;  // the shortage toast of kinds 2 and 3
    } cases[] = {
        {"money equal to the price", 1, CUR_TYPE_MYSTERIOUS, 1, 100, true, nullptr},
        {"gold one short", 2, CUR_TYPE_MYSTERIOUS, 1, 49, false, nullptr},
        {"gold equal", 2, CUR_TYPE_MYSTERIOUS, 1, 50, true, nullptr},
        {"three at once, one short", 1, CUR_TYPE_MYSTERIOUS, 3, 299, false, nullptr},
        {"three at once", 1, CUR_TYPE_MYSTERIOUS, 3, 300, true, nullptr},
        {"arena points short", 4, CUR_TYPE_PVP, 1, 39, false, cvMysteriousBuyLayer::kShortOfPointsKey},
        {"arena points equal", 4, CUR_TYPE_PVP, 1, 40, true, nullptr},
        {"star coins short", 5, CUR_TYPE_STAR, 1, 59, false, cvMysteriousBuyLayer::kShortOfStarsKey},
        {"star coins equal", 5, CUR_TYPE_STAR, 1, 60, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful buy leaves its dialog open, so everything is closed before the next row
        // looks for boxes and dialogs.
        kxUIMgr::CloseAllUI();
        // All four balances go to zero first. Only the currency the row pays in is filled again,
        // so a check against the wrong one fails.
        player->setMoney(0);
        player->setGold(0);
        player->setIntegral(0);
        player->setStarMoney(0);
        const int entry = c.entry;
        if (c.kind == CUR_TYPE_PVP) {
            player->setIntegral(c.balance);
        } else if (c.kind == CUR_TYPE_STAR) {
            // Entry 2 is the only one here priced in gold. Entry 1, the other merchant offer, is
            // paid in money.
            player->setStarMoney(c.balance);
        } else if (entry == 2) {
            player->setGold(c.balance);
        } else {
            player->setMoney(c.balance);
        }
        cvMysteriousBuyLayer* dialog = openDialog(entry, c.kind, c.count);
        ASSERT_NE(dialog, nullptr);
        tapOn(dialog->mBtnBuy);
        ASSERT_TRUE(answerConfirm(true));
        if (c.sent) {
            // The request names the entry and the count but no price, and the dialog stays open
            // once it has been sent.
            const cl::CltMallQue buy = nextRequest<cl::CltMallQue>(1121);
            EXPECT_EQ(buy.sub_cmd(), 2u);
            EXPECT_EQ(buy.id(), static_cast<uint32_t>(entry));
            EXPECT_EQ(buy.append1(), static_cast<uint32_t>(c.count));
            EXPECT_NE(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
        } else {
            EXPECT_TRUE(noMoreRequests());
            EXPECT_NE(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
            // Arena points and star coins cannot be topped up from here, so their shortage is only
            // a toast. Money and gold bring up a second question, and refusing it must not open
            // the recharge panel.
            if (c.toast) {
                EXPECT_EQ(lastToast(), UiText(c.toast));
                EXPECT_EQ(kxUIMgr::FindUI<ConfirmBox>(), nullptr);
            } else {
                EXPECT_EQ(confirmText(), UiText(cvMysteriousBuyLayer::kShortOfMoneyKey));
                ASSERT_TRUE(answerConfirm(false));
                EXPECT_EQ(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
            }
        }
    }
}

TEST_F(MerchantTest, AShortMerchantBuyOffersTheRechargePanel) {
    giveOffers({{2, 12, 0}});
    cvMysteriousBuyLayer* dialog = openDialog(2, CUR_TYPE_MYSTERIOUS);
    ASSERT_NE(dialog, nullptr);
    // Starts from the accepted question, with no gold set in this test. The box answered next
    // appears only because the balance is below the price of 50.
    dialog->ToBuy(true, nullptr);
    ASSERT_TRUE(answerConfirm(true));
    EXPECT_NE(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
    // The recharge panel comes on top of the dialog and does not replace it, so the offer is still
    // there afterwards.
    EXPECT_NE(kxUIMgr::FindUI<cvMysteriousBuyLayer>(), nullptr);
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(MerchantTest, TheDialogOpensByClassNameWithItsKind) {
    giveOffers({{5, 31, 0}});
    // Creates the dialog through its layout path and sees it only as the general control type,
    // without the typed Open the other tests use.
    auto* dialog = dynamic_cast<kxCcbControl*>(
        kxUIMgr::CreateUI(cvCcbMgr::PathOf(cvMysteriousBuyLayer::kClassName), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(dialog, nullptr);
    // A panel made this way has no content yet. UpdatePanel supplies the kind and the offer that
    // Open would have taken, and since it passes no count, the dialog buys one piece.
    dialog->UpdatePanel(CUR_TYPE_STAR, offer(5));
    auto* buy = kxUIMgr::FindUI<cvMysteriousBuyLayer>();
    ASSERT_EQ(buy, dialog);
    EXPECT_EQ(buy->GetKind(), CUR_TYPE_STAR);
    EXPECT_EQ(buy->GetEntryId(), 5);
    EXPECT_EQ(buy->GetPrice(), 60);
    EXPECT_EQ(buy->GetBuyCount(), 1);
}

}  // namespace
