#pragma once
// What the game world asks of the battle view for the battle stage: drop the
// battle's actors when it is left, mirror the battle engine's actors onto
// their sprites each update, move the camera over the current map. The
// battle view registers the answer at static initialisation; without one
// nothing is dropped, mirrored or moved.
// The game world asks it only while the game's services are registered.
namespace eng {
struct Point;
}

class GameWorldBattlePort {
public:
    virtual ~GameWorldBattlePort() = default;

    // Drops the current map, every monster actor and the owner's enemy pets.
    virtual void CleanupBattleActors() {}
    // Mirrors the battle engine's actors onto their sprites and follows them with the camera.
    virtual void UpdateBattleObjectActivity(float /*dt*/) {}
    // Moves the camera to a point of the current map.
    virtual void UpdateViewpointCenter(const eng::Point& /*point*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(GameWorldBattlePort* port);
    // The registered answer, or the do-nothing one; never null.
    static GameWorldBattlePort* Get();
};
