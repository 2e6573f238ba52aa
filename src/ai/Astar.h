#pragma once
// The grid path finder of a battle or world map. A path is tried as a
// straight line first (failing on any obstacle at a grid-line crossing), then
// by A* over the eight neighbours of each block (steps of 10, diagonals 14,
// Manhattan estimate), with a budget of 10000 expansions. A goal on an
// obstacle is moved to the nearest free block. Paths hold only the turning
// points and the goal.
//
// The nodes are allocated once per map and reset per search; the open list
// is an intrusive list sorted by f and the closed list an intrusive stack, so
// a search allocates nothing but its result.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/Point.h"

namespace ai {

class Map;

class Astar {
public:
    static constexpr int kSearchBudget = 10000;
    // A larger grid (from a malformed map) gets no path finder.
    static constexpr long long kMaxBlocks = 4LL * 1024 * 1024;

    struct AstarPoint {
        int x = 0;  // block column
        int y = 0;  // block row
    };

    struct AstarPathNode {
        int f = 0;
        int g = 0;
        int h = 0;
        uint8_t list = 0;  // 0 none, 1 open, 2 closed
        int x = 0;
        int y = 0;
        AstarPathNode* parent = nullptr;
        AstarPathNode* prev = nullptr;
        AstarPathNode* next = nullptr;
    };

    Astar() = default;
    ~Astar() = default;
    Astar(const Astar&) = delete;
    Astar& operator=(const Astar&) = delete;

    // Drops the old grid and builds one node per block.
    void InitWithMap(int width, int height, int blockWidth, int blockHeight, const std::vector<unsigned char>& obstacles);
    void InitWithMap(const Map* map);

    // The block of a point, clamped into the grid; 1 (0 without a grid).
    int CalBlockCor(const Point& p, AstarPoint& block) const;
    // The midpoint of a block (halves in integer division).
    void CalBlockMidPointCor(Point& p, const AstarPoint& block) const;
    bool IsValidPoint(const Point& p) const;
    bool IsValidMyPoint(const AstarPoint& block) const;
    // True for a point off the grid or on a blocked block.
    bool BeObstaclePoint(const Point& p) const;
    bool BeObstacleMyPoint(const AstarPoint& block) const;
    int GetGValueFromNode(const AstarPathNode* neighbour, const AstarPathNode* current) const;
    int GetHValueBetween(const AstarPathNode* a, const AstarPathNode* b) const;

    // `p` when its block is free; otherwise the midpoint of the nearest free
    // block on the first ring around it that has one; (0, 0) when none.
    Point GetNearestPos(const Point& p) const;
    // The grid-line crossings of the straight line (with the goal after them,
    // or only the goal); false through an obstacle or within one block.
    bool StraightFindPath(const Point& start, const Point& goal, std::vector<Point>& list, bool goalOnly) const;
    bool AStarFindPath(const AstarPoint& start, const AstarPoint& goal, std::vector<Point>& list);
    // The goal's midpoint and the turning points back to the start.
    void GetPathResult(const AstarPathNode* goal, std::vector<Point>& list) const;
    // To the nearest free goal: the straight line as the goal alone, else A*.
    bool FindPath(const Point& start, const Point& goal, std::vector<Point>& list);
    // The same with the straight line's crossings kept.
    bool FindPathStraight(const Point& start, const Point& goal, std::vector<Point>& list);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

private:
    bool HasGrid() const { return width_ > 0 && height_ > 0 && blockWidth_ > 0 && blockHeight_ > 0; }
    AstarPathNode* NodeAt(int x, int y) { return &nodes_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }
    bool BlockedAt(int x, int y) const;
    void ResetNodes();
    // Inserts into the open list before the first node of greater f, scanning
    // forward from `from`.
    void InsertOpen(AstarPathNode* node, AstarPathNode* from);
    void Unlink(AstarPathNode* node);
    bool Find(const Point& start, const Point& goal, std::vector<Point>& list, bool goalOnly);

    std::vector<AstarPathNode> nodes_;
    AstarPathNode openHead_;
    AstarPathNode closedHead_;
    int width_ = 0;
    int height_ = 0;
    int blockWidth_ = 0;
    int blockHeight_ = 0;
    std::vector<unsigned char> obstacles_;
};

}  // namespace ai
