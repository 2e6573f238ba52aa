/*
 * Shows the bag's type 2 goods as a grid of item slots. The row count and each cell query the bag
 * separately and release the array they receive, so no goods are cached between calls. The grid
 * reports no rows until SetShown(true), after which the table has to be reloaded for them to
 * appear.
 */
#include "screens/pets/cvShiLingGeEquipMentDataSource.h"

#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"

namespace {

// The bag's pet equipment, released by the caller; null without a bag.
eng::Array* equipmentGoods() {
    cvBag* bag = cvPetScreens::Bag();
    return bag ? bag->GetGoodsItemArrayByType(2) : nullptr;
}

}  // namespace

cvShiLingGeEquipMentDataSource* cvShiLingGeEquipMentDataSource::create() {
    cvShiLingGeEquipMentDataSource* source = new cvShiLingGeEquipMentDataSource;
    source->autorelease();
    return source;
}

eng::Size cvShiLingGeEquipMentDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int cvShiLingGeEquipMentDataSource::numberOfCellsInTableView(eng::TableView*) {
    if (!mShown) return 0;
    eng::Array* goods = equipmentGoods();
    const unsigned int n = goods ? goods->count() : 0;
    if (goods) goods->release();
    // Rounds up so that a partly filled row still counts: 9 goods give (9 + 3) / 4 = 3 rows, and 0
    // give none.
    return (n + kSlotsPerRow - 1) / kSlotsPerRow;
}

eng::TableViewCell* cvShiLingGeEquipMentDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        for (int i = 0; i < kSlotsPerRow; ++i) {
            eng::Node* slot = cvPetScreens::ReadNode("cvItemSoltLayer");
            if (!slot) continue;
            const int w = static_cast<int>(slot->getContentSize().width);
            // Whole-number centres with kSlotGap between slots: a width of 120 gives x 60, 190,
            // 320 and 450.
            cvPetScreens::CentreAt(slot, eng::Point(static_cast<float>(w / 2 + i * (w + kSlotGap)), kCellHeight / 2.0f));
            cell->addChild(slot, 0, kSlotTag + i);
        }
    }
    // One array serves the whole row. It is released only after the loop, because the items taken
    // from it are used until then.
    eng::Array* goods = equipmentGoods();
    for (int i = 0; i < kSlotsPerRow; ++i) {
        auto* slot = dynamic_cast<cvItemSoltLayer*>(cell->getChildByTag(kSlotTag + i));
        if (!slot) continue;
        const unsigned int index = idx * kSlotsPerRow + static_cast<unsigned int>(i);
        // The bounds test must precede objectAtIndex. A missing bag, an index past the end and an
        // object of another type all give null, which hides the slot below.
        auto* item = goods && index < goods->count() ? dynamic_cast<cvGoodsItem*>(goods->objectAtIndex(index)) : nullptr;
        if (item) slot->ShowItem(item, true);
        // Set for both outcomes, since a reused slot may have been hidden by the row it showed
        // before.
        slot->setVisible(item != nullptr);
    }
    if (goods) goods->release();
    return cell;
}
