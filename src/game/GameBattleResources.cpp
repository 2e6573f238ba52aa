/*
 * Forwards resource questions to the map that is current at the moment of the call. The map is
 * looked up anew each time and no pointer is kept, so a change of map needs no new registration.
 */
#include "game/GameBattleResources.h"

#include "battle/view/kxGameMap.h"

GameBattleResources* GameBattleResources::GetInst() {
    static GameBattleResources resources;
    return &resources;
}

// Each list comes from the current map; without one nothing is added.
#define GAME_MAP_LIST(name)                                       \
    void GameBattleResources::name(Files& files) {                \
        if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->name(files); \
    }

// Each line defines one method that calls the map's method of the same name, so the names here, in
// the port and in kxGameMap must match.
GAME_MAP_LIST(GetMonsterResoursePVE)
GAME_MAP_LIST(GetMonsterResoursLC)
GAME_MAP_LIST(GetMonsterResoursLCTeam)
GAME_MAP_LIST(GetMonsterResourseGuide)
GAME_MAP_LIST(GetMonsterResoursePVP)
GAME_MAP_LIST(GetMonsterSkillsResoursePVE)
GAME_MAP_LIST(GetMonsterSkillsResourseForGuide)
GAME_MAP_LIST(GetMonsterCommonSkillsResoursePVE)
GAME_MAP_LIST(GetMonsterCommonSkillsResourseLC)
GAME_MAP_LIST(GetMonsterCommonSkillsResourseLCTeam)
GAME_MAP_LIST(GetMonsterCommonSkillsResourseGuide)
GAME_MAP_LIST(GetMonsterCommonSkillsResoursePVP)

#undef GAME_MAP_LIST

void GameBattleResources::GetMonsterResourse(Files& files, int round) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->GetMonsterResourse(files, round);
}

void GameBattleResources::GoNextRound() {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->GoNextRound();
}
