#pragma once
// A state of the strike type that does nothing; nothing creates it.
#include "ai/State.h"

namespace ai {

class BuffState : public State {
public:
    BuffState() : State(kStateStrike) {}

};

}  // namespace ai
