// The path finder: the straight line first, A* with its budget, goals moved
// off obstacles, and the map's obstacle tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/Actor.h"
#include "ai/Astar.h"
#include "ai/Map.h"
#include "ai/kit/PrintPoint.h"

namespace {

using ai::Point;

// A grid of w x h blocks of 10 pixels with the listed blocks blocked.
std::unique_ptr<ai::Astar> Grid(int w, int h, const std::vector<std::pair<int, int>>& blocked) {
    std::vector<unsigned char> obstacles(static_cast<size_t>(w * h), 0);
    for (const auto& b : blocked) obstacles[static_cast<size_t>(b.second * w + b.first)] = 1;
    std::unique_ptr<ai::Astar> astar(new ai::Astar);
    astar->InitWithMap(w, h, 10, 10, obstacles);
    return astar;
}

TEST(AstarTest, AGoalOnAnObstacleMovesToTheNearestFreeBlock) {
    auto astar = Grid(10, 10, {{5, 5}});
    EXPECT_EQ(astar->GetNearestPos(Point(55, 57)), Point(45, 55));  // (4,5) before the tie (6,5)
    EXPECT_EQ(astar->GetNearestPos(Point(33, 44)), Point(33, 44));   // free: unchanged
    // Off the map, but the clamped block is free: used as it is.
    EXPECT_EQ(astar->GetNearestPos(Point(-20, 500)), Point(-20, 500));
    auto walled = Grid(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    EXPECT_EQ(walled->GetNearestPos(Point(15, 15)), Point(0, 0));  // nothing free
}

TEST(AstarTest, WithinOneBlockThereIsNoPath) {
    auto astar = Grid(10, 10, {});
    std::vector<Point> path{Point(1, 1)};
    EXPECT_FALSE(astar->FindPath(Point(11, 11), Point(18, 19), path));
    EXPECT_FALSE(astar->FindPathStraight(Point(11, 11), Point(18, 19), path));
    EXPECT_TRUE(path.empty());
}

TEST(AstarTest, AStraightLineKeepsItsGridCrossingsOrOnlyTheGoal) {
    auto astar = Grid(10, 10, {});
    std::vector<Point> path;
    ASSERT_TRUE(astar->FindPathStraight(Point(5, 5), Point(35, 5), path));
    EXPECT_EQ(path, (std::vector<Point>{Point(10, 5), Point(20, 5), Point(30, 5), Point(35, 5)}));
    ASSERT_TRUE(astar->FindPath(Point(5, 5), Point(35, 5), path));
    EXPECT_EQ(path, (std::vector<Point>{Point(35, 5)}));
    // Vertical and horizontal grid lines merged in travel order.
    ASSERT_TRUE(astar->FindPathStraight(Point(5, 5), Point(25, 15), path));
    EXPECT_EQ(path, (std::vector<Point>{Point(10, 7.5f), Point(15, 10), Point(20, 12.5f), Point(25, 15)}));
    ASSERT_TRUE(astar->FindPathStraight(Point(35, 5), Point(5, 5), path));
    EXPECT_EQ(path, (std::vector<Point>{Point(30, 5), Point(20, 5), Point(10, 5), Point(5, 5)}));
}

TEST(AstarTest, AnObstacleOnTheLineFallsBackToTurningPointsAroundIt) {
    auto astar = Grid(10, 10, {{5, 5}});
    std::vector<Point> path;
    ASSERT_FALSE(astar->StraightFindPath(Point(25, 55), Point(85, 55), path, true));
    ASSERT_TRUE(astar->FindPath(Point(25, 55), Point(85, 55), path));
    // Seven blocks walked round the obstacle; only the turns and the goal are kept.
    EXPECT_EQ(path, (std::vector<Point>{Point(45, 55), Point(55, 45), Point(65, 55), Point(85, 55)}));
}

TEST(AstarTest, AStraightStepCosts10AndADiagonalOne14SoTheCheapestWayWins) {
    // Two walls with their gaps in the bottom row (S start, G goal, # wall):
    //     . . # . # . .
    //     . . # . # . .
    //     . . # . # . G
    //     S . . . . . .
    // Along the bottom row and up at the end costs 4 x 10 + 14 + 10 = 64. A
    // zigzag through the gaps takes as many steps, five of them diagonal (80):
    // with a diagonal costing 10, or a straight step 14, the search takes it.
    auto astar = Grid(7, 4, {{2, 0}, {2, 1}, {2, 2}, {4, 0}, {4, 1}, {4, 2}});
    std::vector<Point> path;
    ASSERT_TRUE(astar->AStarFindPath({0, 3}, {6, 2}, path));
    EXPECT_EQ(path, (std::vector<Point>{Point(45, 35), Point(55, 25), Point(65, 25)}));
}

TEST(AstarTest, TheSearchGivesUpAfter10000Expansions) {
    // One row of free blocks: each expansion opens exactly the next block, so
    // the goal n blocks away is opened by the n-th expansion. 10000 is the
    // last expansion the budget allows; the goal one block further is lost.
    auto row = Grid(10002, 1, {});
    std::vector<Point> path;
    ASSERT_TRUE(row->AStarFindPath({0, 0}, {10000, 0}, path));
    EXPECT_EQ(path, std::vector<Point>{Point(100005, 5)});  // a straight walk: only the goal
    path.assign(1, Point(1, 1));
    EXPECT_FALSE(row->AStarFindPath({0, 0}, {10001, 0}, path));
    EXPECT_TRUE(path.empty());
    // The same distance from the other end: the budget is per search.
    EXPECT_TRUE(row->AStarFindPath({10001, 0}, {1, 0}, path));
    EXPECT_EQ(path, std::vector<Point>{Point(15, 5)});
}

TEST(AstarTest, AGridTooLargeForMemoryGetsNoPathsInsteadOfACrash) {
    ai::Astar astar;
    astar.InitWithMap(100000, 100000, 10, 10, {});
    EXPECT_EQ(astar.GetWidth(), 0);
    std::vector<Point> path;
    EXPECT_FALSE(astar.FindPath(Point(5, 5), Point(500, 5), path));
    EXPECT_FALSE(astar.AStarFindPath({0, 0}, {3, 0}, path));
}

TEST(AstarTest, TheMapTestsItsBlocksAndTheCornersOfARectangle) {
    ai::Map map(10111);
    map.SetGrid(4, 4, 10, 10);
    std::vector<unsigned char> obstacles(16, 0);
    obstacles[1 * 4 + 2] = 1;  // block (2, 1)
    map.SetObstacles(obstacles);
    map.Initialize();
    EXPECT_TRUE(map.IsInTheRangeOfObstacleBlocked(Point(25, 15)));
    EXPECT_FALSE(map.IsInTheRangeOfObstacleBlocked(Point(15, 15)));
    EXPECT_TRUE(map.IsInTheRangeOfObstacleBlocked(Point(-1, 5)));  // beyond the map
    EXPECT_TRUE(map.IsBeyondTheScopeOfTheMap(Point(40, 5)));
    EXPECT_TRUE(map.IsIntersectingRectangleOfObstacleBlocked(ai::Rect(Point(12, 2), 9, 9)));  // corner (21, 11)
    EXPECT_FALSE(map.IsIntersectingRectangleOfObstacleBlocked(ai::Rect(Point(1, 21), 9, 9)));
    ai::Map* copy = static_cast<ai::Map*>(map.Clone());
    EXPECT_EQ(copy->GetPictureWidth(), 40);
    EXPECT_TRUE(copy->GetObstacles().empty());  // sizes only
    delete copy;
    ai::Actor walker(1, ai::kObjectMonster);
    walker.set_moving_position(5, 15);
    EXPECT_EQ(map.FindRoadmapToActionDestination(&walker, Point(35, 15)).back(), Point(35, 15));
}

}  // namespace
