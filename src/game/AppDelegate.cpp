/*
 * Starts the game and carries it through background and foreground. Launch sets the file lookup
 * order, loads the configuration, sets up the director, runs the root scene and then starts the
 * game, with the later steps relying on the earlier ones. Coming back to the foreground without a
 * server connection sends the flow to the login stage.
 */
#include "game/AppDelegate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/SystemConfig.h"
#include "core/flow/GameWorld.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "game/cvMireva.h"
#include "network/kxMsgMgr.h"
#include "screens/account/cvDataeyesMgr.h"
#include "screens/update/Downloader.h"

AppDelegate::~AppDelegate() { SystemConfig::DeleteInstance(); }

namespace {

// Packs the updater unpacks into the writable folder replace the packaged files:
// the writable folder leads the file lookup, before the packaged data.
void PutWritableFolderFirst() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    std::vector<std::string> paths = files->getSearchPaths();
    // Erasing the folder before inserting it leaves exactly one entry, at the front, even if it
    // was already listed further down.
    paths.erase(std::remove(paths.begin(), paths.end(), writable), paths.end());
    paths.insert(paths.begin(), writable);
    files->setSearchPaths(paths);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    // This comes before the configuration is loaded, so lookups from here on try the writable
    // folder first.
    PutWritableFolderFirst();
    // An update killed part-way (phones kill apps mid-update) leaves its
    // staging folder and temporary pack; nothing else would ever remove them.
    Downloader::RemoveLeftovers();
    SystemConfig* config = SystemConfig::GetInstance();
    config->LoadConfigXML();
    // An incomplete read is only logged; the launch goes on.
    if (config->getReadConfigFile()) {
        eng::log("[INFO] start-up: configuration read");
    } else {
        eng::log("[WARN] start-up: configuration not read whole; the defaults stand for what is missing");
    }

    eng::Director* director = eng::Director::getInstance();
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::NoBorder);
    director->setDisplayStats(config->getDisplayStat());
    director->setAnimationInterval(kFrameInterval);
    eng::log("[INFO] start-up: director set up, design 1280x720 with no border, 45 frames per second, statistics %s",
             config->getDisplayStat() ? "on" : "off");

    director->runWithScene(cvMireva::GetInst()->GetScene());
    cvMireva::GetInst()->GameStart();

    // Only type 1 starts the channel SDK, and only after the game itself has started.
    if (config->getSdkType() == 1) {
        cvDataeyesMgr::GetInstence()->UcInit();
        eng::log("[INFO] start-up: channel SDK started");
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
    kxMsgMgr::GetInst();
    if (kxMsgMgr::IsServerConect()) return;
    // The leave step runs at once, while the login stage is only requested and is entered by a
    // later GameWorld::Update.
    GameWorld::GetInst()->LeaveCurrentStage();
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
}
