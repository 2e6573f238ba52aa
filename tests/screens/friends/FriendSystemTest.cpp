// The friend facade: its requests as the game server reads them, what a
// request that cannot go does, the role-id replies handed to the friend
// screens and the home screen, the server-framework operations and the
// framework friend record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "screens/friends/FriendObject.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvAddFriendLayer.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/friends/cvFIndFriendItemLayer.h"
#include "screens/friends/FriendsFixture.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "svcommon/protos/character_property_info.pb.h"
#include "svcommon/protos/friend_operation.pb.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"

namespace {

// Calls the facade directly, mostly without taps. Requests are checked by what the loopback server
// reads, replies by the popups, rows, counters and player data they change. Tests that expect
// requests, or expect none, connect first; replies need no connection.
class FriendSystemTest : public FriendsTest {
protected:
    // Copies the repeated field into a vector that can be compared with an expected list. An
    // absent list and an empty one both come out empty here, so the caller checks has_role_list as
    // well.
    static std::vector<uint32_t> idsOf(const cl::CltFriendQue& request) {
        return std::vector<uint32_t>(request.role_list().role_id_list().begin(), request.role_list().role_id_list().end());
    }
};

// Which fields each FRIEND_TYPE sends, with the optional ones left out when empty.
TEST_F(FriendSystemTest, EveryFriendTypeSendsItsFieldsAndLeavesEmptyOnesOut) {
    ASSERT_TRUE(connect());
    // One request and the fields the server should find in it. For a field that is left out, the
    // expected value is the protobuf default, 0 or an empty string.
    struct Case {
        int subCmd;
        // Held as a function so that each request is sent inside the loop, right before it is
        // read.
        std::function<bool()> send;
        bool hasRoleId;
        uint32_t roleId;
        std::string name;
        std::vector<uint32_t> list;
        bool hasList;
    };
    // SEEK is given role id 0 and must leave the field out. INVITE2 appears twice: {7, 5} must
    // arrive in that order, and an empty list must leave role_list out altogether.
    const std::vector<Case> cases = {
        {cl::FRIEND_TYPE_SEEK, [] { return FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_SEEK, 0); }, false, 0,
         "", {}, false},
        {cl::FRIEND_TYPE_DEL, [] { return FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_DEL, 42); }, true, 42,
         "", {}, false},
        {cl::FRIEND_TYPE_ADD, [] { return FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 7); }, true, 7,
         "", {}, false},
        {cl::FRIEND_TYPE_FIND1,
         [] { return FriendSystem::OnRequestCltFriendQueByName(cl::FRIEND_TYPE_FIND1, "Ann"); }, false, 0, "Ann", {},
         false},
        {cl::FRIEND_TYPE_FIND2, [] { return FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_FIND2, 5); }, true,
         5, "", {}, false},
        {cl::FRIEND_TYPE_INVITE1, [] { return FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_INVITE1, 9); },
         true, 9, "", {}, false},
        {cl::FRIEND_TYPE_INVITE2,
         [] { return FriendSystem::OnRequestCltFriendQueByRoleIdList(cl::FRIEND_TYPE_INVITE2, {7, 5}); }, false, 0, "",
         {7, 5}, true},
        {cl::FRIEND_TYPE_INVITE2,
         [] { return FriendSystem::OnRequestCltFriendQueByRoleIdList(cl::FRIEND_TYPE_INVITE2, {}); }, false, 0, "", {},
         false},
    };
    for (const Case& c : cases) {
        // Names the sub command in a failure; the two INVITE2 cases share one number and differ in
        // their lists.
        SCOPED_TRACE(c.subCmd);
        EXPECT_TRUE(c.send());
        const cl::CltFriendQue request = nextRequest();
        EXPECT_EQ(request.sub_cmd(), c.subCmd);
        // Presence and value are checked separately, because an unset field reads as 0 and would
        // look the same as a 0 that was sent.
        EXPECT_EQ(request.has_role_id(), c.hasRoleId);
        EXPECT_EQ(request.role_id(), c.roleId);
        EXPECT_EQ(request.has_role_name(), !c.name.empty());
        EXPECT_EQ(request.role_name(), c.name);
        EXPECT_EQ(request.has_role_list(), c.hasList);
        EXPECT_EQ(idsOf(request), c.list);
    }
}

TEST_F(FriendSystemTest, ARequestThatCannotGoAnswersFalseAndRemovesTheLoadingMask) {
    allowErrors = true;  // the invalid form is logged
    // The mask is up before the request, as while waiting for an answer. A request that fails will
    // get no answer to take it down, so the failure itself has to remove it.
    kxLoadingControl::CreateMask();
    ASSERT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_FALSE(FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 3));  // not connected
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);

    // Connected from here on, so the next two refusals come from the arguments and not from a
    // missing connection.
    ASSERT_TRUE(connect());
    kxLoadingControl::CreateMask();
    EXPECT_FALSE(FriendSystem::OnRequestCltFriendQueById(99, 3));  // no such FRIEND_TYPE
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    // A null name is refused before anything is sent.
    EXPECT_FALSE(FriendSystem::OnRequestCltFriendQueByName(cl::FRIEND_TYPE_FIND1, nullptr));
    expectNothingSent();

    kxLoadingControl::CreateMask();
    EXPECT_TRUE(FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 4));  // a sent request keeps the mask
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(nextRequest().role_id(), 4u);
    // No reply comes in this test, so the mask is taken down by hand; it is held in a static
    // pointer and would outlive the test.
    kxLoadingControl::RemoveMask();
}

TEST_F(FriendSystemTest, TheFindReplyOpensOnePopupPerNewIdAndAtMostAHandful) {
    // An empty reply counts as handled: it answers true and opens nothing.
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForFind(listOf({})));
    EXPECT_TRUE(openScreens<cvAddFriendLayer>().empty());

    // Role 11 comes twice in one reply and still gets a single popup.
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForFind(listOf({11, 12, 11})));
    std::vector<int> shown;
    for (cvAddFriendLayer* popup : openScreens<cvAddFriendLayer>()) shown.push_back(popup->getRoleId());
    EXPECT_EQ(shown, (std::vector<int>{11, 12}));

    // An id already shown opens nothing more; a long reply stops at five popups.
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForFind(listOf({12, 13, 14, 15, 16, 17, 18})));
    // Emptied first, since the loop collects all open popups again, including the two from the
    // first reply.
    shown.clear();
    for (cvAddFriendLayer* popup : openScreens<cvAddFriendLayer>()) shown.push_back(popup->getRoleId());
    // Role 12 is already shown and is skipped; 13, 14 and 15 bring the two open popups to five,
    // and 16 to 18 are dropped.
    EXPECT_EQ(shown, (std::vector<int>{11, 12, 13, 14, 15}));
}

TEST_F(FriendSystemTest, RecommendedPlayersGoToTheOpenFinderOnly) {
    // The call answers true although no finder takes the ids, and the finder opened next starts
    // with an empty list, so nothing was kept for it.
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForSeek(listOf({3, 1, 2})));  // closed: dropped
    cvChatFindLayer* finder = open<cvChatFindLayer>("cvChatFindLayer");
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->getVecSeekFriends().empty());
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForSeek(listOf({3, 1, 2})));
    // The ids keep the order of the reply and are not sorted.
    EXPECT_EQ(finder->getVecSeekFriends(), (std::vector<int>{3, 1, 2}));
    // Three ids fill rows 0 to 2, and the fourth row stays hidden.
    EXPECT_TRUE(finder->mCcbUser[2]->isVisible());
    EXPECT_FALSE(finder->mCcbUser[3]->isVisible());
}

TEST_F(FriendSystemTest, InvitationsArePendingOnceAndCountedOnTheOpenHomeScreen) {
    // Role 6 is named twice but is pending once. The invitations are stored with the player, so
    // they are not lost while no home screen is open.
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForInvite(listOf({6, 8, 6})));  // no home screen open
    EXPECT_EQ(player->getOffLineFriends(), (std::vector<int>{6, 8}));

    auto* home = dynamic_cast<cvBaseMainViewLayer*>(kxUIMgr::CreateUI(kxMainSys::kHomeLayout, kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->mTextOffline, nullptr);
    // The home screen was created after the invitations came, so it takes its count from the
    // player when it opens.
    EXPECT_EQ(home->mTextOffline->getString(), "2");
    // Role 8 is already pending and only 9 is new, so the counter goes from 2 to 3, this time on a
    // screen that was already open.
    EXPECT_TRUE(FriendSystem::OnResponseCltUint32ListForInvite(listOf({8, 9})));
    EXPECT_EQ(player->getOffLineFriends(), (std::vector<int>{6, 8, 9}));
    EXPECT_EQ(home->mTextOffline->getString(), "3");
}

TEST_F(FriendSystemTest, TheFriendListRefreshesOnlyWhenOpen) {
    friendUpdate({4});
    FriendSystem::RefreFriendUI();  // nothing open: nothing happens
    cvChatLayer* list = open<cvChatLayer>("cvChatLayer");
    ASSERT_NE(list, nullptr);
    friendUpdate({5});
    // The open list works on its own copy of the ids, which still holds only friend 4 after the
    // update.
    EXPECT_EQ(list->getFriendIds(), (std::vector<int>{4}));
    FriendSystem::RefreFriendUI();
    EXPECT_EQ(list->getFriendIds(), (std::vector<int>{4, 5}));
}

TEST_F(FriendSystemTest, FrameworkRequestsSendNothingAndAnswerTrue) {
    // Connected on purpose: otherwise expectNothingSent at the end would also pass for operations
    // that tried to send and could not.
    ASSERT_TRUE(connect());
    EXPECT_TRUE(FriendSystem::GetFriendListRequest(0, 20));
    EXPECT_TRUE(FriendSystem::GetAroundListRequest(0, 20));
    EXPECT_TRUE(FriendSystem::GetBlackListRequest(0, 20));
    EXPECT_TRUE(FriendSystem::GetContactsListRequest(0, 20));
    EXPECT_TRUE(FriendSystem::AddFriendRequest(3));
    EXPECT_TRUE(FriendSystem::DeleteFriendRequest(3));
    EXPECT_TRUE(FriendSystem::AddBlackRequest(3));
    EXPECT_TRUE(FriendSystem::DeleteBlackRequest(3));
    EXPECT_TRUE(FriendSystem::CharacterCommonInfoRequest(3));
    EXPECT_TRUE(FriendSystem::SavePersonalRemarkRequest("hi"));
    // Runs through the relation types 0 to 4 by number; each must answer true.
    for (int type = 0; type <= 4; ++type) {
        EXPECT_TRUE(FriendSystem::GetRelationPlayerList(static_cast<RelationShipType>(type), 1, 10));
    }
    EXPECT_TRUE(FriendSystem::FindCharacterRequest("Ann"));
    // Checked before the empty name is tried, so the toast found afterwards can only come from
    // that call.
    EXPECT_TRUE(toasts().empty());
    // An empty name is the one input in this test that is refused, with a toast asking for text.
    EXPECT_FALSE(FriendSystem::FindCharacterRequest(""));
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("UI_Friend_PleaseInput")}));
    expectNothingSent();
}

TEST_F(FriendSystemTest, FrameworkResponsesShowTheirTextsAndStoreTheRemark) {
    solvane::AddFriendResponse added;
    // On a failure the toast is the message carried by the response; on success it is a fixed text
    // from the UI strings.
    added.set_result(solvane::kErrorCharacterOffline);
    added.set_error_message("offline");
    EXPECT_FALSE(FriendSystem::AddFriendResponse(added));
    added.set_result(solvane::kOperationOK);
    EXPECT_TRUE(FriendSystem::AddFriendResponse(added));
    solvane::DeleteFriendResponse deleted;
    deleted.set_result(solvane::kOperationOK);
    EXPECT_TRUE(FriendSystem::DeleteFriendResponse(deleted));
    solvane::DeleteBlackResponse unblocked;
    unblocked.set_result(solvane::kOperationOK);
    EXPECT_TRUE(FriendSystem::DeleteBlackResponse(unblocked));
    solvane::AddBlackResponse blocked;
    blocked.set_result(solvane::kOperationOK);
    // Blocking a player succeeds without a toast, so the five responses so far that answer add,
    // delete and block requests leave four toasts.
    EXPECT_TRUE(FriendSystem::AddBlackResponse(blocked));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"offline", UiText("UI_Friend_AddFriendOK"),
                                                  UiText("UI_Friend_DeleteFriendOK"),
                                                  UiText("UI_Friend_DeleteBalckOK")}));

    solvane::SavePersonalRemarkResponse remark;
    remark.set_result(solvane::kOperationOK);
    remark.set_personal_remark("Hello there");
    EXPECT_TRUE(FriendSystem::SavePersonalRemarkResponse(remark));
    EXPECT_EQ(player->getPersonalRemark(), "Hello there");
    // A failed save may still carry a remark. It must not replace the one stored by the successful
    // save before it.
    remark.set_result(solvane::kErrorCharacterOffline);
    remark.set_personal_remark("ignored");
    EXPECT_FALSE(FriendSystem::SavePersonalRemarkResponse(remark));
    EXPECT_EQ(player->getPersonalRemark(), "Hello there");

    solvane::GetFriendListResponse friends;
    friends.set_result(solvane::kOperationOK);
    friends.add_friend_list()->set_role_id(3);
    EXPECT_TRUE(FriendSystem::GetFriendListResponse(friends));
    solvane::GetBlackListResponse black;
    black.set_result(solvane::kErrorCharacterOffline);
    EXPECT_FALSE(FriendSystem::GetBlackListResponse(black));
    // An empty response of this kind answers true, unlike those in the next test, where a missing
    // result is a failure.
    EXPECT_TRUE(FriendSystem::OnGetCharacterCommonInfoResponse(solvane::GetCharacterCommonInfoResponse()));
}

TEST_F(FriendSystemTest, AFrameworkResponseWithoutAResultIsAFailure) {
    // Each of these responses logs an error, which the fixture is told to expect.
    allowErrors = true;
    EXPECT_FALSE(FriendSystem::AddFriendResponse(solvane::AddFriendResponse()));
    EXPECT_FALSE(FriendSystem::DeleteFriendResponse(solvane::DeleteFriendResponse()));
    EXPECT_FALSE(FriendSystem::AddBlackResponse(solvane::AddBlackResponse()));
    EXPECT_FALSE(FriendSystem::DeleteBlackResponse(solvane::DeleteBlackResponse()));
    EXPECT_FALSE(FriendSystem::GetFriendListResponse(solvane::GetFriendListResponse()));
    EXPECT_FALSE(FriendSystem::FindCharacterResponse(solvane::FindCharacterResponse()));
    solvane::SavePersonalRemarkResponse remark;
    // The remark is set but the result is not, so the text must not reach the player.
    remark.set_personal_remark("never set");
    EXPECT_FALSE(FriendSystem::SavePersonalRemarkResponse(remark));
    EXPECT_NE(player->getPersonalRemark(), "never set");
    EXPECT_TRUE(toasts().empty());
    // Six empty responses and the remark without a result make seven log entries, one for each
    // call.
    EXPECT_EQ(log.count("without a result: taken as a failure"), 7u);
}

TEST_F(FriendSystemTest, AFindCharacterReplyWithoutAPlayerSaysSo) {
    solvane::FindCharacterResponse found;
    found.set_result(solvane::kOperationOK);
    // Writing through mutable_friend_info also makes the sub-message present, and that presence is
    // what separates this reply from the next.
    found.mutable_friend_info()->set_role_id(3);
    EXPECT_TRUE(FriendSystem::FindCharacterResponse(found));
    EXPECT_TRUE(toasts().empty());
    // Clearing removes the sub-message while the result stays kOperationOK. The search itself
    // worked, so the answer is still true, and the toast says that no player was found.
    found.clear_friend_info();
    EXPECT_TRUE(FriendSystem::FindCharacterResponse(found));
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("UI_Friend_CannotFindPlayer")}));
}

TEST_F(FriendSystemTest, TheFrameworkRecordCopiesItsFiveFields) {
    solvane::FriendInfo info;
    info.set_role_id(77);
    info.set_role_name("Bo");
    info.set_level(12);
    info.set_head_pic("head_3");
    info.set_fight_point(900);
    info.set_is_online(true);
    info.set_content("Out fishing");
    FriendObject* record = FriendObject::create();
    record->setProtoFriend(info);
    // Five of the seven values set above are read back: role_id comes out as the player id and
    // content as the signature, while the fight point and the online flag are not looked at.
    EXPECT_EQ(record->GetPlayerId(), 77);
    EXPECT_EQ(record->GetName(), "Bo");
    EXPECT_EQ(record->GetLevel(), 12);
    EXPECT_EQ(record->GetHeadPic(), "head_3");
    EXPECT_EQ(record->GetSignature(), "Out fishing");
}

}  // namespace
