/*
 * Writes layout files as XML text for tests. A LayoutNode holds its children by value and prints
 * them recursively, while LayoutFile turns each timeline into text as it is added and puts them
 * all before the root node. Values and class names are escaped; attribute names go out as given.
 */
#include "engine/testing/LayoutBuilder.h"

#include <cstdio>

#include "engine/testing/XmlText.h"

namespace eng {
namespace testing {

// A name set twice keeps its first place and takes the newer value, so an attribute never appears
// twice in a node.
LayoutNode& LayoutNode::set(const std::string& name, const std::string& value) {
    for (auto& a : attributes_) {
        if (a.first == name) {
            a.second = value;
            return *this;
        }
    }
    attributes_.emplace_back(name, value);
    return *this;
}

// Stores a copy, so the child must be complete by now; later changes to the caller's node do not
// show up here.
LayoutNode& LayoutNode::add(const LayoutNode& child) {
    children_.push_back(child);
    return *this;
}

std::string LayoutNode::xml(int indent) const {
    // Two spaces for each level. `indent` must not be negative, as the cast would turn it into a
    // huge length.
    std::string pad(static_cast<size_t>(indent) * 2, ' ');
    std::string out = pad + "<node class=\"" + xmlEscape(className_) + "\"";
    for (const auto& a : attributes_) out += " " + a.first + "=\"" + xmlEscape(a.second) + "\"";
    if (children_.empty()) return out + "/>\n";
    out += ">\n";
    for (const LayoutNode& c : children_) out += c.xml(indent + 1);
    return out + pad + "</node>\n";
}

LayoutFile& LayoutFile::timeline(const std::string& name, float duration, bool autoplay,
                                 const std::vector<std::pair<float, std::string>>& callbacks) {
    char number[32];
    // %g keeps six significant digits and drops trailing zeros, so 0.5 gives "0.5" and 2.0 gives
    // "2".
    std::snprintf(number, sizeof number, "%g", static_cast<double>(duration));
    std::string t = "  <timeline name=\"" + xmlEscape(name) + "\" duration=\"" + number + "\"";
    if (autoplay) t += " autoplay=\"true\"";
    if (callbacks.empty()) {
        timelines_.push_back(t + "/>\n");
        return *this;
    }
    t += ">\n";
    for (const auto& c : callbacks) {
        std::snprintf(number, sizeof number, "%g", static_cast<double>(c.first));
        t += "    <callback time=\"" + std::string(number) + "\" selector=\"" + xmlEscape(c.second) + "\"/>\n";
    }
    timelines_.push_back(t + "  </timeline>\n");
    return *this;
}

std::string LayoutFile::xml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout version=\"1\">\n";
    for (const std::string& t : timelines_) out += t;
    out += root_.xml(1);
    return out + "</layout>\n";
}

}  // namespace testing
}  // namespace eng
