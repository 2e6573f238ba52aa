#pragma once
// Reads a tiled map file (".tmx", the tiled map editor's XML format) with
// TinyXML-2 into plain values; TMXTiledMap.h builds its nodes from them.
//
// What is read:
// - the <map>: orientation (orthogonal, isometric, staggered or hexagonal;
//   orthogonal when absent), width and height in tiles, tile width and height
//   in pixels, and its <properties>;
// - every <tileset>, inline or in an external ".tsx" file beside the map
//   (`source`): first gid, name, tile size, spacing, margin, tile count,
//   columns and the <image> source and size;
// - every <layer> in file order (also inside <group>s): name, size, opacity,
//   visibility, properties and the tile ids of its <data>, row by row from
//   the top, stored as CSV, as base64 (plain, zlib or gzip compressed) or as
//   <tile gid> elements;
// - every <objectgroup> (also inside <group>s): name, offset, properties and
//   its objects in file order (see Objects below).
// Image layers, animations and other elements are skipped. Infinite maps
// (chunked data) and other compressions are refused.
//
// Objects. Each object becomes a list of text values under these keys:
// "name", "type" (or tiled's newer "class"), "x", "y", "width", "height"
// (whole numbers, truncated), "gid" for a tile object, then its own
// properties (a property named like one of these keys replaces it). x is the
// object's left edge plus the group's x offset. y is turned from the file's
// downward axis into the engine's upward one: with H the map's height in
// pixels (height x tile height), a rectangle, ellipse, point, polygon or text
// object gets y = H - (y + y offset) - height, its bottom edge; a tile
// object, whose y the file gives at its bottom, gets y = H - (y + y offset).
//
// A file that cannot be read, is not XML, or whose values do not fit the
// format makes the read fail with one log line naming the file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Point.h"
#include "engine/Size.h"
#include "engine/TMXTilesetInfo.h"

namespace eng {

enum class TMXOrientation { Orthogonal = 0, Isometric = 1, Staggered = 2, Hexagonal = 3 };

using TMXProperties = std::vector<std::pair<std::string, std::string>>;

struct TMXLayerInfo {
    std::string name;
    Size layerSize;   // in tiles
    float opacity = 1.0f;
    bool visible = true;
    TMXProperties properties;
    std::vector<uint32_t> tiles;  // width x height ids, rows from the top, flip bits kept
};

struct TMXObjectGroupInfo {
    std::string name;
    Point offset;  // as the file gives it (x right, y down)
    TMXProperties properties;
    std::vector<TMXProperties> objects;
};

struct TMXMapInfo {
    TMXOrientation orientation = TMXOrientation::Orthogonal;
    Size mapSize;   // in tiles
    Size tileSize;  // in pixels
    TMXProperties properties;
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroupInfo> objectGroups;
};

class TMXMapReader {
public:
    // Largest number of tiles a layer may have.
    static constexpr unsigned long long kMaxLayerTiles = 1ull << 24;

    // The map of a file (name or full path); false with one log line.
    static bool readFile(const std::string& path, TMXMapInfo& out);
    // The same for a text already read; `source` names it in the log line and
    // `folder` is where external tilesets are looked for (ending with "/", or empty).
    static bool readText(const std::string& text, const std::string& source, const std::string& folder,
                         TMXMapInfo& out);
};

}  // namespace eng
