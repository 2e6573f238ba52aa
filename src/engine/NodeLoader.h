#pragma once
// Loaders: how the layout reader creates the node of one class and applies its
// properties. The library (NodeLoaderLibrary) holds one loader per class name.
//
// A game class registers a loader derived from the loader of its engine base
// class, overriding only `createNode` to answer its own `create()`; it then
// takes the same properties as that base (see docs/layout-format.md).
//
// The reader applies a node's attributes in two passes: first the properties
// every node has (position, size, anchor, scale, rotation, skew, visible, z,
// tag, and colour and opacity for nodes that have them), then the properties
// of the class, each pass in document order; so a picture or a text sets the
// size of a sprite or a label whatever `size` says.
#include <string>
#include <utility>
#include <vector>

#include "engine/Color3B.h"
#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/TextAlignment.h"

namespace eng {

class LayoutReader;
class Node;

enum class PropertyResult { Applied, Unknown, Invalid };

// What a loader sees of the element being read.
class LayoutContext {
public:
    LayoutContext(const std::string& file, int line, const std::string& className, Ref* documentRoot,
                  const std::string& documentRootClass)
        : file_(file), line_(line), className_(className), documentRoot_(documentRoot),
          documentRootClass_(documentRootClass) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& className() const { return className_; }
    // The document root that members and selectors of this node bind to.
    Ref* documentRoot() const { return documentRoot_; }
    const std::string& documentRootClass() const { return documentRootClass_; }
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    // Another attribute of the same element, or null.
    const std::string* attribute(const std::string& name) const;
    void setAttributes(const Attributes* attributes) { attributes_ = attributes; }

    // Writes "[WARN] layout <file>:<line>: <message>"; reading goes on.
    void warn(const std::string& message) const;
    // Records why a property is invalid (the reader logs it once).
    PropertyResult fail(const std::string& message) {
        error_ = message;
        return PropertyResult::Invalid;
    }
    const std::string& error() const { return error_; }

private:
    std::string file_;
    int line_;
    std::string className_;
    Ref* documentRoot_;
    std::string documentRootClass_;
    const Attributes* attributes_ = nullptr;
    std::string error_;
};

// Parsers of attribute values; each answers false for text that does not fit.
struct LayoutValue {
    static bool toFloat(const std::string& text, float& out);
    static bool toInt(const std::string& text, int& out);
    static bool toBool(const std::string& text, bool& out);          // "true" or "false"
    static bool toPoint(const std::string& text, Point& out);        // "x,y"
    static bool toSize(const std::string& text, Size& out);          // "w,h", not negative
    static bool toRect(const std::string& text, Rect& out);          // "x,y,w,h"
    static bool toColor(const std::string& text, Color3B& out);      // "r,g,b", 0 to 255
    static bool toHAlignment(const std::string& text, TextHAlignment& out);  // left, center, right
    static bool toVAlignment(const std::string& text, TextVAlignment& out);  // top, center, bottom
};

class NodeLoader : public Ref {
public:
    static NodeLoader* loader();

    // A new node of the loader's class (autoreleased), or null.
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    // The common properties of every node (first pass).
    static bool isNodeProperty(const std::string& name);
    PropertyResult applyNodeProperty(Node* node, const std::string& name, const std::string& value,
                                     LayoutContext& context);
    // The properties of the class (second pass); Unknown for a name it does not know.
    virtual PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                         LayoutContext& context);

protected:
    NodeLoader() = default;
};

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // touchEnabled, keypadEnabled.
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

protected:
    LayerLoader() = default;
};

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;

protected:
    LayerColorLoader() = default;
};

}  // namespace eng
