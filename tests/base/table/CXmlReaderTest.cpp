/*
 * Writes small XML tables into a temporary resource root, loads them through the CXmlReader
 * singleton and compares the stored records, message boxes and log lines with what is expected. A
 * test must write its files before it calls Read or LoadConfigXML, and then asks the getters by
 * id. The reader and the list of message boxes are shared state, which the fixture resets around
 * each test and the failure table resets again for each row. The last tests cover the ordered
 * lookup of birth ids and the text splitting helpers, which need no file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config/SystemConfig.h"
#include "base/table/CXmlReader.h"
#include "base/table/TableSchemas.h"
#include "engine/MessageBox.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace tablefiles;

class CXmlReaderTest : public TableTest {};

// A complete pet record that loads without error; the cases below spoil one field of it at a time
// with With or Without.
Record Pet(int id) { return ValidRecord("pet", id); }

// One row of the failure table. The boxes must match exactly and in order, records is the number
// of pets left in the table, and each logged text needs to be just a part of the captured log.
struct FailureCase {
    const char* name;
    bool writeFile;
    std::string content;
    std::vector<std::string> boxes;
    int records;
    std::vector<std::string> logged;  // "{root}" stands for the resource root
};

// Replaces each mark in the text, so "{root}data/xml/pet.xml" becomes the full path in the current
// temporary folder. The search starts again from the beginning after each replacement, so the root
// must not contain the mark itself or the loop would not end.
std::string Substituted(std::string text, const std::string& root) {
    const std::string mark = "{root}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, mark.size(), root);
    return text;
}

TEST_F(CXmlReaderTest, FailureCases) {
    const std::vector<FailureCase> cases = {
        // The report names its title, the full path tried and the source file from the repository root.
        {"no file", false, "", {}, 0,
         {"[ERROR] error: can not read pet.xml: {root}data/xml/pet.xml (src/base/table/CXmlReader.cpp:"}},
        {"empty file", true, "", {}, 0, {"[ERROR] error: can not read pet.xml: {root}data/xml/pet.xml"}},
        {"not well-formed", true, "<root><pet><id>1</id></root>", {}, 0,
         {"can not parse config.xml.syntax error", "data/xml/pet.xml is not well-formed"}},
        {"no record element", true, "<root/>", {"can not find network"}, 0,
         {"data/xml/pet.xml has no <pet> record"}},
        {"only records of another name", true, TableXml("pets", {Pet(1)}), {"can not find network"}, 0, {}},
        {"a middle record without a field", true, TableXml("pet", {Pet(1), Without(Pet(2), "res_name"), Pet(3)}),
         {"can not find \"res_name\""}, 1,
         {"data/xml/pet.xml record 2 (line 20) has no readable <res_name>; "
          "it and the records after it are skipped"}},
        {"an id that is not an integer", true, TableXml("pet", {With(Pet(1), "id", "one"), Pet(2)}),
         {"can not find \"id\""}, 0, {}},
        {"an integer element without text", true, TableXml("pet", {With(Pet(1), "level", kNoText)}),
         {"can not find \"level\""}, 0, {}},
        {"a text element without text", true, TableXml("pet", {With(Pet(1), "name", kNoText)}), {}, 1, {}},
        {"spaces around an integer", true, TableXml("pet", {With(Pet(1), "level", " 5 ")}), {}, 1, {}},
        // An integer that does not fit in 32 bits is not an integer of the table.
        {"a level above 32 bits", true, TableXml("pet", {Pet(1), With(Pet(2), "level", "99999999999")}),
         {"can not find \"level\""}, 1, {"{root}data/xml/pet.xml record 2"}},
        {"a level below 32 bits", true, TableXml("pet", {With(Pet(1), "level", "-99999999999")}),
         {"can not find \"level\""}, 0, {}},
        {"one above the largest", true, TableXml("pet", {With(Pet(1), "level", "2147483648")}),
         {"can not find \"level\""}, 0, {}},
        {"one below the smallest", true, TableXml("pet", {With(Pet(1), "level", "-2147483649")}),
         {"can not find \"level\""}, 0, {}},
        {"an id above 32 bits", true, TableXml("pet", {With(Pet(1), "id", "4294967297")}), {"can not find \"id\""}, 0,
         {}},
        {"hexadecimal above 32 bits", true, TableXml("pet", {With(Pet(1), "level", "0x100000000")}),
         {"can not find \"level\""}, 0, {}},
        {"the largest and the smallest", true,
         TableXml("pet", {With(Pet(1), "level", "2147483647"), With(Pet(2), "level", "-2147483648")}), {}, 2,
         {"[INFO] XML table pet: 2 records ({root}data/xml/pet.xml)"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each row keeps a row that writes no file from finding the pet.xml of
        // another row.
        eng::testing::TempFolders files;
        if (c.writeFile) files.writeResource("data/xml/pet.xml", c.content);
        eng::clearShownMessageBoxes();
        // The boxes and the reader outlive a row, so both are dropped here; otherwise the texts
        // and the pet count of the previous row would be added to this one.
        CXmlReader::DeleteInstance();
        eng::testing::LogCapture log;
        CXmlReader* reader = CXmlReader::GetInstance();
        reader->LoadConfigXML("pet");
        EXPECT_EQ(ErrorBoxes(), c.boxes);
        EXPECT_EQ(reader->GetPetTableCount(), c.records);
        for (const std::string& line : c.logged) {
            EXPECT_TRUE(log.contains(Substituted(line, files.resourceRoot()))) << line;
        }
        // The report gives the source file relative to the repository, so the absolute source
        // directory must not appear in the log.
        EXPECT_FALSE(log.contains(GAME_SOURCE_DIR));
    }
}

TEST_F(CXmlReaderTest, AFailedTableKeepsItsEarlierRecordsAndTheNextTableLoads) {
    WriteTable(folders, "monster", {ValidRecord("monster", 1)});
    WriteTable(folders, "pet", {Pet(1), Without(Pet(2), "res_name"), Pet(3)});
    WriteTable(folders, "instance", {ValidRecord("instance", 1), ValidRecord("instance", 2)});
    CXmlReader* reader = CXmlReader::GetInstance();
    // Read answers 0 even though the pet table broke off at its second record. The many tables
    // without a file add no box, so the one for res_name is the only one expected.
    EXPECT_EQ(reader->Read(), 0);
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"can not find \"res_name\""});
    EXPECT_NE(reader->GetPetTable(1), nullptr);
    EXPECT_EQ(reader->GetPetTable(2), nullptr);
    EXPECT_EQ(reader->GetPetTable(3), nullptr);
    EXPECT_NE(reader->GetMonsterTable(1), nullptr);
    // The records of the instance table are reached through the WorldMap getters.
    EXPECT_EQ(reader->GetWorldMapTableCount(), 2);
}

TEST_F(CXmlReaderTest, ALaterRecordWithTheSameIdReplacesTheEarlier) {
    // Records are kept by id, so two records with id 4 count as one and the text read last
    // remains.
    WriteTable(folders, "tips", {{{"id", "4"}, {"text", "first"}}, {{"id", "4"}, {"text", "second"}}});
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->LoadConfigXML("tips");
    ASSERT_NE(reader->GetTipsTable(4), nullptr);
    EXPECT_EQ(reader->GetTipsTable(4)->text, "second");
    EXPECT_EQ(reader->GetTipsTableCount(), 1);
}

TEST_F(CXmlReaderTest, OtherElementsAreIgnoredAndTheRootNameDoesNotMatter) {
    // Record 1 shows that the order of fields, extra elements and attributes make no difference.
    // The misnamed tip is passed over without ending the read, so record 3 is still stored. Its
    // CDATA text keeps the bare ampersand, and the first of its two text elements is the one used.
    folders.writeResource("data/xml/tips.xml",
                          "<?xml version=\"1.0\"?>\n<!-- designer's note -->\n<anything>\n"
                          "  <comment>not a record</comment>\n"
                          "  <tips note=\"attributes are not read\"><extra>x</extra><text>a</text><id>1</id></tips>\n"
                          "  <tip><id>2</id><text>misnamed</text></tip>\n"
                          "  <tips><id>3</id><text><![CDATA[b & c]]></text><text>later</text></tips>\n"
                          "</anything>\n");
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->LoadConfigXML("tips");
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
    EXPECT_EQ(reader->GetTipsTableCount(), 2);
    ASSERT_NE(reader->GetTipsTable(1), nullptr);
    EXPECT_EQ(reader->GetTipsTable(1)->text, "a");
    EXPECT_EQ(reader->GetTipsTable(2), nullptr);
    ASSERT_NE(reader->GetTipsTable(3), nullptr);
    EXPECT_EQ(reader->GetTipsTable(3)->text, "b & c");
}

TEST_F(CXmlReaderTest, EntitiesAreProcessedAndWhiteSpaceIsKept) {
    // The spaces are part of the text and must survive, whereas spaces around an integer are
    // accepted and dropped, as the " 5 " row of the failure table shows.
    WriteTable(folders, "tips", {{{"id", "1"}, {"text", "  Tom &amp; Jerry  "}}});
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->LoadConfigXML("tips");
    ASSERT_NE(reader->GetTipsTable(1), nullptr);
    EXPECT_EQ(reader->GetTipsTable(1)->text, "  Tom & Jerry  ");
}

TEST_F(CXmlReaderTest, UnknownTableNamesStoreNothing) {
    // The file exists and is well-formed, so it is the name alone that is refused. This leaves a
    // log line and shows no box.
    WriteTable(folders, "weather", {{{"id", "1"}}});
    eng::testing::LogCapture log;
    CXmlReader::GetInstance()->LoadConfigXML("weather");
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
    EXPECT_TRUE(log.contains("weather is not a table of the game"));
}

TEST_F(CXmlReaderTest, TheOuterNetworkReadsServerlistOuter) {
    WriteTable(folders, "serverlist", {ValidRecord("serverlist", 1)});
    // On the outer network both the file name and the record element change to serverlist_outer,
    // but the records land in the same server list table. The different name of server 1 shows
    // which file was read.
    folders.writeResource("data/xml/serverlist_outer.xml",
                          TableXml("serverlist_outer", {With(ValidRecord("serverlist", 1), "name", "Outer One"),
                                                        ValidRecord("serverlist", 2)}));
    SystemConfig::GetInstance()->setIsOuterNet(true);
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->ReadServerlist();
    EXPECT_EQ(reader->GetServerlistTableCount(), 2);
    ASSERT_NE(reader->GetServerlistTable(1), nullptr);
    EXPECT_EQ(reader->GetServerlistTable(1)->name, "Outer One");

    SystemConfig::GetInstance()->setIsOuterNet(false);
    // Emptying the tables first makes sure that the count of 1 comes from the inner file and not
    // from records of the outer list.
    reader->Clear();
    reader->ReadServerlist();
    EXPECT_EQ(reader->GetServerlistTableCount(), 1);
    EXPECT_EQ(reader->GetServerlistTable(1)->name, "t");
}

TEST_F(CXmlReaderTest, AServerListWithAGapHasOnlyItsRecords) {
    WriteTable(folders, "serverlist",
               {ValidRecord("serverlist", 1), ValidRecord("serverlist", 2), ValidRecord("serverlist", 4)});
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->Read();
    // The count is the number of records, 3, and not the highest id, 4. Code that walks the ids
    // from 1 up to the count would meet a null at 3 and miss 4.
    EXPECT_EQ(reader->GetServerlistTableCount(), 3);
    EXPECT_EQ(reader->GetServerlistTable(3), nullptr);
    EXPECT_NE(reader->GetServerlistTable(4), nullptr);
}

TEST_F(CXmlReaderTest, GettersAnswerNullForUnknownIdsAndBeforeRead) {
    CXmlReader* reader = CXmlReader::GetInstance();
    EXPECT_EQ(reader->GetPetTable(1), nullptr);
    EXPECT_EQ(reader->GetGoodsTable(0), nullptr);
    WriteTable(folders, "pet", {Pet(1)});
    reader->Read();
    EXPECT_NE(reader->GetPetTable(1), nullptr);
    EXPECT_EQ(reader->GetPetTable(2), nullptr);
    EXPECT_EQ(reader->GetPetTable(-1), nullptr);
    EXPECT_EQ(reader->GetPetTableCount(), 1);  // a missed lookup creates nothing
    for (int id : {0, 1, 7}) EXPECT_EQ(reader->GetUiText(id), nullptr);
}

TEST_F(CXmlReaderTest, ReadStartsFromEmptyTables) {
    WriteTable(folders, "pet", {Pet(1), Pet(2)});
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->Read();
    WriteTable(folders, "pet", {Pet(3)});
    // The second Read replaces the whole table, so pets 1 and 2 are gone and are not merged with
    // pet 3.
    reader->Read();
    EXPECT_EQ(reader->GetPetTableCount(), 1);
    EXPECT_EQ(reader->GetPetTable(1), nullptr);
    CXmlReader::DeleteInstance();
    // The old pointer is dead after DeleteInstance, so the reader has to be fetched again; the new
    // one starts without records.
    EXPECT_EQ(CXmlReader::GetInstance()->GetPetTableCount(), 0);
}

TEST_F(CXmlReaderTest, BirthIdByIndex) {
    CXmlReader* reader = CXmlReader::GetInstance();
    EXPECT_EQ(reader->GetBirthMapTableIdByIndex(0), 0);
    // The ids are written out of order on purpose: the index counts from 0 through ascending ids,
    // giving 10, 20, 30. An index outside 0 to 2, negative ones included, falls back to the first
    // id, and an empty table gives 0.
    WriteTable(folders, "birth", {ValidRecord("birth", 30), ValidRecord("birth", 10), ValidRecord("birth", 20)});
    reader->LoadConfigXML("birth");
    struct Case {
        int index;
        int id;
    };
    for (const Case& c : std::vector<Case>{{0, 10}, {1, 20}, {2, 30}, {3, 10}, {99, 10}, {-1, 10}}) {
        EXPECT_EQ(reader->GetBirthMapTableIdByIndex(c.index), c.id) << "index " << c.index;
    }
}

TEST_F(CXmlReaderTest, SplitAndSplitArray) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    // Empty pieces are kept, so "a;" gives "a" and "", and an empty text gives one empty piece. An
    // empty separator leaves the text whole.
    const std::vector<Case> cases = {
        {"a;b", ";", {"a", "b"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"a;", ";", {"a", ""}},
        {"", ";", {""}},
        {"1::2", "::", {"1", "2"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " on " + c.separator);
        // The piece already in the vector checks that Split appends and does not clear its output.
        std::vector<std::string> out = {"kept"};
        CXmlReader::Split(c.text, c.separator, out);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected);
    }
    int values[4] = {9, 9, 9, 9};
    // A piece that is not a number becomes 0, and the elements beyond the last piece stay
    // untouched: three pieces fill 3, -4 and 0, and the fourth value is still 9.
    CXmlReader::SplitArray("3;-4;x", values);
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{3, -4, 0, 9}));
    EXPECT_EQ(CXmlReader::GetInstance()->Check(), 0);
    EXPECT_EQ(CXmlReader::GetInstance()->ReadText(), 0);
}

}  // namespace
