// The player information panel: its labels, the stamina clocks on the
// server-corrected time and the head chooser's request.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/GrowthScreensFixture.h"
#include "screens/cultivation/cvPersonInfoLayer.h"
#include "ui/UiText.h"
#include "ui/widget/cvRolePortrait.h"

namespace {

// Opens the player panel over a fixed player and checks its labels, clocks and head chooser. SetUp
// writes the picture sheets and fills the player, and openPanel then builds the panel from that
// state. Later changes to the player reach the labels through UpdateUI, ShowTimeResult or a tick
// of the clock. Taps run through the panel's buttons to the confirm box and end in a queued
// request, which the tests read back.
class PersonInfoTest : public GrowthScreensTest {
protected:
    static constexpr long long kNow = 1700000000;

    // The sheet and both digit pictures are written before a panel opens. Frames lie side by side,
    // 180 wide, so frame 2 starts at x 360.
    void SetUp() override {
        GrowthScreensTest::SetUp();
        std::vector<std::pair<std::string, eng::Rect>> heads;
        for (int i = 0; i < cvRolePortrait::kCount; ++i) {
            heads.push_back({cvRolePortrait::FrameName(i), eng::Rect(180.0f * i, 0, 180, 120)});
        }
        writeSheet(cvPersonInfoLayer::kHeadSheet, heads);
        eng::testing::writePng(folders, cvPersonInfoLayer::kLevelDigits, 260, 35);
        eng::testing::writePng(folders, cvPersonInfoLayer::kVipDigits, 380, 44);
        player->setNickname("Ann");
        player->setRoleId(5);
        player->setLevel(23);
        player->setVipLevel(4);
        player->setExperience(120);
        player->setMaxExp(300);
        player->setAnima(77);
        player->setIntegral(640);
        player->setTiliBuysNum(3);
        player->setJob(2);
        player->setStamina(100);
        player->setMaxStamina(100);
    }
    // A failed open is only recorded here, since a fatal assertion cannot be used in a function
    // that returns a value. Callers therefore assert the pointer again before using it.
    cvPersonInfoLayer* openPanel() {
        cvPersonInfoLayer* panel = open<cvPersonInfoLayer>(cvPersonInfoLayer::kClassName);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Goes through the engine's own local time, so the expected text does not depend on the time
    // zone of the machine.
    static std::string clockOf(long long serverSeconds) {
        const std::tm t = eng::Clock::localTime(serverSeconds);
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
        return text;
    }
};

TEST_F(PersonInfoTest, ThePanelShowsThePlayer) {
    cvPersonInfoLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel->mLabPlayerName), "Ann");
    // The shown number is the role id plus 10000: 5 becomes 10005.
    EXPECT_EQ(textOf(panel->mLabPlayerID), "10005");
    EXPECT_EQ(textOf(panel->mLabNowJingyan), "120");
    EXPECT_EQ(textOf(panel->mLabJingyanMax), "300");
    EXPECT_EQ(textOf(panel->mLabLingqi), "77");
    EXPECT_EQ(textOf(panel->mLabPVPjifen), "640");
    EXPECT_EQ(textOf(panel->mLabTili), "100");
    EXPECT_EQ(textOf(panel->mTiLiBuysCount), "3");
    EXPECT_EQ(textOf(panel->mLabMax), "18");
    EXPECT_EQ(textOf(panel->mLabRecoveTime), "1");
    ASSERT_NE(panel->GetLevelDigits(), nullptr);
    EXPECT_EQ(panel->GetLevelDigits()->getString(), "23");
    EXPECT_EQ(panel->GetLevelDigits()->getPosition(), panel->mLabPlayerLv->getPosition());
    EXPECT_EQ(panel->GetVipDigits()->getString(), "4");
    EXPECT_FALSE(panel->mLabPlayerLv->isVisible());
    EXPECT_TRUE(shows(panel->mSprPlayerHeadIcon, "DDT3_58.png"));
    EXPECT_EQ(panel->mSprProgress->getScaleX(), 0.0f);
    EXPECT_FALSE(panel->mNodeScroll->isVisible());
    // A redraw replaces the digit labels.
    player->setLevel(24);
    panel->UpdateUI();
    EXPECT_EQ(panel->GetLevelDigits()->getString(), "24");
    unsigned digitLabels = 0;
    // Counts both digit labels, level and VIP. A redraw that added a label without removing the
    // old one would give more than 2.
    for (eng::Ref* child : *panel->getChildren()) digitLabels += dynamic_cast<eng::LabelAtlas*>(child) ? 1 : 0;
    EXPECT_EQ(digitLabels, 2u);
}

// A point takes 60 s, so the full time is missing points x 60 less the seconds since the last one.
// With stamina 10 of 100 and 30 s gone, that is 90 x 60 - 30 = 5370 s, or 01:29:30. Negative
// results show as zero: 99 points and 75 s give 60 - 75 = -15.
TEST_F(PersonInfoTest, TheStaminaClocksRunOnTheServerClock) {
    cvLoginSys::Xctiem = 3600;  // the server is an hour ahead of the device
    const long long server = kNow + 3600;
    const struct {
        const char* name;
        int stamina;
        long long sinceLast;
        const char* next;
        const char* full;
    } cases[] = {
        {"30 s after the last point", 10, 30, "00:00:30", "01:29:30"},
        {"just after a point", 10, 0, "00:01:00", "01:30:00"},
        {"full", 100, 30, "00:00:00", "00:00:00"},
        {"a point overdue", 99, 75, "00:00:00", "00:00:00"},
        {"overdue, more to come", 97, 75, "00:00:00", "00:01:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh panel, because the clocks are read right after opening, without
        // a tick.
        kxUIMgr::CloseAllUI();
        clock.set(kNow);
        player->setStamina(c.stamina);
        player->setTiliUpdataTime(static_cast<int>(server - c.sinceLast));
        cvPersonInfoLayer* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(textOf(panel->mLabNextTime), c.next);
        EXPECT_EQ(textOf(panel->mLabAllTime), c.full);
        EXPECT_EQ(textOf(panel->mLabNowTime), clockOf(server));
    }
}

// Expected texts count from kNow itself, so this test relies on a server offset of zero.
TEST_F(PersonInfoTest, TheClocksKeepTickingPastADuePoint) {
    player->setStamina(98);
    player->setTiliUpdataTime(static_cast<int>(kNow - 58));
    cvPersonInfoLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel->mLabNextTime), "00:00:02");
    // The clock moves before the step, so that each tick reads the new second. The point falls due
    // at second 2 and the loop runs two seconds past it.
    for (int second = 1; second <= 4; ++second) {
        clock.set(kNow + second);
        eng::testing::stepSeconds(1.0);
    }
    EXPECT_EQ(textOf(panel->mLabNextTime), "00:00:00");
    // Two points are missing and 62 s have passed: 120 - 62 = 58. The full time runs on while the
    // next-point clock rests at zero.
    EXPECT_EQ(textOf(panel->mLabAllTime), "00:00:58");
    EXPECT_EQ(textOf(panel->mLabNowTime), clockOf(kNow + 4));
    // The server's recovery arrives: the clocks count the next point.
    player->setStamina(99);
    player->setTiliUpdataTime(static_cast<int>(kNow + 4));
    panel->ShowTimeResult();
    clock.set(kNow + 5);
    eng::testing::stepSeconds(1.0);
    EXPECT_EQ(textOf(panel->mLabNextTime), "00:00:59");
}

TEST_F(PersonInfoTest, TheHeadChooserSendsThePortraitNumber) {
    cvPersonInfoLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapOn(panel->mBtnChangeheadIcon);
    EXPECT_TRUE(panel->mNodeScroll->isVisible());
    EXPECT_TRUE(panel->mBtnCloseIconScroll->isEnabled());
    eng::Dictionary* entries = panel->GetHeadEntries();
    ASSERT_EQ(entries->count(), 5u);
    EXPECT_EQ(getHeadKeyInDict(entries, entries->objectForKey(3)), 3);
    // An object that is not among the entries gives -1, which cannot be mistaken for a portrait
    // key.
    EXPECT_EQ(getHeadKeyInDict(entries, panel), -1);

    auto* third = dynamic_cast<eng::gui::Widget*>(entries->objectForKey(3));
    ASSERT_NE(third, nullptr);
    tapOn(third);
    EXPECT_EQ(panel->GetChosenKey(), 3);
    EXPECT_EQ(confirmText(), UiText("UI_HEADICON_ISCHANGE"));
    // Declining sends nothing and leaves the chooser open, so the same portrait can be tapped
    // again below.
    ASSERT_TRUE(answerConfirm(false));
    EXPECT_TRUE(noMoreRequests());
    EXPECT_TRUE(panel->mNodeScroll->isVisible());

    tapOn(third);
    ASSERT_TRUE(answerConfirm(true));
    const cl::CltAttrModifyQue request = nextRequest<cl::CltAttrModifyQue>(1032);
    EXPECT_EQ(request.sub_cmd(), cl::RA_MODIFY_SUB_CMD_ROLE_IMG);
    ASSERT_EQ(request.ra_list_size(), 1);
    EXPECT_EQ(request.ra_list(0).label(), 12u);
    // The value sent is the chosen key less one: key 3 goes out as 2.
    EXPECT_EQ(request.ra_list(0).value(), 2u);
    // The chooser hides on confirming, before an answer from the server.
    EXPECT_FALSE(panel->mNodeScroll->isVisible());

    // The new picture shows once the attribute update has come.
    player->setJob(2);
    panel->UpdateUI();
    EXPECT_TRUE(shows(panel->mSprPlayerHeadIcon, "DDT3_58.png"));
}

// The scroll view's touch handling is switched together with the chooser's visibility, and both
// are checked after opening and closing.
TEST_F(PersonInfoTest, TheChooserClosesByItsButton) {
    cvPersonInfoLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->OnBtnChangeheadIcon(nullptr);
    EXPECT_TRUE(panel->GetHeadScrollView()->isTouchEnabled());
    tapOn(panel->mBtnCloseIconScroll);
    EXPECT_FALSE(panel->mNodeScroll->isVisible());
    EXPECT_FALSE(panel->GetHeadScrollView()->isTouchEnabled());
    tapOn(panel->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvPersonInfoLayer>(), nullptr);
}

}  // namespace
