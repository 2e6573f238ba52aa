/*
 * Keeps each running action as an entry owned by `running_`, with plain pointers to it in
 * `byAction_` and in its target's list in `targets_`. `addAction` fills all three; `remove` takes
 * the entry out of the two maps at once but only marks it in `running_`, and `dropRemoved` frees
 * the marked ones later. That split lets `update` and the bulk removals walk the entries while
 * callbacks add or remove actions, as long as a `Busy` guard holds `busy_` above zero.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

ActionManager* ActionManager::create() {
    ActionManager* m = new ActionManager;
    m->autorelease();
    return m;
}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (byAction_.count(action) != 0) return;  // already running
    // Removed entries are dropped once they outnumber the live ones.
    if (busy_ == 0 && removedCount_ > 64 && removedCount_ * 2 > running_.size()) dropRemoved();
    // These two references belong to the entry and are given back in `remove`.
    action->retain();
    target->retain();
    running_.push_back(std::make_unique<Running>(Running{action, target}));
    Running* running = running_.back().get();
    byAction_.emplace(action, running);
    Target& entry = targets_[target];
    entry.actions.push_back(running);
    entry.paused = paused;
    // Started last, so whatever the start calls finds the action registered everywhere and can
    // look it up or remove it.
    action->startWithTarget(target);
}

// The lists are brought up to date before the action stops and the two are
// released, which may run any code (a destructor that stops actions too).
void ActionManager::remove(Running* running) {
    // Must happen once per entry, as a second pass would release the action and target again.
    // Callers get the entry from a map or test `removed` first.
    running->removed = true;
    ++removedCount_;
    byAction_.erase(running->action);
    auto entry = targets_.find(running->target);
    if (entry != targets_.end()) {
        std::vector<Running*>& actions = entry->second.actions;
        actions.erase(std::find(actions.begin(), actions.end(), running));
        // The paused state goes with the emptied list; the next `addAction` on the target sets it
        // anew.
        if (actions.empty()) targets_.erase(entry);
    }
    running->action->stop();
    running->action->release();
    running->target->release();
}

// Call only while `busy_` is zero, since the walks hold indexes and pointers into `running_`. The
// order of the remaining entries, and so of stepping, is kept. `addAction` comes here with, for
// example, 65 removed of 129 entries (130 > 129), but not with 65 of 130.
void ActionManager::dropRemoved() {
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const std::unique_ptr<Running>& r) { return r->removed; }),
                   running_.end());
    removedCount_ = 0;
}

void ActionManager::removeAction(Action* action) {
    auto found = byAction_.find(action);
    if (found != byAction_.end()) remove(found->second);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto entry = targets_.find(target);
    if (entry == targets_.end()) return;
    for (Running* running : entry->second.actions) {
        if (running->action->getTag() == tag) {
            // Return straight after: the removal changes the vector this loop walks and may erase
            // the whole target entry.
            remove(running);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    auto entry = targets_.find(target);
    if (entry == targets_.end()) return;
    // Keeps the marked entries allocated, so the pointers in the copy below stay valid whatever
    // the callbacks do.
    Busy busy(*this);
    // Each removal releases the target, and the last could destroy it while it is still needed
    // here.
    target->retain();
    // Newest first; a copy, as each removal changes the target's list.
    const std::vector<Running*> actions = entry->second.actions;
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        // A callback of an earlier removal may already have taken this one out.
        if (!(*it)->removed) remove(*it);
    }
    // Actions run on the target meanwhile are not paused by its old state.
    entry = targets_.find(target);
    if (entry != targets_.end()) entry->second.paused = false;
    target->release();
}

void ActionManager::removeAllActions() {
    {
        Busy busy(*this);
        // Newest first, also those added by the callbacks of the removals.
        while (!byAction_.empty()) {
            // The test comes before the decrement, so three entries are visited as 2, 1, 0 and the
            // unsigned index stops without wrapping.
            for (size_t i = running_.size(); i-- > 0;) {
                if (!running_[i]->removed) remove(running_[i].get());
            }
        }
        targets_.clear();
    }
    // The guard's scope has closed by now. If an outer operation such as `update` is in progress,
    // the count is still above zero and the drop is left to a later call.
    if (busy_ == 0) dropRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto entry = targets_.find(target);
    if (entry == targets_.end()) return nullptr;
    for (const Running* running : entry->second.actions) {
        if (running->action->getTag() == tag) return running->action;
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto entry = targets_.find(target);
    return entry == targets_.end() ? 0u : static_cast<unsigned int>(entry->second.actions.size());
}

// Nothing is remembered for a target without running actions, as it has no entry.
void ActionManager::pauseTarget(Node* target) {
    auto entry = targets_.find(target);
    if (entry != targets_.end()) entry->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto entry = targets_.find(target);
    if (entry != targets_.end()) entry->second.paused = false;
}

void ActionManager::update(float dt) {
    // A callback may release the last outside reference to the manager; this one keeps it until
    // the end of the step.
    retain();
    {
        Busy busy(*this);
        // Actions added during this step wait for the next frame.
        const size_t count = running_.size();
        for (size_t i = 0; i < count; ++i) {
            // An action added by a callback may move the vector's storage, but the entry itself
            // stays where it is, so this pointer survives the step.
            Running* running = running_[i].get();
            if (running->removed) continue;
            auto entry = targets_.find(running->target);
            if (entry != targets_.end() && entry->second.paused) continue;
            Action* action = running->action;
            // The action may be removed during its own step, which releases the entry's reference.
            action->retain();
            action->step(dt);
            if (!running->removed && action->isDone()) remove(running);
            action->release();
        }
    }
    if (busy_ == 0 && removedCount_ > 0) dropRemoved();
    release();
}

}  // namespace eng
