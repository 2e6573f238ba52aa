// Every message and field of the schema through reflection: defaults after
// construction and after Clear(), repeated numbers read packed or not and
// written unpacked, undeclared enumeration numbers and wrong wire types kept
// as unknown fields. The expected defaults come from the schema written down
// from the tables.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "svcommon/protos/SchemaGolden.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::internal::WireFormatLite;

// Searches the pool of compiled-in message types and throws with the name if the schema lists one
// that is not registered. The descriptor belongs to the pool, so the reference can be kept for the
// whole run.
const Descriptor& descriptorOf(const svtest::GoldenMessage& row) {
    const Descriptor* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(row.fullName);
    if (descriptor == nullptr) throw std::runtime_error("not registered: " + row.fullName);
    return *descriptor;
}

// The factory keeps the prototype; New() makes a separate empty message of the same type, which
// the caller owns.
std::unique_ptr<Message> newMessage(const Descriptor& descriptor) {
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(&descriptor)->New());
}

// What an unset field reads, in the schema's notation.
std::string expectedDefault(const svtest::GoldenField& field) {
    // A default declared in the schema wins over the type's own default in the lines below.
    if (field.defaultValue != "none") return field.defaultValue;
    if (field.type == "string") return "\"\"";
    if (field.type == "bool") return "false";
    // Uses the same conversion as readSingular, so both sides say "0.000000" and the texts can be
    // compared.
    if (field.type == "float") return std::to_string(0.0f);
    // Without a declared default, an enumeration reads its first declared value, which need not be
    // zero. substr(5) cuts off the five characters of "enum:" to leave the name used as the key.
    if (field.type.rfind("enum:", 0) == 0) return svtest::schemaGolden().enums.at(field.type.substr(5)).values.at(0).first;
    if (field.type.rfind("message:", 0) == 0) return "empty";
    return "0";
}

// Gives the value as text in the notation of expectedDefault: strings in quotes, enumerations by
// name, messages as "empty" or "set". The field must be singular, as the getters used here do not
// accept repeated ones.
std::string readSingular(const Message& message, const FieldDescriptor& field) {
    const Reflection& r = *message.GetReflection();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return std::to_string(r.GetInt32(message, &field));
        case FieldDescriptor::CPPTYPE_INT64: return std::to_string(r.GetInt64(message, &field));
        case FieldDescriptor::CPPTYPE_UINT32: return std::to_string(r.GetUInt32(message, &field));
        case FieldDescriptor::CPPTYPE_UINT64: return std::to_string(r.GetUInt64(message, &field));
        case FieldDescriptor::CPPTYPE_BOOL: return r.GetBool(message, &field) ? "true" : "false";
        case FieldDescriptor::CPPTYPE_FLOAT: return std::to_string(r.GetFloat(message, &field));
        case FieldDescriptor::CPPTYPE_STRING: return "\"" + r.GetString(message, &field) + "\"";
        case FieldDescriptor::CPPTYPE_ENUM: return r.GetEnum(message, &field)->name();
        // An absent sub-message reads its default instance, which serializes to zero bytes. A
        // message that is present but has nothing set also counts as empty, so presence is checked
        // separately by the caller.
        case FieldDescriptor::CPPTYPE_MESSAGE: return r.GetMessage(message, &field).ByteSizeLong() == 0 ? "empty" : "set";
        case FieldDescriptor::CPPTYPE_DOUBLE: break;
    }
    return "?";
}

void expectDefaults(const Message& message, const svtest::GoldenMessage& row) {
    const Reflection& r = *message.GetReflection();
    // Unknown fields are not part of the schema's rows, so they need a check of their own, above
    // all after Clear().
    EXPECT_TRUE(r.GetUnknownFields(message).empty());
    for (const svtest::GoldenField& expected : row.fields) {
        const FieldDescriptor& field = *message.GetDescriptor()->FindFieldByNumber(expected.number);
        SCOPED_TRACE(expected.name);
        // Repeated fields have no presence to ask for; being empty is their default, and HasField
        // is not allowed on them.
        if (field.is_repeated()) {
            EXPECT_EQ(r.FieldSize(message, &field), 0);
            continue;
        }
        EXPECT_FALSE(r.HasField(message, &field));
        EXPECT_EQ(readSingular(message, field), expectedDefault(expected));
    }
}

// Gives every field a value other than its default, and one unknown field.
void fillEveryField(Message& message) {
    const Reflection& r = *message.GetReflection();
    const Descriptor& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor* field = descriptor.field(i);
        // Reflection has separate calls for repeated and singular fields, and using the wrong one
        // is a fatal error. Only the 32-bit and 64-bit signed integers and messages have a
        // repeated branch below; a schema with other repeated types would need more of them.
        const bool many = field->is_repeated();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: many ? r.AddInt32(&message, field, 7) : r.SetInt32(&message, field, 7); break;
            case FieldDescriptor::CPPTYPE_INT64: many ? r.AddInt64(&message, field, 7) : r.SetInt64(&message, field, 7); break;
            case FieldDescriptor::CPPTYPE_UINT32: r.SetUInt32(&message, field, 7); break;
            case FieldDescriptor::CPPTYPE_UINT64: r.SetUInt64(&message, field, 7); break;
            case FieldDescriptor::CPPTYPE_BOOL: r.SetBool(&message, field, true); break;
            case FieldDescriptor::CPPTYPE_FLOAT: r.SetFloat(&message, field, 7.5f); break;
            case FieldDescriptor::CPPTYPE_STRING: r.SetString(&message, field, "set"); break;
            case FieldDescriptor::CPPTYPE_ENUM: {
                const google::protobuf::EnumDescriptor& type = *field->enum_type();
                // Takes the last declared value, which is valid for the type whatever its numbers
                // are.
                r.SetEnum(&message, field, type.value(type.value_count() - 1));
                break;
            }
            // A child message is only created, not filled. Its presence alone writes a tag and a
            // zero length, which is enough to make the output non-empty.
            case FieldDescriptor::CPPTYPE_MESSAGE: many ? (void)r.AddMessage(&message, field) : (void)r.MutableMessage(&message, field); break;
            case FieldDescriptor::CPPTYPE_DOUBLE: break;
        }
        if (many) {
            EXPECT_EQ(r.FieldSize(message, field), 1) << field->full_name();
        } else {
            EXPECT_TRUE(r.HasField(message, field)) << field->full_name();
        }
    }
    // This gives Clear() something to remove besides the declared fields. It also makes a message
    // without any fields serialize to something.
    r.MutableUnknownFields(&message)->AddVarint(999, 1);
}

using Writer = std::function<void(google::protobuf::io::CodedOutputStream&)>;

// Runs the writer against a string and returns the raw bytes, which lets the tests build input
// that the generated classes would not write themselves.
std::string encode(const Writer& write) {
    std::string out;
    {
        // The inner block matters: the coded stream hands its unused buffer space back when
        // destroyed, and only then does the string have its true length. It is declared last so
        // that it goes first.
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        write(coded);
    }
    return out;
}

// The tag is the field number times 8 plus the wire type, so field 2 with length-delimited data
// gives 2 * 8 + 2 = 18, or 0x12.
uint32_t tag(const FieldDescriptor& field, WireFormatLite::WireType type) {
    return WireFormatLite::MakeTag(field.number(), type);
}

// Walks the messages named in the schema and, for each, the fields of its registered descriptor. A
// return inside the visitor, including one from a failed assertion, leaves only that field, and
// the sweep goes on with the next.
template <typename Visit>
void forEachField(Visit visit) {
    for (const svtest::GoldenMessage& row : svtest::schemaGolden().messages) {
        const Descriptor& descriptor = descriptorOf(row);
        for (int i = 0; i < descriptor.field_count(); ++i) visit(descriptor, *descriptor.field(i));
    }
}

}  // namespace

TEST(SolvaneReflection, EveryMessageReadsItsDefaultsNewAndAfterClear) {
    ASSERT_EQ(svtest::schemaGolden().messages.size(), 236u);
    for (const svtest::GoldenMessage& row : svtest::schemaGolden().messages) {
        SCOPED_TRACE(row.fullName);
        const Descriptor& descriptor = descriptorOf(row);
        // Together with the lookup of each number in expectDefaults, equal counts leave no room
        // for a field that the schema does not list.
        ASSERT_EQ(descriptor.field_count(), static_cast<int>(row.fields.size()));
        // The prototype is checked as well as a new object, because it is what an absent
        // sub-message reads from.
        expectDefaults(*google::protobuf::MessageFactory::generated_factory()->GetPrototype(&descriptor), row);
        std::unique_ptr<Message> message = newMessage(descriptor);
        expectDefaults(*message, row);
        // Defaults are not written out, so a message with nothing set is zero bytes long.
        EXPECT_EQ(message->SerializePartialAsString(), "");
        fillEveryField(*message);
        // Proves that the fill had an effect; otherwise the checks after Clear() would pass
        // without showing anything.
        EXPECT_NE(message->SerializePartialAsString(), "");
        message->Clear();
        expectDefaults(*message, row);
        EXPECT_EQ(message->SerializePartialAsString(), "");
    }
}

// Feeds each repeated number field a mix of both encodings and expects one list in input order.
// For a field numbered 2 the input is 10 01 12 02 02 03 10 04, and the output must be 10 01 10 02
// 10 03 10 04.
TEST(SolvaneReflection, RepeatedNumbersReadPackedAndUnpackedAndWriteUnpacked) {
    int swept = 0;
    forEachField([&](const Descriptor& descriptor, const FieldDescriptor& field) {
        if (!field.is_repeated() || field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) return;
        SCOPED_TRACE(field.full_name());
        ++swept;
        const std::string input = encode([&](google::protobuf::io::CodedOutputStream& out) {
            out.WriteTag(tag(field, WireFormatLite::WIRETYPE_VARINT));
            out.WriteVarint64(1);
            out.WriteTag(tag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED));
            // This is the length of the packed block in bytes, not a count of values. It is 2
            // because 2 and 3 take one byte each.
            out.WriteVarint32(2);
            out.WriteVarint64(2);
            out.WriteVarint64(3);
            out.WriteTag(tag(field, WireFormatLite::WIRETYPE_VARINT));
            out.WriteVarint64(4);
        });
        std::unique_ptr<Message> message = newMessage(descriptor);
        ASSERT_TRUE(message->ParsePartialFromString(input));
        const Reflection& r = *message->GetReflection();
        ASSERT_EQ(r.FieldSize(*message, &field), 4);
        for (int i = 0; i < 4; ++i) {
            // The typed getter must match the field, so 64-bit fields are read by their own call
            // and the others as 32-bit.
            const int64_t value = field.cpp_type() == FieldDescriptor::CPPTYPE_INT64 ? r.GetRepeatedInt64(*message, &field, i)
                                                                                     : r.GetRepeatedInt32(*message, &field, i);
            EXPECT_EQ(value, i + 1);
        }
        // Neither encoding may end up among the unknown fields, which would hide a value that the
        // list had lost.
        EXPECT_TRUE(r.GetUnknownFields(*message).empty());
        EXPECT_EQ(message->SerializePartialAsString(), encode([&](google::protobuf::io::CodedOutputStream& out) {
                      for (int v = 1; v <= 4; ++v) {
                          out.WriteTag(tag(field, WireFormatLite::WIRETYPE_VARINT));
                          out.WriteVarint64(v);
                      }
                  }));
    });
    // The count shows that the filter above really let fields through; without it, a sweep that
    // matched nothing would pass. It changes when the schema gains or loses such a field.
    EXPECT_EQ(swept, 17);
}

// Sends each enumeration field first a number it does not declare and then one it does. The first
// must not be stored, but also not lost.
TEST(SolvaneReflection, UndeclaredEnumNumbersStayUnknownAndAreWrittenBack) {
    int swept = 0;
    forEachField([&](const Descriptor& descriptor, const FieldDescriptor& field) {
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_ENUM) return;
        SCOPED_TRACE(field.full_name());
        ++swept;
        const std::string input = encode([&](google::protobuf::io::CodedOutputStream& out) {
            out.WriteTag(tag(field, WireFormatLite::WIRETYPE_VARINT));
            // A negative enumeration number goes on the wire extended to 64 bits, so -1 becomes a
            // varint of ten bytes. The unknown field must hold all 64 bits of it.
            out.WriteVarint64(static_cast<uint64_t>(int64_t{-1}));
        });
        std::unique_ptr<Message> message = newMessage(descriptor);
        ASSERT_TRUE(message->ParsePartialFromString(input));
        const Reflection& r = *message->GetReflection();
        EXPECT_FALSE(r.HasField(*message, &field));
        // The getter falls back to the field's default, so a caller who does not ask HasField
        // cannot see that another number arrived.
        EXPECT_EQ(r.GetEnum(*message, &field), field.default_value_enum());
        const google::protobuf::UnknownFieldSet& unknown = r.GetUnknownFields(*message);
        ASSERT_EQ(unknown.field_count(), 1);
        EXPECT_EQ(unknown.field(0).number(), field.number());
        ASSERT_EQ(unknown.field(0).type(), UnknownField::TYPE_VARINT);
        EXPECT_EQ(unknown.field(0).varint(), static_cast<uint64_t>(int64_t{-1}));
        EXPECT_EQ(message->SerializePartialAsString(), input);
        // A refused number does not count as setting the field, so a required one is still missing
        // although its tag was in the input.
        if (field.is_required()) {
            EXPECT_FALSE(message->IsInitialized());
        }
        // A declared number is stored.
        const google::protobuf::EnumValueDescriptor& last = *field.enum_type()->value(field.enum_type()->value_count() - 1);
        std::unique_ptr<Message> declared = newMessage(descriptor);
        ASSERT_TRUE(declared->ParsePartialFromString(encode([&](google::protobuf::io::CodedOutputStream& out) {
            out.WriteTag(tag(field, WireFormatLite::WIRETYPE_VARINT));
            out.WriteVarint64(static_cast<uint64_t>(static_cast<int64_t>(last.number())));
        })));
        // The reflection object taken from the first message also serves the second, since both
        // have the same type.
        EXPECT_TRUE(r.HasField(*declared, &field));
        EXPECT_EQ(r.GetEnum(*declared, &field)->number(), last.number());
        EXPECT_TRUE(r.GetUnknownFields(*declared).empty());
    });
    EXPECT_EQ(swept, 107);
}

// Sends each field under a wire type that does not fit it. Parsing must succeed, leave the field
// unset and keep the data, so that the message is written back byte for byte.
TEST(SolvaneReflection, AFieldUnderAnotherWireTypeIsKeptAsUnknown) {
    int swept = 0;
    forEachField([&](const Descriptor& descriptor, const FieldDescriptor& field) {
        SCOPED_TRACE(field.full_name());
        ++swept;
        const WireFormatLite::WireType own = WireFormatLite::WireTypeForFieldType(
            static_cast<WireFormatLite::FieldType>(field.type()));
        // Fields that are not varints receive one, while varint fields receive four fixed bytes.
        // Length-delimited data would not do for the latter, because repeated numbers accept it as
        // the packed form.
        const bool sendVarint = own != WireFormatLite::WIRETYPE_VARINT;
        const std::string input = encode([&](google::protobuf::io::CodedOutputStream& out) {
            if (sendVarint) {
                out.WriteTag(tag(field, WireFormatLite::WIRETYPE_VARINT));
                out.WriteVarint32(1);
            } else {
                out.WriteTag(tag(field, WireFormatLite::WIRETYPE_FIXED32));
                out.WriteLittleEndian32(1);
            }
        });
        std::unique_ptr<Message> message = newMessage(descriptor);
        ASSERT_TRUE(message->ParsePartialFromString(input));
        const Reflection& r = *message->GetReflection();
        // A repeated field is unset when it has no elements; a singular one is asked for its
        // presence.
        if (field.is_repeated()) {
            EXPECT_EQ(r.FieldSize(*message, &field), 0);
        } else {
            EXPECT_FALSE(r.HasField(*message, &field));
        }
        const google::protobuf::UnknownFieldSet& unknown = r.GetUnknownFields(*message);
        ASSERT_EQ(unknown.field_count(), 1);
        EXPECT_EQ(unknown.field(0).number(), field.number());
        EXPECT_EQ(unknown.field(0).type(), sendVarint ? UnknownField::TYPE_VARINT : UnknownField::TYPE_FIXED32);
        EXPECT_EQ(message->SerializePartialAsString(), input);
    });
    // Each field of each listed message is visited, with no filter, so this is the total number of
    // fields in the schema.
    EXPECT_EQ(swept, 765);
}
