/*
 * Builds text rows and answers a lookup for an absent key with one shared empty row, so callers
 * need no null test.
 */
#include "base/table/kxCsvUiText.h"

#include <memory>

const csvUiText_s* kxCsvUiText::GetByID(const std::string& key) const {
    static const csvUiText_s missing;
    const csvUiText_s* row = Find(key);
    return row ? row : &missing;
}

bool kxCsvUiText::SetData(std::vector<std::string>& cells) {
    if (cells.size() < kCellCount) return false;
    auto row = std::make_unique<csvUiText_s>();
    mCursor = 0;
    row->key = NextString(cells);
    row->text = NextString(cells);
    // A copy, since the row is moved away below.
    std::string key = row->key;
    return Insert(key, std::move(row));
}
