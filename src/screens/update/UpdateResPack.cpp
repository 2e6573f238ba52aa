#include "screens/update/UpdateResPack.h"

#include <tinyxml2.h>

UpdateResPack* UpdateResPack::create() {
    UpdateResPack* pack = new UpdateResPack;
    pack->autorelease();
    return pack;
}

bool UpdateResPack::ParseFromXml(const tinyxml2::XMLElement* element) {
    if (!element) return true;
    mSize = element->IntAttribute("size", 0);
    mPartVersion = element->IntAttribute("version", 0);
    mPartNo = element->IntAttribute("stageId", 0);
    const char* path = element->Attribute("path");
    mPackName = path ? path : "";
    return true;
}

std::string UpdateResPack::GetDownUrl() const { return mPackUrl + "/" + mPackName; }
