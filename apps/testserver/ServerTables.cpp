/*
 * Reads the test server's tables from XML files into maps keyed by record id. Load checks for the
 * folder, runs one shared loader for each table and then takes the version number from config.xml.
 * Trouble inside a table is logged and does not stop the others, so a caller that needs a certain
 * record must still check that it is there.
 */
#include "ServerTables.h"

#include <tinyxml2.h>

#include <sys/stat.h>

#include <vector>

#include "core/table/XmlFieldList.h"

namespace testserver {

namespace {

// stat follows symbolic links, so a link to a folder counts as one.
bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads the records named `name` under the root of `folder` + name + ".xml"
// with the record type's own field list; the first record that lacks a
// field ends the table, as in the game.
template <class T>
void loadTable(const std::string& folder, const char* name, std::map<int, T>& table, const LogSink& log) {
    const std::string file = folder + name + ".xml";
    // The first argument has entities such as &amp; decoded; the second keeps the white space in
    // texts as it stands in the file.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) {
        log("[testserver] table " + std::string(name) + " not read (" + file + ": " + document.ErrorStr() + ")");
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    std::vector<const tinyxml2::XMLElement*> scratch;
    int position = 0;
    // A document without a root element gives an empty table and no log line.
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement(name) : nullptr; e;
         e = e->NextSiblingElement(name)) {
        ++position;
        T record;
        const char* failed = nullptr;
        // If the third of ten records fails, the first two stay in the table.
        if (!T::Fields().Read(e, record, failed, scratch)) {
            log("[testserver] table " + std::string(name) + ": record " + std::to_string(position) +
                " has no readable <" + failed + ">; it and the records after it are skipped");
            return;
        }
        // The id is copied out before the record is moved from. When two records share an id, the
        // later one replaces the earlier.
        const int id = record.id;
        table[id] = std::move(record);
    }
}

// version_no of the folder's config.xml, 0 when it cannot be read.
uint32_t readVersion(const std::string& dataFolder) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile((dataFolder + "/config.xml").c_str()) != tinyxml2::XML_SUCCESS) return 0;
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    const tinyxml2::XMLElement* element = root ? root->FirstChildElement("version_no") : nullptr;
    unsigned int version = 0;
    // A missing element and a text that is not a number both give 0, like an unreadable file.
    if (element == nullptr || element->QueryUnsignedText(&version) != tinyxml2::XML_SUCCESS) return 0;
    return version;
}

}  // namespace

bool ServerTables::Load(const std::string& dataFolder, const LogSink& log, std::string& error) {
    // The closing slash is needed, as loadTable appends the table's name directly.
    const std::string folder = dataFolder + "/data/xml/";
    if (!isFolder(folder)) {
        error = "no data/xml/ folder under " + dataFolder;
        return false;
    }
    loadTable(folder, "birth", birth, log);
    loadTable(folder, "pet", pets, log);
    loadTable(folder, "skill", skills, log);
    loadTable(folder, "level", levels, log);
    loadTable(folder, "chapter", chapters, log);
    loadTable(folder, "task", tasks, log);
    loadTable(folder, "lottery", lotteries, log);
    loadTable(folder, "product", products, log);
    loadTable(folder, "star_chapter", starChapters, log);
    loadTable(folder, "glory_condition", gloryConditions, log);
    version = readVersion(dataFolder);
    return true;
}

}  // namespace testserver
