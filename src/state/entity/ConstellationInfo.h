#pragma once
// One constellation of the star sky as the constellation table gives it.
#include <string>

#include "engine/Ref.h"

class ConstellationInfo : public eng::Ref {
public:
    // A new autoreleased record with every number 0 and empty texts.
    static ConstellationInfo* create();

    virtual int getConstellationId() const { return mConstellationId; }
    virtual void setConstellationId(int id) { mConstellationId = id; }
    // 1 Monday .. 7 Sunday.
    virtual int getOpenWeekDate() const { return mOpenWeekDate; }
    virtual void setOpenWeekDate(int day) { mOpenWeekDate = day; }
    // Resets allowed.
    virtual int getMaxReset() const { return mMaxReset; }
    virtual void setMaxReset(int resets) { mMaxReset = resets; }
    virtual const std::string& getConstellationName() const { return mConstellationName; }
    virtual void setConstellationName(const std::string& name) { mConstellationName = name; }
    // Icon frame name without ".png".
    virtual const std::string& getResource() const { return mResource; }
    virtual void setResource(const std::string& resource) { mResource = resource; }
    virtual const std::string& getDescription() const { return mDescription; }
    virtual void setDescription(const std::string& description) { mDescription = description; }

protected:
    ConstellationInfo() = default;

    int mConstellationId = 0;
    int mOpenWeekDate = 0;
    int mMaxReset = 0;
    std::string mConstellationName;
    std::string mResource;
    std::string mDescription;
};
