#pragma once
// The path finder of a battle or chapter map.
#include <vector>

#include "battle/ai/Actor.h"

namespace ai {

class Astar {
public:
    // A path of points from `from` to `to`; false when there is none.
    bool FindPath(const Vector2& from, const Vector2& to, std::vector<Vector2>& path);
};

// The time of one leg of a walk: its whole milliseconds adjusted for the
// leg's direction.
float get_moved_time_slice_mult_dir_factor(int milliseconds, const Vector2& direction);

}  // namespace ai
