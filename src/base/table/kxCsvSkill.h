#pragma once
// The CSV skill table: skill rows by id (names, levels, mana costs, cool times).
#include <string>
#include <vector>

#include "base/table/csvSkill_s.h"
#include "base/table/kxCsvTable.h"

class kxCsvSkill : public kxCsvTable<int, csvSkill_s> {
public:
    static constexpr size_t kCellCount = csvSkill_s::kCellCount;

    // The row of `id`, or null.
    const csvSkill_s* GetByID(int id) const { return Find(id); }

    // Stores a row built from the 37 cells unless the id is present or the
    // cells are fewer than 37; answers whether it was stored.
    bool SetData(std::vector<std::string>& cells);
};
