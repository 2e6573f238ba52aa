/*
 * Builds a sound row cell by cell and copies its id out before the row is moved into the table.
 */
#include "base/table/kxCsvSoundResource.h"

#include <memory>

bool kxCsvSoundResource::SetData(std::vector<std::string>& cells) {
    if (cells.size() < kCellCount) return false;
    auto row = std::make_unique<csvSoundResource_s>();
    mCursor = 0;
    row->id = NextInt(cells);
    row->path = NextString(cells);
    int id = row->id;
    return Insert(id, std::move(row));
}
