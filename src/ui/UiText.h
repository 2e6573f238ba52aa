#pragma once
// The UI text of a key from the UI text table; empty for a key the table lacks.
#include <string>

std::string UiText(const char* key);
