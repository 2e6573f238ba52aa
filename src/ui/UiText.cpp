#include "ui/UiText.h"

#include "core/table/kxCsvMgr.h"
#include "engine/Log.h"

std::string UiText(const char* key) {
    if (!key) return std::string();
    const csvUiText_s* row = kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key);
    return row ? row->text : std::string();
}

std::string UiFormatInt(const std::string& format, int value) {
    std::string out;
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
        ++i;
    }
    if (conversions != 1) {
        eng::log("[WARN] text \"%s\" is not a format of one integer; the number is shown alone", format.c_str());
        return std::to_string(value);
    }
    return out;
}
