/*
 * Plays an actor's action by turning the actor first and then looking up what its sprite should
 * show. A file-local adapter registers itself with the action port at start-up, so actors reach
 * the manager without including it. RunActionAnimation works out the direction from the target,
 * stores action, direction and state on the actor, finds the cached set by action text and then
 * the set's animation by direction index. The cache must be filled beforehand, because a missing
 * set is reported and not loaded.
 */
#include "state/mgr/kxAnimMgr.h"

#include "engine/Animate.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/Sprite.h"
#include "flow/GameWorld.h"
#include "state/entity/kxActionAnimationPort.h"
#include "state/entity/kxActor.h"
#include "state/mgr/kxAnimation.h"

namespace {

// A name's place in this list is its action state id, so the order must not change: id 4 is
// "run02", 16 is "attack01" and 28 is "spell09".
constexpr const char* kActionStateNames[kxAnimMgr::kActionStateCount] = {
    "stand01",  "stand02",  "stand03",  "run01",    "run02",    "hitted01", "hitted02", "hitted03",
    "roll01",   "roll02",   "dead01",   "dead02",   "fall01",   "fall02",   "air01",    "air02",
    "attack01", "attack02", "attack03", "attack04", "spell01",  "spell02",  "spell03",  "spell04",
    "spell05",  "spell06",  "spell07",  "spell08",  "spell09"};

// Standing (0 to 2) and running (3 and 4) repeat; the other actions play once.
constexpr int kLastLoopingState = 4;

// The actors play their actions through the manager.
class ActionAnimations : public kxActionAnimationPort {
public:
    bool RunActionAnimation(kxActor* actor, int actionState, const std::string& tid,
                            const eng::Point& target) override {
        return kxAnimMgr::SharedAnimationManager()->RunActionAnimation(actor, actionState, tid, target);
    }
};

ActionAnimations g_actionAnimations;
// The comma expression exists for its side effect, registering the port during static
// initialisation. It must stay below the adapter object it registers.
const bool kPortRegistered = (kxActionAnimationPort::Register(&g_actionAnimations), true);

kxAnimMgr* g_manager = nullptr;

}  // namespace

// Directions on either side of 4 and of 12 share an index, so 3 and 5 both give 1, while 11 and 13
// both give 7.
const int kxAnimMgr::kDirectionToAnimation[16] = {4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5};

kxAnimMgr* kxAnimMgr::SharedAnimationManager() {
    if (!g_manager) {
        g_manager = new kxAnimMgr;
        g_manager->init();
    }
    return g_manager;
}

kxAnimMgr::kxAnimMgr() : mAnimations(eng::Dictionary::create()) { mAnimations->retain(); }

kxAnimMgr::~kxAnimMgr() { mAnimations->release(); }

bool kxAnimMgr::init() {
    mActionStateNames.assign(std::begin(kActionStateNames), std::end(kActionStateNames));
    return true;
}

std::string kxAnimMgr::GetActionStateNameById(int id) const {
    if (id < 0 || id >= static_cast<int>(mActionStateNames.size())) return std::string();
    return mActionStateNames[static_cast<size_t>(id)];
}

kxAnimation* kxAnimMgr::GetAnimationByActionTid(const std::string& tid) const {
    // The cast gives null for an unknown text as well as for a stored object of another type.
    return dynamic_cast<kxAnimation*>(mAnimations->objectForKey(tid));
}

void kxAnimMgr::PushAnimationToMap(const std::string& tid, kxAnimation* animation) {
    if (animation) mAnimations->setObject(animation, tid);
}

void kxAnimMgr::PushCommonActionAnimation(const std::string& tid) {
    if (kxAnimation* animation = kxAnimation::create(tid)) PushAnimationToMap(animation->getName(), animation);
}

void kxAnimMgr::CleanupAnimationCache() { mAnimations->removeAllObjects(); }

unsigned int kxAnimMgr::CachedAnimationCount() const { return mAnimations->count(); }

int kxAnimMgr::AnimationIndexOfDirection(int direction) {
    return direction >= 0 && direction < 16 ? kDirectionToAnimation[direction] : -1;
}

bool kxAnimMgr::RunActionAnimation(kxActor* actor, int actionState, const std::string& tid, const eng::Point& target) {
    if (!actor || !actor->getHandleNode()) return true;
    const int direction = kxActor::CalAnimationDirection(target, kxAnimation::GetCsvDirectionCount(tid));
    const bool sameAction = actor->getActionTid() == tid;
    const bool loops = actionState >= 0 && actionState <= kLastLoopingState;
    // Restarting a loop on repeated calls would throw it back to its first frame. One-shot actions
    // skip this test, so the same attack can play again.
    if (loops && sameAction && direction == actor->getAnimDirection()) return false;

    actor->setActionTid(tid);
    actor->SetDirection(direction);
    actor->setState(actionState);
    eng::Sprite* sprite = actor->getSpr();
    // Stopping comes before the lookups, so a missing animation doesn't leave the previous action
    // running under the new state.
    if (sprite) sprite->stopAllActions();

    kxAnimation* set = GetAnimationByActionTid(tid);
    if (!set) {
        GameWorld::SetBadNewsContent("Could not found any animation object by action tid (" + tid + ").");
        return false;
    }
    const int index = AnimationIndexOfDirection(direction);
    eng::Animation* animation = set->GetAnimationByDirection(index);
    if (!animation) {
        GameWorld::SetBadNewsContent("Could not found any anim instance (" + tid + ") by actor dir (" +
                                     std::to_string(index) + ").");
        return false;
    }
    if (!sprite) return false;
    eng::Animate* animate = eng::Animate::create(animation);
    if (loops) {
        sprite->runAction(eng::RepeatForever::create(animate));
    } else {
        sprite->runAction(animate);
    }
    return true;
}
