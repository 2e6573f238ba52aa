// libFuzzer target: any bytes as each of the 30 XML data tables, read as
// start-up reads them, then walked through their indexes and queries.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "FuzzSupport.h"
#include "core/table/CXmlReader.h"
#include "engine/MessageBox.h"

namespace {

const char* const kTables[] = {
    "monster",      "pet",          "instance",           "chapter",  "birth",      "skill",        "goods",
    "level",        "fyscombine",   "product",            "pet_level", "serverlist", "serverlist_outer",
    "dialog",       "lottery",      "task",               "equipment", "tips",      "roleskills",   "trade_market",
    "mysterious_product", "combine", "sound",             "fqa",      "actors_name", "activity",    "star_chapter",
    "constellation", "glory_condition", "arena_reward",   "key_gift",
};

bool Prepare() {
    fuzz::QuietLogs();
    const std::string input = fuzz::ResourceRoot() + "input.xml";
    fuzz::WriteFile(input, nullptr, 0);
    for (const char* name : kTables) fuzz::Link(input, fuzz::ResourceRoot() + "data/xml/" + name + ".xml");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Prepare();
    (void)ready;
    fuzz::WriteFile(fuzz::ResourceRoot() + "input.xml", data, size);
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->Read();
    for (const auto& map : reader->GetWorldMapTableMap()) {
        std::vector<int> chapters;
        reader->GetChaptersListFromInstanceId(map.first, chapters);
        for (int chapter : chapters) {
            std::set<int> ids;
            reader->GetAllSkillId(chapter, ids);
            reader->GetAllMonsterIdFromTable(chapter, ids);
            for (int wave = 0; wave <= 3; ++wave) {
                reader->GetMonstersFromWave(chapter, wave, ids);
                reader->GetPetIdFromWave(chapter, wave, ids);
                reader->GetMonsterIdFromWave(chapter, wave, 1);
            }
        }
    }
    for (int index = -1; index <= reader->GetBirthMapTableCount(); ++index) reader->GetBirthMapTableIdByIndex(index);
    CXmlReader::DeleteInstance();
    eng::clearShownMessageBoxes();
    return 0;
}
