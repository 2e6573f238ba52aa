/*
 * Maps each name to one retained animation, in an instance made on first use and made again if
 * asked for after `destroyInstance`. Wherever an entry is replaced or dropped, the map is changed
 * before the old animation is released, so code run by that release finds the cache consistent.
 */
#include "engine/AnimationCache.h"

#include "engine/Animation.h"

namespace eng {
namespace {
AnimationCache* g_animationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) g_animationCache = new AnimationCache;
    return g_animationCache;
}

void AnimationCache::destroyInstance() {
    delete g_animationCache;
    g_animationCache = nullptr;
}

AnimationCache::~AnimationCache() { removeAllAnimations(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // Retained before the old one is released, so adding the same animation again under its name
    // cannot destroy it.
    animation->retain();
    auto it = animations_.find(name);
    if (it != animations_.end()) {
        Animation* old = it->second;
        it->second = animation;
        old->release();
    } else {
        animations_[name] = animation;
    }
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = animations_.find(name);
    // Handed out without a retain; a caller that keeps it must retain it.
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    Animation* old = it->second;
    animations_.erase(it);
    old->release();
}

void AnimationCache::removeAllAnimations() {
    std::map<std::string, Animation*> old;
    // The releases walk a local map, which a destructor using the cache cannot disturb.
    old.swap(animations_);
    for (auto& entry : old) entry.second->release();
}

}  // namespace eng
