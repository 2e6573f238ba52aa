/*
 * Keeps the current state as a row index into the table and moves it by table lookup, either on a
 * direct jump or when a callback in the row asks for it.
 */
#include "base/utils/kxState.h"

void kxState::ReSize(unsigned int n) {
    // Drops every earlier entry along with its callback.
    table_.assign(n, std::vector<kxState_s>(n));
    for (auto& row : table_) {
        for (unsigned int j = 0; j < n; ++j) row[j].target = static_cast<int>(j);
    }
}

bool kxState::JumpTo(int column) {
    // A current state left outside the table, as after shrinking it, has no row to jump from.
    if (current_ < 0 || current_ >= static_cast<int>(table_.size())) return false;
    const auto& row = table_[static_cast<size_t>(current_)];
    if (column < 0 || column >= static_cast<int>(row.size())) return false;
    const kxState_s& entry = row[static_cast<size_t>(column)];
    lastCallback_ = entry.callback;
    current_ = entry.target;
    return true;
}

bool kxState::Update() {
    if (current_ < 0 || current_ >= static_cast<int>(table_.size())) return true;
    // The copy keeps the loop and the running callback valid when that callback changes the table
    // through ReSize or SetEntry.
    std::vector<kxState_s> row = table_[static_cast<size_t>(current_)];
    for (size_t column = 0; column < row.size(); ++column) {
        if (!row[column].callback) continue;
        if (row[column].callback(this, current_, static_cast<int>(column)) != 0) JumpTo(static_cast<int>(column));
    }
    return true;
}

bool kxState::SetEntry(int row, int column, int target, kxState_s::Callback callback) {
    if (row < 0 || row >= static_cast<int>(table_.size())) return false;
    auto& r = table_[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(r.size())) return false;
    r[static_cast<size_t>(column)] = kxState_s{target, std::move(callback)};
    return true;
}
