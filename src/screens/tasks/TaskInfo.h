#pragma once
// One task of the first-generation task store: id, progress count and the
// finished and reward-taken flags, all 0 when made.
#include "engine/Ref.h"

class TaskInfo : public eng::Ref {
public:
    // A new autoreleased entry.
    static TaskInfo* create();

    virtual int getTaskId() const { return mTaskId; }
    virtual void setTaskId(int value) { mTaskId = value; }
    virtual int getTaskCount() const { return mTaskCount; }
    virtual void setTaskCount(int value) { mTaskCount = value; }
    virtual int getIsFinish() const { return mIsFinish; }
    virtual void setIsFinish(int value) { mIsFinish = value; }
    virtual int getIsGetBonus() const { return mIsGetBonus; }
    virtual void setIsGetBonus(int value) { mIsGetBonus = value; }

protected:
    TaskInfo() = default;

    int mTaskId = 0;
    int mTaskCount = 0;
    int mIsFinish = 0;
    int mIsGetBonus = 0;
};
