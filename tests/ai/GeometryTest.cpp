// Directions, the effect tables and the field's direction factor.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/Geometry.h"
#include "ai/Object.h"

namespace {

// Reading and setting an orientation use two different scales. A facing of (0, 1) reads as 4, but
// setting 0 is what produces (0, 1), so a value passed to the setter does not come back from the
// getter.
TEST(GeometryTest, AnObjectsFacingAsSixteenDirectionsAndByOrientation) {
    struct Case {
        ai::Point vector;
        int direction;
    };
    ai::Object object(1, ai::kObjectMonster);
    // (1, -0.01) lies just under a full turn and must wrap to 0, not give 16.
    for (const Case& c : {Case{{1, 0}, 0}, Case{{0, 1}, 4}, Case{{-1, 0}, 8}, Case{{0, -1}, 12},
                          Case{{1, -0.01f}, 0}, Case{{1, 1}, 2}}) {
        object.SetDirection(c.vector);
        EXPECT_EQ(object.get_object_orientation(), c.direction) << c.vector.x << "," << c.vector.y;
    }
    struct Orientation {
        int d;
        ai::Point facing;
    };
    // The setter picks one of four facings by (d + 4) / 4 in whole numbers, so 12 and 15 both give
    // 4 and share (-1, 0).
    for (const Orientation& c : {Orientation{0, {0, 1}}, Orientation{4, {1, 0}}, Orientation{8, {0, -1}},
                                 Orientation{12, {-1, 0}}, Orientation{15, {-1, 0}}}) {
        object.SetDirection(ai::Point(7, 7));
        object.set_object_orientation(c.d);
        EXPECT_EQ(object.GetDirection(), c.facing) << c.d;
    }
    object.set_object_orientation(16);  // (16 + 4) / 4 = 5: unchanged
    // This is the facing the loop's last case left behind.
    EXPECT_EQ(object.GetDirection(), ai::Point(-1, 0));
}

TEST(GeometryTest, SectorsBecomeEightOrSixteenDirections) {
    struct Case {
        ai::Point vector;
        int sector;
        int sixteen;
        int eight;
    };
    // The sectors are 32 slices of 11.25 degrees counted from 1: (0, 1) is at 90 degrees, 90 /
    // 11.25 + 1 = 9. The eight-way result keeps the sixteen-way numbering, so (0, 1) gives 4, not
    // 2.
    for (const Case& c : {Case{{0, 1}, 9, 4, 4}, Case{{-1, 0}, 17, 8, 8}, Case{{1, -0.001f}, 32, 0, 0},
                          Case{{1, 0.3f}, 2, 1, 0}, Case{{0, -1}, 25, 12, 12}}) {
        EXPECT_EQ(ai::get_quadrant_region_by_actor_motion_vec(c.vector), c.sector);
        EXPECT_EQ(ai::convert_actor_motion_vec_to_anim_direction(c.vector, 16), c.sixteen);
        EXPECT_EQ(ai::convert_actor_motion_vec_to_anim_direction(c.vector, 8), c.eight);
    }
    EXPECT_EQ(ai::convert_actor_motion_vec_to_anim_direction(ai::Point(0, 1), 4), 4);
    EXPECT_EQ(ai::convert_anim_direction_to_table_col_direction(0), 4);
    EXPECT_EQ(ai::convert_anim_direction_to_table_col_direction(15), 5);
    EXPECT_EQ(ai::get_anim_rotation_angle_by_anim_direction(11), 255);
    EXPECT_EQ(ai::get_anim_rotation_angle_by_anim_direction(16), 0);  // outside the table
}

// The factor lengthens a time and shortens a distance, 1000 * 1.414 against 1000 / 1.414, both cut
// to whole numbers. A speed of 0 gives 0 milliseconds.
TEST(GeometryTest, VerticalMovementTakesAboutRootTwoAsLong) {
    EXPECT_EQ(ai::get_moved_time_slice_mult_dir_factor(1000, ai::Point(1, 0)), 1000);
    EXPECT_EQ(ai::get_moved_time_slice_mult_dir_factor(1000, ai::Point(0, -1)), 1414);
    EXPECT_EQ(ai::get_moved_distance_mult_dir_factor(1000, ai::Point(0, 1)), 707);
    EXPECT_EQ(ai::MovementMilliseconds(250.0f, 250), 1000);
    EXPECT_EQ(ai::MovementMilliseconds(250.0f, 0), 0);
}

TEST(GeometryTest, VectorsNormaliseAndMeasureAngles) {
    EXPECT_EQ(ai::Point(0, 0).Normalize(), ai::Point(1, 0));
    EXPECT_EQ(ai::Point(0, 3).Normalize(), ai::Point(0, 1));
    EXPECT_FLOAT_EQ(ai::ai_point_angle(ai::Point(1, 0), ai::Point(2, 0)), 0.0f);
    EXPECT_FLOAT_EQ(ai::ai_point_angle(ai::Point(1, 0), ai::Point(-2, 0)), static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(ai::ai_point_angle(ai::Point(1, 0), ai::Point(0, 5)), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(ai::Point(1, 0).GetAngle(ai::Point(0, -1)), static_cast<float>(-M_PI / 2));
    // The first argument is the pivot: the offset (1, 0) from (1, 1) turns into (0, 1), which
    // gives (1, 2).
    ai::Point turned = ai::Point(2, 1).RotateByAngle(ai::Point(1, 1), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(turned.x, 1.0f, 1e-6);
    EXPECT_NEAR(turned.y, 2.0f, 1e-6);
}

}  // namespace
