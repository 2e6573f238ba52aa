/*
 * Answers the player state's path requests from the current battle map, converting between engine
 * points and pathfinder points.
 */
#include "game/GamePlayerServices.h"

#include "ai/Astar.h"
#include "battle/view/kxGameMap.h"

GamePlayerServices* GamePlayerServices::GetInst() {
    static GamePlayerServices services;
    return &services;
}

// The output is emptied first, so after a false result it holds no old points.
bool GamePlayerServices::FindPath(const eng::Point& from, const eng::Point& to, std::vector<eng::Point>& path) {
    path.clear();
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    ai::Astar* astar = map ? map->getAStar() : nullptr;
    std::vector<ai::Point> found;
    if (!astar || !astar->FindPath(ai::Point(from.x, from.y), ai::Point(to.x, to.y), found)) return false;
    for (const ai::Point& p : found) path.emplace_back(p.x, p.y);
    return true;
}
