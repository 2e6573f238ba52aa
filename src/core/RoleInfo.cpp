/*
 * Makes autoreleased role entries and builds their texts from UiText keys, reading level and job
 * through the virtual getters so that a subclass's overrides count.
 */
#include "core/RoleInfo.h"

#include "ui/UiText.h"

RoleInfo* RoleInfo::create() {
    RoleInfo* role = new RoleInfo;
    // The pool takes over the creating reference, so code that keeps the role must retain it.
    role->autorelease();
    return role;
}

std::string RoleInfo::getLevelStr() { return std::to_string(getLevel()) + UiText("UI_Character_Level"); }

std::string RoleInfo::getTypeStr() { return getJobType(getJob()); }

std::string RoleInfo::getJobType(int type) {
    switch (type) {
        case 3:
            return UiText("UI_Character_Fumo");
        case 4:
            return UiText("UI_Character_Meiling");
        case 5:
            return UiText("UI_Character_Douluo");
        default:
            return UiText("UI_CommonInfo_Unknown");
    }
}
