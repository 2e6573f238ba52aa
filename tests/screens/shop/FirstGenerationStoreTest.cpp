// The first-generation store opened directly from its layout, with its rows,
// tabs and popups: the goods information, the gift pack and the buy popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entity/cvStore.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "protos/CltMall.pb.h"
#include "screens/ItemScreensFixture.h"
#include "screens/bag/cvGiftPackLayer.h"
#include "screens/bag/cvGoodInfoLayer.h"
#include "screens/shop/cvGoodsBuyLayer.h"
#include "screens/shop/cvItemLineLayer.h"
#include "screens/shop/cvStoreLayer.h"
#include "screens/shop/cvStoreLineLayer.h"
#include "ui/UiText.h"
#include "ui/widget/cvMoneyLine2Layer.h"

namespace {

// Opens the store from its layout over known goods and products, drives it by taps or direct
// handler calls, and reads labels, pictures and sent requests back. SetUp gives the player level
// 10, 1234 gold and a bag entry that later checks rely on. openStore runs a frame before handing
// the screen over, and row turns a table index into the line layer that holds a product. Popups
// are looked up by type through kxUIMgr::FindUI, so a popup is removed before another of its type
// is opened. The gift popup and the item cell are also built without a store.
class FirstGenerationStoreTest : public ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        player->setLevel(10);
        player->setGold(1234);
        cvLoadCardResource::LoadGoodsItemResource();
        // 3001 is the Small Potion and 7 its count, which the goods information shows when its row
        // is touched.
        giveGoods({{11, 3001, 7}});
    }
    cvStoreLayer* openStore() {
        cvStoreLayer* store = cvStoreLayer::Open();
        frame();
        return store;
    }
    // RowOf can give null for a cell without a line. shownProducts skips such cells, while the
    // other callers use the result directly, so they must pass the index of a filled row.
    static cvStoreLineLayer* row(cvStoreLayer* store, unsigned int i) {
        return cvStoreDataSource::RowOf(store->GetTableView()->cellAtIndex(i));
    }
    // A null label reads as "(none)", so a missing label fails as a text mismatch instead of
    // crashing the test run.
    static std::string text(const eng::Label* label) { return label ? label->getString() : "(none)"; }
    // The highlight is a child of the tab button, found by tag. Neither lookup is checked for
    // null, so the tab must be a tag present under mControlNode.
    static bool highlighted(cvStoreLayer* store, int tab) {
        return store->mControlNode->getChildByTag(tab)->getChildByTag(cvStoreLayer::kHighlightTag)->isVisible();
    }
    // Follows the table's index order, so comparing the vector checks both which products are
    // listed and their order.
    static std::vector<int> shownProducts(cvStoreLayer* store) {
        std::vector<int> ids;
        for (unsigned int i = 0; i < store->GetTableView()->numberOfCells(); ++i) {
            if (cvStoreLineLayer* line = row(store, i)) ids.push_back(line->GetProductId());
        }
        return ids;
    }
};

TEST_F(FirstGenerationStoreTest, OpeningListsTheTypeZeroProductsInIdOrderUnderTheFirstTab) {
    cvStoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetStoreMode(), 0);
    EXPECT_TRUE(highlighted(store, 1001));
    EXPECT_FALSE(highlighted(store, 1002));
    EXPECT_FALSE(store->mCallNode->isVisible());
    // Ids 3, 4 and 7 are absent because they belong to the silver tab's list.
    EXPECT_EQ(shownProducts(store), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(store->GetRowSize(), eng::Size(896, 119));
    // An exact fit gives a remainder of one full row, not 0.
    EXPECT_EQ(store->GetRowRemainder(), 119);  // 476 is four whole rows
    // The first product is the top row.
    EXPECT_GT(store->GetTableView()->cellAtIndex(0)->getPositionY(),
              store->GetTableView()->cellAtIndex(1)->getPositionY());
    cvStoreLineLayer* potion = row(store, 0);
    EXPECT_EQ(text(potion->mGoodsName), "Small Potion");
    EXPECT_EQ(text(potion->mGoodsBrief), "Restores 200 health to one pet.");
    EXPECT_EQ(text(potion->mGoodsPrice), "50");
    EXPECT_EQ(potion->GetRow(), 0);
    EXPECT_FALSE(potion->mSelectedPicture->isVisible());
    // A product whose goods the table lacks.
    cvStoreLineLayer* lost = row(store, 3);
    // Product 6 still gets a row, with these fixed texts and a price of 0. The comparison is
    // exact, down to the space at the end of the second text.
    EXPECT_EQ(text(lost->mGoodsName), "wuping");
    EXPECT_EQ(text(lost->mGoodsBrief), "haomaia ");
    EXPECT_EQ(text(lost->mGoodsPrice), "0");
    ASSERT_NE(store->mWallet, nullptr);
    EXPECT_EQ(text(store->mWallet->mTextCopper), "1234");
    player->setGold(99);
    store->RefreshUI();
    EXPECT_EQ(text(store->mWallet->mTextCopper), "99");
}

TEST_F(FirstGenerationStoreTest, TheTabsSwitchTheListsAndTheGiftTabShowsItsPanelInstead) {
    cvStoreLayer* store = openStore();
    for (eng::Node* head : {store->mCallNode->getChildByTag(201), store->mCallNode->getChildByTag(204)}) {
        EXPECT_FLOAT_EQ(head->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(head->getScaleY(), 0.5f);
    }
    // The tab handlers are called here with a null sender, so they must work without reading it.
    store->OnClickSilverBtn(nullptr, 0);
    EXPECT_TRUE(highlighted(store, 1003));
    EXPECT_FALSE(highlighted(store, 1001));
    EXPECT_EQ(shownProducts(store), (std::vector<int>{3, 4, 7}));
    store->OnClickSShapeGold(nullptr, 0);
    // This tab has no products. The three silver rows must be gone, not left over from the
    // previous list.
    EXPECT_EQ(store->GetTableView()->numberOfCells(), 0u);
    store->OnClickGiftBag(nullptr, 0);
    EXPECT_TRUE(store->mCallNode->isVisible());
    EXPECT_FALSE(store->mScrollViewNode->isVisible());
    EXPECT_EQ(store->GetTableView()->numberOfCells(), 0u);
    // A real tap this time, which also checks that the button tagged 1001 is wired to its handler
    // and that panel and list swap visibility back.
    tapOn(store->mControlNode->getChildByTag(1001));
    EXPECT_FALSE(store->mCallNode->isVisible());
    EXPECT_TRUE(store->mScrollViewNode->isVisible());
    EXPECT_EQ(shownProducts(store), (std::vector<int>{1, 2, 5, 6}));
}

TEST_F(FirstGenerationStoreTest, TouchingARowShowsItsGoodsOrItsGift) {
    cvStoreLayer* store = openStore();
    tapOn(row(store, 0)->mGoodsPicture);
    cvGoodInfoLayer* info = kxUIMgr::FindUI<cvGoodInfoLayer>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info->mNameLabel), "Small Potion");
    EXPECT_EQ(text(info->mHaveCount), "7");
    EXPECT_EQ(text(info->mDescribeLabel), "One potion.");
    EXPECT_EQ(info->mDescribeLabel->getDimensions(), eng::Size(497, 150));
    frame();
    eng::testing::tap(eng::Point(5, 5));  // any touch closes it
    EXPECT_EQ(kxUIMgr::FindUI<cvGoodInfoLayer>(), nullptr);

    // With the bag emptied, the next popup must show 0 and not the count it would have shown
    // before.
    player->GetBag()->CleanBag();
    store->tableCellTouched(store->GetTableView(), store->GetTableView()->cellAtIndex(2));
    EXPECT_EQ(text(kxUIMgr::FindUI<cvGoodInfoLayer>()->mHaveCount), "0");  // not held
    kxUIMgr::FindUI<cvGoodInfoLayer>()->removeFromParent();
    // Index 3 is product 6, whose goods are missing. The popup opens all the same, and its message
    // names the product id, not the goods id.
    store->tableCellTouched(store->GetTableView(), store->GetTableView()->cellAtIndex(3));
    info = kxUIMgr::FindUI<cvGoodInfoLayer>();
    EXPECT_EQ(text(info->mNameLabel), "erro");
    EXPECT_EQ(text(info->mDescribeLabel), "can not foun the product id:6");
    info->removeFromParent();

    // Switching tabs changes what an index means: the silver rows are 3, 4 and 7, so index 1 is
    // now product 4, a gift, and the touch opens the gift popup instead of the goods information.
    store->OnClickSilverBtn(nullptr, 0);
    store->tableCellTouched(store->GetTableView(), store->GetTableView()->cellAtIndex(1));
    cvGiftPackLayer* gift = kxUIMgr::FindUI<cvGiftPackLayer>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(text(gift->mNameLabel), "Traveller's Gift Pack");
    EXPECT_EQ(text(gift->mPrice), "Price 100");
}

TEST_F(FirstGenerationStoreTest, TheBuyPopupClampsTheCountToTheLimitAndSendsThePurchase) {
    cvStoreLayer* store = openStore();
    tapOn(row(store, 2)->mBtnGetAttouch);  // product 5: 70 with no discount, at most 2
    cvGoodsBuyLayer* buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetUnitPrice(), 70);
    EXPECT_EQ(text(buy->mPrice), "70");
    EXPECT_EQ(buy->GetMaxCount(), 2);
    EXPECT_TRUE(buy->mCanBuyCount->isVisible());
    EXPECT_EQ(text(buy->mCanBuyCount), "Can buy 2 more");
    EXPECT_TRUE(buy->mBuyItemImage->isEnabled());
    // The popup starts at 1, as the price of 70 shows. The first press gives 2 and the other two
    // are held at the limit, so the total is 2 * 70 = 140.
    for (int i = 0; i < 3; ++i) buy->OnAddClick(nullptr);
    EXPECT_EQ(text(buy->mCountLabel), "2");
    EXPECT_EQ(text(buy->mPrice), "140");
    // From 2 the count goes to 1, then 0, and the third press leaves it there. Zero is allowed as
    // a count, but buying at zero sends nothing.
    for (int i = 0; i < 3; ++i) buy->OnDecClick(nullptr);
    EXPECT_EQ(text(buy->mCountLabel), "0");
    EXPECT_EQ(text(buy->mPrice), "0");
    buy->OnBuyClick(nullptr);
    EXPECT_TRUE(noMoreRequests());

    buy->OnAddClick(nullptr);
    frame();
    tapOn(buy->mBuyItemImage);
    // id carries the product and append1 the count, here 1 after one press up from zero.
    cl::CltMallQue purchase = nextRequest<cl::CltMallQue>(1121);
    EXPECT_EQ(purchase.sub_cmd(), 1u);
    EXPECT_EQ(purchase.id(), 5u);
    EXPECT_EQ(purchase.append1(), 1u);
    EXPECT_EQ(kxUIMgr::FindUI<cvGoodsBuyLayer>(), buy);  // it stays open; the store's row was redrawn
    // The row is fetched again because the redraw may have put another line in the cell; a pointer
    // taken before the purchase should not be reused.
    ASSERT_NE(row(store, 2), nullptr);
    EXPECT_EQ(row(store, 2)->GetProductId(), 5);
    eng::testing::tap(eng::Point(5, 5));
    EXPECT_EQ(kxUIMgr::FindUI<cvGoodsBuyLayer>(), buy);  // only its close button closes it
    buy->OnCloskClick(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvGoodsBuyLayer>(), nullptr);
}

TEST_F(FirstGenerationStoreTest, TheBuyPopupSellsAtTheDiscountAndLocksWhatCannotBeBought) {
    cvStoreLayer* store = openStore();
    // The arguments are the row index and the product id. A discount other than 0 replaces the
    // price, whereas product 5, with none, sold at its price of 70.
    store->OnTableItemClick(1, 2);  // 450, discounted to 400
    cvGoodsBuyLayer* buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    EXPECT_EQ(buy->GetUnitPrice(), 400);
    buy->removeFromParent();

    player->GetStore()->AddHavedBuyThing(5, 2);  // the limit is used up
    store->OnTableItemClick(2, 5);
    buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    EXPECT_EQ(text(buy->mCanBuyCount), "Can buy 0 more");
    EXPECT_FALSE(buy->mBuyItemImage->isEnabled());
    buy->removeFromParent();

    player->GetStore()->AddHavedBuyThing(5, 3);  // more than the limit: none left, not "no limit"
    store->OnTableItemClick(2, 5);
    buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    // The limit of 2 less a larger bought count is negative, and it has to come out as 0.
    EXPECT_EQ(buy->GetMaxCount(), 0);
    EXPECT_EQ(text(buy->mCanBuyCount), "Can buy 0 more");
    buy->OnAddClick(nullptr);
    EXPECT_EQ(text(buy->mCountLabel), "0");
    buy->OnBuyClick(nullptr);
    EXPECT_TRUE(noMoreRequests());
    buy->removeFromParent();

    // Product 1 has no purchase limit, so the level alone is what disables the buy button here.
    player->setLevel(0);  // below the products' level requirement
    store->OnTableItemClick(0, 1);
    buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    EXPECT_FALSE(buy->mBuyItemImage->isEnabled());
    EXPECT_FALSE(buy->mCanBuyCount->isVisible());  // no limit
    buy->removeFromParent();

    store->OnTableItemClick(3, 6);  // its goods are unknown
    buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    // Unknown goods leave the price text empty, unlike the popup opened from an empty tab below,
    // which shows "0".
    EXPECT_EQ(text(buy->mPrice), "");
    EXPECT_FALSE(buy->mGoodsIcon->isVisible());
    buy->removeFromParent();

    store->OnClickGiftBag(nullptr, 0);  // the empty tabs open an empty popup
    store->OnTableItemClick(0, 1);
    buy = kxUIMgr::FindUI<cvGoodsBuyLayer>();
    EXPECT_EQ(text(buy->mPrice), "0");
    EXPECT_EQ(buy->GetUnitPrice(), 0);
}

TEST_F(FirstGenerationStoreTest, AListAtRestSnapsOntoWholeRows) {
    extendTable("product", ExtraProducts() + itemscreens::Product(8, "Crate A", 0, 10, 0, 0, 3001) +
                               itemscreens::Product(9, "Crate B", 0, 10, 0, 0, 3001));
    // The records just written have to be read before the store opens, since its rows are built
    // from the product table.
    CXmlReader::GetInstance()->ReadProduct();
    cvStoreLayer* store = openStore();
    eng::TableView* table = store->GetTableView();
    ASSERT_EQ(table->numberOfCells(), 6u);
    // Six rows of 119 are 714 high and the view is 476, so the lowest offset is 476 - 714 = -238.
    ASSERT_FLOAT_EQ(table->minContainerOffset().y, -238.0f);
    // The nearest row edge is at -119, and 2 more points give -117.
    table->setContentOffset(eng::Point(0, -150));  // 31 points past a row: raised onto it, and 2 more
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -117.0f);
    // Here -238 is the closer edge, 38 points away, yet the list does not move on to it.
    table->setContentOffset(eng::Point(0, -200));  // 81 points past: left
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -200.0f);
    table->setContentOffset(eng::Point(0, -300));  // beyond the end: held there
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -238.0f);
}

TEST_F(FirstGenerationStoreTest, TheGiftPopupShowsOnePicturePerEffectEntry) {
    auto* gift = dynamic_cast<cvGiftPackLayer*>(
        kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvGiftPackLayer"), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(gift, nullptr);
    eng::Node* root = gift->mRootNode;
    EXPECT_EQ(text(gift->mPrice), "Price 0");
    // Place i has tag 1001 + i, and its picture has tag 1100 + i.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(root->getChildByTag(1001 + i)->isVisible()) << i;
    EXPECT_TRUE(root->getChildByTag(1009)->isVisible());  // place 8 is not hidden at first

    // Opened by goods id there is no product to take a price from, so the price label is hidden.
    // ShowGift below takes a product id and does show one.
    gift->ShowGiftWithGoodsID(3006);  // kinds 2, 3 and 1
    EXPECT_EQ(text(gift->mNameLabel), "Mixed Gift");
    EXPECT_FALSE(gift->mPrice->isVisible());
    EXPECT_FALSE(gift->mEquipment->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(root->getChildByTag(1001 + i)->isVisible()) << i;
    EXPECT_FALSE(root->getChildByTag(1004)->isVisible());
    EXPECT_TRUE(shows(root->getChildByTag(1100), "goods_potion_small.png"));
    EXPECT_TRUE(shows(root->getChildByTag(1101), "3_6.png"));  // the pet's card head
    // The entry of kind 1 takes up a visible place, but its sprite gets no frame.
    EXPECT_EQ(static_cast<eng::Sprite*>(root->getChildByTag(1102))->displayFrame(), nullptr);
    gift->removeFromParent();

    gift = dynamic_cast<cvGiftPackLayer*>(
        kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvGiftPackLayer"), kxUIMgr::LAYOUT_CENTER));
    gift->ShowGift(6);  // its goods are unknown
    EXPECT_EQ(text(gift->mNameLabel), "can not find gift ID:6");
    EXPECT_EQ(text(gift->mPrice), "Price 0");
    // The same popup is filled a second time, so the error text and the price of 0 must both be
    // replaced.
    gift->ShowGift(7);
    EXPECT_EQ(text(gift->mNameLabel), "Mixed Gift");
    EXPECT_EQ(text(gift->mPrice), "Price 90");
}

TEST_F(FirstGenerationStoreTest, TheItemCellShowsAPetOrAGoodsItem) {
    auto* cell = dynamic_cast<cvItemLineLayer*>(kxCcbControl::ReadCcbNode(cvCcbMgr::mCcbMgr->GetPath("cvItemLineLayer")));
    ASSERT_NE(cell, nullptr);
    // The first argument picks the table for the id: 0 for a pet, 1 for goods.
    cell->SetIcon(0, 1006);
    EXPECT_TRUE(shows(cell->mItemIcon, "ZT3_6.png"));
    EXPECT_EQ(text(cell->mItemName), CXmlReader::GetInstance()->GetPetTable(1006)->name);
    cell->SetIcon(1, 3001);
    EXPECT_TRUE(shows(cell->mItemIcon, "goods_potion_small.png"));
    EXPECT_EQ(text(cell->mItemName), "Small Potion");
    // An unknown kind and an unknown goods id both leave the previous name standing.
    cell->SetIcon(2, 3001);
    cell->SetIcon(1, 999999);
    EXPECT_EQ(text(cell->mItemName), "Small Potion");
}

// A layout text that is no format of one number is not applied.
TEST_F(FirstGenerationStoreTest, ALayoutFormatWithAnotherConversionShowsTheNumberAlone) {
    EXPECT_EQ(UiFormatInt("Price %d", 5), "Price 5");
    EXPECT_EQ(UiFormatInt("100%% of %i", 7), "100% of 7");
    // Passing an int for %s would make a printf-style call read it as a pointer, so the format is
    // dropped and the bare number shown. Two conversions, none, or a lone % are refused in the
    // same way.
    EXPECT_EQ(UiFormatInt("Price %s", 5), "5");
    EXPECT_EQ(UiFormatInt("%d to %d", 5), "5");
    EXPECT_EQ(UiFormatInt("Price", 5), "5");
    EXPECT_EQ(UiFormatInt("Price %", 5), "5");
}

}  // namespace
