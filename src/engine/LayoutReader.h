#pragma once
// Reads a layout file (our XML layout format, docs/layout-format.md) into a
// node tree, creating each node through the loader its class has in the
// library, applying its properties, binding members and selectors to the
// document roots and running their layout-loaded hooks.
//
// Document roots: the node of the file's root element, every node of a
// registered (non-standard) class nested in the file, and the root of every
// sub-file. A node's `member` and its selectors bind to the nearest document
// root above it (a nested document root's own `member` binds to the one
// enclosing it). A document root's layout-loaded hook runs once its whole
// subtree is read and bound.
//
// Failures answer null and write one log line naming the file and line: a file
// that cannot be read, malformed XML, an element or attribute the format does
// not have, a value that does not parse, an unknown class, a class whose loader
// makes no node, a sub-file that cannot be read or that includes itself. A read
// never crashes and, failed or not, leaves nothing behind but autoreleased
// objects.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace tinyxml2 {
class XMLElement;
}

namespace eng {

class LayoutAnimationManager;
class Node;
class NodeLoaderLibrary;

class LayoutReader : public Ref {
public:
    static LayoutReader* create(NodeLoaderLibrary* library);
    ~LayoutReader() override;

    // The root node of the file (a name under the resource root or a full path), or null.
    Node* readNodeGraphFromFile(const std::string& path);
    // The manager of the file's timelines (after a read; null before).
    LayoutAnimationManager* getAnimationManager() const { return animationManager_; }
    NodeLoaderLibrary* getLibrary() const { return library_; }

private:
    LayoutReader() = default;
    struct Frame;
    Node* readNode(const tinyxml2::XMLElement* element, Node* parent, Frame* enclosing);
    bool readTimelines(const tinyxml2::XMLElement* element, Node* root);
    void fail(int line, const std::string& message);

    NodeLoaderLibrary* library_ = nullptr;
    LayoutAnimationManager* animationManager_ = nullptr;
    std::string file_;
    std::vector<std::string> includeChain_;  // files being read, outermost first
    bool failed_ = false;
};

}  // namespace eng
