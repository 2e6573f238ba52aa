#include "engine/testing/EngineReset.h"

#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"

namespace eng {
namespace testing {

void resetEngine() {
    AutoreleasePool::current().clear();
    Director::reset();
    UserDefault::destroyInstance();
    clearShownMessageBoxes();
    AudioEngine::end();
}

}  // namespace testing
}  // namespace eng
