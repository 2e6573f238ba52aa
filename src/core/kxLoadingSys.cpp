/*
 * Drives resource loading and picks the stage that follows. Enter starts the load and Update
 * advances it on every call until the resource manager reports its end. The next stage comes from
 * the battle mode in Update, but from the map id in OnLoadResourceSuccess.
 */
#include "core/kxLoadingSys.h"

#include "engine/TextureCache.h"
#include "flow/GameWorld.h"
#include "state/mgr/kxResMgr.h"
#include "ui/kxGameMapPort.h"

kxLoadingSys* kxLoadingSys::GetInst() {
    static kxLoadingSys* instance = new kxLoadingSys;
    return instance;
}

bool kxLoadingSys::Enter() {
    kxResMgr::SharedResourceManager()->LoadResource();
    return true;
}

void kxLoadingSys::Update() {
    kxResMgr* resources = kxResMgr::SharedResourceManager();
    resources->LoadJsonResourceFile();
    if (!resources->IsAsyncLoadEnd()) return;
    GameWorld::ChangeToStage(GameWorld::GetInst()->IsValidBattleMode() ? GAME_STAGE_MAIN_BATTLE
                                                                         : GAME_STAGE_MAIN_SCENE);
}

bool kxLoadingSys::Exit() {
    eng::TextureCache::getInstance()->removeUnusedTextures();
    return true;
}

void kxLoadingSys::OnLoadResourceSuccess() {
    // An instance map is one whose id is not a multiple of 10.
    int mapId = kxGameMapPort::CurrentMapId();
    // Map 1203 leaves remainder 3 and leads to the battle; map 1200 leaves 0 and leads to the main
    // scene.
    GameWorld::ChangeToStage(mapId % 10 != 0 ? GAME_STAGE_MAIN_BATTLE : GAME_STAGE_MAIN_SCENE);
}
