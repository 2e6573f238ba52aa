#include "engine/testing/Frames.h"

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
    while (passed + 1e-9 < seconds) {
        Director::getInstance()->mainLoop(step);
        passed += step;
        ++ran;
    }
    return ran;
}

}  // namespace testing
}  // namespace eng
