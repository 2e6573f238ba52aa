#include "game/GameStages.h"

#include "battle/view/ClientBattleMsg.h"
#include "battle/view/ClientLoader.h"
#include "battle/view/ClientNotification.h"
#include "battle/view/ClientToucher.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/kxEffectMgr.h"
#include "battle/view/kxGameMap.h"
#include "core/kxLoadingSys.h"
#include "core/kxMainSys.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/update/Downloader.h"
#include "screens/update/LoadingLayer.h"
#include "state/mgr/kxActorMgr.h"
#include "state/mgr/kxResMgr.h"
#include "state/mgr/kxSoundPlayerMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

GameStages* GameStages::GetInst() {
    static GameStages* instance = new GameStages;
    return instance;
}

// The game world's services: the stage steps and the screens opened by class
// name, which reach every feature. What the game world asks of one layer is
// that layer's own port: the network pump (game core), the screens, message
// box and touch (UI framework), the zone map (battle maps), the players
// (actor manager) and the battle stage's actors and camera (battle view).

// The stage steps' way of opening a layout file, centred.
eng::Node* GameStages::OpenLayout(const char* path) { return kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER); }

// Top layer: the stage steps' way of opening any feature's screen by name, also the main scene's reopened ones.
void GameStages::OpenScreen(const std::string& className) { kxUIMgr::OpenByClassName(className.c_str()); }

// Top layer: the stage steps open and step the screens and facades of every feature (account, update, battle, home).
void GameStages::ExecuteGameStage(int stage, int step, float dt) {
    GameWorld* world = GameWorld::GetInst();
    switch (stage) {
        case GAME_STAGE_LOGIN:
            Login(step);
            break;
        case GAME_STAGE_REGISTER:
            if (step == GAME_STAGE_STEP_ENTER) OpenLayout("data/ccb/zhuce_jm.ccbi");
            break;
        case GAME_STAGE_LOGOUT:
        case GAME_STAGE_NETWORK_ERROR:
            if (step == GAME_STAGE_STEP_UPDATE) GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
            break;
        case GAME_STAGE_SERVER_LIST:
            if (step == GAME_STAGE_STEP_ENTER) {
                eng::Node* opened = kxUIMgr::OpenByClassName("cvPlanishLayer");
                if (cvPlanishLayer* result = dynamic_cast<cvPlanishLayer*>(opened)) result->UpdateUI(0, 0, 0);
            }
            break;
        case GAME_STAGE_SERVER_SIMPLE:
            if (step == GAME_STAGE_STEP_ENTER) OpenLayout("data/ccb/denglucg_jm.ccbi");
            break;
        case GAME_STAGE_ROLE_LIST:
            if (step == GAME_STAGE_STEP_ENTER) OpenScreen("cvCreateActorLayer");
            break;
        case GAME_STAGE_ROLE_CREATE:
            if (step == GAME_STAGE_STEP_ENTER) OpenScreen("cvInputNameLayer");
            break;
        case GAME_STAGE_LOADING:
            Loading(step);
            break;
        case GAME_STAGE_MAIN_SCENE:
            MainScene(step);
            break;
        case GAME_STAGE_MAIN_BATTLE:
            Battle(step, dt);
            break;
        case GAME_STAGE_UPDATE_RES:
            UpdateRes(step, dt);
            break;
        case GAME_STAGE_NEW_GUI:
            if (step == GAME_STAGE_STEP_ENTER) {
                world->setEnterMapId(1000);
                world->setBattleRound(0);
                GameWorld::ChangeToStage(GAME_STAGE_LOADING);
            }
            break;
        default:
            break;
    }
}

void GameStages::Login(int step) {
    if (step == GAME_STAGE_STEP_ENTER) {
        GameWorld::GetInst()->CleanupWhenChangeScene();
        AwaitedAnswers::ForgetAll();  // requests of an earlier stage are not waited for
        OpenScreen("cvLoginLayer");
        kxSoundPlayerMgr::GetInst()->startBackGroundMusic();
    } else if (step == GAME_STAGE_STEP_UPDATE) {
        if (cvLoginLayer* login = kxUIMgr::FindUI<cvLoginLayer>()) login->Update();
    }
}

void GameStages::Loading(int step) {
    if (step == GAME_STAGE_STEP_ENTER) {
        OpenScreen("cvLoadingDialogLayer");
        kxGameMap::OnEnterMapRespone();
        kxActorMgr::GetInst()->LoadActors();
        kxLoadingSys::GetInst()->Enter();
    } else if (step == GAME_STAGE_STEP_UPDATE) {
        kxLoadingSys::GetInst()->Update();
    }
}

void GameStages::MainScene(int step) {
    GameWorld* world = GameWorld::GetInst();
    if (step == GAME_STAGE_STEP_ENTER) {
        kxLoadingControl::RemoveMask();
        eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        kxMainSys::CreateUI();
        world->OpenLayer();
        kxSoundPlayerMgr::GetInst()->mainBackGroundMusic();
    } else if (step == GAME_STAGE_STEP_LEAVE) {
        world->CleanupGamePrimarySceneCache();
    }
}

void GameStages::Battle(int step, float dt) {
    GameWorld* world = GameWorld::GetInst();
    if (step == GAME_STAGE_STEP_ENTER) {
        kxLoadingControl::RemoveMask();
        // A battle left while paused (its pause question closed unanswered,
        // an ultimate's preview cut short) must not hold the next one.
        world->setBattlePause(false);
        OpenScreen("cvBattleMainLayer");
        ClientToucher::Instance()->Cleanup();
        world->CreateBattleEngine(ClientLoader::Instance(), ClientNotification::Instance());
    } else if (step == GAME_STAGE_STEP_UPDATE) {
        ClientBattleMsg::Instance()->SynchronizeCommandWithTheWaittingQueue(dt);
        ClientBattleMsg::Instance()->SynchronizeCommandWithTheWaittingQueue(dt);
        ClientToucher::Instance()->Update(dt);
        world->StepBattleEngine(dt);
        kxEffectMgr::GetInst()->UpdateEffect();
        kxResMgr::SharedResourceManager()->Update();
        world->UpdateBattleObjectActivity(dt);
    } else {
        world->DeleteBattleEngine();
        // The engine has announced every flyer and treasure gone; no holder
        // may outlive the battle.
        kxEffectMgr::GetInst()->CleanupAllEffect();
        ClientBattleMsg::Instance()->CleanupWaittingQueue();
        world->CleanupGameBattleSceneCache();
    }
}

void GameStages::UpdateRes(int step, float dt) {
    Downloader* downloader = Downloader::GetInst();
    if (step == GAME_STAGE_STEP_ENTER) {
        OpenLayout("data/ccb/loading_jm.ccbi");
        downloader->RequestDownloadList(true);
    } else if (step == GAME_STAGE_STEP_UPDATE) {
        downloader->DoSliceUpdate(dt);
        if (LoadingLayer* loading = kxUIMgr::FindUI<LoadingLayer>()) {
            loading->SetLoadingTipString(downloader->getCurrTip(), downloader->GetDownloadedRate());
        }
        if (downloader->IsEnd()) GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    } else {
        downloader->ClearCache();
    }
}
