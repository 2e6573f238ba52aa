/*
 * Fills one item array from the bag and shows it through a table whose delegate and data source
 * are both this popup. The layout has to be loaded first, since that creates the table;
 * ShowListByType then sets the mode, refills the array, sets the row count and reloads, in that
 * order. During the reload tableCellAtIndex uses the mode to decide how a row reads its item.
 * Picking is handled by the row, which closes the popup through OnCloseUI.
 */
#include "screens/pets/cvDanyaoChooseLayer.h"

#include <algorithm>
#include <vector>

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvDanyaoItemLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvRongluLayer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvDanyaoChooseLayer", cvDanyaoChooseLayerLoader)

cvDanyaoChooseLayer* cvDanyaoChooseLayer::create() {
    cvDanyaoChooseLayer* popup = new cvDanyaoChooseLayer;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cvDanyaoChooseLayer::~cvDanyaoChooseLayer() {
    eng::releaseAndClear(mItems);
    eng::releaseAndClear(mTableView);
    eng::releaseAndClear(mNodeScrollView);
    eng::releaseAndClear(mNodeDanyao);
    eng::releaseAndClear(mNodeEquipment);
    eng::releaseAndClear(mNodeHunyu);
    eng::releaseAndClear(mNodeVisible);
}

bool cvDanyaoChooseLayer::init() {
    if (!kxCcbControl::init()) return false;
    mItems = eng::Array::create();
    mItems->retain();
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvDanyaoChooseLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScrollView) || KX_BIND(name, node, mNodeDanyao) ||
           KX_BIND(name, node, mNodeEquipment) || KX_BIND(name, node, mNodeHunyu) || KX_BIND(name, node, mNodeVisible);
}

eng::MenuSelector cvDanyaoChooseLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvDanyaoChooseLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvDanyaoChooseLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kItemSheet);
    // Without the scroll node no table is made; mTableView stays null, which ShowListByType checks
    // before reloading.
    if (!mNodeScrollView) return;
    eng::TableView* table = eng::TableView::create(this, mNodeScrollView->getContentSize());
    table->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);  // the first item on top
    eng::assignRetained(mTableView, table);
    table->setDelegate(this);
    mNodeScrollView->addChild(table);
}

void cvDanyaoChooseLayer::onTouchEnded(eng::Touch*) {
    OnCloseUI();
}

// A missing record counts as level 0 and so goes behind jades of a positive level. The strict
// comparison returns false for equal levels, as std::stable_sort requires. Both arguments must
// really be cvGoodsItem, because the cast is unchecked.
bool cvDanyaoChooseLayer::compByHunyuLv(eng::Ref* a, eng::Ref* b) {
    const GoodsTable_s* ra = static_cast<cvGoodsItem*>(a)->GetGoodsLocalData();
    const GoodsTable_s* rb = static_cast<cvGoodsItem*>(b)->GetGoodsLocalData();
    return (ra ? ra->max_level : 0) > (rb ? rb->max_level : 0);
}

// The same rule by colour, for cvEquipItem arguments: a missing record ranks as colour 0.
bool cvDanyaoChooseLayer::compByEquipColor(eng::Ref* a, eng::Ref* b) {
    const EquipmentTable_s* ra = static_cast<cvEquipItem*>(a)->GetLocalInfo();
    const EquipmentTable_s* rb = static_cast<cvEquipItem*>(b)->GetLocalInfo();
    return (ra ? ra->equipment_color : 0) > (rb ? rb->equipment_color : 0);
}

// Sorts a copy, so the source array keeps its order, and adds to mItems without clearing it;
// ShowListByType empties it beforehand. Levels 2, 5, 2, 7 come out as 7, 5, 2, 2, with the two 2s
// in their source order. A null source adds nothing.
void cvDanyaoChooseLayer::AppendSorted(eng::Array* source, bool (*larger)(eng::Ref*, eng::Ref*)) {
    if (!source) return;
    std::vector<eng::Ref*> items(source->begin(), source->end());
    std::stable_sort(items.begin(), items.end(), larger);
    for (eng::Ref* item : items) mItems->addObject(item);
}

void cvDanyaoChooseLayer::SortHunyu() {
    cvBag* bag = cvPetScreens::Bag();
    if (bag) AppendSorted(bag->GetHunyuArrayButNumNoZero(), &compByHunyuLv);
}

void cvDanyaoChooseLayer::SortEquip() {
    cvBag* bag = cvPetScreens::Bag();
    if (bag) AppendSorted(bag->GetUnUsedEquipmentArray(), &compByEquipColor);
}

void cvDanyaoChooseLayer::ShowListByType(int type, int subType) {
    mMode = type;
    if (type >= 0 && type <= 2) {
        mItems->removeAllObjects();
        cvCardScreens::Show(mNodeDanyao, type == 0);
        cvCardScreens::Show(mNodeHunyu, type == 1);
        cvCardScreens::Show(mNodeEquipment, type == 2);
        if (type == 0) {
            cvBag* bag = cvPetScreens::Bag();
            if (eng::Array* materials = bag ? bag->GetItemArrBySubType(subType) : nullptr) {
                mItems->addObjectsFromArray(materials);
            }
        } else if (type == 1) {
            SortHunyu();
        } else {
            SortEquip();
        }
        if (mItems->count() == 0) return;
        // The table takes its row count from here, not from mItems, so it must be set before the
        // reload.
        mItemNum = static_cast<int>(mItems->count());
    }
    if (cvRongluLayer* furnace = kxUIMgr::FindUI<cvRongluLayer>()) furnace->IsIconShow(true);
    if (mTableView) mTableView->reloadData();
}

// The parent may hold the last reference, so the popup can be destroyed by this call; a caller
// must not use it afterwards without a reference of its own.
void cvDanyaoChooseLayer::OnCloseUI() { removeFromParent(); }

eng::Size cvDanyaoChooseLayer::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvDanyaoChooseLayer::numberOfCellsInTableView(eng::TableView*) {
    return mItemNum > 0 ? static_cast<unsigned int>(mItemNum) : 0u;
}

eng::TableViewCell* cvDanyaoChooseLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    // A row is built once per new cell and found again by its tag; a reused cell just gets new
    // contents.
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (eng::Node* row = cvPetScreens::ReadNode("cvDanyaoItemLayer")) {
            cvPetScreens::CentreAt(row, eng::Point(kCellWidth / 2.0f, kCellHeight / 2.0f));
            cell->addChild(row, 0, kRowTag);
        }
    }
    cvDanyaoItemLayer* row = dynamic_cast<cvDanyaoItemLayer*>(cell->getChildByTag(kRowTag));
    // The row count can be set apart from the array, so the index is checked against the array
    // itself.
    if (row && idx < mItems->count()) {
        eng::Ref* item = mItems->objectAtIndex(idx);
        // The mode must match what mItems holds: a failed cast gives null, and the row then keeps
        // what it showed before.
        if (mMode == 0) row->ShowDanyaoList(dynamic_cast<cvGoodsItem*>(item));
        if (mMode == 1) row->ShowHunyuList(dynamic_cast<cvGoodsItem*>(item));
        if (mMode == 2) row->ShowEquipList(dynamic_cast<cvEquipItem*>(item));
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}
