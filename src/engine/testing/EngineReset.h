#pragma once
// Puts the engine back in its start state: director, scheduler, scene,
// texture, sprite-frame and animation caches,
// dispatchers, settings store, recorded message boxes.

namespace eng {
namespace testing {

void resetEngine();

}  // namespace testing
}  // namespace eng
