/*
 * Splits the bag's consumables into two id lists and feeds the one picked by the mode to a table
 * as rows of slots. The lists are a snapshot, so UpdateData has to run again after the bag
 * changes, and a table showing them needs a reload after that or after SetMode. Selection is kept
 * twice per list: a slot pointer for switching a visible mark off, and an item id from which
 * tableCellAtIndex redraws the mark on reused rows.
 */
#include "screens/pets/cvDanYaoDataSource.h"

#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"

cvDanYaoDataSource* cvDanYaoDataSource::create() {
    cvDanYaoDataSource* source = new cvDanYaoDataSource;
    source->autorelease();
    source->UpdateData();
    return source;
}

cvDanYaoDataSource::~cvDanYaoDataSource() { eng::releaseAndClear(mSlotDisplayer); }

void cvDanYaoDataSource::UpdateData() {
    // The marks go first, while the slot pointers and the mode still describe the rows on screen;
    // with no bag or no array, both lists then stay empty.
    UnSelectBDD();
    UnSelectSLD();
    mList0.clear();
    mList1.clear();
    cvBag* bag = cvPetScreens::Bag();
    eng::Array* goods = bag ? bag->GetGoodsItemArrayByType(1) : nullptr;
    if (!goods) return;
    for (eng::Ref* r : *goods) {
        const cvGoodsItem* item = dynamic_cast<cvGoodsItem*>(r);
        const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
        if (!record) continue;
        if (record->sub_type == kFirstSubType) mList0.push_back(item->GetUniqueId());
        if (record->sub_type == kSecondSubType) mList1.push_back(item->GetUniqueId());
    }
    // The lists hold plain ids, so nothing in them depends on the array after this release.
    goods->release();
}

int cvDanYaoDataSource::GetGoodsIDbyIndex(int index) const {
    const std::vector<int>& list = mMode == 0 ? mList0 : mList1;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

void cvDanYaoDataSource::UnSelectBDD() {
    // Rows are reused across modes: in mode 1 this slot may show an item of the other list, so its
    // mark is left alone and just the pointer and id are dropped.
    if (mSelectedSlot0 && mMode == 0) mSelectedSlot0->SelectItem(false);
    mSelectedSlot0 = nullptr;
    mSelectedId0 = -1;
}

void cvDanYaoDataSource::SelectBDD(cvItemSoltLayer* slot) {
    UnSelectBDD();
    if (!slot) return;
    slot->SelectItem(true);
    mSelectedSlot0 = slot;
    mSelectedId0 = slot->GetItemID();
}

void cvDanYaoDataSource::UnSelectSLD() {
    if (mSelectedSlot1 && mMode == 1) mSelectedSlot1->SelectItem(false);
    mSelectedSlot1 = nullptr;
    mSelectedId1 = -1;
}

void cvDanYaoDataSource::SelectSLD(cvItemSoltLayer* slot) {
    UnSelectSLD();
    if (!slot) return;
    slot->SelectItem(true);
    mSelectedSlot1 = slot;
    mSelectedId1 = slot->GetItemID();
}

void cvDanYaoDataSource::SetSlotDisplayerFrame(eng::SpriteFrame* frame) {
    if (!frame) return;
    if (!mSlotDisplayer) {
        mSlotDisplayer = eng::Sprite::create();
        mSlotDisplayer->retain();
    }
    mSlotDisplayer->setDisplayFrame(frame);
}

eng::Size cvDanYaoDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvDanYaoDataSource::numberOfCellsInTableView(eng::TableView*) {
    if (mMode != 0 && mMode != 1) return 0;
    const size_t n = GetList(mMode).size();
    // Rounds up so that a part-filled row counts: 7 items give (7 + 2) / 3 = 3 rows, and 0 items
    // give 0.
    return static_cast<unsigned int>((n + kSlotsPerRow - 1) / kSlotsPerRow);
}

eng::TableViewCell* cvDanYaoDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    const int w = static_cast<int>(kSlotSize);
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int i = 0; i < kSlotsPerRow; ++i) {
            auto* slot = dynamic_cast<cvItemSoltLayer*>(cvPetScreens::ReadNode("cvItemSoltLayer"));
            if (!slot) continue;
            cvPetScreens::CentreAt(slot, eng::Point(static_cast<float>(20 + w / 2 + i * (w + 40)), kCellHeight / 2.0f));
            // The frame is handed over when a row is built, so a frame set later shows on new
            // rows, not on reused ones.
            if (mSlotDisplayer && mSlotDisplayer->displayFrame()) slot->SetSlotDisplayer(mSlotDisplayer->displayFrame());
            cell->addChild(slot, 0, kSlotTag + i);
        }
    }
    cvBag* bag = cvPetScreens::Bag();
    const std::vector<int>& list = GetList(mMode);
    for (int i = 0; i < kSlotsPerRow; ++i) {
        auto* slot = dynamic_cast<cvItemSoltLayer*>(cell->getChildByTag(kSlotTag + i));
        if (!slot) continue;
        // The flat list position: row 2, slot 1 is item 2 * 3 + 1 = 7.
        const size_t k = static_cast<size_t>(idx) * kSlotsPerRow + static_cast<size_t>(i);
        cvGoodsItem* item = k < list.size() && bag ? bag->getGoodsItemById(1, list[k]) : nullptr;
        if (k >= list.size()) {
            // A reused row may still show three items, so slots past the end are hidden.
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        if (item) slot->ShowItem(item, true);
        slot->SelectItem(item && item->GetUniqueId() == GetSelectedId(mMode));
    }
    return cell;
}
