/*
 * Turns the schema text file into records, and turns registered descriptors into lines of the same
 * form, so that the two sides can be compared as plain strings. On the reading side, load() keeps
 * each line as it stands and also parses it by its first word; schemaGolden() holds that one
 * result for the whole program. On the other side, dumpFile() walks a file descriptor and has
 * labelOf, typeOf, defaultOf and dumpEnum spell out the parts. Both sides depend on line order: a
 * message comes before its fields and an enum before its values.
 */
#include "svcommon/protos/SchemaGolden.h"

#include <google/protobuf/descriptor.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace svtest {
namespace {

using google::protobuf::FieldDescriptor;

SchemaGolden load() {
    SchemaGolden golden;
    const std::string path = std::string(GAME_SOURCE_DIR) + "/tests/svcommon/protos/solvane_schema.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines are dropped along with comments, so an index into lines counts kept lines
        // and is not the line number in the text file.
        if (line.empty() || line[0] == '#') continue;
        golden.lines.push_back(line);
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // Only the name is parsed here. The package and the imports stay in the raw line and are
        // checked through it.
        if (kind == "file") {
            std::string name;
            words >> name;
            golden.files.push_back(name);
        } else if (kind == "message") {
            GoldenMessage message;
            int index = 0;
            // The index is read only to step over it, because the order of the rows already
            // carries it.
            words >> message.file >> index >> message.fullName;
            golden.messages.push_back(message);
        } else if (kind == "field") {
            std::string owner;
            GoldenField field;
            words >> owner >> field.number >> field.label >> field.type >> field.name;
            // The default takes the whole rest of the line, since a quoted default may contain
            // spaces. With "field solvane.X 3 optional int32 n -1" the number is 3, the name is n
            // and the default is -1.
            std::getline(words >> std::ws, field.defaultValue);
            // A field joins the message read last; its owner word is not used to find it. A
            // message line must therefore come first.
            golden.messages.back().fields.push_back(field);
        } else if (kind == "enum") {
            std::string scope;
            int index = 0;
            GoldenEnum value;
            words >> scope >> index >> value.fullName;
            golden.enums[value.fullName] = value;
        } else if (kind == "value") {
            std::string owner;
            std::string name;
            int index = 0;
            int number = 0;
            words >> owner >> index >> name >> number;
            // Throws std::out_of_range if the enum line has not been read before its values.
            golden.enums.at(owner).values.emplace_back(name, number);
        }
    }
    return golden;
}

std::string labelOf(const FieldDescriptor& field) {
    switch (field.label()) {
        case FieldDescriptor::LABEL_REQUIRED: return "required";
        case FieldDescriptor::LABEL_OPTIONAL: return "optional";
        case FieldDescriptor::LABEL_REPEATED: return "repeated";
    }
    return "?";
}

std::string typeOf(const FieldDescriptor& field) {
    if (field.message_type() != nullptr) return "message:" + field.message_type()->full_name();
    if (field.enum_type() != nullptr) return "enum:" + field.enum_type()->full_name();
    // This is the declared type, so sint32 and int32 stay different here, while cpp_type() would
    // give the same answer for both.
    return field.type_name();
}

std::string defaultOf(const FieldDescriptor& field) {
    // True only for a default written in the schema. A declared 0 prints as "0", an undeclared one
    // as "none".
    if (!field.has_default_value()) return "none";
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return std::to_string(field.default_value_int32());
        case FieldDescriptor::CPPTYPE_INT64: return std::to_string(field.default_value_int64());
        case FieldDescriptor::CPPTYPE_UINT32: return std::to_string(field.default_value_uint32());
        case FieldDescriptor::CPPTYPE_UINT64: return std::to_string(field.default_value_uint64());
        case FieldDescriptor::CPPTYPE_BOOL: return field.default_value_bool() ? "true" : "false";
        // std::to_string writes six decimals, so a default of 1.5 comes out as 1.500000, and the
        // text file has to spell it that way.
        case FieldDescriptor::CPPTYPE_FLOAT: return std::to_string(field.default_value_float());
        case FieldDescriptor::CPPTYPE_DOUBLE: return std::to_string(field.default_value_double());
        case FieldDescriptor::CPPTYPE_STRING: return "\"" + field.default_value_string() + "\"";
        case FieldDescriptor::CPPTYPE_ENUM: return field.default_value_enum()->name();
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    return "?";
}

// The scope is the full name of the enclosing message, or the file name for an enum at file level.
// The index counts within that scope.
void dumpEnum(const google::protobuf::EnumDescriptor& value, const std::string& scope, std::vector<std::string>& out) {
    out.push_back("enum " + scope + " " + std::to_string(value.index()) + " " + value.full_name());
    for (int i = 0; i < value.value_count(); ++i) {
        out.push_back("value " + value.full_name() + " " + std::to_string(i) + " " + value.value(i)->name() + " " +
                      std::to_string(value.value(i)->number()));
    }
}

}  // namespace

const SchemaGolden& schemaGolden() {
    // The file is read at the first call. If load() throws, the static stays uninitialised and the
    // next call tries again.
    static const SchemaGolden golden = load();
    return golden;
}

std::vector<std::string> dumpFile(const google::protobuf::FileDescriptor& file) {
    std::vector<std::string> out;
    std::string head = "file " + file.name() + " package " + file.package() + " imports";
    for (int i = 0; i < file.dependency_count(); ++i) head += " " + file.dependency(i)->name();
    out.push_back(head);
    for (int m = 0; m < file.message_type_count(); ++m) {
        const google::protobuf::Descriptor& message = *file.message_type(m);
        out.push_back("message " + file.name() + " " + std::to_string(m) + " " + message.full_name());
        // Fields come in the order of declaration, which need not be the order of their numbers.
        for (int f = 0; f < message.field_count(); ++f) {
            const FieldDescriptor& field = *message.field(f);
            out.push_back("field " + message.full_name() + " " + std::to_string(field.number()) + " " + labelOf(field) +
                          " " + typeOf(field) + " " + field.name() + " " + defaultOf(field));
        }
        // Enums inside a message follow that message's fields, and enums at file level come after
        // all messages. Moving either loop would shift the lines against the text file.
        for (int e = 0; e < message.enum_type_count(); ++e) dumpEnum(*message.enum_type(e), message.full_name(), out);
    }
    for (int e = 0; e < file.enum_type_count(); ++e) dumpEnum(*file.enum_type(e), file.name(), out);
    return out;
}

}  // namespace svtest
