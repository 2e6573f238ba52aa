#pragma once
// The item picker popup of the fusion screen and the furnace: a list of
// materials of one sub-type (mode 0, in bag order), soul jades (mode 1, the
// highest level first) or free equipment (mode 2, the highest colour first),
// one cvDanyaoItemLayer row each. Equal items keep their bag order. A touch
// that reaches the popup outside its rows closes it when it ends.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
}

class cvDanyaoChooseLayer : public kxCcbControl, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/xuanzedanyaojiemian40.ccbi";
    static constexpr const char* kItemSheet = "img/ui/daoju/daoju40.plist";
    static constexpr int kRowTag = 10;
    static constexpr float kCellWidth = 395.0f;
    static constexpr float kCellHeight = 100.0f;

    static cvDanyaoChooseLayer* create();
    ~cvDanyaoChooseLayer() override;
    // Claims touches at priority 0, swallowing.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The item sheet, and the list over mNodeScrollView.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Lists the items of a type (0 materials of the sub-type, 1 soul jades, 2
    // equipment) with its caption; an empty list stops there. Then the open
    // furnace shows its slot icons and the list is reloaded.
    void ShowListByType(int type, int subType);
    void OnCloseUI();

    int getItemNum() const { return mItemNum; }
    void setItemNum(int count) { mItemNum = count; }
    int GetMode() const { return mMode; }
    eng::Array* GetItems() const { return mItems; }
    eng::TableView* GetTableView() const { return mTableView; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    // Larger-first orders of the two sorted lists.
    static bool compByHunyuLv(eng::Ref* a, eng::Ref* b);
    static bool compByEquipColor(eng::Ref* a, eng::Ref* b);
    void SortHunyu();
    void SortEquip();

    eng::Node* mNodeScrollView = nullptr;
    eng::Node* mNodeDanyao = nullptr;
    eng::Node* mNodeEquipment = nullptr;
    eng::Node* mNodeHunyu = nullptr;
    eng::Node* mNodeVisible = nullptr;

protected:
    cvDanyaoChooseLayer() = default;
    // Appends the array's items sorted (stably) by the order, larger first.
    void AppendSorted(eng::Array* source, bool (*larger)(eng::Ref*, eng::Ref*));

    int mMode = 0;
    eng::Array* mItems = nullptr;  // retained
    int mItemNum = 0;
    eng::TableView* mTableView = nullptr;  // retained; a child of mNodeScrollView
};

class cvDanyaoChooseLayerLoader : public kxScreenLoader<cvDanyaoChooseLayer, cvDanyaoChooseLayerLoader> {};
