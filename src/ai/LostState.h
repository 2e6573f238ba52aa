#pragma once
// Dropping a treasure (transient).
#include "ai/State.h"

namespace ai {

class LostState : public State {
public:
    LostState(int treasureId, int valueA, int key)
        : State(kStateLost), treasureId_(treasureId), valueA_(valueA), key_(key) {}

    // The owner drops the treasure; true.
    bool Immediate() override;

    int GetTreasureId() const { return treasureId_; }
    int GetValueA() const { return valueA_; }
    int GetKey() const { return key_; }

private:
    int treasureId_;
    int valueA_;
    int key_;
};

}  // namespace ai
