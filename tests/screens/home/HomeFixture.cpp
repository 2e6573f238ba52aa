/*
 * Lets home screen tests open a world map even when the game's assets hold no layout for it, by
 * writing a one-node layout at the world map's path whose class name the registered loader turns
 * into a bare HomeTestWorldMap.
 */
#include "HomeFixture.h"

#include "engine/FileUtils.h"
#include "ui/kxScreenLoader.h"

namespace {

// Stands for the world map while its screen is not part of the build.
class HomeTestWorldMap : public kxCcbControl {
public:
    static HomeTestWorldMap* create() {
        auto* screen = new HomeTestWorldMap;
        screen->init();
        screen->autorelease();
        return screen;
    }
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override {
        return target == this && BindRootNode(name, node);
    }
    eng::MenuSelector resolveMenuSelector(eng::Ref*, const char*) override { return nullptr; }
    eng::ControlSelector resolveControlSelector(eng::Ref*, const char*) override { return nullptr; }
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}
};
class HomeTestWorldMapLoader : public kxScreenLoader<HomeTestWorldMap, HomeTestWorldMapLoader> {};

}  // namespace

KX_REGISTER_LOADER("HomeTestWorldMap", HomeTestWorldMapLoader)

void HomeTest::useWorldMapStandIn() {
    const char* worldMap = layoutOf("kxWorldMapLayer");
    ASSERT_NE(worldMap, nullptr);
    // A layout found in the assets directory is left in use; the substitute is written only when
    // that file is absent.
    if (!eng::FileUtils::getInstance()->isFileExist(std::string(GAME_ASSETS_DIR) + "/" + worldMap)) {
        writeLayout(worldMap, eng::testing::LayoutNode("HomeTestWorldMap"));
    }
}
