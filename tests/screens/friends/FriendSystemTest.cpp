// The friend facade: its three requests as the game server reads them, and
// the role-id replies handed to the friend screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protos/CltInfoResult.pb.h"
#include "protos/CltOther.pb.h"
#include "screens/ConnectedUiTest.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvAddFriendLayer.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "ui/cvCcbMgr.h"

namespace {

class FriendSystemTest : public ConnectedUiTest {
protected:
    static void open(const char* className) {
        ASSERT_NE(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath(className), kxUIMgr::LAYOUT_CENTER), nullptr);
    }
    static cl::CltUint32List listOf(std::vector<uint32_t> ids) {
        cl::CltUint32List list;
        for (uint32_t id : ids) list.add_role_id_list(id);
        return list;
    }
    // The friend request of the next frame the peer read.
    cl::CltFriendQue nextRequest() {
        cl::CltFriendQue request;
        EXPECT_TRUE(request.ParseFromString(nextBody(1140)));
        return request;
    }
};

TEST_F(FriendSystemTest, RequestsCarryTheFieldsOfTheirForm) {
    ASSERT_TRUE(connect());

    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_DEL, 42));
    cl::CltFriendQue request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_DEL);
    EXPECT_TRUE(request.has_role_id());
    EXPECT_EQ(request.role_id(), 42u);

    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_SEEK, 0));
    request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_SEEK);
    EXPECT_FALSE(request.has_role_id());

    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueByName(cl::FRIEND_TYPE_FIND1, "Ann"));
    request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_FIND1);
    EXPECT_EQ(request.role_name(), "Ann");

    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueByRoleIdList(cl::FRIEND_TYPE_INVITE2, {7, 5}));
    request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_INVITE2);
    ASSERT_TRUE(request.has_role_list());
    EXPECT_EQ(std::vector<uint32_t>(request.role_list().role_id_list().begin(), request.role_list().role_id_list().end()),
              (std::vector<uint32_t>{7, 5}));

    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueByRoleIdList(cl::FRIEND_TYPE_INVITE2, {}));
    EXPECT_FALSE(nextRequest().has_role_list());
}

TEST_F(FriendSystemTest, AnInvalidFormOrADisconnectedClientSendsNothingAndStillAnswersTrue) {
    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 3));
    ASSERT_TRUE(connect());
    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueById(99, 3));
    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueByName(cl::FRIEND_TYPE_FIND1, nullptr));
    // The next frame the peer reads is the one sent after them.
    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 4));
    EXPECT_EQ(nextRequest().role_id(), 4u);
}

TEST_F(FriendSystemTest, EachRoleFoundOpensAFoundPlayerPopup) {
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForFind(listOf({11, 12})));
    unsigned popups = 0;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) popups += dynamic_cast<cvAddFriendLayer*>(child) ? 1 : 0;
    EXPECT_EQ(popups, 2u);
    EXPECT_EQ(PlaceholderCallCount("cvAddFriendLayer::ShowData"), 2);
}

TEST_F(FriendSystemTest, RecommendedPlayersGoToTheOpenFinderOnly) {
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForSeek(listOf({3, 1, 2})));
    EXPECT_EQ(PlaceholderCallCount("cvChatFindLayer::UpdateSeekFriends"), 0);

    open("cvChatFindLayer");
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForSeek(listOf({3, 1, 2})));
    ASSERT_NE(kxUIMgr::FindUI<cvChatFindLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvChatFindLayer>()->getVecSeekFriends(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(PlaceholderCallCount("cvChatFindLayer::UpdateSeekFriends"), 1);
}

TEST_F(FriendSystemTest, TheFriendListRefreshesOnlyWhenOpen) {
    FriendSystem::RefreFriendUI();
    EXPECT_EQ(PlaceholderCallCount("cvChatLayer::RefreshFriendList"), 0);
    open("cvChatLayer");
    FriendSystem::RefreFriendUI();
    EXPECT_EQ(PlaceholderCallCount("cvChatLayer::RefreshFriendList"), 1);
}

}  // namespace
