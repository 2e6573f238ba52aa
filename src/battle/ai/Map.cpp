/*
 * Answers whether points and rectangles are blocked on a grid of obstacle blocks, and passes path
 * requests to a path finder that the map owns. Initialize must run before paths are asked for;
 * without a finder they come back empty.
 */
#include "battle/ai/Map.h"

#include <algorithm>
#include <cmath>

#include "battle/ai/Actor.h"
#include "battle/ai/Astar.h"
#include "battle/ai/Saturation.h"

namespace ai {

Map::~Map() { delete astar_; }

int Map::Initialize() {
    // Deleting the old finder first lets Initialize be called again without a leak.
    delete astar_;
    astar_ = new Astar;
    astar_->InitWithMap(this);
    return 1;
}

int Map::Cleanup() {
    delete astar_;
    astar_ = nullptr;
    return 1;
}

Object* Map::Clone() const {
    Map* copy = new Map(GetUid());
    CloneObject(copy);
    copy->width_ = width_;
    copy->height_ = height_;
    copy->blockWidth_ = blockWidth_;
    copy->blockHeight_ = blockHeight_;
    copy->pictureWidth_ = pictureWidth_;
    copy->pictureHeight_ = pictureHeight_;
    return copy;
}

void Map::SetGrid(int width, int height, int blockWidth, int blockHeight) {
    width_ = width;
    height_ = height;
    blockWidth_ = blockWidth;
    blockHeight_ = blockHeight;
    // The picture size in pixels is derived from the grid and limits all range checks, so grid
    // values should be changed together here.
    pictureWidth_ = SaturatingMul(width, blockWidth);
    pictureHeight_ = SaturatingMul(height, blockHeight);
}

bool Map::IsBeyondTheScopeOfTheMap(const Point& p) const {
    if (std::isnan(p.x) || std::isnan(p.y)) return true;  // a point that is not a number lies nowhere on the map
    int x = FloatToInt(p.x);
    int y = FloatToInt(p.y);
    // The far edges lie outside: 10 blocks of 32 make 320, so 319 is on the map and 320 is not.
    return x < 0 || y < 0 || x >= pictureWidth_ || y >= pictureHeight_;
}

bool Map::IsInTheRangeOfObstacleBlocked(const Point& p) const {
    // Everything outside the map counts as blocked, while a map of positive size without a usable
    // grid blocks nothing inside it.
    if (IsBeyondTheScopeOfTheMap(p)) return true;
    if (blockWidth_ <= 0 || blockHeight_ <= 0 || width_ <= 0 || height_ <= 0) return false;
    // Clamping keeps the block within its row and column. Rows follow one another in the list:
    // with width 10, block 3 of row 2 has index 23. A block past the end of the list is free.
    int bx = std::min(std::max(FloatToInt(p.x / static_cast<float>(blockWidth_)), 0), width_ - 1);
    int by = std::min(std::max(FloatToInt(p.y / static_cast<float>(blockHeight_)), 0), height_ - 1);
    size_t index = static_cast<size_t>(by) * static_cast<size_t>(width_) + static_cast<size_t>(bx);
    return index < obstacles_.size() && obstacles_[index] == 1;
}

// Tests the four corners; one corner that is blocked or off the map blocks the whole rectangle.
bool Map::IsIntersectingRectangleOfObstacleBlocked(const Rect& r) const {
    float w = r.width;
    float h = r.height;
    const Point& o = r.origin;
    return IsInTheRangeOfObstacleBlocked(o) || IsInTheRangeOfObstacleBlocked(Point(o.x, o.y + h)) ||
           IsInTheRangeOfObstacleBlocked(Point(o.x + w, o.y)) || IsInTheRangeOfObstacleBlocked(Point(o.x + w, o.y + h));
}

std::vector<Point> Map::FindRoadmapToActionDestination(const Actor* actor, const Point& p) {
    std::vector<Point> path;
    if (!astar_ || !actor) return path;
    // Points left by a failed search are dropped, so a path that is not empty always comes from a
    // successful one.
    if (!astar_->FindPath(actor->get_moving_position(), p, path)) path.clear();
    return path;
}

std::vector<Point> Map::FindRoadmapToActionDestinationStraight(const Actor* actor, const Point& p) {
    std::vector<Point> path;
    if (!astar_ || !actor) return path;
    if (!astar_->FindPathStraight(actor->get_moving_position(), p, path)) path.clear();
    return path;
}

}  // namespace ai
