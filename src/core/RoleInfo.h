#pragma once
// The display texts of a role entry: its level and its job, from the role's
// own level and job.
#include <string>

#include "engine/Ref.h"

class RoleInfo : public eng::Ref {
public:
    static RoleInfo* create();

    virtual int getLevel() { return mLevel; }
    virtual void setLevel(int level) { mLevel = level; }
    virtual int getJob() { return mJob; }
    virtual void setJob(int job) { mJob = job; }

    // The level followed by the text of "UI_Character_Level".
    std::string getLevelStr();
    // The job's name (getJobType of the role's job).
    std::string getTypeStr();
    // The name of a job: 3 "UI_Character_Fumo", 4 "UI_Character_Meiling",
    // 5 "UI_Character_Douluo", any other "UI_CommonInfo_Unknown".
    static std::string getJobType(int type);

protected:
    RoleInfo() = default;

private:
    int mLevel = 0;
    int mJob = 0;
};
