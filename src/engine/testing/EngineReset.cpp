/*
 * Tears down the engine's shared state one part after another, so that a test does not inherit it
 * from the one before.
 */
#include "engine/testing/EngineReset.h"

#include "engine/AnimationCache.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/MessageBox.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "engine/testing/TouchInjector.h"

namespace eng {
namespace testing {

void resetEngine() {
    releaseLiveTouches();
    HttpClient::destroyInstance();
    // The pool is emptied ahead of the director and the caches, so objects freed here go while
    // those have not yet been reset or destroyed.
    AutoreleasePool::current().clear();
    Director::reset();
    AnimationCache::destroyInstance();
    ArmatureDataManager::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    UserDefault::destroyInstance();
    clearShownMessageBoxes();
    AudioEngine::end();
}

}  // namespace testing
}  // namespace eng
