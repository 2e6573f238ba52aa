#pragma once
// What each data table reads, as this test suite expects it: the 30 tables in
// load order, each with its fields in read order ('i' integer, 't' text or a
// list read from text). A field read twice is listed twice.
#include <string>
#include <utility>
#include <vector>

#include "base/table/TableFiles.h"

namespace tablefiles {

struct TableSchema {
    std::string table;
    std::string record;
    std::vector<std::pair<std::string, char>> fields;
};

const std::vector<TableSchema>& Schemas();
const TableSchema& SchemaOf(const std::string& table);

// A record of the table with every field present: integers "1", texts "t",
// the id `id`.
Record ValidRecord(const std::string& table, int id);

}  // namespace tablefiles
