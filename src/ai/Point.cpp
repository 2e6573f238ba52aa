/*
 * Implements vector length, rotation and angles in radians; the free functions mostly forward to
 * the members or to the standard maths calls.
 */
#include "ai/Point.h"

#include <cfloat>
#include <cmath>

namespace ai {

float Point::Length() const { return std::sqrt(x * x + y * y); }

Point Point::Normalize() const {
    float length = Length();
    // Avoids dividing by zero and still hands callers a unit vector.
    if (length < 1e-6f) return Point(1.0f, 0.0f);
    return Point(x / length, y / length);
}

float Point::GetAngle(const Point& other) const {
    Point a = Normalize();
    Point b = other.Normalize();
    // The cross product supplies the sign: from (1, 0) to (0, 1) it is 1 with a dot product of 0,
    // giving plus half pi.
    float angle = std::atan2(a.Cross(b), a.Dot(b));
    if (std::fabs(angle) < FLT_EPSILON) return 0.0f;
    return angle;
}

Point Point::RotateByAngle(const Point& pivot, float radians) const {
    float c = std::cos(radians);
    float s = std::sin(radians);
    Point d = *this - pivot;
    return Point(pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c);
}

Point ai_point_normalize(const Point& v) { return v.Normalize(); }

Point ai_point_for_angle(float radians) { return Point(std::cos(radians), std::sin(radians)); }

float ai_point_to_angle(const Point& v) { return std::atan2(v.y, v.x); }

float ai_point_angle_signed(const Point& a, const Point& b) { return a.GetAngle(b); }

float ai_point_angle(const Point& a, const Point& b) {
    Point na = a.Normalize();
    Point nb = b.Normalize();
    float dot = na.Dot(nb);
    // Rounding can push the dot product of unit vectors slightly past 1 or -1, where acos would
    // return NaN, so both ends are settled first.
    if (std::fabs(dot - 1.0f) < 1e-6f) return 0.0f;
    if (std::fabs(dot + 1.0f) < 1e-6f) return static_cast<float>(M_PI);
    float angle = std::acos(dot);
    if (angle < FLT_EPSILON) return 0.0f;
    return angle;
}

Point ai_point_rotate_by_angle(const Point& p, const Point& pivot, float radians) {
    return p.RotateByAngle(pivot, radians);
}

}  // namespace ai
