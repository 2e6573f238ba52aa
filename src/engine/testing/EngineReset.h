#pragma once
// Puts the engine back in its start state: director, scheduler, scene,
// texture, sprite-frame and animation caches, armature data,
// dispatchers, settings store, recorded message boxes, touches left down.

namespace eng {
namespace testing {

void resetEngine();

}  // namespace testing
}  // namespace eng
