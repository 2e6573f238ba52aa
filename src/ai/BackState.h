#pragma once
// Walking back to the born point.
#include "ai/MoveState.h"

namespace ai {

class BackState : public MoveState {
public:
    BackState(int totalMs, int speed, const Point& start, const std::vector<Point>& path)
        : MoveState(totalMs, speed, start, path, kStateBack) {}
};

}  // namespace ai
