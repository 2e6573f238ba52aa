/*
 * Builds the game's single root node, brings the game up, passes each frame to the game world and
 * takes everything down again. The constructor makes the scene and registers the service ports, so
 * these are in place before GameStart loads tables and settings, adds the two layers and asks for
 * the login stage. Frames arrive only once GameStart has scheduled them. The root node and its
 * scene hold references to each other, which is why tear-down has to detach the node explicitly.
 */
#include "game/cvMireva.h"

#include <google/protobuf/stubs/common.h>

#include <cstdlib>
#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "battle/maps/cvCardLayoutData.h"
#include "core/cvDataeyesMgr.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "flow/GameWorld.h"
#include "game/AnalyticsSettings.h"
#include "game/GameBattleScreens.h"
#include "game/GamePlayerServices.h"
#include "game/GameStages.h"
#include "game/GameTaskLinks.h"
#include "network/MessageListener.h"
#include "network/kxMsgMgr.h"
#include "state/entity/InstanceSeverData.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {
cvMireva* g_root = nullptr;
// Draw order of the two layers in the scene: the UI above the game.
constexpr int kGameLayerOrder = 0;
constexpr int kUILayerOrder = 1;
// Must match the number of tables CXmlReader reads: the comparison is for equality, so a table
// added or removed there without changing this turns the start-up line into a warning.
constexpr int kXmlTableCount = 30;

// One line for the CSV tables: "loaded" only when every table has rows.
void LogCsvTables(const kxCsvMgr* csv) {
    std::string counts;
    bool complete = true;
    // One empty table is enough for the warning, but the loop still goes on so that the line lists
    // every count, for example "a 3 rows, b 0 rows".
    for (const std::string& name : csv->GetTableNames()) {
        size_t rows = csv->RowCount(name);
        if (rows == 0) complete = false;
        if (!counts.empty()) counts += ", ";
        counts += name + " " + std::to_string(rows) + (rows == 1 ? " row" : " rows");
    }
    if (complete) {
        eng::log("[INFO] start-up: CSV tables loaded: %s", counts.c_str());
    } else {
        eng::log("[WARN] start-up: CSV tables incomplete: %s", counts.c_str());
    }
}
}  // namespace

cvMireva* cvMireva::GetInst() {
    // The pointer is set only after the constructor returns, so nothing the constructor reaches
    // may call GetInst: it would still find null and build another root node.
    if (!g_root) g_root = new cvMireva;
    return g_root;
}

// Asks without creating, unlike GetInst.
bool cvMireva::HasInst() { return g_root != nullptr; }

void cvMireva::DeleteInst() {
    cvMireva* root = g_root;
    if (!root) return;
    // Cleared before the node goes, so HasInst already answers false while the node is being taken
    // apart.
    g_root = nullptr;
    // The scene still holds the root node: take it out of the scene, then let
    // go of the singleton's own reference.
    root->unscheduleUpdate();
    root->removeFromParent();
    root->release();
}

cvMireva::cvMireva() {
    init();
    eng::WallTime now = eng::Clock::now();
    long long ms = now.seconds * 1000 + now.microseconds / 1000;
    // Keeps the low 32 bits of the millisecond count: 1700000000123 becomes 3487918203. The logged
    // seed is the exact value given to srand48, so a run's random sequence can be repeated from
    // the log.
    mSeed = static_cast<unsigned int>(ms & 0xffffffffLL);
    srand48(static_cast<long>(mSeed));
    eng::log("[INFO] start-up: root node created, random seed %u", mSeed);

    // The scene holds the root node; the root node keeps its own reference to
    // the scene, so the pointer it hands out stays valid until shut-down.
    mScene = eng::Scene::create();
    mScene->retain();
    mScene->addChild(this);
    GameWorld::SetServices(GameStages::GetInst());
    kxPlayerServices::Register(GamePlayerServices::GetInst());
    kxTaskLinksPort::Register(GameTaskLinks::GetInst());
    kxBattleScreensPort::Register(GameBattleScreens::GetInst());
}

// Gives back the reference retained in the constructor. It runs only after the node has left the
// scene, since the scene's child list would otherwise keep the node alive.
cvMireva::~cvMireva() { eng::releaseAndClear(mScene); }

// Incomplete tables are only logged; start-up carries on to the login stage either way.
void cvMireva::GameStart() {
    LogCsvTables(kxCsvMgr::GetInst());
    CXmlReader* tables = CXmlReader::GetInstance();
    tables->Read();
    if (tables->GetTablesReadWhole() == kXmlTableCount) {
        eng::log("[INFO] start-up: XML tables loaded: %d tables, %d records", kXmlTableCount, tables->GetRecordsRead());
    } else {
        eng::log("[WARN] start-up: XML tables incomplete: %d of %d tables read whole, %d records",
                 tables->GetTablesReadWhole(), kXmlTableCount, tables->GetRecordsRead());
    }
    cvDataeyesMgr::GetInstence()->InitDataeyesMgr(AnalyticsApplicationKey(), kAnalyticsChannel);
    eng::log("[INFO] start-up: analytics started");
    const bool settingsRead = GameWorld::GetInst()->InitGameStage();
    // The finished text goes through "%s" because the settings path is part of it, and a percent
    // sign there would otherwise be read as a format.
    eng::log("%s", SettingsLine(settingsRead, eng::UserDefault::getInstance()->getFileState(),
                                eng::UserDefault::getFilePath())
                       .c_str());
    // Has to precede the log line below, which reads the list through its pointer.
    cvLoginSys::initSeverList();
    eng::log("[INFO] start-up: server list built, %u servers", cvLoginSys::mSeverList->count());
    mScene->addChild(kxGameLayer::GetInst(), kGameLayerOrder);
    mScene->addChild(kxUILayer::GetInst(), kUILayerOrder);
    eng::log("[INFO] start-up: game layer and UI layer added");
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    eng::log("[INFO] start-up: login stage requested");
    // Scheduled last, so the first frame finds the tables, the layers and the requested stage in
    // place.
    scheduleUpdate();
    eng::log("[INFO] start-up: frame update scheduled");
}

std::string cvMireva::SettingsLine(bool readNow, eng::UserDefault::FileState state, const std::string& path) {
    // Takes precedence over the file state: without a fresh read, even Missing gives this line.
    if (!readNow) return "[INFO] start-up: settings not read again: they are read once per process";
    switch (state) {
        case eng::UserDefault::FileState::Read:
            return "[INFO] start-up: settings loaded: " + path;
        case eng::UserDefault::FileState::Missing:
            return "[INFO] start-up: settings not read: no file " + path + " yet; the defaults are used";
        case eng::UserDefault::FileState::Unreadable:
            break;
    }
    // Reached for Unreadable, and for any state added later without a case of its own.
    return "[WARN] start-up: settings not read: " + path + " cannot be read; the defaults are used";
}

// The engine steps the scene's root node, which is the game's: its frame is the game world's.
void cvMireva::update(float dt) { GameWorld::GetInst()->Update(dt); }

// Final for the process: the protobuf library cannot be used again after its shutdown, so the game
// cannot be started a second time.
void cvMireva::ShutdownGame() {
    kxUILayer::GetInst()->removeAllChildren();
    kxCsvMgr::DeleteInst();
    kxActorMgr::DeleteInst();
    kxUIMgr::DeleteInst();
    kxUIMgr::DeleteUICacheDict();
    kxUIMgr::DestroyTrachCacheIns();
    kxMsgMgr::DeleteInst();
    // The ports are emptied before the game world and the root node are deleted, so what is torn
    // down afterwards finds no service registered.
    GameWorld::SetServices(nullptr);
    kxPlayerServices::Register(nullptr);
    kxTaskLinksPort::Register(nullptr);
    kxBattleScreensPort::Register(nullptr);
    GameWorld::DeleteInst();
    cvCcbMgr::DeleteInstance();
    InstanceSeverData::DeleteInst();
    DeleteInst();
    cvCardLayoutData::DestroyIns();
    CXmlReader::DeleteInstance();
    GuideManager::DeleteInst();
    g_MsgListener.Release();
    // Last: nothing above may still use a message.
    google::protobuf::ShutdownProtobufLibrary();
    eng::log("[INFO] shut-down complete");
}
