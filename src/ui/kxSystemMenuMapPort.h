#pragma once
// What the settings screen asks of the battle map: its music hook (which
// restarts a battle track when the stored music switch is on) and its enter
// request. The battle view registers the answer at static initialisation;
// without one nothing happens.
class kxSystemMenuMapPort {
public:
    virtual ~kxSystemMenuMapPort() = default;

    virtual void EnableBackGroundMusic(bool /*on*/) {}
    virtual void EnterMapRequest(int /*mapId*/, int /*arg*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxSystemMenuMapPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxSystemMenuMapPort* Get();
};
