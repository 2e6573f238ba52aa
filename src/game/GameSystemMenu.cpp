#include "game/GameSystemMenu.h"

#include "battle/view/kxGameMap.h"
#include "screens/home/kxSettingSys.h"

GameSystemMenu* GameSystemMenu::GetInst() {
    static GameSystemMenu menu;
    return &menu;
}

// The battle map (the battle view) and the settings actions (the home
// screen) both sit above the UI framework the settings screen is part of.

void GameSystemMenu::EnableBackGroundMusic(bool on) { kxGameMap::EnableBackGroundMusic(on); }

void GameSystemMenu::EnterMapRequest(int mapId, int arg) { kxGameMap::OnEnterMapRequest(mapId, arg); }

void GameSystemMenu::ChangeRole() { kxSettingSys::DoChangeRole(); }

void GameSystemMenu::ExecuteCmd(const std::string& command) { kxSettingSys::DoExecuteCmd(command); }
