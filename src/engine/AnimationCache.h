#pragma once
// Animations kept under names. The cache retains them.
#include <map>
#include <string>

namespace eng {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();
    // Drops every animation and the instance (the purge of shut-down and tests).
    static void destroyInstance();

    // Adds or replaces.
    void addAnimation(Animation* animation, const std::string& name);
    Animation* animationByName(const std::string& name) const;  // null when absent
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();
    size_t animationCount() const { return animations_.size(); }

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::map<std::string, Animation*> animations_;
};

}  // namespace eng
