#pragma once
// What the game world asks of the game above every feature: the stage steps
// and the screens it opens by class name. The game registers the
// implementation with `GameWorld::SetServices` before the first frame;
// without one these steps do nothing, and neither are the game core's, the UI
// framework's, the zone map's, the actors' and the battle view's own ports
// asked (`GameWorldNetworkPort`, `GameWorldScreensPort`, `GameWorldMapPort`,
// `GameWorldActorsPort`, `GameWorldBattlePort`).
#include <string>

class GameWorldServices {
public:
    virtual ~GameWorldServices() = default;

    // One step (0 enter, 1 update, 2 leave) of one stage.
    virtual void ExecuteGameStage(int stage, int step, float dt) = 0;
    // Opens a screen by its class name.
    virtual void OpenScreen(const std::string& className) = 0;
};
