#pragma once
// Frame stepping for tests and the headless program.

namespace eng {
namespace testing {

// Runs `count` frames of `dt` seconds each (the director's animation interval
// when dt is 0 or less). Answers the number of frames that ran.
unsigned int stepFrames(unsigned int count, float dt = 0.0f);
// Runs frames of `dt` until at least `seconds` of game time have passed.
unsigned int stepSeconds(double seconds, float dt = 0.0f);

}  // namespace testing
}  // namespace eng
