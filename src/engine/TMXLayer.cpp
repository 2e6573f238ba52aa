/*
 * Builds a layer node by copying a parsed TMXLayerInfo, then answers tile lookups from that copy.
 * Both lookups go through indexOf, which turns a coordinate into a position in the row-by-row tile
 * list.
 */
#include "engine/TMXLayer.h"

#include <cmath>

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TMXMapReader.h"

namespace eng {

// The retain here is paired with the release in the destructor and keeps the dictionary for the
// layer's whole life.
TMXLayer::TMXLayer() : properties_(Dictionary::create()) { properties_->retain(); }

TMXLayer::~TMXLayer() { properties_->release(); }

TMXLayer* TMXLayer::create(const TMXLayerInfo& info, const Size& tileSize) {
    TMXLayer* layer = new TMXLayer;
    layer->name_ = info.name;
    layer->layerSize_ = info.layerSize;
    layer->tileSize_ = tileSize;
    layer->tiles_ = info.tiles;
    for (const auto& p : info.properties) layer->properties_->setObject(String::create(p.second), p.first);
    // Expects an opacity from 0 to 1; 0.5 gives 127.5, which lround makes 128.
    layer->setOpacity(static_cast<uint8_t>(std::lround(info.opacity * 255.0f)));
    layer->setVisible(info.visible);
    layer->setContentSize(Size(info.layerSize.width * tileSize.width, info.layerSize.height * tileSize.height));
    layer->autorelease();
    return layer;
}

bool TMXLayer::indexOf(const Point& tileCoordinate, size_t& index) const {
    // floor, not a plain cast: -0.5 becomes column -1 and is refused, where a cast would give
    // column 0.
    const long long column = static_cast<long long>(std::floor(tileCoordinate.x));
    const long long row = static_cast<long long>(std::floor(tileCoordinate.y));
    const long long width = static_cast<long long>(layerSize_.width);
    const long long height = static_cast<long long>(layerSize_.height);
    if (column < 0 || row < 0 || column >= width || row >= height) return false;
    // In a layer 10 tiles wide, column 3 of row 2 is index 2 * 10 + 3 = 23.
    index = static_cast<size_t>(row * width + column);
    return index < tiles_.size();
}

uint32_t TMXLayer::tileGIDAt(const Point& tileCoordinate) const {
    size_t index = 0;
    return indexOf(tileCoordinate, index) ? tiles_[index] & ~kFlipMask : 0u;
}

uint32_t TMXLayer::tileFlagsAt(const Point& tileCoordinate) const {
    size_t index = 0;
    return indexOf(tileCoordinate, index) ? tiles_[index] & kFlipMask : 0u;
}

String* TMXLayer::propertyNamed(const std::string& name) const {
    // A missing key or an object that is not a String both end as null.
    return dynamic_cast<String*>(properties_->objectForKey(name));
}

}  // namespace eng
