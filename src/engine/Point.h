/*
 * Plain value type for two-dimensional arithmetic; the operators return new points and leave their
 * operands alone.
 */
#pragma once
// A point or vector in points (y grows upwards).
#include <cmath>

namespace eng {

struct Point {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(float s) const { return Point(x * s, y * s); }
    Point operator/(float s) const { return Point(x / s, y / s); }
    // Compares exactly, with no tolerance, so two results that differ by rounding are unequal.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Point& o) const { return (*this - o).length(); }
    float dot(const Point& o) const { return x * o.x + y * o.y; }
    // The unit vector in the same direction; (1, 0) for the zero vector.
    Point normalize() const {
        // The zero case is split off because dividing by a zero length would give NaN. Point(3, 4)
        // has length 5 and becomes (0.6, 0.8).
        float l = length();
        return l == 0.0f ? Point(1.0f, 0.0f) : Point(x / l, y / l);
    }
    bool equals(const Point& o) const { return *this == o; }
};

}  // namespace eng
