#pragma once
// Test failures print battle points as "(x, y)".
#include <ostream>

#include "ai/Point.h"

namespace ai {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace ai
