#pragma once
// Picking a treasure up (transient; the treasure is marked picked by the
// strategy).
#include "ai/State.h"

namespace ai {

class Supplier;

class PickState : public State {
public:
    PickState() : State(kStatePick) {}

    bool Immediate() override { return true; }

    // Stores a non-null treasure.
    void InitializePickingTreasure(Supplier* treasure) {
        if (treasure) treasure_ = treasure;
    }
    Supplier* GetTreasure() const { return treasure_; }

private:
    Supplier* treasure_ = nullptr;
};

}  // namespace ai
