#include "game/GameSystemMenu.h"

#include "battle/view/kxGameMap.h"
#include "screens/home/kxSettingSys.h"

GameSystemMenu* GameSystemMenu::GetInst() {
    static GameSystemMenu menu;
    return &menu;
}

void GameSystemMenu::EnableBackGroundMusic(bool on) { kxGameMap::EnableBackGroundMusic(on); }

void GameSystemMenu::EnterMapRequest(int mapId, int arg) { kxGameMap::OnEnterMapRequest(mapId, arg); }

void GameSystemMenu::ChangeRole() { kxSettingSys::DoChangeRole(); }

void GameSystemMenu::ExecuteCmd(const std::string& command) { kxSettingSys::DoExecuteCmd(command); }
