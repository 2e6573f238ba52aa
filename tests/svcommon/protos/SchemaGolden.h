// The solvane schema as written down in solvane_schema.txt (from the schema
// tables, not from the .proto files), and the same text form dumped from the
// descriptors that the runtime registered.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace google::protobuf {
class FileDescriptor;
}

namespace svtest {

struct GoldenField {
    int number = 0;
    std::string label;
    std::string type;  // "int32", ..., "enum:solvane.X" or "message:solvane.X"
    std::string name;
    std::string defaultValue;  // as written: 1, -1, false, kAndroid, "unknown"; "none" when not declared
};

struct GoldenMessage {
    std::string file;
    std::string fullName;
    std::vector<GoldenField> fields;
};

struct GoldenEnum {
    std::string fullName;
    std::vector<std::pair<std::string, int>> values;
};

struct SchemaGolden {
    std::vector<std::string> lines;  // every line that is not a comment
    std::vector<std::string> files;
    std::vector<GoldenMessage> messages;
    std::map<std::string, GoldenEnum> enums;
};

// Reads tests/svcommon/protos/solvane_schema.txt once.
const SchemaGolden& schemaGolden();

// The lines of one registered file, in the golden's form and order.
std::vector<std::string> dumpFile(const google::protobuf::FileDescriptor& file);

}  // namespace svtest
