/*
 * Feeds the table with rows of three item slots and draws the icon, quality frame and count of the
 * item in each slot. The table asks for a row, a recycled or newly built one is taken, and
 * UpdateCell fills it from mItems. NewRow makes the parts that stay with a row, while the icon is
 * rebuilt on each fill. Each slot keeps a pointer to its item, which ItemOf turns back into an
 * item for touch handling. After SetItems the table has to be reloaded, because the source does
 * not notify it.
 */
#include "screens/market/cvStockItemGrid.h"

#include <string>

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/LabelAtlas.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/widget/cvItemQualityFrame.h"

namespace {

eng::SpriteFrame* frameNamed(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A sprite of the frame, or an empty one when its sheet is not loaded.
eng::Sprite* spriteOf(const std::string& frameName) {
    eng::SpriteFrame* frame = frameNamed(frameName);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : eng::Sprite::create();
}

// Children are placed in the slot's own unscaled coordinates, so the plain content size gives the
// centre whatever scale the slot has.
eng::Point centreOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return eng::Point(size.width / 2.0f, size.height / 2.0f);
}

}  // namespace

cvItemDataSource* cvItemDataSource::create() {
    cvItemDataSource* source = new cvItemDataSource;
    source->autorelease();
    return source;
}

cvItemDataSource::cvItemDataSource() : mItems(eng::Array::create()) { mItems->retain(); }

cvItemDataSource::~cvItemDataSource() { eng::releaseAndClear(mItems); }

// A null list becomes an empty array, so mItems is never null and its count can be read without a
// check.
void cvItemDataSource::SetItems(eng::Array* items) { eng::assignRetained(mItems, items ? items : eng::Array::create()); }

int cvItemDataSource::GetRowCount() const {
    // Rounds up so a partly filled row still counts: 7 items give (7 + 2) / 3 = 3 rows, and 0
    // items give 2 / 3 = 0.
    return static_cast<int>((mItems->count() + kColumns - 1) / kColumns);
}

eng::Size cvItemDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kRowWidth, kRowHeight);
}

unsigned int cvItemDataSource::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned int>(GetRowCount());
}

eng::TableViewCell* cvItemDataSource::NewRow() {
    eng::TableViewCell* row = eng::TableViewCell::create();
    for (int c = 0; c < kColumns; ++c) {
        eng::Sprite* item = spriteOf(kSlotFrame);
        item->setScale(kSlotScale);
        // Columns 0, 1 and 2 land at x = 60, 180 and 300. The column number is also the child tag
        // that ItemSprite looks up.
        item->setPosition(static_cast<float>(c) * kSlotStep + kSlotX, kSlotY);
        row->addChild(item, 0, c);
        eng::Sprite* empty = spriteOf(kEmptyFrame);
        empty->setPosition(centreOf(item));
        // Undoes the slot's shrinking for what lies inside it: 0.47 * 2.553192 is about 1.2, so
        // inner pictures appear at 1.2 times their own size.
        empty->setScale(kInnerScale);
        item->addChild(empty, 0, kEmptyTag);
        eng::SpriteFrame* markFrame = frameNamed(kMarkFrame);
        eng::NineSliceSprite* mark =
            markFrame ? eng::NineSliceSprite::createWithSpriteFrame(markFrame) : eng::NineSliceSprite::create();
        mark->setPreferredSize(item->getContentSize());
        // The mark is sized to the slot and then enlarged, so it reaches about 7 percent past each
        // edge. Its z-order of 8 keeps it above the icon, which is added later at 0.
        mark->setScale(mark->getScale() * 1.14f);
        mark->setPosition(centreOf(item));
        mark->setVisible(false);
        item->addChild(mark, 8, kMarkTag);
    }
    return row;
}

eng::TableViewCell* cvItemDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* row = table->dequeueCell();
    if (!row) row = NewRow();
    // With 7 items in 3 rows, idx 0 gets row 2, which holds item 6 alone, and idx 2 gets row 0
    // with items 0 to 2.
    UpdateCell(row, GetRowCount() - static_cast<int>(idx) - 1);
    return row;
}

eng::Sprite* cvItemDataSource::ItemSprite(eng::Node* cell, int column) {
    return cell ? dynamic_cast<eng::Sprite*>(cell->getChildByTag(column)) : nullptr;
}

eng::Ref* cvItemDataSource::ItemOf(eng::Node* itemSprite) const {
    eng::Ref* item = itemSprite ? static_cast<eng::Ref*>(itemSprite->getUserData()) : nullptr;
    // A row may still hold a pointer from an earlier list, so the pointer is handed out only while
    // the current array contains it.
    return item && mItems->containsObject(item) ? item : nullptr;
}

void cvItemDataSource::UpdateCell(eng::TableViewCell* cell, int row) {
    for (int c = 0; c < kColumns; ++c) {
        eng::Sprite* item = ItemSprite(cell, c);
        if (!item) continue;
        const unsigned int i = static_cast<unsigned int>(row * kColumns + c);
        // Covers the unused end of the last row: with 7 items, row 2 column 1 is index 7 and is
        // hidden. Clearing the user data stops a recycled slot from reporting its former item.
        if (row < 0 || i >= mItems->count()) {
            item->setVisible(false);
            item->setUserData(nullptr);
            continue;
        }
        item->setVisible(true);
        // A recycled slot still has the icon of its last item; without this, icons would pile up
        // under the same tag.
        item->removeChildByTag(kIconTag);
        eng::Ref* shown = mItems->objectAtIndex(i);
        item->setUserData(shown);
        eng::Sprite* icon = eng::Sprite::create();
        if (auto* goods = dynamic_cast<cvGoodsItem*>(shown)) {
            ShowGoods(icon, goods);
        } else if (auto* equipment = dynamic_cast<cvEquipItem*>(shown)) {
            ShowEquipment(icon, equipment);
        }
        icon->setPosition(centreOf(item));
        // Multiplies instead of setting, because ShowGoods may already have shrunk the icon: 0.8 *
        // 2.553192 is about 2.04.
        icon->setScale(icon->getScale() * kInnerScale);
        item->addChild(icon, 0, kIconTag);
        if (eng::Node* empty = item->getChildByTag(kEmptyTag)) empty->setVisible(false);
    }
}

// Without a table record the icon stays an empty sprite. The picture is set before the mark and
// the count, since both are placed from the icon's content size.
void cvItemDataSource::ShowGoods(eng::Sprite* icon, cvGoodsItem* goods) {
    const GoodsTable_s* record = goods->GetGoodsLocalData();
    if (!record) return;
    if (eng::SpriteFrame* frame = frameNamed(record->resource + ".png")) icon->setDisplayFrame(frame);
    eng::Sprite* ring = cvItemQualityFrame::AddGridFrame(icon, record->star);
    if (record->type == 2) {
        icon->setScale(icon->getScale() * 0.8f);
        if (eng::SpriteFrame* markFrame = frameNamed(kFragmentMark)) {
            eng::Sprite* mark = eng::Sprite::createWithSpriteFrame(markFrame);
            const eng::Size& size = icon->getContentSize();
            mark->setPosition(size.width - 15.0f, size.height - 15.0f);
            icon->addChild(mark);
        }
        if (ring) ring->setScale(ring->getScale() * 1.3f);
    } else if (ring) {
        ring->setScale(ring->getScale() * 1.05f);
    }
    icon->removeChildByTag(kCountTag);
    // The sheet is cut into cells of 45 by 65 that start at the character 0; scaled by 0.36, a
    // digit is about 16 by 23 in the icon's units.
    eng::LabelAtlas* count = eng::LabelAtlas::create("0", kCountDigits, 45, 65, '0');
    if (!count) count = eng::LabelAtlas::create();  // the digit sheet is missing: the count stays readable
    count->setScale(count->getScale() * 0.36f);
    count->setAnchorPoint(eng::Point(0.0f, 0.5f));
    const eng::Size& size = icon->getContentSize();
    // Sits near the lower left corner: an icon of 90 by 90 puts the count's left middle at (1,
    // 12).
    count->setPosition(size.width / 6.0f - 14.0f, size.height / 6.0f - 3.0f);
    count->setString(std::to_string(goods->GetCount()));
    icon->addChild(count, 1, kCountTag);
}

// Equipment takes its frame from equipment_color instead of star and shows no count.
void cvItemDataSource::ShowEquipment(eng::Sprite* icon, cvEquipItem* equipment) {
    const EquipmentTable_s* record = equipment->GetLocalInfo();
    if (!record) return;
    if (eng::SpriteFrame* frame = frameNamed(record->resource + ".png")) icon->setDisplayFrame(frame);
    cvItemQualityFrame::AddGridFrame(icon, record->equipment_color);
}
