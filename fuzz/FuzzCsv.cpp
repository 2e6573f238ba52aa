// libFuzzer target: any bytes as each of the three CSV tables (skill,
// ui_text, sound_resource), loaded as start-up loads them, then looked up.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "base/table/kxCsvMgr.h"

namespace {

bool Prepare() {
    fuzz::QuietLogs();
    const std::string input = fuzz::ResourceRoot() + "input.csv";
    fuzz::WriteFile(input, nullptr, 0);
    for (const char* name : {"skill", "ui_text", "sound_resource"}) {
        fuzz::Link(input, fuzz::ResourceRoot() + "data/csv/" + name + ".csv");
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Prepare();
    fuzz::WriteFile(fuzz::ResourceRoot() + "input.csv", data, size);
    kxCsvMgr* csv = kxCsvMgr::GetInst();
    for (const auto& row : csv->GetCsvSkill()->GetAll()) csv->GetCsvSkill()->GetByID(row.first);
    for (const auto& row : csv->GetCsvUiText()->GetAll()) csv->GetCsvUiText()->GetByID(row.first);
    csv->GetCsvUiText()->GetByID("RET_NULL");
    for (const auto& row : csv->GetCsvSoundResource()->GetAll()) csv->GetCsvSoundResource()->GetByID(row.first);
    kxCsvMgr::DeleteInst();
    return 0;
}
