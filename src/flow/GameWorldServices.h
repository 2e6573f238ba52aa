#pragma once
// What the game world asks of the layers above it: the network pump, the
// screens, the actors and the battle view. The game core registers the
// implementation with `GameWorld::SetServices` before the first frame; without
// one these steps do nothing.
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
    // Closes every open screen.
    virtual void CloseAllScreens() = 0;
    // Shows the game's message box; false when another one is open.
    virtual bool ShowMessageBox(const std::string& text, const std::string& title) = 0;
    // Forgets the game layer's last touch.
    virtual void CleanupTouchPos() = 0;
    // Opens a screen by its class name.
    virtual void OpenScreen(const std::string& className) = 0;
    // Opens the zone map of a world.
    virtual void OpenZoneMap(int worldId) = 0;
    // Removes every player actor.
    virtual void CleanupAllPlayers() = 0;
    // Drops the current map, every monster actor and the owner's enemy pets.
    virtual void CleanupBattleActors() = 0;
    // Mirrors the battle engine's actors onto their sprites and follows them with the camera.
    virtual void UpdateBattleObjectActivity(float dt) = 0;
    // Moves the camera to a point of the current map.
    virtual void UpdateViewpointCenter(const eng::Point& point) = 0;
};
