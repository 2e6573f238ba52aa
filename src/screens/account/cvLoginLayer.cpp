/*
 * Drives the login screen from the server selection shared through cvLoginSys. Loading the layout
 * settles that selection, shows it and, when the list holds the server, copies its addresses into
 * SystemConfig. The login button then branches on the configured SDK type. The polled Update
 * leaves both the wait for the reply and the role list request to cvAccountScreens.
 */
#include "screens/account/cvLoginLayer.h"

#include "base/config/SystemConfig.h"
#include "core/CJavaMethod.h"
#include "core/cvDataeyesMgr.h"
#include "core/cvLoginSys.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "screens/account/cvAccountScreens.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"

KX_REGISTER_LOADER("cvLoginLayer", cvLoginLayerLoader)

namespace {

constexpr int kSdkAccount = 0;
constexpr int kSdkChannel = 1;

}  // namespace

cvLoginLayer* cvLoginLayer::create() { return kxNewScreen<cvLoginLayer>(); }

// Mirrors the KX_BIND chain in assignLayoutMember: a member bound there has to be released here.
cvLoginLayer::~cvLoginLayer() { kxReleaseMembers(mControlRoot, mServerLabel, mLabelRegionId, mLabelQu, mTextVersion); }

bool cvLoginLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvLoginLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mControlRoot) || KX_BIND(name, node, mServerLabel) ||
           KX_BIND(name, node, mLabelRegionId) || KX_BIND(name, node, mLabelQu) || KX_BIND(name, node, mTextVersion);
}

eng::MenuSelector cvLoginLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickLoginIn", &cvLoginLayer::OnClickLoginIn);
    KX_MENU_SELECTOR(name, "OnClickSever", &cvLoginLayer::OnClickSever);
    return nullptr;
}

eng::ControlSelector cvLoginLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvLoginLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mControlRoot) SetToVisiblePos(mControlRoot);
    UpdateCurrentSelectedSever();
    if (mTextVersion) mTextVersion->setString(cvLoginSys::GenVersionString(CJavaMethod::mmGetVersion()));
}

void cvLoginLayer::UpdateCurrentSelectedSever() {
    if (mLabelQu) mLabelQu->setVisible(true);
    if (mLabelRegionId) mLabelRegionId->setVisible(true);
    // -1 means no choice yet. The default is written back to the shared selection, not kept
    // locally, so OnClickLoginIn later sees server 1 and gets past its own -1 test.
    if (cvLoginSys::mCurrentSelectedSever == -1) cvLoginSys::mCurrentSelectedSever = 1;
    ServerInfo* server = cvLoginSys::GetServerInfoById(cvLoginSys::mCurrentSelectedSever);
    if (!server) {
        // A selection the list does not hold: the addresses stay as they are.
        eng::log("[WARN] %s: no server %d in the server list", __func__, cvLoginSys::mCurrentSelectedSever);
        if (mLabelRegionId) mLabelRegionId->setString(std::to_string(cvLoginSys::mCurrentSelectedSever));
        if (mServerLabel) mServerLabel->setString(std::string());
        return;
    }
    if (mLabelRegionId) mLabelRegionId->setString(std::to_string(server->getServerId()));
    if (mServerLabel) mServerLabel->setString(server->getServerName());
    SystemConfig* config = SystemConfig::GetInstance();
    // The login and game servers have separate addresses, so all four values are replaced
    // together; a partial change would mix two servers.
    config->setLoginIp(server->getLoginIp());
    config->setLoginPort(server->getLoginPort());
    config->setIp(server->getServerIp());
    config->setPort(server->getServerPort());
    eng::log("[INFO] %s %s,%d", __func__, server->getServerIp().c_str(), server->getServerPort());
}

void cvLoginLayer::OnClickSever(eng::Ref*) {
    cvAccountScreens::OpenByClassName("cvServeListLayer");
}

void cvLoginLayer::OnClickLoginIn(eng::Ref*) {
    if (cvLoginSys::mCurrentSelectedSever == -1) {
        std::string text = UiText("UI_Choose_ServerList");
        NoteBox::ShowNote(text, eng::Size(0, 0));
        return;
    }
    // With any type other than 0 or 1 the button does nothing.
    switch (SystemConfig::GetInstance()->getSdkType()) {
        case kSdkAccount: cvAccountScreens::OpenByClassName("cvRegistLayer"); break;
        case kSdkChannel: cvDataeyesMgr::GetInstence()->UcComeIn(); break;
        default: break;
    }
}

void cvLoginLayer::Update() { ShowDownLoadTips(); }

// No flag is kept here although this runs on every poll: asking once per reply rests on
// AskRoleListOnceLoggedIn.
void cvLoginLayer::ShowDownLoadTips() { cvAccountScreens::AskRoleListOnceLoggedIn(); }

void cvLoginLayer::onUpdateConfirm(bool yes, eng::Ref*) {
    if (yes) {
        // The temporary string lives until the call returns, and its c_str() pointer is valid no
        // longer than that.
        CJavaMethod::mmUpdateVersion(std::to_string(cvLoginSys::mVersion).c_str());
    } else {
        cvAccountScreens::AskRoleList();
    }
}

bool cvLoginLayer::IsStringContainChinese(const std::string& text) {
    // The unsigned type matters: where plain char is signed, byte 0xE4 would read as -28 and never
    // reach 0x80. The test finds non-ASCII text of any kind, so a UTF-8 "é" (0xC3 0xA9) also gives
    // true; an empty text gives false.
    for (unsigned char c : text) {
        if (c >= 0x80) return true;
    }
    return false;
}
