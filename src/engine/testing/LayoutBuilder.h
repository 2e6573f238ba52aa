#pragma once
// Layout files in our layout format (docs/layout-format.md) for tests:
//
//   LayoutFile file(LayoutNode("ConfirmBox")
//       .add(LayoutNode("Node").member("mRootNode").set("size", "600,400")
//           .add(LayoutNode("Label").member("mLabelMsg").set("text", "Quit?"))));
//   folders.writeResource("data/ccb/box.ccbi", file.xml());
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace testing {

class LayoutNode {
public:
    explicit LayoutNode(std::string className) : className_(std::move(className)) {}
    LayoutNode& set(const std::string& name, const std::string& value);
    LayoutNode& member(const std::string& name) { return set("member", name); }
    LayoutNode& add(const LayoutNode& child);
    std::string xml(int indent = 1) const;

private:
    std::string className_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<LayoutNode> children_;
};

class LayoutFile {
public:
    explicit LayoutFile(LayoutNode root) : root_(std::move(root)) {}
    // A timeline with callbacks (time in seconds, selector name).
    LayoutFile& timeline(const std::string& name, float duration, bool autoplay = false,
                         const std::vector<std::pair<float, std::string>>& callbacks = {});
    std::string xml() const;

private:
    LayoutNode root_;
    std::vector<std::string> timelines_;
};

}  // namespace testing
}  // namespace eng
