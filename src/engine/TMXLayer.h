#pragma once
// One tile layer of a tiled map: its name, size in tiles, the map's tile size,
// the tile ids as the file stores them and its properties. A node that draws
// nothing; its opacity and visibility are the file's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/NodeRGBA.h"

namespace eng {

class Dictionary;
class String;
struct TMXLayerInfo;

class TMXLayer : public NodeRGBA {
public:
    // The high bits of a tile id that mirror or turn the tile.
    static constexpr uint32_t kFlippedHorizontally = 0x80000000u;
    static constexpr uint32_t kFlippedVertically = 0x40000000u;
    static constexpr uint32_t kFlippedDiagonally = 0x20000000u;
    static constexpr uint32_t kFlipMask = kFlippedHorizontally | kFlippedVertically | kFlippedDiagonally;

    static TMXLayer* create(const TMXLayerInfo& info, const Size& tileSize);
    ~TMXLayer() override;

    const std::string& getLayerName() const { return name_; }
    const Size& getLayerSize() const { return layerSize_; }
    const Size& getMapTileSize() const { return tileSize_; }
    // Row by row from the top row of the map, flip bits kept.
    const std::vector<uint32_t>& getTiles() const { return tiles_; }
    // The tile id at a tile coordinate (column, row from the top) without its
    // flip bits; 0 (no tile) outside the layer.
    uint32_t tileGIDAt(const Point& tileCoordinate) const;
    // The flip bits of that tile.
    uint32_t tileFlagsAt(const Point& tileCoordinate) const;

    // Name to boxed text, in file order.
    Dictionary* getProperties() const { return properties_; }
    // The property's text, or null.
    String* propertyNamed(const std::string& name) const;

private:
    TMXLayer();
    bool indexOf(const Point& tileCoordinate, size_t& index) const;

    std::string name_;
    Size layerSize_;
    Size tileSize_;
    std::vector<uint32_t> tiles_;
    Dictionary* properties_;
};

}  // namespace eng
