// The star-sky records: filled from their messages, updated from newer ones.
#include <gtest/gtest.h>

#include "engine/Array.h"
#include "engine/testing/EngineReset.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"

namespace {

class StarSkyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }

    // Builds the sample chapter. boss_role_id is 900 while boss_info carries role 901, so a record
    // that mixes up the two fields fails the test.
    static cl::CltStarChapter chapter(bool withBoss) {
        cl::CltStarChapter data;
        data.set_star_chapter_id(301);
        data.set_glory_cond_id(5);
        data.set_boss_role_id(900);
        data.set_victory_times(2);
        data.set_state(3);
        if (withBoss) {
            cl::CltUserSimple* boss = data.mutable_boss_info();
            boss->set_role_id(901);
            boss->set_name("Vex");
            boss->set_figure(4);
            boss->set_levle(33);
            boss->set_fighe(12000);
        }
        return data;
    }
};

TEST_F(StarSkyRecordsTest, AChapterTakesItsNumbersAndItsBoss) {
    kxSkyLv* level = kxSkyLv::Create();
    EXPECT_TRUE(level->ParseCltkxSkyLvData(chapter(true)));
    EXPECT_EQ(level->getSkyLvId(), 301);
    EXPECT_EQ(level->getgloryCondId(), 5);
    EXPECT_EQ(level->getBossRoleId(), 900);
    EXPECT_EQ(level->getVictoryTimes(), 2);
    EXPECT_EQ(level->getSkyState(), 3);
    // The user id is read from boss_info.role_id, not from the chapter's own boss_role_id, which
    // getBossRoleId returns.
    EXPECT_EQ(level->getBossUserId(), 901);
    EXPECT_EQ(level->getBossName(), "Vex");
    EXPECT_EQ(level->getBossPortrait(), 4);
    EXPECT_EQ(level->getBossLevel(), 33);
    EXPECT_EQ(level->getBossFight(), 12000);
}

TEST_F(StarSkyRecordsTest, AnUpdateKeepsTheGloryFlagAndTheBossItDoesNotNameAndReplacesTheBossPets) {
    kxSkyLv* held = kxSkyLv::Create();
    held->ParseCltkxSkyLvData(chapter(true));
    // chapter() does not set this flag, so the 1 is put in by hand. The update record still has
    // its own initial value, which must not overwrite it.
    held->setSkyIsRongY(1);
    // Any engine object will do as a pet here, since the test looks just at how many the array
    // holds.
    held->GetBossPets()->addObject(kxSkyLv::Create());

    kxSkyLv* update = kxSkyLv::Create();
    cl::CltStarChapter newer = chapter(false);
    // The victory count is the one number that differs from the first chapter, so a 3 afterwards
    // proves that the update was copied over.
    newer.set_victory_times(3);
    update->ParseCltkxSkyLvData(newer);
    held->UpdatekxSkyLvData(update);

    EXPECT_EQ(held->getSkyIsRongY(), 1);
    EXPECT_EQ(held->getVictoryTimes(), 3);
    EXPECT_EQ(held->getBossUserId(), 901) << "an update without boss_info keeps the boss";
    EXPECT_EQ(held->getBossName(), "Vex");
    EXPECT_EQ(held->getBossPortrait(), 4);
    EXPECT_EQ(held->getBossLevel(), 33);
    EXPECT_EQ(held->getBossFight(), 12000);
    // The pet array follows the opposite rule to the boss fields: the update brought no pets, so
    // the one held before is dropped rather than kept.
    EXPECT_EQ(held->GetBossPets()->count(), 0u);

    // A newer boss replaces it.
    cl::CltStarChapter another = chapter(true);
    another.mutable_boss_info()->set_name("Mora");
    another.mutable_boss_info()->set_figure(1);
    kxSkyLv* withBoss = kxSkyLv::Create();
    withBoss->ParseCltkxSkyLvData(another);
    held->UpdatekxSkyLvData(withBoss);
    // Once boss_info is present its values overwrite the held ones: "Vex" with portrait 4 becomes
    // "Mora" with portrait 1.
    EXPECT_EQ(held->getBossName(), "Mora");
    EXPECT_EQ(held->getBossPortrait(), 1);
}

TEST_F(StarSkyRecordsTest, AConstellationTakesItsIdAndResets) {
    cl::CltConstellation data;
    data.set_constellation_id(3);
    data.set_reset_count(1);
    kxStarrySky* sky = kxStarrySky::Create();
    EXPECT_TRUE(sky->ParseCltStarrySkyData(data));
    kxStarrySky* held = kxStarrySky::Create();
    // The values reach the held record by way of a second one, so the checks below cover both the
    // parse and the copy.
    held->UpdateStarryData(sky);
    EXPECT_EQ(held->getSkyId(), 3);
    EXPECT_EQ(held->getResetCount(), 1);
}

}  // namespace
