#pragma once
// The flight of a flyer walked along its effect's frames, with a damage
// interval per target. Nothing creates it: the client's flyers decide their
// damage themselves.
#include <vector>

#include "ai/State.h"

namespace ai {

class Aerobat;

class FlyState : public State {
public:
    // One target hit by the flight and the time since its last hit.
    struct DamageRecord {
        int uid = 0;
        int kind = 0;
        int elapsed = 0;
    };

    FlyState() : State(kStateFly) {}

    // Frame count and total delay from the flyer's effect script.
    void InitializeFlyingStrategy(Aerobat* flyer);
    int Execute(int ms) override;
    int Refresh(State* newer) override;

    // True when the target has no record or its record has waited the
    // damage interval.
    bool IsTheCoolingOfTheDamageTimeIntervalForTarget(const Actor* target) const;
    // Restarts the target's record or adds one.
    void HarmToTarget(const Actor* target);
    void BeganToDetonate() { SetFinished(true); }

    // The time a target waits between two hits of the flight.
    int GetDamageInterval() const { return damageInterval_; }
    void SetDamageInterval(int ms) { damageInterval_ = ms; }
    const std::vector<DamageRecord>& GetDamageRecords() const { return records_; }

private:
    Aerobat* flyer_ = nullptr;
    int frameCount_ = 0;
    int frameIndex_ = 0;
    int frameDelay_ = 0;
    int frameElapsed_ = 0;
    int totalDelay_ = 0;
    int totalElapsed_ = 0;
    int damageInterval_ = 0;
    std::vector<DamageRecord> records_;
};

}  // namespace ai
