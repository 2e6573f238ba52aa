#include "battle/ai/Astar.h"

namespace ai {

// No map has a walkable grid yet: there is never a path.
bool Astar::FindPath(const Vector2& from, const Vector2& to, std::vector<Vector2>& path) {
    (void)from;
    (void)to;
    path.clear();
    return false;
}

// No direction factor yet: a leg takes its plain time.
float get_moved_time_slice_mult_dir_factor(int milliseconds, const Vector2& direction) {
    (void)direction;
    return static_cast<float>(milliseconds);
}

}  // namespace ai
