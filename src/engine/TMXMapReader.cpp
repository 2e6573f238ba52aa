/*
 * Turns the XML of a tiled map into a TMXMapInfo and refuses the whole map at the first fault it
 * detects. readFile loads the text and passes it with the file's folder to readText, which parses
 * the XML and gives the root to a Parser. The Parser reads the map's sizes first, because layers
 * use them as defaults and objects need them to turn y, then walks the child elements and appends
 * to the result's lists. A failing step returns false and leaves its reason in reason_, which
 * readText logs.
 */
#include "engine/TMXMapReader.h"

#include <openssl/evp.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {

using tinyxml2::XMLElement;

// Four bytes per tile id: 2^24 tiles make 67108864 bytes, which fits in 32 bits.
constexpr uint32_t kMaxDecodedBytes = static_cast<uint32_t>(TMXMapReader::kMaxLayerTiles * 4);

// Accepts a whole decimal number with optional space around it: "12 " gives 12, while "12px", ""
// and null are refused. `out` is written only on success.
bool parseInt(const char* text, long long& out) {
    if (!text || !*text) return false;
    // strtoll reports overflow only through errno and does not clear an older value, so it has to
    // be zero before the call.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end) return false;
    out = v;
    return true;
}

// Follows the same rules as parseInt and also refuses infinity and NaN, which strtod would accept
// as words.
bool parseFloat(const char* text, double& out) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (errno != 0 || end == text || !std::isfinite(v)) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end) return false;
    out = v;
    return true;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Drops the line breaks and indentation that may sit inside tile data. Null, which GetText returns
// for an element without text, gives an empty string.
std::string stripSpace(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (!std::isspace(static_cast<unsigned char>(*p))) out.push_back(*p);
    }
    return out;
}

// Reads one file; the first fault found is kept as the reason.
class Parser {
public:
    explicit Parser(std::string folder) : folder_(std::move(folder)) {}
    bool map(const XMLElement* root, TMXMapInfo& out);
    const std::string& reason() const { return reason_; }

private:
    // Returns false in every case, so a caller can record the reason and leave in one statement:
    // `return fail(...)`.
    bool fail(const XMLElement* at, const std::string& what) {
        reason_ = (at ? "line " + std::to_string(at->GetLineNum()) + ": " : std::string()) + what;
        return false;
    }
    bool intAttribute(const XMLElement* e, const char* name, bool required, long long low, long long& out);
    bool floatAttribute(const XMLElement* e, const char* name, double& out);
    bool properties(const XMLElement* owner, TMXProperties& out);
    bool children(const XMLElement* parent, TMXMapInfo& out);
    bool tileset(const XMLElement* e, TMXMapInfo& out);
    bool tilesetBody(const XMLElement* e, TMXTilesetInfo& set);
    bool layer(const XMLElement* e, TMXMapInfo& out);
    bool layerData(const XMLElement* data, unsigned long long count, std::vector<uint32_t>& tiles);
    bool objectGroup(const XMLElement* e, TMXMapInfo& out);
    bool object(const XMLElement* e, const TMXObjectGroupInfo& group, const TMXMapInfo& map, TMXProperties& out);

    // Prefix for relative tileset paths. It is joined without a separator, so it must be empty or
    // end with "/".
    std::string folder_;
    std::string reason_;
};

// An absent optional attribute succeeds and leaves `out` alone, so the value the caller put there
// beforehand is the default. The upper limit is the largest 32-bit unsigned value, which lets tile
// ids keep their flip bits.
bool Parser::intAttribute(const XMLElement* e, const char* name, bool required, long long low, long long& out) {
    const char* text = e->Attribute(name);
    if (!text) return required ? fail(e, std::string("<") + e->Name() + "> has no " + name) : true;
    long long v = 0;
    if (!parseInt(text, v) || v < low || v > 0xffffffffll) {
        return fail(e, std::string("<") + e->Name() + "> " + name + "=" + inQuotes(text) + " is not a fitting whole number");
    }
    out = v;
    return true;
}

// Every attribute read this way is optional; as with intAttribute, the caller's starting value
// stays when it is absent.
bool Parser::floatAttribute(const XMLElement* e, const char* name, double& out) {
    const char* text = e->Attribute(name);
    if (!text) return true;
    if (!parseFloat(text, out)) return fail(e, std::string("<") + e->Name() + "> " + name + "=" + inQuotes(text) + " is not a number");
    return true;
}

// Appends to `out` without looking for duplicates, so a name given twice appears twice, in file
// order. A property with neither a value attribute nor text gets an empty string.
bool Parser::properties(const XMLElement* owner, TMXProperties& out) {
    for (const XMLElement* list = owner->FirstChildElement("properties"); list;
         list = list->NextSiblingElement("properties")) {
        for (const XMLElement* p = list->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
            const char* name = p->Attribute("name");
            if (!name || !*name) return fail(p, "a <property> has no name");
            const char* value = p->Attribute("value");
            if (!value) value = p->GetText();  // multi-line texts are the element's content
            out.emplace_back(name, value ? value : "");
        }
    }
    return true;
}

// The sizes must be stored before children() runs, since layer() and object() read them from
// `out`.
bool Parser::map(const XMLElement* root, TMXMapInfo& out) {
    if (std::strcmp(root->Name(), "map") != 0) return fail(root, "the root element is not <map>");
    const char* orientation = root->Attribute("orientation");
    const std::string o = orientation ? orientation : "orthogonal";
    if (o == "orthogonal") out.orientation = TMXOrientation::Orthogonal;
    else if (o == "isometric") out.orientation = TMXOrientation::Isometric;
    else if (o == "staggered") out.orientation = TMXOrientation::Staggered;
    else if (o == "hexagonal") out.orientation = TMXOrientation::Hexagonal;
    else return fail(root, "orientation " + inQuotes(o) + " is not known");
    if (root->IntAttribute("infinite", 0) != 0) return fail(root, "infinite maps are not supported");
    long long w = 0, h = 0, tw = 0, th = 0;
    if (!intAttribute(root, "width", true, 0, w) || !intAttribute(root, "height", true, 0, h) ||
        !intAttribute(root, "tilewidth", true, 0, tw) || !intAttribute(root, "tileheight", true, 0, th)) {
        return false;
    }
    out.mapSize = Size(static_cast<float>(w), static_cast<float>(h));
    out.tileSize = Size(static_cast<float>(tw), static_cast<float>(th));
    if (!properties(root, out.properties)) return false;
    return children(root, out);
}

// Calls itself for a <group>, so nested layers and object groups land in the same flat lists as
// the top-level ones, in document order. Elements with other names are passed over without a
// fault.
bool Parser::children(const XMLElement* parent, TMXMapInfo& out) {
    for (const XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string name = e->Name();
        bool ok = true;
        if (name == "tileset") ok = tileset(e, out);
        else if (name == "layer") ok = layer(e, out);
        else if (name == "objectgroup") ok = objectGroup(e, out);
        else if (name == "group") ok = children(e, out);
        if (!ok) return false;
    }
    return true;
}

bool Parser::tileset(const XMLElement* e, TMXMapInfo& out) {
    TMXTilesetInfo set;
    long long firstGid = 1;
    // Read from the map's own element even for an external tileset, because the first gid is where
    // this map places the set. The minimum is 1, as id 0 means no tile.
    if (!intAttribute(e, "firstgid", true, 1, firstGid)) return false;
    set.firstGid = static_cast<unsigned int>(firstGid);
    const char* source = e->Attribute("source");
    if (!source) {
        if (!tilesetBody(e, set)) return false;
        out.tilesets.push_back(set);
        return true;
    }
    const std::string path = FileUtils::isAbsolutePath(source) ? std::string(source) : folder_ + source;
    std::string text;
    if (!FileUtils::getInstance()->readFile(path, text)) return fail(e, "the tileset file " + inQuotes(path) + " cannot be read");
    // The document owns its elements, so it must outlive the tilesetBody call below; that method
    // copies the strings it keeps.
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement() ||
        std::strcmp(doc.RootElement()->Name(), "tileset") != 0) {
        return fail(e, "the tileset file " + inQuotes(path) + " is not a tileset");
    }
    if (!tilesetBody(doc.RootElement(), set)) {
        // The line number already in the reason belongs to the tileset file, not to the map, so
        // the file's name goes in front of it.
        reason_ = "tileset file " + inQuotes(path) + ": " + reason_;
        return false;
    }
    out.tilesets.push_back(set);
    return true;
}

// Serves both forms of tileset: `e` is the map's own element for an inline set and the root of the
// other file for an external one. It leaves firstGid to the caller.
bool Parser::tilesetBody(const XMLElement* e, TMXTilesetInfo& set) {
    const char* name = e->Attribute("name");
    set.name = name ? name : "";
    long long tw = 0, th = 0, spacing = 0, margin = 0, count = 0, columns = 0;
    if (!intAttribute(e, "tilewidth", true, 0, tw) || !intAttribute(e, "tileheight", true, 0, th) ||
        !intAttribute(e, "spacing", false, 0, spacing) || !intAttribute(e, "margin", false, 0, margin) ||
        !intAttribute(e, "tilecount", false, 0, count) || !intAttribute(e, "columns", false, 0, columns)) {
        return false;
    }
    set.tileSize = Size(static_cast<float>(tw), static_cast<float>(th));
    set.spacing = static_cast<int>(spacing);
    set.margin = static_cast<int>(margin);
    set.tileCount = static_cast<int>(count);
    set.columns = static_cast<int>(columns);
    if (const XMLElement* image = e->FirstChildElement("image")) {
        const char* source = image->Attribute("source");
        // Kept as written in the file; no folder is put in front of it here.
        set.imageSource = source ? source : "";
        long long iw = 0, ih = 0;
        if (!intAttribute(image, "width", false, 0, iw) || !intAttribute(image, "height", false, 0, ih)) return false;
        set.imageSize = Size(static_cast<float>(iw), static_cast<float>(ih));
    }
    return true;
}

bool Parser::layer(const XMLElement* e, TMXMapInfo& out) {
    TMXLayerInfo info;
    const char* name = e->Attribute("name");
    info.name = name ? name : "";
    // A layer without its own width or height takes the map's, because intAttribute leaves these
    // values alone when the attribute is absent.
    long long w = static_cast<long long>(out.mapSize.width), h = static_cast<long long>(out.mapSize.height);
    if (!intAttribute(e, "width", false, 0, w) || !intAttribute(e, "height", false, 0, h)) return false;
    // Checked before layerData, which reserves room for the full number of tiles at once.
    if (static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) > TMXMapReader::kMaxLayerTiles) {
        return fail(e, "layer " + inQuotes(info.name) + " has too many tiles");
    }
    info.layerSize = Size(static_cast<float>(w), static_cast<float>(h));
    double opacity = 1.0;
    if (!floatAttribute(e, "opacity", opacity)) return false;
    // Clamped to the range TMXLayer::create needs when it scales opacity to a byte; 1.5 becomes 1.
    info.opacity = static_cast<float>(std::min(1.0, std::max(0.0, opacity)));
    info.visible = e->IntAttribute("visible", 1) != 0;
    if (!properties(e, info.properties)) return false;
    const XMLElement* data = e->FirstChildElement("data");
    if (!data) return fail(e, "layer " + inQuotes(info.name) + " has no <data>");
    if (!layerData(data, static_cast<unsigned long long>(w * h), info.tiles)) {
        reason_ = "layer " + inQuotes(info.name) + ": " + reason_;
        return false;
    }
    out.layers.push_back(std::move(info));
    return true;
}

// Unpacks in a single call and succeeds only when the stream ends after exactly `expected` bytes.
// For 4 tiles that is 16 bytes in a buffer of 17; a 17th byte, or fewer than 16, makes it fail.
bool inflateAll(const std::string& packed, uint32_t expected, std::string& out) {
    // One byte more than expected, so that data running past the layer shows.
    out.assign(static_cast<size_t>(expected) + 1, '\0');
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;  // +32: zlib or gzip header
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = expected + 1;
    // Z_FINISH asks for the whole stream at once, which works because all the input and the full
    // output buffer are supplied up front.
    int rc = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    // Frees zlib's internal state, so it has to run before either outcome returns; total_out is
    // saved first.
    inflateEnd(&stream);
    out.resize(expected);
    // Both tests are needed: a cut-off stream may have produced all its bytes without reaching its
    // end, and a complete one may hold too few or too many.
    return rc == Z_STREAM_END && produced == expected;
}

// Expects text with the white space already removed, since the length must be a multiple of 4.
bool decodeBase64(const std::string& text, std::string& out) {
    if (text.size() % 4 != 0) return false;
    // Refuses oversized text before memory is set aside for it, and keeps the length within the
    // int that EVP_DecodeBlock takes.
    if (text.size() / 4 * 3 > kMaxDecodedBytes + 3u) return false;
    out.assign(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as zero bytes, so these are cut off again. "AQAAAA==" has 8
    // characters and decodes to 6 bytes; less 2 for the padding leaves 1, 0, 0, 0, which is tile
    // id 1.
    size_t padding = 0;
    if (!text.empty() && text[text.size() - 1] == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    out.resize(static_cast<size_t>(n) - padding);
    return true;
}

// Fills `tiles` with exactly `count` ids or fails. The caller must have limited `count` to
// kMaxLayerTiles, because it is reserved up front and `count * 4` has to fit in 32 bits.
bool Parser::layerData(const XMLElement* data, unsigned long long count, std::vector<uint32_t>& tiles) {
    if (data->FirstChildElement("chunk")) return fail(data, "chunked (infinite) data is not supported");
    const char* encodingAttr = data->Attribute("encoding");
    const char* compressionAttr = data->Attribute("compression");
    const std::string encoding = encodingAttr ? encodingAttr : "";
    const std::string compression = compressionAttr ? compressionAttr : "";
    tiles.clear();
    tiles.reserve(static_cast<size_t>(count));
    if (encoding.empty()) {
        if (!compression.empty()) return fail(data, "compression without an encoding");
        for (const XMLElement* t = data->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile")) {
            long long gid = 0;
            // A <tile> without a gid counts as id 0, an empty cell, and still takes its place in
            // the row.
            if (!intAttribute(t, "gid", false, 0, gid)) return false;
            // Tested before each push, so surplus data stops the read at once and the list never
            // grows past the layer.
            if (tiles.size() >= count) return fail(data, "more tiles than the layer holds");
            tiles.push_back(static_cast<uint32_t>(gid));
        }
    } else if (encoding == "csv") {
        if (!compression.empty()) return fail(data, "compressed CSV is not part of the format");
        const std::string text = stripSpace(data->GetText());
        size_t start = 0;
        // Empty text skips the loop and leaves the count check at the end to decide. After a
        // trailing comma, `start` equals the text's size, so one more, empty item is read and
        // refused.
        while (!text.empty() && start <= text.size()) {
            size_t comma = text.find(',', start);
            const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            long long gid = 0;
            if (!parseInt(item.c_str(), gid) || gid < 0 || gid > 0xffffffffll) {
                return fail(data, "tile id " + inQuotes(item) + " is not a whole number");
            }
            if (tiles.size() >= count) return fail(data, "more tiles than the layer holds");
            tiles.push_back(static_cast<uint32_t>(gid));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    } else if (encoding == "base64") {
        std::string bytes;
        // Decoding comes first because compressed data is itself wrapped in base64.
        if (!decodeBase64(stripSpace(data->GetText()), bytes)) return fail(data, "the base64 text does not decode");
        if (compression == "zlib" || compression == "gzip") {
            std::string packed;
            packed.swap(bytes);
            if (!inflateAll(packed, static_cast<uint32_t>(count * 4), bytes)) {
                return fail(data, "the " + compression + " data does not unpack to the layer's size");
            }
        } else if (!compression.empty()) {
            return fail(data, "compression " + inQuotes(compression) + " is not supported");
        }
        // Makes the length a whole number of 4-byte ids, which the loop below relies on when it
        // reads b[0] to b[3].
        if (bytes.size() != count * 4) return fail(data, "the data does not hold the layer's number of tiles");
        for (size_t i = 0; i < bytes.size(); i += 4) {
            // Read as unsigned, so a byte of 0x80 or more is not sign-extended into the higher
            // bits. Ids are stored lowest byte first: 2A 00 00 80 gives 0x8000002A, tile 42 with
            // its horizontal flip bit set.
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i);
            tiles.push_back(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                            static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
        }
    } else {
        return fail(data, "encoding " + inQuotes(encoding) + " is not known");
    }
    // Catches too few tiles in the CSV and element forms, where the loops only guard against too
    // many.
    if (tiles.size() != count) {
        return fail(data, std::to_string(tiles.size()) + " tiles where the layer holds " + std::to_string(count));
    }
    return true;
}

// The offset and the group's properties are read before the objects, since object() adds the
// offset to each position. The group joins the result only when all its objects were read.
bool Parser::objectGroup(const XMLElement* e, TMXMapInfo& out) {
    TMXObjectGroupInfo group;
    const char* name = e->Attribute("name");
    group.name = name ? name : "";
    double ox = 0.0, oy = 0.0;
    if (!floatAttribute(e, "offsetx", ox) || !floatAttribute(e, "offsety", oy)) return false;
    group.offset = Point(static_cast<float>(ox), static_cast<float>(oy));
    if (!properties(e, group.properties)) return false;
    for (const XMLElement* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
        TMXProperties object;
        if (!this->object(o, group, out, object)) return false;
        group.objects.push_back(std::move(object));
    }
    out.objectGroups.push_back(std::move(group));
    return true;
}

// Builds the fixed keys first and then merges the object's own properties over them.
bool Parser::object(const XMLElement* e, const TMXObjectGroupInfo& group, const TMXMapInfo& map, TMXProperties& out) {
    const char* name = e->Attribute("name");
    const char* type = e->Attribute("type");
    if (!type) type = e->Attribute("class");
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    if (!floatAttribute(e, "x", x) || !floatAttribute(e, "y", y) || !floatAttribute(e, "width", w) ||
        !floatAttribute(e, "height", h)) {
        return false;
    }
    long long gid = 0;
    const bool tileObject = e->Attribute("gid") != nullptr;
    // Required is true here because the attribute is known to be present; a gid that does not
    // parse fails the map.
    if (tileObject && !intAttribute(e, "gid", true, 0, gid)) return false;
    const double mapHeight = static_cast<double>(map.mapSize.height) * map.tileSize.height;
    const double top = y + group.offset.y;
    // On a map 320 pixels high with no offset, a rectangle at y 64 with height 32 gets 320 - 64 -
    // 32 = 224. A tile object at y 96 gets 320 - 96 = 224, as its y is already the bottom edge.
    const double bottomUp = tileObject ? mapHeight - top : mapHeight - top - h;
    // Cuts toward zero after the offset has been added, so 10.6 + 0.6 gives 11, and -0.5 gives 0.
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
    out.emplace_back("name", name ? name : "");
    out.emplace_back("type", type ? type : "");
    out.emplace_back("x", whole(x + group.offset.x));
    out.emplace_back("y", whole(bottomUp));
    out.emplace_back("width", whole(w));
    out.emplace_back("height", whole(h));
    if (tileObject) out.emplace_back("gid", std::to_string(gid));
    TMXProperties own;
    if (!properties(e, own)) return false;
    // A replaced key keeps its position in the list and takes the new text; a new name goes to the
    // end. As the search covers names added by earlier rounds too, the last of two equal names
    // wins.
    for (auto& p : own) {
        bool replaced = false;
        for (auto& existing : out) {
            if (existing.first == p.first) {
                existing.second = p.second;
                replaced = true;
            }
        }
        if (!replaced) out.push_back(std::move(p));
    }
    return true;
}

// Keeps the slash, as folder_ needs: "maps/cave/a.tmx" gives "maps/cave/", and "a.tmx" gives an
// empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool TMXMapReader::readFile(const std::string& path, TMXMapInfo& out) {
    // The folder is taken from the resolved path, so external tilesets are looked for beside the
    // file that was actually found. Log lines use the name the caller gave.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    std::string text;
    if (!FileUtils::getInstance()->readFile(full, text)) {
        log("[ERROR] tiled map %s: the file cannot be read", path.c_str());
        return false;
    }
    return readText(text, path, folderOf(full), out);
}

bool TMXMapReader::readText(const std::string& text, const std::string& source, const std::string& folder,
                            TMXMapInfo& out) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("[ERROR] tiled map %s:%d: not XML (%s)", source.c_str(), doc.ErrorLineNum(), doc.ErrorName());
        return false;
    }
    // Text holding, for example, only a comment parses without error but has no root, and map()
    // would dereference null.
    if (!doc.RootElement()) {
        log("[ERROR] tiled map %s: the file has no element", source.c_str());
        return false;
    }
    // Filled locally and moved out at the end, so after a failure the caller's `out` is as it was.
    TMXMapInfo info;
    Parser parser(folder);
    if (!parser.map(doc.RootElement(), info)) {
        log("[ERROR] tiled map %s: %s", source.c_str(), parser.reason().c_str());
        return false;
    }
    out = std::move(info);
    return true;
}

}  // namespace eng
