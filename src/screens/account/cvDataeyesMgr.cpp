/*
 * Passes the channel SDK start to SdkManage and the version query to CJavaMethod, while the login,
 * server and coin reports drop their arguments and only leave a method name through
 * RecordPlaceholderCall.
 */
#include "screens/account/cvDataeyesMgr.h"

#include "core/CJavaMethod.h"
#include "core/utils/PlaceholderCalls.h"
#include "screens/account/SdkManage.h"

cvDataeyesMgr* cvDataeyesMgr::GetInstence() {
    // Built on the first call and never deleted, so the pointer stays valid.
    static cvDataeyesMgr* instance = new cvDataeyesMgr;
    return instance;
}

void cvDataeyesMgr::InitDataeyesMgr(const std::string& applicationKey, const std::string& channel) {
    (void)applicationKey;
    (void)channel;
}

void cvDataeyesMgr::Login(const std::string&, int) { RecordPlaceholderCall("cvDataeyesMgr::Login"); }

void cvDataeyesMgr::SetGameServer(const std::string&) { RecordPlaceholderCall("cvDataeyesMgr::SetGameServer"); }

void cvDataeyesMgr::setCoinNum(int64_t, const std::string&) { RecordPlaceholderCall("cvDataeyesMgr::setCoinNum"); }

void cvDataeyesMgr::UcInit() { SdkManage::GetInst()->Init(); }

int cvDataeyesMgr::UpdateLocalVersion() { return CJavaMethod::mmGetVersion(); }
