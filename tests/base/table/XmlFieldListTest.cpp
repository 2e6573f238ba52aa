/*
 * Checks ReadXmlInt and ReadXmlText against TinyXML-2 itself: the same element goes through both,
 * and the library's answer is the expected one. Numbers that do not fit 32 bits are the exception
 * and must be refused. Elements are built in memory or parsed from short texts, so no files are
 * involved.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "base/table/XmlFieldList.h"

namespace {

// ReadXmlInt reads integer texts exactly as TinyXML-2's integer query does.
// Within 32 bits an integer text reads as TinyXML-2 reads it.
TEST(XmlFieldListTest, IntegersReadAsTinyXmlReadsThem) {
    const char* texts[] = {"0",         "42",          "-17",        "+8",         " \t\n12 ",     "007",
                           "123456789", "1234567890",  "2147483647", "-2147483648", "0x1F",        "0X10",
                           " 0x7fffffff", "0xFFFFFFFF", "-0x10",     "0x",         "12abc",        "abc",
                           "",          "-",           "+-3",        "- 5",        "1.5",          "\xef\xbc\x91"};
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("'") + text + "'");
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* e = doc.NewElement("n");
        doc.InsertEndChild(e);
        // Empty text adds no text node, so this case is an element without content.
        if (*text) e->SetText(text);
        int expected = -999;
        const bool expectedOk = e->QueryIntText(&expected) == tinyxml2::XML_SUCCESS;
        int value = -999;
        EXPECT_EQ(ReadXmlInt(e, value), expectedOk);
        // After a refusal the value carries no meaning here, so only success is compared.
        if (expectedOk) {
            EXPECT_EQ(value, expected);
        }
    }
}

// Where TinyXML-2 would wrap a number beyond 32 bits (99999999999 read as
// 1215752191), the field does not read as an integer.
TEST(XmlFieldListTest, IntegersBeyondThirtyTwoBitsDoNotRead) {
    // Both 4294967296 and 0x100000000 are 2^32, whose low 32 bits are 0.
    for (const char* text : {"2147483648", "-2147483649", "99999999999", "-99999999999", "4294967296",
                             "123456789012345678901234567890", "0x100000000", " 0x1FFFFFFFF", "+2147483648x"}) {
        SCOPED_TRACE(text);
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* e = doc.NewElement("n");
        doc.InsertEndChild(e);
        e->SetText(text);
        int value = -999;
        EXPECT_FALSE(ReadXmlInt(e, value));
        // A refusal must leave the caller's value untouched.
        EXPECT_EQ(value, -999);
    }
}

TEST(XmlFieldListTest, MixedContentReadsAsTinyXmlReadsIt) {
    for (const char* xml : {"<n><!-- note -->5</n>", "<n><b/>5</n>", "<n>5<b/></n>", "<n><![CDATA[7]]></n>"}) {
        SCOPED_TRACE(xml);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(xml), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* e = doc.FirstChildElement();
        int expected = -999;
        const bool expectedOk = e->QueryIntText(&expected) == tinyxml2::XML_SUCCESS;
        int value = -999;
        EXPECT_EQ(ReadXmlInt(e, value), expectedOk);
        EXPECT_EQ(value, expected);
        // GetText may return null, where ReadXmlText must return an empty string.
        EXPECT_STREQ(ReadXmlText(e), e->GetText() ? e->GetText() : "");
    }
    int value = 0;
    // A null element counts as unreadable and must not crash.
    EXPECT_FALSE(ReadXmlInt(nullptr, value));
}

}  // namespace
