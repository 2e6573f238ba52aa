/*
 * Keeps the engine animations of one action in a dictionary keyed by direction index. A set starts
 * empty under its name, and PushAnimationToCache fills it before GetAnimationByDirection can find
 * anything. The dictionary is retained for the set's whole life and released with it.
 */
#include "state/mgr/kxAnimation.h"

#include "engine/Animation.h"
#include "engine/Dictionary.h"

kxAnimation* kxAnimation::create(const std::string& name) { return create(name, std::string()); }

kxAnimation* kxAnimation::create(const std::string& name, const std::string& extra) {
    kxAnimation* animation = new kxAnimation;
    // A failed set has not been autoreleased yet, so it is deleted directly.
    if (!animation->init(name, extra)) {
        delete animation;
        return nullptr;
    }
    animation->autorelease();
    return animation;
}

kxAnimation::kxAnimation() : mDirectionsCache(eng::Dictionary::create()) { mDirectionsCache->retain(); }

kxAnimation::~kxAnimation() {
    mDirectionsCache->removeAllObjects();
    mDirectionsCache->release();
}

bool kxAnimation::init(const std::string& name, const std::string&) {
    if (!loadActorAnimation(name)) return false;
    mName = name;
    return true;
}

// Answers true for every name, so init goes on to store the name and adds no animation.
bool kxAnimation::loadActorAnimation(const std::string&) {
    return true;
}

void kxAnimation::PushAnimationToCache(int direction, eng::Animation* animation) {
    if (!animation) return;
    // The index is widened to the integer key type that the lookup also uses; both sides must keep
    // the same key type.
    mDirectionsCache->setObject(animation, static_cast<long long>(direction));
}

eng::Animation* kxAnimation::GetAnimationByDirection(int direction) const {
    return dynamic_cast<eng::Animation*>(mDirectionsCache->objectForKey(static_cast<long long>(direction)));
}

void kxAnimation::CleanupAnimationCache() { mDirectionsCache->removeAllObjects(); }

int kxAnimation::GetCsvDirectionCount(const std::string&) {
    return 0;
}

eng::Color3B kxAnimation::GetColorById(int id) {
    switch (id) {
        case 1: return eng::Color3B(124, 100, 0);
        case 2: return eng::Color3B(255, 0, 0);
        case 3: return eng::Color3B(255, 176, 0);
        case 4: return eng::Color3B(222, 0, 255);
        case 5: return eng::Color3B(41, 149, 255);
        case 6: return eng::Color3B(74, 160, 177);
        case 7: return eng::Color3B(0, 211, 95);
        case 8: return eng::Color3B(255, 252, 0);
        case 9: return eng::Color3B(0, 0, 0);
        case 10: return eng::Color3B(135, 135, 135);
        case 11: return eng::Color3B(99, 233, 218);
        // Ids such as 0 and 12 land here, so an unknown id shows white, unlike id 9, which is
        // black.
        default: return eng::Color3B(255, 255, 255);
    }
}
