#pragma once
// Frame stepping for tests and the headless program.
#include <functional>

namespace eng {
namespace testing {

// Runs `count` frames of `dt` seconds each (the director's animation interval
// when dt is 0 or less). Answers the number of frames that ran.
unsigned int stepFrames(unsigned int count, float dt = 0.0f);
// Runs frames of `dt` until at least `seconds` of game time have passed.
unsigned int stepSeconds(double seconds, float dt = 0.0f);
// Runs frames of `dt` until `done` answers true, pausing a millisecond of real
// time between frames (for replies from another thread or process), for at
// most `wallSeconds` of real time. Answers whether `done` became true.
bool stepFramesUntil(const std::function<bool()>& done, double wallSeconds = 10.0, float dt = 0.0f);

}  // namespace testing
}  // namespace eng
