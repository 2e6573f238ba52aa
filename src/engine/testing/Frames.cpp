/*
 * Drives the director's main loop by hand, for a number of frames, for a span of game time or
 * until a condition holds. The frame length is settled once at the start of a run.
 */
#include "engine/testing/Frames.h"

#include <chrono>
#include <thread>

#include "engine/Director.h"

namespace eng {
namespace testing {

static float frameDt(float dt) {
    if (dt > 0.0f) return dt;
    return static_cast<float>(Director::getInstance()->getAnimationInterval());
}

unsigned int stepFrames(unsigned int count, float dt) {
    float step = frameDt(dt);
    unsigned int ran = 0;
    for (unsigned int i = 0; i < count; ++i) {
        if (Director::getInstance()->mainLoop(step)) ++ran;
    }
    return ran;
}

unsigned int stepSeconds(double seconds, float dt) {
    float step = frameDt(dt);
    unsigned int ran = 0;
    double passed = 0.0;
    // Whole frames only: 1.0 second in steps of 0.3 runs four, as three reach just 0.9. Zero or
    // negative seconds run none.
    while (passed + 1e-9 < seconds) {
        Director::getInstance()->mainLoop(step);
        passed += step;
        ++ran;
    }
    return ran;
}

bool stepFramesUntil(const std::function<bool()>& done, double wallSeconds, float dt) {
    float step = frameDt(dt);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // Asked before the first frame, so a condition that already holds runs none. It is asked again
    // after each frame and should therefore have no side effects.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Director::getInstance()->mainLoop(step);
        if (done()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing
}  // namespace eng
