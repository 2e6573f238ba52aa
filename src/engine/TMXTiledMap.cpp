/*
 * Reads a map description and rebuilds the node's layers, object groups, tilesets and properties
 * from it. The work is in `initWithTMXFile`, which fills a local description first and changes
 * members only once the read has succeeded. The lookups by name then scan the results in file
 * order.
 */
#include "engine/TMXTiledMap.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TMXLayer.h"
#include "engine/TMXObjectGroup.h"

namespace eng {

TMXTiledMap::TMXTiledMap() : properties_(Dictionary::create()), objectGroups_(Array::create()) {
    properties_->retain();
    objectGroups_->retain();
}

TMXTiledMap::~TMXTiledMap() {
    // The vector holds plain pointers, so the reference taken for each layer at loading is given
    // back by hand.
    for (TMXLayer* layer : layers_) layer->release();
    properties_->release();
    objectGroups_->release();
}

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    TMXTiledMap* map = new TMXTiledMap;
    if (!map->initWithTMXFile(tmxFile)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
    TMXMapInfo info;
    if (!TMXMapReader::readFile(tmxFile, info)) return false;

    for (TMXLayer* layer : layers_) {
        // A layer that a caller has moved to another parent stays there. The map's own reference,
        // dropped next, keeps the layer alive during the removal.
        if (layer->getParent() == this) removeChild(layer, true);
        layer->release();
    }
    layers_.clear();
    properties_->removeAllObjects();
    objectGroups_->removeAllObjects();

    file_ = tmxFile;
    mapSize_ = info.mapSize;
    tileSize_ = info.tileSize;
    orientation_ = info.orientation;
    tilesets_ = info.tilesets;
    for (const auto& p : info.properties) properties_->setObject(String::create(p.second), p.first);
    // Signed, so that `i - count` can go below zero: three layers get z orders -3, -2 and -1, the
    // first lying lowest.
    const int count = static_cast<int>(info.layers.size());
    for (int i = 0; i < count; ++i) {
        TMXLayer* layer = TMXLayer::create(info.layers[static_cast<size_t>(i)], tileSize_);
        layer->retain();
        layers_.push_back(layer);
        addChild(layer, i - count);
    }
    for (const TMXObjectGroupInfo& group : info.objectGroups) objectGroups_->addObject(TMXObjectGroup::create(group));
    // A map of 10 x 8 tiles of 32 x 32 pixels gives 320 x 256.
    setContentSize(Size(mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height));
    return true;
}

String* TMXTiledMap::propertyNamed(const std::string& name) const {
    return dynamic_cast<String*>(properties_->objectForKey(name));
}

TMXLayer* TMXTiledMap::layerNamed(const std::string& name) const {
    for (TMXLayer* layer : layers_) {
        if (layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::objectGroupNamed(const std::string& name) const {
    for (Ref* item : *objectGroups_) {
        auto* group = static_cast<TMXObjectGroup*>(item);
        if (group->getGroupName() == name) return group;
    }
    return nullptr;
}

}  // namespace eng
