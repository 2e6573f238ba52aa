#pragma once
// The districts of the first-generation server list as a table: one cell per
// district, each a district row ("data/ccb/sever_line.ccbi") labelled with the
// first and last server number of its district.
#include <string>

#include "engine/TableView.h"

class ServerLineLayer;

class ServerGridDataSource : public eng::TableViewDataSource {
public:
    static constexpr const char* kRowLayout = "data/ccb/sever_line.ccbi";
    static constexpr int kRowTag = 10;
    static constexpr float kCellWidth = 330.0f;
    static constexpr float kCellHeight = 80.0f;

    explicit ServerGridDataSource(int pageCount) : mPageCount(pageCount) {}

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    // The district row of a cell, or null.
    static ServerLineLayer* FindGridFromCell(eng::TableViewCell* cell);
    // "UI_Server_District" with the first and the last server number of district i.
    std::string getLabelStr(int i) const;

    int getCountPerPage() const { return mCountPerPage; }
    void setCountPerPage(int count) { mCountPerPage = count; }
    int getPageCount() const { return mPageCount; }

private:
    int mPageCount = 0;
    int mCountPerPage = 1;
};
