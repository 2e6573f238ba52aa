// The solvane files as the runtime registered them at load, compared line by
// line with the schema written down from the tables, and the schema-wide
// counts. This program includes no generated header and names no generated
// class: everything it finds was registered while the library was loaded.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "svcommon/protos/SchemaGolden.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// Holds the descriptors of the generated code linked into the program. Its lookups return null for
// an unknown name.
const google::protobuf::DescriptorPool& pool() { return *google::protobuf::DescriptorPool::generated_pool(); }

// Keeps the order of the golden's file rows. A file that is not registered leaves a null in the
// result, so callers check each pointer before using it.
std::vector<const FileDescriptor*> registeredFiles() {
    std::vector<const FileDescriptor*> files;
    for (const std::string& name : svtest::schemaGolden().files) files.push_back(pool().FindFileByName(name));
    return files;
}

// An options message with nothing set serialises to zero bytes. Options kept as unknown fields
// have a size too, so they are noticed as well.
bool noOptions(const google::protobuf::Message& options) { return options.ByteSizeLong() == 0; }

}  // namespace

TEST(SolvaneSchema, EveryFileIsRegisteredAtLoadUnderItsFullName) {
    const std::vector<std::string>& names = svtest::schemaGolden().files;
    // Guards the loop below, which would pass without checking anything if the golden held no file
    // rows.
    ASSERT_EQ(names.size(), 28u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const FileDescriptor* file = pool().FindFileByName(name);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
        EXPECT_EQ(file->service_count(), 0);
        EXPECT_EQ(file->extension_count(), 0);
        EXPECT_TRUE(noOptions(file->options()));
        // Reachable through one import root only.
        EXPECT_EQ(pool().FindFileByName(name.substr(std::string("svcommon/protos/").size())), nullptr);
    }
}

// The dumps are joined in the order of the golden's file rows, so line i of one side belongs to
// line i of the other as long as no line is missing or added.
TEST(SolvaneSchema, RegisteredDescriptorsMatchTheSchemaLineByLine) {
    std::vector<std::string> dumped;
    for (const FileDescriptor* file : registeredFiles()) {
        ASSERT_NE(file, nullptr);
        const std::vector<std::string> lines = svtest::dumpFile(*file);
        dumped.insert(dumped.end(), lines.begin(), lines.end());
    }
    const std::vector<std::string>& expected = svtest::schemaGolden().lines;
    // Does not stop the test on a difference in length, so the loop can still show where the two
    // sides part.
    EXPECT_EQ(dumped.size(), expected.size());
    int mismatches = 0;
    // Stops after 20 mismatches, because a single missing line shifts all later ones and would
    // report nearly the whole schema.
    for (size_t i = 0; i < std::min(dumped.size(), expected.size()) && mismatches < 20; ++i) {
        if (dumped[i] != expected[i]) {
            ++mismatches;
            ADD_FAILURE() << "line " << i << "\n  registered: " << dumped[i] << "\n  schema:     " << expected[i];
        }
    }
}

TEST(SolvaneSchema, SchemaWideCounts) {
    int messages = 0;
    int fields = 0;
    int enums = 0;
    int withoutFields = 0;
    int mostFields = 0;
    std::map<std::pair<std::string, std::string>, int> byTypeAndLabel;
    for (const FileDescriptor* file : registeredFiles()) {
        ASSERT_NE(file, nullptr);
        // Enums are counted in two places, at file level here and inside messages below. Of the 26
        // expected, 3 sit in solvane.RpcMeta, as the next test checks, which leaves 23 at file
        // level.
        enums += file->enum_type_count();
        for (int m = 0; m < file->message_type_count(); ++m) {
            const Descriptor& message = *file->message_type(m);
            ++messages;
            enums += message.enum_type_count();
            fields += message.field_count();
            if (message.field_count() == 0) ++withoutFields;
            mostFields = std::max(mostFields, message.field_count());
            for (int f = 0; f < message.field_count(); ++f) {
                const FieldDescriptor& field = *message.field(f);
                const std::string label = field.is_required() ? "required" : field.is_repeated() ? "repeated" : "optional";
                // The type name is just "enum" or "message" here, without the full name that
                // dumpFile adds. The first use of a pair creates its count at zero.
                ++byTypeAndLabel[{field.type_name(), label}];
            }
        }
    }
    EXPECT_EQ(messages, 236);
    EXPECT_EQ(fields, 765);
    EXPECT_EQ(enums, 26);
    EXPECT_EQ(withoutFields, 18);
    EXPECT_EQ(mostFields, 18);
    // The twenty counts add up to the 765 fields expected above, so a changed field has to be
    // carried into both places.
    const std::map<std::pair<std::string, std::string>, int> expected = {
        {{"int32", "required"}, 277},  {{"int32", "optional"}, 51},   {{"int32", "repeated"}, 16},
        {{"int64", "required"}, 8},    {{"int64", "optional"}, 6},    {{"int64", "repeated"}, 1},
        {{"string", "required"}, 108}, {{"string", "optional"}, 19},  {{"enum", "required"}, 102},
        {{"enum", "optional"}, 5},     {{"message", "required"}, 12}, {{"message", "optional"}, 65},
        {{"message", "repeated"}, 51}, {{"bool", "required"}, 28},    {{"bool", "optional"}, 3},
        {{"float", "required"}, 3},    {{"uint32", "required"}, 1},   {{"uint32", "optional"}, 1},
        {{"uint64", "required"}, 3},   {{"uint64", "optional"}, 5},
    };
    // Compares whole maps, so a pair that is not listed, such as a repeated bool, fails as well as
    // a wrong count.
    EXPECT_EQ(byTypeAndLabel, expected);
}

TEST(SolvaneSchema, NoOptionsNestedTypesOrPackedFieldsButTheEquipTypeAliases) {
    for (const FileDescriptor* file : registeredFiles()) {
        ASSERT_NE(file, nullptr);
        for (int e = 0; e < file->enum_type_count(); ++e) {
            const google::protobuf::EnumDescriptor& value = *file->enum_type(e);
            SCOPED_TRACE(value.full_name());
            // allow_alias lets two names of one enum share a number. It must be on for
            // solvane.EquipType and off for the other file-level enums.
            EXPECT_EQ(value.options().allow_alias(), value.full_name() == "solvane.EquipType");
            // Works on a copy, since the descriptor's options are const. Clearing allow_alias also
            // clears its presence, so the copy has size zero unless some other option is set.
            google::protobuf::EnumOptions rest = value.options();
            rest.clear_allow_alias();
            EXPECT_TRUE(noOptions(rest));
        }
        for (int m = 0; m < file->message_type_count(); ++m) {
            const Descriptor& message = *file->message_type(m);
            SCOPED_TRACE(message.full_name());
            EXPECT_TRUE(noOptions(message.options()));
            // dumpFile and the counts above visit top-level messages only. A nested message would
            // escape them, so its absence is checked here.
            EXPECT_EQ(message.nested_type_count(), 0);
            EXPECT_EQ(message.enum_type_count(), message.full_name() == "solvane.RpcMeta" ? 3 : 0);
            EXPECT_EQ(message.oneof_decl_count(), 0);
            EXPECT_EQ(message.extension_range_count(), 0);
            for (int f = 0; f < message.field_count(); ++f) {
                EXPECT_TRUE(noOptions(message.field(f)->options())) << message.field(f)->name();
                // An unpacked repeated field writes a tag before each element, while a packed one
                // writes a single tag and a length. Switching would change the bytes sent.
                EXPECT_FALSE(message.field(f)->is_packed()) << message.field(f)->name();
                // The first field has no predecessor. From the second on, numbers must rise
                // strictly, so declaration order and number order are the same.
                if (f > 0) {
                    EXPECT_LT(message.field(f - 1)->number(), message.field(f)->number());
                }
            }
        }
    }
}

TEST(SolvaneSchema, EveryMessageHasAPrototypeInTheGeneratedFactory) {
    google::protobuf::MessageFactory* factory = google::protobuf::MessageFactory::generated_factory();
    int found = 0;
    for (const svtest::GoldenMessage& row : svtest::schemaGolden().messages) {
        SCOPED_TRACE(row.fullName);
        const Descriptor* descriptor = pool().FindMessageTypeByName(row.fullName);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->file()->name(), row.file);
        // The factory returns null if it has no generated class for the descriptor. The prototype
        // belongs to the factory and must not be deleted.
        const google::protobuf::Message* prototype = factory->GetPrototype(descriptor);
        ASSERT_NE(prototype, nullptr);
        // Compares pointers, not contents: the class must use the very descriptor that the pool
        // returned.
        EXPECT_EQ(prototype->GetDescriptor(), descriptor);
        EXPECT_EQ(prototype->GetTypeName(), row.fullName);
        ++found;
    }
    // The loop runs over the golden's rows, so this total catches a golden with too few messages.
    // It has to match the message count in SchemaWideCounts.
    EXPECT_EQ(found, 236);
}
