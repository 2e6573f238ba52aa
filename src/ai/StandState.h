#pragma once
// Standing for a duration (0: a stand that ends at once).
#include "ai/State.h"

namespace ai {

class StandState : public State {
public:
    explicit StandState(int durationMs) : State(kStateStand), duration_(durationMs) {}

    int Execute(int ms) override;
    // Takes the newer duration and starts again.
    int Refresh(State* newer) override;

    int GetDuration() const { return duration_; }
    int GetElapsed() const { return elapsed_; }

private:
    int duration_;
    int elapsed_ = 0;
};

}  // namespace ai
