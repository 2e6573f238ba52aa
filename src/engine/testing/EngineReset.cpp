#include "engine/testing/EngineReset.h"

#include "engine/AnimationCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

namespace eng {
namespace testing {

void resetEngine() {
    AutoreleasePool::current().clear();
    Director::reset();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    UserDefault::destroyInstance();
    clearShownMessageBoxes();
}

}  // namespace testing
}  // namespace eng
