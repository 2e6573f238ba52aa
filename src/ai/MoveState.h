#pragma once
// Walking along a path of points at a speed, section by section, each
// section timed with the field's direction factor; once the whole time has
// passed the actor stands on the last point. Patrol, chase and back are the
// same walk under another type.
#include <vector>

#include "ai/Point.h"
#include "ai/State.h"

namespace ai {

class MoveState : public State {
public:
    MoveState(int totalMs, int speed, const Point& start, const std::vector<Point>& path, int type = kStateMove);

    // Prepares the walk.
    int Enter() override;
    int Execute(int ms) override;
    // Takes the newer time, start and path and walks again (the speed stays).
    int Refresh(State* newer) override;
    // Every point may be walked to.
    virtual bool IsCanMovedToTargetPosition(const Point& p);

    // Total path length from the start, end point = last point, first section.
    void InitializeMovingAction();
    bool IsWalkingMoreThanTheQuarterOfTheTime() const { return elapsed_ >= totalTime_ * 0.25f; }

    int GetTotalTime() const { return totalTime_; }
    int GetElapsed() const { return elapsed_; }
    int GetSpeed() const { return speed_; }
    const Point& GetStartPoint() const { return start_; }
    const std::vector<Point>& GetPath() const { return path_; }
    const Point& GetEndPoint() const { return end_; }
    float GetTotalLength() const { return totalLength_; }

private:
    // Section i: from the start (i = 0) or the previous point to path point i.
    void PrepareSection(int index);
    void PutOwner(const Point& p);

    int totalTime_;
    int elapsed_ = 0;
    int speed_;
    Point start_;
    std::vector<Point> path_;
    Point end_;
    Point sectionStart_;
    Point sectionEnd_;
    Point sectionVector_;
    float totalLength_ = 0.0f;
    float sectionTime_ = 0.0f;
    float sectionElapsed_ = 0.0f;
    int sectionCount_ = 0;
    int sectionIndex_ = 0;
};

}  // namespace ai
