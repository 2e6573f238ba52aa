#include "screens/home/kxSettingSys.h"

#include "engine/Log.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "ui/CheatCodeLayer.h"
#include "ui/ScreenKit.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUIMgr.h"

// The game layer holds the current map (the battle map sets it through the
// same call).
void kxSettingSys::DoChangeRole() {
    GameWorld::ChangeToStage(GAME_STAGE_ROLE_LIST);
    kxGameLayer::GetInst()->SetGameMap(nullptr);
}

void kxSettingSys::DoExecuteCmd(const std::string&) {
    if (ScreenKit::Player()) {
        eng::log("[INFO] GM console: the command is not sent, the game defines no request for it");
    } else {
        eng::log("[INFO] GM console: no player is logged in, nothing is sent");
    }
}

void kxSettingSys::ExecuteCmdResponse() {
    if (CheatCodeLayer* console = kxUIMgr::FindUI<CheatCodeLayer>()) console->removeFromParent();
}
