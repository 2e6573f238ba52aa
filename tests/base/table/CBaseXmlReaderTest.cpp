// The RapidXml reader and the system table read through it.
#include <gtest/gtest.h>

#include <string>

#include "base/table/CBaseXmlReader.h"
#include "base/table/CXmlReader.h"
#include "base/table/TableFiles.h"

namespace {

using tablefiles::TableTest;

constexpr int kFailed = CBaseXmlReader::kXmlReadFailed;

class CBaseXmlReaderTest : public TableTest {};

TEST_F(CBaseXmlReaderTest, ReadsNodesItemsAndAttributes) {
    const std::string path = folders.writeResource(
        "any.xml", "<root><item kind=\"gem\"><id>12</id><name>Ruby</name><empty/></item><other/></root>");
    CBaseXmlReader reader;
    ASSERT_EQ(reader.LoadFile(path), 0);
    // Both names must match exactly: the root's name comes first, then the child's, and "Root"
    // finds nothing because case counts. A null child name asks for the root itself, which is
    // checked here through the parent of the item.
    CBaseXmlReader::Node* item = reader.GetFirstNode("root", "item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(reader.GetFirstNode("root", nullptr), item->parent());
    EXPECT_EQ(reader.GetFirstNode("Root", "item"), nullptr);
    EXPECT_EQ(reader.GetFirstNode("root", "missing"), nullptr);

    int id = 0;
    std::string text = "old";
    EXPECT_EQ(CBaseXmlReader::ReadItem(item, "id", id), 0);
    EXPECT_EQ(id, 12);
    EXPECT_EQ(CBaseXmlReader::ReadItem(item, "name", text), 0);
    EXPECT_EQ(text, "Ruby");
    // An element that is present but has no text reads as an empty string and counts as success,
    // so "Ruby" is overwritten. Failure is kept for a name that is absent, such as price or the
    // attribute size.
    EXPECT_EQ(CBaseXmlReader::ReadItem(item, "empty", text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(CBaseXmlReader::ReadItem(item, "price", text), kFailed);
    EXPECT_EQ(CBaseXmlReader::ReadAttr(item, "kind", text), 0);
    EXPECT_EQ(text, "gem");
    EXPECT_EQ(CBaseXmlReader::ReadAttr(item, "size", text), kFailed);

    // The step goes to the next sibling whatever its name, here from item to other, and gives null
    // after the last one.
    CBaseXmlReader::Node* next = CBaseXmlReader::GetNextNode(item);
    ASSERT_NE(next, nullptr);
    EXPECT_STREQ(next->name(), "other");
    EXPECT_EQ(CBaseXmlReader::GetNextNode(next), nullptr);
}

TEST_F(CBaseXmlReaderTest, FailuresAnswer254) {
    CBaseXmlReader reader;
    EXPECT_EQ(reader.LoadFile(folders.resourceRoot() + "absent.xml"), kFailed);
    // The closing root tag arrives while a is still open, so parsing fails. No half-built tree can
    // be reached afterwards, and the same reader can still load a good file.
    EXPECT_EQ(reader.LoadFile(folders.writeResource("bad.xml", "<root><a></root>")), kFailed);
    EXPECT_EQ(reader.GetFirstNode("root", nullptr), nullptr);
    EXPECT_EQ(reader.LoadFile(folders.writeResource("good.xml", "<root/>")), 0);
}

TEST_F(CBaseXmlReaderTest, ReadSystemStoresPairsUpToTheFirstIncompleteNode) {
    // Node 3 has no value, which ends the reading with a failure. Pairs 1 and 2 stay stored, while
    // node 4 is never reached although it is complete.
    folders.writeResource("data/xml/system.xml",
                          "<root><system><id>1</id><value>10</value></system>"
                          "<system><id>2</id><value>20</value></system>"
                          "<system><id>3</id></system>"
                          "<system><id>4</id><value>40</value></system></root>");
    CXmlReader* reader = CXmlReader::GetInstance();
    EXPECT_EQ(reader->ReadSystem(), kFailed);
    ASSERT_NE(reader->GetSystem(2), nullptr);
    EXPECT_EQ(reader->GetSystem(2)->value, 20);
    EXPECT_EQ(reader->GetSystem(3), nullptr);
    EXPECT_EQ(reader->GetSystem(4), nullptr);

    folders.writeResource("conf/system.xml", "<root><system><id>5</id><value>50</value></system></root>");
    // The patch replaces the folder part of the path, so system.xml is now looked for in conf/ and
    // not in data/xml/.
    reader->SetPatch("conf/");
    EXPECT_EQ(reader->ReadSystem(), 0);
    ASSERT_NE(reader->GetSystem(5), nullptr);
    EXPECT_EQ(reader->GetSystem(5)->value, 50);

    // The system node is complete, but its root is named config. The read fails before id 6 is
    // stored, so for this file the root's name matters.
    folders.writeResource("conf/system.xml", "<config><system><id>6</id><value>60</value></system></config>");
    EXPECT_EQ(reader->GetFileNode("system"), kFailed);
    EXPECT_EQ(reader->ReadSystem(), kFailed);
    EXPECT_EQ(reader->GetSystem(6), nullptr);
    reader->SetPatch("nowhere/");
    EXPECT_EQ(reader->ReadSystem(), kFailed);
}

}  // namespace
