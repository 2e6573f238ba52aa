#pragma once
// Fills a printf-style text that comes from data (the UI text table or a
// layout) with the game's numbers and names, without handing the text to the
// C library: "%d", "%i" and "%s" each take the next value, shown as text
// (numbers in decimal); "%%" is "%". A conversion with no value left, or of
// any other kind, stays as it is written; values left over are not shown.
#include <string>
#include <vector>

class TextFormat {
public:
    // One value, a number or a text (made implicitly, so that a call lists
    // its values as Format(text, {stamina, maxStamina})).
    struct Value {
        Value(int number) : text(std::to_string(number)) {}
        Value(const std::string& value) : text(value) {}
        Value(const char* value) : text(value ? value : "") {}
        std::string text;
    };

    static std::string Format(const std::string& format, const std::vector<Value>& values);
};
