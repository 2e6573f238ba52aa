// The friend list, its rows and the action popup, opened from their bundled
// layouts and driven by taps, against a loopback game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "screens/friends/FriendsFixture.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/friends/cvChatOperateLayer.h"
#include "screens/friends/cvFriendItemLayer.h"
#include "screens/friends/cvPrivateChatLayer.h"

namespace {

// Feeds friends and summaries to the player's data, opens the list over them and checks rows,
// popups and panels. Changing the data does not redraw an open list, so tests that change friends
// refresh it before they look at the rows again.
class FriendListTest : public FriendsTest {
protected:
    // No connection is made here, since opening the list sends nothing; tests that look at
    // requests call connect themselves.
    cvChatLayer* openList() {
        cvChatLayer* list = open<cvChatLayer>("cvChatLayer");
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Goes from the table's cell to the row layer inside it. Tests call it again after a refresh,
    // because a cell may then show another friend.
    static cvFriendItemLayer* row(cvChatLayer* list, unsigned int idx) {
        return cvChatLayer::FindGridFromCell(list->getTableView()->cellAtIndex(idx));
    }
    // Compares the sprite's current frame with the one cached for the portrait. A hidden sprite
    // can still hold a frame, so visibility is checked separately.
    static bool shows(const eng::Sprite* sprite, int portrait) {
        return sprite->isFrameDisplayed(
            eng::SpriteFrameCache::getInstance()->spriteFrameByName(cvRolePortrait::FrameName(portrait)));
    }
    // Opens the action popup of a row with its info button.
    cvChatOperateLayer* openPopup(cvFriendItemLayer* r) {
        tapOn(r->mBtnInfo);
        // The popup just opened is the last in the list; null means that the tap opened none.
        std::vector<cvChatOperateLayer*> popups = openScreens<cvChatOperateLayer>();
        return popups.empty() ? nullptr : popups.back();
    }
};

TEST_F(FriendListTest, RowsShowTheCachedSummariesAndGreyOfflineFriends) {
    summary(1, "Ann", 2, 15, 3200, 1);
    summary(2, "Bo", 0, 9, 1800, 0);
    // Friend 3 is in the list without a summary, which gives the third row nothing but an id.
    friendUpdate({1, 2, 3});
    cvChatLayer* list = openList();
    EXPECT_TRUE(list->mBtnMyFriend->isSelected());
    EXPECT_EQ(list->getItemNum(), 3);
    ASSERT_EQ(list->getTableView()->numberOfCells(), 3u);

    cvFriendItemLayer* ann = row(list, 0);  // cell i is friend i: the last friend is on top
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->getRoleId(), 1);
    EXPECT_EQ(ann->mLabName->getString(), "Ann");
    EXPECT_EQ(ann->mLabZhanli->getString(), "3200");
    EXPECT_EQ(ann->mLabFriendLv->getString(), "15");
    EXPECT_TRUE(shows(ann->mSprFriendIcon, 2));
    EXPECT_TRUE(ann->mSprFriendIcon->isVisible());
    EXPECT_FLOAT_EQ(ann->mSprFriendIcon->getScaleX(), 0.3f);
    EXPECT_EQ(ann->mSprFriendIcon->getColor(), eng::Color3B(255, 255, 255));

    cvFriendItemLayer* bo = row(list, 1);
    // Portrait 0 is a real picture and must not be taken for a missing one.
    EXPECT_TRUE(shows(bo->mSprFriendIcon, 0));
    EXPECT_FLOAT_EQ(bo->mSprFriendIcon->getScaleY(), 0.3f);
    // Bo's online flag is 0, so his icon is tinted dark grey; Ann's, with 1, keeps plain white.
    EXPECT_EQ(bo->mSprFriendIcon->getColor(), eng::Color3B(50, 50, 50));

    cvFriendItemLayer* unknown = row(list, 2);  // no cached summary
    EXPECT_EQ(unknown->getRoleId(), 3);
    EXPECT_EQ(unknown->mLabName->getString(), "");
    EXPECT_FALSE(unknown->mSprFriendIcon->isVisible());
}

TEST_F(FriendListTest, AReusedRowKeepsNothingOfTheFriendItShowedBefore) {
    summary(2, "Bo", 0, 9, 1800, 0);
    summary(1, "Ann", 7, 15, 3200, 1);  // a portrait number without a picture
    // Bo comes first because he is offline with a valid portrait: his row holds both a picture and
    // a grey tint that could be left behind.
    friendUpdate({2});
    cvChatLayer* list = openList();
    cvFriendItemLayer* before = row(list, 0);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->mSprFriendIcon->getColor(), eng::Color3B(50, 50, 50));

    // The first list adds friends and the second removes them. Ann replaces Bo, so the table still
    // has one cell and its row is used again.
    friendUpdate({1}, {2});
    list->RefreshFriendList();
    cvFriendItemLayer* after = row(list, 0);
    // Without this check a newly made row would pass the checks below and prove nothing about
    // reuse.
    ASSERT_EQ(after, before);  // the same row, reused
    EXPECT_EQ(after->mLabName->getString(), "Ann");
    EXPECT_FALSE(after->mSprFriendIcon->isVisible());  // not Bo's picture
    // The tint goes back to white even while the icon is hidden, or a later friend's picture in
    // this row would come up grey.
    EXPECT_EQ(after->mSprFriendIcon->getColor(), eng::Color3B(255, 255, 255));

    friendUpdate({5}, {1});  // a friend without a summary
    list->RefreshFriendList();
    EXPECT_EQ(row(list, 0)->mLabName->getString(), "");
    EXPECT_EQ(row(list, 0)->mLabZhanli->getString(), "");
    EXPECT_EQ(row(list, 0)->mLabFriendLv->getString(), "");
}

TEST_F(FriendListTest, AnEmptyListHasNoRowsAndItsButtonsStillWork) {
    cvChatLayer* list = openList();
    EXPECT_EQ(list->getTableView()->numberOfCells(), 0u);
    // The two tab buttons exclude each other: selecting one must clear the other, in both
    // directions.
    tapOn(list->mBtnlatelyConnection);
    EXPECT_TRUE(list->mBtnlatelyConnection->isSelected());
    EXPECT_FALSE(list->mBtnMyFriend->isSelected());
    tapOn(list->mBtnMyFriend);
    EXPECT_TRUE(list->mBtnMyFriend->isSelected());
    EXPECT_FALSE(list->mBtnlatelyConnection->isSelected());
    // The finder opens here without a connection, and the list stays open with it.
    tapOn(list->mBtnFind);
    EXPECT_EQ(openScreens<cvChatFindLayer>().size(), 1u);
    EXPECT_EQ(kxUIMgr::FindUI<cvChatLayer>(), list);
}

TEST_F(FriendListTest, DeleteSendsTheRequestAndTheRowGoesWithTheFriendUpdate) {
    ASSERT_TRUE(connect());
    summary(8, "Cy", 1, 20, 5000, 1);
    friendUpdate({8});
    cvChatLayer* list = openList();
    cvFriendItemLayer* cy = row(list, 0);
    cvChatOperateLayer* popup = openPopup(cy);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRoleId(), 8);
    // The row's position is relative to its parent, so it is converted to world coordinates before
    // comparing. The popup sits half a row's width to the left at the same height: a row 400 wide
    // at x 500 puts it at 300.
    const eng::Point world = cy->getParent()->convertToWorldSpace(cy->getPosition());
    EXPECT_FLOAT_EQ(popup->getPositionX(), world.x - cy->getContentSize().width / 2.0f);
    EXPECT_FLOAT_EQ(popup->getPositionY(), world.y);

    tapOn(popup->mBtnDeleteFriend);
    cl::CltFriendQue request = nextRequest();
    EXPECT_EQ(request.sub_cmd(), cl::FRIEND_TYPE_DEL);
    EXPECT_EQ(request.role_id(), 8u);
    EXPECT_TRUE(openScreens<cvChatOperateLayer>().empty());
    // Deleting only asks the server. The row stays until a friend update removes the id and the
    // list is refreshed.
    EXPECT_EQ(list->getTableView()->numberOfCells(), 1u);  // until the update comes

    // The first tap closed the popup, so a new one is opened from the row that is still there.
    tapOn(openPopup(row(list, 0))->mBtnDeleteFriend);  // a second delete sends again
    EXPECT_EQ(nextRequest().role_id(), 8u);

    friendUpdate({}, {8});
    // The update changes the player's friends; this call makes the open list read them again.
    FriendSystem::RefreFriendUI();
    EXPECT_EQ(list->getTableView()->numberOfCells(), 0u);
}

TEST_F(FriendListTest, ThePopupsOtherButtonsAndOutsideTouchesOnlyClose) {
    ASSERT_TRUE(connect());
    friendUpdate({8});
    cvChatLayer* list = openList();
    // This button and mBtnQiechuo close the popup and send nothing; the expectNothingSent further
    // down covers both.
    tapOn(openPopup(row(list, 0))->mBtnLookZhenxing);
    EXPECT_TRUE(openScreens<cvChatOperateLayer>().empty());
    tapOn(openPopup(row(list, 0))->mBtnQiechuo);
    EXPECT_TRUE(openScreens<cvChatOperateLayer>().empty());
    ASSERT_NE(openPopup(row(list, 0)), nullptr);
    tapOutside();  // closes the popup, not the list below it
    EXPECT_TRUE(openScreens<cvChatOperateLayer>().empty());
    EXPECT_EQ(kxUIMgr::FindUI<cvChatLayer>(), list);
    expectNothingSent();
    // With the popup gone, the same outside touch now reaches the list and closes it.
    tapOutside();
    EXPECT_EQ(kxUIMgr::FindUI<cvChatLayer>(), nullptr);
}

TEST_F(FriendListTest, ChatButtonsOpenAPrivateChatBesideTheList) {
    summary(8, "Cy", 1, 20, 5000, 1);
    friendUpdate({8});
    cvChatLayer* list = openList();
    tapOn(row(list, 0)->mBtnSendMsg);
    std::vector<cvPrivateChatLayer*> panels = openScreens<cvPrivateChatLayer>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->getRoleId(), 8);
    // The panel lies left of the list with their edges meeting, when both are placed by their
    // centres. A list 400 wide at x 600 and a panel 300 wide give 600 - 200 - 150 = 250.
    EXPECT_FLOAT_EQ(panels[0]->getPositionX(), list->getPositionX() - list->getContentSize().width / 2.0f -
                                                   panels[0]->getContentSize().width / 2.0f);
    EXPECT_FLOAT_EQ(panels[0]->getPositionY(), list->getPositionY());
    tapOutside();  // closes the panel
    EXPECT_TRUE(openScreens<cvPrivateChatLayer>().empty());

    tapOn(openPopup(row(list, 0))->mBtnSendMsg);  // the popup's chat button, then the popup closes
    EXPECT_EQ(openScreens<cvPrivateChatLayer>().size(), 1u);
    EXPECT_TRUE(openScreens<cvChatOperateLayer>().empty());

    // A row whose friend list is not open opens nothing.
    kxUIMgr::CloseAllUI();
    // The row is read from its layout alone, so there is no open list to place a chat panel
    // beside. The checked cast comes first because the static_cast after it would accept a node of
    // any class.
    eng::Node* loose = kxCcbControl::ReadCcbNode(cvCcbMgr::mCcbMgr->GetPath("cvFriendItemLayer"));
    ASSERT_NE(dynamic_cast<cvFriendItemLayer*>(loose), nullptr);
    static_cast<cvFriendItemLayer*>(loose)->OnBtnSendMsg(nullptr);
    EXPECT_TRUE(openScreens<cvPrivateChatLayer>().empty());
}

TEST_F(FriendListTest, ClosingTheListDropsItsSpriteSheet) {
    // The test writes its own sheet, a 64 by 64 picture with one 8 by 8 frame, so it knows which
    // frame name must be gone at the end.
    eng::testing::writePng(folders, "img/ui/haoyoujiemian40/haoyoujiemian40.png", 64, 64);
    eng::testing::SheetBuilder sheet;
    sheet.frame("haoyou_bg.png", eng::Rect(0, 0, 8, 8));
    folders.writeResource(cvChatLayer::kSheet, sheet.plist());
    // Loading the sheet by hand puts the frame in the cache, whatever the list's layout uses.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cvChatLayer::kSheet);
    openList();
    tapOutside();
    frame();  // the closed screen goes with the frame's autorelease pool
    // A null frame means that closing the list took the sheet's frames out of the cache.
    EXPECT_EQ(eng::SpriteFrameCache::getInstance()->spriteFrameByName("haoyou_bg.png"), nullptr);
}

}  // namespace
