#pragma once
// What the settings screen and the GM console ask of the game above the UI:
// the battle map's music hook (which restarts a battle track when the stored
// music switch is on) and its enter request, the change of role, and the
// console's command. The game registers the answers; without them nothing
// happens.
#include <string>

class kxSystemMenuPort {
public:
    virtual ~kxSystemMenuPort() = default;
    virtual void EnableBackGroundMusic(bool on) = 0;
    virtual void EnterMapRequest(int mapId, int arg) = 0;
    virtual void ChangeRole() = 0;
    virtual void ExecuteCmd(const std::string& command) = 0;

    // Not owned; null removes it.
    static void Register(kxSystemMenuPort* port);
    // The registered answers, or null.
    static kxSystemMenuPort* Get();
};
