#pragma once
// What the game world asks of the UI framework: close every screen on a
// change of stage, show the pending message box, forget the game layer's last
// touch after each frame. The UI framework registers the answer at static
// initialisation; without one nothing closes, no box shows (the message stays
// pending) and no touch is forgotten.
// The game world asks it only while the game's services are registered.
#include <string>

class GameWorldScreensPort {
public:
    virtual ~GameWorldScreensPort() = default;

    // Closes every open screen.
    virtual void CloseAllScreens() {}
    // Shows the game's message box; false when another one is open.
    virtual bool ShowMessageBox(const std::string& /*text*/, const std::string& /*title*/) { return false; }
    // Forgets the game layer's last touch.
    virtual void CleanupTouchPos() {}

    // Not owned; null restores the do-nothing answer.
    static void Register(GameWorldScreensPort* port);
    // The registered answer, or the do-nothing one; never null.
    static GameWorldScreensPort* Get();
};
