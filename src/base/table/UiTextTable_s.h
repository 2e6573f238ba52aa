#pragma once
// The record of the reader's own UI-text table, which is never filled: the
// game's texts come from the CSV UI text table (kxCsvUiText).
#include <string>

struct UiTextTable_s {
    int id = 0;
    std::string text;
};
