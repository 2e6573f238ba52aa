#pragma once
// Walking towards a target.
#include "ai/MoveState.h"

namespace ai {

class ChaseState : public MoveState {
public:
    ChaseState(int totalMs, int speed, const Point& start, const std::vector<Point>& path)
        : MoveState(totalMs, speed, start, path, kStateChase) {}
};

}  // namespace ai
