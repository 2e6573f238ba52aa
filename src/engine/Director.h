#pragma once
// The director: owns the running scene, the GL view, the scheduler, the action
// manager and the input dispatchers, and runs one frame at a time.
//
// One frame (`mainLoop(dt)`): the functions queued for the main thread, the
// callbacks of the HTTP requests that have finished, then
// the scheduler (the action manager first, then per-frame updates, then timed
// selectors), then the (headless) drawing walk, then the autorelease pool is
// drained. While the animation is stopped, or after `end`, frames do nothing.
// `runWithScene` and `replaceScene` take effect at once.
#include "engine/Size.h"
#include "engine/Point.h"

namespace eng {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();
    // Tears everything down (scene, scheduler, caches of the director) and
    // starts afresh: used between tests and at the end of the program.
    static void reset();

    void setOpenGLView(GLView* view);  // the director takes ownership
    GLView* getOpenGLView() const { return view_; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return scene_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the program: the running scene leaves and no frame runs any more.
    void end();
    bool isEnded() const { return ended_; }

    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // Design size once a design resolution is set, the frame size before.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_; }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_; }

    // Runs one frame of `dt` seconds; false when no frame ran.
    bool mainLoop(float dt);
    unsigned long long getTotalFrames() const { return totalFrames_; }
    // Seconds of game time run so far (the sum of the frames' dt).
    double getTotalTime() const { return totalTime_; }

private:
    Director();
    ~Director();

    GLView* view_ = nullptr;
    Scene* scene_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    TouchDispatcher* touchDispatcher_ = nullptr;
    KeypadDispatcher* keypadDispatcher_ = nullptr;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ended_ = false;
    bool displayStats_ = false;
    unsigned long long totalFrames_ = 0;
    double totalTime_ = 0.0;
};

}  // namespace eng
