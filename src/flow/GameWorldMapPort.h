#pragma once
// What the game world asks of the battle maps: open the zone map of a world,
// the layer the main scene reopens after a stage battle. The battle maps
// register the answer at static initialisation; without one nothing opens.
// The game world asks it only while the game's services are registered.
class GameWorldMapPort {
public:
    virtual ~GameWorldMapPort() = default;

    // Opens the zone map of a world.
    virtual void OpenZoneMap(int /*worldId*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(GameWorldMapPort* port);
    // The registered answer, or the do-nothing one; never null.
    static GameWorldMapPort* Get();
};
