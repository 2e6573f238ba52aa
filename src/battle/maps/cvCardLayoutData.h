#pragma once
// The formation screen's data: the pets' positions as the player's state
// holds them, the four pet lists of the list filter, the list's table data
// (two pets a cell) and the formation requests and answers.
#include <map>
#include <vector>

#include "engine/TableView.h"

class cvPet;

class cvCardLayoutData : public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 700.0f;
    static constexpr float kCellHeight = 155.0f;
    static constexpr int kPetsPerCell = 2;
    static constexpr int kRowTag = 100;  // rows 100 and 101 of a cell

    // The singleton, its position dictionary rebuilt from the player's pets.
    static cvCardLayoutData* ShareCardLayoutDataIns();
    static cvCardLayoutData* GetIns() { return ShareCardLayoutDataIns(); }
    // Deletes the singleton when it exists and forgets it.
    static void DestroyIns();
    static bool HasIns();
    ~cvCardLayoutData() override = default;

    // Position 1..9 -> pet id, from the pets' attribute 19.
    void GetPetsPosInfo();
    const std::map<int, int>& GetPositions() const { return mPositions; }
    // The four lists: 1 all, 2 first-row, 3 second-row, 4 third-row pets,
    // placed pets first and more stars first within each placement.
    void UpdatePetArray();
    const std::vector<int>& GetList(int type) const;
    void SetListType(int type) { mListType = type; }
    int GetListType() const { return mListType; }
    // The pet shown by row `row` (0, 1) of cell `cell`, 0 beyond the list.
    int PetAt(unsigned int cell, int row) const;

    // A formation request of one pet (position 0 takes it off).
    void pushChangeMsgAndSend(int position, int petId);
    // The server's answer: on the open formation screen the pet goes to its
    // position and the grid is rebuilt.
    void SetChangePet(bool ok, int petId);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvCardLayoutData() = default;

    std::map<int, int> mPositions;
    int mListType = 1;
    std::vector<int> mLists[4];
};
