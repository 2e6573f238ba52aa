#pragma once
// The scene of the account screens: the UI test scene with the message
// manager's peer as server 1 (login and game address), the bundled server,
// name, birth, pet and dialog tables, an empty settings store, and the
// channel SDK and analytics kit stand-ins reset. The screens are driven as a
// person would: taps on their buttons and text typed into their boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config/GameStore.h"
#include "base/config/SystemConfig.h"
#include "base/table/CXmlReader.h"
#include "core/ChannelSettings.h"
#include "core/SdkManage.h"
#include "core/ServerInfo.h"
#include "core/UCSdkCallback.h"
#include "core/cvLoginSys.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/NodeSearch.h"
#include "engine/testing/TouchInjector.h"
#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"
#include "platform/JavaBridge.h"
#include "screens/ConnectedUiTest.h"
#include "screens/account/cvAccountScreens.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"

class AccountScreensTest : public ConnectedUiTest {
protected:
    void SetUp() override {
        ConnectedUiTest::SetUp();
        GameStore::GetInst()->LoadRMS();
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadServerlist();
        tables->ReadActorName();
        tables->ReadBirth();
        tables->ReadPet();
        tables->ReadDialog();
        cvLoginSys::Reset();
        cvLoginSys::initSeverList();
        pointAtPeer(1);
        platform::ChannelSdk::Reset();
        platform::AnalyticsKit::Reset();
        UCSdk::Reset();
        SdkManage::ForgetLoginCheck();
        ChannelSettings::Restore();
    }
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        SdkManage::DeleteInst();
        platform::JavaBridge::UnregisterAll();
        ChannelSettings::Restore();
        SystemConfig::DeleteInstance();
        GuideManager::DeleteInst();
        cvLoginSys::Reset();
        ConnectedUiTest::TearDown();
    }

    // Server `id` of the list answers at the peer.
    void pointAtPeer(int id) {
        ServerInfo* server = cvLoginSys::GetServerInfoById(id);
        ASSERT_NE(server, nullptr);
        server->setLoginIp(peer.host());
        server->setLoginPort(peer.port());
        server->setServerIp(peer.host());
        server->setServerPort(peer.port());
    }

    // Opens a screen by its class name and lets two frames pass (the UI layer
    // orders the touches of a new screen in the frame after it opened).
    template <class T>
    T* openOnly(const char* className) {
        T* screen = dynamic_cast<T*>(cvAccountScreens::OpenByClassName(className));
        settle();
        return screen;
    }
    // The same, and the story dialog the screen opens over itself (the
    // bundled name and first-pet screens' dialogs) is skipped, as a player
    // taps its skip button before using the screen.
    template <class T>
    T* open(const char* className) {
        T* screen = openOnly<T>(className);
        if (cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>()) {
            EXPECT_TRUE(eng::testing::tapMenuItem(dialog, eng::menuSelector(&cvDialogCreater::OnBtnClick)));
            settle();
        }
        return screen;
    }
    static void settle() {
        frame();
        frame();
    }
    // A finger on the screen's button bound to the selector.
    template <class T>
    static bool press(T* screen, const char* selector) {
        return screen && eng::testing::tapMenuItem(screen, screen->resolveMenuSelector(screen, selector));
    }
    static bool fill(eng::EditBox* box, const std::string& text) { return eng::testing::fillBox(box, text); }

    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* toast = dynamic_cast<kxFlowTipsView*>(child)) texts.push_back(toast->getLabel()->getString());
        }
        return texts;
    }
    static bool masked() { return kxUIMgr::FindUI<kxLoadingControl>() != nullptr; }
};
