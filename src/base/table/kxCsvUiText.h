#pragma once
// The UI text table: every text the game shows, by key ("UI_Login_InputUser",
// "RET_LOGIN_VERSION"). Texts may hold printf placeholders the caller fills.
#include <string>
#include <vector>

#include "base/table/csvUiText_s.h"
#include "base/table/kxCsvTable.h"

class kxCsvUiText : public kxCsvTable<std::string, csvUiText_s> {
public:
    static constexpr size_t kCellCount = 2;

    // The row of `key`; for a key the table lacks, a row whose key and text
    // are empty. Never null.
    const csvUiText_s* GetByID(const std::string& key) const;

    // Stores a row built from the cells (key, text) unless the key is present
    // or the cells are fewer than two; answers whether it was stored.
    bool SetData(std::vector<std::string>& cells);
};
