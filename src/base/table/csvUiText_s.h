#pragma once
// One row of the UI text table: the text shown for a key.
#include <string>

struct csvUiText_s {
    std::string key;   // cell 0
    std::string text;  // cell 1
};
