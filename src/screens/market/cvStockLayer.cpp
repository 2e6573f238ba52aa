/*
 * Runs the trading screen, where the market's lines and the player's own items stand in two tables
 * and one button buys or sells. This object is the delegate of both tables, and a touch in either
 * one sets mSide, the button's icon and the shared selection: item id, trade id and price.
 * OnBtnSell works from that selection, sending a purchase at once and a sale only after a
 * confirmation. UpdateFilter, Refresh and the tab buttons refill the tables from the player's
 * data.
 */
#include "screens/market/cvStockLayer.h"

#include <algorithm>
#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/TradeMarketTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/market/cvFilterLayer.h"
#include "screens/market/cvGoodsLineLayer.h"
#include "screens/market/cvStockItemGrid.h"
#include "state/entity/StockInfo.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvStockLayer", cvStockLayerLoader)

namespace {

constexpr int kPanelTag = 1;

// The buttons' selected look doubles as the tab highlight, so each tab handler has to set one
// button and clear the other.
void showSelected(eng::MenuItemImage* item, bool selected) {
    if (!item) return;
    if (selected) {
        item->selected();
    } else {
        item->unselected();
    }
}

}  // namespace

cvStockLayer* cvStockLayer::create() { return kxNewScreen<cvStockLayer>(); }

// The list starts as an empty array and setCurEquipList never stores null, so the touch handlers
// read its count without a check.
cvStockLayer::cvStockLayer() : mCurEquipList(eng::Array::create()) { mCurEquipList->retain(); }

cvStockLayer::~cvStockLayer() {
    // The tables, the filter and its column are absent from this list because this class takes no
    // reference of its own on them.
    kxReleaseMembers(mNodeItemList, mNodeGoodList, mNodeBtnsList, mScrollview, mBtnAll, mBtnWarehouse, mIconBuy,
                     mIconSell, mTextMoney, mTextYB, mCurEquipList, mGridSource);
}

bool cvStockLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvStockLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeItemList) || KX_BIND(name, node, mNodeGoodList) ||
           KX_BIND(name, node, mNodeBtnsList) || KX_BIND(name, node, mScrollview) || KX_BIND(name, node, mBtnAll) ||
           KX_BIND(name, node, mBtnWarehouse) || KX_BIND(name, node, mIconBuy) || KX_BIND(name, node, mIconSell) ||
           KX_BIND(name, node, mTextMoney) || KX_BIND(name, node, mTextYB);
}

eng::MenuSelector cvStockLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStockLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnSell", &cvStockLayer::OnBtnSell);
    KX_MENU_SELECTOR(name, "OnBtnAll", &cvStockLayer::OnBtnAll);
    KX_MENU_SELECTOR(name, "OnBtnWarehouse", &cvStockLayer::OnBtnWarehouse);
    return nullptr;
}

eng::ControlSelector cvStockLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStockLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The resource loads come before InitUI, as the cells built from then on take their pictures
    // from the sprite frame cache.
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
    SetToVisiblePos(mRootNode);
    InitUI();
    // Only the request leaves here. The lists are filled by UpdatePlayerList and ShowOwnItems,
    // which this method does not call itself.
    kxMainSys::OnRequestCltTradeMarketQue(kTradeGet, 0, 0);
    showSelected(mBtnWarehouse, true);
    showSelected(mBtnAll, false);
}

void cvStockLayer::InitUI() {
    mLineSource.reset(new GoodsLineDataSource);
    // The table gets a plain pointer to the source, so the source is made first and has to live as
    // long as the table can ask for lines.
    mLineTable = AddTableViewTo(mNodeGoodList, mLineSource.get());
    if (mLineTable) mLineTable->setDelegate(this);
    CreateItemTableView();
    UpdateSellButtonState(true);
    UpdatePlayerMoney();
    CreateLeftBtnsList();
}

void cvStockLayer::CreateItemTableView() {
    // The source is made even when the layout has no item node, so ShowOwnItems can still hand it
    // a list.
    eng::assignRetained(mGridSource, cvItemDataSource::create());
    if (!mNodeItemList) return;
    mGrid = cvStockItemGridTableView::create(mGridSource, mNodeItemList->getContentSize());
    if (!mGrid) return;
    mGrid->setDirection(eng::ScrollViewDirection::Vertical);
    // The fill order and the row reversal in cvItemDataSource::tableCellAtIndex belong together;
    // changing only one turns the list upside down.
    mGrid->setVerticalFillOrder(eng::TableViewFillOrder::BottomUp);
    mGrid->setDelegate(this);
    mGrid->reloadData();
    mNodeItemList->addChild(mGrid);
}

void cvStockLayer::CreateLeftBtnsList() {
    if (!mNodeBtnsList) return;
    // If the layout can't be read as a filter panel, the screen goes on without a filter column,
    // and GetAgent then returns null.
    mFilter = dynamic_cast<cvFilterLayer*>(ReadCcbNode(cvCcbMgr::PathOf(cvFilterLayer::kClassName)));
    if (!mFilter) return;
    const eng::Size area = mNodeBtnsList->getContentSize();
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeBtnsList->addChild(group);
    eng::gui::ScrollView* list = eng::gui::ScrollView::create();
    list->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize(area);
    group->addWidget(list);

    mColumnItem = eng::gui::Layout::create();
    const eng::Size size = mFilter->getContentSize();
    mColumnItem->setContentSize(size);
    mColumnItem->addChild(mFilter, 0, kPanelTag);
    mFilter->setPosition(size.width * 0.5f, size.height);
    // The scrolled area is at least as large as the visible one, and the column is aligned to its
    // top. With 400 visible, a filter 300 high is placed at y = 100, while one 700 high makes the
    // area 700 and starts at y = 0.
    const eng::Size inner(std::max(area.width, size.width), std::max(area.height, size.height));
    list->setInnerContainerSize(inner);
    mColumnItem->setPosition(0.0f, inner.height - size.height);
    list->addChild(mColumnItem);

    // A transparent agent over each button takes its touches.
    for (int i = 0; i < cvFilterLayer::kButtonCount; ++i) {
        eng::MenuItemImage* button = mFilter->GetButton(i);
        if (!button || !button->getParent()) continue;
        // The button's position is relative to its parent, so it goes through world space into the
        // column's coordinates. The filter has to be in the column at its final position by now,
        // or the agents would miss their buttons.
        const eng::Point world = button->getParent()->convertToWorldSpace(button->getPosition());
        const eng::Point local = mColumnItem->convertToNodeSpace(world);
        const eng::Size buttonSize = button->getContentSize();
        eng::gui::Layout* agent = eng::gui::Layout::create();
        agent->setContentSize(buttonSize);
        // Turns the button's centre into the agent's lower left corner: centre (100, 300) with
        // size 80 by 40 gives (60, 280).
        agent->setPosition(local.x - buttonSize.width / 2.0f, local.y - buttonSize.height / 2.0f);
        // AgentTouchCallFunc casts this pointer back without a type check, so nothing but a
        // MenuItemImage may be stored here.
        agent->setUserData(button);
        agent->addTouchEventListener(this, eng::gui::touchEventSelector(&cvStockLayer::AgentTouchCallFunc));
        agent->setTouchEnabled(true);
        // Tags from 100 upwards stay clear of kPanelTag and let GetAgent find an agent by its
        // button index.
        mColumnItem->addChild(agent, 0, 100 + i);
    }
}

// Returns null as well for a button that CreateLeftBtnsList skipped, since no agent was made for
// it.
eng::gui::Layout* cvStockLayer::GetAgent(int index) const {
    return mColumnItem ? dynamic_cast<eng::gui::Layout*>(mColumnItem->getChildByTag(100 + index)) : nullptr;
}

// Stands in for the button's own touch handling: the agent receives the touch, the button shows
// it, and the filter panel acts on it.
void cvStockLayer::AgentTouchCallFunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    auto* agent = dynamic_cast<eng::Node*>(sender);
    auto* button = agent ? static_cast<eng::MenuItemImage*>(agent->getUserData()) : nullptr;
    if (!button) return;
    switch (type) {
        case eng::gui::TOUCH_EVENT_BEGAN:
            button->selected();
            break;
        case eng::gui::TOUCH_EVENT_ENDED:
            // The pressed look is removed before the panel is called, so a look that the panel
            // gives the button is not overwritten here.
            button->unselected();
            if (auto* panel = mColumnItem ? dynamic_cast<cvFilterLayer*>(mColumnItem->getChildByTag(kPanelTag)) : nullptr) {
                panel->BtnsDispather(button);
            }
            break;
        // A cancelled touch only restores the look; the panel is not told, so the filter stays as
        // it was.
        case eng::gui::TOUCH_EVENT_CANCELED:
            button->unselected();
            break;
        default:
            break;
    }
}

void cvStockLayer::setCurEquipList(eng::Array* list) { eng::assignRetained(mCurEquipList, list ? list : eng::Array::create()); }

// The line source and mCurEquipList get the same array, so the index of a touched line finds the
// entry that line shows. Without a player both become empty.
void cvStockLayer::UpdatePlayerList() {
    kxPlayer* player = ScreenKit::Player();
    setCurEquipList(player ? player->GetEquipListByType(mCurFilterType) : nullptr);
    if (mLineSource) mLineSource->setArrayGoodsList(mCurEquipList);
    if (mLineTable) mLineTable->reloadData();
}

void cvStockLayer::ShowOwnItems(Tab tab) {
    mTab = tab;
    kxPlayer* player = ScreenKit::Player();
    // Items are gathered in a new array, so leaving some out does not alter the array the player
    // returned.
    eng::Array* items = eng::Array::create();
    if (player) {
        for (eng::Ref* item : *player->GetEquipArrayToSell(tab == TAB_EQUIPMENT ? 0 : 1)) {
            // A pet's equipment is not for sale.
            auto* equipment = dynamic_cast<cvEquipItem*>(item);
            // Goods fail the cast and are kept; only equipment with a host is left out.
            if (equipment && equipment->getHost_id() != 0) continue;
            items->addObject(item);
        }
    }
    if (mGridSource) mGridSource->SetItems(items);
    if (mGrid) mGrid->reloadData();
}

void cvStockLayer::UpdateWarehouseInfo() { ShowOwnItems(TAB_GOODS); }

// Refills both tables first, then updates the trade id and price of the kept selection, so the
// next request carries the current price.
void cvStockLayer::Refresh() {
    UpdatePlayerList();
    ShowOwnItems(mTab);
    RefreshCurSelectItemPrice();
}

// mCurEquipSysId is what identifies the selection across a refresh; the trade id and price are
// looked up from it again. The price source depends on the side, as buying and selling have
// different prices.
void cvStockLayer::RefreshCurSelectItemPrice() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    mCurEquipId = player->GetTradeIdById(mCurEquipSysId);
    if (mSide == SIDE_MARKET) mCurEquipPrice = player->GetGoodsPriceByItemId(mCurEquipSysId);
    if (mSide == SIDE_OWN) mCurEquipPrice = player->GetItemPriceByItemId(mCurEquipSysId);
}

void cvStockLayer::UpdateFilter(int tag) {
    mCurFilterType = tag;
    // The flag is set before UpdatePlayerList reloads the table, so the new lines are drawn with
    // none chosen.
    if (mLineSource) mLineSource->setIsReseetSelect(true);
    UpdatePlayerList();
    // The old choice may not be in the new category. Zero in the trade id or price makes OnBtnSell
    // do nothing until something is touched.
    mCurEquipId = 0;
    mCurEquipPrice = 0;
    mCurEquipSysId = 0;
}

void cvStockLayer::UpdatePlayerMoney() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    // mTextMoney shows the gold amount and mTextYB the money amount, so don't match labels to
    // getters by name.
    ScreenKit::SetNumber(mTextMoney, player->getGold());
    ScreenKit::SetNumber(mTextYB, player->getMoney());
}

// Stores the selection instead of returning it. An index outside the list, or an entry that isn't
// a StockInfo, leaves the earlier selection in place. The price is the one the market asks,
// because touching a market line means buying.
void cvStockLayer::GetCurEquipId(int index) {
    if (index < 0 || static_cast<unsigned int>(index) >= mCurEquipList->count()) return;
    auto* stock = dynamic_cast<StockInfo*>(mCurEquipList->objectAtIndex(static_cast<unsigned int>(index)));
    if (!stock) return;
    mCurEquipSysId = stock->getSysId();
    mCurEquipId = stock->getItemId();
    mCurEquipPrice = stock->getTradeSell();
}

// More than decoration: OnBtnSell reads which icon is visible to decide between buying and
// selling.
void cvStockLayer::UpdateSellButtonState(bool buy) {
    if (mIconBuy) mIconBuy->setVisible(buy);
    if (mIconSell) mIconSell->setVisible(!buy);
}

void cvStockLayer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (!cell) return;
    // The second test matters when a table was never created, since a null argument would
    // otherwise match the null member.
    if (table == mLineTable && mLineTable) {
        UpdateSellButtonState(true);
        mSide = SIDE_MARKET;
        const int index = static_cast<int>(cell->getIdx());
        // Has to run before the popup below, which opens for the mCurEquipSysId stored here.
        GetCurEquipId(index);
        // Ends the reset state before the redraw, so that the touched line can appear as the
        // chosen one.
        mLineSource->setIsReseetSelect(false);
        mLineSource->UpdateSelectIcon(table, cell);
        // Only goods have an information popup; an equipment line opens none.
        if (index >= 0 && static_cast<unsigned int>(index) < mCurEquipList->count()) {
            auto* stock = dynamic_cast<StockInfo*>(mCurEquipList->objectAtIndex(static_cast<unsigned int>(index)));
            const TradeMarketTable_s* record =
                stock ? CXmlReader::GetInstance()->GetTradeMarketTable(stock->getItemId()) : nullptr;
            if (record && record->type == 1) cvItemInfoPanel::Open(mCurEquipSysId);
        }
    } else if (table == mGrid && mGrid) {
        TouchOwnItem(cell);
    }
}

// The table reports only the touched row, so the slot is found by comparing the touch position
// with each of the three sprites.
void cvStockLayer::TouchOwnItem(eng::TableViewCell* row) {
    mSide = SIDE_OWN;
    UpdateSellButtonState(false);
    // Drops the choice among the market lines, since the screen has one selection shared by both
    // tables.
    if (mLineSource) mLineSource->setIsReseetSelect(true);
    if (mLineTable) mLineTable->reloadData();
    // Marks are cleared in all rows in use, not just the touched one, because the previous choice
    // may be in another row.
    for (eng::Ref* r : *mGrid->getCellsInUse()) {
        for (int c = 0; c < cvItemDataSource::kColumns; ++c) {
            eng::Sprite* item = cvItemDataSource::ItemSprite(static_cast<eng::Node*>(r), c);
            if (eng::Node* mark = item ? item->getChildByTag(cvItemDataSource::kMarkTag) : nullptr) {
                mark->setVisible(false);
            }
        }
    }
    // The pointer is on loan for this call, so it must not be kept.
    const auto* touch = static_cast<const eng::Touch*>(row->getUserData());
    if (!touch) return;
    const eng::Point at = touch->getLocation();
    for (int c = 0; c < cvItemDataSource::kColumns; ++c) {
        eng::Sprite* item = cvItemDataSource::ItemSprite(row, c);
        if (!item) continue;
        const eng::Point centre = row->convertToWorldSpace(item->getPosition());
        const eng::Size& size = item->getContentSize();
        // The content size ignores the slot's scale, so the scale is applied here: a frame 200
        // wide gives 0.5 * 0.47 * 200 = 47 to each side of the centre. A touch exactly on the edge
        // counts as a miss.
        const float halfWidth = 0.5f * cvItemDataSource::kSlotScale * size.width;
        const float halfHeight = 0.5f * cvItemDataSource::kSlotScale * size.height;
        if (at.x <= centre.x - halfWidth || at.x >= centre.x + halfWidth || at.y <= centre.y - halfHeight ||
            at.y >= centre.y + halfHeight) {
            continue;
        }
        if (eng::Node* mark = item->getChildByTag(cvItemDataSource::kMarkTag)) mark->setVisible(true);
        eng::Ref* shown = mGridSource->ItemOf(item);
        int id = 0;
        // The two item classes name their id differently, and at most one of the casts succeeds.
        if (auto* equipment = dynamic_cast<cvEquipItem*>(shown)) id = equipment->getSys_id();
        if (auto* goods = dynamic_cast<cvGoodsItem*>(shown)) id = goods->GetSysytemId();
        kxPlayer* player = ScreenKit::Player();
        if (id != 0 && player) {
            mCurEquipSysId = id;
            mCurEquipId = player->GetTradeIdById(id);
            // Uses the same price lookup as RefreshCurSelectItemPrice does for the player's side,
            // so a refresh updates this price from the same source.
            mCurEquipPrice = player->GetItemPriceByItemId(id);
        }
        return;
    }
}

void cvStockLayer::OnBtnClose(eng::Ref*) {
    // Removal may destroy this screen, so nothing that uses its members may follow.
    removeFromParent();
}

// Despite the name, this tab lists equipment only; the goods are under OnBtnWarehouse.
void cvStockLayer::OnBtnAll(eng::Ref*) {
    ShowOwnItems(TAB_EQUIPMENT);
    showSelected(mBtnWarehouse, false);
    showSelected(mBtnAll, true);
}

void cvStockLayer::OnBtnWarehouse(eng::Ref*) {
    UpdateWarehouseInfo();
    showSelected(mBtnWarehouse, true);
    showSelected(mBtnAll, false);
}

// Handles both directions of trade. A purchase is sent straight away, while a sale first builds a
// question with the item's name, price and currency.
void cvStockLayer::OnBtnSell(eng::Ref*) {
    if (mCurEquipId == 0 || mCurEquipPrice == 0) return;
    // The visible icon decides, so the action matches what the player sees; mSide is used only
    // when the layout has no such icon.
    const bool buying = mIconBuy ? mIconBuy->isVisible() : mSide == SIDE_MARKET;
    const bool selling = mIconSell ? mIconSell->isVisible() : mSide == SIDE_OWN;
    if (buying) {
        // Request names take the market's point of view: the player buys with kTradeSell, and
        // OnConfirm sells with kTradeBuy.
        kxMainSys::OnRequestCltTradeMarketQue(kTradeSell, mCurEquipId, mCurEquipPrice);
        return;
    }
    if (!selling) return;
    CXmlReader* tables = CXmlReader::GetInstance();
    // The trade id leads to the market record, whose type says which table sys_id belongs to: 0
    // for equipment, 1 for goods. An item missing from that table gives an empty name, and the
    // question is still asked.
    const TradeMarketTable_s* record = tables->GetTradeMarketTable(mCurEquipId);
    if (!record) return;
    std::string name;
    if (record->type == 0) {
        const EquipmentTable_s* equipment = tables->GetEquipmentTable(record->sys_id);
        name = equipment ? equipment->name : std::string();
    } else if (record->type == 1) {
        const GoodsTable_s* goods = tables->GetGoodsTable(record->sys_id);
        name = goods ? goods->name : std::string();
    } else {
        return;
    }
    const std::string price =
        FormatUiTextKey("UI_Stock_Sell_Tips2", {mCurEquipPrice}) +
        UiText(record->type_price == 1 ? "PLAYER_ATTR_YB" : "PLAYER_ATTR_GOLD");
    const std::string message = FormatUiTextKey("UI_Stock_Sell_Tips1", {name}) + "\n" + price;
    // Copies the offer, because a refresh or another touch can change the selection while the box
    // is open. The request then carries the price the player agreed to.
    mAskedTradeId = mCurEquipId;
    mAskedPrice = mCurEquipPrice;
    ConfirmBox::ShowConfirm(message, UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvStockLayer::OnConfirm), nullptr);
}

// Any answer but yes sends nothing and leaves the selection unchanged.
void cvStockLayer::OnConfirm(bool yes, eng::Ref*) {
    if (yes) kxMainSys::OnRequestCltTradeMarketQue(kTradeBuy, mAskedTradeId, mAskedPrice);
}
