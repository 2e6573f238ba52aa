// The star-sky screens: the constellation list, the day and its page, the
// 04:00 query rule, the chapter buttons, the reset, the chapter screen's
// boss and rewards, the victory screen with its rows and return timer, the
// chests and the star-coin exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/maps/StarSkyFixture.h"
#include "battle/maps/cvSkySuccessLayer.h"
#include "battle/maps/cvStarChestsLayer.h"
#include "battle/maps/cvStarConvertLayer.h"
#include "battle/maps/cvStarConvertLineLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/view/cvPlanishLayer.h"
#include "engine/Array.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltMall.pb.h"
#include "protos/CltTask.pb.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "state/entity/ConstellationInfo.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/kxConstellationSys.h"
#include "state/entity/kxSkyLv.h"
#include "ui/ConfirmBox.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"

namespace {

// Opens the star-sky screens over a player, a clock and XML tables that the tests control, and
// checks what is shown and which requests go out. A test fills the tables or the player, opens a
// screen, calls its handlers directly or taps it, and reads back nodes or captured frames. A
// rewritten table counts only after it is read again, and state used on opening must be set before
// that. The chapter in play is a static id of cvStarFubenLayer, which outlives the screen and
// steers the bonus handling too. The chest and exchange fixtures derive from this class.
class StarSkyScreensTest : public StarSkyTest {
protected:
    cvStarrySkyLayer* openSky() { return battle_ui::Open<cvStarrySkyLayer>("cvStarrySkyLayer"); }
    // Marks the star-sky state as asked a minute ago, so the screen draws at once.
    void askedJustNow() { player->setOpenStarTime(static_cast<int>(eng::Clock::secondsSince1970() - 60)); }
    // Reads the static list that initConstellationList builds, so that call has to come first. The
    // ids come back in list order, which lets one comparison check order, gaps and duplicates
    // together.
    static std::vector<int> listIds() {
        std::vector<int> ids;
        for (eng::Ref* r : *kxConstellationSys::mConstellationList) {
            ids.push_back(static_cast<ConstellationInfo*>(r)->getConstellationId());
        }
        return ids;
    }
};

TEST_F(StarSkyScreensTest, TheConstellationListKeepsEveryRecordOfTheTableInIdOrder) {
    kxConstellationSys::initConstellationList();
    EXPECT_EQ(listIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    auto* first = static_cast<ConstellationInfo*>(kxConstellationSys::mConstellationList->objectAtIndex(0));
    EXPECT_EQ(first->getConstellationName(), "C1");
    EXPECT_EQ(first->getDescription(), "Desc 1");
    EXPECT_EQ(first->getResource(), "star1");
    EXPECT_EQ(first->getMaxReset(), 2);
    EXPECT_EQ(first->getOpenWeekDate(), 1);

    // Ids with a gap: the record above the record count is kept too.
    writeConstellations({1, 2, 3, 5, 6, 7});
    CXmlReader::GetInstance()->Read();
    kxConstellationSys::initConstellationList();
    // Six records reach up to id 7. A walk over ids 1 to 6, the record count, would lose the last
    // one, and the missing 4 must leave no empty entry.
    EXPECT_EQ(listIds(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
}

TEST_F(StarSkyScreensTest, EachDayShowsItsPageSundayTheSeventh) {
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // The clock is set first because askedJustNow takes its stamp from it, sixty seconds back.
        setDay(day, 10);
        askedJustNow();
        cvStarrySkyLayer* sky = openSky();
        ASSERT_NE(sky, nullptr);
        // Pages count from Monday and days from Sunday, so Monday 1 gives page 0, Saturday 6 gives
        // page 5, and Sunday 0 wraps round to page 6.
        const int page = day == 0 ? 6 : day - 1;
        EXPECT_EQ(sky->GetDayPage(), page);
        for (int p = 0; p < 7; ++p) EXPECT_EQ(sky->Page(p)->isVisible(), p == page) << p;
        EXPECT_EQ(sky->GetListWidgets().size(), 7u);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(StarSkyScreensTest, OnSundayTheListScrollsDownAndTheSeventhCellShowsTheDaysPageAgain) {
    askedJustNow();
    cvStarrySkyLayer* sky = openSky();
    ASSERT_NE(sky, nullptr);
    // The list scrolls to its end over time, and these steps let it arrive, so that the seventh
    // cell is in place for the tap.
    eng::testing::stepSeconds(2.5);
    EXPECT_FLOAT_EQ(sky->GetListView()->getInnerContainer()->getPositionY(), 0.0f) << "at the bottom end";
    // The page is already up on a Sunday, so it is hidden by hand. Otherwise the check after the
    // tap would pass even if the tap did nothing.
    sky->Page(6)->setVisible(false);
    eng::gui::Widget* seventh = sky->GetListWidgets().at(7);
    eng::testing::tapCentreOf(seventh);
    EXPECT_EQ(sky->GetLastKey(), 7);
    EXPECT_TRUE(sky->Page(6)->isVisible());
}

// The boundary that counts is 04:00 on the calendar day after the last request. Asked at 02:00 on
// the 27th, the state is not asked again at 05:00 or 23:00 that day, but only 26 hours later, at
// 04:00 on the 28th.
TEST_F(StarSkyScreensTest, TheStateIsAskedOncePerStarSkyDayEndingAtFourInTheMorning) {
    ASSERT_TRUE(connect());
    // Last asked at 02:00 on Sunday the 27th.
    setDay(0, 2);
    const int last = static_cast<int>(eng::Clock::secondsSince1970());
    player->setOpenStarTime(last);
    for (int hour : {5, 23}) {
        setDay(0, hour);
        ASSERT_NE(openSky(), nullptr);
        kxUIMgr::CloseAllUI();
    }
    setDay(1, 3);
    clock.set(eng::Clock::secondsSince1970() + 59 * 60 + 59);  // 03:59:59 on the 28th
    ASSERT_NE(openSky(), nullptr);
    kxUIMgr::CloseAllUI();
    // A request moves the stamp to the current time, as the check after the boundary shows, so an
    // unchanged stamp means that none of the three openings so far has asked.
    EXPECT_EQ(player->getOpenStarTime(), last) << "not asked before the boundary";
    setDay(1, 4);  // 04:00 on the 28th
    ASSERT_NE(openSky(), nullptr);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(battleRequests(), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 0}}));
    EXPECT_EQ(player->getOpenStarTime(), static_cast<int>(eng::Clock::secondsSince1970()));

    // Never asked: asked at once.
    kxUIMgr::CloseAllUI();
    player->setOpenStarTime(0);
    ASSERT_NE(openSky(), nullptr);
    ASSERT_TRUE(frames(2));
}

TEST_F(StarSkyScreensTest, ChapterButtonsTakeTheLookOfTheirStateAndTheGloryStar) {
    chapters({{501, 3}, {502, 2}, {503, 1}, {504, 4}});
    player->GetSkyLvById(501)->setSkyIsRongY(1);
    askedJustNow();
    cvStarrySkyLayer* sky = openSky();
    ASSERT_NE(sky, nullptr);
    eng::Node* page = sky->Page(6);
    struct Row {
        int state;
        bool enabled;
        bool selected;
        bool guide;
    };
    // Only state 2 can be pressed and carries the guide; state 1 is drawn as selected, while 3 and
    // 4 are neither enabled nor selected. The rows follow the ids, so row 0 is chapter 501.
    const Row rows[] = {{3, false, false, false}, {2, true, false, true}, {1, false, true, false}, {4, false, false, false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].state);
        eng::MenuItem* button = sky->ChapterButton(6, i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), 70000 + i + 1);
        EXPECT_EQ(button->isEnabled(), rows[i].enabled);
        EXPECT_EQ(button->isSelected(), rows[i].selected);
        EXPECT_EQ(button->getChildByTag(cvStarrySkyLayer::kGuideTag) != nullptr, rows[i].guide);
        EXPECT_EQ(button->getUserObject(), player->GetSkyLvById(rows[i].state == 3 ? 501 : 500 + i + 1));
        // Four buttons have three such nodes, 701 to 703. A node shows when the chapter with its
        // number is in state 3, so here 701 shows while 702 and 703 stay hidden.
        if (i < 3) {
            EXPECT_EQ(page->getChildByTag(700 + i + 1)->isVisible(), rows[i].state == 3);
        }
    }
    EXPECT_NE(sky->ChapterButton(6, 0)->getChildByTag(cvStarrySkyLayer::kStarTag), nullptr);
    EXPECT_EQ(sky->ChapterButton(6, 1)->getChildByTag(cvStarrySkyLayer::kStarTag), nullptr);

    // A tap on a chapter button opens its chapter.
    sky->OnBtnGoMap(sky->ChapterButton(6, 1));
    cvStarFubenLayer* chapter = kxUIMgr::FindUI<cvStarFubenLayer>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(cvStarFubenLayer::GetSLXKFightID(), 502);
}

TEST_F(StarSkyScreensTest, AResetClearsEveryGloryStarAndLeavesOnlyTheFirstGuide) {
    chapters({{501, 2}, {502, 2}});
    player->GetSkyLvById(501)->setSkyIsRongY(1);
    player->GetSkyLvById(502)->setSkyIsRongY(1);
    askedJustNow();
    cvStarrySkyLayer* sky = openSky();
    ASSERT_NE(sky, nullptr);
    // Called directly, without a reset request going out. In state 2 with the flag set, both
    // buttons start with a guide and a star; afterwards one guide is left, on the first chapter.
    sky->UpdataRYState();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sky->ChapterButton(6, i)->getChildByTag(cvStarrySkyLayer::kStarTag), nullptr);
        EXPECT_EQ(sky->ChapterButton(6, i)->getChildByTag(cvStarrySkyLayer::kGuideTag) != nullptr, i == 0);
    }
    // The flags in the player's records are cleared too, not only the stars on the buttons, so a
    // screen opened later does not draw them again.
    EXPECT_EQ(player->GetSkyLvById(501)->getSkyIsRongY(), 0);
    EXPECT_EQ(player->GetSkyLvById(502)->getSkyIsRongY(), 0);
}

TEST_F(StarSkyScreensTest, TheResetSendsTheConstellationOfTheDaySundaySevenWhileResetsRemain) {
    ASSERT_TRUE(connect());
    progress(7, 1);
    askedJustNow();
    cvStarrySkyLayer* sky = openSky();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->mLabNum->getString(), "1");
    sky->OnBtnChongzhi(nullptr);
    ASSERT_TRUE(frames(1));
    // Sunday's constellation is 7, not the clock's weekday 0, and a count of 1 against a limit of
    // 2 lets the request through.
    EXPECT_EQ(battleRequests(), (std::vector<std::pair<uint32_t, uint32_t>>{{12, 7}}));

    progress(7, 2);  // the table allows 2
    sky->OnBtnChongzhi(nullptr);
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), UiText("RET_BATTLE_SLXK_REACH_MAX_RESET"));

    writeConstellations({1, 2, 3, 4, 5, 6});
    CXmlReader::GetInstance()->Read();
    sky->OnBtnChongzhi(nullptr);
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), "error");
    // Still the single request from the start: reaching the limit and lacking the record of
    // constellation 7 both end in a toast with nothing sent.
    EXPECT_EQ(battleRequests().size(), 1u);
}

// --- the chapter screen

TEST_F(StarSkyScreensTest, TheChapterScreenShowsTheBossTheConditionAndTheRewardsUpToTheFirstShortPiece) {
    chapters({{501, 2}, {502, 2, 99}, {503, 2}});
    auto* chapter = battle_ui::Open<cvStarFubenLayer>("cvStarFubenLayer");
    ASSERT_NE(chapter, nullptr);
    const float scale = chapter->mSprHeadIcon->getScale();
    chapter->GetMapId(player->GetSkyLvById(501));
    EXPECT_EQ(cvStarFubenLayer::GetSLXKFightID(), 501);
    EXPECT_EQ(chapter->mLabBossName->getString(), "Boss 501");
    EXPECT_EQ(chapter->mLabBossFight->getString(), "5010");
    EXPECT_FLOAT_EQ(chapter->mSprHeadIcon->getScale(), scale * 0.8f) << "portrait 2";
    EXPECT_EQ(chapter->mLabRongYao->getString(), "Lose no pet.");
    EXPECT_EQ(chapter->GetNormalIcons()->count(), 2u) << "goods and pet; the empty last piece ends the list";
    EXPECT_EQ(chapter->GetGloryIcons()->count(), 1u);
    EXPECT_EQ(chapter->GetNormalTable()->numberOfCells(), 2u);

    // A glory piece of two integers: no glory icons; a missing condition
    // record leaves the text.
    chapter->GetMapId(player->GetSkyLvById(502));
    // One icon and not three: a new chapter replaces the icons of the one before. The screen
    // object is used again, so lists that were only added to would show old rewards.
    EXPECT_EQ(chapter->GetNormalIcons()->count(), 1u);
    EXPECT_EQ(chapter->GetGloryIcons()->count(), 0u);
    EXPECT_EQ(chapter->mLabRongYao->getString(), "Lose no pet.");

    // An unknown reward kind gives no icon; portrait 5 keeps the sprite.
    kxSkyLv* third = player->GetSkyLvById(503);
    third->setBossPortrait(5);
    const float before = chapter->mSprHeadIcon->getScale();
    chapter->GetMapId(third);
    EXPECT_EQ(chapter->GetNormalIcons()->count(), 0u);
    EXPECT_FLOAT_EQ(chapter->mSprHeadIcon->getScale(), before);
}

TEST_F(StarSkyScreensTest, TheConditionRefreshRedrawsTheTextAndAMissingChapterChangesNothing) {
    chapters({{501, 2}});
    auto* chapter = battle_ui::Open<cvStarFubenLayer>("cvStarFubenLayer");
    chapter->GetMapId(player->GetSkyLvById(501));
    // The new condition goes into the record only. The text follows when UpdataTerm looks the
    // chapter up by the static mapId and redraws it.
    player->GetSkyLvById(501)->setgloryCondId(2);
    chapter->UpdataTerm();
    EXPECT_EQ(chapter->mLabRongYao->getString(), "Make ten combos.");
    cvStarFubenLayer::mapId = 777;
    chapter->UpdataTerm();
    EXPECT_EQ(chapter->mLabRongYao->getString(), "Make ten combos.");
}

TEST_F(StarSkyScreensTest, ChallengingAfterReopeningForAnotherChapterFightsTheNewChapter) {
    ASSERT_TRUE(connect());
    chapters({{501, 2}, {502, 2}});
    auto* first = battle_ui::Open<cvStarFubenLayer>("cvStarFubenLayer");
    // GetMapId stores 501 in the static id, and closing the screen is no reason for it to change.
    // The second GetMapId has to replace it with 502.
    first->GetMapId(player->GetSkyLvById(501));
    first->OnBtnRefresh(nullptr);
    first->OnBtnClose(nullptr);
    auto* second = battle_ui::Open<cvStarFubenLayer>("cvStarFubenLayer");
    second->GetMapId(player->GetSkyLvById(502));
    second->OnBtnTiaozhan(nullptr);
    ASSERT_TRUE(frames(2));
    // The refresh went out for the chapter of the first screen and the challenge for that of the
    // second. A kept 501 would show up as {10, 501}.
    EXPECT_EQ(battleRequests(), (std::vector<std::pair<uint32_t, uint32_t>>{{13, 501}, {10, 502}}));
}

// --- the victory screen

struct BonusCase {
    const char* name;
    uint32_t coins;
    uint32_t gloryCoins;
    bool victory;
    const char* coinText;
    int flag;  // the chapter's glory flag afterwards
};

TEST_F(StarSkyScreensTest, TheBonusOpensTheDefeatOrTheVictoryWithItsCoinsAndSetsTheGloryFlag) {
    const BonusCase cases[] = {
        {"no coins is a defeat, glory coins unread", 0, 5, false, "", 0},
        {"glory", 10, 5, true, "15", 1},
        {"plain", 10, 0, true, "10", 2},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        chapters({{501, 3}});
        // Each case starts from 0, so a flag found at the end was set by this bonus, and a defeat
        // has to leave the 0 as it is.
        player->GetSkyLvById(501)->setSkyIsRongY(0);
        // The bonus is given no chapter here. The static id says whose flag is set, so it has to
        // be in place before the parsing.
        cvStarFubenLayer::mapId = 501;
        cl::CltStarChapterBonus bonus;
        bonus.set_star_coin(c.coins);
        bonus.set_glory_star_coin(c.gloryCoins);
        kxSkyLv::ParseStarryBonus(bonus);
        EXPECT_EQ(kxUIMgr::FindUI<cvPlanishLayer>() != nullptr, !c.victory);
        cvSkySuccessLayer* won = kxUIMgr::FindUI<cvSkySuccessLayer>();
        EXPECT_EQ(won != nullptr, c.victory);
        if (won) {
            EXPECT_EQ(won->mLabCoinNum->getString(), c.coinText);
            EXPECT_TRUE(won->IsReturnScheduled());
        }
        // Glory coins above 0 give flag 1 and none give 2, so 10 and 5 lead to the text 15 and
        // flag 1, while 10 and 0 lead to 10 and flag 2.
        EXPECT_EQ(player->GetSkyLvById(501)->getSkyIsRongY(), c.flag);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(StarSkyScreensTest, AGloryVictoryCentresItsTwoRowsAndLeavesOutItemsWithoutRecords) {
    cl::CltStarChapterBonus bonus;
    bonus.set_star_coin(10);
    bonus.set_glory_star_coin(5);
    bonus.add_goods()->set_label(3001);
    bonus.add_goods()->set_label(99999);  // no goods record
    bonus.add_equipments()->set_label(4001);
    bonus.add_pets()->set_label(1002);
    bonus.add_glory_goods()->set_label(3002);
    kxSkyLv::ParseStarryBonus(bonus);  // no chapter record: still shown
    cvSkySuccessLayer* won = kxUIMgr::FindUI<cvSkySuccessLayer>();
    ASSERT_NE(won, nullptr);
    // Glory coins switch the screen to its layout of two rows, mNodeReward1 for the normal rewards
    // and mNodeReward2 for the glory ones. A plain victory uses mNode3 instead.
    EXPECT_TRUE(won->mNode1->isVisible());
    EXPECT_FALSE(won->mNode2->isVisible());
    // Four normal rewards went in and three are placed. The goods without a record take no tag and
    // no place, so the tags stay 0, 1, 2 and the row is centred on three.
    ASSERT_EQ(won->mNodeReward1->getChildren()->count(), 3u);
    ASSERT_EQ(won->mNodeReward2->getChildren()->count(), 1u);
    // Places are 117 apart around the middle, then shifted by 35: (i - 1) * 117 + 35 gives -82, 35
    // and 152 for three rewards. A lone reward, as in the other row, sits at 35.
    const float xs[] = {-117.0f + 35.0f, 35.0f, 117.0f + 35.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(won->mNodeReward1->getChildByTag(i)->getPositionX(), xs[i]) << i;
    EXPECT_FLOAT_EQ(won->mNodeReward2->getChildByTag(0)->getPositionX(), 35.0f);
    EXPECT_FLOAT_EQ(won->mNodeReward1->getChildByTag(0)->getPositionY(),
                    won->mNodeReward1->getContentSize().height / 2.0f);
}

TEST_F(StarSkyScreensTest, APlainVictoryLaysItsOneRowOutByTheRowWidth) {
    cl::CltStarChapterBonus bonus;
    bonus.set_star_coin(10);
    bonus.set_glory_star_coin(0);
    bonus.add_goods()->set_label(3001);
    bonus.add_goods()->set_label(3002);
    bonus.add_pets()->set_label(1002);
    kxSkyLv::ParseStarryBonus(bonus);
    cvSkySuccessLayer* won = kxUIMgr::FindUI<cvSkySuccessLayer>();
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(won->mNode1->isVisible());
    ASSERT_EQ(won->mNode3->getChildren()->count(), 3u);
    // In the plain layout the step between places is the row's own width and the shift is 20,
    // where the glory rows use 117 and 35.
    const float w = won->mNode3->getContentSize().width;
    const float xs[] = {-w + 20.0f, 20.0f, w + 20.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(won->mNode3->getChildByTag(i)->getPositionX(), xs[i]) << i;
    // A reward of another row adds nothing.
    won->ShowStarGoodsPicture(false, 3, "", 3001, 1);
    EXPECT_EQ(won->mNode3->getChildren()->count(), 3u);
}

// A row shows five rewards; with more, its fifth place says "+N", the
// rewards it does not draw, and is laid out as a cell. Five still fit.
TEST_F(StarSkyScreensTest, ARowOfMoreRewardsThanFitSaysHowManyMoreInItsLastPlace) {
    // The counts are written into their texts when the screen is drawn.
    const auto row = [](eng::Node* node) {
        eng::testing::stepFrames(1);
        std::string text;
        // Children are fetched by tag and not by order, so a gap in the tags shows up as "?" in
        // the text.
        for (int i = 0; i < static_cast<int>(node->getChildrenCount()); ++i) {
            eng::Node* cell = node->getChildByTag(i);
            auto* label = dynamic_cast<eng::Label*>(cell);
            text += (label ? label->getString() : cell ? "cell" : "?") + std::string("@") +
                    std::to_string(cell ? static_cast<int>(cell->getPositionX()) : 0) + " ";
        }
        return text;
    };
    struct Case {
        const char* what;
        uint32_t gloryCoins;
        int normal;  // goods, then as many pets
        int glory;
        std::string normalRow;
        std::string gloryRow;
    };
    // With more than five rewards four are drawn and the fifth place counts the others: 7 - 4 = 3,
    // 2000 - 4 = 1996, 6 - 4 = 2. Exactly five need no count. The first of five places is -2 * 117
    // + 35 = -199 in a glory row and, with a row width of 600, -2 * 600 + 20 = -1180 in a plain
    // one.
    const Case cases[] = {
        {"glory rows of seven and five", 5, 7, 5, "cell@-199 cell@-82 cell@35 cell@152 +3@269 ",
         "cell@-199 cell@-82 cell@35 cell@152 cell@269 "},
        {"glory rows of two thousand and six", 5, 2000, 6, "cell@-199 cell@-82 cell@35 cell@152 +1996@269 ",
         "cell@-199 cell@-82 cell@35 cell@152 +2@269 "},
        {"a plain row of six", 0, 6, 0, "cell@-1180 cell@-580 cell@20 cell@620 +2@1220 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cl::CltStarChapterBonus bonus;
        bonus.set_star_coin(10);
        bonus.set_glory_star_coin(c.gloryCoins);
        // Goods and pets take turns, so 2000 means 1000 of either kind. The number in the last
        // place counts over both kinds, not over one list.
        for (int i = 0; i < c.normal; ++i) {
            if (i % 2 == 0) bonus.add_goods()->set_label(3001);
            else bonus.add_pets()->set_label(1002);
        }
        for (int i = 0; i < c.glory; ++i) bonus.add_glory_goods()->set_label(3002);
        kxSkyLv::ParseStarryBonus(bonus);
        cvSkySuccessLayer* won = kxUIMgr::FindUI<cvSkySuccessLayer>();
        ASSERT_NE(won, nullptr);
        if (c.gloryCoins != 0) {
            EXPECT_EQ(row(won->mNodeReward1), c.normalRow);
            EXPECT_EQ(row(won->mNodeReward2), c.gloryRow);
        } else {
            EXPECT_EQ(row(won->mNode3), c.normalRow);
        }
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(StarSkyScreensTest, TheVictoryReturnsToTheStarSkyAfterTenSecondsUnlessClosedFirst) {
    GameWorld::GetInst()->setBattleMode(6);
    enterStage(GAME_STAGE_MAIN_BATTLE);
    cl::CltStarChapterBonus bonus;
    bonus.set_star_coin(10);
    bonus.set_glory_star_coin(0);
    kxSkyLv::ParseStarryBonus(bonus);
    ASSERT_NE(kxUIMgr::FindUI<cvSkySuccessLayer>(), nullptr);
    // The timer runs for ten seconds: at 9.5 the screen is still up, and one second more, at 10.5
    // in all, has carried it over the limit.
    eng::testing::stepSeconds(9.5);
    EXPECT_NE(kxUIMgr::FindUI<cvSkySuccessLayer>(), nullptr);
    eng::testing::stepSeconds(1.0);
    EXPECT_EQ(kxUIMgr::FindUI<cvSkySuccessLayer>(), nullptr);
    GameWorld::GetInst()->Update(0.0f);
    EXPECT_EQ(GameWorld::GetInst()->GetCurrentStage(), GAME_STAGE_MAIN_SCENE);

    // Closed at once: back at once, and the timer never fires afterwards.
    enterStage(GAME_STAGE_MAIN_BATTLE);
    kxSkyLv::ParseStarryBonus(bonus);
    cvSkySuccessLayer* won = kxUIMgr::FindUI<cvSkySuccessLayer>();
    ASSERT_NE(won, nullptr);
    won->OnBtnClose(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvSkySuccessLayer>(), nullptr);
    GameWorld::GetInst()->Update(0.0f);
    EXPECT_EQ(GameWorld::GetInst()->GetCurrentStage(), GAME_STAGE_MAIN_SCENE);
    // Back into battle, because a late timer could not be noticed from the main scene, where its
    // return leads anyway. Eleven seconds then outlast the ten of the closed screen.
    enterStage(GAME_STAGE_MAIN_BATTLE);
    eng::testing::stepSeconds(11.0);
    GameWorld::GetInst()->Update(0.0f);
    EXPECT_EQ(GameWorld::GetInst()->GetCurrentStage(), GAME_STAGE_MAIN_BATTLE);
}

// --- the chests

class StarChestsTest : public StarSkyScreensTest {
protected:
    // The tables are read again once task.xml is written, so the chest tests find these three
    // chests. They come up on the screen only after tasks() has given them a state.
    void SetUp() override {
        StarSkyScreensTest::SetUp();
        std::string xml = "<?xml version=\"1.0\"?><root>";
        // A bonus is a list of pieces split by semicolons, made of kind, id and count: kind 1 is a
        // currency, 2 a pet, 3 goods and 4 equipment. 801 has two pieces, 802 has seven for six
        // slots, and the only piece of 803 lacks its count.
        const std::pair<int, const char*> rows[] = {
            {801, "1,2,500;3,3001,2"},
            {802, "1,6,1;2,1002,1;4,4001,1;1,13,2;1,9,3;3,3002,1;3,3003,1"},
            {803, "3,3001"},
        };
        for (const auto& row : rows) {
            const std::string id = std::to_string(row.first);
            xml += "<task><id>" + id + "</id><name>Chest " + id + "</name><name_icon/><icon/><type>5</type>"
                   "<sub_type>4</sub_type><pre_task_id>0</pre_task_id><display_condition>0</display_condition>"
                   "<description>About " + id + "</description><bonus>" + row.second + "</bonus><require/>"
                   "<limit_time_type>0</limit_time_type><limit_begin_time/><limit_end_time/><link/></task>";
        }
        folders.writeResource("data/xml/task.xml", xml + "</root>");
        CXmlReader::GetInstance()->Read();
    }
    // Takes pairs of task id and state and passes them through the parser for task updates instead
    // of setting the player's fields. In these tests only state 3 can be claimed; 4 is claimed
    // already, and 2 leaves the button disabled.
    void tasks(const std::vector<std::pair<int, int>>& states) {
        cl::CltTaskUpdate update;
        for (const auto& s : states) {
            cl::CltTaskData* data = update.add_data();
            data->set_task_id(static_cast<uint32_t>(s.first));
            data->set_count(0);
            data->set_state_flag(static_cast<uint32_t>(s.second));
        }
        player->OnParseCltTaskUpdate(update);
    }
    // The slot has to hold an icon already, since its first child is taken without a check. The
    // result is the text of the first number label on that icon, or a marker that matches no
    // expected count.
    static std::string countOf(eng::Node* slot) {
        eng::Node* icon = static_cast<eng::Node*>(slot->getChildren()->objectAtIndex(0));
        for (eng::Ref* r : *icon->getChildren()) {
            if (auto* label = dynamic_cast<eng::LabelAtlas*>(r)) return label->getString();
        }
        return "(none)";
    }
};

TEST_F(StarChestsTest, AChestShowsItsRewardsInTheSixSlotsWithTheirCounts) {
    tasks({{801, 3}, {802, 4}, {803, 2}});
    auto* chests = battle_ui::Open<cvStarChestsLayer>("cvStarChestsLayer");
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->mLabName->getString(), "Chest 801");
    EXPECT_EQ(chests->mLabDec->getString(), "About 801");
    EXPECT_TRUE(chests->mBtnGet->isEnabled()) << "state 3";
    EXPECT_FALSE(chests->mSprYiLingQu->isVisible());
    EXPECT_EQ(chests->Slot(0)->getChildren()->count(), 1u);
    // Currencies are written with a plus sign and goods without one, so 1,2,500 becomes +500 and
    // 3,3001,2 becomes 2.
    EXPECT_EQ(countOf(chests->Slot(0)), "+500");
    EXPECT_EQ(countOf(chests->Slot(1)), "2");
    for (int k = 2; k < 6; ++k) EXPECT_EQ(chests->Slot(k)->getChildren()->count(), 0u) << k;
    auto* icon = static_cast<eng::Node*>(chests->Slot(0)->getChildren()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(icon->getScale(), 1.21f);
    EXPECT_EQ(cvStarChestsLayer::CurrencyFrame(2), std::string("40192602.png"));
    EXPECT_EQ(cvStarChestsLayer::CurrencyFrame(13), std::string("40191207.png"));
    EXPECT_EQ(cvStarChestsLayer::CurrencyFrame(9), std::string("40191209.png"));

    // The claimed chest of seven pieces: the first six, the claimed mark.
    chests->OnBtnRight(nullptr);
    EXPECT_EQ(chests->GetShownTaskId(), 802);
    EXPECT_FALSE(chests->mBtnGet->isEnabled());
    EXPECT_FALSE(chests->mBtnLingQu->isVisible());
    EXPECT_TRUE(chests->mSprYiLingQu->isVisible());
    // The seventh piece has no slot and is left out. One icon in a slot also shows that those of
    // 801 are gone, or slots 0 and 1 would count two.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(chests->Slot(k)->getChildren()->count(), 1u) << k;
    EXPECT_EQ(countOf(chests->Slot(3)), "+2");

    // The last chest: a short first piece shows nothing; the right end stays.
    chests->OnBtnRight(nullptr);
    chests->OnBtnRight(nullptr);
    // From page 1 the first press leads to page 2 and the second finds no further chest. The four
    // presses to the left below stop at page 0 in the same way.
    EXPECT_EQ(chests->GetPage(), 2);
    EXPECT_FALSE(chests->mBtnGet->isEnabled()) << "state 2";
    for (int k = 0; k < 6; ++k) EXPECT_EQ(chests->Slot(k)->getChildren()->count(), 0u) << k;
    for (int i = 0; i < 4; ++i) chests->OnBtnLeft(nullptr);
    EXPECT_EQ(chests->GetPage(), 0);
    EXPECT_EQ(chests->GetShownTaskId(), 801);
}

TEST_F(StarChestsTest, WithoutChestsThePageStaysAsLaidOutAndTheArrowsChangeNothing) {
    auto* chests = battle_ui::Open<cvStarChestsLayer>("cvStarChestsLayer");
    ASSERT_NE(chests, nullptr);
    chests->OnBtnRight(nullptr);
    chests->OnBtnLeft(nullptr);
    EXPECT_EQ(chests->GetPage(), 0);
    // Id 0 stands for no chest shown, and in that state a claim sends nothing.
    EXPECT_EQ(chests->GetShownTaskId(), 0);
    EXPECT_EQ(chests->mLabName->getString(), "");
}

TEST_F(StarChestsTest, ATouchEndingOutsideTheButtonsClosesTheChests) {
    tasks({{801, 3}});
    ASSERT_NE(battle_ui::Open<cvStarChestsLayer>("cvStarChestsLayer"), nullptr);
    frame();
    eng::testing::tap(eng::Point(640.0f, 650.0f));
    EXPECT_EQ(kxUIMgr::FindUI<cvStarChestsLayer>(), nullptr);
}

TEST_F(StarChestsTest, ClaimingSendsTheTaskRequestOfTheShownChest) {
    ASSERT_TRUE(connect());
    tasks({{801, 3}});
    auto* chests = battle_ui::Open<cvStarChestsLayer>("cvStarChestsLayer");
    chests->OnBtnGet(nullptr);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(peer.frames()[0].msgCmd, 1161u);
    cl::CltTaskQue que;
    ASSERT_TRUE(que.ParseFromString(peer.frames()[0].body));
    EXPECT_EQ(que.sys_id(), 801u);
}

TEST_F(StarChestsTest, WithoutAChestShownTheClaimSendsNothing) {
    ASSERT_TRUE(connect());
    auto* chests = battle_ui::Open<cvStarChestsLayer>("cvStarChestsLayer");
    ASSERT_NE(chests, nullptr);
    chests->OnBtnGet(nullptr);
    // That nothing is sent can only be shown by waiting. The call returns false after 200
    // milliseconds without a frame, so a passing run takes that long.
    EXPECT_FALSE(peer.waitForFrames(1, std::chrono::milliseconds(200)));
}

// --- the star-coin exchange

class StarConvertTest : public StarSkyScreensTest {
protected:
    void SetUp() override {
        StarSkyScreensTest::SetUp();
        std::string xml = "<?xml version=\"1.0\"?><root>";
        for (int id = 9001; id <= 9010; ++id) {
            // The price is the product's number with a 0 behind it: 9001 costs 10, 9002 costs 20
            // and 9010 costs 100. In this table a piece starts with 0 for goods and 1 for
            // equipment, unlike the bonus pieces of the chests. Only 9001 has two pieces.
            xml += "<mysterious_product><id>" + std::to_string(id) + "</id><type>3</type><price_type>3</price_type>"
                   "<price>" + std::to_string(id - 9000) + "0</price><limit_num>1</limit_num><limit_role_attr/>"
                   "<content>" + (id == 9001 ? "1,4001,1;0,3101,5" : "0,3001,2") + "</content></mysterious_product>";
        }
        folders.writeResource("data/xml/mysterious_product.xml", xml + "</root>");
        CXmlReader::GetInstance()->Read();
    }
    // Entry ids start at 100 and product ids at 9001, so the second offer is entry 101 for product
    // 9002, and it alone is marked as bought. The table holds ten products, so a count above ten
    // would give offers without a record.
    void offers(int count) {
        cl::CltOtherProductUpdate update;
        for (int i = 0; i < count; ++i) {
            cl::OtherProductData* data = update.add_data();
            data->set_id(static_cast<uint32_t>(100 + i));
            data->set_sys_id(static_cast<uint32_t>(9001 + i));
            data->set_buys(i == 1 ? 1u : 0u);
        }
        player->ParseCltMysteriousProductUpdate(update);
    }
};

TEST_F(StarConvertTest, TheRefreshPriceRisesByTwentyEveryTwoRefreshes) {
    // The price is 20 * (n / 2 + 1) in whole numbers: 0 and 1 give 20, 2 and 3 give 40, and 5
    // gives 20 * 3 = 60.
    const std::pair<int, int> prices[] = {{0, 20}, {1, 20}, {2, 40}, {3, 40}, {5, 60}};
    for (const auto& p : prices) EXPECT_EQ(cvStarConvertLayer::RefreshPrice(p.first), p.second) << p.first;
    player->setShuaXinNum(5);
    auto* shop = battle_ui::Open<cvStarConvertLayer>("cvStarConvertLayer");
    ASSERT_NE(shop, nullptr);
    shop->OnBtnUpdata(nullptr);
    ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->mLabelMsg->getString().find("60"), std::string::npos) << box->mLabelMsg->getString();
}

TEST_F(StarConvertTest, AtMostEightOffersShowAndAnEmptyListKeepsTheCells) {
    player->setStarMoney(77);
    offers(10);
    auto* shop = battle_ui::Open<cvStarConvertLayer>("cvStarConvertLayer");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->mLabNowStarNum->getString(), "77");
    EXPECT_EQ(shop->mLabTime->getString(), "4:00");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(shop->Cell(i)->isVisible()) << i;
    cvStarConvertLineLayer* second = shop->Cell(1);
    EXPECT_EQ(second->mLabMoney->getString(), "20");
    EXPECT_TRUE(second->mSprYiBuys->isVisible());
    EXPECT_FALSE(shop->Cell(0)->mSprYiBuys->isVisible());
    EXPECT_EQ(second->mBtnBuy->getUserObject(), shop->GetOffers()->objectAtIndex(1));

    // A later empty list leaves the cells as they were.
    cl::CltOtherProductUpdate none;
    player->ExpectMysteriousListing(3);
    cl::OtherProductData* other = none.add_data();
    other->set_id(1);
    other->set_sys_id(1);  // another shop's product
    player->ParseCltMysteriousProductUpdate(none);
    // With no offer to show, the refresh leaves the cells alone: cell 1 keeps its price of 20 and
    // the eighth stays visible, instead of the shop going blank.
    shop->UpdataConvertArrat();
    EXPECT_EQ(second->mLabMoney->getString(), "20");
    EXPECT_TRUE(shop->Cell(7)->isVisible());
}

TEST_F(StarConvertTest, BuyingOpensTheBuyDialogInStarCoinsAndAnOfferWithoutProductShowsNothing) {
    offers(2);
    auto* shop = battle_ui::Open<cvStarConvertLayer>("cvStarConvertLayer");
    ASSERT_NE(shop, nullptr);
    cvStarConvertLineLayer* cell = shop->Cell(1);
    // The handler is given the cell's own button, which carries the offer as its user object.
    // Entry 101 in the dialog is 100 plus the index 1.
    cell->OnBtnBuy(cell->mBtnBuy);
    cvMysteriousBuyLayer* dialog = kxUIMgr::FindUI<cvMysteriousBuyLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetEntryId(), 101) << "the second offer";
    const std::string money = cell->mLabMoney->getString();
    MysteriousManInfo* unknown = MysteriousManInfo::create();
    unknown->setMysteryGoodsSysId(1);  // no product record
    // The offer is put on the button even though its product is unknown, while the price stays
    // that of the offer before. The two checks below hold both halves of that rule.
    cell->ShowConvertInfo(unknown);
    EXPECT_EQ(cell->mLabMoney->getString(), money);
    EXPECT_EQ(cell->mBtnBuy->getUserObject(), unknown);
}

TEST_F(StarConvertTest, TheLastContentPieceDecidesTheCellAndAFragmentShowsItsMarkAndShiftedCount) {
    eng::testing::writePng(folders, "img/test/goods.png", 256, 256);
    eng::testing::SheetBuilder sheet;
    sheet.frame("goods_fragment_fox.png", eng::Rect(0, 0, 80, 80));
    folders.writeResource("img/test/goods.plist", sheet.plist());
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/test/goods.plist");
    offers(1);  // equipment 4001 then the fragment 3101 x 5
    auto* shop = battle_ui::Open<cvStarConvertLayer>("cvStarConvertLayer");
    ASSERT_NE(shop, nullptr);
    cvStarConvertLineLayer* cell = shop->Cell(0);
    // Of the content 1,4001,1;0,3101,5 the second piece wins: name, mark and count belong to
    // fragment 3101 and not to equipment 4001.
    EXPECT_EQ(cell->mLabName->getString(), "Ember Fox Fragment");
    EXPECT_TRUE(cell->mSprSuipian->isVisible());
    EXPECT_FLOAT_EQ(cell->mSprIcon->getScale(), 0.85f);
    auto* count = dynamic_cast<eng::LabelAtlas*>(cell->mSprIcon->getChildByTag(cvStarConvertLineLayer::kCountTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "5");
    // The count is a child of the icon, yet its x is the icon's own position plus 13, not an
    // offset from the icon's edge. The scale below comes to 0.36 * 1.2 = 0.432.
    EXPECT_FLOAT_EQ(count->getPositionX(), cell->mSprIcon->getPositionX() + 13.0f);
    EXPECT_FLOAT_EQ(count->getScale(), 0.36f * 1.2f);
}

}  // namespace
