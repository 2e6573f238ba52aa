/*
 * Turns a stored timeline into one Sequence of delays and calls and runs it on the root node. Both
 * ways of starting a sequence end in run, which stops the action under the shared tag, builds the
 * steps and records the running name. The last step comes back through sequenceCompleted, which
 * clears that name and then notifies the listeners.
 */
#include "engine/LayoutAnimationManager.h"

#include <algorithm>
#include <memory>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"

namespace eng {

LayoutAnimationManager* LayoutAnimationManager::create() {
    LayoutAnimationManager* m = new LayoutAnimationManager;
    m->autorelease();
    return m;
}

void LayoutAnimationManager::addTimeline(const Timeline& timeline) {
    Timeline t = timeline;
    // A stable sort keeps callbacks of equal time in the order they were given.
    std::stable_sort(t.callbacks.begin(), t.callbacks.end(),
                     [](const Callback& a, const Callback& b) { return a.time < b.time; });
    for (Timeline& existing : timelines_) {
        if (existing.name == t.name) {
            // Replacing in place keeps the timeline's index, which is its sequence id.
            existing = t;
            return;
        }
    }
    timelines_.push_back(t);
}

std::vector<std::string> LayoutAnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const Timeline& t : timelines_) names.push_back(t.name);
    return names;
}

const LayoutAnimationManager::Timeline* LayoutAnimationManager::getTimeline(const std::string& name) const {
    for (const Timeline& t : timelines_) {
        // The pointer leads into timelines_, so a later addTimeline can invalidate it.
        if (t.name == name) return &t;
    }
    return nullptr;
}

bool LayoutAnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    return run(getTimeline(name), 0.0f);
}

bool LayoutAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
    if (sequenceId < 0 || static_cast<size_t>(sequenceId) >= timelines_.size()) return false;
    return run(&timelines_[static_cast<size_t>(sequenceId)], tweenDuration);
}

bool LayoutAnimationManager::run(const Timeline* timeline, float tweenDuration) {
    if (!timeline || !root_) return false;
    root_->stopActionByTag(kActionTag);
    std::vector<FiniteTimeAction*> steps;
    if (tweenDuration > 0.0f) steps.push_back(DelayTime::create(tweenDuration));
    float at = 0.0f;
    for (const Callback& c : timeline->callbacks) {
        // Times are clamped to the timeline and turned into gaps from the previous step. With
        // duration 2 and callbacks at 0.5 and 1.5, the steps are wait 0.5, call, wait 1, call,
        // wait 0.5, complete.
        float time = std::min(std::max(c.time, 0.0f), timeline->duration);
        if (time > at) steps.push_back(DelayTime::create(time - at));
        at = std::max(at, time);
        Ref* target = c.target;
        CallFuncNSelector selector = c.selector;
        if (target && selector) steps.push_back(CallFuncN::create([target, selector](Node* node) {
            (target->*selector)(node);
        }));
    }
    if (timeline->duration > at) steps.push_back(DelayTime::create(timeline->duration - at));
    std::string sequenceName = timeline->name;
    retain();  // released by the last step, or when the action goes without reaching it
    // Copies of the lambda share this holder, so the retain above is matched by exactly one
    // release, however often the function is copied.
    auto holder = std::shared_ptr<LayoutAnimationManager>(this, [](LayoutAnimationManager* m) { m->release(); });
    steps.push_back(CallFunc::create([holder, sequenceName] { holder->sequenceCompleted(sequenceName); }));
    Sequence* sequence = Sequence::create(steps);
    sequence->setTag(kActionTag);
    running_ = sequenceName;
    root_->runAction(sequence);
    return true;
}

void LayoutAnimationManager::sequenceCompleted(const std::string& name) {
    // Cleared before the listeners are called, so a sequence that one of them starts keeps its own
    // name here.
    if (running_ == name) running_.clear();
    if (delegate_) delegate_->completedAnimationSequenceNamed(name.c_str());
    if (completedTarget_ && completedSelector_) (completedTarget_->*completedSelector_)();
}

}  // namespace eng
