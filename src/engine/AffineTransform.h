/*
 * Holds a 2x2 matrix and an offset as a plain value, and maps points and rectangles through it.
 * The functions that combine or invert build a new transform through `make` and leave their
 * operands unchanged. A default-constructed one is the identity.
 */
#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <algorithm>
#include <cmath>

#include "engine/Point.h"
#include "engine/Rect.h"

namespace eng {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static AffineTransform identity() { return AffineTransform(); }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a; t.b = b; t.c = c; t.d = d; t.tx = tx; t.ty = ty;
        return t;
    }
    static AffineTransform translation(float x, float y) { return make(1, 0, 0, 1, x, y); }
    static AffineTransform scale(float sx, float sy) { return make(sx, 0, 0, sy, 0, 0); }

    // this applied after `first`: (this * first)(p) == this(first(p)).
    AffineTransform concat(const AffineTransform& first) const {
        // The order matters: scale(2, 2) after translation(3, 0) gives tx = 2*3 = 6, so x = 1 goes
        // to 8; the other way round it goes to 2*1 + 3 = 5.
        return make(a * first.a + c * first.b, b * first.a + d * first.b,
                    a * first.c + c * first.d, b * first.c + d * first.d,
                    a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty);
    }
    AffineTransform invert() const {
        float det = a * d - b * c;
        // A zero determinant flattens the plane to a line or point and has no inverse, so callers
        // get the identity.
        if (det == 0.0f) return identity();
        float inv = 1.0f / det;
        // Undoing scale 2 with tx = 6: det is 4, the new a is 2/4 = 0.5 and the new tx is (0 -
        // 2*6)/4 = -3, so 8 goes back to 1.
        return make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
    }
    Point apply(const Point& p) const {
        return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
    }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        // All four corners are needed, as rotation or mirroring can make a different one the
        // extreme. Scaling x by -1 turns 0..10 into -10..0, still with width 10.
        Point p1 = apply(Point(r.getMinX(), r.getMinY()));
        Point p2 = apply(Point(r.getMaxX(), r.getMinY()));
        Point p3 = apply(Point(r.getMinX(), r.getMaxY()));
        Point p4 = apply(Point(r.getMaxX(), r.getMaxY()));
        float minX = std::min(std::min(p1.x, p2.x), std::min(p3.x, p4.x));
        float maxX = std::max(std::max(p1.x, p2.x), std::max(p3.x, p4.x));
        float minY = std::min(std::min(p1.y, p2.y), std::min(p3.y, p4.y));
        float maxY = std::max(std::max(p1.y, p2.y), std::max(p3.y, p4.y));
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
};

}  // namespace eng
