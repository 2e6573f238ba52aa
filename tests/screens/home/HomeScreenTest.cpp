// The home screen: the player block, the stamina purchase (its price for 0
// to 18 purchases made, the limit, the money check and the request a real
// server receives), the friend invitations, the hint bubble, the sliding
// panels, the feature buttons and the role's record for the channel SDK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/kxStaminaPurchase.h"
#include "engine/Armature.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/NodeSearch.h"
#include "flow/GameWorld.h"
#include "network/kxMsgMgr.h"
#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"
#include "peer/GameServerPeer.h"
#include "protos/CltOther.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/home/cvInputRewardLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/shop/cvStorePayLayer.h"
#include "screens/shop/cvSyceeItemLayer.h"
#include "screens/tasks/cvTask40Layer.h"
#include "state/entity/cvRoleCache.h"
#include "ui/ConfirmBox.h"
#include "ui/NoteBox.h"
#include "ui/TextFormat.h"
#include "ui/UiText.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"
#include "ui/widget/cvMoneyLine2Layer.h"

namespace {

// The helpers search the live node tree at the moment of the call, so a pointer or list they
// return is out of date once a tap adds or removes boxes. The player and the tables are prepared
// first, then openHome() builds the screen that home points to.
class HomeScreenTest : public HomeTest {
protected:
    void TearDown() override {
        // The message client is reached through static calls and so outlives a test object.
        // Replacing it here keeps a connection made by one test out of the next, and it happens
        // while peer still exists, since members are destroyed after TearDown.
        kxMsgMgr::CreateNewClient();
        HomeTest::TearDown();
    }
    std::string staminaLabel() const {
        // The text is found by its tag, 1, under the stamina node. A missing child or one that is
        // not a label gives a null cast and the text "(none)", so the comparison fails with a
        // readable value instead of a crash.
        auto* label = dynamic_cast<eng::Label*>(home->mNodeStamina->getChildByTag(1));
        return label ? label->getString() : "(none)";
    }
    std::string vipLabel() const {
        auto* label = dynamic_cast<eng::Label*>(home->mNodeVipNum->getChildByTag(1));
        return label ? label->getString() : "(none)";
    }
    // The yes/no boxes on screen, oldest first.
    static std::vector<ConfirmBox*> confirmBoxes() {
        std::vector<ConfirmBox*> boxes;
        // Looks at the direct children of the UI layer only. The child order is what lets tests
        // address boxes by index.
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* box = dynamic_cast<ConfirmBox*>(child)) boxes.push_back(box);
        }
        return boxes;
    }
    static void answer(ConfirmBox* box, bool yes) {
        // The item is found by the handler it calls, not by its caption, so a change of wording
        // does not matter. An answered box leaves the screen, so its pointer must not be used
        // afterwards.
        tap(eng::testing::findMenuItem(
            box, yes ? eng::menuSelector(&ConfirmBox::onYesClick) : eng::menuSelector(&ConfirmBox::onNoClick)));
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            // The texts keep the order of the children, so back() is the toast that comes last in
            // the layer.
            if (auto* toast = dynamic_cast<kxFlowTipsView*>(child)) texts.push_back(toast->getLabel()->getString());
        }
        return texts;
    }
    // A menu item of the home screen by the handler it calls.
    eng::MenuItem* button(void (cvBaseMainViewLayer::*handler)(eng::Ref*)) const {
        return eng::testing::findMenuItem(home, eng::menuSelector(handler));
    }
    // The second half runs only if the first succeeds. It waits until the peer has seen the
    // connection, so that later frame counts start from a link known to be up.
    bool connect() { return kxMsgMgr::ConnectServer(peer.host(), peer.port(), true) && peer.waitForConnections(1); }

    // The test framework builds a new fixture object for each test, so each test has its own peer
    // and frames()[0] is the first frame of that test.
    testpeer::GameServerPeer peer;
};

TEST_F(HomeScreenTest, ThePlayerBlock) {
    // The row's exp_max of 400 differs on purpose from the player's own maximum of 500, so the
    // fill tells which one divided: (200 - 100) / 400 is 0.25, while 200 / 500 would be 0.4. The
    // divisor is exp_max itself, not the span of 300.
    writeTable("level.xml",
               "  <level><id>3</id><exp_min>100</exp_min><exp_max>400</exp_max><life>130</life></level>\n");
    player->setNickname("Lin");
    player->setLevel(3);
    player->setExperience(200);
    player->setMaxExp(500);
    player->setStamina(45);
    player->setMaxStamina(130);
    player->setVipLevel(2);
    player->setJob(4);
    player->setGold(1234);
    openHome();
    EXPECT_EQ(home->mActorName->getString(), "Lin");
    ASSERT_NE(home->GetLevelAtlas(), nullptr);
    EXPECT_EQ(home->GetLevelAtlas()->getString(), "3");
    EXPECT_EQ(home->GetLevelAtlas()->getParent(), home->mPlayerInfo);  // in the level label's place
    EXPECT_EQ(home->mTextLv->getParent(), nullptr);
    EXPECT_FLOAT_EQ(home->mExpBar->getScaleX(), 0.25f);  // (200 - 100) / 400
    EXPECT_EQ(staminaLabel(), "45/130");
    EXPECT_EQ(vipLabel(), "2");
    // The job is a zero-based index into the six portraits: job 4 shows the fifth and hides the
    // other five.
    for (int job = 0; job < 6; ++job) EXPECT_EQ(home->mActorHeadPicture[job]->isVisible(), job == 4) << job;
    EXPECT_EQ(home->mStatusBar->mTextCopper->getString(), "1234");

    // At or below the level's minimum, or without the level's row, the fill
    // is the experience over the player's maximum; a maximum of 0 counts as 1.
    player->setExperience(100);
    // Experience 100 equals exp_min, so the fallback applies: 100 / 500 = 0.2. The row's formula
    // would have given an empty bar.
    home->RefreshUI();
    EXPECT_FLOAT_EQ(home->mExpBar->getScaleX(), 0.2f);
    // Level 4 has no row in the table written above, which forces the fallback with a maximum of
    // 0. Counting it as 1 gives 0 / 1 = 0, where 0 / 0 would not be a number.
    player->setLevel(4);
    player->setExperience(0);
    player->setMaxExp(0);
    home->RefreshUI();
    EXPECT_FLOAT_EQ(home->mExpBar->getScaleX(), 0.0f);
    EXPECT_EQ(home->GetLevelAtlas()->getString(), "4");
}

// The experience bar into a clipping node behind its background's other
// children: an opaque white stencil twice the background's size, anchored at
// its bottom centre at (-300, half the height + 40); the bar stays where it
// was on screen and is filled.
TEST_F(HomeScreenTest, TheExperienceBarMovesIntoItsClippingNodeWhereItStood) {
    writeTable("level.xml",
               "  <level><id>3</id><exp_min>100</exp_min><exp_max>400</exp_max><life>130</life></level>\n");
    player->setLevel(3);
    player->setExperience(300);
    openHome();
    ASSERT_NE(home->mExpBar, nullptr);
    ASSERT_NE(home->mExpBg, nullptr);
    // Taken in world coordinates before the move, because the bar's own position is relative to
    // its parent and the parent is about to change.
    const eng::Point before = home->mExpBar->getParent()->convertToWorldSpace(home->mExpBar->getPosition());
    // Sets the bar to full so that the 0.5 checked below can only come from CreateExpProcessBar()
    // filling it again.
    home->mExpBar->setScaleX(1.0f);
    home->CreateExpProcessBar();
    auto* clip = dynamic_cast<eng::ClippingNode*>(home->mExpBar->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), home->mExpBg);
    EXPECT_EQ(clip->getZOrder(), -10);
    auto* stencil = dynamic_cast<eng::LayerColor*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    const eng::Size background = home->mExpBg->getContentSize();
    EXPECT_EQ(stencil->getContentSize(), eng::Size(background.width * 2, background.height * 2));
    EXPECT_EQ(stencil->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(stencil->getOpacity(), 255);
    EXPECT_EQ(stencil->getAnchorPoint(), eng::Point(0.5f, 0.0f));
    EXPECT_EQ(stencil->getPosition(), eng::Point(-300.0f, background.height / 2 + 40.0f));
    // The clipping node is now the bar's parent, so it does the conversion. The small tolerance
    // allows for rounding on the way through two parents.
    const eng::Point after = clip->convertToWorldSpace(home->mExpBar->getPosition());
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
    EXPECT_FLOAT_EQ(home->mExpBar->getScaleX(), 0.5f) << "(300 - 100) / 400";

    player->setExperience(200);
    // A second call must not wrap the bar in another clipping node: the parent stays the same one.
    // The fill is still worked out again, here (200 - 100) / 400 = 0.25.
    home->CreateExpProcessBar();
    EXPECT_EQ(home->mExpBar->getParent(), clip) << "once";
    EXPECT_FLOAT_EQ(home->mExpBar->getScaleX(), 0.25f);
}

TEST_F(HomeScreenTest, ThePriceOfStaminaRisesEveryThreePurchasesAndStopsAtEighteen) {
    // Entry n is the price when n purchases have been made, which equals 35 * (n / 3 + 1) in whole
    // numbers. With 7 made, 7 / 3 is 2 and the price is 105; with 17 made it is 35 * 6 = 210.
    const int prices[] = {35, 35, 35, 70, 70, 70, 105, 105, 105, 140, 140, 140, 175, 175, 175, 210, 210, 210};
    for (int made = 0; made < 18; ++made) {
        EXPECT_EQ(kxStaminaPurchase::Price(made), prices[made]) << made;
        EXPECT_FALSE(kxStaminaPurchase::IsLimitReached(made)) << made;
    }
    EXPECT_TRUE(kxStaminaPurchase::IsLimitReached(18));
    // A count past 18 is tested as well, so the limit has to be a threshold and not a comparison
    // with 18 alone.
    EXPECT_TRUE(kxStaminaPurchase::IsLimitReached(19));

    // The stamina button offers each purchase at its price; the 19th is refused.
    openHome();
    // The loop includes 18, which stands for the attempt at a 19th purchase. There is no entry in
    // prices for it, so that round must leave through continue before the price is read.
    for (int made = 0; made <= 18; ++made) {
        SCOPED_TRACE(made);
        player->setTiliBuysNum(made);
        tap(button(&cvBaseMainViewLayer::OnBtnAddStanima));
        const std::vector<ConfirmBox*> boxes = confirmBoxes();
        if (made == 18) {
            EXPECT_TRUE(boxes.empty());
            ASSERT_FALSE(toasts().empty()) << "the refusal shows a toast";
            EXPECT_EQ(toasts().back(), UiText("IS_DADAO_ZUIDA_BUYS"));
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        // The three values are the price, a constant 120 and the purchases already made, not the
        // number of the one on offer. With 3 made they are 70, 120 and 3.
        EXPECT_EQ(boxes[0]->mLabelMsg->getString(),
                  TextFormat::Format(UiText("COST_MONEY_TO_BUY_TILI"), {prices[made], 120, made}));
        EXPECT_EQ(boxes[0]->mLabelYes->getString(), UiText("UI_Game_ExitYes"));
        EXPECT_EQ(boxes[0]->mLabelNo->getString(), UiText("UI_Game_ExitNo"));
        // Refusing closes the box, so the next round again finds exactly one. The purchase count
        // is set by the loop, not by buying.
        answer(boxes[0], false);
        EXPECT_TRUE(confirmBoxes().empty());
    }
}

TEST_F(HomeScreenTest, MoneyEqualToThePriceBuysAndTheServerGetsThePurchase) {
    ASSERT_TRUE(connect());
    openHome();
    // Three purchases made put the price at 70, and the money is exactly 70: the check must refuse
    // only an amount below the price.
    player->setTiliBuysNum(3);
    player->setMoney(70);
    tap(button(&cvBaseMainViewLayer::OnBtnAddStanima));
    ASSERT_EQ(confirmBoxes().size(), 1u);
    answer(confirmBoxes()[0], true);
    // The request travels over a real connection, so the frame is not there as soon as the tap
    // returns and has to be waited for.
    ASSERT_TRUE(peer.waitForFrames(1));
    const testpeer::Frame frame = peer.frames()[0];
    EXPECT_EQ(frame.msgCmd, 1032u);
    cl::CltAttrModifyQue request;
    ASSERT_TRUE(request.ParseFromString(frame.body));
    EXPECT_EQ(request.sub_cmd(), cl::RA_MODIFY_SUB_CMD_ROLE_LIFE);
    ASSERT_EQ(request.ra_list_size(), 1);
    EXPECT_EQ(request.ra_list(0).label(), 0u);
    // The value sent is 4, one more than the 3 purchases made: it is the number of this purchase,
    // not its price or the stamina gained.
    EXPECT_EQ(request.ra_list(0).value(), 4u);
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);

    // The reply rewrites the stamina.
    player->setStamina(170);
    player->setMaxStamina(130);
    // The peer sends no reply here. The player is changed by hand and the handler called directly,
    // which shows that it reads the label's text from the player. Stamina above the maximum is
    // shown as it is, not cut to 130.
    home->OnResponceToBuyStanima();
    EXPECT_EQ(staminaLabel(), "170/130");
}

TEST_F(HomeScreenTest, TooLittleMoneyOffersTheRechargeScreenInstead) {
    eng::testing::writePng(folders, cvSyceeItemLayer::kDigitSheet, 360, 44);  // the recharge tiles' digits
    ASSERT_TRUE(connect());
    openHome();
    player->setTiliBuysNum(3);
    // One below the price of 70, the nearest amount that must be refused.
    player->setMoney(69);
    tap(button(&cvBaseMainViewLayer::OnBtnAddStanima));
    // The price box appears whatever the player owns; the money is compared only on yes. The price
    // box then goes and the recharge question takes its place, so one box is left.
    answer(confirmBoxes()[0], true);
    std::vector<ConfirmBox*> boxes = confirmBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->mLabelMsg->getString(), UiText("NO_MONEY_TOBUY_IS_JIXU"));
    answer(boxes[0], false);
    EXPECT_EQ(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
    tap(button(&cvBaseMainViewLayer::OnBtnAddStanima));
    // The first yes accepts the price and the second accepts the recharge question. The list is
    // read again for each because the first box is gone by then.
    answer(confirmBoxes()[0], true);
    answer(confirmBoxes()[0], true);
    EXPECT_NE(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
    // The connection is open, so a request sent by mistake would arrive. The short wait gives it
    // time to, since an immediate look could miss it.
    EXPECT_FALSE(peer.waitForFrames(1, std::chrono::milliseconds(50)));
}

TEST_F(HomeScreenTest, EachWaitingInvitationGetsItsBoxAndTheCountEmptiesAtOnce) {
    // Three ids wait but only 501 and 502 get a role record. The box for 503 has no name to show
    // and falls back to the id as text.
    for (int id : {501, 502, 503}) player->AddOffline(id);
    cvRoleCache* ann = cvRoleCache::Create();
    ann->setRoleId(501);
    ann->setName("Ann");
    player->AddRoleCache(ann);
    cvRoleCache* bo = cvRoleCache::Create();
    bo->setRoleId(502);
    bo->setName("Bo");
    player->AddRoleCache(bo);
    openHome();
    EXPECT_EQ(home->mTextOffline->getString(), "3");
    tap(button(&cvBaseMainViewLayer::OnClickFriend));
    std::vector<ConfirmBox*> boxes = confirmBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->mLabelMsg->getString(), TextFormat::Format(UiText("UI_Add_Friend"), {"Ann"}));
    EXPECT_EQ(boxes[1]->mLabelMsg->getString(), TextFormat::Format(UiText("UI_Add_Friend"), {"Bo"}));
    EXPECT_EQ(boxes[2]->mLabelMsg->getString(), TextFormat::Format(UiText("UI_Add_Friend"), {"503"}));
    // The list and the count are emptied by opening the boxes, before any is answered, so another
    // tap would not offer the same invitations again.
    EXPECT_TRUE(player->getOffLineFriends().empty());
    EXPECT_EQ(home->mTextOffline->getString(), "");
    ASSERT_TRUE(connect());
    // Answered in reverse order, so the expected 503, 501 shows that requests follow the answers
    // and not the waiting list. The refusal of 502 sends nothing.
    answer(boxes[2], true);
    answer(boxes[1], false);
    answer(boxes[0], true);
    // Each accepted invitation is the friend request of kind 3 for its role.
    ASSERT_TRUE(peer.waitForFrames(2));
    std::vector<int> accepted;
    for (const testpeer::Frame& frame : peer.frames()) {
        cl::CltFriendQue request;
        ASSERT_EQ(frame.msgCmd, 1140u);
        ASSERT_TRUE(request.ParseFromString(frame.body));
        EXPECT_EQ(request.sub_cmd(), 3);
        accepted.push_back(static_cast<int>(request.role_id()));
    }
    EXPECT_EQ(accepted, (std::vector<int>{503, 501}));

    // With no invitation waiting the friend list opens at the friend node.
    tap(button(&cvBaseMainViewLayer::OnClickFriend));
    // The same button has two uses: the tap that emptied the waiting list showed boxes, and this
    // one, with the list empty, opens the friend screen.
    cvChatLayer* friends = kxUIMgr::FindUI<cvChatLayer>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->getPosition(),
              home->mNodeFriend->getParent()->convertToWorldSpace(home->mNodeFriend->getPosition()));
}

TEST_F(HomeScreenTest, TheHintBubbleShowsARandomTipForFiveSeconds) {
    openHome();
    // The generator is seeded twice with the same number: once to learn the first draw, once so
    // that the tap repeats it. Seeding comes after openHome() so that draws made while opening do
    // not count. Any draw the tap made before choosing its tip would break the match.
    srand48(7);
    const long first = lrand48() % 3;
    srand48(7);
    tap(home->mBtnXZS);
    const char* const texts[] = {"Pets of the same race fight better side by side.",
                                 "Fragments of a pet can be combined in the bag.",
                                 "Stamina comes back by itself, one point every few minutes."};
    EXPECT_EQ(home->mLabelTips->getString(), texts[first]);
    EXPECT_EQ(home->mLabelTips->getFontSize(), 20.0f);
    EXPECT_TRUE(home->mSprTipsPaoPao->isVisible());
    // The frame counts imply about 45 frames a second: 14 are 0.31 s and 225 are 5 s. The bubble
    // is still up after 239 frames and must be gone 15 frames, about a third of a second, later.
    eng::testing::stepFrames(14);  // 0.31 s: grown and settled
    EXPECT_NEAR(home->mSprTipsPaoPao->getScale(), 1.0f, 0.01);
    eng::testing::stepFrames(225);  // 5 s more
    EXPECT_TRUE(home->mSprTipsPaoPao->isVisible());
    eng::testing::stepFrames(15);
    EXPECT_FALSE(home->mSprTipsPaoPao->isVisible());
}

TEST_F(HomeScreenTest, AnEmptyTipsTableShowsNoHint) {
    writeTable("tips.xml", "");
    checkLog = false;  // the empty table is reported
    openHome();
    // With no tip to choose from, the tap must leave the bubble hidden rather than show it empty.
    tap(home->mBtnXZS);
    EXPECT_FALSE(home->mSprTipsPaoPao->isVisible());
}

TEST_F(HomeScreenTest, TheTwoPanelsSlideOnOneSharedFlag) {
    openHome();
    EXPECT_TRUE(home->IsCollapsed());
    tap(button(&cvBaseMainViewLayer::OnBtnShowList));
    eng::testing::stepFrames(10);
    EXPECT_EQ(home->mNodeBtnsList->getPosition(), eng::Point(0, 0));
    EXPECT_FALSE(home->IsCollapsed());
    EXPECT_FALSE(home->mSprArrowOut->isVisible());
    tap(button(&cvBaseMainViewLayer::OnBtnShowList));
    eng::testing::stepFrames(10);
    EXPECT_EQ(home->mNodeBtnsList->getPosition(), eng::Point(-125, 0));
    EXPECT_TRUE(home->mSprArrowOut->isVisible());
    // The list is back in place and the flag is true again before the other panel is tapped. Both
    // buttons turn the same flag, so starting while the list is out would begin from the opposite
    // state.
    tap(button(&cvBaseMainViewLayer::OnBtnBtnsBarShowUp));
    eng::testing::stepFrames(10);
    // The two panels read the flag in opposite ways: when it is false the list rests at 0 and the
    // bar at 550, when it is true the list rests at -125 and the bar at 0.
    EXPECT_EQ(home->mNodeBtnsBar->getPosition(), eng::Point(550, 0));
    EXPECT_FALSE(home->IsCollapsed());
    tap(button(&cvBaseMainViewLayer::OnBtnBtnsBarShowUp));
    eng::testing::stepFrames(10);
    EXPECT_EQ(home->mNodeBtnsBar->getPosition(), eng::Point(0, 0));
    EXPECT_TRUE(home->IsCollapsed());
}

TEST_F(HomeScreenTest, TheFeatureButtonsOpenTheirScreens) {
    checkLog = false;  // the screens opened report their own missing pictures
    openHome();
    tap(button(&cvBaseMainViewLayer::OnClickStore));
    ASSERT_NE(kxUIMgr::FindUI<cvStore40Layer>(), nullptr);
    kxUIMgr::FindUI<cvStore40Layer>()->removeFromParent();  // it takes the touches while open
    tap(button(&cvBaseMainViewLayer::OnClickRecharge));
    EXPECT_NE(kxUIMgr::FindUI<cvInputRewardLayer>(), nullptr);
    kxUIMgr::FindUI<cvInputRewardLayer>()->removeFromParent();
    tap(home->mBtnTask);
    ASSERT_NE(kxUIMgr::FindUI<cvTask40Layer>(), nullptr);
    kxUIMgr::FindUI<cvTask40Layer>()->removeFromParent();
    tap(button(&cvBaseMainViewLayer::OnBtnAddMoney));
    EXPECT_NE(kxUIMgr::FindUI<cvStorePayLayer>(), nullptr);
    for (auto handler : {&cvBaseMainViewLayer::OnBtnVip, &cvBaseMainViewLayer::OnClickMessage}) {
        // Closing everything first removes the note of the previous round, so FindUI() can only
        // return the one this tap opened. The home screen is then opened again for the next
        // handler.
        kxUIMgr::CloseAllUI();
        openHome();
        tap(button(handler));
        NoteBox* note = kxUIMgr::FindUI<NoteBox>();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->mLableText->getString(), UiText("UI_CommonInfo_ToBeContinue"));
    }
}

TEST_F(HomeScreenTest, TheRoleIsReportedOnceWithoutTestEventsAndItsRecordIsJson) {
    player->setLevel(7);
    // The quote and the backslash both need escaping in JSON, so a record joined without it would
    // not match the expected text.
    player->setNickname("A\"b\\c");
    // Both call lists are cleared after the player is set up and before the screen opens, so what
    // they hold afterwards comes from opening it.
    platform::AnalyticsKit::Reset();
    platform::ChannelSdk::Reset();
    openHome();
    // The role's level goes to the analytics kit once, its record to the channel SDK.
    std::vector<std::string> levels;
    for (const std::string& call : platform::AnalyticsKit::Calls()) {
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        if (call.rfind("account.setLevel(", 0) == 0) levels.push_back(call);
    }
    EXPECT_EQ(levels, std::vector<std::string>{"account.setLevel(7)"});
    // Compared as text, so the order of keys, the space before zoneId and the quoted level beside
    // the unquoted zone number all matter.
    const std::string record = "{\"roleId\":\"" + std::to_string(player->getActorId()) +
                               "\",\"roleName\":\"A\\\"b\\\\c\",\"roleLevel\":\"7\", \"zoneId\":1,\"zoneName\":\"\"}";
    EXPECT_EQ(platform::ChannelSdk::Calls(), std::vector<std::string>{"submitExtendData(loginGameRole, " + record + ")"});
    EXPECT_TRUE(log.contains(record));
    // A name that is not UTF-8 is written, not thrown on.
    EXPECT_EQ(
        cvBaseMainViewLayer::RoleRecord(1, std::string("x\xff", 2), 1, 1, "S1"),
        "{\"roleId\":\"1\",\"roleName\":\"x\xEF\xBF\xBD\",\"roleLevel\":\"1\", \"zoneId\":1,\"zoneName\":\"S1\"}");
}

TEST_F(HomeScreenTest, TheAssistantButtonHidesAndTheRoundIsReset) {
    // A round other than 0 is set beforehand, because otherwise the check could pass without
    // openHome() resetting anything.
    GameWorld::GetInst()->setBattleRound(2);
    openHome();
    EXPECT_EQ(GameWorld::GetInst()->getBattleRound(), 0);
    EXPECT_EQ(home->mBtnXZS->getContentSize(), eng::Size(210, 350));
    home->Set_XZS_Visibled(false);
    EXPECT_FALSE(home->mBtnXZS->isVisible());
    home->Set_XZS_Visibled(true);
    EXPECT_TRUE(home->mBtnXZS->isVisible());
}

TEST_F(HomeScreenTest, ClosingTheScreenLeavesTheTutorial) {
    openHome();
    EXPECT_EQ(GuideManager::GetInst()->GetRegisteredGuide("cvBaseMainViewLayer"), home);
    // The screen may be destroyed by this call, so home is not used after it. The registry must
    // drop its entry too, or it would keep a pointer to a screen that is gone.
    home->removeFromParent();
    EXPECT_EQ(GuideManager::GetInst()->GetRegisteredGuide("cvBaseMainViewLayer"), nullptr);
}

}  // namespace
