#pragma once
// The battle map model (kind 2): its grid of blocks with the obstacle bytes
// (1 = blocked, row by row) and its path finder.
#include <vector>

#include "ai/Object.h"
#include "ai/Rect.h"

namespace ai {

class Actor;
class Astar;

class Map : public Object {
public:
    explicit Map(int id) : Object(id, kObjectMap) {}
    ~Map() override;
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // A new path finder built from this map.
    int Initialize() override;
    // Deletes the path finder.
    int Cleanup() override;
    // Copies the six sizes only.
    Object* Clone() const override;

    bool IsBeyondTheScopeOfTheMap(const Point& p) const;
    // True beyond the map or on a blocked block.
    bool IsInTheRangeOfObstacleBlocked(const Point& p) const;
    // Any corner of the rectangle is blocked.
    bool IsIntersectingRectangleOfObstacleBlocked(const Rect& r) const;
    // The path from the actor's position to `p`: A* allowed / straight only;
    // empty when there is none.
    std::vector<Point> FindRoadmapToActionDestination(const Actor* actor, const Point& p);
    std::vector<Point> FindRoadmapToActionDestinationStraight(const Actor* actor, const Point& p);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetBlockWidth() const { return blockWidth_; }
    int GetBlockHeight() const { return blockHeight_; }
    int GetPictureWidth() const { return pictureWidth_; }
    int GetPictureHeight() const { return pictureHeight_; }
    // Sizes in blocks and block sizes; the picture is width x block width.
    void SetGrid(int width, int height, int blockWidth, int blockHeight);
    void SetPictureSize(int width, int height) {
        pictureWidth_ = width;
        pictureHeight_ = height;
    }
    const std::vector<unsigned char>& GetObstacles() const { return obstacles_; }
    void SetObstacles(const std::vector<unsigned char>& obstacles) { obstacles_ = obstacles; }
    Astar* GetAstar() const { return astar_; }

private:
    int width_ = 0;
    int height_ = 0;
    int blockWidth_ = 0;
    int blockHeight_ = 0;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    Astar* astar_ = nullptr;
    std::vector<unsigned char> obstacles_;
};

}  // namespace ai
