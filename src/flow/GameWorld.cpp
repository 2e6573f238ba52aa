/*
 * Drives the game's stages: other code requests a stage, and the next Update carries out the
 * change as leave, switch, enter, then steps the current stage. Requests and network closes travel
 * through atomics because they can come from the network thread, while the change itself happens
 * only in Update. Work belonging to higher layers goes through the registered services and ports,
 * and is skipped when there are none. The class also owns the battle engine and the parameter of a
 * layer waiting to be opened, and empties the engine's caches between scenes.
 */
#include "flow/GameWorld.h"

#include <mutex>

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "base/config/GameStore.h"
#include "base/config/SystemConfig.h"
#include "engine/AnimationCache.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Integer.h"
#include "engine/Point.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "flow/GameWorldActorsPort.h"
#include "flow/GameWorldBattlePort.h"
#include "flow/GameWorldMapPort.h"
#include "flow/GameWorldNetworkPort.h"
#include "flow/GameWorldScreensPort.h"
#include "flow/GameWorldServices.h"

int GameWorld::g_battelTotalAnger = 0;

namespace {
std::atomic<GameWorld*> g_world{nullptr};
std::mutex g_worldMutex;
// The layers above are reached only once the game has registered its
// services: a game world stepped without them, as the lower layers' tests
// step it, asks nothing of the network pump, the screens, the zone map, the
// actors or the battle view either.
GameWorldServices* g_services = nullptr;
// This counter and the flag below live outside the instance, so DeleteInst doesn't reset them.
unsigned g_stageChanges = 0;
bool g_gameStageInitialised = false;

constexpr float kBattleSeconds = 180.0f;
}  // namespace

GameWorld* GameWorld::GetInst() {
    GameWorld* world = g_world.load();
    if (world) return world;
    // The network thread may be the first to ask (a close before any frame).
    std::lock_guard<std::mutex> lock(g_worldMutex);
    // Looked at again under the lock, since another thread may have made the world between the
    // first look and here.
    world = g_world.load();
    if (!world) {
        world = new GameWorld;
        g_world.store(world);
    }
    return world;
}

void GameWorld::DeleteInst() {
    std::lock_guard<std::mutex> lock(g_worldMutex);
    // The pointer is cleared before the delete, and the mutex stays held while the destructor
    // runs. Nothing the destructor reaches may call GetInst: it would find null and wait for this
    // same lock.
    GameWorld* world = g_world.exchange(nullptr);
    delete world;
}

void GameWorld::SetServices(GameWorldServices* services) { g_services = services; }

GameWorldServices* GameWorld::GetServices() { return g_services; }

// Reads the frame size once, so the director must have its view before anything asks for the world
// for the first time.
GameWorld::GameWorld() : m_versionNo(SystemConfig::GetInstance()->getVersionNo()) {
    const eng::Size& frame = eng::Director::getInstance()->getOpenGLView()->getFrameSize();
    m_frameWidth = static_cast<int>(frame.width);
    m_frameHeigh = static_cast<int>(frame.height);
}

GameWorld::~GameWorld() {
    DeleteBattleEngine();
    eng::releaseAndClear(m_gameOpenParam);
}

void GameWorld::setGameOpenParam(eng::Ref* param) { eng::assignRetained(m_gameOpenParam, param); }

// Only records the wish. Of several requests before an Update the last one wins, and asking for
// the current stage does nothing.
int GameWorld::ChangeToStage(int stage) {
    GetInst()->m_requestedStage.store(stage);
    return 1;
}

// The layer and its parameter wait in the world until OpenLayer is called; a later call replaces
// them.
int GameWorld::ChangeToStageAndOpenLayer(int stage, int layer, eng::Ref* param) {
    ChangeToStage(stage);
    m_gameOpenLayer = layer;
    setGameOpenParam(param);
    return 1;
}

bool GameWorld::IsBeInStage(int stage) { return GetInst()->m_currentStage == stage; }

unsigned GameWorld::StageChanges() { return g_stageChanges; }

int GameWorld::NetworkClosed() {
    GameWorld* world = GetInst();
    // A close that was expected uses up the flag and has no other effect; the next one counts as a
    // real loss of connection.
    if (!world->m_waitForNetworkClosed.exchange(false)) {
        world->m_requestedStage.store(GAME_STAGE_LOGIN);
        // Update turns this flag into a login request of its own, so a ChangeToStage made after
        // the close but before that Update can't override the return to login.
        world->m_networkClosed.store(true);
    }
    return 1;
}

int GameWorld::NetworkError() {
    ChangeToStage(GAME_STAGE_NETWORK_ERROR);
    return 1;
}

void GameWorld::SetBadNewsContent(const std::string& text) { GetInst()->m_badNewsContent = text; }

bool GameWorld::InitGameStage() {
    if (g_gameStageInitialised) return false;
    // Set before loading, so the store is loaded by the first call alone; later ones answer false.
    g_gameStageInitialised = true;
    GameStore::GetInst()->LoadRMS();
    return true;
}

int GameWorld::Update(float dt) {
    // Pumped before the request is read, so a stage change caused by a message takes effect in
    // this same frame.
    if (g_services) GameWorldNetworkPort::Get()->PumpNetwork(dt);

    if (m_networkClosed.exchange(false)) m_requestedStage.store(GAME_STAGE_LOGIN);
    // Read once for the whole change: a request made by the leave or enter step waits for the next
    // Update.
    int requested = m_requestedStage.load();
    if (m_currentStage != requested) {
        ExecuteGameStage(m_currentStage, GAME_STAGE_STEP_LEAVE, dt);
        // The main scene's leave step removes the players itself; from a
        // battle, the loading stage or any other they would outlive the login.
        // So they would from a stage already left (the return to the
        // foreground without a connection), whatever it was.
        const bool leftEarly = m_currentStage == GAME_STAGE_NONE && m_stageLeftEarly != GAME_STAGE_NONE;
        // Cleared at any change, so an early leave counts only for the first change after it. A
        // battle left early gives current stage 0 and this field 11; a login request then finds
        // leaving false but leftEarly true, and the players are still removed.
        m_stageLeftEarly = GAME_STAGE_NONE;
        const bool leaving = m_currentStage != GAME_STAGE_NONE && m_currentStage != GAME_STAGE_MAIN_SCENE;
        if (requested == GAME_STAGE_LOGIN && (leaving || leftEarly) && g_services) {
            GameWorldActorsPort::Get()->CleanupAllPlayers();
        }
        m_previousStage = m_currentStage;
        // Switched between the two steps: the leave step still sees the old stage in IsBeInStage,
        // the enter step already sees the new one.
        m_currentStage = requested;
        ++g_stageChanges;
        // Must come before the enter step, or the screens which that step opens would be closed at
        // once.
        CleanupGameCommonSceneCache();
        ExecuteGameStage(m_currentStage, GAME_STAGE_STEP_ENTER, dt);
    }

    ExecuteGameStage(m_currentStage, GAME_STAGE_STEP_UPDATE, dt);
    // After the stage's step, so text set during it can be shown in the same frame.
    BringTheBadNews();
    if (g_services) GameWorldScreensPort::Get()->CleanupTouchPos();
    RemoveUnusedTextures();
    return 1;
}

// Leaves the stage without asking for another. The request stays as it was, so the next Update
// finds a difference from NONE and enters the requested stage again, even if it's the one just
// left.
void GameWorld::LeaveCurrentStage() {
    ExecuteGameStage(m_currentStage, GAME_STAGE_STEP_LEAVE, 0.0f);
    if (m_currentStage != GAME_STAGE_NONE) m_stageLeftEarly = m_currentStage;
    m_currentStage = GAME_STAGE_NONE;
}

void GameWorld::ExecuteGameStage(int stage, int step, float dt) {
    // Drops NONE and unknown numbers, so the first change, from NONE, runs no leave step.
    if (stage < GAME_STAGE_LOGIN || stage > GAME_STAGE_NEW_GUI) return;
    if (g_services) g_services->ExecuteGameStage(stage, step, dt);
}

void GameWorld::OpenLayer() {
    switch (m_gameOpenLayer) {
        case GAME_LAYER_ZONE_MAP: {
            // The cast gives null both for a missing parameter and for one of another type.
            eng::Integer* world = dynamic_cast<eng::Integer*>(m_gameOpenParam);
            if (!world) return;  // the pending layer and parameter stay as they are
            if (g_services) GameWorldMapPort::Get()->OpenZoneMap(world->getValue());
            break;
        }
        case GAME_LAYER_PVP:
            if (g_services) g_services->OpenScreen("cvPvpLayer");
            break;
        case GAME_LAYER_LIANG_CHE:
            if (g_services) g_services->OpenScreen("cvLiangCheLayer");
            break;
        case GAME_LAYER_STARRY_SKY:
            if (g_services) g_services->OpenScreen("cvStarrySkyLayer");
            break;
        default:
            break;
    }
    eng::releaseAndClear(m_gameOpenParam);
    m_gameOpenLayer = GAME_LAYER_NONE;
}

void GameWorld::BringTheBadNews() {
    if (m_badNewsContent.empty() || !g_services) return;
    // The text is kept until the message box reports success, so a refused message is tried again
    // at the next Update.
    if (GameWorldScreensPort::Get()->ShowMessageBox(m_badNewsContent, "")) m_badNewsContent.clear();
}

void GameWorld::UpdateViewpointCenter(const eng::Point& point) {
    if (g_services) GameWorldBattlePort::Get()->UpdateViewpointCenter(point);
}

void GameWorld::UpdateBattleObjectActivity(float dt) {
    if (g_services) GameWorldBattlePort::Get()->UpdateBattleObjectActivity(dt);
}

int GameWorld::GetRonyYuDataByType(int type) {
    if (!m_battleEngine) return 0;
    switch (type) {
        case 1:
            return m_battleEngine->GetTotalComboCount();
        case 6:
            // Time used so far, from the full 180 seconds: with 150 left the answer is 30.
            return static_cast<int>(kBattleSeconds - static_cast<float>(m_battleEngine->GetBattleSecondsLeft()));
        case 7:
            return m_battleEngine->CountDeadOnOwnSide();
        default:
            return 0;
    }
}

void GameWorld::CreateBattleEngine(ai::Loader* loader, ai::Notification* notification) {
    DeleteBattleEngine();
    m_battleEngine = new ai::BattleEngine(m_battleIdentifier, 1, loader, notification);
    m_battleEngine->Initialize();
    // Starts the new battle without the fraction of a millisecond left over from the last one.
    m_battleTimeCarry = 0.0f;
}

void GameWorld::DeleteBattleEngine() {
    delete m_battleEngine;
    // Nulled so that a second call, or the destructor after one, deletes nothing.
    m_battleEngine = nullptr;
}

void GameWorld::StepBattleEngine(float dt) {
    if (!m_battleEngine || m_battlePause) return;
    // The engine takes whole milliseconds, so the remainder is carried over. At 60 frames a second
    // a step is about 16.67 ms: the first passes 16 and keeps 0.67, the second reaches 17.33 and
    // passes 17. Without the carry the battle would run slow. Paused time is not made up later.
    float t = dt * 1000.0f + m_battleTimeCarry;
    int ms = static_cast<int>(t);
    m_battleTimeCarry = t - static_cast<float>(ms);
    m_battleEngine->Update(ms);
}

void GameWorld::CleanupGameCommonSceneCache() {
    if (g_services) GameWorldScreensPort::Get()->CloseAllScreens();
}

void GameWorld::PurgeEngineCaches() {
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    textures->dumpCachedTextureInfo();
    eng::ArmatureDataManager::getInstance()->purge();
    eng::AnimationCache::getInstance()->removeAllAnimations();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // Textures go last, after the armature, animation and frame caches have been emptied.
    textures->removeAllTextures();
    textures->dumpCachedTextureInfo();
}

void GameWorld::RemoveUnusedTextures() { eng::TextureCache::getInstance()->removeUnusedTextures(); }

bool GameWorld::IsOuterNet() { return SystemConfig::GetInstance()->getIsOuterNet(); }

void GameWorld::CleanupWhenChangeScene() { PurgeEngineCaches(); }

void GameWorld::CleanupGamePrimarySceneCache() {
    // Players are removed only on the way from the main scene to login; on the way to a battle
    // they stay. This has to run during the leave step, while Update hasn't yet changed the
    // current stage.
    if (m_currentStage == GAME_STAGE_MAIN_SCENE && m_requestedStage.load() == GAME_STAGE_LOGIN && g_services) {
        GameWorldActorsPort::Get()->CleanupAllPlayers();
    }
    PurgeEngineCaches();
}

void GameWorld::CleanupGameBattleSceneCache() {
    // The battle's actors are cleaned up before the caches are emptied.
    if (g_services) GameWorldBattlePort::Get()->CleanupBattleActors();
    PurgeEngineCaches();
}
