#pragma once
// The workshop's pet list: the player's pets two to a row, all of them (those
// in the line-up first, by formation position, the rest in the player's
// order) or those of one race (in the player's order).
#include <vector>

#include "engine/Ref.h"
#include "engine/TableView.h"

class cvShiLingListLineLayer;

class cvShilingHeChengDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 580.0f;
    static constexpr float kCellHeight = 110.0f;
    static constexpr int kRowTag = 100;  // + i: item i of a row

    // The list filters: all pets, then the race tabs.
    enum Filter { FILTER_NONE = 0, FILTER_ALL = 1, FILTER_GOD = 2, FILTER_HUMAN = 3, FILTER_DEMON = 4, FILTER_GHOST = 5 };

    static cvShilingHeChengDataSource* create();

    // Rebuilds the list for a filter (0 does nothing); the current pet becomes
    // the first listed pet (before sorting), or stays when none is listed.
    void ReloadData(int type);
    // The pet-table race a filter lists (0 for all).
    static int RaceOfFilter(int type);
    static int GetListCount() { return 2; }

    const std::vector<int>& GetPetIds() const { return mPetIds; }
    int GetCurrentPetId() const { return mCurrentPetId; }
    void SetCurrentPetId(int petId) { mCurrentPetId = petId; }
    int GetFilter() const { return mFilter; }
    // The row item showing the current pet, or null (not retained).
    cvShiLingListLineLayer* GetSelectedCell() const { return mSelectedCell; }
    void SetSelectedCell(cvShiLingListLineLayer* item) { mSelectedCell = item; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvShilingHeChengDataSource() = default;

    std::vector<int> mPetIds;
    int mCurrentPetId = 0;
    int mFilter = FILTER_NONE;
    cvShiLingListLineLayer* mSelectedCell = nullptr;
};
