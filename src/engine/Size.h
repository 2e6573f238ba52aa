/*
 * A plain value type: a default size is 0 x 0, and scaling returns a new size and leaves the old
 * one unchanged.
 */
#pragma once
// A width and height in points.

namespace eng {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return Size(width * s, height * s); }
    Size operator/(float s) const { return Size(width / s, height / s); }
    // Compares exactly, with no tolerance for rounding.
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
};

}  // namespace eng
