#pragma once
// What the player's records ask of the actor manager (which sits above them):
// the logged-in player. The actor manager registers the answer; without it
// there is no owner player.
class kxPlayer;

class kxOwnerPlayerPort {
public:
    virtual ~kxOwnerPlayerPort() = default;
    virtual kxPlayer* GetOwnerPlayer() = 0;

    // Not owned; null removes it.
    static void Register(kxOwnerPlayerPort* port);
    static kxOwnerPlayerPort* Get();
    // The registered answer, or null.
    static kxPlayer* OwnerPlayer();
};
