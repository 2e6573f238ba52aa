#pragma once
// The pet chooser's list: the player's pets less an exclusion list, sorted by
// level or by star, two to a row. The chooser's table is made over its
// placeholder and fills from the top: row 0 is on top.
#include <vector>

#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}
class cvPet;

class cvShiLingChooseDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 620.0f;
    static constexpr float kCellHeight = 155.0f;
    static constexpr int kItemTag = 100;  // + 0, 1
    static constexpr int kSortByLevel = 1;
    static constexpr int kSortByStar = 2;

    static cvShiLingChooseDataSource* create();
    ~cvShiLingChooseDataSource() override;

    // Both orders put a pet first when it is greater on the first key that
    // differs, every key descending, the instance id last.
    static bool compByLv(const cvPet* a, const cvPet* b);
    static bool compByStar(const cvPet* a, const cvPet* b);

    void SortPet();
    int GetListCount() const { return 2; }
    void SetSortMode(int mode) { mSortMode = mode; }
    int GetSortMode() const { return mSortMode; }
    void SetPingBiList(const std::vector<int>& petIds) { mPingBiList = petIds; }
    const std::vector<int>& GetPingBiList() const { return mPingBiList; }
    void SetPingBiShangzhen(bool flag) { mMarkLineUp = flag; }
    bool GetPingBiShangzhen() const { return mMarkLineUp; }
    // The list of the sort mode.
    eng::Array* GetList() const;
    eng::Array* GetByLevel() const { return mByLevel; }
    eng::Array* GetByStar() const { return mByStar; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvShiLingChooseDataSource();

    eng::Array* mByLevel = nullptr;  // retained
    eng::Array* mByStar = nullptr;   // retained
    int mSortMode = kSortByLevel;
    std::vector<int> mPingBiList;
    bool mMarkLineUp = true;
};
