#pragma once
// What the player's state asks of the layers above the game core, answered by
// the current battle map, which only the game sees: registered by the root
// node. (The screens the player's state refreshes are the game's one table,
// GameScreenRefresh.)
#include "state/entity/kxPlayerServices.h"

class GamePlayerServices : public kxPlayerServices {
public:
    static GamePlayerServices* GetInst();

    // The path the current battle map's A* finds (kxGameMap::getAStar), its
    // points after the start; false without a map or without a path.
    bool FindPath(const eng::Point& from, const eng::Point& to, std::vector<eng::Point>& path) override;

private:
    GamePlayerServices() = default;
};
