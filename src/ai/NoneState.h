#pragma once
// The state an actor starts in: its first step turns it into a stand (or, for
// a dead actor, into a die state).
#include "ai/State.h"

namespace ai {

class NoneState : public State {
public:
    NoneState() : State(kStateNone) {}

    int Execute(int ms) override;
};

}  // namespace ai
