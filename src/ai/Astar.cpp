/*
 * Finds walking paths over a grid of blocks, taking and returning positions in map units. Find
 * first moves a blocked goal to a free block nearby, then tries a straight line, and only when
 * that fails runs an A* search between the two blocks. The search keeps its state in the shared
 * node array and the two list heads, which are reset before each run, so one object can serve one
 * search at a time. InitWithMap must come first; without a grid no path is found.
 */
#include "ai/Astar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ai/BattleHost.h"
#include "ai/Map.h"
#include "ai/Saturation.h"

namespace ai {

void Astar::InitWithMap(int width, int height, int blockWidth, int blockHeight,
                        const std::vector<unsigned char>& obstacles) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The product is widened before multiplying so that large sides cannot overflow int. A grid
    // over the limit becomes 0 by 0, and the node array below is then empty.
    if (static_cast<long long>(width_) * height_ > kMaxBlocks) {
        BattleHost::Get()->Log("path finder: a grid of " + std::to_string(width_) + " x " + std::to_string(height_) +
                               " blocks is too large; no paths on this map");
        width_ = 0;
        height_ = 0;
    }
    blockWidth_ = blockWidth;
    blockHeight_ = blockHeight;
    obstacles_ = obstacles;
    nodes_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), AstarPathNode());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            AstarPathNode* node = NodeAt(x, y);
            node->x = x;
            node->y = y;
        }
    }
    // Fresh heads drop links into the node array that has just been refilled.
    openHead_ = AstarPathNode();
    closedHead_ = AstarPathNode();
}

void Astar::InitWithMap(const Map* map) {
    if (!map) {
        InitWithMap(0, 0, 0, 0, {});
        return;
    }
    InitWithMap(map->GetWidth(), map->GetHeight(), map->GetBlockWidth(), map->GetBlockHeight(), map->GetObstacles());
}

// Positions off the map are clamped to the border: with 10 blocks of width 32, x = 330 gives block
// 10, which becomes 9. Without a grid the result is 0 and block is left untouched.
int Astar::CalBlockCor(const Point& p, AstarPoint& block) const {
    if (!HasGrid()) return 0;
    block.x = std::min(std::max(FloatToInt(p.x / static_cast<float>(blockWidth_)), 0), width_ - 1);
    block.y = std::min(std::max(FloatToInt(p.y / static_cast<float>(blockHeight_)), 0), height_ - 1);
    return 1;
}

// Block 3 of width 32 has its middle at 96 + 16 = 112; an odd size rounds its half down.
void Astar::CalBlockMidPointCor(Point& p, const AstarPoint& block) const {
    p.x = static_cast<float>(SaturatingAdd(SaturatingMul(blockWidth_, block.x), blockWidth_ / 2));
    p.y = static_cast<float>(SaturatingAdd(SaturatingMul(blockHeight_, block.y), blockHeight_ / 2));
}

// The far edges are outside: 10 blocks of width 32 cover 0 up to but not including 320.
bool Astar::IsValidPoint(const Point& p) const {
    return p.x >= 0.0f && p.x < static_cast<float>(SaturatingMul(width_, blockWidth_)) && p.y >= 0.0f &&
           p.y < static_cast<float>(SaturatingMul(height_, blockHeight_));
}

bool Astar::IsValidMyPoint(const AstarPoint& block) const {
    return block.x >= 0 && block.x < width_ && block.y >= 0 && block.y < height_;
}

// Only the value 1 blocks, and a cell past the end of the obstacle data counts as open. Callers
// must check the range of x themselves, since x = width_ would read the first cell of the next
// row.
bool Astar::BlockedAt(int x, int y) const {
    size_t index = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    return index < obstacles_.size() && obstacles_[index] == 1;
}

bool Astar::BeObstaclePoint(const Point& p) const {
    // The range test has to precede CalBlockCor, which would clamp an outside point onto a border
    // block. Outside counts as blocked here, whereas BeObstacleMyPoint answers false for a block
    // off the grid.
    if (!HasGrid() || !IsValidPoint(p)) return true;
    AstarPoint block;
    CalBlockCor(p, block);
    return BlockedAt(block.x, block.y);
}

bool Astar::BeObstacleMyPoint(const AstarPoint& block) const {
    return IsValidMyPoint(block) && BlockedAt(block.x, block.y);
}

// A diagonal step costs 14 against 10 for a straight one, close to 10 times the square root of 2.
int Astar::GetGValueFromNode(const AstarPathNode* neighbour, const AstarPathNode* current) const {
    bool straight = neighbour->x == current->x || neighbour->y == current->y;
    return current->g + (straight ? 10 : 14);
}

// Horizontal and vertical block distances are added: 3 across and 1 down give 40, on the same
// scale as the step costs.
int Astar::GetHValueBetween(const AstarPathNode* a, const AstarPathNode* b) const {
    return (std::abs(a->x - b->x) + std::abs(a->y - b->y)) * 10;
}

// Searches square rings of growing radius around a blocked block and returns the middle of a free
// one. A point whose block is free comes back unchanged, not moved to the middle. If no ring
// yields a free block the result is (0, 0).
Point Astar::GetNearestPos(const Point& p) const {
    if (!HasGrid()) return p;
    AstarPoint block;
    CalBlockCor(p, block);
    if (!BeObstacleMyPoint(block)) return p;
    int limit = std::max(std::max(block.x, width_ - block.x), std::max(block.y, height_ - block.y));
    for (int i = 1; i < limit; ++i) {
        bool found = false;
        AstarPoint best;
        int bestDistance = 0;
        auto consider = [&](int x, int y) {
            AstarPoint candidate{x, y};
            if (!IsValidMyPoint(candidate) || BlockedAt(x, y)) return;
            int distance = std::abs(x - block.x) + std::abs(y - block.y);
            // Within a ring the smallest sum of x and y offsets wins, so in ring 1 a side
            // neighbour (1) beats a corner (2). The strict comparison keeps the first of equals,
            // in the order left, right, then the rows at lower and higher y.
            if (!found || distance < bestDistance) {
                found = true;
                best = candidate;
                bestDistance = distance;
            }
        };
        for (int y = block.y - i; y <= block.y + i; ++y) consider(block.x - i, y);
        for (int y = block.y - i; y <= block.y + i; ++y) consider(block.x + i, y);
        for (int x = block.x - i; x <= block.x + i; ++x) consider(x, block.y - i);
        for (int x = block.x - i; x <= block.x + i; ++x) consider(x, block.y + i);
        if (found) {
            Point mid;
            CalBlockMidPointCor(mid, best);
            return mid;
        }
    }
    return Point(0.0f, 0.0f);
}

// Tests the line at each place where it crosses a block border and gives up at the first blocked
// crossing. Every failure leaves the list empty, which Find relies on when it moves on to the
// search.
bool Astar::StraightFindPath(const Point& start, const Point& goal, std::vector<Point>& list, bool goalOnly) const {
    list.clear();
    if (!HasGrid()) return false;
    int startX = FloatToInt(start.x) / blockWidth_;
    int startY = FloatToInt(start.y) / blockHeight_;
    int goalX = FloatToInt(goal.x) / blockWidth_;
    int goalY = FloatToInt(goal.y) / blockHeight_;
    if (startX == goalX && startY == goalY) return false;
    float dx = goal.x - start.x;
    float dy = goal.y - start.y;
    float sx = dx >= 0.0f ? 1.0f : -1.0f;
    float sy = dy >= 0.0f ? 1.0f : -1.0f;
    // A difference that converts to 0 is skipped, which also keeps the division by dx away from
    // zero.
    if (FloatToInt(dx) != 0) {
        // The first border ahead is the far side of the start block when going right, and its near
        // side when going left. With width 32, going from x 10 to 100 visits 32, 64 and 96.
        float x = static_cast<float>((sx > 0.0f ? startX + 1LL : startX) * blockWidth_);
        for (; sx * (x - goal.x) < 0.0f; x += sx * static_cast<float>(blockWidth_)) {
            Point crossing(x, start.y + (x - start.x) * dy / dx);
            if (BeObstaclePoint(crossing)) {
                list.clear();
                return false;
            }
            list.push_back(crossing);
        }
    }
    std::vector<Point> horizontal;
    if (FloatToInt(dy) != 0) {
        float y = static_cast<float>((sy > 0.0f ? startY + 1LL : startY) * blockHeight_);
        for (; sy * (y - goal.y) < 0.0f; y += sy * static_cast<float>(blockHeight_)) {
            Point crossing(start.x + (y - start.y) * dx / dy, y);
            if (BeObstaclePoint(crossing)) {
                list.clear();
                return false;
            }
            horizontal.push_back(crossing);
        }
    }
    // Merges the second set into the first in order of travel along x. A crossing whose whole x is
    // already listed is dropped, so a line through a block corner yields one point there, and a
    // vertical line keeps just its first crossing. All crossings have passed the obstacle test by
    // now.
    for (const Point& crossing : horizontal) {
        int whole = FloatToInt(crossing.x);
        bool present = std::any_of(list.begin(), list.end(), [&](const Point& p) { return FloatToInt(p.x) == whole; });
        if (present) continue;
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const Point& p) { return sx > 0.0f ? p.x > crossing.x : p.x < crossing.x; });
        list.insert(at, crossing);
    }
    // A goal lying exactly on the first border gives no crossing: from x 10 to 32 at the same y
    // the loop ends at once, and the A* search takes over.
    if (list.empty()) return false;
    if (goalOnly) list.assign(1, goal);
    else list.push_back(goal);
    return true;
}

void Astar::ResetNodes() {
    for (AstarPathNode& node : nodes_) {
        node.f = node.g = node.h = 0;
        node.list = 0;
        node.parent = node.prev = node.next = nullptr;
    }
    openHead_.next = nullptr;
    closedHead_.next = nullptr;
}

// The heads act as sentinels, so a listed node has a predecessor even when it is first. The node's
// list mark is left for the caller to change.
void Astar::Unlink(AstarPathNode* node) {
    if (node->prev) node->prev->next = node->next;
    if (node->next) node->next->prev = node->prev;
    node->prev = node->next = nullptr;
}

// Keeps the open list in ascending f, with a new node behind its equals. The scan starts at from,
// which must be the open head or a node still linked in the open list; nodes before it are not
// compared.
void Astar::InsertOpen(AstarPathNode* node, AstarPathNode* from) {
    AstarPathNode* at = from;
    while (at->next && at->next->f <= node->f) at = at->next;
    node->next = at->next;
    node->prev = at;
    if (at->next) at->next->prev = node;
    at->next = node;
}

bool Astar::AStarFindPath(const AstarPoint& start, const AstarPoint& goal, std::vector<Point>& list) {
    if (!HasGrid() || !IsValidMyPoint(start) || !IsValidMyPoint(goal)) return false;
    if (start.x == goal.x && start.y == goal.y) return false;
    list.clear();
    ResetNodes();
    AstarPathNode* goalNode = NodeAt(goal.x, goal.y);
    // The start block is not tested for obstacles, so an actor standing on a blocked one can still
    // leave it. The goal is entered only as an unblocked neighbour.
    AstarPathNode* current = NodeAt(start.x, start.y);
    current->list = 1;
    InsertOpen(current, &openHead_);
    int budget = kSearchBudget;
    while (true) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                int x = current->x + dx;
                int y = current->y + dy;
                if (x < 0 || y < 0 || x >= width_ || y >= height_ || BlockedAt(x, y)) continue;
                AstarPathNode* neighbour = NodeAt(x, y);
                if (neighbour->list == 2) continue;
                int g = GetGValueFromNode(neighbour, current);
                if (neighbour->list == 1) {
                    // A cheaper way to a node already open changes its f, so it must be relinked
                    // to keep the list sorted.
                    if (g < neighbour->g) {
                        neighbour->g = g;
                        neighbour->f = g + neighbour->h;
                        neighbour->parent = current;
                        Unlink(neighbour);
                        InsertOpen(neighbour, current);
                    }
                } else {
                    neighbour->g = g;
                    neighbour->h = GetHValueBetween(neighbour, goalNode);
                    neighbour->f = g + neighbour->h;
                    neighbour->parent = current;
                    neighbour->list = 1;
                    InsertOpen(neighbour, current);
                }
            }
        }
        // The search stops as soon as the goal is opened, without waiting for it to reach the
        // front. This comes before the budget check, so a goal found in the last permitted round
        // still counts.
        if (goalNode->list == 1) {
            GetPathResult(goalNode, list);
            return true;
        }
        if (--budget <= 0) return false;
        // The current node leaves the open list only now, because the insertions above used it as
        // their starting point. Marked 2, it is not opened again in this search.
        Unlink(current);
        current->list = 2;
        current->next = closedHead_.next;
        current->prev = &closedHead_;
        if (closedHead_.next) closedHead_.next->prev = current;
        closedHead_.next = current;
        current = openHead_.next;
        if (!current) return false;
    }
}

void Astar::GetPathResult(const AstarPathNode* goal, std::vector<Point>& list) const {
    // The walk goes from the goal back to the start: the turns are gathered
    // in that order and the list turned round once at the end.
    list.clear();
    Point mid;
    CalBlockMidPointCor(mid, AstarPoint{goal->x, goal->y});
    list.push_back(mid);
    const AstarPathNode* node = goal->parent;
    if (!node) return;
    float lastX = static_cast<float>(node->x - goal->x);
    float lastY = static_cast<float>(node->y - goal->y);
    // Only blocks where the direction changes are kept, and the start block is left out. For
    // (0,0), (1,0), (2,0), (3,1) with 32 by 32 blocks the result is (80,16), (112,48).
    for (; node->parent; node = node->parent) {
        float x = static_cast<float>(node->parent->x - node->x);
        float y = static_cast<float>(node->parent->y - node->y);
        if (std::fabs(x - lastX) >= 1e-6f || std::fabs(y - lastY) >= 1e-6f) {
            CalBlockMidPointCor(mid, AstarPoint{node->x, node->y});
            list.push_back(mid);
            lastX = x;
            lastY = y;
        }
    }
    std::reverse(list.begin(), list.end());
}

bool Astar::Find(const Point& start, const Point& goal, std::vector<Point>& list, bool goalOnly) {
    // A point that is not a number lies nowhere: no path leads to or from it.
    if (std::isnan(start.x) || std::isnan(start.y) || std::isnan(goal.x) || std::isnan(goal.y)) {
        list.clear();
        return false;
    }
    Point nearest = GetNearestPos(goal);
    if (StraightFindPath(start, nearest, list, goalOnly)) return true;
    AstarPoint from;
    AstarPoint to;
    if (!CalBlockCor(start, from) || !CalBlockCor(nearest, to)) return false;
    // The search result holds turning points and the goal whatever goalOnly says; the flag matters
    // just for the straight line.
    return AStarFindPath(from, to, list);
}

// On a clear straight line the list holds the goal alone, while FindPathStraight also gives the
// border crossings before it.
bool Astar::FindPath(const Point& start, const Point& goal, std::vector<Point>& list) {
    return Find(start, goal, list, true);
}

bool Astar::FindPathStraight(const Point& start, const Point& goal, std::vector<Point>& list) {
    return Find(start, goal, list, false);
}

}  // namespace ai
