#include "screens/home/kxSettingSys.h"

#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/utils/PlaceholderCalls.h"
#include "ui/kxGameLayer.h"

// The game layer holds the current map (the battle map sets it through the
// same call).
void kxSettingSys::DoChangeRole() {
    GameWorld::ChangeToStage(GAME_STAGE_ROLE_LIST);
    kxGameLayer::GetInst()->SetGameMap(nullptr);
}

void kxSettingSys::DoExecuteCmd(const std::string& command) { (void)command; }

// The GM console comes with the settings screen.
void kxSettingSys::ExecuteCmdResponse() { RecordPlaceholderCall("kxSettingSys::ExecuteCmdResponse"); }
