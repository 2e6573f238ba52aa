/*
 * Declares one loader class per kind of node a layout can hold. createNode makes the node for a
 * given parent, and applyProperty takes that node with one name and value at a time, both as text,
 * and answers with a PropertyResult. Each class has a static loader() through which callers reach
 * it. None of the classes declares a data member, so anything that must last from one property to
 * the next has to be kept elsewhere, such as in the node or the LayoutContext.
 */
#pragma once
// The loaders of the engine's standard node classes (the property names each
// takes are listed in docs/layout-format.md). A picture, font or character map
// that cannot be found is reported with one warning line and left out; the
// node is still created.
#include "engine/NodeLoader.h"

namespace eng {

class SpriteLoader : public NodeLoader {
public:
    // Returns a plain pointer, and the type says nothing of ownership, so callers should not
    // delete what they get here.
    static SpriteLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // The node comes in as a bare Node*, and nothing in the signature ties it to the class that
    // createNode made. Use the same loader for both calls on a node.
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    // Public, so other code can construct this class or derive from it; loader() is not enforced
    // as the only way to get one.
    SpriteLoader() = default;
};

class NineSliceSpriteLoader : public NodeLoader {
public:
    static NineSliceSpriteLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    NineSliceSpriteLoader() = default;
};

class LabelLoader : public NodeLoader {
public:
    static LabelLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    LabelLoader() = default;
};

class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    LabelBMFontLoader() = default;
};

class LabelAtlasLoader : public NodeLoader {
public:
    static LabelAtlasLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    LabelAtlasLoader() = default;
};

// Derives from LayerLoader, as the control button and scroll view loaders do, so a change to
// LayerLoader's virtual methods reaches these three. The other loaders here derive from NodeLoader
// directly.
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    MenuLoader() = default;
};

class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    MenuItemImageLoader() = default;
};

class ControlButtonLoader : public LayerLoader {
public:
    static ControlButtonLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    ControlButtonLoader() = default;
};

// Its children go into the view's container.
class ScrollViewLoader : public LayerLoader {
public:
    static ScrollViewLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    ScrollViewLoader() = default;
};

class ParticleSystemLoader : public NodeLoader {
public:
    static ParticleSystemLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 LayoutContext& context) override;

    ParticleSystemLoader() = default;
};

// The marker of the "SubFile" class; the reader itself reads the other file.
class SubFileLoader : public NodeLoader {
public:
    // With no createNode or applyProperty of its own, this class keeps what it inherits from
    // NodeLoader, so a change to those defaults also changes how it behaves.
    static SubFileLoader* loader();

    SubFileLoader() = default;
};

}  // namespace eng
