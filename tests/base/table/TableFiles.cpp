/*
 * Builds table records as lists of fields, turns them into XML or CSV files under a test's
 * resource root, and resets the shared singletons around each test. A test usually shapes records
 * with With and Without, hands them to WriteTable and then lets the reader load the file.
 * ErrorBoxes collects what the load reported.
 */
#include "base/table/TableFiles.h"

#include <algorithm>

#include "base/config/SystemConfig.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "engine/MessageBox.h"
#include "engine/testing/EngineReset.h"

namespace tablefiles {

// The leading control character is not allowed in XML 1.0, so no real field text can be mistaken
// for this mark.
const char* const kNoText = "\x01(no text)";

// Names and texts go in unescaped, so a test can pass entities or CDATA, but a bare ampersand or
// "<" makes the file malformed.
std::string TableXml(const std::string& table, const std::vector<Record>& records, const std::string& rootName) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rootName + ">\n";
    for (const Record& record : records) {
        xml += "  <" + table + ">\n";
        for (const auto& field : record) {
            if (field.second == kNoText) {
                xml += "    <" + field.first + "/>\n";
            } else {
                xml += "    <" + field.first + ">" + field.second + "</" + field.first + ">\n";
            }
        }
        xml += "  </" + table + ">\n";
    }
    xml += "</" + rootName + ">\n";
    return xml;
}

void WriteTable(const eng::testing::TempFolders& folders, const std::string& table,
                const std::vector<Record>& records) {
    folders.writeResource("data/xml/" + table + ".xml", TableXml(table, records));
}

void WriteCsv(const eng::testing::TempFolders& folders, const std::string& table, const std::string& body) {
    folders.writeResource("data/csv/" + table + ".csv", "header one\nheader two\n" + body);
}

// The record is taken by value, so the caller's own stays as it was. Only the first field of that
// name changes.
Record With(Record record, const std::string& field, const std::string& text) {
    for (auto& f : record) {
        if (f.first == field) {
            f.second = text;
            return record;
        }
    }
    record.emplace_back(field, text);
    return record;
}

Record Without(Record record, const std::string& field) {
    record.erase(std::remove_if(record.begin(), record.end(), [&](const auto& f) { return f.first == field; }),
                 record.end());
    return record;
}

namespace {
// Dropping the singletons makes the next GetInstance start anew, without tables or settings of an
// earlier test.
void ResetTables() {
    eng::testing::resetEngine();
    CXmlReader::DeleteInstance();
    SystemConfig::DeleteInstance();
    kxCsvMgr::DeleteInst();
}
}  // namespace

void TableTest::SetUp() { ResetTables(); }

void TableTest::TearDown() { ResetTables(); }

std::vector<std::string> ErrorBoxes() {
    std::vector<std::string> texts;
    for (const auto& box : eng::shownMessageBoxes()) {
        // A wrong title fails the test but does not stop it, and the text is still returned. The
        // list of boxes is not cleared here.
        EXPECT_EQ(box.title, "error") << box.text;
        texts.push_back(box.text);
    }
    return texts;
}

}  // namespace tablefiles
