#pragma once
// Puts the engine back in its start state: director, scheduler, scene,
// texture, sprite-frame and animation caches, armature data,
// dispatchers, settings store, recorded message boxes, touches left down,
// and the HTTP client (its requests not yet called back are dropped).

namespace eng {
namespace testing {

void resetEngine();

}  // namespace testing
}  // namespace eng
