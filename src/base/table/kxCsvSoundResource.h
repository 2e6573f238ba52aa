#pragma once
// The background-music table: music file by id.
#include <string>
#include <vector>

#include "base/table/csvSoundResource_s.h"
#include "base/table/kxCsvTable.h"

class kxCsvSoundResource : public kxCsvTable<int, csvSoundResource_s> {
public:
    static constexpr size_t kCellCount = 2;

    // The row of `id`, or null.
    const csvSoundResource_s* GetByID(int id) const { return Find(id); }

    // Stores a row built from the cells (id, path) unless the id is present or
    // the cells are fewer than two; answers whether it was stored.
    bool SetData(std::vector<std::string>& cells);
};
