#pragma once
// Builders for small data-table fixtures written into a test's resource root.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TempFolders.h"

namespace tablefiles {

// A field's text that writes the element without any text (<name/>).
extern const char* const kNoText;

// One record: its field elements in file order, each (element name, text).
using Record = std::vector<std::pair<std::string, std::string>>;

// The XML of a table: a root element `rootName` holding one element named
// `table` per record.
std::string TableXml(const std::string& table, const std::vector<Record>& records,
                     const std::string& rootName = "root");

// Writes "data/xml/<table>.xml" under the resource root.
void WriteTable(const eng::testing::TempFolders& folders, const std::string& table,
                const std::vector<Record>& records);

// Writes "data/csv/<table>.csv": two header lines, then `body` as it is.
void WriteCsv(const eng::testing::TempFolders& folders, const std::string& table, const std::string& body);

// The record with `field` set to `text` (added at the end when absent).
Record With(Record record, const std::string& field, const std::string& text);
// The record without `field`.
Record Without(Record record, const std::string& field);

// A clean engine, an empty resource root and no table reader, configuration
// or CSV manager, before and after each test.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    eng::testing::TempFolders folders;
};

// The texts of the message boxes shown so far (each checked to have the
// title "error"), oldest first.
std::vector<std::string> ErrorBoxes();

}  // namespace tablefiles
