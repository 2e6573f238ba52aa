#pragma once
// The actors' action animations: the names of the 29 action states, a cache
// of animation sets by action id text, and the playing of an action toward a
// point (the actor is turned, and the set's animation for its direction runs
// on its sprite, for ever for standing and running, once otherwise). Main
// thread only; the manager lives for the process.
#include <string>
#include <vector>

#include "engine/Point.h"

namespace eng {
class Dictionary;
}
class kxActor;
class kxAnimation;

class kxAnimMgr {
public:
    static constexpr int kActionStateCount = 29;
    // The animation index (0 to 8) of each of the 16 directions.
    static const int kDirectionToAnimation[16];

    static kxAnimMgr* SharedAnimationManager();

    // Fills the names of the action states in id order; answers true.
    bool init();
    // The name of an action state 0 to 28 ("stand01" ... "spell09"); empty for any other id.
    std::string GetActionStateNameById(int id) const;

    // The cached set of an action id text, or null.
    kxAnimation* GetAnimationByActionTid(const std::string& tid) const;
    // Caches (retains) a set under the text, replacing any earlier one.
    void PushAnimationToMap(const std::string& tid, kxAnimation* animation);
    // Caches a new empty set named `tid`.
    void PushCommonActionAnimation(const std::string& tid);
    void PushActorActionAnimation([[maybe_unused]] int actorTid, [[maybe_unused]] int action) {}
    void CleanupAnimationCache();
    unsigned int CachedAnimationCount() const;

    // Plays the action on the actor toward `target`. True when the actor has
    // no handle node (nothing to do) or the animation runs; false when a
    // standing or running actor already plays this action in this direction
    // (nothing changes), or when the animation is missing: the actor then
    // keeps the new action, direction and state, its sprite is stopped, and
    // the game world shows the message on the next frame.
    bool RunActionAnimation(kxActor* actor, int actionState, const std::string& tid, const eng::Point& target);

    // The animation index of a direction 0 to 15, -1 for any other.
    static int AnimationIndexOfDirection(int direction);

private:
    kxAnimMgr();
    ~kxAnimMgr();
    kxAnimMgr(const kxAnimMgr&) = delete;
    kxAnimMgr& operator=(const kxAnimMgr&) = delete;

    std::vector<std::string> mActionStateNames;
    eng::Dictionary* mAnimations;
};
