/*
 * Runs the bag screen with two tables: one over the bag data source for goods, equipment and
 * stones, and one over the pet list. The tab handlers switch the highlight and the visible holder,
 * then ShowData records the mode and ChangeData reloads the table and the count label. Picking
 * fills the stone array, remembers a listener and goes through the same ShowData path; a row's
 * button then reports the id and closes the screen. Selection marks live on the goods items, and
 * the rows only mirror them.
 */
#include "screens/bag/cvBagLayer.h"

#include <string>

#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvBagDataSource.h"
#include "screens/bag/cvBagLineLayer.h"
#include "screens/bag/cvGiftPackLayer.h"
#include "screens/bag/cvGoodInfoLayer.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/bag/cvShiLingList.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/RowSnap.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvBagLayer", cvBagLayerLoader)

namespace {

unsigned int CountOf(const eng::Array* array) { return array ? array->count() : 0; }

// Gives the used and the maximum number, for example "7/50".
std::string Fraction(unsigned int value, int maximum) { return std::to_string(value) + "/" + std::to_string(maximum); }

}  // namespace

cvBagLayer* cvBagLayer::create() { return kxNewScreen<cvBagLayer>(); }

cvBagLayer::~cvBagLayer() {
    if (cvBag* bag = cvItemScreens::PlayerBag()) bag->CleanAllSelected();
    // The tables are detached first, so that one still referenced elsewhere can't call back into
    // this screen or its sources once they are gone.
    for (eng::TableView* table : {mGoodsTableView, mShiLingTableView}) {
        if (!table) continue;
        table->setDelegate(nullptr);
        table->setDataSource(nullptr);
    }
    // The pet list unselects its card, which lives in the pet table's rows.
    kxReleaseMembers(mPetList, mShiLingTableView, mBagDataSource, mGoodsTableView, mControlNode, mScrollViewNode,
                     mShiLingListNode, mLabelShowCount, mBtnDel, mBtnDelNode);
}

bool cvBagLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    if (kxPlayer* player = cvItemScreens::Player()) player->ClearAllSelectedPet();
    // One row layout is read just for its size, which later sets the list heights and the snapping
    // step; it stays in the screen as a hidden child. If the layout can't be read, the size is not
    // set here.
    if (eng::Node* row = kxCcbControl::ReadCcbNode(cvItemScreens::PathOf(cvBagLineLayer::kClassName))) {
        mRowSize = row->getContentSize();
        row->setVisible(false);
        addChild(row);
    }
    return true;
}

bool cvBagLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mScrollViewNode) ||
           KX_BIND(name, node, mShiLingListNode) || KX_BIND(name, node, mLabelShowCount) ||
           KX_BIND(name, node, mBtnDel) || KX_BIND(name, node, mBtnDelNode);
}

eng::MenuSelector cvBagLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvBagLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnButtonDel", &cvBagLayer::OnButtonDel);
    return nullptr;
}

eng::ControlSelector cvBagLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnClickGoods", &cvBagLayer::OnClickGoods);
    KX_CONTROL_SELECTOR(name, "OnClickWeapon", &cvBagLayer::OnClickWeapon);
    KX_CONTROL_SELECTOR(name, "OnClickShiLing", &cvBagLayer::OnClickShiLing);
    KX_CONTROL_SELECTOR(name, "OnClickShoes", &cvBagLayer::OnClickShoes);
    return nullptr;
}

eng::TableView* cvBagLayer::AddListTo(eng::Node* holder, eng::TableViewDataSource* source) {
    if (!holder) return nullptr;
    const int rowHeight = static_cast<int>(mRowSize.height);
    int height = static_cast<int>(holder->getContentSize().height);
    // Takes off the part of a row that doesn't fit: a holder 700 high with rows of 119 becomes 700
    // - 105 = 595, exactly five rows. The check also avoids a division by zero when no row was
    // measured.
    if (rowHeight > 0) height -= height % rowHeight;
    holder->setContentSize(eng::Size(holder->getContentSize().width, static_cast<float>(height)));
    eng::TableView* table = kxCcbControl::AddTableViewTo(holder, source);
    if (!table) return nullptr;
    // The screen keeps its own reference, given back in the destructor.
    table->retain();
    table->setDelegate(this);
    table->reloadData();
    return table;
}

// The order matters: the data source needs its row size and listener before the goods table is
// built over it, and both tables should exist before ShowData reloads and shows them.
void cvBagLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mControlNode);
    clickAtNodeByIndex(kGoodsTab);
    mBagDataSource = cvBagDataSource::create();
    mBagDataSource->retain();
    // Without a measured row the data source keeps its default size.
    if (mRowSize.height > 0.0f) mBagDataSource->SetItemSize(mRowSize);
    mBagDataSource->SetItemClickListener(this, static_cast<cvBagLineLayer::ItemClickListener>(&cvBagLayer::ClickAtItemButton));
    mGoodsTableView = AddListTo(mScrollViewNode, mBagDataSource);
    mPetList = cvShiLingList::create();
    mPetList->retain();
    mShiLingTableView = AddListTo(mShiLingListNode, mPetList);
    // The mode starts at -1, so this first forced call isn't skipped as already shown.
    ShowData(cvBagDataSource::MODE_GOODS, true);
    if (mBtnDelNode) mBtnDelNode->setVisible(false);
}

void cvBagLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvBagLayer::SelectNodeByIndex(int tag) {
    eng::Node* tab = mControlNode ? mControlNode->getChildByTag(tag) : nullptr;
    if (eng::Node* highlight = tab ? tab->getChildByTag(kHighlightTag) : nullptr) highlight->setVisible(true);
}

void cvBagLayer::UnSelectNodeByIndex(int tag) {
    eng::Node* tab = mControlNode ? mControlNode->getChildByTag(tag) : nullptr;
    if (eng::Node* highlight = tab ? tab->getChildByTag(kHighlightTag) : nullptr) highlight->setVisible(false);
}

void cvBagLayer::clickAtNodeByIndex(int tag) {
    // The highlights are cleared first, so only the chosen tab is lit afterwards.
    for (int tab : {kGoodsTab, kWeaponTab, kPetsTab}) UnSelectNodeByIndex(tab);
    // Goods and equipment share one holder and differ only in the data source's mode; the pets
    // have their own.
    const bool pets = tag == kPetsTab;
    if (mShiLingListNode) mShiLingListNode->setVisible(pets);
    if (mScrollViewNode) mScrollViewNode->setVisible(!pets);
    SelectNodeByIndex(tag);
}

void cvBagLayer::OnClickGoods(eng::Ref*, unsigned int) {
    clickAtNodeByIndex(kGoodsTab);
    ShowData(cvBagDataSource::MODE_GOODS, true);
    if (kxPlayer* player = cvItemScreens::Player()) player->ClearAllSelectedPet();
}

void cvBagLayer::OnClickWeapon(eng::Ref*, unsigned int) {
    clickAtNodeByIndex(kWeaponTab);
    ShowData(cvBagDataSource::MODE_WEAPON, true);
}

void cvBagLayer::OnClickShiLing(eng::Ref*, unsigned int) {
    clickAtNodeByIndex(kPetsTab);
    ShowData(kPetsMode, true);
}

void cvBagLayer::OnClickShoes(eng::Ref*, unsigned int) {}

void cvBagLayer::ShowData(int mode, bool force) {
    // Only a forced call stops here, so tapping the open tab again doesn't reload the list or lose
    // its scroll position. Without force the same mode is reloaded.
    if (force && mode == mShowMode) return;
    mShowMode = mode;
    ChangeData(mode, force);
}

void cvBagLayer::ChangeData(int mode, bool force) {
    if (mGoodsTableView) mGoodsTableView->setVisible(true);
    if (mShiLingTableView) mShiLingTableView->setVisible(false);
    // Only a forced change hands the mode to the data source; otherwise the table reloads with the
    // mode the source already has.
    if (force) {
        if (mBagDataSource) mBagDataSource->ChangeData(mode);
        mRestoreOffset = false;
    }
    if (mGoodsTableView) mGoodsTableView->reloadData();
    if (mRestoreOffset && mGoodsTableView) {
        mGoodsTableView->setContentOffset(mSavedOffset, false);
        mRestoreOffset = false;
    }
    if (mode == kPetsMode) {
        // Hides the goods table that was made visible above, so just one of the two tables shows.
        if (mGoodsTableView) mGoodsTableView->setVisible(false);
        if (mShiLingTableView) {
            mShiLingTableView->setVisible(true);
            mShiLingTableView->reloadData();  // the pets as they are now
        }
    }
    ShowCount();
}

// Goods, equipment and pets are shown against the player's limits, while the picking modes show
// the plain number of stones. The mode must be stored before this runs, as ShowData does.
void cvBagLayer::ShowCount() {
    if (!mLabelShowCount) return;
    kxPlayer* player = cvItemScreens::Player();
    cvBag* bag = cvItemScreens::PlayerBag();
    if (!player || !bag) return;
    switch (mShowMode) {
        case cvBagDataSource::MODE_GOODS:
            mLabelShowCount->setString(Fraction(CountOf(bag->GetGoodsArray()), player->getGoodsMax()));
            break;
        case cvBagDataSource::MODE_WEAPON:
            mLabelShowCount->setString(Fraction(CountOf(bag->GetEquipmentArray()), player->getEquipmentMax()));
            break;
        case kPetsMode:
            mLabelShowCount->setString(Fraction(static_cast<unsigned int>(player->GetPetCount()), player->getPetMax()));
            break;
        case cvBagDataSource::MODE_BAODISHI:
        case cvBagDataSource::MODE_SHENGLINGSHI:
            mLabelShowCount->setString(std::to_string(mBagDataSource ? CountOf(mBagDataSource->GetStoneArray()) : 0));
            break;
        default: break;
    }
}

void cvBagLayer::UpdateData() {
    // Only the rows are refreshed here; the count label is left as it was.
    if (mGoodsTableView) mGoodsTableView->reloadData();
}

// Hides the tabs so the player can't leave the picking list, and gathers the matching goods. The
// array has to be filled before ShowData at the end, since that call reloads the table from it and
// counts it for the label.
void cvBagLayer::EnterPicking(int subType, int mode, eng::Ref* target, PickListener callback) {
    for (int tab : {kGoodsTab, kWeaponTab, kPetsTab}) {
        if (eng::Node* node = mControlNode ? mControlNode->getChildByTag(tab) : nullptr) node->setVisible(false);
    }
    if (mBtnDelNode) mBtnDelNode->setVisible(false);
    if (mBagDataSource) {
        eng::Array* stones = mBagDataSource->GetStoneArray();
        // Drops the stones of an earlier picking, which would otherwise be listed twice.
        stones->removeAllObjects();
        cvBag* bag = cvItemScreens::PlayerBag();
        eng::Array* goodsList = bag ? bag->GetGoodsArray() : nullptr;
        for (unsigned int i = 0; i < CountOf(goodsList); ++i) {
            auto* goods = dynamic_cast<cvGoodsItem*>(goodsList->objectAtIndex(i));
            const GoodsTable_s* record = goods ? goods->GetGoodsLocalData() : nullptr;
            // Entries that aren't goods items, or have no table record, are left out.
            if (record && record->sub_type == subType) stones->addObject(goods);
        }
    }
    mPickTarget = target;
    mPickListener = callback;
    ShowData(mode, true);
}

void cvBagLayer::ShowShenglingshi(eng::Ref* target, PickListener callback) {
    EnterPicking(5, cvBagDataSource::MODE_SHENGLINGSHI, target, callback);
}

void cvBagLayer::ShowBaoDiShi(eng::Ref* target, PickListener callback) {
    EnterPicking(4, cvBagDataSource::MODE_BAODISHI, target, callback);
}

// The pointer leads to the id held inside the clicked row. In the picking modes the click finishes
// the pick.
void cvBagLayer::ClickAtItemButton(eng::Ref*, int* id) {
    if (!id) return;
    if (mShowMode == cvBagDataSource::MODE_BAODISHI || mShowMode == cvBagDataSource::MODE_SHENGLINGSHI) {
        XJCallFun(id);
    } else if (mShowMode == cvBagDataSource::MODE_GOODS) {
        if (cvBag* bag = cvItemScreens::PlayerBag()) bag->getGoodsItemById(1, *id);
    }
}

void cvBagLayer::XJCallFun(int* id) {
    retain();  // the listener or the closing may drop the last reference
    // A copy is passed on, because the id belongs to a row that may be destroyed while the
    // listener runs.
    int picked = id ? *id : 0;
    // The listener is called while the screen is still in place; closing follows even if no
    // listener was set.
    if (mPickTarget && mPickListener) (mPickTarget->*mPickListener)(this, &picked);
    removeFromParent();
    release();
}

void cvBagLayer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (!cell) return;
    if (table == mShiLingTableView) {
        // The horizontal touch offset is compared with each visible card's extent. A card 100 wide
        // centred at 150 takes offsets between 100 and 200, but not the two edges themselves.
        const float x = static_cast<float>(table->GetItemOffSet());
        for (int k = 0; k < cvShiLingList::kCardsPerRow; ++k) {
            cvLittleCardLayer* card = cvShiLingList::CardOf(cell, k);
            if (!card || !card->isVisible()) continue;
            const float half = card->getContentSize().width / 2.0f;
            if (x <= card->getPositionX() - half || x >= card->getPositionX() + half) continue;
            card->OnShowInfoItemClick();
            if (mPetList) mPetList->SetSelectedCell(card);
        }
        return;
    }
    if (table != mGoodsTableView || !mBagDataSource) return;
    const unsigned int idx = cell->getIdx();
    // Stored before the item is looked up, so a touch on an equipment row changes it too.
    mSelectedRow = static_cast<int>(idx);
    // Stays null in the weapon mode, which makes the count 0 and ends the handling below.
    eng::Array* list = nullptr;
    if (mShowMode == cvBagDataSource::MODE_BAODISHI || mShowMode == cvBagDataSource::MODE_SHENGLINGSHI) {
        list = mBagDataSource->GetStoneArray();
    } else if (mShowMode == cvBagDataSource::MODE_GOODS) {
        cvBag* bag = cvItemScreens::PlayerBag();
        list = bag ? bag->GetGoodsArray() : nullptr;
    }
    auto* goods = idx < CountOf(list) ? dynamic_cast<cvGoodsItem*>(list->objectAtIndex(idx)) : nullptr;
    if (!goods) return;  // the weapon tab's equipment rows take no touch
    const GoodsTable_s* record = goods->GetGoodsLocalData();
    // Popups belong to the goods mode; in the picking modes a touch on the row only switches its
    // mark.
    if (mShowMode == cvBagDataSource::MODE_GOODS && record) {
        // Gift packs open by goods id in their own popup, other goods in the general info popup.
        if (record->sub_type == kGiftSubType) {
            auto* gift = dynamic_cast<cvGiftPackLayer*>(
                kxUIMgr::OpenByClassName(cvGiftPackLayer::kClassName));
            if (gift) gift->ShowGiftWithGoodsID(goods->GetSysytemId());
        } else {
            auto* info = dynamic_cast<cvGoodInfoLayer*>(
                kxUIMgr::OpenByClassName(cvGoodInfoLayer::kClassName));
            if (info) info->ShoGoodswInfo(record->resource, record->name, goods->GetCount(), record->description);
        }
    }
    if (goods->IsSelected()) {
        goods->UnSelected();
    } else {
        goods->Selected();
    }
    // The row copies the item's new state, the same state the data source reads when it refills
    // the row.
    if (cvBagLineLayer* row = cvBagDataSource::RowOf(cell)) row->Selected(goods->IsSelected());
}

void cvBagLayer::scrollViewDidScroll(eng::ScrollView* view) {
    // The pet table scrolls freely, as only the goods table is snapped.
    if (!view || view != mGoodsTableView || mShowMode == kPetsMode) return;
    // The step is the same whole-number row height that AddListTo used to cut the holder, so a
    // snapped list shows complete rows.
    RowSnap::Apply(view, {static_cast<int>(mRowSize.height), 0, RowSnap::Bounds::LowestAfterDrag});
}
