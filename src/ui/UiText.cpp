#include "ui/UiText.h"

#include "core/table/kxCsvMgr.h"

std::string UiText(const char* key) {
    if (!key) return std::string();
    const csvUiText_s* row = kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key);
    return row ? row->text : std::string();
}
