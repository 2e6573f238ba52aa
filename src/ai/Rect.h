#pragma once
// An axis-aligned rectangle of the battle map: an origin and a 16-bit width
// and height.
#include <cstdint>

#include "ai/Point.h"

namespace ai {

struct Rect {
    Point origin;
    int16_t width = 0;
    int16_t height = 0;

    Rect() = default;
    Rect(const Point& o, int16_t w, int16_t h) : origin(o), width(w), height(h) {}
};

}  // namespace ai
