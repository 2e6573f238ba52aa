#pragma once
// The reward tables of the star chapter screen: the normal and the glory
// list, each a horizontal table whose cells show one reward icon.
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}

// The icons of one reward list, one cell each.
class cvStarRewardSource : public eng::Ref, public eng::TableViewDataSource {
public:
    ~cvStarRewardSource() override;
    // The source's icons become the array's, up to its first null entry.
    void ShowIcons(eng::Array* icons);
    eng::Array* GetIcons() const { return mIcons; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    // A reused cell is emptied; the icon of the index joins it (z 1, tag 88)
    // at its centre, taken from where it was before.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    static constexpr int kIconTag = 88;

protected:
    explicit cvStarRewardSource(const eng::Size& cellSize);

    eng::Size mCellSize;
    eng::Array* mIcons = nullptr;
};

// The normal rewards: cells of 130 x 60.
class cvFubenRewardDataSource : public cvStarRewardSource {
public:
    static cvFubenRewardDataSource* create();
    void ShowRewardArr(eng::Array* icons) { ShowIcons(icons); }

protected:
    cvFubenRewardDataSource() : cvStarRewardSource(eng::Size(130.0f, 60.0f)) {}
};

// The glory rewards: cells of 130 x 110.
class cvFubenRYRewardDataSource : public cvStarRewardSource {
public:
    static cvFubenRYRewardDataSource* create();
    void ShowContentArr(eng::Array* icons) { ShowIcons(icons); }

protected:
    cvFubenRYRewardDataSource() : cvStarRewardSource(eng::Size(130.0f, 110.0f)) {}
};

// The two tables add no behaviour to the engine's table view.
class cvFubenRewardTableView {
public:
    static eng::TableView* create(eng::TableViewDataSource* source, const eng::Size& size) {
        return eng::TableView::create(source, size);
    }
};
class cvFubenRYRewardTableView {
public:
    static eng::TableView* create(eng::TableViewDataSource* source, const eng::Size& size) {
        return eng::TableView::create(source, size);
    }
};
