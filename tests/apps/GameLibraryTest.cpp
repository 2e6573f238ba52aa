// A program that links the game library the way a client programmer's would,
// with as-needed linking: it names no screen, so every screen it opens was
// registered because linking `game` brings in the screens' libraries whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "game/AppDelegate.h"
#include "game/BundledLayouts.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

TEST(GameLibraryTest, EveryBundledScreenOpensAndTheMainSceneFindsItsScreen) {
    eng::testing::TempFolders folders;
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    eng::testing::LogCapture log;
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    ASSERT_TRUE(eng::Director::getInstance()->mainLoop(1.0f / 45.0f));

    const std::vector<std::string> layouts = BundledLayouts();
    EXPECT_GE(layouts.size(), 52u);
    for (const std::string& path : layouts) {
        eng::Node* screen = kxUIMgr::CreateUI(path.c_str(), kxUIMgr::LAYOUT_CENTER);
        EXPECT_NE(screen, nullptr) << path;
        if (screen) screen->removeFromParent();
    }

    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(eng::Director::getInstance()->mainLoop(1.0f / 45.0f));
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    EXPECT_GT(kxUILayer::GetInst()->getChildrenCount(), 0u);
    EXPECT_FALSE(log.contains("unknown class"));
    EXPECT_FALSE(log.contains("[ERROR] layout"));
}

}  // namespace
