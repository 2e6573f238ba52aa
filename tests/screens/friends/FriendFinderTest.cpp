// The friend finder and the found-player popup, opened from their bundled
// layouts and driven by taps and typed text against a loopback game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/Keyboard.h"
#include "screens/friends/FriendsFixture.h"
#include "screens/friends/cvAddFriendLayer.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvFIndFriendItemLayer.h"
#include "ui/UiText.h"

namespace {

// Drives the finder through its buttons and boxes and reads the requests that reach the loopback
// server. openFinder uses up the request sent on opening, so a later nextRequest or
// expectNothingSent concerns just what the test itself did. Recommendation replies are handed
// straight to FriendSystem, with no message from the server.
class FriendFinderTest : public FriendsTest {
protected:
    // Opens the finder connected; its opening asks for recommendations.
    cvChatFindLayer* openFinder() {
        // Connecting comes first because the finder sends its SEEK while it opens, and a request
        // without a connection is not sent.
        EXPECT_TRUE(connect());
        cvChatFindLayer* finder = open<cvChatFindLayer>("cvChatFindLayer");
        EXPECT_NE(finder, nullptr);
        // Left unread, this request would be the one the first nextRequest of a test gets.
        const cl::CltFriendQue seek = nextRequest();
        EXPECT_EQ(seek.sub_cmd(), cl::FRIEND_TYPE_SEEK);
        EXPECT_FALSE(seek.has_role_id());
        return finder;
    }
    // Return has to follow the text: ending the edit is what makes the finder, as the box's
    // delegate, copy the text to its label and choose the search mode. The function returns void
    // because ASSERT_TRUE needs it, and a failure here leaves this helper, not the test that
    // called it.
    static void type(eng::EditBox* box, const std::string& text) {
        ASSERT_TRUE(eng::testing::typeText(box, text));
        ASSERT_TRUE(eng::testing::pressReturn());
    }
    // The recommendations tab with the reply's ids.
    void recommend(cvChatFindLayer* finder, std::initializer_list<uint32_t> ids) {
        tapOn(finder->mBtnTuijianFriend);
        FriendSystem::OnResponseCltUint32ListForSeek(listOf(ids));
    }
    // Gives one entry for each row in mCcbUser, shown or not, so the expected vectors hold four
    // values however many players were recommended.
    static std::vector<bool> visibleRows(cvChatFindLayer* finder) {
        std::vector<bool> shown;
        for (cvFIndFriendItemLayer* row : finder->mCcbUser) shown.push_back(row->isVisible());
        return shown;
    }
};

TEST_F(FriendFinderTest, OpensOnTheSearchTabWithTwoSevenCharacterBoxes) {
    cvChatFindLayer* finder = openFinder();
    // The button of the open tab is disabled and drawn selected; the taps below show both states
    // moving to the other button.
    EXPECT_FALSE(finder->mBtnFindUser->isEnabled());
    EXPECT_TRUE(finder->mBtnFindUser->isSelected());
    EXPECT_EQ(finder->getSearchMode(), cvChatFindLayer::SEARCH_NONE);
    EXPECT_EQ(visibleRows(finder), (std::vector<bool>{false, false, false, false}));
    for (eng::EditBox* box : {finder->getNameBox(), finder->getIdBox()}) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMaxLength(), 7);
        EXPECT_EQ(box->getText(), "");
        EXPECT_EQ(box->getPlaceHolder(), "");
        EXPECT_EQ(box->getFontColor(), eng::Color3B(0, 0, 0));
        EXPECT_EQ(box->getDelegate(), finder);
    }
    // Nine letters typed into a box of seven leave "Alexand". The label keeps the text and the box
    // is emptied for the next edit.
    type(finder->getNameBox(), "Alexandra");
    EXPECT_EQ(finder->mLabUserFind->getString(), "Alexand");
    EXPECT_EQ(finder->getNameBox()->getText(), "");

    tapOn(finder->mBtnTuijianFriend);
    EXPECT_TRUE(finder->mBtnFindUser->isEnabled());
    EXPECT_FALSE(finder->mBtnTuijianFriend->isEnabled());
    EXPECT_TRUE(finder->mBtnTuijianFriend->isSelected());
    EXPECT_FALSE(finder->mNodeFind->isVisible());
    EXPECT_TRUE(finder->mNodeTuijianFriend->isVisible());
    tapOn(finder->mBtnFindUser);
    EXPECT_TRUE(finder->mNodeFind->isVisible());
    EXPECT_FALSE(finder->mNodeTuijianFriend->isVisible());
    tapOutside();  // the finder closes only by its button
    EXPECT_EQ(kxUIMgr::FindUI<cvChatFindLayer>(), finder);
    tapOn(finder->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvChatFindLayer>(), nullptr);
}

TEST_F(FriendFinderTest, SearchesByTheBoxReturnedLast) {
    cvChatFindLayer* finder = openFinder();
    tapOn(finder->mBtnFindFriend);  // no search chosen yet
    expectNothingSent();

    // Return in the name box sets the mode, and the search button then sends the name as a FIND1.
    type(finder->getNameBox(), "Ann");
    EXPECT_EQ(finder->getSearchMode(), cvChatFindLayer::SEARCH_BY_NAME);
    tapOn(finder->mBtnFindFriend);
    cl::CltFriendQue request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_FIND1);
    EXPECT_EQ(request.role_name(), "Ann");

    // The id players see is the role id plus 10000, so 10005 goes out as role 5. Using the id box
    // also drops the name typed before, so one search never mixes the two.
    type(finder->getIdBox(), "10005");  // the id players see: role 5
    EXPECT_EQ(finder->mLabUserFind->getString(), "");  // the name must be typed again
    EXPECT_EQ(finder->getSearchMode(), cvChatFindLayer::SEARCH_BY_ID);
    tapOn(finder->mBtnFindFriend);
    request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_FIND2);
    EXPECT_EQ(request.role_id(), 5u);

    // Beginning to edit a box empties its label.
    ASSERT_TRUE(finder->getIdBox()->openKeyboard());
    EXPECT_EQ(finder->mLabIDFind->getString(), "");
    // Return with nothing typed leaves the id label empty. That case stays silent, unlike "abc" in
    // the next test, which brings a toast.
    eng::testing::pressReturn();
    tapOn(finder->mBtnFindFriend);  // an empty id sends nothing and says nothing
    expectNothingSent();
    EXPECT_TRUE(toasts().empty());
}

TEST_F(FriendFinderTest, TypedIdsAreReadFromTheirLeadingDigits) {
    struct Case {
        const char* typed;
        int roleId;  // 0: no id, a toast instead of a search
    };
    // Reading stops at the first character that is not a digit, so "12ab" gives 12; a leading
    // space or plus sign is accepted. Numbers below 10000 are taken as role ids, larger ones lose
    // 10000: 10012 gives 12, and 10000 gives 0, which is no id. Negative numbers and one too long
    // for an int also give 0.
    for (const Case& c : std::vector<Case>{{"12ab", 12}, {"+12", 12}, {"9999", 9999}, {"10000", 0}, {"10012", 12},
                                           {"ab", 0}, {"0", 0}, {"-5", 0}, {" 42", 42}, {"99999999999", 0}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(cvChatFindLayer::RoleIdOfTypedId(c.typed), c.roleId);
    }
    cvChatFindLayer* finder = openFinder();
    type(finder->getIdBox(), "abc");
    tapOn(finder->mBtnFindFriend);
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("UI_Friend_InvalidId")}));
    expectNothingSent();
}

TEST_F(FriendFinderTest, RowsFollowTheFirstFourRecommendations) {
    // The values after the name are the portrait, the level, the number shown in mLabZhanli and
    // the online flag. Role 31 alone gets a summary here.
    summary(31, "Dee", 3, 12, 0, 1);
    cvChatFindLayer* finder = openFinder();
    // Six ids meet four rows: 31 to 34 are shown, 35 and 36 get no row.
    recommend(finder, {31, 32, 33, 34, 35, 36});
    EXPECT_EQ(visibleRows(finder), (std::vector<bool>{true, true, true, true}));
    // The pointer is kept for the second reply, where the same row object must show role 40 and
    // nothing of Dee.
    cvFIndFriendItemLayer* dee = finder->mCcbUser[0];
    EXPECT_EQ(dee->getRoleId(), 31);
    EXPECT_EQ(dee->mLabFriendName->getString(), "Dee");
    EXPECT_EQ(dee->mLabFriendLv->getString(), "12");
    EXPECT_TRUE(dee->mSprFriendIcon->isVisible());
    EXPECT_FALSE(dee->mSprSelect->isVisible());
    EXPECT_EQ(finder->mCcbUser[3]->getRoleId(), 34);

    // A new reply reuses the rows: the first now shows a player without a summary.
    recommend(finder, {40, 41});
    EXPECT_EQ(visibleRows(finder), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(dee->getRoleId(), 40);
    EXPECT_EQ(dee->mLabFriendName->getString(), "");
    EXPECT_EQ(dee->mLabFriendLv->getString(), "");
    // Without a summary there is no portrait to set, so the icon is hidden; otherwise Dee's
    // picture would stand beside role 40.
    EXPECT_FALSE(dee->mSprFriendIcon->isVisible());
}

TEST_F(FriendFinderTest, CheckAllAndSingleTicksDecideWhoIsInvited) {
    cvChatFindLayer* finder = openFinder();
    // Role 35 is in the reply but has no row, so it cannot be ticked and must be absent from the
    // invitation below.
    recommend(finder, {31, 32, 33, 34, 35});
    tapOn(finder->mBtnApplyfor);  // nobody ticked
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("UI_Seek_Friend_Not_Enough")}));
    expectNothingSent();

    tapOn(finder->mBtnAllSelect);
    EXPECT_TRUE(finder->isAllSelected());
    EXPECT_TRUE(finder->mBtnAllSelect->isSelected());
    for (cvFIndFriendItemLayer* row : finder->mCcbUser) EXPECT_TRUE(row->mSprSelect->isVisible());
    tapOn(finder->mCcbUser[1]->mBtnClick);  // untick one
    EXPECT_FALSE(finder->mCcbUser[1]->getIsSelect());
    EXPECT_FALSE(finder->mCcbUser[1]->mSprSelect->isVisible());

    tapOn(finder->mBtnApplyfor);
    cl::CltFriendQue request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_INVITE2);
    // The ids go out in row order: 32 was unticked and 35 was never shown, which leaves 31, 33 and
    // 34.
    EXPECT_EQ(std::vector<uint32_t>(request.role_list().role_id_list().begin(), request.role_list().role_id_list().end()),
              (std::vector<uint32_t>{31, 33, 34}));
    // Sending hides the rows but keeps the five recommended ids and leaves the finder open.
    EXPECT_EQ(visibleRows(finder), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(finder->getVecSeekFriends().size(), 5u);
    EXPECT_EQ(kxUIMgr::FindUI<cvChatFindLayer>(), finder);
    finder->OnBtnApplyfor(nullptr);  // the hidden rows keep their ticks: the same players again
    EXPECT_EQ(nextRequest().role_list().role_id_list_size(), 3);

    // Unticking a single row did not clear the check-all flag, so this press turns it off instead
    // of on.
    tapOn(finder->mBtnAllSelect);  // the second press unticks the shown rows
    EXPECT_FALSE(finder->isAllSelected());
    EXPECT_FALSE(finder->mBtnAllSelect->isSelected());
    // The rows come back with the new reply, and role 31, ticked when it was invited, is no longer
    // ticked.
    recommend(finder, {31, 32});
    EXPECT_FALSE(finder->mCcbUser[0]->getIsSelect());
    tapOn(finder->mBtnUpdata);
    EXPECT_EQ(nextRequest().sub_cmd(), cl::FRIEND_TYPE_SEEK);
}

TEST_F(FriendFinderTest, TheFoundPlayerPopupShowsTheIdAndInvites) {
    ASSERT_TRUE(connect());
    summary(5, "Eve", 4, 30, 0, 1);
    // Each id in the reply gets its own popup, in the order of the reply.
    FriendSystem::OnResponseCltUint32ListForFind(listOf({5, 6}));
    std::vector<cvAddFriendLayer*> popups = openScreens<cvAddFriendLayer>();
    ASSERT_EQ(popups.size(), 2u);
    frame();
    EXPECT_EQ(popups[0]->mTextID->getString(), "10005");
    EXPECT_EQ(popups[0]->mTextName->getString(), "Eve");
    EXPECT_TRUE(popups[0]->mSprFriendIcon->isFrameDisplayed(
        eng::SpriteFrameCache::getInstance()->spriteFrameByName(cvRolePortrait::FrameName(4))));
    EXPECT_EQ(popups[1]->mTextID->getString(), "10006");  // no summary: the layout's name stays
    EXPECT_EQ(popups[1]->mTextName->getString(), "");

    tapOutside();  // popups close only by their buttons
    EXPECT_EQ(openScreens<cvAddFriendLayer>().size(), 2u);
    // The popup's buttons are found by their layout tags: 2 closes without a request, 1 invites.
    tapOn(tagged(popups[1], 2));  // close
    expectNothingSent();
    tapOn(tagged(popups[0], 1));  // add
    const cl::CltFriendQue request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_INVITE1);
    // The request carries role 5, not the 10005 shown on the popup.
    EXPECT_EQ(request.role_id(), 5u);
    EXPECT_TRUE(openScreens<cvAddFriendLayer>().empty());
}

}  // namespace
