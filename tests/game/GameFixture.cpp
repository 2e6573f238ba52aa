#include "GameFixture.h"

#include "battle/maps/cvCardLayoutData.h"
#include "core/cvLoginSys.h"
#include "core/entity/InstanceSeverData.h"
#include "core/entity/kxPlayerServices.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "core/table/kxCsvMgr.h"
#include "network/kxMsgMgr.h"
#include "screens/update/Downloader.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

// What ShutdownGame does, without shutting the protocol library down (other
// tests of the process still use messages) and without deleting the root node
// twice: the director's reset takes the scene and the root node with it.
void GameTest::GameTestTeardown() {
    if (kxUILayer::GetInst()) kxUILayer::GetInst()->removeAllChildren();
    kxMsgMgr::DeleteInst();
    kxActorMgr::DeleteInst();
    kxUIMgr::DeleteInst();
    kxUIMgr::DeleteUICacheDict();
    kxUIMgr::DestroyTrachCacheIns();
    GameWorld::SetServices(nullptr);
    kxPlayerServices::Register(nullptr);
    GameWorld::DeleteInst();
    InstanceSeverData::DeleteInst();
    cvCardLayoutData::DestroyIns();
    GuideManager::DeleteInst();
    kxCsvMgr::DeleteInst();
    CXmlReader::DeleteInstance();
    kxUILayer::DestroyInstance();
    kxGameLayer::DestroyInstance();
    cvMireva::DeleteInst();
    Downloader::DeleteInst();
    cvLoginSys::m_IsDownRes = false;
    cvLoginSys::m_Quit_start = false;
    cvLoginSys::mCurrentSelectedSever = -1;
    cvLoginSys::mSelRoleId = 0;
    cvLoginSys::Xctiem = 0;
    SystemConfig::DeleteInstance();
}
