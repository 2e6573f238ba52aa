#include "screens/account/cvLoginLayer.h"

#include "core/CJavaMethod.h"
#include "core/config/SystemConfig.h"
#include "core/cvLoginSys.h"
#include "ui/kxLoadingControl.h"

KX_REGISTER_LOADER("cvLoginLayer", cvLoginLayerLoader)

cvLoginLayer* cvLoginLayer::create() { return createScreen<cvLoginLayer>(); }

void cvLoginLayer::onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) {
    kxPlaceholderScreen::onLayoutLoaded(node, loader);
    mInstalledVersion = CJavaMethod::mmGetVersion();
    if (cvLoginSys::mCurrentSelectedSever == -1) cvLoginSys::mCurrentSelectedSever = 1;
    if (ServerInfo* server = cvLoginSys::GetServerInfoById(cvLoginSys::mCurrentSelectedSever)) {
        SystemConfig* config = SystemConfig::GetInstance();
        config->setLoginIp(server->getLoginIp());
        config->setLoginPort(server->getLoginPort());
        config->setIp(server->getServerIp());
        config->setPort(server->getServerPort());
    }
}

void cvLoginLayer::Update() {
    if (!cvLoginSys::m_IsDownRes) return;
    kxLoadingControl::RemoveMask();
    cvLoginSys::m_IsDownRes = false;
    cvLoginSys::m_Quit_start = false;
    cvLoginSys::doAcquireCharacterList();
}
