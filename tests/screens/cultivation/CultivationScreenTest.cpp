// The cultivation screen, its skill icons with the cost and unlock rule, and
// the skill tip, driven as a player does: opened from the bundled layouts,
// icons pressed, buttons tapped, the requests read back from a loopback peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table/RoleSkillTable_s.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "protos/CltOther.pb.h"
#include "protos/CltTask.pb.h"
#include "screens/GrowthScreensFixture.h"
#include "screens/cultivation/cvPersonXiulianLayer.h"
#include "screens/cultivation/cvXiulianCost.h"
#include "screens/cultivation/cvXiulianItemLayer.h"
#include "screens/cultivation/cvXiulianTipLayer.h"
#include "state/entity/kxSkill.h"
#include "ui/UiText.h"

namespace {

using growth::RoleSkill;

TEST(XiulianCostTest, TheCurveKeepsItsStatedPrecision) {
    // from 10 to 100, exponent 1000, max_level 11: the single-precision ratio
    // makes the steps from levels 1 and 2 one point dearer than exact arithmetic.
    const cvXiulianCost::Segment segment{10, 100, 1000};
    // The price runs from `from` at level 0 to `to` at level max_level - 1, here 10. With exponent
    // 1000 the curve is a straight line: 10 + 90 * 5 / 10 = 55 at level 5. Exact arithmetic gives
    // 19 and 28 at levels 1 and 2, against the 20 and 29 held here, so a change of number type or
    // rounding changes what a player pays.
    const struct {
        int level;
        int price;
    } cases[] = {{0, 10}, {1, 20}, {2, 29}, {5, 55}, {10, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(cvXiulianCost::SegmentPrice(segment, c.level, 11), c.price) << "level " << c.level;
    }
}

TEST(XiulianCostTest, OddDataIsGuarded) {
    // A skill of one level has no curve (no division by zero): its step costs `from`.
    EXPECT_EQ(cvXiulianCost::SegmentPrice({10, 100, 1000}, 0, 1), 10);
    EXPECT_EQ(cvXiulianCost::SegmentPrice({10, 100, 1000}, 0, 0), 10);
    // A negative exponent at level 0 would be infinite: clamped.
    EXPECT_EQ(cvXiulianCost::SegmentPrice({10, 100, -1000}, 0, 11), 2147483647);
    // Segments of fewer than three numbers are left out, never read past.
    const std::vector<cvXiulianCost::Segment> segments = cvXiulianCost::Segments("10,100;5,50,1000;7;;1,2,3,4");
    // "10,100", "7" and the empty part are dropped. Of "1,2,3,4" the first three numbers are used,
    // which makes its exponent 3.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].from, 5);
    EXPECT_EQ(segments[1].exponent, 3);
    RoleSkillTable_s record;
    record.max_level = 11;
    record.practice_points = "10,100,1000;1,11,1000";
    const cvXiulianCost::Price price = cvXiulianCost::StepPrice(record, 5);
    // Segments are priced one by one and added: 10 + 90 * 5 / 10 = 55 and 1 + 10 * 5 / 10 = 6,
    // together 61. The last segment's price is also given on its own.
    EXPECT_EQ(price.total, 55 + 6);
    EXPECT_EQ(price.last, 6);
}

// Levels and points exist twice: confirmed by the server, and pending while the player taps.
// getXiulianPoint is the confirmed total and getXlPoint what is left after the pending steps, and
// getSkillCurLV is the pending level. Skill type t sits at screen index t - 1, so life is index 0
// and rage index 8.
class CultivationTest : public GrowthScreensTest {
protected:
    static constexpr int kSysIdBase = 100;  // skill type t has the system id 100 + t

    void SetUp() override {
        GrowthScreensTest::SetUp();
        std::string records;
        for (int type = 1; type <= 9; ++type) records += RoleSkill(kSysIdBase + type, type, 11, "10,100,1000");
        writeRecords(records);
        std::vector<std::pair<std::string, eng::Rect>> frames;
        for (int i = 0; i < 9; ++i) {
            frames.push_back({cvXiulianItemLayer::IconFrame(i), eng::Rect(100.0f * i, 0, 96, 96)});
            frames.push_back({cvXiulianItemLayer::NameFrame(i), eng::Rect(100.0f * i, 100, 96, 24)});
        }
        writeSheet(cvPersonXiulianLayer::kSheet, frames);
        player->setLevel(10);
        setPoints(100);
    }
    // The file is read again right after writing so that price lookups see the new records.
    void writeRecords(const std::string& records) {
        writeTable("roleskills", records);
        CXmlReader::GetInstance()->ReadRoleSkill();
    }
    // Equal totals mean that no step is pending.
    void setPoints(int points) {
        player->setXiulianPoint(points);
        player->setXlPoint(points);
    }
    // The player's role skills: type, confirmed level, server open flag.
    struct SkillState {
        int type;
        int level;
        int open;
    };
    // Feeds the skills in through the player's own parser, as a server message would. A type left
    // out of the list is a missing skill, which is not the same as one listed with open 0, though
    // the screen locks both.
    void giveSkills(const std::vector<SkillState>& skills) {
        cl::CltRoleSkillUpdate update;
        for (const SkillState& s : skills) {
            cl::CltRoleSkillData* data = update.add_data();
            data->set_sys_id(static_cast<uint32_t>(kSysIdBase + s.type));
            data->set_type(static_cast<uint32_t>(s.type));
            data->set_cur_level(static_cast<uint32_t>(s.level));
            data->set_effect(0);
            data->set_open_flag(static_cast<uint32_t>(s.open));
        }
        player->ParseCltRoleSkillUpdate(update);
    }
    // Every skill at level 0, only life and rage open (a new role).
    void giveNewRole() {
        std::vector<SkillState> skills;
        for (int type = 1; type <= 9; ++type) skills.push_back({type, 0, type == 1 || type == 9 ? 1 : 0});
        giveSkills(skills);
    }
    cvPersonXiulianLayer* openScreen() {
        cvPersonXiulianLayer* screen = open<cvPersonXiulianLayer>(cvPersonXiulianLayer::kClassName);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    kxSkill* skill(int type) { return player->GetSkillByType(type); }
    // A touch-down and release on the icon of an index.
    void tapIcon(cvPersonXiulianLayer* screen, int index) {
        const eng::Point at = centreOf(screen->GetIcon(index)->mBtnTouch);
        // The step is taken on the touch-down. The release follows before a frame passes, so the
        // hold timer gets no tick and no tip opens.
        eng::testing::touchBegan(at);
        eng::testing::touchEnded(at);
        frame();
    }
    // Position i stands for skill type i + 1, and true means that the lock is shown.
    std::vector<bool> locks(cvPersonXiulianLayer* screen) {
        std::vector<bool> shown;
        for (int i = 0; i < 9; ++i) shown.push_back(screen->GetLock(i)->isVisible());
        return shown;
    }
};

TEST_F(CultivationTest, TheScreenShowsTheConfirmedLevelsAndTheLocksOfTheServerFlags) {
    // Type 3 is listed but closed and types 4 to 8 are missing, which gives the six locks expected
    // at indices 2 to 7.
    giveSkills({{1, 4, 1}, {2, 2, 1}, {3, 0, 0}, {9, 1, 1}});
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textOf(screen->mLabxiulianPoint), "100");
    EXPECT_EQ(textOf(screen->GetIcon(0)->mLabLv), "4");
    EXPECT_EQ(textOf(screen->GetIcon(1)->mLabLv), "2");
    EXPECT_EQ(textOf(screen->GetIcon(2)->mLabLv), "0");
    EXPECT_TRUE(shows(screen->GetIcon(8)->mShuxingIcon, "40195206.png"));
    EXPECT_FALSE(screen->GetIcon(8)->mShuxingIconName->isVisible());
    // Closed or missing skills are locked.
    EXPECT_EQ(locks(screen), (std::vector<bool>{false, false, true, true, true, true, true, true, false}));
}

TEST_F(CultivationTest, TheTapRule) {
    // One table of taps: what is tapped, from which state, what it leaves.
    struct Case {
        const char* name;
        int playerLevel;
        int points;
        std::string costs;  // practice_points of every skill
        std::vector<SkillState> skills;
        int index;
        int pendingLevel;   // the tapped skill's pending level before the tap (-1: as confirmed)
        int expectLevel;    // after the tap
        // Points left to spend. The confirmed total is expected to stay at `points` in each case.
        int expectPoints;
        // Text key of the refusal, or null when the step is accepted.
        const char* expectToast;
    };
    // The price follows from the level before the tap: pending 2 costs 29 and leaves 71, and
    // pending 10 costs 100, so 100 points are just enough and 99 are not. Two segments add up, 10
    // + 5 = 15, leaving 85. Normal damage needs life at 3, and skill damage needs normal damage at
    // 3. Rage at 11 with 5 points has two reasons to refuse and must name the maximum.
    const Case cases[] = {
        {"from pending 0", 10, 100, "10,100,1000", {{1, 0, 1}}, 0, -1, 1, 90, nullptr},
        {"from pending 1", 10, 100, "10,100,1000", {{1, 0, 1}}, 0, 1, 2, 80, nullptr},
        {"from pending 2", 10, 100, "10,100,1000", {{1, 0, 1}}, 0, 2, 3, 71, nullptr},
        {"from pending 5", 10, 100, "10,100,1000", {{1, 0, 1}}, 0, 5, 6, 45, nullptr},
        {"a price equal to the points", 10, 100, "10,100,1000", {{1, 0, 1}}, 0, 10, 11, 0, nullptr},
        {"a price above the points", 10, 99, "10,100,1000", {{1, 0, 1}}, 0, 10, 10, 99,
         cvXiulianItemLayer::kNotEnoughKey},
        {"two segments", 10, 100, "10,100,1000;5,50,1000", {{9, 0, 1}}, 8, -1, 1, 85, nullptr},
        {"player level 9", 9, 100, "10,100,1000", {{1, 0, 1}}, 0, -1, 0, 100, cvXiulianItemLayer::kNotOpenKey},
        {"rage at its maximum", 10, 100, "10,100,1000", {{9, 11, 1}}, 8, -1, 11, 100,
         cvXiulianItemLayer::kExceedKey},
        {"the maximum checked before the points", 10, 5, "10,100,1000", {{9, 11, 1}}, 8, -1, 11, 5,
         cvXiulianItemLayer::kExceedKey},
        {"a closed rage", 10, 100, "10,100,1000", {{9, 0, 0}}, 8, -1, 0, 100, cvXiulianItemLayer::kNotOpenKey},
        {"normal damage behind the life gate", 10, 100, "10,100,1000", {{1, 2, 1}, {2, 0, 1}}, 1, -1, 0, 100,
         "XIULIAN_TIP_PUSHANG"},
        {"normal damage behind life 3", 10, 100, "10,100,1000", {{1, 3, 1}, {2, 0, 1}}, 1, -1, 1, 90, nullptr},
        {"skill damage behind normal damage 3", 10, 100, "10,100,1000", {{1, 3, 1}, {2, 2, 1}, {4, 0, 1}}, 3, -1,
         0, 100, "XIULIAN_TIP_JISHANG"},
        {"a missing skill", 10, 100, "10,100,1000", {{1, 3, 1}, {2, 2, 1}}, 2, -1, 0, 100,
         cvXiulianItemLayer::kNotOpenKey},
        {"a skill of one level", 10, 100, "10,100,1000", {{1, 0, 1}}, 0, -1, 1, 90, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxUIMgr::CloseAllUI();
        player->CleanupSkillList();
        std::string records;
        // The maximum level hangs on the case's name, so renaming that row would silently bring it
        // back to 11.
        const int maxLevel = std::string(c.name) == "a skill of one level" ? 1 : 11;
        for (int type = 1; type <= 9; ++type) records += RoleSkill(kSysIdBase + type, type, maxLevel, c.costs);
        writeRecords(records);
        player->setLevel(c.playerLevel);
        setPoints(c.points);
        giveSkills(c.skills);
        cvPersonXiulianLayer* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        const int type = c.index + 1;
        // Set after the screen is open, so the tap starts from this level whatever opening did to
        // the pending ones.
        if (c.pendingLevel >= 0) skill(type)->setSkillCurLV(c.pendingLevel);
        // Toasts pile up over the cases. Without the count, an old one could pass for the answer
        // to this tap.
        const size_t toastsBefore = toasts().size();

        tapIcon(screen, c.index);

        EXPECT_EQ(skill(type) ? skill(type)->getSkillCurLV() : 0, c.expectLevel);
        EXPECT_EQ(player->getXlPoint(), c.expectPoints);
        EXPECT_EQ(player->getXiulianPoint(), c.points);
        if (c.expectToast) {
            ASSERT_GT(toasts().size(), toastsBefore);
            EXPECT_EQ(lastToast(), UiText(c.expectToast));
        } else {
            EXPECT_EQ(toasts().size(), toastsBefore);
            EXPECT_EQ(textOf(screen->mLabxiulianPoint), std::to_string(c.expectPoints));
            EXPECT_EQ(textOf(screen->GetIcon(c.index)->mLabLv), std::to_string(c.expectLevel));
        }
    }
}

TEST_F(CultivationTest, TheLifeGateLocksTheTreeAndLifeThreeOpensNormalDamageAndDodge) {
    // The server flags say that normal damage and dodge are open, yet life is at 2, one short of
    // 3. The life gate has to win over the flags.
    giveSkills({{1, 2, 1}, {2, 0, 1}, {6, 0, 1}, {9, 0, 1}});
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);

    tapIcon(screen, 1);  // normal damage while life is at 2
    EXPECT_EQ(lastToast(), UiText("XIULIAN_TIP_PUSHANG"));
    EXPECT_EQ(locks(screen), (std::vector<bool>{false, true, true, true, true, true, true, true, false}));
    // This open mark is kept apart from the server's flag, which was 1 for both skills.
    EXPECT_EQ(skill(2)->getSkillSetOpenType(), 0);
    EXPECT_EQ(skill(6)->getSkillSetOpenType(), 0);
    EXPECT_EQ(player->getXlPoint(), 100);

    tapIcon(screen, 0);  // life 2 -> 3: 29 points
    EXPECT_EQ(skill(1)->getSkillCurLV(), 3);
    EXPECT_EQ(player->getXlPoint(), 71);
    // Life 3 is still pending, not confirmed, and it opens both skills at once.
    EXPECT_EQ(skill(2)->getSkillSetOpenType(), 1);
    EXPECT_EQ(skill(6)->getSkillSetOpenType(), 1);
    EXPECT_FALSE(screen->GetLock(1)->isVisible());
    EXPECT_FALSE(screen->GetLock(5)->isVisible());

    tapIcon(screen, 1);  // now normal damage takes its first level
    EXPECT_EQ(skill(2)->getSkillCurLV(), 1);
    EXPECT_EQ(player->getXlPoint(), 61);
    EXPECT_EQ(textOf(screen->mLabxiulianPoint), "61");
}

TEST_F(CultivationTest, ARefusedStepCostsNothingAndOpensNothing) {
    // Normal damage 2 -> 3 would open skill damage; with too few points it opens nothing.
    writeRecords(RoleSkill(101, 1, 11, "10,100,1000") + RoleSkill(102, 2, 11, "50,50,1000") +
                 RoleSkill(104, 4, 11, "10,100,1000"));
    giveSkills({{1, 3, 1}, {2, 2, 1}, {4, 0, 0}});
    // Normal damage costs a flat 50, as its curve runs from 50 to 50, so 49 points are one short.
    setPoints(49);
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapIcon(screen, 1);
    EXPECT_EQ(lastToast(), UiText(cvXiulianItemLayer::kNotEnoughKey));
    EXPECT_EQ(skill(2)->getSkillCurLV(), 2);
    EXPECT_EQ(player->getXlPoint(), 49);
    EXPECT_EQ(skill(4)->getSkillSetOpenType(), 0);
    EXPECT_TRUE(screen->GetLock(3)->isVisible());
}

TEST_F(CultivationTest, AHoldOpensTheTipAtTheSeventhTick) {
    giveSkills({{1, 0, 1}, {9, 4, 1}});
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    cvXiulianItemLayer* rage = screen->GetIcon(8);
    eng::testing::touchBegan(centreOf(rage->mBtnTouch));
    // The touch-down already took a step: rage 4 -> 5 for 47 points.
    EXPECT_EQ(skill(9)->getSkillCurLV(), 5);
    // Each frame of 0.1 s gives one tick, six in all, one short of the tip.
    for (int tick = 1; tick <= 6; ++tick) eng::testing::stepFrames(1, 0.1f);
    EXPECT_EQ(kxUIMgr::FindUI<cvXiulianTipLayer>(), nullptr);
    // The hold time is not the seconds passed: six frames are 0.6 s, yet it is already above 1.7.
    EXPECT_GT(rage->GetHoldTime(), 1.7f);
    eng::testing::stepFrames(1, 0.1f);
    cvXiulianTipLayer* tip = kxUIMgr::FindUI<cvXiulianTipLayer>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(textOf(tip->mLabSkillName), UiText("PLAYER_ATTR_NUQI"));
    EXPECT_EQ(textOf(tip->mLabEffectName), UiText("PLAYER_ATTR_NUQILV"));
    // The tip shows the pending level 5 and, as cost, the 47 of the step just taken from 4. The
    // step after it would cost 55.
    EXPECT_EQ(textOf(tip->mLabCurrentLv), "5");
    EXPECT_EQ(textOf(tip->mLabCostPointNum), "47");
    EXPECT_TRUE(shows(tip->ccbSkill->mShuxingIcon, "40195206.png"));
    EXPECT_EQ(textOf(tip->ccbSkill->mLabLv), "0");
    // The timer has stopped: holding on opens no second tip.
    eng::testing::stepFrames(30, 0.1f);
    // FindUI gives back a single layer, so the children of the UI layer are counted to catch a
    // second tip.
    unsigned tips = 0;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) tips += dynamic_cast<cvXiulianTipLayer*>(child) ? 1 : 0;
    EXPECT_EQ(tips, 1u);
    eng::testing::touchEnded(centreOf(rage->mBtnTouch));
}

TEST_F(CultivationTest, AReleaseBeforeTheSeventhTickOpensNoTip) {
    giveSkills({{1, 0, 1}});
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const eng::Point at = centreOf(screen->GetIcon(0)->mBtnTouch);
    eng::testing::touchBegan(at);
    eng::testing::stepFrames(6, 0.1f);
    eng::testing::touchEnded(at);
    // Ten more frames would carry a timer left running past the seventh tick.
    eng::testing::stepFrames(10, 0.1f);
    EXPECT_EQ(kxUIMgr::FindUI<cvXiulianTipLayer>(), nullptr);
    EXPECT_EQ(screen->GetIcon(0)->GetHoldTime(), 0.0f);
}

TEST_F(CultivationTest, TheTipTextsByIndex) {
    const char* names[] = {"PLAYER_ATTR_LIFE",   "PLAYER_ATTR_PUSHANG", "PLAYER_ATTR_PUKANG",
                           "PLAYER_ATTR_JISHANG", "PLAYER_ATTR_JIKANG",  "PLAYER_ATTR_SHANBI",
                           "PLAYER_ATTR_GEDANG",  "PLAYER_ATTR_XIXUE",   "PLAYER_ATTR_NUQI"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(GetPlayerAttrNameByTag(i), UiText(names[i]));
        // The content key is the name key with LV added, such as PLAYER_ATTR_LIFELV for index 0.
        EXPECT_EQ(GetPlayerAttrContentByTag(i), UiText((std::string(names[i]) + "LV").c_str()));
        EXPECT_FALSE(GetPlayerAttrNameByTag(i).empty()) << names[i];
    }
    // 9 and -1 lie just outside the range 0 to 8 and give this fixed text, trailing space
    // included.
    EXPECT_EQ(GetPlayerAttrNameByTag(9), "error ");
    EXPECT_EQ(GetPlayerAttrContentByTag(9), "error ");
    EXPECT_EQ(GetPlayerAttrNameByTag(-1), "error ");
}

TEST_F(CultivationTest, ConfirmSendsThePairsInTypeOrder) {
    giveNewRole();
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapOn(screen->mBtnOK);
    EXPECT_EQ(lastToast(), UiText(cvPersonXiulianLayer::kNothingRaisedKey));
    EXPECT_TRUE(noMoreRequests());

    tapIcon(screen, 8);  // rage first, then life twice: the request still lists life first
    tapIcon(screen, 0);
    tapIcon(screen, 0);
    tapOn(screen->mBtnOK);
    const cl::CltRoleSkillQue request = nextRequest<cl::CltRoleSkillQue>(1181);
    EXPECT_EQ(request.sub_cmd(), 1u);
    ASSERT_EQ(request.role_skill_que_list_size(), 2);
    // The label is the system id, 100 plus the type, so 101 is life and 109 is rage. Skills
    // without a pending step are left out, which makes two entries out of nine.
    EXPECT_EQ(request.role_skill_que_list(0).label(), 101u);
    EXPECT_EQ(request.role_skill_que_list(0).value(), 2u);
    EXPECT_EQ(request.role_skill_que_list(1).label(), 109u);
    EXPECT_EQ(request.role_skill_que_list(1).value(), 1u);
    // The pending levels stay until the reply.
    EXPECT_EQ(skill(1)->getSkillCurLV(), 2);

    // The reply is played by calling JdUpdate directly. Life is at 2, short of 3, so normal damage
    // stays locked.
    screen->JdUpdate();
    EXPECT_EQ(textOf(screen->GetIcon(0)->mLabLv), "2");
    EXPECT_TRUE(screen->GetLock(1)->isVisible());
}

TEST_F(CultivationTest, ResetAndCloseRestoreThePoints) {
    giveNewRole();
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapIcon(screen, 0);
    tapIcon(screen, 0);
    EXPECT_EQ(player->getXlPoint(), 70);

    // Reset drops the pending levels and sets the points back to the confirmed total. The two
    // steps had cost 10 + 20.
    screen->OnBtnReset(nullptr);
    EXPECT_EQ(player->getXlPoint(), 100);
    EXPECT_EQ(skill(1)->getSkillCurLV(), 0);
    EXPECT_EQ(textOf(screen->mLabxiulianPoint), "100");
    EXPECT_EQ(textOf(screen->GetIcon(0)->mLabLv), "0");

    tapIcon(screen, 0);
    // Closing without a confirm throws the pending step away in the same way, and the reopened
    // screen shows that nothing lingered.
    tapOn(screen->mBtnClosed);
    EXPECT_EQ(kxUIMgr::FindUI<cvPersonXiulianLayer>(), nullptr);
    EXPECT_EQ(player->getXlPoint(), 100);
    EXPECT_EQ(skill(1)->getSkillCurLV(), 0);
    screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textOf(screen->GetIcon(0)->mLabLv), "0");
    EXPECT_EQ(textOf(screen->mLabxiulianPoint), "100");
}

TEST_F(CultivationTest, WashAsksFirstAndRedrawsAfterTheReply) {
    giveSkills({{1, 4, 1}, {9, 2, 1}});
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->OnBtnXidian(nullptr);
    EXPECT_EQ(confirmText(), UiText(cvPersonXiulianLayer::kWashKey));
    ASSERT_TRUE(answerConfirm(false));
    EXPECT_TRUE(noMoreRequests());

    screen->OnBtnXidian(nullptr);
    ASSERT_TRUE(answerConfirm(true));
    // Wash shares the command 1181 with confirm and is told apart by sub_cmd 2, with an empty
    // list.
    const cl::CltRoleSkillQue request = nextRequest<cl::CltRoleSkillQue>(1181);
    EXPECT_EQ(request.sub_cmd(), 2u);
    EXPECT_EQ(request.role_skill_que_list_size(), 0);

    // The reply is simulated: the confirmed points go up first, then XiDianUpdate brings the
    // spendable ones to the same total. No new skill levels are fed in, so the 0 on the icon,
    // after the confirmed 4, comes from the update itself.
    player->setXiulianPoint(160);
    screen->XiDianUpdate();
    EXPECT_EQ(player->getXlPoint(), 160);
    EXPECT_EQ(textOf(screen->mLabxiulianPoint), "160");
    EXPECT_EQ(textOf(screen->GetIcon(0)->mLabLv), "0");
}

TEST_F(CultivationTest, TheTutorialPointsAtRageThenConfirmThenClose) {
    // The guide depends on this task, so the player gets it before the screen opens.
    cl::CltTaskUpdate update;
    cl::CltTaskData* data = update.add_data();
    data->set_task_id(cvPersonXiulianLayer::kGuideTask);
    data->set_count(0);
    data->set_state_flag(2);
    player->OnParseCltTaskUpdate(update);
    giveNewRole();
    cvPersonXiulianLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    eng::testing::stepFrames(3);
    GuideManager* guide = GuideManager::GetInst();
    EXPECT_EQ(guide->GetGuideTarget(), screen->GetIcon(8));
    EXPECT_EQ(guide->GetNextStep(), cvPersonXiulianLayer::kGuideConfirm);

    // The argument names the step being entered: asking for kGuideConfirm first takes the rage
    // step, raising it to 1, and then points at the OK button.
    screen->GuideLoop(cvPersonXiulianLayer::kGuideConfirm);
    EXPECT_EQ(skill(9)->getSkillCurLV(), 1);
    EXPECT_EQ(guide->GetGuideTarget(), screen->mBtnOK);
    screen->GuideLoop(cvPersonXiulianLayer::kGuideClose);
    EXPECT_EQ(guide->GetGuideTarget(), screen->mBtnClosed);
}

}  // namespace
