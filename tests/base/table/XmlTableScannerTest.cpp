#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScannedDocumentCheck.h"
#include "base/table/XmlTableScanner.h"

namespace {

struct Reading {
    bool scanned = false;
    bool unchanged = true;  // the bytes after a refusal
    std::string difference;
};

// Scans a copy of `xml`; when the scanner takes it, TinyXML-2 (as the table
// reader calls it) must take it too and read the same.
Reading Read(const std::string& xml) {
    Reading r;
    std::string bytes = xml;
    XmlTableScanner scanner;
    r.scanned = scanner.Scan(bytes.data(), bytes.size());
    if (!r.scanned) {
        r.unchanged = bytes == xml;
        return r;
    }
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        r.difference = std::string("TinyXML-2 refuses it: ") + doc.ErrorStr();
    } else {
        r.difference = tablecheck::ScannedDifference(scanner, doc);
    }
    return r;
}

// Documents of the plain form: the scanner reads them as TinyXML-2 does.
TEST(XmlTableScannerTest, ThePlainFormReadsAsTinyXmlReadsIt) {
    const char* const documents[] = {
        "<root/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <pet>\n    <id>1</id>\n    <name>A</name>\n  </pet>\n</root>\n",
        "<?a?><?b?>\n<!-- note -->\n<root><pet><id>1</id></pet></root>\n<!-- after -->\n<other/>",
        "<r><n></n><m/><t>  spaced  </t><e>\n\t </e></r>",
        "<r><n><!-- c -->5</n><m><!--a--><!--b--> 6</m><k> <!--c--> 7</k><j>5<!--c-->6</j></r>",
        "<r><n><b/>5</n><m>5<b>6</b>7</m></r>",
        "<r><a.b-c:d_e9>x</a.b-c:d_e9><_u>y</_u><\xc3\xa9t\xc3\xa9>\xe2\x82\xac > 3</\xc3\xa9t\xc3\xa9></r>",
        "<r>\n\n<a>1</a>\n<!-- two\nlines -->\n<b>2</b><?no?></r>",
        "<r><a><b><c><d>deep</d></c></b></a></r>",
        "<r>\v\f<n>1</n></r>",
        "\n<r>\n<n>1</n></r>",
    };
    for (const char* xml : documents) {
        SCOPED_TRACE(xml);
        const Reading r = Read(xml);
        if (std::string(xml).find("<?no?>") != std::string::npos) {
            // A declaration inside an element is a fault to TinyXML-2: not taken.
            EXPECT_FALSE(r.scanned);
            continue;
        }
        EXPECT_TRUE(r.scanned);
        EXPECT_EQ(r.difference, "");
    }
}

// Everything outside the plain form, and every fault, is left to TinyXML-2,
// untouched.
TEST(XmlTableScannerTest, AnythingElseIsLeftToTinyXml) {
    const std::string documents[] = {
        "", "   \n", "<!-- only a comment -->", "text<root/>", "<root>x</root>tail", "\xEF\xBB\xBF<root/>",
        "<root a=\"1\"/>", "<root><n a='1'>2</n></root>", "<root>a &amp; b</root>", "<root>&#65;</root>",
        "<root>a\r\nb</root>", std::string("<root>a\0b</root>", 16), "<root><![CDATA[x]]></root>",
        "<!DOCTYPE root><root/>", "< root/>", "<root >1</root>", "<root>1</root >", "<root>1</ root>",
        "<root/ >", "<root", "<root>", "<root><n>1</root>", "<root></n>", "</root>", "<root/></x>",
        "<1root/>", "<-root/>", "<root><n>1</n>", "<root>1", "<!-- open <root/>", "<?xml <root/>",
        "<!--c--><?xml?><root/>", "<root/><?xml?>", "<root><?pi?></root>", "<r$oot/>", "<root>\n<n>1</n>\n",
    };
    for (const std::string& xml : documents) {
        SCOPED_TRACE(xml);
        const Reading r = Read(xml);
        EXPECT_FALSE(r.scanned);
        EXPECT_TRUE(r.unchanged);
    }
}

// Nesting deeper than the scanner goes is left to TinyXML-2; up to there it reads.
TEST(XmlTableScannerTest, DeepNestingIsLeftToTinyXml) {
    for (int depth : {64, 65, 100, 5000}) {
        SCOPED_TRACE(depth);
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<a>";
        for (int i = 0; i < depth; ++i) xml += "</a>";
        const Reading r = Read(xml);
        EXPECT_EQ(r.scanned, depth <= 64);
        EXPECT_EQ(r.difference, "");
    }
}

// The bundled tables are all in the plain form.
TEST(XmlTableScannerTest, TheBundledTablesAreScanned) {
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_ASSETS_DIR) + "/data/xml")) {
        if (entry.path().extension() != ".xml") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const Reading r = Read(text.str());
        EXPECT_TRUE(r.scanned);
        EXPECT_EQ(r.difference, "");
        ++tables;
    }
    EXPECT_GE(tables, 30);
}

}  // namespace
