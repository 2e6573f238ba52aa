/*
 * Turns the player's bag into table rows for the grid. Each reload asks for the row count, and
 * that call refills the item array from the bag for the current list mode; the cells drawn
 * afterwards read that array and the row count, so the count must come first. A cell is taken from
 * the table's spare ones or built once with empty slots, then filled in place. Touch and tutorial
 * code later finds the item again through the slot's user data.
 */
#include "screens/bag/cvBag40DataSource.h"

#include <string>

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/LabelAtlas.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

// The items a list mode shows, taken afresh from the bag; null for none.
eng::Array* ItemsOfMode(cvBag* bag, int mode) {
    if (!bag) return nullptr;
    // GetGoodsItemArrayByType hands its array over retained.
    auto goodsOfType = [bag](int type) {
        eng::Array* array = bag->GetGoodsItemArrayByType(type);
        // Balances the retain that comes with the array, so the modes served here leak nothing;
        // the two getters called directly below are passed on as they come.
        if (array) array->autorelease();
        return array;
    };
    switch (mode) {
        case cvBag40DataSource::MODE_CONSUMPTION: return goodsOfType(1);
        // The list after a synthesis has the same content as the fragment tab and differs only in
        // its mode number.
        case cvBag40DataSource::MODE_FRAGMENT:
        case cvBag40DataSource::MODE_SYNTHESIS_RESULT: return goodsOfType(2);
        case cvBag40DataSource::MODE_SOUL_JADE: return bag->GetHunyuArrayButNumNoZero();
        case cvBag40DataSource::MODE_MATERIAL: return goodsOfType(4);
        case cvBag40DataSource::MODE_EQUIPMENT: return bag->GetUnUsedEquipmentArray();
        // From here mode and goods type part ways: mode 5 is equipment, so mode 6 lists goods type
        // 5.
        case cvBag40DataSource::MODE_OTHER: return goodsOfType(5);
        default: return nullptr;
    }
}

}  // namespace

cvBag40DataSource::cvBag40DataSource() {
    mItemArray = eng::Array::create();
    // create() hands out an autoreleased array, so this retain keeps it until the destructor. The
    // array is emptied and refilled, not replaced.
    mItemArray->retain();
}

cvBag40DataSource::~cvBag40DataSource() { eng::releaseAndClear(mItemArray); }

// The source comes back autoreleased; a caller that keeps it has to retain it.
cvBag40DataSource* cvBag40DataSource::create() {
    cvBag40DataSource* source = new cvBag40DataSource;
    source->autorelease();
    return source;
}

void cvBag40DataSource::SetEquipBackBg(eng::Node* sprite, int quality) { cvItemQualityFrame::AddGridFrame(sprite, quality); }

eng::Size cvBag40DataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kRowWidth, kRowHeight);
}

unsigned int cvBag40DataSource::numberOfCellsInTableView(eng::TableView*) {
    mItemArray->removeAllObjects();
    if (eng::Array* items = ItemsOfMode(cvItemScreens::PlayerBag(), mListMode)) mItemArray->addObjectsFromArray(items);
    const int n = static_cast<int>(mItemArray->count());
    // Rounds up without floating point: 11 items give (11 + 4) / 5 = 3 rows, 10 give 2, and an
    // empty or absent bag gives 0.
    mRowCount = (n + mColumns - 1) / mColumns;
    return static_cast<unsigned int>(mRowCount);
}

eng::TableViewCell* cvBag40DataSource::NewRowCell() {
    eng::TableViewCell* cell = eng::TableViewCell::create();
    for (int k = 0; k < kColumns; ++k) {
        eng::Sprite* slot = cvLoadCardResource::CreateSprite(kSlotFrame);
        slot->setScale(kSlotScale);
        slot->setPosition(kSlotX + kSlotStep * static_cast<float>(k), kSlotY);
        // The column number doubles as the child tag, which is how SlotOf finds the slot again.
        cell->addChild(slot, 0, k);
        const eng::Size& size = slot->getContentSize();
        const eng::Point centre(size.width / 2.0f, size.height / 2.0f);

        eng::Sprite* back = cvLoadCardResource::CreateSprite(kSlotBackFrame);
        back->setPosition(centre);
        back->setScale(kSlotBackScale);
        slot->addChild(back, 0, kSlotBackTag);

        eng::NineSliceSprite* mark = eng::NineSliceSprite::createWithSpriteFrameName(kSelectFrame);
        // An empty sprite stands in when the frame can't be made, so the lines below and the
        // lookups by kSelectTag still have a node.
        if (!mark) mark = eng::NineSliceSprite::create();
        mark->setContentSize(size);
        mark->setScale(mark->getScale() * kSelectScale);
        mark->setPosition(centre);
        mark->setVisible(false);
        slot->addChild(mark, kSelectZ, kSelectTag);
    }
    return cell;
}

eng::TableViewCell* cvBag40DataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = NewRowCell();
    // Flips the order: with 3 rows, cell 0 takes data row 2 and cell 2 takes data row 0.
    UpdateCell(cell, mRowCount - 1 - static_cast<int>(idx));
    return cell;
}

eng::Sprite* cvBag40DataSource::SlotOf(eng::Node* cell, int k) {
    return cell ? dynamic_cast<eng::Sprite*>(cell->getChildByTag(k)) : nullptr;
}

eng::Ref* cvBag40DataSource::ItemOf(eng::Node* slot) {
    // The cast is unchecked, so whatever is stored in a slot must go in as an eng::Ref pointer, as
    // UpdateCell does.
    return slot ? static_cast<eng::Ref*>(slot->getUserData()) : nullptr;
}

void cvBag40DataSource::UpdateCell(eng::TableViewCell* cell, int row) {
    const int count = static_cast<int>(mItemArray->count());
    for (int k = 0; k < kColumns; ++k) {
        eng::Sprite* slot = SlotOf(cell, k);
        if (!slot) continue;
        if (eng::Node* back = slot->getChildByTag(kSlotBackTag)) back->setVisible(false);
        const int i = row * kColumns + k;
        // With 12 items, row 2 covers indices 10 to 14: the first two slots are filled and the
        // last three hidden.
        if (row < 0 || i >= count) {
            slot->setVisible(false);
            // A reused cell may still carry an earlier item here; clearing it keeps ItemOf from
            // reporting an item for a hidden slot.
            slot->setUserData(nullptr);
            continue;
        }
        slot->setVisible(true);
        // A reused slot still has its previous icon. Frame, count and fragment mark are children
        // of the icon, so they go with it.
        slot->removeChildByTag(kIconTag);
        eng::Sprite* icon = eng::Sprite::create();
        const eng::Size& size = slot->getContentSize();
        icon->setPosition(size.width / 2.0f, size.height / 2.0f);
        slot->addChild(icon, 0, kIconTag);

        eng::Ref* item = mItemArray->objectAtIndex(static_cast<unsigned int>(i));
        slot->setUserData(item);
        cvGoodsItem* goods = dynamic_cast<cvGoodsItem*>(item);
        cvEquipItem* equipment = dynamic_cast<cvEquipItem*>(item);
        if (goods) ShowGoods(slot, icon, goods);
        if (equipment) ShowEquipment(slot, icon, equipment);

        // The icon fills the slot's width; the slot's own scale applies on top.
        const float iconWidth = icon->getContentSize().width;
        // Has to follow ShowGoods or ShowEquipment, which give the icon its picture and so its
        // width. An icon left empty for want of a table record has no width to divide by.
        if (iconWidth > 0.0f) icon->setScale(size.width / iconWidth);
        if (goods && goods->GetGoodsType() == 2) icon->setScale(icon->getScale() * 0.931f);
        if (goods && goods->GetGoodsType() == 3) icon->setScale(icon->getScale() * 0.92f);
    }
}

void cvBag40DataSource::ShowGoods(eng::Sprite*, eng::Sprite* icon, cvGoodsItem* goods) {
    const GoodsTable_s* record = goods->GetGoodsLocalData();
    if (!record) return;
    cvLoadCardResource::ShowFrame(icon, record->resource + ".png");
    SetEquipBackBg(icon, record->star);
    const bool fragment = goods->GetGoodsType() == 2;
    if (eng::Node* frame = icon->getChildByTag(cvItemQualityFrame::kFrameTag)) {
        // The frame exists only after SetEquipBackBg. Fragments of sub-type 1 get the wider 1.3,
        // all other goods 1.08.
        frame->setScale(frame->getScale() * (fragment && record->sub_type == 1 ? 1.3f : 1.08f));
    }
    // Read after ShowFrame, so the mark and the number are placed in the picture's own units and
    // shrink or grow with the icon.
    const eng::Size& size = icon->getContentSize();
    if (fragment) {
        eng::Sprite* mark = cvLoadCardResource::CreateSprite(kFragmentMark);
        mark->setPosition(size.width - 15.0f, size.height - 15.0f);
        icon->addChild(mark);
    }
    if (eng::LabelAtlas* number = eng::LabelAtlas::create("0", kCountDigits, 45, 65, '0')) {
        number->setScale(number->getScale() * 0.36f);
        number->setAnchorPoint(eng::Point(0.0f, 0.5f));
        number->setPosition(size.width / 6.0f - 10.0f, size.height / 6.0f);
        number->setString(std::to_string(goods->GetCount()));
        icon->addChild(number, 1, kCountTag);
    }
}

// Works like ShowGoods but adds no number.
void cvBag40DataSource::ShowEquipment(eng::Sprite*, eng::Sprite* icon, cvEquipItem* equipment) {
    const EquipmentTable_s* record = equipment->GetLocalInfo();
    if (!record) return;
    cvLoadCardResource::ShowFrame(icon, record->resource + ".png");
    SetEquipBackBg(icon, record->equipment_color);
}
