/*
 * Turns the player's bag, or a separately filled stone array, into table rows. The current mode
 * decides both how many rows are reported and which list a row index refers to, so the table has
 * to be reloaded after the mode or a list changes. Rows are built once per cell and then reused:
 * each time a cell is served, its row gets the listener again and is refilled from the item at
 * that index.
 */
#include "screens/bag/cvBagDataSource.h"

#include <cstdio>
#include <string>

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/utils/MiscUtil.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUILayer.h"
#include "ui/widget/cvPetAttrLabel.h"

namespace {

// A null list counts as empty, so an index checked against this count also never reaches a null
// array.
unsigned int CountOf(const eng::Array* array) { return array ? array->count() : 0; }

// "name+value" of an equipment attribute.
std::string AttributeText(const std::pair<const int, int>& attribute) {
    // A longer text is cut to 127 characters plus the terminator.
    char text[128];
    std::snprintf(text, sizeof text, "%s+%d", cvPetAttrLabel::Text(attribute.first).c_str(), attribute.second);
    return text;
}

}  // namespace

cvBagDataSource::cvBagDataSource() {
    mStoneArray = eng::Array::create();
    // This reference keeps the array alive until the destructor releases it, so the screen can
    // refill it between reloads.
    mStoneArray->retain();
}

cvBagDataSource::~cvBagDataSource() { eng::releaseAndClear(mStoneArray); }

cvBagDataSource* cvBagDataSource::create() {
    auto* source = new cvBagDataSource;
    source->autorelease();
    return source;
}

void cvBagDataSource::SetItemClickListener(eng::Ref* target, cvBagLineLayer::ItemClickListener callback) {
    mListenerTarget = target;
    mListener = callback;
}

eng::Size cvBagDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return mRowSize;
}

unsigned int cvBagDataSource::numberOfCellsInTableView(eng::TableView*) {
    cvBag* bag = cvItemScreens::PlayerBag();
    switch (mMode) {
        case MODE_GOODS: return bag ? CountOf(bag->GetGoodsArray()) : 0;
        case MODE_WEAPON: return bag ? CountOf(bag->GetEquipmentArray()) : 0;
        case MODE_SECOND_GOODS: return bag ? CountOf(bag->GetSynthesisArray()) : 0;
        case MODE_BAODISHI:
        case MODE_SHENGLINGSHI: return mStoneArray->count();
        // A mode without a list gives an empty table; the bag screen's pet mode 101 ends up here
        // while its own pet table is shown.
        default: return 0;
    }
}

cvBagLineLayer* cvBagDataSource::RowOf(eng::Node* cell) {
    return cell ? dynamic_cast<cvBagLineLayer*>(cell->getChildByTag(kRowTag)) : nullptr;
}

eng::TableViewCell* cvBagDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = eng::TableViewCell::create();
        cell->setContentSize(mRowSize);
        const char* path = cvCcbMgr::PathOf(cvBagLineLayer::kClassName);
        if (eng::Node* row = kxCcbControl::ReadCcbNode(path)) {
            row->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // With the default 869 by 119 row, the centre lands at x 434.5 + 35 = 469.5 and y
            // 59.5.
            row->setPosition(mRowSize.width / 2.0f + kRowOffsetX, mRowSize.height / 2.0f);
            cell->addChild(row, 0, kRowTag);
        }
        kxUILayer::ReSortModalLayer();
    }
    if (cvBagLineLayer* row = RowOf(cell)) {
        // Set on reused rows too, so a listener changed after the row was built still takes
        // effect.
        row->SetItemClickListener(mListenerTarget, mListener);
        FillRow(row, idx);
    }
    return cell;
}

void cvBagDataSource::FillRow(cvBagLineLayer* row, unsigned int idx) {
    cvBag* bag = cvItemScreens::PlayerBag();
    if (mMode == MODE_GOODS || mMode == MODE_BAODISHI || mMode == MODE_SHENGLINGSHI) {
        eng::Array* list = mMode == MODE_GOODS ? (bag ? bag->GetGoodsArray() : nullptr) : mStoneArray;
        auto* goods = idx < CountOf(list) ? dynamic_cast<cvGoodsItem*>(list->objectAtIndex(idx)) : nullptr;
        const GoodsTable_s* record = goods ? goods->GetGoodsLocalData() : nullptr;
        if (!record) return;
        // Stones in the picking modes show the button whatever their record says, because the
        // button is how one is picked.
        const bool button = mMode != MODE_GOODS || record->useable == 1;
        row->SetBagItemData(0, record->name, record->description, "", "", goods->GetUniqueId(), goods->GetCount(), false,
                            record->resource, button);
        // The mark comes from the item, since a reused row may still show that of another item.
        row->Selected(goods->IsSelected());
        return;
    }
    if (mMode == MODE_WEAPON) {
        // The weapon tab lists the bag's equipment: name, level index and the
        // first two attributes.
        eng::Array* list = bag ? bag->GetEquipmentArray() : nullptr;
        auto* equipment = idx < CountOf(list) ? dynamic_cast<cvEquipItem*>(list->objectAtIndex(idx)) : nullptr;
        const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
        if (!record) return;
        // With fewer than two attributes the remaining texts stay empty.
        std::string attributes[2];
        int shown = 0;
        for (const auto& attribute : equipment->GetBaseAttrs()) {
            if (shown == 2) break;
            attributes[shown++] = AttributeText(attribute);
        }
        // Ten levels per grade, counted from grade 1: grade 2 and class 3 give (2 - 1) * 10 + 3 =
        // 13.
        const int level = MiscUtil::TruncateToInt((equipment->getGrade() - 1.0) * 10.0 + equipment->getClass());
        // The attributes go in swapped because the row puts its fourth text in mEquHP and its
        // third in mEquSpeed.
        row->SetBagItemData(0, record->name, std::to_string(level), attributes[1], attributes[0], equipment->getId(), 1,
                            true, record->resource, false);
        row->Selected(false);
        return;
    }
    row->Selected(row->IsSelected());
}
