#include "base/utils/FolderRemovalQueue.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace {

struct Queued {
    FolderRemover remover;
    std::string what;
};

// The queue and its per-frame step, scheduled with the engine's scheduler,
// which holds the only reference: it exists while something is queued, and
// unschedules itself once the queue is empty.
class Removals : public eng::Ref {
public:
    static Removals* current;

    Removals() { current = this; }
    ~Removals() override {
        if (current == this) current = nullptr;
    }

    void update(float) override {
        // A waiting caller has removed a slice since the last frame.
        if (std::exchange(steppedByCaller, false)) return;
        steppedByFrame = true;
        unsigned long long spent = 0;
        Run(FolderRemovalQueue::kWorkPerFrame, spent);
    }

    // Removes until `spent` reaches `budget`; the last removal unschedules
    // this object, which then goes (at once, unless a frame holds it).
    bool Run(unsigned long long budget, unsigned long long& spent) {
        while (!queued.empty() && spent < budget) {
            Queued& first = queued.front();
            const FolderRemover::State state = first.remover.Step(budget, spent, FolderRemovalQueue::kPieceCost);
            if (state == FolderRemover::State::Working) break;
            if (state == FolderRemover::State::Removed) {
                eng::log("[INFO] removed %s", first.what.c_str());
            } else {
                eng::log("[WARN] %s cannot be removed: %s", first.what.c_str(), first.remover.GetError().c_str());
            }
            queued.pop_front();
        }
        if (!queued.empty()) return false;
        eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        return true;
    }

    std::deque<Queued> queued;
    // Who removed since the other's last turn: the two take turns.
    bool steppedByCaller = false;
    bool steppedByFrame = false;
};

Removals* Removals::current = nullptr;

}  // namespace

bool FolderRemovalQueue::Add(FolderRemover remover, const std::string& what) {
    if (Contains(remover.GetFolder())) return false;
    if (!Removals::current) {
        auto* removals = new Removals;
        eng::Director::getInstance()->getScheduler()->scheduleUpdate(removals, 0, false);
        removals->release();  // the scheduler's reference is the only one
    }
    Removals::current->queued.push_back({std::move(remover), what});
    return true;
}

bool FolderRemovalQueue::Contains(const std::string& folder) {
    if (!Removals::current) return false;
    for (const Queued& q : Removals::current->queued) {
        if (q.remover.GetFolder() == folder) return true;
    }
    return false;
}

bool FolderRemovalQueue::Step(unsigned long long budget, unsigned long long& spent) {
    Removals* removals = Removals::current;
    if (!removals) return true;
    if (std::exchange(removals->steppedByFrame, false)) {
        spent = std::max(spent, budget);  // this frame's slice is done
        return false;
    }
    removals->steppedByCaller = true;
    return removals->Run(budget, spent);
}
