#pragma once
// The loaders the layout reader knows, by class name. The default library
// holds the engine's standard classes: "Node", "Layer", "LayerColor",
// "Sprite", "NineSliceSprite", "Label", "LabelBMFont", "LabelAtlas", "Menu",
// "MenuItemImage", "ControlButton", "ScrollView", "ParticleSystem" and
// "SubFile". Game classes register their own loaders under the names their
// layout files use; a node of such a registered (non-standard) class starts a
// new document root.
#include <map>
#include <set>
#include <string>

#include "engine/Ref.h"

namespace eng {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    static NodeLoaderLibrary* create();
    // A library with the standard loaders registered.
    static NodeLoaderLibrary* createDefault();
    ~NodeLoaderLibrary() override;

    // Adds or replaces the loader of a class; the library retains it.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;  // null when unknown
    // A class of the engine's own (not a document root when nested).
    static bool isStandardClass(const std::string& className);

private:
    NodeLoaderLibrary() = default;

    std::map<std::string, NodeLoader*> loaders_;
};

}  // namespace eng
