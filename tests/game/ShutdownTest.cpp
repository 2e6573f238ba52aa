// The whole tear-down, in a process of its own: it shuts the protocol library
// down, after which no message can be made in the process.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "base/table/CXmlReader.h"
#include "battle/maps/cvCardLayoutData.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/testing/LogCapture.h"
#include "network/kxMsgMgr.h"
#include "state/entity/InstanceSeverData.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideManager.h"
#include "ui/kxUILayer.h"

namespace {

TEST(ShutdownTest, TearsEverythingDownInOrderWithoutACrash) {
    eng::testing::resetEngine();
    eng::testing::TempFolders folders;
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    {
        AppDelegate app;
        ASSERT_TRUE(app.launch());
        eng::testing::stepFrames(10);
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_BATTLE);  // a battle engine, a map and screens exist
        eng::testing::stepFrames(2);
        cvCardLayoutData::GetIns();
        InstanceSeverData::GetInst();
        GuideManager::GetInst();
        ASSERT_GT(kxUILayer::GetInst()->getChildrenCount(), 0u);

        eng::testing::LogCapture log;
        cvMireva::ShutdownGame();
        EXPECT_TRUE(log.contains("shut-down complete"));
        EXPECT_EQ(kxUILayer::GetInst()->getChildrenCount(), 0u);
        EXPECT_FALSE(cvMireva::HasInst());
        EXPECT_FALSE(kxActorMgr::HasInst());
        EXPECT_FALSE(cvCardLayoutData::HasIns());
        EXPECT_FALSE(InstanceSeverData::HasInst());
        EXPECT_FALSE(GuideManager::HasInst());
        // The scene the director still runs no longer holds the root node.
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildrenCount(), 2u);
        eng::testing::stepFrames(3);  // frames after the tear-down do not reach the game
    }
    kxUILayer::DestroyInstance();
    eng::testing::resetEngine();
}

}  // namespace
