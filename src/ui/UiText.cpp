/*
 * Looks up texts and fills values into formats that come from data, without printf. Both
 * formatters build the result while they check the format, and drop it for the bare values when
 * the whole does not match.
 */
#include "ui/UiText.h"

#include "base/table/kxCsvMgr.h"
#include "engine/Log.h"

std::string UiText(const char* key) {
    if (!key) return std::string();
    const csvUiText_s* row = kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key);
    return row ? row->text : std::string();
}

std::string UiFormatInt(const std::string& format, int value) {
    std::string out;
    // -1 marks an unknown conversion or a '%' at the very end, so the one test against 1 below
    // rejects -1, 0 and 2 alike.
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (next == '%') {
            out += '%';
        } else if (next == 'd' || next == 'i') {
            out += std::to_string(value);
            ++conversions;
        } else {
            conversions = -1;
            break;
        }
        // Steps over the second character of the pair: "%d%%" with 5 gives "5%".
        ++i;
    }
    if (conversions != 1) {
        eng::log("[WARN] text \"%s\" is not a format of one integer; the number is shown alone", format.c_str());
        return std::to_string(value);
    }
    return out;
}

std::string UiFormatValues(const std::string& format, const std::vector<UiFormatValue>& values) {
    std::string out;
    size_t used = 0;
    bool matches = true;
    for (size_t i = 0; i < format.size() && matches; ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        ++i;
        if (next == '%') {
            out += '%';
            continue;
        }
        const bool number = next == 'd' || next == 'i';
        // The count is tested before values[used] is read, as the format may ask for more than it
        // gets.
        matches = (number || next == 's') && used < values.size() && values[used].isText == !number;
        if (matches) out += values[used++].text;
    }
    // A value left over is a mismatch too.
    if (matches && used == values.size()) return out;
    eng::log("[WARN] text \"%s\" does not format the values it is given; they are shown alone", format.c_str());
    std::string joined;
    for (const UiFormatValue& value : values) joined += (joined.empty() ? "" : " ") + value.text;
    return joined;
}
