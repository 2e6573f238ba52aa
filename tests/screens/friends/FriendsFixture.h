#pragma once
// The friend screens' fixture: the UI scene connected to a loopback game
// server, a logged-in player with cached player summaries and friends, the
// role portrait frames in the frame cache, screens opened from their bundled
// layouts, taps at nodes, the toasts shown, the friend requests as the server
// read them, and a check that nothing wrote an error, assertion or layout
// warning to the log.
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "core/entity/cvRoleCache.h"
#include "core/entity/kxPlayer.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltOther.pb.h"
#include "screens/ConnectedUiTest.h"
#include "screens/friends/FriendSystem.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxFlowTipsView.h"
#include "ui/widget/cvRolePortrait.h"

class FriendsTest : public ConnectedUiTest {
protected:
    static constexpr const char* kPortraitSheet = "img/ui/test/portraits.plist";

    void SetUp() override {
        ConnectedUiTest::SetUp();
        eng::testing::writePng(folders, "img/unpackimg/blank.png", 8, 8);  // the edit boxes' background
        eng::testing::writePng(folders, "img/ui/test/portraits.png", 256, 256);
        eng::testing::SheetBuilder sheet;
        for (int p = 0; p < cvRolePortrait::kCount; ++p) sheet.frame(cvRolePortrait::FrameName(p), eng::Rect(0, 0, 40, 40));
        folders.writeResource(kPortraitSheet, sheet.plist());
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortraitSheet);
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

    // A cached summary of another player.
    cvRoleCache* summary(int roleId, const std::string& name, int portrait, int level, int fight, int online) {
        cvRoleCache* cache = cvRoleCache::Create();
        cache->setRoleId(roleId);
        cache->setName(name);
        cache->setPortrait(portrait);
        cache->setLevel(level);
        cache->setFight(fight);
        cache->setOnline(online);
        player->UpdateRoleCache(cache);
        return cache;
    }
    // The friend update of the server, as the response dispatch applies it.
    void friendUpdate(std::initializer_list<uint32_t> added, std::initializer_list<uint32_t> deleted = {}) {
        cl::CltFriendUpdate update;
        for (uint32_t id : added) update.mutable_friend_add()->add_role_id_list(id);
        for (uint32_t id : deleted) update.mutable_friend_del()->add_role_id_list(id);
        player->ParseCltUint32List(update);
    }
    static cl::CltUint32List listOf(std::initializer_list<uint32_t> ids) {
        cl::CltUint32List list;
        for (uint32_t id : ids) list.add_role_id_list(id);
        return list;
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

    // The friend request of the next frame the server read.
    cl::CltFriendQue nextRequest() {
        cl::CltFriendQue request;
        EXPECT_TRUE(request.ParseFromString(nextBody(1140)));
        return request;
    }
    // Nothing was sent since the last frame read: the next frame the server
    // reads is a marker request sent now.
    void expectNothingSent() {
        ASSERT_TRUE(FriendSystemMarker());
        const cl::CltFriendQue marker = nextRequest();
        EXPECT_EQ(marker.sub_cmd(), cl::FRIEND_TYPE_ADD);
        EXPECT_EQ(marker.role_id(), kMarkerRoleId);
    }
    static bool FriendSystemMarker() {
        return FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, static_cast<int>(kMarkerRoleId));
    }

    static constexpr uint32_t kMarkerRoleId = 424242;

    eng::testing::LogCapture log;
    bool allowErrors = false;
    kxPlayer* player = nullptr;
};
