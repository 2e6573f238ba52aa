// The tribute: the button open once per tribute day from 04:00 (across month
// and year ends, on the server's clock), the 8 s redraw, the reward in reach,
// the reward of the target just reached, the days still missing and the
// effect made once.
#include <gtest/gtest.h>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "screens/activities/cvTributeLayer.h"
#include "screens/activities/cvTributeLineLayer.h"
#include "screens/tasks/TaskScreensFixture.h"
#include "screens/tasks/cvTaskScreens.h"

namespace {

using namespace taskscreens;

// Fixture for the tribute screen. Tests set the player's last tribute, the count of days and the
// clock, then open the screen or redraw it. tributeReply plays the server's answer without a
// connection, and the reward popups it asks for are recorded in the links.
class cvTributeLayerTest : public TaskScreensTest {
protected:
    // Tribute tasks needing 7 and 30 days.
    void twoTargets() {
        // The second number of a requirement is the days it takes, here 7 and 30. The first target
        // gives two rewards and the second one, so the drawn rewards tell which target is shown.
        writeTasks({TaskRow(801, 5, 3).Require("1,7;").Description("Seven days").Bonus("1,2,100;3,3101,2;"),
                    TaskRow(802, 5, 3).Require("1,30;").Description("Thirty days").Bonus("4,4003,1")});
        addTask(801, 2);
        addTask(802, 2);
    }
    cvTributeLayer* openScreen() {
        screen = open<cvTributeLayer>("cvTributeLayer");
        return screen;
    }
    // The tribute reply: the days grow, then the three redraws.
    void tributeReply(int days) {
        // The days are set first because the redraws that follow read them from the player.
        player->setContinuousTributeDays(days);
        screen->UpdataUI();
        screen->ShowReward();
        screen->ShowTip();
    }
    // Open and closed each need the enabled and the selected state to agree. A half changed button
    // is neither, so the test checks both.
    bool buttonOpen() const { return screen->mBtnJinGong->isEnabled() && !screen->mBtnJinGong->isSelected(); }
    bool buttonClosed() const { return !screen->mBtnJinGong->isEnabled() && screen->mBtnJinGong->isSelected(); }

    cvTributeLayer* screen = nullptr;
};

TEST_F(cvTributeLayerTest, TheButtonOpensAtFourOclockOfTheDayAfterTheLastTribute) {
    struct Case {
        const char* what;
        long long last;
        int year, month, day, hour, minute;
        bool open;
    };
    const long long yesterday2359 = localSeconds(2026, 6, 14, 23, 59);
    const long long today0359 = localSeconds(2026, 6, 15, 3, 59);
    // A tribute opens the next one at 04:00 of the following calendar day. The one at 03:59 today
    // therefore counts for today: the button is still closed at 12:00 and opens tomorrow at 04:00.
    // The month and year ends show that the next day is found by the calendar and not by adding
    // one to the day number.
    const Case cases[] = {
        {"never", 0, 2026, 6, 15, 12, 0, true},
        {"yesterday 23:59, at 03:59", yesterday2359, 2026, 6, 15, 3, 59, false},
        {"yesterday 23:59, at 04:00", yesterday2359, 2026, 6, 15, 4, 0, true},
        {"today 03:59, at 12:00", today0359, 2026, 6, 15, 12, 0, false},
        {"today 03:59, tomorrow 03:59", today0359, 2026, 6, 16, 3, 59, false},
        {"today 03:59, tomorrow 04:00", today0359, 2026, 6, 16, 4, 0, true},
        {"month end, 03:59", localSeconds(2026, 1, 31, 23, 0), 2026, 2, 1, 3, 59, false},
        {"month end, 04:00", localSeconds(2026, 1, 31, 23, 0), 2026, 2, 1, 4, 0, true},
        {"year end, 03:59", localSeconds(2026, 12, 31, 12, 0), 2027, 1, 1, 3, 59, false},
        {"year end, 04:00", localSeconds(2026, 12, 31, 12, 0), 2027, 1, 1, 4, 0, true},
    };
    // One screen serves all the cases, so each redraw also has to undo the state of the case
    // before.
    ASSERT_NE(openScreen(), nullptr);
    for (const Case& c : cases) {
        player->setLastTributeTime(static_cast<int>(c.last));
        setServerTime(c.year, c.month, c.day, c.hour, c.minute);
        screen->UpdataUI();
        EXPECT_EQ(buttonOpen(), c.open) << c.what;
        EXPECT_EQ(buttonClosed(), !c.open) << c.what;
    }
    // A device clock three hours behind the server changes nothing.
    player->setLastTributeTime(static_cast<int>(yesterday2359));
    // The device shows 01:00 here and 00:59 in the next check. By its clock both would be before
    // 04:00, so only the server's time can tell them apart.
    setServerTime(2026, 6, 15, 4, 0, 0, 3 * 3600);
    screen->UpdataUI();
    EXPECT_TRUE(buttonOpen());
    setServerTime(2026, 6, 15, 3, 59, 0, 3 * 3600);
    screen->UpdataUI();
    EXPECT_TRUE(buttonClosed());
}

TEST_F(cvTributeLayerTest, TheButtonFollowsTheClockEveryEightSeconds) {
    player->setLastTributeTime(static_cast<int>(localSeconds(2026, 6, 14, 22, 0)));
    setServerTime(2026, 6, 15, 3, 59, 57);
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_TRUE(buttonClosed());
    // After 7 s the timer has not run, so the button stays closed although the clock is moved past
    // 04:00. With the next 1.5 s the 8 s mark is passed and the redraw opens it.
    eng::testing::stepSeconds(7.0, 1.0f);
    setServerTime(2026, 6, 15, 4, 0, 4);
    EXPECT_TRUE(buttonClosed());
    eng::testing::stepSeconds(1.5, 1.0f);
    EXPECT_TRUE(buttonOpen());
}

TEST_F(cvTributeLayerTest, TheRewardInReachAndTheDaysText) {
    // Tables and frames have to be there before the screen opens, as the rewards are drawn while
    // it opens.
    CXmlReader::GetInstance()->ReadGoods();
    CXmlReader::GetInstance()->ReadEquipment();
    loadFrames("img/test/tribute.plist", {"40192602.png", "goods_fragment_fox.png", "40191254.png",
                                          "40192640.png", "equip_armour_blue.png"});
    twoTargets();
    // With 6 days the nearest target not yet reached is the one of 7.
    player->setContinuousTributeDays(6);
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_EQ(screen->mLabDays->getString(), cvTaskScreens::FormatNumber("LEIJI_JINGGONG_DAYS", 6));
    EXPECT_EQ(screen->mLabGetName->getString(), "Seven days");
    EXPECT_EQ(screen->GetTargetDays(), 7);
    // 600 by 150: icons at (100 i + 40, 112.5), counts at (100 i, 100).
    eng::Node* rewards = screen->mNodeReward;
    // Each reward adds two children, first its icon and then its count. Two rewards make four, and
    // the second icon is child 2.
    ASSERT_EQ(rewards->getChildrenCount(), 4u);
    auto* coin = dynamic_cast<eng::Sprite*>(rewards->getChildren()->objectAtIndex(0));
    EXPECT_EQ(coin->getPosition(), eng::Point(40, 112.5f));
    auto* coinCount = dynamic_cast<eng::LabelAtlas*>(rewards->getChildren()->objectAtIndex(1));
    EXPECT_EQ(coinCount->getString(), "100");
    EXPECT_EQ(coinCount->getPosition(), eng::Point(0, 100));
    auto* fragment = dynamic_cast<eng::Sprite*>(rewards->getChildren()->objectAtIndex(2));
    // The second reward has i = 1, so its icon stands at 100 + 40 = 140, at the same height as the
    // first.
    EXPECT_EQ(fragment->getPosition(), eng::Point(140, 112.5f));
    EXPECT_FLOAT_EQ(fragment->getScale(), 0.85f);
    // The child's scale works on top of its parent's: 0.85 by 1.18 is about 1.0, so it is drawn at
    // nearly its own size.
    EXPECT_FLOAT_EQ(fragment->getChildByTag(888)->getScale(), 1.18f);
    EXPECT_EQ(fragment->getChildrenCount(), 2u);  // the ring and the fragment mark

    // On the day the target of 7 is reached the screen already shows the next one. The four old
    // children must be gone, leaving the icon and count of the single new reward.
    tributeReply(7);
    EXPECT_EQ(screen->mLabGetName->getString(), "Thirty days");
    EXPECT_EQ(screen->GetTargetDays(), 30);
    ASSERT_EQ(rewards->getChildrenCount(), 2u);
}

TEST_F(cvTributeLayerTest, ReachingATargetShowsItsOwnRewardOtherwiseTheDaysMissing) {
    twoTargets();
    player->setContinuousTributeDays(5);
    ASSERT_NE(openScreen(), nullptr);
    struct Case {
        int days;
        std::vector<int> rewards;  // the reward popup of these tasks
        int missing;               // the days popup's number, 0 for none
    };
    // At 6 days 7 - 6 = 1 is missing, and at 8 days 30 - 8 = 22. On exactly 7 or 30 the reward of
    // that target pops up instead of the days. At 31 the last target is behind and neither popup
    // comes.
    for (const Case& c : {Case{6, {}, 1}, Case{7, {801}, 0}, Case{8, {}, 22}, Case{30, {802}, 0}, Case{31, {}, 0}}) {
        SCOPED_TRACE(c.days);
        // The links keep adding to the record, so it is emptied to hold only this case's popup.
        links.rewards.clear();
        tributeReply(c.days);
        EXPECT_EQ(links.rewards, c.rewards);
        cvTributeLineLayer* popup = kxUIMgr::FindUI<cvTributeLineLayer>();
        EXPECT_EQ(popup != nullptr, c.missing != 0);
        if (popup) {
            EXPECT_EQ(popup->mLabDays->getString(), std::to_string(c.missing));
            // The popup must be gone before the next case, or the search there would find this
            // one.
            tapOn(popup);  // any touch closes it
            EXPECT_EQ(kxUIMgr::FindUI<cvTributeLineLayer>(), nullptr);
        }
    }
}

TEST_F(cvTributeLayerTest, OneTargetOfSevenDays) {
    writeTasks({TaskRow(801, 5, 3).Require("1,7").Bonus("1,2,100")});
    addTask(801, 2);
    player->setContinuousTributeDays(6);
    ASSERT_NE(openScreen(), nullptr);
    tributeReply(7);
    EXPECT_EQ(links.rewards, std::vector<int>{801});
    links.rewards.clear();
    // The only target is passed at 8 days, so there is no later one whose missing days could be
    // shown.
    tributeReply(8);
    EXPECT_TRUE(links.rewards.empty());
    EXPECT_EQ(kxUIMgr::FindUI<cvTributeLineLayer>(), nullptr);
}

TEST_F(cvTributeLayerTest, ATargetWithoutItsDayCountShowsNoReward) {
    // The requirement "7" is a single number, and the days are read from the second. Without it
    // neither name nor reward is drawn and the target stays 0.
    writeTasks({TaskRow(801, 5, 3).Require("7").Description("Seven days").Bonus("1,2,100")});
    addTask(801, 2);
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_EQ(screen->mLabGetName->getString(), "");
    EXPECT_EQ(screen->mNodeReward->getChildrenCount(), 0u);
    EXPECT_EQ(screen->GetTargetDays(), 0);
}

TEST_F(cvTributeLayerTest, TheEffectIsMadeOnceAndPlaysAfterATribute) {
    twoTargets();
    ASSERT_NE(openScreen(), nullptr);
    // 40 s at one redraw every 8 s make five, and UpdataUI adds one more. The effect node must
    // still have a single child, so redraws do not make the effect again.
    eng::testing::stepSeconds(40.0, 1.0f);  // five redraws
    screen->UpdataUI();
    ASSERT_EQ(screen->mNodePos->getChildrenCount(), 1u);
    eng::Armature* effect = screen->GetEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getName(), "TXjinggongtexiao");
    EXPECT_TRUE(effect->hasData());  // the bundled effect
    // Made in advance but hidden, the effect waits for the first tribute.
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(effect->getPosition(), eng::Point(200, 200 - 170));
    // 3 days reach no target, so the effect plays for the tribute itself and not for a reward. It
    // is the same armature, now visible, and the child count stays at one.
    tributeReply(3);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->getAnimation()->getCurrentMovementID(), cvTributeLayer::kEffectMovement);
    EXPECT_TRUE(effect->getAnimation()->isPlaying());
    EXPECT_EQ(screen->mNodePos->getChildrenCount(), 1u);
}

TEST_F(cvTributeLayerTest, TheButtonAsksForTheDaysTribute) {
    ASSERT_TRUE(connect());
    ASSERT_NE(openScreen(), nullptr);
    tapOn(screen->mBtnJinGong);
    // The tribute request carries 3 and no task id, so the second number is 0.
    EXPECT_EQ(nextTaskRequest(), (TaskRequest{3, 0}));
}

}  // namespace
