/*
 * Keeps two lists, update entries sorted by priority and timers in scheduling order, plus one
 * paused flag per target that both share. Each entry owns one reference to its target; the two
 * remove functions mark the entry, erase it and give that reference back. update() walks copies of
 * the lists, so callbacks may schedule and unschedule freely, and the removed mark tells the walk
 * which copied entries to skip. Queued functions wait behind a mutex until runQueuedFunctions()
 * takes them.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {
namespace {
constexpr double kTimeTolerance = 1e-6;  // frame times add up in float; 45 x (1/45) is one second
}

Scheduler* Scheduler::create() {
    Scheduler* s = new Scheduler;
    s->autorelease();
    return s;
}

Scheduler::~Scheduler() { unscheduleAll(); }

bool Scheduler::hasEntries(const Ref* target) const {
    for (const auto& u : updates_) {
        if (!u->removed && u->target == target) return true;
    }
    for (const auto& t : timers_) {
        if (!t->removed && t->target == target) return true;
    }
    return false;
}

// The paused flag goes with the target's last entry, so a dead target's address leaves no flag for
// a new object at the same place.
void Scheduler::forgetPausedIfUnused(const Ref* target) {
    if (!hasEntries(target)) paused_.erase(target);
}

// With the same priority only the paused flag changes and the place in the order is kept. Another
// priority removes the old entry and inserts a new one.
void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused) {
    if (!target) return;
    target->retain();  // the new entry's reference, taken before an old entry lets go of its own
    for (auto it = updates_.begin(); it != updates_.end(); ++it) {
        if ((*it)->target == target && !(*it)->removed) {
            if ((*it)->priority == priority) {
                paused_[target] = paused;
                target->release();
                return;
            }
            removeUpdateEntry(it);
            break;
        }
    }
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority});
    // Finds the first entry with a greater priority, so equal ones keep their scheduling order: 5
    // put into 0, 5, 10 lands just before the 10.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(pos, entry);
    paused_[target] = paused;
}

void Scheduler::removeUpdateEntry(std::vector<std::shared_ptr<UpdateEntry>>::iterator it) {
    // This copy keeps the entry alive after the erase. The release comes last, since it may delete
    // the target.
    std::shared_ptr<UpdateEntry> entry = *it;
    entry->removed = true;
    updates_.erase(it);
    Ref* target = entry->target;
    forgetPausedIfUnused(target);
    target->release();
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto it = updates_.begin(); it != updates_.end(); ++it) {
        if ((*it)->target == target && !(*it)->removed) {
            removeUpdateEntry(it);
            return;
        }
    }
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    for (const auto& u : updates_) {
        if (u->target == target && !u->removed) return true;
    }
    return false;
}

// Replacing a timer starts its time and call count afresh and moves it to the end of the order.
// The paused argument applies to the whole target, its other entries included.
void Scheduler::schedule(ScheduleSelector selector, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!target || !selector) return;
    target->retain();  // held before the old timer goes, which may hold the last reference
    unschedule(selector, target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->interval = std::max(0.0, static_cast<double>(interval));
    timer->repeat = repeat;
    timer->delay = std::max(0.0, static_cast<double>(delay));
    timer->useDelay = timer->delay > 0.0;
    timers_.push_back(timer);
    paused_[target] = paused;
}

void Scheduler::removeTimer(std::vector<std::shared_ptr<Timer>>::iterator it) {
    std::shared_ptr<Timer> timer = *it;
    timer->removed = true;
    timers_.erase(it);
    Ref* target = timer->target;
    forgetPausedIfUnused(target);
    target->release();
}

void Scheduler::unschedule(ScheduleSelector selector, Ref* target) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->target == target && (*it)->selector == selector && !(*it)->removed) {
            removeTimer(it);
            return;
        }
    }
}

bool Scheduler::isScheduled(ScheduleSelector selector, const Ref* target) const {
    for (const auto& t : timers_) {
        if (t->target == target && t->selector == selector && !t->removed) return true;
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (!target) return;
    target->retain();  // the last reference may be ours
    // Runs backwards because a removal shifts the later entries down; the ones still to visit keep
    // their index.
    for (size_t i = timers_.size(); i-- > 0;) {
        if (timers_[i]->target == target) removeTimer(timers_.begin() + static_cast<long>(i));
    }
    unscheduleUpdate(target);
    paused_.erase(target);
    target->release();
}

void Scheduler::unscheduleAll() {
    while (!timers_.empty()) removeTimer(timers_.end() - 1);
    while (!updates_.empty()) removeUpdateEntry(updates_.end() - 1);
    paused_.clear();
}

void Scheduler::pauseTarget(Ref* target) {
    if (hasEntries(target)) paused_[target] = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = paused_.find(target);
    if (it != paused_.end()) it->second = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

size_t Scheduler::timerCount() const { return timers_.size(); }

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queued_.push_back(std::move(function));
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> run;
    {
        // The lock covers only the swap, so a queued function may queue another without a
        // deadlock; that one waits for the next call.
        std::lock_guard<std::mutex> lock(queueMutex_);
        run.swap(queued_);
    }
    for (auto& f : run) f();
}

void Scheduler::update(float frameDt) {
    const double dt = static_cast<double>(frameDt) * timeScale_;
    // A callback may let go of the last outside reference to the scheduler; this one keeps it
    // alive until the step ends.
    retain();

    // Per-frame updates. Entries added during the step wait for the next one.
    std::vector<std::shared_ptr<UpdateEntry>> updates = updates_;
    for (const auto& entry : updates) {
        if (entry->removed || isTargetPaused(entry->target)) continue;
        Ref* target = entry->target;
        // The call may unschedule its own target and so give back the entry's reference; this one
        // keeps the object until it returns.
        target->retain();
        target->update(static_cast<float>(dt));
        target->release();
    }

    // Timed selectors.
    std::vector<std::shared_ptr<Timer>> timers = timers_;
    for (const auto& timer : timers) {
        if (timer->removed || isTargetPaused(timer->target)) continue;
        // With interval 0.5 and steps of 0.2, elapsed reaches 0.6 on the third step: the selector
        // receives 0.6 and 0.1 carries over, so the next call comes two steps later with 0.4.
        timer->elapsed += dt;
        timer->sinceCall += dt;
        double due = timer->useDelay ? timer->delay : timer->interval;
        if (timer->elapsed + kTimeTolerance < due) continue;
        float passed = static_cast<float>(timer->sinceCall);
        timer->sinceCall = 0.0;
        timer->elapsed = std::max(0.0, timer->elapsed - due);
        timer->useDelay = false;
        ++timer->timesExecuted;
        Ref* target = timer->target;
        target->retain();
        (target->*(timer->selector))(passed);
        // The first call is not a repeat: with repeat 0, one call makes 1 > 0 and the timer ends.
        bool finished = timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat;
        // The selector may have unscheduled or replaced this timer, so it is removed only while
        // unmarked, and looked up afresh because the list may have changed.
        if (finished && !timer->removed) {
            auto it = std::find(timers_.begin(), timers_.end(), timer);
            if (it != timers_.end()) removeTimer(it);
        }
        target->release();
    }

    release();
}

}  // namespace eng
