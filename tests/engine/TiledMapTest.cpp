// Tiled maps: sizes, layers in every encoding, object groups with the y turned
// upwards, properties, reading again in place, and files that do not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TMXLayer.h"
#include "engine/TMXObjectGroup.h"
#include "engine/TMXTiledMap.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "engine/testing/TiledMapBuilder.h"

namespace {

using eng::testing::TiledMapBuilder;

std::string value(eng::Dictionary* object, const std::string& key) {
    auto* text = dynamic_cast<eng::String*>(object->objectForKey(key));
    return text ? text->getString() : "<none>";
}

// A 4 x 3 map of 32 x 16 tiles (128 x 48 pixels).
std::vector<uint32_t> someTiles() {
    // Twelve ids, row by row from the top, so the tile at (x, y) is entry x + 4 * y: (2, 0) is
    // entry 2, id 3. The last entry, at (3, 2), is id 1 with the top bit set as a flip flag. The
    // two zeros are cells without a tile.
    return {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 9, 0x80000001u};
}

class TiledMapTest : public EngineTest {
protected:
    // Tests write a map here under a relative path and then load it by that same path.
    eng::testing::TempFolders folders;
};

TEST_F(TiledMapTest, TileDataReadsTheSameInEveryEncoding) {
    // One map is written in five ways, and all the expectations below must hold for each, so a new
    // encoding only needs an entry here.
    const TiledMapBuilder::Encoding encodings[] = {
        TiledMapBuilder::Encoding::Xml, TiledMapBuilder::Encoding::Csv, TiledMapBuilder::Encoding::Base64,
        TiledMapBuilder::Encoding::Base64Zlib, TiledMapBuilder::Encoding::Base64Gzip};
    for (TiledMapBuilder::Encoding encoding : encodings) {
        // Adds the encoding's number to a failure message, as the expectations are the same in
        // every round.
        SCOPED_TRACE(static_cast<int>(encoding));
        TiledMapBuilder builder(4, 3, 32, 16);
        builder.tileset(1, "ground", 32, 16, "img/battle/tiles.png", 128, 32).layer("ground", someTiles(), encoding);
        folders.writeResource("data/tmx/map.tmx", builder.tmx());
        // Capture starts before the load, so that even a map that loads correctly fails the test
        // if reading it logs something.
        eng::testing::LogCapture log;
        eng::TMXTiledMap* map = eng::TMXTiledMap::create("data/tmx/map.tmx");
        // The asserts on pointers end the test at once, because the lines after them use the
        // pointer.
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(map->getMapSize(), eng::Size(4, 3));
        EXPECT_EQ(map->getTileSize(), eng::Size(32, 16));
        // The size in pixels is tiles times tile size: 4 * 32 = 128 and 3 * 16 = 48.
        EXPECT_EQ(map->getContentSize(), eng::Size(128, 48));
        EXPECT_EQ(map->getMapOrientation(), eng::TMXOrientation::Orthogonal);
        eng::TMXLayer* layer = map->layerNamed("ground");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), map);
        EXPECT_EQ(layer->getLayerSize(), eng::Size(4, 3));
        // The stored list keeps the flip bits as they came from the file. They are split off only
        // on access: 0x80000001 reads as id 1 through tileGIDAt and as the horizontal flag through
        // tileFlagsAt.
        EXPECT_EQ(layer->getTiles(), someTiles());
        EXPECT_EQ(layer->tileGIDAt(eng::Point(2, 0)), 3u);
        EXPECT_EQ(layer->tileGIDAt(eng::Point(3, 2)), 1u);  // flip bits taken off
        EXPECT_EQ(layer->tileFlagsAt(eng::Point(3, 2)), eng::TMXLayer::kFlippedHorizontally);
        // Columns run from 0 to 3, so x = 4 is just past the edge. The answer 0 is also what a
        // cell without a tile holds, so a caller cannot tell the two apart by it.
        EXPECT_EQ(layer->tileGIDAt(eng::Point(4, 0)), 0u);  // outside
        ASSERT_EQ(map->getTilesets().size(), 1u);
        EXPECT_EQ(map->getTilesets()[0].tileSize, eng::Size(32, 16));
        EXPECT_EQ(map->getTilesets()[0].imageSource, "img/battle/tiles.png");
        EXPECT_EQ(map->layerNamed("sky"), nullptr);
    }
}

TEST_F(TiledMapTest, ObjectsGiveTheirValuesWithYMeasuredUpwards) {
    // 10 x 10 tiles of 32: the map is 320 pixels high.
    TiledMapBuilder builder(10, 10, 32, 32);
    // The order of the chain matters: a property set before the first group belongs to the map,
    // while objectProperty goes to the object added just before it, so "hard" lands on the box and
    // "type" on "p".
    builder.property("music", "battle")
        .objectGroup("spawn")
        .pointObject("21", 100, 50)
        .object("box", "wall", 10.7f, 50, 20, 30)
        .objectProperty("hard", "1")
        .objectGroup("shifted", 5, 10)
        .pointObject("p", 0, 0)
        .objectProperty("type", "marker");  // a property named like a key replaces it
    // The map becomes text here so that an object with a gid can be spliced in by hand. The search
    // finds the first closing tag, that of "spawn", which makes the tree the third object of that
    // group and not part of "shifted".
    std::string text = builder.tmx();
    // A tile object: the file gives its y at its bottom edge.
    text.replace(text.find("</objectgroup>"), 0,
                 "  <object id=\"9\" name=\"tree\" gid=\"3\" x=\"64\" y=\"96\" width=\"32\" height=\"32\"/>\n ");
    folders.writeResource("data/tmx/objects.tmx", text);
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("data/tmx/objects.tmx");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->propertyNamed("music"), nullptr);
    EXPECT_EQ(map->propertyNamed("music")->getString(), "battle");
    EXPECT_EQ(map->getObjectGroups()->count(), 2u);
    eng::TMXObjectGroup* spawn = map->objectGroupNamed("spawn");
    ASSERT_NE(spawn, nullptr);
    // Two objects from the builder and the spliced tree.
    ASSERT_EQ(spawn->getObjects()->count(), 3u);

    // Objects stay in file order, so index 0 is the point. Its name is made of digits, yet it is
    // kept as text like the other values.
    auto* point = static_cast<eng::Dictionary*>(spawn->getObjects()->objectAtIndex(0));
    EXPECT_EQ(value(point, "name"), "21");
    EXPECT_EQ(value(point, "x"), "100");
    EXPECT_EQ(value(point, "y"), "270");  // 320 - 50
    EXPECT_EQ(value(point, "width"), "0");
    // The comparison covers the order of the keys too. "type" is there although the point was
    // given none, and "gid" is not, since that key comes with tile objects.
    EXPECT_EQ(point->stringKeys(), (std::vector<std::string>{"name", "type", "x", "y", "width", "height"}));

    eng::Dictionary* box = spawn->objectNamed("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(value(box, "type"), "wall");
    EXPECT_EQ(value(box, "x"), "10");  // whole numbers, truncated
    EXPECT_EQ(value(box, "y"), "240");  // 320 - 50 - 30: the bottom edge
    EXPECT_EQ(value(box, "height"), "30");
    EXPECT_EQ(value(box, "hard"), "1");

    // For an object with a gid the height is not subtracted, unlike for the box. Treated as a
    // plain rectangle, the tree would end up at 320 - 96 - 32 = 192.
    eng::Dictionary* tree = spawn->objectNamed("tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(value(tree, "y"), "224");  // 320 - 96: the bottom edge
    EXPECT_EQ(value(tree, "gid"), "3");

    // The group's offset is added in the file's downward direction before y is turned: x is 0 + 5,
    // y is 320 - (0 + 10) = 310. Adding it after the turn would give 330.
    eng::Dictionary* shifted = map->objectGroupNamed("shifted")->objectNamed("p");
    EXPECT_EQ(value(shifted, "x"), "5");
    EXPECT_EQ(value(shifted, "y"), "310");
    EXPECT_EQ(value(shifted, "type"), "marker");
    EXPECT_EQ(map->objectGroupNamed("shifted")->getPositionOffset(), eng::Point(5, 10));
    EXPECT_EQ(map->objectGroupNamed("none"), nullptr);
}

TEST_F(TiledMapTest, ReadingAgainReplacesTheMapsContentAndKeepsOtherChildren) {
    // The two maps differ in size, tile size, layers and groups, so anything left over from the
    // first shows after the second is read.
    TiledMapBuilder first(4, 3, 32, 16);
    first.layer("ground", someTiles(), TiledMapBuilder::Encoding::Csv)
        .layer("deco", someTiles(), TiledMapBuilder::Encoding::Csv)
        .objectGroup("spawn")
        .pointObject("1", 0, 0);
    folders.writeResource("data/tmx/a.tmx", first.tmx());
    TiledMapBuilder second(8, 2, 16, 16);
    // Sixteen tiles of id 2 fill the 8 x 2 layer exactly; another count would not fit the layer.
    second.layer("ground", std::vector<uint32_t>(16, 2), TiledMapBuilder::Encoding::Base64Zlib);
    folders.writeResource("data/tmx/b.tmx", second.tmx());

    eng::TMXTiledMap* map = eng::TMXTiledMap::create("data/tmx/a.tmx");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getLayers().size(), 2u);
    // Layers get negative z orders that end at -1 for the topmost one. With two layers that gives
    // -2 and -1, so a child added at 0 is drawn above them all.
    EXPECT_EQ(map->getLayers()[0]->getZOrder(), -2);
    EXPECT_EQ(map->getLayers()[1]->getZOrder(), -1);
    eng::Node* own = eng::Node::create();
    map->addChild(own, 0);
    EXPECT_EQ(map->getChildren()->lastObject(), own);  // above the tiles

    ASSERT_TRUE(map->initWithTMXFile("data/tmx/a.tmx"));  // again: no layer twice
    // Two layers plus the added node. Keeping the old layers would give five, and the object group
    // does not count as a child.
    EXPECT_EQ(map->getChildrenCount(), 3u);
    ASSERT_TRUE(map->initWithTMXFile("data/tmx/b.tmx"));
    // One layer is left of the new map, plus the node, which belongs to the caller and must
    // survive the reading.
    EXPECT_EQ(map->getChildrenCount(), 2u);
    EXPECT_EQ(own->getParent(), map);
    EXPECT_EQ(map->getMapSize(), eng::Size(8, 2));
    EXPECT_EQ(map->getContentSize(), eng::Size(128, 32));
    EXPECT_EQ(map->layerNamed("deco"), nullptr);
    // The second file has no object group, so the old one has to go although nothing replaces it.
    EXPECT_EQ(map->objectGroupNamed("spawn"), nullptr);

    // Capture begins only now, so the single line expected belongs to the failed read.
    eng::testing::LogCapture log;
    EXPECT_FALSE(map->initWithTMXFile("data/tmx/none.tmx"));  // a failed read keeps the map
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(map->getMapSize(), eng::Size(8, 2));
    EXPECT_NE(map->layerNamed("ground"), nullptr);
}

TEST_F(TiledMapTest, AnExternalTilesetAndAnEmptyMapAreRead) {
    // The tileset's own data sits in this file, while its first id is given by the map that refers
    // to it. The map names it without a folder, so the name is resolved from the map's own folder.
    folders.writeResource("data/tmx/ground.tsx",
                          "<?xml version=\"1.0\"?>\n<tileset name=\"ground\" tilewidth=\"64\" tileheight=\"32\" "
                          "tilecount=\"8\" columns=\"4\">\n <image source=\"ground.png\" width=\"256\" "
                          "height=\"64\"/>\n</tileset>\n");
    folders.writeResource("data/tmx/ext.tmx",
                          "<map orientation=\"isometric\" width=\"0\" height=\"0\" tilewidth=\"64\" "
                          "tileheight=\"32\">\n <tileset firstgid=\"5\" source=\"ground.tsx\"/>\n</map>\n");
    eng::testing::LogCapture log;
    // A map of 0 x 0 without layers is valid; only a negative or missing size is refused, as the
    // table in the next test shows.
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("data/tmx/ext.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(map->getMapOrientation(), eng::TMXOrientation::Isometric);
    EXPECT_EQ(map->getMapSize(), eng::Size(0, 0));
    ASSERT_EQ(map->getTilesets().size(), 1u);
    EXPECT_EQ(map->getTilesets()[0].firstGid, 5u);
    EXPECT_EQ(map->getTilesets()[0].tileSize, eng::Size(64, 32));
    EXPECT_EQ(map->getTilesets()[0].columns, 4);
}

TEST_F(TiledMapTest, AFileThatDoesNotFitMakesNoMapWithOneLine) {
    // The opening tag is left unclosed for the cases to complete. The size of 2 x 1 means a layer
    // must hold exactly two tiles, which is why one id is too short and three are too long.
    const std::string head = "<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">";
    auto layer = [&](const std::string& data) { return head + "<layer name=\"g\">" + data + "</layer></map>"; };
    // Each expected text is only a part of the log line, so the wording around it may change. In
    // "huge" the product is 10,000,000,000 tiles, more than 32 bits can count, and the size is
    // refused although the data is empty.
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    } cases[] = {
        {"not-xml", "<map", "not XML"},
        {"not-a-map", "<tileset/>", "the root element is not <map>"},
        {"no-width", "<map height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "<map> has no width"},
        {"bad-width", "<map width=\"-2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "width=\"-2\""},
        {"orientation", "<map orientation=\"round\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>",
         "orientation \"round\""},
        {"infinite", "<map infinite=\"1\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "infinite"},
        {"no-data", head + "<layer name=\"g\"/></map>", "has no <data>"},
        {"csv-word", layer("<data encoding=\"csv\">1,x</data>"), "tile id \"x\""},
        {"csv-short", layer("<data encoding=\"csv\">1</data>"), "1 tiles where the layer holds 2"},
        {"csv-long", layer("<data encoding=\"csv\">1,2,3</data>"), "more tiles than the layer holds"},
        {"base64", layer("<data encoding=\"base64\">@@@@</data>"), "does not decode"},
        {"base64-short", layer("<data encoding=\"base64\">AQAAAA==</data>"), "the layer's number of tiles"},
        {"zlib", layer("<data encoding=\"base64\" compression=\"zlib\">AQAAAAIAAAA=</data>"),
         "does not unpack to the layer's size"},
        {"zstd", layer("<data encoding=\"base64\" compression=\"zstd\">AQAAAAIAAAA=</data>"),
         "compression \"zstd\""},
        {"encoding", layer("<data encoding=\"hex\">0102</data>"), "encoding \"hex\""},
        {"chunks", layer("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\"/></data>"), "chunked"},
        {"huge", "<map width=\"100000\" height=\"100000\" tilewidth=\"8\" tileheight=\"8\"><layer name=\"g\"><data/>"
                 "</layer></map>",
         "too many tiles"},
        {"tileset-file", head + "<tileset firstgid=\"1\" source=\"gone.tsx\"/></map>", "gone.tsx\" cannot be read"},
        {"object-x", head + "<objectgroup name=\"spawn\"><object x=\"left\"/></objectgroup></map>", "x=\"left\""},
        {"property", head + "<properties><property value=\"1\"/></properties></map>", "a <property> has no name"},
    };
    for (const Case& c : cases) {
        // The case's name becomes the file name, which lets the last check below prove that the
        // log line says which file was at fault.
        const std::string path = std::string("data/tmx/") + c.name + ".tmx";
        folders.writeResource(path, c.content);
        // Made anew in each round, so the count of one line covers this case alone.
        eng::testing::LogCapture log;
        EXPECT_EQ(eng::TMXTiledMap::create(path), nullptr) << c.name;
        // Has to be an assert, since the next lines read the first entry.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.expected), std::string::npos) << c.name << ": " << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
    }
    // This case stands outside the table because the loop writes a file for each of its entries,
    // and here there must be none.
    eng::testing::LogCapture log;
    EXPECT_EQ(eng::TMXTiledMap::create("data/tmx/missing.tmx"), nullptr);
    EXPECT_TRUE(log.contains("data/tmx/missing.tmx: the file cannot be read"));
}

}  // namespace
