#pragma once
// A position in map pixels or a direction vector of the battle model, and the
// vector operations on it.

namespace ai {

struct Point {
    float x = 0.0f;
    float y = 0.0f;

    Point() = default;
    Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(float f) const { return Point(x * f, y * f); }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    float Dot(const Point& o) const { return x * o.x + y * o.y; }
    float Cross(const Point& o) const { return x * o.y - y * o.x; }
    float Length() const;
    float Distance(const Point& o) const { return (*this - o).Length(); }
    // The unit vector; a vector shorter than 1e-6 gives (1, 0).
    Point Normalize() const;
    // The signed angle in radians from this vector to `other` (both
    // normalised); a magnitude below 2^-23 is 0.
    float GetAngle(const Point& other) const;
    // This point rotated about `pivot` by `radians`.
    Point RotateByAngle(const Point& pivot, float radians) const;
};

Point ai_point_normalize(const Point& v);
// (cos a, sin a).
Point ai_point_for_angle(float radians);
// atan2(v.y, v.x).
float ai_point_to_angle(const Point& v);
float ai_point_angle_signed(const Point& a, const Point& b);
// The unsigned angle between the two normalised vectors: 0 when their dot
// product is within 1e-6 of 1, pi when within 1e-6 of -1, otherwise acos
// (below 2^-23 taken as 0).
float ai_point_angle(const Point& a, const Point& b);
Point ai_point_rotate_by_angle(const Point& p, const Point& pivot, float radians);

}  // namespace ai
