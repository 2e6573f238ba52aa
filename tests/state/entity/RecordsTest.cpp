// Role skills, tasks, chapter progress, other players and rankings.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EntityFixture.h"
#include "base/table/kxCsvSkill.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/testing/TempFolders.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"
#include "state/entity/InstDataTable.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/cvRankRoleCache.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxSkill.h"
#include "state/entity/kxTask.h"
#include "state/entity/kxTaskBonus.h"
#include "svcommon/protos/item_info.pb.h"
#include "svcommon/protos/skill_info.pb.h"

namespace {

class RecordsTest : public EntityTest {
protected:
    // The row is looked up anew at each call, so after kxCsvMgr::DeleteInst() it comes from the
    // newly made manager. A row pointer fetched before the delete should not be used afterwards.
    static const csvSkill_s* csvRow(int id) { return kxCsvMgr::GetInst()->GetCsvSkill()->GetByID(id); }
    // Adds a skill CSV row of that id, level and next-level id.
    static void addCsvRow(int id, int level, int nextId) {
        // SetData gets a full row of kCellCount cells. Those not set below stay "0", so a test
        // only names the id, level and next-level id it cares about. The row joins the loaded
        // table next to the shipped ones, so its id should be one they don't use.
        std::vector<std::string> cells(kxCsvSkill::kCellCount, "0");
        cells[0] = std::to_string(id);
        cells[1] = "Loop";
        cells[2] = "";
        cells[3] = "";
        cells[15] = std::to_string(nextId);
        cells[16] = std::to_string(level);
        cells[17] = "";
        kxCsvMgr::GetInst()->GetCsvSkill()->SetData(cells);
    }
};

TEST_F(RecordsTest, ARoleSkillStartsOffTheTreeAndParsesBothLevelsAlike) {
    kxSkill* skill = kxSkill::Create();
    // An unplaced skill has slot -1 and not 0, so 0 can't be mistaken for "no slot".
    EXPECT_EQ(skill->getTreeSlot(), -1);
    EXPECT_EQ(skill->getPanelSlot(), -1);
    EXPECT_FALSE(skill->IsActive());
    EXPECT_EQ(skill->GetLevel(), 0);
    EXPECT_EQ(skill->GetMaxLevel(), 0);
    // Without a CSV row the description is still a string object, holding the text "(null)", so a
    // caller can go on to getCString() without a null check.
    EXPECT_STREQ(skill->GetDescription()->getCString(), "(null)");

    cl::CltRoleSkillData data;
    data.set_sys_id(3);
    data.set_type(4);
    data.set_cur_level(6);
    data.set_effect(120);
    data.set_open_flag(1);
    EXPECT_TRUE(skill->ParseCltRoleSkillData(data));
    EXPECT_EQ(skill->getSkillSysId(), 3);
    EXPECT_EQ(skill->getSkillType(), 4);
    EXPECT_EQ(skill->getSkillCurLV(), 6);
    // One message field fills two members: cur_level 6 sets both the current and the new level,
    // and open_flag 1 sets both open types. The two levels part only when setSkillNewCurLV is
    // called.
    EXPECT_EQ(skill->getSkillNewCurLV(), 6);
    EXPECT_EQ(skill->getSkillEffect(), 120);
    EXPECT_EQ(skill->getSkillOpenType(), 1);
    EXPECT_EQ(skill->getSkillSetOpenType(), 1);
    ASSERT_NE(skill->GetSkillLocalData(), nullptr);
    EXPECT_EQ(skill->GetSkillLocalData()->name, "Skill Damage");
    skill->setSkillNewCurLV(8);
    // GetLvByID answers with the new level, 8, and not the parsed 6. Its argument makes no
    // difference here: 0 and -5 give the same result.
    EXPECT_EQ(skill->GetLvByID(0), 8);
    EXPECT_EQ(skill->GetLvByID(-5), 8);
    // The ID and name printed here belong to the framework skill and its CSV row, neither of which
    // is set. The parsed sys_id 3 and its local name "Skill Damage" don't show up.
    EXPECT_STREQ(skill->ToString()->getCString(),
                 "Skill:[ID:[0], Name:[(null)], Tree:[-1], Panel:[-1], Opened:[false], Using:[false]]");

    // An id without a table record still parses successfully, but the record found for id 3 is
    // replaced by null, so no stale pointer stays behind.
    data.set_sys_id(99);
    EXPECT_TRUE(skill->ParseCltRoleSkillData(data));
    EXPECT_EQ(skill->GetSkillLocalData(), nullptr);
}

TEST_F(RecordsTest, TheFrameworkSkillMessageGivesIdSlotsAndFlags) {
    solvane::CSkill message;
    message.set_skill_id(20002);
    message.set_can_learn_next(true);
    message.set_is_get(true);
    message.set_tree_slot(3);
    message.set_panel_slot(1);
    message.set_is_using(false);
    kxSkill* skill = kxSkill::Create();
    // Set before the parse, so the last check can tell that FromBasicMessage leaves this field
    // alone. The two parses fill separate groups of fields on one skill.
    skill->setSkillSysId(2);
    EXPECT_TRUE(skill->FromBasicMessage(message));
    EXPECT_EQ(skill->getSkillId(), 20002);
    EXPECT_TRUE(skill->getLearnNext());
    EXPECT_TRUE(skill->getOpened());
    EXPECT_EQ(skill->getTreeSlot(), 3);
    EXPECT_EQ(skill->getPanelSlot(), 1);
    EXPECT_FALSE(skill->getUsing());
    EXPECT_EQ(skill->getSkillSysId(), 2) << "the role-skill fields stay";
}

TEST_F(RecordsTest, TheSkillCsvRowGivesLevelsAndTheDescription) {
    kxSkill* skill = kxSkill::Create();
    skill->setCsvSkill(csvRow(20001));
    skill->setOpened(true);
    EXPECT_TRUE(skill->IsActive());
    EXPECT_EQ(skill->GetLevel(), 1);
    // GetLevel reads the row itself, while GetMaxLevel follows the next-level ids from row to row
    // and gives the level of the last one, here 3.
    EXPECT_EQ(skill->GetMaxLevel(), 3);
    // Without the title the text still begins with the line break that would follow it. The call
    // below passes true and gets the styled name and level in front of that break.
    EXPECT_STREQ(skill->GetDescription()->getCString(),
                 "\nRaises the attack of the team.\nMana: 30\nCool time: 8 s");
    EXPECT_STREQ(kxSkill::GetCsvDescription(csvRow(20003), true)->getCString(),
                 "<t|c:fff5b3|s:26|f:Thonburi|t:0|Battle Cry Lv.3>\nRaises the attack of the team a great deal.\n"
                 "Mana: 40\nCool time: 7 s");
    EXPECT_STREQ(skill->ToString()->getCString(),
                 "Skill:[ID:[0], Name:[Battle Cry], Tree:[-1], Panel:[-1], Opened:[true], Using:[false]]");
    skill->setCsvSkill(csvRow(20101));
    // The skill is still opened, as set above; only the row has changed. Being active therefore
    // depends on both the opened flag and the CSV row.
    EXPECT_FALSE(skill->IsActive());
}

TEST_F(RecordsTest, ATitleTextWithOtherPlaceholdersIsShownAsItIs) {
    // The manager keeps the tables it has loaded, so it must go before the search paths change;
    // the next GetInst() then reads the replaced texts.
    kxCsvMgr::DeleteInst();
    {
        eng::testing::TempFolders folders;
        // The temporary folder comes first, so its ui_text.csv hides the real one, while tables it
        // lacks, such as the skill rows, are still found in the game assets.
        eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
        folders.writeResource("data/csv/ui_text.csv",
                              "key,text\nstring,string\nUI_Skill_NameLevel,%d: %s\nUI_Skill_CostMana,M\n"
                              "UI_Skill_ColdTime,C\nUI_Sec,s\n");
        // The title template has its placeholders in the order number, text, so it is not
        // formatted and appears as "%d: %s". The other texts are simply joined to the numbers: "M"
        // and 30 give "M30", and "C", 8 and "s" give "C8s".
        EXPECT_STREQ(kxSkill::GetCsvDescription(csvRow(20001), true)->getCString(),
                     "<t|c:fff5b3|s:26|f:Thonburi|t:0|%d: %s>\nRaises the attack of the team.\nM30\nC8s");
        // Dropped while the temporary folder still exists, so no manager holding the replaced
        // texts outlives this block. The real assets are then set again and loaded for what
        // follows.
        kxCsvMgr::DeleteInst();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    kxCsvMgr::GetInst();
}

// The walk goes from 90001 (level 1) to 90002 (level 2), whose next id leads back to 90001. That
// row was already visited, so the walk stops with 2; without such a stop it would never end.
TEST_F(RecordsTest, ANextLevelChainThatLoopsEndsAtTheLastNewRow) {
    addCsvRow(90001, 1, 90002);
    addCsvRow(90002, 2, 90001);
    kxSkill* skill = kxSkill::Create();
    skill->setCsvSkill(csvRow(90001));
    EXPECT_EQ(skill->GetMaxLevel(), 2);
}

TEST_F(RecordsTest, AParsedTaskIsAlwaysMarkedFinishedAndAnUpdateChecksTheHomeView) {
    cl::CltTaskData data;
    data.set_task_id(10000);
    data.set_count(2);
    data.set_state_flag(2);
    kxTask* task = kxTask::Create();
    // A new task already has a type and a state before any parse: daily and 2.
    EXPECT_EQ(task->getTaskServerType(), solvane::kTaskTypeDaily);
    EXPECT_EQ(task->getTaskState(), 2);
    EXPECT_EQ(task->getBonusArray()->count(), 0u);
    EXPECT_TRUE(task->ParseCltTaskData(data));
    EXPECT_EQ(task->getTaskIsFinish(), 1);
    EXPECT_NE(task->GetTaskLocalData(), nullptr);

    data.set_count(5);
    data.set_state_flag(3);
    kxTask* newer = kxTask::Create();
    newer->ParseCltTaskData(data);
    // UpdateData copies from another task object instead of a message: the count goes from 2 to 5
    // and the state from 2 to 3.
    task->UpdateData(newer);
    EXPECT_EQ(task->getTaskDoTimes(), 5);
    EXPECT_EQ(task->getTaskState(), 3);
    // The whole call list is compared, so this also shows that the two parses before the update
    // asked nothing of the services.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"tasks"}));

    task->setTaskServerType(solvane::kTaskTypeCircle);
    EXPECT_EQ(task->getTaskServerType(), solvane::kTaskTypeCircle);
    solvane::RewardUnit unit;
    unit.set_gold(500);
    EXPECT_TRUE(kxTaskBonus::Create()->FromBasicMessage(unit));
}

TEST_F(RecordsTest, AChapterListedTwiceKeepsItsLaterEntry) {
    cl::CltChapterUpdate update;
    // Chapter 10111 comes first with 1 star and again with 2. Three entries thus leave two
    // records, and 10111 ends with 2 stars.
    for (auto entry : {std::make_pair(10111u, 1u), std::make_pair(10112u, 3u), std::make_pair(10111u, 2u)}) {
        cl::ChapterData* data = update.add_data();
        data->set_chapter_id(entry.first);
        data->set_stars(entry.second);
        data->set_victory_times(9);
    }
    InstanceSeverData* progress = InstanceSeverData::GetInst();
    progress->SetData(update);
    EXPECT_EQ(progress->GetInstData()->count(), 2u);
    ASSERT_NE(progress->GetInstDataById(10111), nullptr);
    EXPECT_EQ(progress->GetInstDataById(10111)->getStars(), 2);
    EXPECT_EQ(progress->GetInstDataById(10112)->getChapterId(), 10112);
    EXPECT_EQ(progress->GetInstDataById(10113), nullptr);
    // The progress is a shared instance and this fixture has no TearDown of its own to drop it, so
    // the test deletes it itself.
    InstanceSeverData::DeleteInst();
    EXPECT_FALSE(InstanceSeverData::HasInst());
}

TEST_F(RecordsTest, ARoleSummaryFillsElevenFields) {
    cvRoleCache* cache = cvRoleCache::Create();
    EXPECT_EQ(cache->getName(), "");
    EXPECT_EQ(cache->getRoleId(), 0);
    EXPECT_EQ(cache->getOnline(), 0);
    cl::CltUserSimple simple;
    // The first nine numbers all differ, so two of them swapped in the parse would show in the
    // comparison below. Some names change on the way: figure is read back as the portrait and
    // medal as the honor.
    simple.set_role_id(1);
    simple.set_user_id(2);
    simple.set_name("Rook");
    simple.set_figure(3);
    simple.set_levle(4);
    simple.set_fighe(5);
    simple.set_medal(6);
    simple.set_last_login_time(7);
    simple.set_level_rank(8);
    simple.set_fight_rank(9);
    simple.set_online(1);
    EXPECT_TRUE(cache->ParseCltUserSimple(simple));
    EXPECT_EQ((std::vector<int>{cache->getRoleId(), cache->getUserId(), cache->getPortrait(), cache->getLevel(),
                                cache->getFight(), cache->getHonor(), cache->getLastLoginTime(),
                                cache->getLevelRank(), cache->getFightRank(), cache->getOnline()}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(cache->getName(), "Rook");
}

TEST_F(RecordsTest, ATopListUpdateReplacesEveryRanking) {
    // Each entry is {type, rank, value, role id}, so {2, 1, 9000, 8} puts role 8 first in ranking
    // 2 with a value of 9000.
    auto update = [](std::vector<std::array<uint32_t, 4>> entries) {
        cl::CltTopUpdate message;
        for (const auto& e : entries) {
            cl::CltTopData* data = message.add_top_list();
            data->set_type(static_cast<cl::TOP_TYPE>(e[0]));
            data->set_rank(e[1]);
            data->set_value(e[2]);
            data->set_roleid(e[3]);
        }
        return message;
    };
    cvRankCacheMgr* ranks = cvRankCacheMgr::Create();
    // Role 7 is in two rankings, with 50 in type 0 and 800 in type 2. A lookup by role gives only
    // one record, the type 0 one.
    EXPECT_TRUE(ranks->parse_Top_List(update({{0, 1, 50, 7}, {2, 1, 9000, 8}, {2, 2, 800, 7}})));
    EXPECT_EQ(ranks->GetRankListByType(2)->count(), 2u);
    ASSERT_NE(ranks->GetRoleRankDataById(7), nullptr);
    EXPECT_EQ(ranks->GetRoleRankDataById(7)->gettype(), 0) << "the entry that came first";
    EXPECT_EQ(ranks->GetRoleRankDataById(7)->getvalue(), 50);

    ranks->parse_Top_List(update({{1, 1, 30, 9}}));
    // The second message names only type 1, yet types 0 and 2 are emptied too. Their lists can
    // still be asked for and have a count of 0, whereas a role that is gone gives null.
    EXPECT_EQ(ranks->GetRankListByType(0)->count(), 0u);
    EXPECT_EQ(ranks->GetRankListByType(2)->count(), 0u);
    EXPECT_EQ(ranks->GetRankListByType(1)->count(), 1u);
    EXPECT_EQ(ranks->GetRoleRankDataById(7), nullptr);
    EXPECT_EQ(ranks->GetRoleRankDataById(9)->getrank(), 1);
}

TEST_F(RecordsTest, EveryRecordIsAnAutoreleasedEngineObject) {
    eng::AutoreleasePool& pool = eng::AutoreleasePool::current();
    // Clearing first lets go of objects left by earlier steps. Otherwise the clear at the end
    // would free those too and the live count would fall below the one taken here.
    pool.clear();
    const long before = eng::Ref::liveObjects();
    std::vector<eng::Ref*> records = {kxSkill::Create(),       kxTask::Create(),          kxTaskBonus::Create(),
                                      cvRoleCache::Create(),   cvRankRoleCache::Create(), cvRankCacheMgr::Create(),
                                      InstDataTable::create(1, 2)};
    for (eng::Ref* record : records) {
        // A count of 1 together with a place in the pool means the pool holds the only reference.
        // A caller that wants to keep a record has to retain it before the pool is cleared.
        EXPECT_EQ(record->retainCount(), 1u);
        EXPECT_TRUE(pool.contains(record));
    }
    // From here on the pointers in `records` are dangling, so only the live count may be checked.
    pool.clear();
    EXPECT_EQ(eng::Ref::liveObjects(), before) << "the pool let every record go";
}

}  // namespace
