/*
 * Holds three colour bytes and an alpha, all 0 by default, unlike the white of Color3B; equality
 * counts the alpha, which rgb() drops.
 */
#pragma once
// An RGBA colour, one byte a channel.
#include <cstdint>

#include "engine/Color3B.h"

namespace eng {

struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color3B rgb() const { return Color3B(r, g, b); }
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

}  // namespace eng
