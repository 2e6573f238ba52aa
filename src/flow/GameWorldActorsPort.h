#pragma once
// What the game world asks of the actor manager: remove every player actor on
// the way back to the login stage. The actor manager's library registers the
// answer at static initialisation; without one nothing is removed.
// The game world asks it only while the game's services are registered.
class GameWorldActorsPort {
public:
    virtual ~GameWorldActorsPort() = default;

    // Removes every player actor.
    virtual void CleanupAllPlayers() {}

    // Not owned; null restores the do-nothing answer.
    static void Register(GameWorldActorsPort* port);
    // The registered answer, or the do-nothing one; never null.
    static GameWorldActorsPort* Get();
};
