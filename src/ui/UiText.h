#pragma once
// The UI text of a key from the UI text table; empty for a key the table lacks.
#include <string>
#include <vector>

std::string UiText(const char* key);

// A text from data (a layout's or the text table's) that holds one integer
// conversion ("%d" or "%i"), with `value` in its place and "%%" as "%". A
// text with any other conversion, or with none or more than one, is not
// applied: the answer is the value alone, with one log line naming the text.
std::string UiFormatInt(const std::string& format, int value);

// One value for UiFormatValues: an integer ("%d" or "%i") or a text ("%s").
struct UiFormatValue {
    UiFormatValue(int number) : isText(false), text(std::to_string(number)) {}
    UiFormatValue(std::string value) : isText(true), text(std::move(value)) {}
    UiFormatValue(const char* value) : isText(true), text(value ? value : "") {}
    bool isText;
    std::string text;
};

// A text from data whose conversions are exactly the values' kinds, in
// order, with each value in its place and "%%" as "%". Any other text is not
// applied: the answer is the values joined by spaces, with one log line
// naming the text.
std::string UiFormatValues(const std::string& format, const std::vector<UiFormatValue>& values);
