/*
 * Lists the shop's products in a table whose cells are reused, under tabs that choose the list.
 * Once the layout is loaded, the screen measures a row, creates the data source with the current
 * list and attaches the table to it. A tab press first switches highlight and visible area in
 * SelectTab, then ShowSelectData changes mStoreMode, swaps the source's list and reloads. The
 * source maps a row index to a product id both for drawing and for touches, and mStoreMode decides
 * which popup a touched row opens.
 */
#include "screens/shop/cvStoreLayer.h"

#include <cstdio>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/ProductTable_s.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvGiftPackLayer.h"
#include "screens/bag/cvGoodInfoLayer.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/shop/cvGoodsBuyLayer.h"
#include "screens/shop/cvStoreLineLayer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxPlayer.h"
#include "ui/RowSnap.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLine2Layer.h"

KX_REGISTER_LOADER("cvStoreLayer", cvStoreLayerLoader)

namespace {

// Returns null when nothing opened or when the opened screen is of another type, so callers check
// the result.
template <class T>
T* OpenPopup(const char* className) {
    return dynamic_cast<T*>(kxUIMgr::OpenByClassName(className));
}

}  // namespace

// ---- The rows ----

cvStoreDataSource::cvStoreDataSource() = default;

cvStoreDataSource::~cvStoreDataSource() { eng::releaseAndClear(mList); }

// The new source is autoreleased, so a caller that keeps it must retain it, as onLayoutLoaded
// does.
cvStoreDataSource* cvStoreDataSource::create() {
    auto* source = new cvStoreDataSource;
    source->autorelease();
    return source;
}

// Retains the new list but redraws nothing; the table must be reloaded afterwards, or its cells
// keep showing the old products.
void cvStoreDataSource::SetList(eng::Array* list) { eng::assignRetained(mList, list); }

// Gives 0 when there is no list, when the row is past its end, or when the entry is not an integer
// object.
int cvStoreDataSource::ProductAt(unsigned int row) const {
    if (!mList || row >= mList->count()) return 0;
    auto* id = dynamic_cast<eng::Integer*>(mList->objectAtIndex(row));
    return id ? id->getValue() : 0;
}

eng::Size cvStoreDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return mRowSize;
}

unsigned int cvStoreDataSource::numberOfCellsInTableView(eng::TableView*) {
    return mList ? mList->count() : 0;
}

cvStoreLineLayer* cvStoreDataSource::RowOf(eng::Node* cell) {
    return cell ? dynamic_cast<cvStoreLineLayer*>(cell->getChildByTag(kRowTag)) : nullptr;
}

eng::TableViewCell* cvStoreDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    // A reused cell already carries its row layout, so the layout is read only for a new cell and
    // the contents are rewritten on each call.
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (eng::Node* row = kxCcbControl::ReadCcbNode(cvItemScreens::PathOf(cvStoreLineLayer::kClassName))) {
            row->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // The anchor is the row's centre, so half the row size centres it in the cell before
            // kRowOffsetX shifts it sideways.
            row->setPosition(mRowSize.width / 2.0f + kRowOffsetX, mRowSize.height / 2.0f);
            cell->addChild(row, 0, kRowTag);
        }
        kxUILayer::ReSortModalLayer();
    }
    cvStoreLineLayer* row = RowOf(cell);
    const int productId = ProductAt(idx);
    cvStore* store = cvItemScreens::PlayerStore();
    const ProductTable_s* product = store ? store->GetProductTable(productId) : nullptr;
    const GoodsTable_s* goods = product ? CXmlReader::GetInstance()->GetGoodsTable(product->goods_id) : nullptr;
    // If the row layout could not be read, the bare cell is still returned, so the table gets a
    // cell for this index.
    if (!row) return cell;
    if (goods) {
        row->SetContent(productId, product->name, goods->description, std::to_string(product->price),
                        static_cast<int>(idx), goods->resource);
        cell->setTag(productId);
    } else {
        // Reached when the store, the product record or the goods record is missing. The row still
        // gets placeholder texts and a price of 0, which also overwrites what a reused cell showed
        // before.
        row->SetContent(productId, "wuping", "haomaia ", "0", static_cast<int>(idx), std::string());
    }
    return cell;
}

// ---- The screen ----

cvStoreLayer* cvStoreLayer::create() { return kxNewScreen<cvStoreLayer>(); }

cvStoreLayer* cvStoreLayer::Open() {
    return dynamic_cast<cvStoreLayer*>(kxUIMgr::CreateUI(kLayoutFile, kxUIMgr::LAYOUT_CENTER));
}

cvStoreLayer::~cvStoreLayer() {
    // The table holds plain links to this screen and to the source. They are cut before the
    // members are released, so a table that lives longer cannot call back into destroyed objects.
    if (mStoreTableView) {
        mStoreTableView->setDelegate(nullptr);
        mStoreTableView->setDataSource(nullptr);
    }
    kxReleaseMembers(mControlNode, mScrollViewNode, mWallet, mCallNode, mEmptyList, mStoreTableView, mStoreDataSource);
}

bool cvStoreLayer::init() {
    if (!kxCcbControl::init()) return false;
    // The store's tables are set up here because onLayoutLoaded later takes its first list from
    // the store.
    if (cvStore* store = cvItemScreens::PlayerStore()) store->InitTableData();
    mEmptyList = eng::Array::create();
    // Array::create returns an autoreleased object; this retain keeps it for the screen's lifetime
    // and is balanced in the destructor.
    mEmptyList->retain();
    setTouchEnabled(true);
    return true;
}

bool cvStoreLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mScrollViewNode) ||
           KX_BIND(name, node, mWallet) || KX_BIND(name, node, mCallNode);
}

eng::MenuSelector cvStoreLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStoreLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnClickSilver1", &cvStoreLayer::OnClickSilver1);
    KX_MENU_SELECTOR(name, "OnClickSilver10", &cvStoreLayer::OnClickSilver10);
    KX_MENU_SELECTOR(name, "OnClickGold1", &cvStoreLayer::OnClickGold1);
    KX_MENU_SELECTOR(name, "OnClickGold10", &cvStoreLayer::OnClickGold10);
    return nullptr;
}

eng::ControlSelector cvStoreLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnClickProp", &cvStoreLayer::OnClickProp);
    KX_CONTROL_SELECTOR(name, "OnClickSShapeGold", &cvStoreLayer::OnClickSShapeGold);
    KX_CONTROL_SELECTOR(name, "OnClickSilverBtn", &cvStoreLayer::OnClickSilverBtn);
    KX_CONTROL_SELECTOR(name, "OnClickGiftBag", &cvStoreLayer::OnClickGiftBag);
    return nullptr;
}

// The order matters: the row is measured first, the source gets its list and row size next, and
// reloadData comes last, since it asks the source for both.
void cvStoreLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (eng::Node* row = kxCcbControl::ReadCcbNode(cvItemScreens::PathOf(cvStoreLineLayer::kClassName))) {
        mRowSize = row->getContentSize();
        // This copy serves only for measuring; it stays as a hidden child of the screen.
        row->setVisible(false);
        addChild(row);
    }
    SetToVisiblePos(mControlNode);
    SelectTab(kFirstTab);
    mStoreDataSource = cvStoreDataSource::create();
    mStoreDataSource->retain();
    mStoreDataSource->SetList(GetCurrentData());
    // If the row layout was missing or has no height, the source keeps the size it already had.
    if (mRowSize.height > 0.0f) mStoreDataSource->SetItemSize(mRowSize);
    if (eng::TableView* table = kxCcbControl::AddTableViewTo(mScrollViewNode, mStoreDataSource)) {
        eng::assignRetained(mStoreTableView, table);
        mStoreTableView->setDelegate(this);
        mStoreTableView->setTouchEnabled(true);
        const int rowHeight = static_cast<int>(mStoreDataSource->GetItemSize().height);
        const int holderHeight = static_cast<int>(mScrollViewNode->getContentSize().height);
        // This is the row height minus the part of a row left over at the holder's end. With rows
        // of 100 and a holder of 450 it is 100 - 50 = 50; with a holder of 400 it is the full 100,
        // not 0. The check for a positive height prevents a modulo by zero.
        if (rowHeight > 0) mRowRemainder = static_cast<int>(static_cast<float>(rowHeight) - holderHeight % rowHeight);
        mStoreTableView->reloadData();
    }
    RefreshUI();
    ZoomHeadIcon();
}

void cvStoreLayer::OnBtnClose(eng::Ref*) {
    // The parent may hold the last reference, so nothing may use the screen after this call.
    removeFromParent();
}

// The argument is a node tag, kFirstTab plus the mode, not the mode itself. All highlights are
// cleared before the chosen one is lit, so the previous tab need not be known. Missing nodes are
// skipped. Only the visuals change here; mStoreMode is left to ShowSelectData.
void cvStoreLayer::SelectTab(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        eng::Node* tabNode = mControlNode ? mControlNode->getChildByTag(kFirstTab + i) : nullptr;
        if (eng::Node* highlight = tabNode ? tabNode->getChildByTag(kHighlightTag) : nullptr) {
            highlight->setVisible(false);
        }
    }
    eng::Node* chosen = mControlNode ? mControlNode->getChildByTag(tab) : nullptr;
    if (eng::Node* highlight = chosen ? chosen->getChildByTag(kHighlightTag) : nullptr) highlight->setVisible(true);
    // The gifts tab shows mCallNode in place of the list, and the other tabs show the list.
    const bool gifts = tab == kFirstTab + MODE_GIFTS;
    if (mCallNode) mCallNode->setVisible(gifts);
    if (mScrollViewNode) mScrollViewNode->setVisible(!gifts);
}

void cvStoreLayer::OnClickProp(eng::Ref*, unsigned int) {
    SelectTab(kFirstTab + MODE_PROPS);
    ShowSelectData(MODE_PROPS);
}

void cvStoreLayer::OnClickSShapeGold(eng::Ref*, unsigned int) {
    SelectTab(kFirstTab + MODE_GOLD);
    ShowSelectData(MODE_GOLD);
}

void cvStoreLayer::OnClickSilverBtn(eng::Ref*, unsigned int) {
    SelectTab(kFirstTab + MODE_SILVER);
    ShowSelectData(MODE_SILVER);
}

void cvStoreLayer::OnClickGiftBag(eng::Ref*, unsigned int) {
    SelectTab(kFirstTab + MODE_GIFTS);
    ShowSelectData(MODE_GIFTS);
}

// Only the props and silver modes have a list in the store. The gold and gifts modes, or a missing
// store, give the empty list, so the table then has no rows. The caller does not own the result;
// SetList retains it.
eng::Array* cvStoreLayer::GetCurrentData() const {
    cvStore* store = cvItemScreens::PlayerStore();
    if (store && mStoreMode == MODE_PROPS) return store->GetListOfType0();
    if (store && mStoreMode == MODE_SILVER) return store->GetListOfType1();
    return mEmptyList;
}

void cvStoreLayer::ShowSelectData(int mode) {
    // Pressing the current tab again skips the reload. After this check the mode must change
    // first, because GetCurrentData reads it, and the list must be swapped before the table
    // reloads.
    if (mode == mStoreMode) return;
    mStoreMode = mode;
    if (mStoreDataSource) mStoreDataSource->SetList(GetCurrentData());
    if (mStoreTableView) mStoreTableView->reloadData();
}

void cvStoreLayer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (!cell || !mStoreDataSource) return;
    // The id is looked up by the cell's index in the current list, not taken from the cell's tag.
    const int productId = mStoreDataSource->ProductAt(cell->getIdx());
    cvStore* store = cvItemScreens::PlayerStore();
    const ProductTable_s* product = store ? store->GetProductTable(productId) : nullptr;
    if (mStoreMode == MODE_PROPS) {
        // The popup opens before the goods lookup, so a product without a record can show its
        // error text there.
        cvGoodInfoLayer* info = OpenPopup<cvGoodInfoLayer>(cvGoodInfoLayer::kClassName);
        if (!info) return;
        const GoodsTable_s* goods = product ? CXmlReader::GetInstance()->GetGoodsTable(product->goods_id) : nullptr;
        if (!goods) {
            // The message is 28 characters and an int takes at most 11 more, so 64 bytes hold it
            // with its terminator.
            char text[64];
            std::snprintf(text, sizeof text, "can not foun the product id:%d", productId);
            info->ShoGoodswInfo("", "erro", 1, text);
            return;
        }
        kxPlayer* player = cvItemScreens::Player();
        // The bag is searched by goods id, not product id. Without a player, a bag or a matching
        // item, the count shown is 0.
        cvGoodsItem* held = player && player->GetBag() ? player->GetBag()->getGoodsItemByLocalId(1, goods->id) : nullptr;
        info->ShoGoodswInfo("", product->name, held ? held->GetCount() : 0, product->description);
    } else if (mStoreMode == MODE_SILVER) {
        cvGiftPackLayer* gift = OpenPopup<cvGiftPackLayer>(cvGiftPackLayer::kClassName);
        if (gift && product) gift->ShowGift(productId);
    }
}

// Passes on the row index along with the product id. Only the props and silver modes lead to
// ShowBuyGoods, the same two that have rows.
void cvStoreLayer::OnTableItemClick(int row, int productId) {
    cvGoodsBuyLayer* buy = OpenPopup<cvGoodsBuyLayer>(cvGoodsBuyLayer::kClassName);
    if (buy && (mStoreMode == MODE_PROPS || mStoreMode == MODE_SILVER)) buy->ShowBuyGoods(productId, row);
}

void cvStoreLayer::updateCellAtIndex(int row) {
    // A negative row must be stopped before the cast, which would turn -1 into 4294967295.
    if (mStoreTableView && row >= 0) mStoreTableView->updateCellAtIndex(static_cast<unsigned int>(row));
}

// Updates only the wallet; rows are redrawn through updateCellAtIndex or a reload.
void cvStoreLayer::RefreshUI() {
    if (mWallet) mWallet->UpdatePanel();
}

void cvStoreLayer::ZoomHeadIcon() {
    if (!mCallNode) return;
    // The four heads are found by their tags, 201 to 204, and a missing one is skipped. The scale
    // is set outright, not multiplied, so a second call leaves them at half size.
    for (int tag = 201; tag <= 204; ++tag) {
        if (eng::Node* head = mCallNode->getChildByTag(tag)) {
            head->setScaleX(0.5f);
            head->setScaleY(0.5f);
        }
    }
}

void cvStoreLayer::scrollViewDidScroll(eng::ScrollView* view) {
    // Ignores scrolling by any view other than this screen's table, and calls that come before the
    // table is stored.
    if (!view || view != mStoreTableView || !mStoreDataSource) return;
    // The height is cut to an int just as in onLayoutLoaded, so it matches the height from which
    // mRowRemainder was computed.
    RowSnap::Apply(view, {static_cast<int>(mStoreDataSource->GetItemSize().height), mRowRemainder,
                          RowSnap::Bounds::LowestAfterDrag});
}
