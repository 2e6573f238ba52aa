#pragma once
// Walking to a random point near the born point.
#include "ai/MoveState.h"

namespace ai {

class PatrolState : public MoveState {
public:
    PatrolState(int totalMs, int speed, const Point& start, const std::vector<Point>& path)
        : MoveState(totalMs, speed, start, path, kStatePatrol) {}
};

}  // namespace ai
