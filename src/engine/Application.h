#pragma once
// The application: the three handlers the platform calls. One instance per
// process; the headless program and tests create it, call `launch`, then step
// frames through the director and call the background/foreground handlers.

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // The platform has finished launching the app; answers false to quit.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background.
    virtual void applicationDidEnterBackground() = 0;
    // The app is coming back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    bool launch() { return applicationDidFinishLaunching(); }
};

}  // namespace eng
