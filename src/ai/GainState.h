#pragma once
// Taking a status bonus (transient): the buff of the bonus id from the loader.
#include "ai/State.h"

namespace ai {

class GainState : public State {
public:
    explicit GainState(int bonusId) : State(kStateGain), bonusId_(bonusId) {}

    bool Immediate() override;

    int GetBonusId() const { return bonusId_; }

private:
    int bonusId_;
};

}  // namespace ai
