#include "screens/account/cvDataeyesMgr.h"

#include "screens/account/SdkManage.h"

cvDataeyesMgr* cvDataeyesMgr::GetInstence() {
    static cvDataeyesMgr* instance = new cvDataeyesMgr;
    return instance;
}

void cvDataeyesMgr::InitDataeyesMgr(const std::string& applicationKey, const std::string& channel) {
    (void)applicationKey;
    (void)channel;
}

void cvDataeyesMgr::UcInit() { SdkManage::GetInst()->Init(); }
