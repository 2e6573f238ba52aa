#pragma once
// Watches the running game once a frame and prints what changed: the stage
// of the game flow, the screens that opened or closed and the toasts shown.
#include <string>
#include <vector>

class HeadlessObserver {
public:
    // Compares the game with the previous frame and prints one line per change.
    void AfterFrame(unsigned long frame);
    // Whether the login screen is open now.
    bool LoginScreenOpen() const;

    static const char* StageName(int stage);
    // The class name of an open screen.
    static std::string ScreenName(const void* screen);

private:
    int mStage = 0;
    std::vector<std::string> mScreens;
    std::vector<const void*> mToasts;  // compared by address only
};
