#pragma once
// The common shape of the three CSV tables: rows owned by the table in an
// ordered map by key (the first row of a key stays), and the column cursor
// that walks the cells while one row is filled.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/table/StringParsing.h"

template <class Key, class Row>
class kxCsvTable {
public:
    using Rows = std::map<Key, std::unique_ptr<Row>>;

    const Rows& GetAll() const { return mRows; }

protected:
    // Stores the row unless its key is present already; answers whether it was stored.
    bool Insert(const Key& key, std::unique_ptr<Row> row) { return mRows.emplace(key, std::move(row)).second; }

    const Row* Find(const Key& key) const {
        auto it = mRows.find(key);
        return it == mRows.end() ? nullptr : it->second.get();
    }

    // Cell readers at the column cursor; each moves the cursor one cell on.
    // A cell past the end reads as the empty text.
    const std::string& NextCell(const std::vector<std::string>& cells) {
        static const std::string empty;
        const std::string& cell = mCursor < cells.size() ? cells[mCursor] : empty;
        ++mCursor;
        return cell;
    }
    int NextInt(const std::vector<std::string>& cells) { return StringToInt(NextCell(cells)); }
    std::string NextString(const std::vector<std::string>& cells) { return NextCell(cells); }
    std::vector<int> NextIntList(const std::vector<std::string>& cells) {
        std::vector<int> out;
        StringToIntVec(NextCell(cells), '|', out);
        return out;
    }
    std::vector<std::string> NextStringList(const std::vector<std::string>& cells) {
        std::vector<std::string> out;
        StringToStringVec(NextCell(cells), '|', &out);
        return out;
    }

    size_t mCursor = 0;
    Rows mRows;
};
