/*
 * Checks the static helpers that turn card, race and job numbers into picture names and text keys,
 * and the loaders that bring sprite sheets in or take them out. Each sheet test follows one path:
 * write small sheets under the paths the helpers use, call a loader, then ask GetSpriteFrame for a
 * frame name, where null means the frame is not loaded. The last test goes through cvIconMgr,
 * which adds card sheets and a frame of its own. Loaded frames outlive the call that loaded them,
 * so the order of loads and removals inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "engine/SpriteFrame.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "state/mgr/cvIconMgr.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

using R = cvLoadCardResource;

class cvLoadCardResourceTest : public WidgetTest {};

// The number goes into the name as it is, without padding: 7 gives s_4_7.png and 1005 gives
// b_4_1005.png. The prefix alone tells the kinds of picture apart.
TEST_F(cvLoadCardResourceTest, FrameNamesByNumber) {
    struct Case {
        std::string name, expected;
    };
    for (const Case& c : {Case{R::GetCarHeadImageByID(1005), "3_1005.png"}, Case{R::GetBigNameIcon(1005), "b_4_1005.png"},
                          Case{R::GetSmallNameIcon(7), "s_4_7.png"}, Case{R::GetCarPortraitHalfImageByID(12), "1_12.png"},
                          Case{R::GetSmallHeadImageByID(7), "ZT3_7.png"},
                          Case{R::GetSmallHeadBattleImageByID(7), "DT3_7.png"},
                          Case{R::GetPetAngerIconById(33), "fn3_33.png"}}) {
        EXPECT_EQ(c.name, c.expected);
    }
}

// The numbers 2, 3 and 4 have values of their own, while 1, 0 and 9 share one set. That set is the
// fallback, so 0 or 9 gives b_192403.png and not an empty name.
TEST_F(cvLoadCardResourceTest, RaceAndJobPicturesAndTextsWithEveryOtherNumberAsTheLastKind) {
    struct Case {
        int n;
        const char *bigJob, *smallJob, *bigRace, *smallRace, *raceKey, *jobKey;
    };
    const Case cases[] = {
        {2, "b_192402.png", "s_192402.png", "b_192416.png", "s_192416.png", "RET_PET_RACE_SHENG", "RET_PET_JOB_DAWU"},
        {3, "b_192401.png", "s_192401.png", "b_192414.png", "s_192414.png", "RET_PET_RACE_GUI", "RET_PET_JOB_KONGXIAN"},
        {4, "b_192404.png", "s_192404.png", "b_192415.png", "s_192415.png", "RET_PET_RACE_YAO", "RET_PET_JOB_YIZHE"},
        {1, "b_192403.png", "s_192403.png", "b_192417.png", "s_192417.png", "RET_PET_RACE_REN", "RET_PET_JOB_WUZHE"},
        {0, "b_192403.png", "s_192403.png", "b_192417.png", "s_192417.png", "RET_PET_RACE_REN", "RET_PET_JOB_WUZHE"},
        {9, "b_192403.png", "s_192403.png", "b_192417.png", "s_192417.png", "RET_PET_RACE_REN", "RET_PET_JOB_WUZHE"},
    };
    // The number is added to each failure message, since six rows run through the same checks.
    for (const Case& c : cases) {
        EXPECT_EQ(R::GetBigJobImageNameByID(c.n), c.bigJob) << c.n;
        EXPECT_EQ(R::GetSmallJobImageNameByID(c.n), c.smallJob) << c.n;
        EXPECT_EQ(R::GetBigRaceImageNameByID(c.n), c.bigRace) << c.n;
        EXPECT_EQ(R::GetSmallRaceImageNameByID(c.n), c.smallRace) << c.n;
        EXPECT_STREQ(R::GetRaceTextKey(c.n), c.raceKey) << c.n;
        EXPECT_STREQ(R::GetJobTextKey(c.n), c.jobKey) << c.n;
    }
    // These compare the words behind the keys, so editing the bundled texts can break them. 1 and
    // 0 share a key and therefore a word.
    EXPECT_EQ(R::GetRaceText(1), "Human");  // the bundled UI texts
    EXPECT_EQ(R::GetRaceText(0), "Human");
    EXPECT_EQ(R::GetJobText(3), "Striker");
}

TEST_F(cvLoadCardResourceTest, TheGoodsSheetsComeAndGoExceptTheBattleHeadsAndNewSkillIcons) {
    loadSheet("img/ui/chongwukapaijiemian/quanshenxiangda0.plist", {});  // written, not needed loaded
    // One frame with its own name per sheet lets a later lookup tell which sheets are loaded.
    writeSheet(R::kGoodsSheet, {{"goods.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kSkillAndItemSheet, {{"skill_item.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kBattleHeadSheet, {{"DT3_1.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kSoulJadeSheet, {{"fn3_1.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kNewSkillSheet, {{"new_skill.png", eng::Rect(0, 0, 10, 10)}});
    R::LoadGoodsItemResource();
    R::LoadGoodsItemResource();  // again: harmless
    for (const char* name : {"goods.png", "skill_item.png", "DT3_1.png", "fn3_1.png", "new_skill.png"}) {
        EXPECT_NE(R::GetSpriteFrame(name), nullptr) << name;
    }
    // Removal is narrower than loading: five sheets came in and three go out. Code that removes
    // the goods must not count on the other two being gone.
    R::RemoveGoodsItemResource();
    EXPECT_EQ(R::GetSpriteFrame("goods.png"), nullptr);
    EXPECT_EQ(R::GetSpriteFrame("skill_item.png"), nullptr);
    EXPECT_EQ(R::GetSpriteFrame("fn3_1.png"), nullptr);
    EXPECT_NE(R::GetSpriteFrame("DT3_1.png"), nullptr);
    EXPECT_NE(R::GetSpriteFrame("new_skill.png"), nullptr);

    R::LoadPetAngerIcon();  // the anger icons live in the soul-jade sheet
    EXPECT_NE(R::GetSpriteFrame("fn3_1.png"), nullptr);
    // The loader and the remover have unlike names but work on the same sheet, so this undoes
    // LoadPetAngerIcon.
    R::RemoveHunYuItemResource();
    EXPECT_EQ(R::GetSpriteFrame("fn3_1.png"), nullptr);
}

TEST_F(cvLoadCardResourceTest, EachSheetLoaderAddsItsOwnSheets) {
    // One sheet is written per index from 0, with a frame named after the index. Finding 1_5.png
    // below therefore needs kBigCardSheets to be at least 6.
    for (int i = 0; i < R::kBigCardSheets; ++i) {
        std::string name = "1_" + std::to_string(i) + ".png";
        writeSheet("img/ui/chongwukapaijiemian/quanshenxiangda" + std::to_string(i) + ".plist",
                   {{name, eng::Rect(0, 0, 10, 10)}});
    }
    writeSheet(R::kSmallCardHeadSheet, {{"3_1.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kHomeHeadSheet, {{"ZT3_1.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kEquipmentSheet, {{"equip.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kSkillAndItemSheet, {{"skill_item.png", eng::Rect(0, 0, 10, 10)}});
    R::LoadBigCarListResource();
    R::LoadSmallCarListResource();
    R::LoadHeadResource();
    R::LoadEquipmentResource();
    R::LoadSkillIcon();
    for (const char* name : {"1_0.png", "1_5.png", "3_1.png", "ZT3_1.png", "equip.png", "skill_item.png"}) {
        EXPECT_NE(R::GetSpriteFrame(name), nullptr) << name;
    }
    // The removers come after the lookups above, which need both sheets still loaded.
    R::RemoveEquipmentResource();
    R::RemoveSkillIcon();
    EXPECT_EQ(R::GetSpriteFrame("equip.png"), nullptr);
    EXPECT_EQ(R::GetSpriteFrame("skill_item.png"), nullptr);
}

// The icon manager registers its sheets through the card resources.
TEST_F(cvLoadCardResourceTest, TheIconManagerAddsTheMedicineFrameAndTheCardHeadAndGoodsSheets) {
    writeSheet(R::kSmallCardHeadSheet, {{"3_1.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kGoodsSheet, {{"goods.png", eng::Rect(0, 0, 10, 10)}});
    writeSheet(R::kNewSkillSheet, {{"new_skill.png", eng::Rect(0, 0, 10, 10)}});
    {
        // The capture has its own block so that it watches the first load alone. A missing picture
        // must not put its name in the log, and LoadResource still returns true.
        eng::testing::LogCapture log;
        EXPECT_TRUE(cvIconMgr::GetInstance()->LoadResource());  // no medicine picture: skipped silently
        EXPECT_FALSE(log.contains("yaoping"));
    }
    EXPECT_EQ(R::GetSpriteFrame("yaoping.png"), nullptr);
    for (const char* name : {"3_1.png", "goods.png", "new_skill.png"}) EXPECT_NE(R::GetSpriteFrame(name), nullptr) << name;

    // Once the picture is on disk, a second LoadResource picks it up, so the earlier miss is not
    // remembered.
    eng::testing::writePng(folders, "img/ui/icon/yaoping.png", 130, 150);
    cvIconMgr::GetInstance()->LoadResource();
    eng::SpriteFrame* medicine = R::GetSpriteFrame("yaoping.png");
    ASSERT_NE(medicine, nullptr);
    // The frame covers half the picture each way: 130 x 150 gives 65 x 75 from the origin.
    EXPECT_EQ(medicine->getRect(), eng::Rect(0, 0, 65, 75));
    // Purging drops the medicine frame but not the sheets that came in with the same load.
    cvIconMgr::GetInstance()->PurgeIconResource();
    EXPECT_EQ(R::GetSpriteFrame("yaoping.png"), nullptr);
    EXPECT_NE(R::GetSpriteFrame("goods.png"), nullptr) << "the sheets stay";
}

}  // namespace
