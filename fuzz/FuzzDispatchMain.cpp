// libFuzzer target: the dispatch of received messages by id in the main
// scene, to a logged-in player with the state the test server gives a new
// role with a starter team (pets, goods, tasks, stages, draws), the home
// screen open. The input's form is the login-stage target's
// (DispatchInput.h). An input that leaves the main scene, or the player, is
// followed by the way back: the player's state again and the main scene.
#include <cstddef>
#include <cstdint>

#include "DispatchInput.h"
#include "FuzzSupport.h"
#include "ServerRoad.h"
#include "core/cvLoginSys.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "game/AppDelegate.h"
#include "network/MessageProcessor.h"
#include "state/mgr/kxActorMgr.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;

fuzz::ServerRoad& Road() {
    static fuzz::ServerRoad road = fuzz::PlayServerRoad(GAME_ASSETS_DIR);
    return road;
}

// The player of the road's role with its state, in the main scene.
void EnterMainScene() {
    if (!kxActorMgr::GetInst()->getOwnerPlayer()) {
        cvLoginSys::SetSelRoleId(Road().roleId);
        // The role's state answers the role login and the first pet the road sent.
        for (const fuzz::ServerMessage& m : Road().roleState) {
            const auto* body = reinterpret_cast<const uint8_t*>(m.body.data());
            fuzz::AskFor(m.msgCmd, body, m.body.size());
            MessageProcessor::RecvMessage(m.msgCmd, m.body.data(), static_cast<int>(m.body.size()));
        }
        eng::Director::getInstance()->mainLoop(kFrame);
    }
    for (int frame = 0; frame < 3 && !GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); ++frame) {
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
        eng::Director::getInstance()->mainLoop(kFrame);
    }
}

bool Start() {
    fuzz::QuietLogs();
    fuzz::WritableFolder();
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    static AppDelegate app;
    if (!app.launch()) fuzz::Fail("dispatch_main", "the game did not start");
    eng::Director::getInstance()->mainLoop(kFrame);  // the login stage
    EnterMainScene();
    if (!GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE) || !kxActorMgr::GetInst()->getOwnerPlayer()) {
        fuzz::Fail("dispatch_main", "the game did not reach the main scene with a player");
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Start();
    if (!fuzz::QueueInput(data, size)) return 0;
    // One frame of the game: its network pump dispatches the message.
    eng::Director::getInstance()->mainLoop(kFrame);
    if (!GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE) || !kxActorMgr::GetInst()->getOwnerPlayer()) EnterMainScene();
    return 0;
}
