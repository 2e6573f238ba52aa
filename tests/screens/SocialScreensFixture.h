#pragma once
// The fixture of the screens of the social side (friends, achievements, mail,
// VIP, missions): the UI scene connected to a loopback game server, a
// logged-in player, screens opened from their bundled layouts, taps at nodes,
// the toasts shown, and a check that nothing wrote an error, assertion or
// layout warning to the log.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"
#include "screens/ConnectedUiTest.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxFlowTipsView.h"

class SocialScreensTest : public ConnectedUiTest {
protected:
    void SetUp() override {
        ConnectedUiTest::SetUp();
        eng::testing::writePng(folders, "img/unpackimg/blank.png", 8, 8);  // the edit boxes' background
        player = kxPlayer::Create();
        kxActorMgr::GetInst()->AddPlayer(player);
    }
    void TearDown() override {
        for (const std::string& line : log.lines()) {
            if (allowErrors) break;
            EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
            EXPECT_EQ(line.find("[ASSERT]"), std::string::npos) << line;
            EXPECT_EQ(line.find("[WARN] layout"), std::string::npos) << line;
        }
        kxActorMgr::DeleteInst();
        ConnectedUiTest::TearDown();
    }

    // Connects without the manager's one-second wait steps: polls the
    // connection every millisecond (at most five seconds), then waits until
    // the server has accepted.
    bool connect() {
        const size_t accepted = peer.connectionCount() + 1;
        if (!kxMsgMgr::ConnectServer(peer.host(), peer.port(), false)) return false;
        for (int ms = 0; ms < 5000 && !kxMsgMgr::IsServerConect(); ++ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return kxMsgMgr::IsServerConect() && peer.waitForConnections(accepted);
    }

    // Opens a screen from the registry's layout of its class, as its openers
    // do, and lets the UI layer sort the touch priorities.
    template <class T>
    T* open(const char* className) {
        T* screen = dynamic_cast<T*>(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath(className), kxUIMgr::LAYOUT_CENTER));
        frame();
        return screen;
    }
    // The open screens of type T, oldest first.
    template <class T>
    static std::vector<T*> openScreens() {
        std::vector<T*> found;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            if (T* screen = dynamic_cast<T*>(child)) found.push_back(screen);
        }
        return found;
    }
    // A tap on the middle of a node, in world points.
    static void tapOn(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        eng::testing::tap(node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
        frame();
    }
    // The first node of that tag below a node, depth first (buttons the
    // screen binds no member for carry a tag in their layout).
    static eng::Node* tagged(eng::Node* node, int tag) {
        if (!node) return nullptr;
        for (eng::Ref* r : *node->getChildren()) {
            eng::Node* child = static_cast<eng::Node*>(r);
            if (child->getTag() == tag) return child;
            if (eng::Node* found = tagged(child, tag)) return found;
        }
        return nullptr;
    }
    // A tap where no button is (the window's corner).
    static void tapOutside() {
        eng::testing::tap(eng::Point(2.0f, 2.0f));
        frame();
    }
    // The texts of the toasts shown now.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (kxFlowTipsView* toast : openScreens<kxFlowTipsView>()) texts.push_back(toast->getLabel()->getString());
        return texts;
    }

    // Opens a screen from a layout file, centred.
    template <class T>
    T* openLayout(const char* path) {
        T* screen = dynamic_cast<T*>(kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER));
        frame();
        return screen;
    }

    eng::testing::LogCapture log;
    bool allowErrors = false;
    kxPlayer* player = nullptr;
};
