#pragma once
// Tiled map files (".tmx", see TMXMapReader.h) for tests:
//
//   TiledMapBuilder map(40, 12, 32, 32);
//   map.layer("ground", std::vector<uint32_t>(40 * 12, 1), TiledMapBuilder::Encoding::Base64Zlib)
//      .objectGroup("spawn").pointObject("21", 840, 200);
//   folders.writeResource("data/tmx/10111.tmx", map.tmx());
//
// Object coordinates are the file's own: y measured downwards from the top.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace testing {

class TiledMapBuilder {
public:
    enum class Encoding { Xml, Csv, Base64, Base64Zlib, Base64Gzip };

    TiledMapBuilder(int width, int height, int tileWidth, int tileHeight);

    TiledMapBuilder& orientation(const std::string& name);
    TiledMapBuilder& property(const std::string& name, const std::string& value);
    // An inline tileset with one picture.
    TiledMapBuilder& tileset(unsigned int firstGid, const std::string& name, int tileWidth, int tileHeight,
                             const std::string& image, int imageWidth, int imageHeight);
    // A layer of the map's size; `tiles` row by row from the top.
    TiledMapBuilder& layer(const std::string& name, const std::vector<uint32_t>& tiles, Encoding encoding);
    // Starts an object group; the object calls add to the last one.
    TiledMapBuilder& objectGroup(const std::string& name, float offsetX = 0.0f, float offsetY = 0.0f);
    TiledMapBuilder& object(const std::string& name, const std::string& type, float x, float y, float width,
                            float height);
    TiledMapBuilder& pointObject(const std::string& name, float x, float y);
    // A property of the last object.
    TiledMapBuilder& objectProperty(const std::string& name, const std::string& value);

    std::string tmx() const;

    // The pieces of an encoded layer, for tests of their own.
    static std::string base64(const std::string& bytes);
    static std::string compress(const std::string& bytes, bool gzip);
    static std::string littleEndian(const std::vector<uint32_t>& tiles);

private:
    struct Object {
        std::vector<std::pair<std::string, std::string>> attributes;
        bool point = false;
        std::vector<std::pair<std::string, std::string>> properties;
    };
    struct Group {
        std::string name;
        float offsetX, offsetY;
        std::vector<Object> objects;
    };
    int width_, height_, tileWidth_, tileHeight_;
    std::string orientation_ = "orthogonal";
    std::vector<std::pair<std::string, std::string>> properties_;
    std::vector<std::string> body_;  // tilesets and layers, already written
    std::vector<Group> groups_;
};

}  // namespace testing
}  // namespace eng
