#pragma once
// One entry of the small helper, copied from its FAQ-table record: id, type
// (0 guide, 1 FAQ), the text of its button, its title and its body.
#include <string>

#include "engine/Ref.h"

class SmallHelperInfo : public eng::Ref {
public:
    // A new autoreleased entry, numbers 0 and texts empty.
    static SmallHelperInfo* create();

    virtual int getSmallHelperId() const { return mSmallHelperId; }
    virtual void setSmallHelperId(int value) { mSmallHelperId = value; }
    virtual int getSmallHelpertype() const { return mSmallHelpertype; }
    virtual void setSmallHelpertype(int value) { mSmallHelpertype = value; }
    virtual const std::string& getSmallHelperButton() const { return mSmallHelperButton; }
    virtual void setSmallHelperButton(const std::string& value) { mSmallHelperButton = value; }
    virtual const std::string& getSmallHelperName() const { return mSmallHelperName; }
    virtual void setSmallHelperName(const std::string& value) { mSmallHelperName = value; }
    virtual const std::string& getSmallHelperDescription() const { return mSmallHelperDescription; }
    virtual void setSmallHelperDescription(const std::string& value) { mSmallHelperDescription = value; }

protected:
    SmallHelperInfo() = default;

    int mSmallHelperId = 0;
    int mSmallHelpertype = 0;
    std::string mSmallHelperButton;
    std::string mSmallHelperName;
    std::string mSmallHelperDescription;
};
