#pragma once
// The ranking's rows: the entries of one ranking type ordered by rank
// ascending (equal ranks keep their received order), the best on the top
// cell.
#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}

class cvRankDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr int kRowTag = 100;

    cvRankDataSource();
    ~cvRankDataSource() override;

    void LoadPlayerData(int type);
    eng::Array* GetEntries() const { return mEntries; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

private:
    eng::Array* mEntries = nullptr;
};
