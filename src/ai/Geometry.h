#pragma once
// The battle field's geometry helpers: motion vectors to the 8 or 16
// animation directions (counter-clockwise, 0 to the right, 4 up), the effect
// tables' columns and angles, and the pseudo-perspective of the field, on
// which vertical movement takes up to about 1.41 times as long.
#include "ai/Point.h"

namespace ai {

extern "C" {

// The 11.25-degree sector of a vector, 1 to 32 counter-clockwise from the
// positive x axis (33 only at exactly 2 pi).
int get_quadrant_region_by_actor_motion_vec(const Point& v);
// 16 directions: 0 to 15; 8 directions: 0, 2, ... 14; any other count: 4.
int convert_actor_motion_vec_to_anim_direction(const Point& v, int directionCount);
// The column of a 16-direction value in the effect tables (0 outside 0..15).
int convert_anim_direction_to_table_col_direction(int direction);
// The rotation in degrees of an effect drawn in a 16-direction value (0 outside 0..15).
int get_anim_rotation_angle_by_anim_direction(int direction);
// |cos(angle of v) x 0.1| + 0.7.
float get_speed_mutable_factor_by_actor_motion_vec(const Point& v);
// A movement time scaled for a unit direction: (int)(t x sqrt(1 + 0.9994 y^2)).
int get_moved_time_slice_mult_dir_factor(int milliseconds, const Point& unitDirection);
// A distance scaled the other way: (int)(d / sqrt(1 + 0.9994 y^2)).
int get_moved_distance_mult_dir_factor(int distance, const Point& unitDirection);
// Whether `point` lies in the sector of `radius` and `angleDegrees` opening
// from `origin` along `direction` (above 180 degrees a plain cone; up to 180
// the apex is moved back 50 units and the point must also lie within 90
// degrees of the direction as seen from the origin).
bool is_the_point_in_the_area_of_the_radiation_sector(const Point& origin, const Point& direction, const Point& point,
                                                      float radius, float angleDegrees);

}  // extern "C"

// The whole milliseconds a movement of `length` pixels takes at `speed`
// pixels per second, before the direction factor; 0 for a speed of 0 or less.
int MovementMilliseconds(float length, int speed);

}  // namespace ai
