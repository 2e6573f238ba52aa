/*
 * Turns the attribute text of a layout into typed values and sets them on nodes. A loader makes
 * its node in createNode, takes the common properties through applyNodeProperty and those of its
 * class through applyProperty; both parse with LayoutValue and call a setter only when that
 * succeeds. A bad value ends in context.fail, which stores the reason and yields Invalid, while a
 * name that no branch handles yields Unknown, so the caller can tell the two apart.
 */
#include "engine/NodeLoader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

namespace eng {
namespace {

// Text of nothing but blanks gives an empty string. The early return is needed because substr
// throws when its start is npos.
std::string trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
}

// Comma-separated floats; exactly `count` of them.
bool toFloats(const std::string& text, size_t count, std::vector<float>& out) {
    // Splits at each comma, so "3, 4" gives "3" and "4" once trimmed. An empty part, as in "1,,2"
    // or after the last comma of "1,2,", fails in toFloat. The number of values is compared with
    // count only after the whole text is read.
    out.clear();
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string part = trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        float v = 0.0f;
        if (!LayoutValue::toFloat(part, v)) return false;
        out.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out.size() == count;
}

}  // namespace

// The first pair wins if a name occurs twice. The pointer leads into the list given to
// setAttributes, so it is good only while that list lives unchanged.
const std::string* LayoutContext::attribute(const std::string& name) const {
    if (!attributes_) return nullptr;
    for (const auto& a : *attributes_) {
        if (a.first == name) return &a.second;
    }
    return nullptr;
}

void LayoutContext::warn(const std::string& message) const {
    log("[WARN] layout %s:%d: %s", file_.c_str(), line_, message.c_str());
}

// Like the other single-value parsers here, this writes out only on success, so a caller's value
// survives a failed parse.
bool LayoutValue::toFloat(const std::string& text, float& out) {
    std::string t = trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    // strtof reports a range error through errno and never resets it, hence the zero. It stops at
    // the first character it cannot use, so "12px" leaves end short of the terminator and is
    // refused; the finite test refuses "inf" and "nan".
    errno = 0;
    float v = std::strtof(t.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool LayoutValue::toInt(const std::string& text, int& out) {
    std::string t = trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(t.c_str(), &end, 10);
    // A long may be wider than an int, so the 32-bit range is tested before the cast. The lower
    // bound is written as a subtraction because 2147483648 does not fit a 32-bit long. "1.5" fails
    // here, as parsing stops at the dot.
    if (*end != '\0' || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L) return false;
    out = static_cast<int>(v);
    return true;
}

// Only the two lower-case words count; "True" and "1" are refused.
bool LayoutValue::toBool(const std::string& text, bool& out) {
    std::string t = trim(text);
    if (t == "true") {
        out = true;
        return true;
    }
    if (t == "false") {
        out = false;
        return true;
    }
    return false;
}

bool LayoutValue::toPoint(const std::string& text, Point& out) {
    std::vector<float> v;
    if (!toFloats(text, 2, v)) return false;
    out = Point(v[0], v[1]);
    return true;
}

bool LayoutValue::toSize(const std::string& text, Size& out) {
    std::vector<float> v;
    if (!toFloats(text, 2, v) || v[0] < 0.0f || v[1] < 0.0f) return false;
    out = Size(v[0], v[1]);
    return true;
}

// The origin may be negative but the size may not: "-5,0,10,20" passes and "0,0,-1,20" fails.
bool LayoutValue::toRect(const std::string& text, Rect& out) {
    std::vector<float> v;
    if (!toFloats(text, 4, v) || v[2] < 0.0f || v[3] < 0.0f) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool LayoutValue::toColor(const std::string& text, Color3B& out) {
    std::vector<float> v;
    if (!toFloats(text, 3, v)) return false;
    // Channels are parsed as floats, so "12.0" is accepted and "12.5" is not. The range test also
    // keeps the casts to uint8_t below within what the type can hold.
    for (float c : v) {
        if (c < 0.0f || c > 255.0f || c != std::floor(c)) return false;
    }
    out = Color3B(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]));
    return true;
}

bool LayoutValue::toHAlignment(const std::string& text, TextHAlignment& out) {
    std::string t = trim(text);
    if (t == "left") out = TextHAlignment::Left;
    else if (t == "center") out = TextHAlignment::Center;
    else if (t == "right") out = TextHAlignment::Right;
    else return false;
    return true;
}

bool LayoutValue::toVAlignment(const std::string& text, TextVAlignment& out) {
    std::string t = trim(text);
    if (t == "top") out = TextVAlignment::Top;
    else if (t == "center") out = TextVAlignment::Center;
    else if (t == "bottom") out = TextVAlignment::Bottom;
    else return false;
    return true;
}

// The loader goes to the autorelease pool, so whoever wants to keep it must retain it, as
// NodeLoaderLibrary does on registration.
NodeLoader* NodeLoader::loader() {
    NodeLoader* l = new NodeLoader;
    l->autorelease();
    return l;
}

Node* NodeLoader::createNode(Node*, LayoutReader*) {
    return Node::create();
}

// These names must match the branches of applyNodeProperty: one listed here without a branch there
// would come back as Unknown.
bool NodeLoader::isNodeProperty(const std::string& name) {
    static const char* const kNames[] = {"position", "size", "anchor", "scale", "rotation", "skew",
                                         "visible", "z", "tag", "color", "opacity"};
    for (const char* n : kNames) {
        if (name == n) return true;
    }
    return false;
}

PropertyResult NodeLoader::applyNodeProperty(Node* node, const std::string& name, const std::string& value,
                                             LayoutContext& context) {
    // Each branch parses before it touches the node, so an Invalid result leaves the node as it
    // was.
    Point p;
    Size s;
    float f = 0.0f;
    int i = 0;
    bool b = false;
    if (name == "position") {
        if (!LayoutValue::toPoint(value, p)) return context.fail("expected \"x,y\"");
        node->setPosition(p);
    } else if (name == "size") {
        if (!LayoutValue::toSize(value, s)) return context.fail("expected \"width,height\"");
        node->setContentSize(s);
    } else if (name == "anchor") {
        if (!LayoutValue::toPoint(value, p)) return context.fail("expected \"x,y\"");
        node->setAnchorPoint(p);
    } else if (name == "scale") {
        // The single number is tried first. "2" sets one scale for both axes; "2,3" fails toFloat
        // at the comma and then parses as a point, giving 2 for x and 3 for y.
        if (LayoutValue::toFloat(value, f)) {
            node->setScale(f);
        } else if (LayoutValue::toPoint(value, p)) {
            node->setScaleX(p.x);
            node->setScaleY(p.y);
        } else {
            return context.fail("expected \"s\" or \"sx,sy\"");
        }
    } else if (name == "rotation") {
        if (!LayoutValue::toFloat(value, f)) return context.fail("expected degrees");
        node->setRotation(f);
    } else if (name == "skew") {
        if (!LayoutValue::toPoint(value, p)) return context.fail("expected \"x,y\" in degrees");
        node->setSkewX(p.x);
        node->setSkewY(p.y);
    } else if (name == "visible") {
        if (!LayoutValue::toBool(value, b)) return context.fail("expected true or false");
        node->setVisible(b);
    } else if (name == "z") {
        if (!LayoutValue::toInt(value, i)) return context.fail("expected a whole number");
        node->setZOrder(i);
    } else if (name == "tag") {
        if (!LayoutValue::toInt(value, i)) return context.fail("expected a whole number");
        node->setTag(i);
    } else if (name == "color" || name == "opacity") {
        // Not every node has a colour, so support is found at run time. Without it the answer is
        // Unknown, whatever the value says, because the name means nothing to that node.
        RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(node);
        if (!rgba) return PropertyResult::Unknown;
        if (name == "color") {
            Color3B c;
            if (!LayoutValue::toColor(value, c)) return context.fail("expected \"r,g,b\" from 0 to 255");
            rgba->setColor(c);
        } else {
            if (!LayoutValue::toInt(value, i) || i < 0 || i > 255) return context.fail("expected 0 to 255");
            rgba->setOpacity(static_cast<uint8_t>(i));
        }
    } else {
        return PropertyResult::Unknown;
    }
    return PropertyResult::Applied;
}

// End of the chain: derived loaders pass on names they do not handle, and those become Unknown
// here.
PropertyResult NodeLoader::applyProperty(Node*, const std::string&, const std::string&, LayoutContext&) {
    return PropertyResult::Unknown;
}

LayerLoader* LayerLoader::loader() {
    LayerLoader* l = new LayerLoader;
    l->autorelease();
    return l;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) {
    return Layer::create();
}

PropertyResult LayerLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                          LayoutContext& context) {
    Layer* layer = dynamic_cast<Layer*>(node);
    // Tests the node as well as the name, since a derived loader may create something that is not
    // a Layer; the two switches are then Unknown for it.
    if (!layer || (name != "touchEnabled" && name != "keypadEnabled")) {
        return NodeLoader::applyProperty(node, name, value, context);
    }
    bool b = false;
    if (!LayoutValue::toBool(value, b)) return context.fail("expected true or false");
    if (name == "touchEnabled") {
        layer->setTouchEnabled(b);
    } else {
        layer->setKeypadEnabled(b);
    }
    return PropertyResult::Applied;
}

LayerColorLoader* LayerColorLoader::loader() {
    LayerColorLoader* l = new LayerColorLoader;
    l->autorelease();
    return l;
}

// Only the creation differs; touchEnabled and keypadEnabled come from the inherited
// LayerLoader::applyProperty.
Node* LayerColorLoader::createNode(Node*, LayoutReader*) {
    return LayerColor::create();
}

}  // namespace eng
