/*
 * Collects a map through chained calls and turns it into TMX text. Tilesets and layers become XML
 * at once and queue in call order, while map properties and object groups stay as data until tmx()
 * writes them, since later calls may still add to them. An encoded layer passes its tiles through
 * littleEndian, then compress if asked, then base64. All attribute values given by the caller are
 * escaped on the way.
 */
#include "engine/testing/TiledMapBuilder.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>

#include "engine/testing/XmlText.h"

namespace eng {
namespace testing {
namespace {

// The leading space lets calls be joined straight after a tag name or one another.
std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + xmlEscape(value) + "\"";
}

// An empty list yields no text at all, so an element without properties gets no empty properties
// block.
std::string propertiesXml(const std::vector<std::pair<std::string, std::string>>& list, const std::string& indent) {
    if (list.empty()) return std::string();
    std::string out = indent + "<properties>\n";
    for (const auto& p : list) out += indent + " <property" + attribute("name", p.first) + attribute("value", p.second) + "/>\n";
    return out + indent + "</properties>\n";
}

}  // namespace

TiledMapBuilder::TiledMapBuilder(int width, int height, int tileWidth, int tileHeight)
    : width_(width), height_(height), tileWidth_(tileWidth), tileHeight_(tileHeight) {}

TiledMapBuilder& TiledMapBuilder::orientation(const std::string& name) {
    orientation_ = name;
    return *this;
}

TiledMapBuilder& TiledMapBuilder::property(const std::string& name, const std::string& value) {
    properties_.emplace_back(name, value);
    return *this;
}

TiledMapBuilder& TiledMapBuilder::tileset(unsigned int firstGid, const std::string& name, int tileWidth,
                                          int tileHeight, const std::string& image, int imageWidth,
                                          int imageHeight) {
    // Written out immediately, so a tileset must be added before a layer if it is to precede it in
    // the file.
    body_.push_back(" <tileset" + attribute("firstgid", std::to_string(firstGid)) + attribute("name", name) +
                    attribute("tilewidth", std::to_string(tileWidth)) +
                    attribute("tileheight", std::to_string(tileHeight)) + ">\n  <image" + attribute("source", image) +
                    attribute("width", std::to_string(imageWidth)) + attribute("height", std::to_string(imageHeight)) +
                    "/>\n </tileset>\n");
    return *this;
}

// Shifts the bytes out lowest first, so the result doesn't depend on the machine's byte order.
// Each tile takes four bytes: 0x80000001 becomes 01 00 00 80, which keeps flag bits at the top of
// a gid intact.
std::string TiledMapBuilder::littleEndian(const std::vector<uint32_t>& tiles) {
    std::string bytes;
    for (uint32_t t : tiles) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((t >> shift) & 0xff));
    }
    return bytes;
}

std::string TiledMapBuilder::base64(const std::string& bytes) {
    // Every started group of three bytes gives four characters, and EVP_EncodeBlock also writes a
    // closing NUL, hence the extra one. Four bytes need 4 * ((4 + 2) / 3) + 1 = 9; the call
    // returns 8, without the NUL, and the resize below trims to that. Empty input gives an empty
    // string.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string TiledMapBuilder::compress(const std::string& bytes, bool gzip) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 15 selects the largest window with a zlib wrapper; adding 16 makes zlib write a gzip header
    // and trailer instead. The wrapper has to match the compression name that layer() puts in the
    // data tag.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized from deflateBound so that one deflate call with Z_FINISH can write the
    // whole stream; no loop refills it. It must be asked after deflateInit2, because the bound
    // depends on the stream's settings.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // total_out is the real packed length; it's read before deflateEnd gives up the stream's
    // state.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The size attributes come from the map, not from the vector, and the tile count isn't compared
// with them. A caller can therefore write a layer with too few or too many tiles.
TiledMapBuilder& TiledMapBuilder::layer(const std::string& name, const std::vector<uint32_t>& tiles,
                                        Encoding encoding) {
    std::string out = " <layer" + attribute("name", name) + attribute("width", std::to_string(width_)) +
                      attribute("height", std::to_string(height_)) + ">\n";
    switch (encoding) {
        case Encoding::Xml:
            out += "  <data>\n";
            for (uint32_t t : tiles) out += "   <tile gid=\"" + std::to_string(t) + "\"/>\n";
            out += "  </data>\n";
            break;
        case Encoding::Csv: {
            out += "  <data encoding=\"csv\">\n";
            for (size_t i = 0; i < tiles.size(); ++i) {
                out += std::to_string(tiles[i]);
                if (i + 1 < tiles.size()) out += ",";
                // The row break follows the comma, so with width 2 the tiles 1, 2, 3, 4 give
                // "1,2," and "3,4" on two lines. The width test comes first to keep a zero width
                // out of the remainder.
                if (width_ > 0 && (i + 1) % static_cast<size_t>(width_) == 0) out += "\n";
            }
            out += "</data>\n";
            break;
        }
        case Encoding::Base64:
            out += "  <data encoding=\"base64\">\n   " + base64(littleEndian(tiles)) + "\n  </data>\n";
            break;
        case Encoding::Base64Zlib:
        // Both compressed forms differ just in the wrapper and the name in the tag, so they share
        // one branch.
        case Encoding::Base64Gzip: {
            const bool gzip = encoding == Encoding::Base64Gzip;
            out += std::string("  <data encoding=\"base64\" compression=\"") + (gzip ? "gzip" : "zlib") + "\">\n   " +
                   base64(compress(littleEndian(tiles), gzip)) + "\n  </data>\n";
            break;
        }
    }
    body_.push_back(out + " </layer>\n");
    return *this;
}

TiledMapBuilder& TiledMapBuilder::objectGroup(const std::string& name, float offsetX, float offsetY) {
    groups_.push_back(Group{name, offsetX, offsetY, {}});
    return *this;
}

TiledMapBuilder& TiledMapBuilder::object(const std::string& name, const std::string& type, float x, float y,
                                         float width, float height) {
    // An object needs a group to live in; without one, a group named "objects" with no offset is
    // started.
    if (groups_.empty()) objectGroup("objects");
    Object o;
    // The attributes are kept as an ordered list, which is the order in which tmx() writes them.
    o.attributes = {{"id", std::to_string(groups_.back().objects.size() + 1)},
                    {"name", name},
                    {"type", type},
                    {"x", xmlNumber(x)},
                    {"y", xmlNumber(y)},
                    {"width", xmlNumber(width)},
                    {"height", xmlNumber(height)}};
    groups_.back().objects.push_back(o);
    return *this;
}

TiledMapBuilder& TiledMapBuilder::pointObject(const std::string& name, float x, float y) {
    if (groups_.empty()) objectGroup("objects");
    Object o;
    o.attributes = {{"id", std::to_string(groups_.back().objects.size() + 1)},
                    {"name", name},
                    {"x", xmlNumber(x)},
                    {"y", xmlNumber(y)}};
    // The flag makes tmx() write a point child, which is what marks this object as a point; it has
    // no width or height.
    o.point = true;
    groups_.back().objects.push_back(o);
    return *this;
}

TiledMapBuilder& TiledMapBuilder::objectProperty(const std::string& name, const std::string& value) {
    // Looks at the last group alone: right after objectGroup() the property is dropped without
    // notice, even if an earlier group has objects.
    if (groups_.empty() || groups_.back().objects.empty()) return *this;
    groups_.back().objects.back().properties.emplace_back(name, value);
    return *this;
}

// Puts the pieces together without changing the builder, so it can be called again after more
// additions. Map properties come first, then tilesets and layers, then all object groups, whatever
// the order of the calls that made them.
std::string TiledMapBuilder::tmx() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\"" +
                      attribute("orientation", orientation_) + " renderorder=\"right-down\"" +
                      attribute("width", std::to_string(width_)) + attribute("height", std::to_string(height_)) +
                      attribute("tilewidth", std::to_string(tileWidth_)) +
                      attribute("tileheight", std::to_string(tileHeight_)) + " infinite=\"0\">\n";
    out += propertiesXml(properties_, " ");
    for (const std::string& piece : body_) out += piece;
    for (const Group& g : groups_) {
        out += " <objectgroup" + attribute("name", g.name);
        // A zero offset is left out.
        if (g.offsetX != 0.0f) out += attribute("offsetx", xmlNumber(g.offsetX));
        if (g.offsetY != 0.0f) out += attribute("offsety", xmlNumber(g.offsetY));
        out += ">\n";
        for (const Object& o : g.objects) {
            out += "  <object";
            for (const auto& a : o.attributes) out += attribute(a.first, a.second);
            // With no child to hold, the object closes its own tag. A point always takes the long
            // form below, even without properties.
            if (!o.point && o.properties.empty()) {
                out += "/>\n";
                continue;
            }
            out += ">\n" + propertiesXml(o.properties, "   ");
            if (o.point) out += "   <point/>\n";
            out += "  </object>\n";
        }
        out += " </objectgroup>\n";
    }
    return out + "</map>\n";
}

}  // namespace testing
}  // namespace eng
