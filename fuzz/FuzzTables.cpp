// libFuzzer target: any bytes as an XML data table, read as start-up reads
// each of the 30, then walked through the indexes and queries. The table read
// is the one the first record element names (a file of another table's
// records stores nothing, so reading all 30 would only repeat that); an input
// that names none is read as one of them chosen by its size. An input the
// table scanner takes must read the same to TinyXML-2, or the target stops.
// Its dictionary, tables.dict, holds the pieces of XML the scanner refuses or
// reads with care, so that mutations reach them.
#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ScannedDocumentCheck.h"
#include "base/table/CXmlReader.h"
#include "base/table/XmlTableScanner.h"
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

// The scanner takes only what TinyXML-2 reads the same way.
void CheckScanner(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    XmlTableScanner scanner;
    if (!scanner.Scan(bytes.data(), bytes.size())) return;
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    std::string difference = "TinyXML-2 refuses what the scanner took";
    if (doc.Parse(reinterpret_cast<const char*>(data), size) == tinyxml2::XML_SUCCESS) {
        difference = tablecheck::ScannedDifference(scanner, doc);
    }
    if (!difference.empty()) {
        std::fprintf(stderr, "fuzz_tables: %s\n", difference.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Prepare();
    CheckScanner(data, size);
    fuzz::WriteFile(fuzz::ResourceRoot() + "input.xml", data, size);
    const size_t count = sizeof kTables / sizeof kTables[0];
    std::string table = kTables[size % count];
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(data), size) == tinyxml2::XML_SUCCESS && doc.FirstChildElement()) {
        if (const tinyxml2::XMLElement* record = doc.FirstChildElement()->FirstChildElement()) {
            for (const char* name : kTables) {
                if (std::strcmp(record->Name(), name) == 0) table = name;
            }
        }
    }
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->Clear();
    reader->LoadConfigXML(table);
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
