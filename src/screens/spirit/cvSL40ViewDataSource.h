#pragma once
// The spirit hall's portrait list: the player's pets in display order
// (formation first, then by star, highest first, ties in list order), one
// portrait cell each. The hall's table is made over its placeholder, so it
// fills from the top: cell i shows pet i.
#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}

class cvSL40ViewDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 95.0f;
    static constexpr float kCellHeight = 98.0f;

    static cvSL40ViewDataSource* create();
    ~cvSL40ViewDataSource() override;

    // Orders the player's pets anew.
    void SetPetsData();
    eng::Array* GetPetArray() const { return mPetArray; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvSL40ViewDataSource();

    eng::Array* mPetArray = nullptr;  // retained
};
