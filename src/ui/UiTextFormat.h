#pragma once
// A UI text used as a format: the text table's entry (a printf-style format
// such as "Buy it for %d gold?") filled with the arguments a screen gives.
// The table is data, so the format is checked before it is used: integer
// conversions (d i u o x X) take an integer, floating conversions (f F e E g
// G) a number (an integer is widened), "%s" a text; flags, width and
// precision are kept; length modifiers (h l ll) are ignored. A format may use
// fewer arguments than given. One that asks for more, for another kind, for
// a '*' width or for an unknown conversion is written to the log and shown as
// it stands.
#include <initializer_list>
#include <string>
#include <utility>

class UiFormatArg {
public:
    enum class Kind { Integer, Number, Text };
    UiFormatArg(int value) : mKind(Kind::Integer), mInteger(value) {}
    UiFormatArg(long long value) : mKind(Kind::Integer), mInteger(value) {}
    UiFormatArg(double value) : mKind(Kind::Number), mNumber(value) {}
    UiFormatArg(const char* value) : mKind(Kind::Text), mText(value ? value : "") {}
    UiFormatArg(std::string value) : mKind(Kind::Text), mText(std::move(value)) {}

    Kind kind() const { return mKind; }
    long long integer() const { return mInteger; }
    double number() const { return mKind == Kind::Integer ? static_cast<double>(mInteger) : mNumber; }
    const std::string& text() const { return mText; }

private:
    Kind mKind;
    long long mInteger = 0;
    double mNumber = 0.0;
    std::string mText;
};

// The format filled with the arguments, or the format itself when they do not fit.
std::string FormatUiText(const std::string& format, std::initializer_list<UiFormatArg> args);
// The UI text of the key, filled the same way; empty for a key the table lacks.
std::string FormatUiTextKey(const char* key, std::initializer_list<UiFormatArg> args);
