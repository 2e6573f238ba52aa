#pragma once
// A state of the strike type that does nothing; nothing creates it.
#include "battle/ai/State.h"

namespace ai {

class BuffState : public State {
public:
    BuffState() : State(kStateStrike) {}

    int Execute(int ms) override {
        (void)ms;
        return 1;
    }
    int Refresh(State* newer) override {
        (void)newer;
        return 1;
    }
};

}  // namespace ai
