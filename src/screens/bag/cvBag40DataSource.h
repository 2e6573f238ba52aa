#pragma once
// The bag screen's grid: the items of one list mode, five to a row. The grid
// fills bottom-up (cell 0 is the lowest row), so cell i shows data row
// (rows - 1 - i) and data row 0, the first five items, is the top row. Each
// row cell holds five slots (tags 0 to 4); a slot's user data is the item it
// shows (a cvGoodsItem or a cvEquipItem, as an engine object) or null.
#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
class Node;
class Sprite;
class TableViewCell;
}  // namespace eng
class cvEquipItem;
class cvGoodsItem;

class cvBag40DataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    // List modes: the six tabs, then the fragments after a synthesis.
    enum {
        MODE_NONE = 0,
        MODE_CONSUMPTION = 1,
        MODE_FRAGMENT = 2,
        MODE_SOUL_JADE = 3,
        MODE_MATERIAL = 4,
        MODE_EQUIPMENT = 5,
        MODE_OTHER = 6,
        MODE_SYNTHESIS_RESULT = 7,
    };
    static constexpr int kColumns = 5;
    static constexpr float kRowWidth = 570.0f;
    static constexpr float kRowHeight = 125.0f;
    static constexpr const char* kSlotFrame = "40191291.png";
    static constexpr float kSlotScale = 0.47f;
    static constexpr float kSlotX = 60.0f;
    static constexpr float kSlotStep = 112.0f;
    static constexpr float kSlotY = 60.0f;
    static constexpr int kSlotBackTag = 1;
    static constexpr const char* kSlotBackFrame = "40191252.png";
    static constexpr float kSlotBackScale = 2.5531917f;
    static constexpr int kSelectTag = 88;
    static constexpr const char* kSelectFrame = "40192664.png";
    static constexpr float kSelectScale = 1.14f;
    static constexpr int kSelectZ = 8;
    static constexpr int kIconTag = 101;
    static constexpr const char* kFragmentMark = "40192640.png";
    static constexpr int kCountTag = 66;
    static constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";

    static cvBag40DataSource* create();
    ~cvBag40DataSource() override;

    // The quality frame of an item icon in a grid (the shared item frames:
    // scale 1, x 1.3 while the zone map is open).
    static void SetEquipBackBg(eng::Node* sprite, int quality);

    void SetData(int mode) { mListMode = mode; }
    int GetListMode() const { return mListMode; }
    // The items listed at the last reload, in bag order.
    eng::Array* GetItemArray() const { return mItemArray; }
    int GetRowCount() const { return mRowCount; }
    int GetColumns() const { return mColumns; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    // Lists the current mode's items afresh from the player's bag; ceil(n / 5) rows.
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    // Fills the five slots of a row cell with items 5r to 5r + 4.
    void UpdateCell(eng::TableViewCell* cell, int row);

    // Slot k (0 to 4) of a row cell, or null.
    static eng::Sprite* SlotOf(eng::Node* cell, int k);
    // The item a slot shows, or null.
    static eng::Ref* ItemOf(eng::Node* slot);

protected:
    cvBag40DataSource();

    static eng::TableViewCell* NewRowCell();
    static void ShowGoods(eng::Sprite* slot, eng::Sprite* icon, cvGoodsItem* goods);
    static void ShowEquipment(eng::Sprite* slot, eng::Sprite* icon, cvEquipItem* equipment);

    int mListMode = MODE_NONE;
    eng::Array* mItemArray = nullptr;
    int mColumns = kColumns;
    int mRowCount = 0;
};
