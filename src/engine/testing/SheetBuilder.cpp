/*
 * Collects sprite frames and prints them as a property list for a sprite sheet, in the order they
 * were added.
 */
#include "engine/testing/SheetBuilder.h"

#include "engine/testing/XmlText.h"

namespace eng {
namespace testing {

SheetBuilder& SheetBuilder::frame(const std::string& name, const Rect& rect, bool rotated) {
    frames_.push_back(Frame{name, rect, rotated});
    return *this;
}

std::string SheetBuilder::plist() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    out += "  <key>frames</key>\n  <dict>\n";
    for (const Frame& f : frames_) {
        // Width and height are written as given, whatever the rotated flag says. They serve as the
        // source size too, which with the zero offset describes a picture with no trimmed border.
        std::string w = xmlNumber(f.rect.size.width), h = xmlNumber(f.rect.size.height);
        out += "    <key>" + xmlEscape(f.name) + "</key>\n    <dict>\n";
        out += "      <key>frame</key><string>{{" + xmlNumber(f.rect.origin.x) + "," + xmlNumber(f.rect.origin.y) + "},{" +
               w + "," + h + "}}</string>\n";
        // The std::string is needed because two character pointers cannot be added.
        out += std::string("      <key>rotated</key>") + (f.rotated ? "<true/>" : "<false/>") + "\n";
        out += "      <key>offset</key><string>{0,0}</string>\n";
        out += "      <key>sourceSize</key><string>{" + w + "," + h + "}</string>\n";
        out += "    </dict>\n";
    }
    out += "  </dict>\n";
    // Without a texture name the whole metadata block is left out, rather than written with an
    // empty name.
    if (!texture_.empty()) {
        out += "  <key>metadata</key>\n  <dict><key>textureFileName</key><string>" + xmlEscape(texture_) +
               "</string></dict>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace testing
}  // namespace eng
