#pragma once
// The UI text of a key from the UI text table; empty for a key the table lacks.
#include <string>

std::string UiText(const char* key);

// A text from data (a layout's or the text table's) that holds one integer
// conversion ("%d" or "%i"), with `value` in its place and "%%" as "%". A
// text with any other conversion, or with none or more than one, is not
// applied: the answer is the value alone, with one log line naming the text.
std::string UiFormatInt(const std::string& format, int value);
