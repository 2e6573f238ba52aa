#pragma once
// A running scene with the game layer and the UI root layer, 1280x720 at
// 1/45 s, a temporary resource root in front of the bundled assets (so the
// boxes' layouts and the UI texts are the shipped ones), and a clean UI state.
#include <gtest/gtest.h>

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LayoutBuilder.h"
#include "engine/testing/TempFolders.h"
#include "flow/GameWorld.h"
#include "state/mgr/AudioManager.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        eng::Director* d = eng::Director::getInstance();
        d->getOpenGLView()->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NoBorder);
        d->setAnimationInterval(1.0 / 45.0);
        eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
        scene = eng::Scene::create();
        d->runWithScene(scene);
        scene->addChild(kxGameLayer::GetInst());
        scene->addChild(kxUILayer::GetInst());
    }
    void TearDown() override {
        kxUIMgr::CloseAllUI();
        kxUIMgr::ClearUiTrachCache();
        kxUILayer::DestroyInstance();
        kxGameLayer::DestroyInstance();
        kxUIMgr::DeleteInst();
        kxCsvMgr::DeleteInst();
        CXmlReader::DeleteInstance();
        GameWorld::DeleteInst();
        AudioManager::PurgeAudioManager();
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::testing::resetEngine();
    }
    void writeLayout(const std::string& path, const eng::testing::LayoutNode& root) {
        folders.writeResource(path, eng::testing::LayoutFile(root).xml());
    }
    // Enters a stage of the game flow (no stage steps are registered in these tests).
    static void enterStage(int stage) {
        GameWorld::ChangeToStage(stage);
        GameWorld::GetInst()->Update(0.0f);
    }
    static eng::TouchDispatcher* dispatcher() { return eng::Director::getInstance()->getTouchDispatcher(); }
    static void frame() { eng::testing::stepFrames(1); }

    eng::testing::TempFolders folders;
    eng::Scene* scene = nullptr;
};
