#pragma once
// Puts the engine back in its start state: director, scheduler, scene,
// dispatchers, settings store, recorded message boxes.

namespace eng {
namespace testing {

void resetEngine();

}  // namespace testing
}  // namespace eng
