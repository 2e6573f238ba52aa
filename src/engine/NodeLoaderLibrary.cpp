/*
 * Maps class names to loaders and owns one reference to each loader it holds. Registration
 * retains, while replacement, removal and the destructor release, so these calls must stay
 * balanced. Lookups hand out the stored pointer without retaining it.
 */
#include "engine/NodeLoaderLibrary.h"

#include "engine/NodeLoader.h"
#include "engine/StandardLoaders.h"

namespace eng {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    NodeLoaderLibrary* l = new NodeLoaderLibrary;
    l->autorelease();
    return l;
}

// The names here and those in isStandardClass must be kept the same; a class added only here would
// count as a game class.
NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    NodeLoaderLibrary* l = create();
    l->registerNodeLoader("Node", NodeLoader::loader());
    l->registerNodeLoader("Layer", LayerLoader::loader());
    l->registerNodeLoader("LayerColor", LayerColorLoader::loader());
    l->registerNodeLoader("Sprite", SpriteLoader::loader());
    l->registerNodeLoader("NineSliceSprite", NineSliceSpriteLoader::loader());
    l->registerNodeLoader("Label", LabelLoader::loader());
    l->registerNodeLoader("LabelBMFont", LabelBMFontLoader::loader());
    l->registerNodeLoader("LabelAtlas", LabelAtlasLoader::loader());
    l->registerNodeLoader("Menu", MenuLoader::loader());
    l->registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
    l->registerNodeLoader("ControlButton", ControlButtonLoader::loader());
    l->registerNodeLoader("ScrollView", ScrollViewLoader::loader());
    l->registerNodeLoader("ParticleSystem", ParticleSystemLoader::loader());
    l->registerNodeLoader("SubFile", SubFileLoader::loader());
    return l;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    for (auto& entry : loaders_) entry.second->release();
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) return;
    // Retained before the old loader is released, so registering the same loader again under its
    // name cannot destroy it in between.
    loader->retain();
    auto it = loaders_.find(className);
    if (it != loaders_.end()) {
        NodeLoader* old = it->second;
        it->second = loader;
        old->release();
    } else {
        loaders_[className] = loader;
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = loaders_.find(className);
    if (it == loaders_.end()) return;
    NodeLoader* old = it->second;
    // The entry goes before the release, so the map never holds a pointer to a destroyed loader.
    loaders_.erase(it);
    old->release();
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second;
}

// Answers from a fixed list, not from loaders_: replacing the loader of "Sprite" leaves that name
// standard, and registering a game class does not make it so.
bool NodeLoaderLibrary::isStandardClass(const std::string& className) {
    static const std::set<std::string> kStandard = {
        "Node",         "Layer",         "LayerColor",  "Sprite",     "NineSliceSprite", "Label",         "LabelBMFont",
        "LabelAtlas",   "Menu",          "MenuItemImage", "ControlButton", "ScrollView", "ParticleSystem", "SubFile"};
    return kStandard.count(className) > 0;
}

}  // namespace eng
