#pragma once
// The animations of one action (its action id text), one engine animation
// per animation direction index (0 to 8; the actor mirrors the others).
#include <string>

#include "engine/Color3B.h"
#include "engine/Ref.h"

namespace eng {
class Animation;
class Dictionary;
}  // namespace eng

class kxAnimation : public eng::Ref {
public:
    // A new autoreleased set, or null when `init` fails.
    static kxAnimation* create(const std::string& name);
    static kxAnimation* create(const std::string& name, const std::string& extra);
    ~kxAnimation() override;

    // Loads the actor's animations (there are none to load) and keeps the name.
    bool init(const std::string& name, const std::string& extra);

    const std::string& getName() const { return mName; }
    int getDirectionCount() const { return mDirectionCount; }
    void setDirectionCount(int count) { mDirectionCount = count; }

    // Caches (retains) the animation of a direction index, replacing any earlier one.
    void PushAnimationToCache(int direction, eng::Animation* animation);
    // The animation of a direction index, or null.
    eng::Animation* GetAnimationByDirection(int direction) const;
    void CleanupAnimationCache();

    // The number of directions an action is drawn in: 0 for every name.
    static int GetCsvDirectionCount(const std::string& name);
    // A colour by id 1 to 11; white for any other.
    static eng::Color3B GetColorById(int id);

protected:
    kxAnimation();
    bool loadActorAnimation(const std::string& name);

    std::string mName;
    eng::Dictionary* mDirectionsCache;
    int mDirectionCount = 0;
};
