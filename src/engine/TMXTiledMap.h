#pragma once
// A tiled map read from a ".tmx" file (TMXMapReader.h gives what is read and
// how object positions are turned into the engine's upward y).
//
// The node's content size is the map's size in pixels. Each tile layer is a
// child node (TMXLayer), in file order at z orders -n to -1 for n layers, so
// that whatever a caller adds at z 0 or above lies over the tiles. Nothing is
// drawn.
//
// `initWithTMXFile` may be called again on the same map: the new file's
// layers, groups, tilesets and properties replace the old ones (the old layer
// nodes are removed; other children stay). When a file cannot be read the
// map keeps what it had and the call answers false.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TMXMapReader.h"
#include "engine/TMXTilesetInfo.h"

namespace eng {

class Array;
class Dictionary;
class String;
class TMXLayer;
class TMXObjectGroup;

class TMXTiledMap : public Node {
public:
    // The map of a file, or null (with one log line).
    static TMXTiledMap* create(const std::string& tmxFile);
    ~TMXTiledMap() override;

    bool initWithTMXFile(const std::string& tmxFile);
    // The file last read, as given.
    const std::string& getFile() const { return file_; }

    // In tiles.
    const Size& getMapSize() const { return mapSize_; }
    // In pixels.
    const Size& getTileSize() const { return tileSize_; }
    TMXOrientation getMapOrientation() const { return orientation_; }

    // The map's properties: name to boxed text, in file order.
    Dictionary* getProperties() const { return properties_; }
    String* propertyNamed(const std::string& name) const;

    // The first layer of that name, or null.
    TMXLayer* layerNamed(const std::string& name) const;
    // The layers in file order.
    const std::vector<TMXLayer*>& getLayers() const { return layers_; }
    // The first object group of that name, or null.
    TMXObjectGroup* objectGroupNamed(const std::string& name) const;
    // TMXObjectGroup objects in file order.
    Array* getObjectGroups() const { return objectGroups_; }
    const std::vector<TMXTilesetInfo>& getTilesets() const { return tilesets_; }

protected:
    TMXTiledMap();

private:
    std::string file_;
    Size mapSize_;
    Size tileSize_;
    TMXOrientation orientation_ = TMXOrientation::Orthogonal;
    Dictionary* properties_;
    Array* objectGroups_;
    std::vector<TMXLayer*> layers_;  // retained, children while they are the map's
    std::vector<TMXTilesetInfo> tilesets_;
};

}  // namespace eng
