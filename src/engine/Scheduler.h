#pragma once
// Per-frame updates and timed selectors, stepped once per frame by the director.
//
// Order inside one step: per-frame updates by ascending priority (ties in the
// order they were scheduled; the action manager runs first, at the lowest
// priority), then the timed selectors in the order they were scheduled.
// Timed selectors: with a delay the first call comes once `delay` seconds have
// gathered, otherwise once `interval` seconds have; later calls come every
// `interval` seconds; interval 0 means every frame. A selector runs at most once
// per step and receives the time gathered since its last call. It is called
// `repeat + 1` times in all, or for ever with kRepeatForever.
// Pausing a target pauses its update and all its selectors. The scheduler
// retains its targets until they are unscheduled.
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace eng {

class Scheduler : public Ref {
public:
    static constexpr unsigned int kRepeatForever = 0xfffffffeu;
    static constexpr int kPrioritySystem = -2147483647 - 1;

    static Scheduler* create();
    ~Scheduler() override;

    void update(float dt) override;

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Calls target->update(dt) every step.
    void scheduleUpdate(Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // Scheduling a selector that is already scheduled for the target replaces it.
    void schedule(ScheduleSelector selector, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(ScheduleSelector selector, Ref* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0.0f, paused);
    }
    void unschedule(ScheduleSelector selector, Ref* target);
    bool isScheduled(ScheduleSelector selector, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Queues a function for the start of the next frame. Any thread may call it.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs the queued functions (the director calls it at the start of a frame).
    void runQueuedFunctions();

    size_t timerCount() const;

private:
    Scheduler() = default;

    struct UpdateEntry {
        Ref* target;
        int priority;
        bool removed = false;
    };
    struct Timer {
        Ref* target;
        ScheduleSelector selector;
        double interval;
        unsigned int repeat;
        double delay;
        double elapsed = 0.0;    // towards the next call (what is past it carries over)
        double sinceCall = 0.0;  // since the last call (or the scheduling)
        unsigned int timesExecuted = 0;
        bool useDelay = false;
        bool removed = false;
    };

    void removeUpdateEntry(std::vector<std::shared_ptr<UpdateEntry>>::iterator it);
    void removeTimer(std::vector<std::shared_ptr<Timer>>::iterator it);
    void forgetPausedIfUnused(const Ref* target);
    bool hasEntries(const Ref* target) const;

    float timeScale_ = 1.0f;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_map<const Ref*, bool> paused_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace eng
