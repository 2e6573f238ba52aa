#pragma once
// The friend screens' fixture: the social screens' fixture with the role
// portrait frames in the frame cache, cached player summaries and friends of
// the player, and the friend requests as the server read them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/SpriteFrameCache.h"
#include "engine/testing/SheetBuilder.h"
#include "protos/CltOther.pb.h"
#include "screens/SocialScreensFixture.h"
#include "screens/friends/FriendSystem.h"
#include "state/entity/cvRoleCache.h"
#include "ui/widget/cvRolePortrait.h"

class FriendsTest : public SocialScreensTest {
protected:
    static constexpr const char* kPortraitSheet = "img/ui/test/portraits.plist";

    void SetUp() override {
        SocialScreensTest::SetUp();
        eng::testing::writePng(folders, "img/ui/test/portraits.png", 256, 256);
        eng::testing::SheetBuilder sheet;
        for (int p = 0; p < cvRolePortrait::kCount; ++p) sheet.frame(cvRolePortrait::FrameName(p), eng::Rect(0, 0, 40, 40));
        folders.writeResource(kPortraitSheet, sheet.plist());
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortraitSheet);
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
};
