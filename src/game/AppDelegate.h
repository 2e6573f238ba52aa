#pragma once
// The application delegate: what the platform calls when the app has
// launched, goes to the background and comes back.
#include "engine/Application.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr float kDesignWidth = 1280.0f;
    static constexpr float kDesignHeight = 720.0f;
    static constexpr double kFrameInterval = 1.0 / 45.0;
};
