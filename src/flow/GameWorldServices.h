#pragma once
// What the game world asks of the game above every feature: the network
// pump, the stage steps, the screens it opens by class name and the battle
// stage's actors and camera. The game registers the implementation with
// `GameWorld::SetServices` before the first frame; without one these steps do
// nothing, and neither are the UI framework's, the zone map's and the actors'
// own ports asked (`GameWorldScreensPort`, `GameWorldMapPort`,
// `GameWorldActorsPort`).
#include <string>

namespace eng {
class Ref;
struct Point;
}

class GameWorldServices {
public:
    virtual ~GameWorldServices() = default;

    // The frame's network pump: dispatches received messages, sends the heartbeat.
    virtual void PumpNetwork(float dt) = 0;
    // One step (0 enter, 1 update, 2 leave) of one stage.
    virtual void ExecuteGameStage(int stage, int step, float dt) = 0;
    // Opens a screen by its class name.
    virtual void OpenScreen(const std::string& className) = 0;
    // Drops the current map, every monster actor and the owner's enemy pets.
    virtual void CleanupBattleActors() = 0;
    // Mirrors the battle engine's actors onto their sprites and follows them with the camera.
    virtual void UpdateBattleObjectActivity(float dt) = 0;
    // Moves the camera to a point of the current map.
    virtual void UpdateViewpointCenter(const eng::Point& point) = 0;
};
