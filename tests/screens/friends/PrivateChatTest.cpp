// The private chat panel, the older chat panel and the chat store: who the
// partner is, the input line, and that no chat message is ever sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/Keyboard.h"
#include "screens/friends/ChatPrivate.h"
#include "screens/friends/FriendObject.h"
#include "screens/friends/FriendsFixture.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/friends/cvPrivateChatLayer.h"
#include "screens/friends/kxChatSys.h"
#include "svcommon/protos/friend_operation.pb.h"
#include "ui/UiText.h"

namespace {

// Every panel in these tests except the older one is opened through the friend list, so both
// screens are up and a test can tell closing the panel from closing the list.
class PrivateChatTest : public FriendsTest {
protected:
    // The older panel is opened by this literal path, because cvCcbMgr knows no path under the
    // name ChatPrivate, which its test checks.
    static constexpr const char* kChatPrivateLayout = "data/ccb/haoyoujiemian/chatprivate.ccbi";

    // The panel is looked up only after one frame has run. The result is null when no panel
    // opened, so callers assert it before use.
    cvPrivateChatLayer* openPanel(int roleId) {
        cvChatLayer* list = open<cvChatLayer>("cvChatLayer");
        EXPECT_NE(list, nullptr);
        list->OpenPrivateLayer(roleId);
        frame();
        return kxUIMgr::FindUI<cvPrivateChatLayer>();
    }
};

TEST_F(PrivateChatTest, ThePanelShowsTheFriendWithTheIdPlayersSee) {
    summary(5, "Fay", 3, 18, 0, 1);
    cvPrivateChatLayer* panel = openPanel(5);
    ASSERT_NE(panel, nullptr);
    // The label does not show the role id itself: role 5 reads as 10005, while the summary and
    // OpenPrivateLayer use plain 5.
    EXPECT_EQ(panel->mLabFriendId->getString(), "10005");
    EXPECT_EQ(panel->mLabFriendName->getString(), "Fay");
    EXPECT_TRUE(panel->mSprFriendIcon->isFrameDisplayed(
        eng::SpriteFrameCache::getInstance()->spriteFrameByName(cvRolePortrait::FrameName(3))));
}

TEST_F(PrivateChatTest, AFriendWithoutASummaryLeavesTheLayoutAndIsLogged) {
    // The missing summary is expected to be logged, so errors are allowed before the panel opens.
    allowErrors = true;
    cvPrivateChatLayer* panel = openPanel(6);
    ASSERT_NE(panel, nullptr);
    // The panel keeps the role id it was given even though it found no summary to fill its labels
    // from.
    EXPECT_EQ(panel->getRoleId(), 6);
    EXPECT_EQ(panel->mLabFriendId->getString(), "");
    EXPECT_TRUE(log.contains("RefreshUI roleid not found:6"));
}

TEST_F(PrivateChatTest, TypedTextMovesIntoTheInputLineAndNothingIsSent) {
    // The connection is needed for expectNothingSent, whose marker request must reach the server.
    ASSERT_TRUE(connect());
    summary(5, "Fay", 3, 18, 0, 1);
    cvPrivateChatLayer* panel = openPanel(5);
    eng::EditBox* box = panel->getInputBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMaxLength(), 7);
    EXPECT_EQ(box->getPlaceHolder(), "");
    EXPECT_EQ(box->getFontColor(), eng::Color3B(0, 0, 0));
    // The box takes seven characters, so "hello there" is cut to "hello t", the space included.
    // Return moves that text to the label and empties the box.
    ASSERT_TRUE(eng::testing::typeText(box, "hello there"));
    ASSERT_TRUE(eng::testing::pressReturn());
    EXPECT_EQ(panel->mLabInput->getString(), "hello t");
    EXPECT_EQ(box->getText(), "");

    tapOn(panel->mBtnSend);
    tapOn(panel->mBtnZhenxingInfo);
    EXPECT_EQ(panel->mLabInput->getString(), "hello t");
    EXPECT_EQ(kxUIMgr::FindUI<cvPrivateChatLayer>(), panel);
    // The server reads frames in order, so finding the marker first shows that neither the typed
    // text nor the two taps sent one.
    expectNothingSent();

    tapOutside();  // closes the panel, not the friend list below it
    EXPECT_EQ(kxUIMgr::FindUI<cvPrivateChatLayer>(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvChatLayer>(), nullptr);
}

TEST_F(PrivateChatTest, TheOlderPanelShowsItsPartnerAndDropsWhatIsTyped) {
    ASSERT_TRUE(connect());
    ChatPrivate* chat = dynamic_cast<ChatPrivate*>(kxUIMgr::CreateUI(kChatPrivateLayout, kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(chat, nullptr);
    frame();
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath("ChatPrivate"), nullptr);
    ASSERT_NE(chat->getInputBox(), nullptr);
    EXPECT_EQ(chat->getInputBox()->getPlaceHolder(), "Input");
    EXPECT_EQ(chat->getInputBox()->getMaxLength(), 32);
    ASSERT_NE(chat->getMessageLabel(), nullptr);

    // A null partner is accepted and leaves the panel without an object.
    chat->SetChatPlayer(nullptr);
    EXPECT_EQ(chat->getGameObject(), nullptr);
    solvane::FriendInfo info;
    info.set_role_id(9);
    info.set_role_name("Gus");
    info.set_level(22);
    info.set_content("Gone fishing");
    FriendObject* partner = FriendObject::create();
    partner->setProtoFriend(info);
    chat->SetChatPlayer(partner);
    // The panel hands back the same pointer, not a copy of the friend.
    EXPECT_EQ(chat->getGameObject(), partner);
    EXPECT_EQ(chat->mLabelName->getString(), "Gus");
    EXPECT_EQ(chat->mLabelLevel->getString(), "22");
    EXPECT_EQ(chat->mLabelSignature->getString(), "Gone fishing");

    ASSERT_TRUE(eng::testing::typeText(chat->getInputBox(), "hi"));
    eng::testing::pressReturn();
    tapOn(tagged(chat, 1));  // send: read and dropped
    tapOn(chat->mBtnAddFriend);  // the framework request sends nothing
    expectNothingSent();
    chat->ClearInputBox();
    EXPECT_EQ(chat->getInputBox()->getText(), "");

    tapOn(tagged(chat, 2));
    tapOn(tagged(chat, 4));
    // Parentheses choose the vector constructor that takes a count, so this expects the text
    // twice, once for button 2 and once for button 4.
    EXPECT_EQ(toasts(), (std::vector<std::string>(2, UiText("UI_CommonInfo_ToBeContinue"))));
    tapOutside();  // touches do not close it
    EXPECT_EQ(kxUIMgr::FindUI<ChatPrivate>(), chat);
    tapOn(tagged(chat, 3));
    EXPECT_EQ(kxUIMgr::FindUI<ChatPrivate>(), nullptr);
}

TEST_F(PrivateChatTest, TheChatStoreHoldsFiveEmptyListsAndIsNeverMade) {
    // The shared pointer is checked before the local store is built, so the check cannot be
    // affected by that store.
    EXPECT_EQ(kxChatSys::mInstance, nullptr);
    kxChatSys store;
    for (int i = 0; i < kxChatSys::kListCount; ++i) EXPECT_TRUE(store.GetList(i).empty());
    ASSERT_NE(store.GetObjects(), nullptr);
    EXPECT_EQ(store.GetObjects()->count(), 0u);
}

}  // namespace
