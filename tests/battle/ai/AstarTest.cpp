// The path finder: the straight line first, A* with its budget, goals moved
// off obstacles, and the map's obstacle tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ai/Actor.h"
#include "battle/ai/Astar.h"
#include "battle/ai/Map.h"
#include "battle/kit/PrintPoint.h"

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

TEST(AstarTest, TheSearchGivesUpAfter10000Expansions) {
    // A wall across the grid with one gap at its far end: the search floods
    // the near side before it finds the way round.
    auto wall = [](int size) {
        std::vector<std::pair<int, int>> blocked;
        for (int y = 0; y < size - 1; ++y) blocked.emplace_back(size / 2, y);
        return blocked;
    };
    std::vector<Point> path;
    auto small = Grid(60, 60, wall(60));
    EXPECT_TRUE(small->AStarFindPath({29, 0}, {31, 0}, path));
    EXPECT_EQ(path.back(), Point(315, 5));
    auto large = Grid(200, 200, wall(200));
    EXPECT_FALSE(large->AStarFindPath({99, 0}, {101, 0}, path));
    EXPECT_TRUE(path.empty());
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
