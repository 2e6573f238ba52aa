/*
 * Drives the whole game inside a test process: the derived fixtures launch it, run a frame, then
 * either point it at a loopback peer or add a player locally. The helpers act on the live
 * singletons, so the ones that use the UI, the loaders or the configuration are for use after
 * launch. Since those singletons outlive a test's fixture object, GameTestTeardown has to drop
 * each one that could carry state into the next test.
 */
#include "GameFixture.h"

#include <chrono>
#include <string>
#include <thread>
#include <typeinfo>

#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "battle/maps/cvCardLayoutData.h"
#include "core/SdkManage.h"
#include "core/UCSdkCallback.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/UserDefault.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltInstance.pb.h"
#include "screens/update/Downloader.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxPlayerServices.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

// What ShutdownGame does, without shutting the protocol library down (other
// tests of the process still use messages) and without deleting the root node
// twice: the director's reset takes the scene and the root node with it.
void GameTest::GameTestTeardown() {
    // Screens go first, while the managers deleted below still exist. The check covers a test
    // whose start failed early, since GoogleTest runs TearDown even then.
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
    kxMainSys::Exit();
    cvLoginSys::Reset();
    // Drops the addresses written by useServer as well, so they do not reach the next test.
    SystemConfig::DeleteInstance();
    SdkManage::ForgetLoginCheck();
    SdkManage::DeleteInst();
    UCSdk::Reset();
    platform::ChannelSdk::Reset();
    platform::AnalyticsKit::Reset();
}

// The condition is tested before each frame and once more after the last: with most = 2 that is up
// to three tests and two frames, and with 0 no frame runs. The default 2000 frames span about 44
// seconds of game time at 1/45 each, but need only some two seconds of sleeping. A frame that does
// not run ends the wait with false at once.
bool GameTest::framesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!frame()) return false;
    }
    return done();
}

eng::Node* GameTest::openScreen(const char* className) {
    // The home screen is opened from its literal layout path, as the main scene does.
    if (std::string(className) == "cvBaseMainViewLayer") return kxMainSys::CreateUI();
    const char* path = cvCcbMgr::mCcbMgr->GetPath(className);
    if (path) return kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER);
    eng::NodeLoader* loader = kxCcbControl::GetLoaderLibrary()->getNodeLoader(className);
    if (!loader) return nullptr;
    // The loader only makes the node, so it is attached to the UI layer here, where findScreen
    // looks.
    eng::Node* screen = loader->createNode(nullptr, nullptr);
    if (screen) kxUIMgr::GetUILayer()->addChild(screen);
    return screen;
}

std::vector<std::string> GameTest::toasts() {
    std::vector<std::string> texts;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
        if (auto* toast = dynamic_cast<kxFlowTipsView*>(child)) texts.push_back(toast->getLabel()->getString());
    }
    return texts;
}

std::string GameTest::settingsFile() {
    std::string content;
    eng::testing::TempFolders::readFile(eng::UserDefault::getFilePath(), content);
    return content;
}

void GameTest::recordChapter(int chapterId) {
    cl::CltChapterUpdate progress;
    cl::ChapterData* zone = progress.add_data();
    zone->set_chapter_id(static_cast<uint32_t>(chapterId));
    zone->set_stars(0);
    zone->set_victory_times(0);
    InstanceSeverData::GetInst()->SetData(progress);
}

void GameAtLoginTest::SetUp() {
    GameTest::SetUp();
    launch();
    ASSERT_TRUE(frame());
    // The store is not among the singletons torn down, so it may still hold an earlier test's
    // values; loading replaces them with this test's settings.
    GameStore::GetInst()->LoadRMS();
    // Comes after launch, which reads the configuration these addresses override.
    useServer(peer.host(), peer.port());
}

void GameTest::useServer(const char* host, int port) {
    SystemConfig* config = SystemConfig::GetInstance();
    config->setLoginIp(host);
    config->setLoginPort(port);
    config->setIp(host);
    config->setPort(port);
    cvLoginSys::mCurrentSelectedSever = 1;
}

std::string resultFrame(int msgCmd, int subCmd, int code, int append1) {
    cl::CltInfoResult info;
    info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
    info.set_sub_cmd(static_cast<uint32_t>(subCmd));
    info.set_result(static_cast<uint32_t>(code));
    // An append1 of 0 is left out of the message rather than sent as an explicit zero.
    if (append1 != 0) info.set_append1(static_cast<uint32_t>(append1));
    return testpeer::encodeFrame(PACKET_ID_INFO_RESULT, info.SerializeAsString());
}

eng::Node* GameTest::findScreen(const std::string& className) {
    // A screen of its own class is told by its type: that of what its loader makes.
    eng::NodeLoader* loader = kxCcbControl::GetLoaderLibrary()->getNodeLoader(className.c_str());
    // The probe is never added to the UI layer, so it cannot be found itself. Without a loader it
    // stays null and the search answers null.
    eng::Node* probe = loader ? loader->createNode(nullptr, nullptr) : nullptr;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
        // Exact types are compared, so a screen of a derived class does not match; the first
        // matching child wins.
        if (probe && typeid(*child) == typeid(*probe)) {
            return static_cast<eng::Node*>(child);
        }
    }
    return nullptr;
}

void GameWithPlayerTest::SetUp() {
    GameTest::SetUp();
    cvLoginSys::mSelRoleId = kRoleId;
    launch();
    ASSERT_TRUE(frame());
    // No server takes part: the player is made locally, after the role was selected, and handed to
    // the actor manager.
    player = kxPlayer::Create();
    kxActorMgr::GetInst()->AddPlayer(player);
}
