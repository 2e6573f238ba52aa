/*
 * Records each SDK step as a placeholder call on one shared, never deleted instance; Init also
 * sets the flag.
 */
#include "screens/account/SdkManage.h"

#include "core/utils/PlaceholderCalls.h"

SdkManage* SdkManage::GetInst() {
    static SdkManage* instance = new SdkManage;
    return instance;
}

void SdkManage::Init() {
    RecordPlaceholderCall("SdkManage::Init");
    mInitialised = true;
}

void SdkManage::UcComeInGame() { RecordPlaceholderCall("SdkManage::UcComeInGame"); }
