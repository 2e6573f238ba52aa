#pragma once
// The trade market's grid of the player's own items that the market takes,
// three to a row. The grid fills bottom-up (cell 0 is the lowest row), so
// cell i shows data row (rows - 1 - i) and the first three items are the top
// row. Each row holds three item sprites (tags 0 to 2); an item sprite's user
// data is the item it shows (a cvGoodsItem or a cvEquipItem) or null, and it
// carries a hidden selection mark (tag kMarkTag).
#include "engine/Ref.h"
#include "engine/TableView.h"
#include "screens/bag/cvBagGridTableView.h"

namespace eng {
class Array;
class Sprite;
}  // namespace eng
class cvEquipItem;
class cvGoodsItem;

class cvItemDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr int kColumns = 3;
    static constexpr float kRowWidth = 500.0f;
    static constexpr float kRowHeight = 125.0f;
    static constexpr const char* kSlotFrame = "40191291.png";
    static constexpr float kSlotScale = 0.47f;
    static constexpr float kSlotStep = 120.0f;
    static constexpr float kSlotX = 60.0f;
    static constexpr float kSlotY = 60.0f;
    static constexpr int kEmptyTag = 1;
    static constexpr const char* kEmptyFrame = "40191252.png";
    static constexpr float kInnerScale = 2.553192f;
    static constexpr int kMarkTag = 88;
    static constexpr const char* kMarkFrame = "40192664.png";
    static constexpr int kIconTag = 101;
    static constexpr const char* kFragmentMark = "40192640.png";
    static constexpr int kCountTag = 66;
    static constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";

    static cvItemDataSource* create();
    ~cvItemDataSource() override;

    // The items shown (retained); null shows none.
    void SetItems(eng::Array* items);
    eng::Array* GetItems() const { return mItems; }
    int GetRowCount() const;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    // Fills the three item sprites of a row cell with items 3r to 3r + 2.
    void UpdateCell(eng::TableViewCell* cell, int row);

    // Item sprite c (0 to 2) of a row cell, or null.
    static eng::Sprite* ItemSprite(eng::Node* cell, int column);
    // The item an item sprite shows, while the grid lists it; else null.
    eng::Ref* ItemOf(eng::Node* itemSprite) const;

protected:
    cvItemDataSource();

    static eng::TableViewCell* NewRow();
    static void ShowGoods(eng::Sprite* icon, cvGoodsItem* goods);
    static void ShowEquipment(eng::Sprite* icon, cvEquipItem* equipment);

    eng::Array* mItems = nullptr;
};

// The grid's table: the bag's grid view. A touch that ends on the row it
// began on, inside the grid, reaches the delegate with the touch lent to the
// row as its user data for the call.
using cvStockItemGridTableView = cvBagGridTableView;
