/*
 * Turns motion vectors into animation directions, adjusts times and distances for vertical
 * movement, and tests whether a point lies in a sector. The animation helpers chain: a vector
 * gives one of 32 regions, the region a direction from 0 to 15, and the direction a table column
 * or an angle.
 */
#include "battle/ai/Geometry.h"

#include <cmath>

#include "battle/ai/Saturation.h"

namespace ai {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;
constexpr double kPerspective = 0.999396097091676;

}  // namespace

extern "C" {

// Regions are 11.25 degrees wide and count from 1 at the positive x axis: (0, 1) is 90 degrees and
// gives 9.
int get_quadrant_region_by_actor_motion_vec(const Point& v) {
    double a = std::atan2(static_cast<double>(v.y), static_cast<double>(v.x));
    if (a < 0.0) a += kTwoPi;
    return static_cast<int>(a * 32.0 / kTwoPi + 1.0);
}

int convert_actor_motion_vec_to_anim_direction(const Point& v, int directionCount) {
    int region = get_quadrant_region_by_actor_motion_vec(v);
    if (directionCount == 16) {
        // Regions 32 and 1 lie on both sides of angle 0. A tiny negative angle can round up to a
        // full turn and give 33, hence the >=.
        if (region == 1 || region >= 32) return 0;
        return region / 2;
    }
    if (directionCount == 8) {
        if (region == 1 || region > 30 || region == 2) return 0;
        // Eight directions use the even numbers of the same 16-step scale: region 9 gives 4, as it
        // does with 16 directions.
        return ((region - 3) / 4 + 1) * 2;
    }
    return 4;
}

int convert_anim_direction_to_table_col_direction(int direction) {
    static const int kColumns[16] = {4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5};
    if (direction < 0 || direction > 15) return 0;
    return kColumns[direction];
}

int get_anim_rotation_angle_by_anim_direction(int direction) {
    static const int kDegrees[16] = {0, 15, 35, 75, 90, 105, 145, 165, 180, 195, 215, 255, 270, 285, 325, 345};
    if (direction < 0 || direction > 15) return 0;
    return kDegrees[direction];
}

float get_speed_mutable_factor_by_actor_motion_vec(const Point& v) {
    return static_cast<float>(std::fabs(std::cos(std::atan2(v.y, v.x)) * 0.1) + 0.7);
}

// Expects a unit vector. Horizontal movement keeps its time, while straight vertical movement
// turns 1000 into 1414; the distance version divides by the same factor.
int get_moved_time_slice_mult_dir_factor(int milliseconds, const Point& unitDirection) {
    double y = unitDirection.y;
    return FloatToInt(milliseconds * std::sqrt(1.0 + kPerspective * y * y));
}

int get_moved_distance_mult_dir_factor(int distance, const Point& unitDirection) {
    double y = unitDirection.y;
    return FloatToInt(distance / std::sqrt(1.0 + kPerspective * y * y));
}

bool is_the_point_in_the_area_of_the_radiation_sector(const Point& origin, const Point& direction, const Point& point,
                                                      float radius, float angleDegrees) {
    if (origin.Distance(point) > radius) return false;
    float half = angleDegrees * 0.5f * static_cast<float>(M_PI) / 180.0f;
    Point dir = direction.Normalize();
    if (angleDegrees > 180.0f) {
        if (angleDegrees >= 360.0f) return true;
        return ai_point_angle(dir, point - origin) < half;
    }
    // Up to 180 degrees the apex sits 50 units behind the origin, which gives the sector width at
    // the origin itself: at 90 degrees, nearly 50 to each side. The last test then drops points
    // behind the origin.
    Point apex = origin - dir * 50.0f;
    if (ai_point_angle(dir, point - apex) >= half) return false;
    return ai_point_angle(dir, point - origin) <= static_cast<float>(M_PI) / 2.0f;
}

}  // extern "C"

int MovementMilliseconds(float length, int speed) {
    if (speed <= 0) return 0;
    return FloatToInt(static_cast<double>(length / static_cast<float>(speed) * 1000.0f));
}

}  // namespace ai
