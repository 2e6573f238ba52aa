#pragma once
// One activity of the activity list, copied from its activity-table record:
// its kind (1 raid alone, 2 raid in a team, 3 inn, 4 tribute, 5 level
// rewards, 6 star sky), its two daily windows (start minute and length in
// minutes), icon number, open level, name and description.
#include <string>

#include "engine/Ref.h"

class ActivityInfo : public eng::Ref {
public:
    // A new autoreleased activity, all fields 0 or empty.
    static ActivityInfo* create();

    virtual int getActivityId() const { return mActivityId; }
    virtual void setActivityId(int value) { mActivityId = value; }
    virtual int getActivityStart1() const { return mActivityStart1; }
    virtual void setActivityStart1(int value) { mActivityStart1 = value; }
    virtual int getActivityValid1() const { return mActivityValid1; }
    virtual void setActivityValid1(int value) { mActivityValid1 = value; }
    virtual int getActivityStart2() const { return mActivityStart2; }
    virtual void setActivityStart2(int value) { mActivityStart2 = value; }
    virtual int getActivityValid2() const { return mActivityValid2; }
    virtual void setActivityValid2(int value) { mActivityValid2 = value; }
    virtual int getActivityResource() const { return mActivityResource; }
    virtual void setActivityResource(int value) { mActivityResource = value; }
    virtual int getOpenLevel() const { return mOpenLevel; }
    virtual void setOpenLevel(int value) { mOpenLevel = value; }
    virtual const std::string& getActivityName() const { return mActivityName; }
    virtual void setActivityName(const std::string& value) { mActivityName = value; }
    virtual const std::string& getActivityDesc() const { return mActivityDesc; }
    virtual void setActivityDesc(const std::string& value) { mActivityDesc = value; }

protected:
    ActivityInfo() = default;

    int mActivityId = 0;
    int mActivityStart1 = 0;
    int mActivityValid1 = 0;
    int mActivityStart2 = 0;
    int mActivityValid2 = 0;
    int mActivityResource = 0;
    int mOpenLevel = 0;
    std::string mActivityName;
    std::string mActivityDesc;
};
