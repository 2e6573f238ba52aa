#pragma once
// One resource pack of the update list: where it lies, how big it is, and
// which stage (part) it brings to which version.
#include <string>

#include "engine/Ref.h"

namespace tinyxml2 {
class XMLElement;
}

class UpdateResPack : public eng::Ref {
public:
    // A new autoreleased pack with empty texts and zero numbers.
    static UpdateResPack* create();

    // The list's `downUrl`: the base address of the pack files.
    virtual const std::string& getPackUrl() const { return mPackUrl; }
    virtual void setPackUrl(const std::string& value) { mPackUrl = value; }
    // The pack's path below that address (`path`).
    virtual const std::string& getPackName() const { return mPackName; }
    virtual void setPackName(const std::string& value) { mPackName = value; }
    // The size in bytes the list states (`size`).
    virtual int getSize() const { return mSize; }
    virtual void setSize(int value) { mSize = value; }
    // The stage the pack belongs to (`stageId`).
    virtual int getPartNo() const { return mPartNo; }
    virtual void setPartNo(int value) { mPartNo = value; }
    // The version the pack brings that stage to (`version`).
    virtual int getPartVersion() const { return mPartVersion; }
    virtual void setPartVersion(int value) { mPartVersion = value; }

    // Reads `size`, `version`, `stageId` and `path` of a `zipInfo` element (an
    // absent number reads 0, an absent text empty). A number is read whole
    // with the range-checked reader that versions.db is read with: one that
    // is not a whole number, does not fit in an int, or (the size) is below 0
    // answers false, and `problem` (when given) names the attribute and its
    // text; the pack is then not to be used.
    bool ParseFromXml(const tinyxml2::XMLElement* element, std::string* problem = nullptr);
    // Pack URL "/" pack name: the address the pack is fetched from.
    std::string GetDownUrl() const;

private:
    UpdateResPack() = default;

    std::string mPackUrl;
    std::string mPackName;
    int mSize = 0;
    int mPartNo = 0;
    int mPartVersion = 0;
};
