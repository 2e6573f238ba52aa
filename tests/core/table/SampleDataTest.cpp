// The bundled sample data set (assets/) loads cleanly and holds together.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/config/SystemConfig.h"
#include "core/table/CXmlReader.h"
#include "core/table/StringParsing.h"
#include "core/table/TableFiles.h"
#include "core/table/kxCsvMgr.h"
#include "engine/ArmatureData.h"
#include "engine/ArmatureDataManager.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/LogCapture.h"

namespace {

// Each test starts from the bundled assets, loaded through the same singletons the tests then
// query. SetUp runs the base step first and sets the resource root after it, so that the
// configuration, the CSV tables and the XML tables are all read from GAME_ASSETS_DIR. The raw
// pointers refer to those singletons and are not owned here.
class SampleDataTest : public tablefiles::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        // The capture has to open before the first load, and it ends with SetUp. Its lines are
        // therefore copied into the fixture, where a test can still look at them.
        eng::testing::LogCapture log;
        SystemConfig::GetInstance()->LoadConfigXML();
        // The result is dropped on purpose: the call stands inside the capture so that whatever
        // the manager logs on its first use ends up in lines too.
        kxCsvMgr::GetInst();
        CXmlReader::GetInstance()->Read();
        lines = log.lines();
        x = CXmlReader::GetInstance();
        csv = kxCsvMgr::GetInst();
    }
    std::vector<std::string> lines;
    CXmlReader* x = nullptr;
    kxCsvMgr* csv = nullptr;
};

// The numbers of a list text: entries separated by ";", numbers by ",".
std::vector<std::vector<int>> Entries(const std::string& text) {
    // Empty text gives no entries, and a closing ";" adds none: "1,3001,2,0;" becomes the single
    // entry {1, 3001, 2, 0}. The number of values in an entry is not checked here, so callers
    // assert the size before they index.
    std::vector<std::vector<int>> entries;
    std::vector<std::string> pieces;
    SplitString(text, ';', &pieces);
    for (const std::string& piece : pieces) {
        // SplitString yields an empty piece for empty text and after a trailing separator.
        // StringToIntVec would turn that piece into {0}, a bogus entry that fails the callers'
        // size checks.
        if (piece.empty()) continue;
        std::vector<int> numbers;
        StringToIntVec(piece, ',', numbers);
        entries.push_back(numbers);
    }
    return entries;
}

// Silence alone would not prove a load, since a table that was never read might log nothing. So
// the test also asks that the configuration was read and that each listed table has at least one
// record.
TEST_F(SampleDataTest, LoadsWithoutASingleErrorMessage) {
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
        EXPECT_EQ(line.find("[WARN]"), std::string::npos) << line;
    }
    EXPECT_TRUE(SystemConfig::GetInstance()->getReadConfigFile());
    using Count = int (CXmlReader::*)() const;
    // Pointers to the count getters let one loop check them all. A failure prints only the
    // position in this list, counted from 0, so "table 3" is GetZoneMapTableCount.
    const Count counts[] = {
        &CXmlReader::GetMonsterTableCount, &CXmlReader::GetPetTableCount, &CXmlReader::GetWorldMapTableCount,
        &CXmlReader::GetZoneMapTableCount, &CXmlReader::GetBirthMapTableCount, &CXmlReader::GetSkillMapTableCount,
        &CXmlReader::GetGoodsTableCount, &CXmlReader::GetLevelTableCount, &CXmlReader::GetFysCombineTableCount,
        &CXmlReader::GetProductTableCount, &CXmlReader::GetPetLevelTableCount, &CXmlReader::GetServerlistTableCount,
        &CXmlReader::GetDialogTableCount, &CXmlReader::GetLotteryTableCount, &CXmlReader::GetTasklistTableCount,
        &CXmlReader::GetEquipmentTableCount, &CXmlReader::GetTipsTableCount, &CXmlReader::GetRoleSkillMapTableCount,
        &CXmlReader::GetTradeMarketTableCount, &CXmlReader::GetMysteriousProductMapTableCount,
        &CXmlReader::GetCombinelistMapTableCount, &CXmlReader::GetSoundMapTableCount,
        &CXmlReader::GetSmallHelperMapTableCount, &CXmlReader::GetActorNameMapTableCount,
        &CXmlReader::GetActivityMapTableCount, &CXmlReader::GetStarChapterMapTableCount,
        &CXmlReader::GetConstellationMapTableCount, &CXmlReader::GetGloryConditionMapTableCount,
        &CXmlReader::GetArenaRewardMapTableCount, &CXmlReader::GetKeyGiftMapTableCount,
    };
    for (size_t i = 0; i < sizeof counts / sizeof counts[0]; ++i) EXPECT_GT((x->*counts[i])(), 0) << "table " << i;
}

// Follows the references downwards: world to chapters, chapter to rewards and monsters, monsters
// to skills. A null chapter or monster, or a malformed reward entry, ends the whole test, because
// the lines after it would read through it.
TEST_F(SampleDataTest, ChaptersAndMonstersHoldTogether) {
    EXPECT_GE(x->GetWorldMapTableCount(), 2);
    for (const auto& world : x->GetWorldMapTableMap()) {
        std::vector<int> chapters;
        // The keys of the world map are the instance ids, so each chapter listed for a world must
        // name that same key in its instance_id.
        x->GetChaptersListFromInstanceId(world.first, chapters);
        EXPECT_FALSE(chapters.empty()) << "world " << world.first;
        for (int chapterId : chapters) {
            SCOPED_TRACE("chapter " + std::to_string(chapterId));
            const ZoneMapTable_s* chapter = x->GetZoneMapTable(chapterId);
            ASSERT_NE(chapter, nullptr);
            EXPECT_EQ(chapter->instance_id, world.first);
            // A nextid of 0 ends the sequence of chapters; any other value must be the id of an
            // existing chapter.
            EXPECT_TRUE(chapter->nextid == 0 || x->GetZoneMapTable(chapter->nextid));
            for (const std::string& list : {chapter->item_list, chapter->single_goods_list}) {
                for (const auto& entry : Entries(list)) {
                    // The size is asserted first because entry[0] and entry[1] are read below.
                    // Only the kind and the id are checked; the last two numbers may hold
                    // anything.
                    ASSERT_EQ(entry.size(), 4u) << "kind, id, count and a fourth number";
                    // 0 a pet, 1 goods, 2 equipment.
                    ASSERT_GE(entry[0], 0);
                    ASSERT_LE(entry[0], 2);
                    // The last branch takes whatever is neither 0 nor 1. The range asserted above
                    // narrows that to 2, so a stray kind can't pass as equipment.
                    const bool found = entry[0] == 0   ? x->GetPetTable(entry[1]) != nullptr
                                       : entry[0] == 1 ? x->GetGoodsTable(entry[1]) != nullptr
                                                       : x->GetEquipmentTable(entry[1]) != nullptr;
                    EXPECT_TRUE(found) << "kind " << entry[0] << ", id " << entry[1];
                }
            }
            std::set<int> monsters;
            x->GetAllMonsterIdFromTable(chapterId, monsters);
            EXPECT_FALSE(monsters.empty());
            // Wave numbers start at 1, and a chapter whose monsters all stood in later waves would
            // fail here.
            std::set<int> waveOne;
            x->GetMonstersFromWave(chapterId, 1, waveOne);
            EXPECT_FALSE(waveOne.empty());
            for (int monsterId : monsters) {
                const MonsterTable_s* monster = x->GetMonsterTable(monsterId);
                ASSERT_NE(monster, nullptr);
                EXPECT_EQ(monster->chapter_id, chapterId);
                // Looks the monster up backwards from its chapter, wave and position. Two monsters
                // sharing one position would fail, because the lookup can return only one of their
                // ids.
                EXPECT_EQ(x->GetMonsterIdFromWave(chapterId, monster->wave, monster->pos), monsterId);
            }
            std::set<int> skills;
            x->GetAllSkillId(chapterId, skills);
            for (int skill : skills) EXPECT_NE(x->GetSkillMapTable(skill), nullptr) << "skill " << skill;
        }
    }
}

// The id ranges 1001 to 1006 and 2001 to 2010 are written out, so a pet or skill added outside
// them is not covered by those loops until they are widened.
TEST_F(SampleDataTest, PetsAndSkillsHoldTogether) {
    std::set<int> races;
    std::set<int> jobs;
    for (int id = 1001; id <= 1006; ++id) {
        const PetTable_s* pet = x->GetPetTable(id);
        ASSERT_NE(pet, nullptr) << id;
        races.insert(pet->race);
        jobs.insert(pet->job);
        // Every pet has a skill of its own job and race.
        bool hasSkill = false;
        for (int skillId = 2001; skillId <= 2010; ++skillId) {
            const SkillTable_s* s = x->GetSkillMapTable(skillId);
            // A missing skill is merely passed over here; the loop over the same ids further down
            // is what reports it. Both job and race have to match on one skill, not on two
            // different ones.
            hasSkill = hasSkill || (s && s->job == pet->job && s->race == pet->race);
        }
        EXPECT_TRUE(hasSkill) << pet->name;
        // The key is built from the number, so a pet with job 3 needs a text under
        // "UI_CREATE_ACTOR_JOB_3". A new job or race number in the pet table needs its own text
        // row.
        EXPECT_FALSE(csv->GetCsvUiText()->GetByID("UI_CREATE_ACTOR_JOB_" + std::to_string(pet->job))->text.empty());
        EXPECT_FALSE(csv->GetCsvUiText()->GetByID("UI_CREATE_ACTOR_RACE_" + std::to_string(pet->race))->text.empty());
    }
    // Comparing whole sets works both ways: the six pets must cover each of the four values, and
    // none may carry a fifth.
    EXPECT_EQ(races, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(jobs, (std::set<int>{1, 2, 3, 4}));
    for (int skillId = 2001; skillId <= 2010; ++skillId) {
        const SkillTable_s* s = x->GetSkillMapTable(skillId);
        ASSERT_NE(s, nullptr) << skillId;
        // An up of 0 means there is no further skill to point to; any other value must be an
        // existing skill id.
        EXPECT_TRUE(s->up == 0 || x->GetSkillMapTable(s->up)) << skillId;
        EXPECT_NE(x->GetSoundMapTable(s->sound), nullptr) << skillId;
    }
    // Birth records are reached by position, which is first turned into an id, so their ids need
    // not be consecutive.
    for (int i = 0; i < x->GetBirthMapTableCount(); ++i) {
        const BirthTable_s* birth = x->GetBirthMapTable(x->GetBirthMapTableIdByIndex(i));
        ASSERT_NE(birth, nullptr);
        EXPECT_NE(x->GetPetTable(birth->pet_id), nullptr);
    }
    const kxCsvSkill* csvSkills = csv->GetCsvSkill();
    ASSERT_NE(csvSkills->GetByID(10000), nullptr);
    for (const auto& row : csvSkills->GetAll()) {
        // As with up in the XML skills, a nextId of 0 ends the chain and any other value must be
        // the id of a row in this same table.
        EXPECT_TRUE(row.second->nextId == 0 || csvSkills->GetByID(row.second->nextId)) << row.first;
    }
    // Levels must run from 1 to the count without a gap, and the lookup just past the end must
    // give null. With 10 levels, 1 to 10 are found and 11 is not.
    for (int level = 1; level <= x->GetLevelTableCount(); ++level) EXPECT_NE(x->GetLevelTable(level), nullptr);
    EXPECT_EQ(x->GetLevelTable(x->GetLevelTableCount() + 1), nullptr);
}

// Checks that whatever a shop, recipe or gift refers to exists. The number that tells goods from
// equipment differs from table to table, so the checks can't share one mapping.
TEST_F(SampleDataTest, ItemsAndShopsHoldTogether) {
    std::set<int> goodsTypes;
    for (int id : {3001, 3002, 3003, 3101, 3201, 3202, 3301, 3401}) {
        const GoodsTable_s* goods = x->GetGoodsTable(id);
        ASSERT_NE(goods, nullptr) << id;
        goodsTypes.insert(goods->type);
        for (const goodsEffect& e : goods->effects) {
            // Each line reads as "if the kind is 2, the id must be goods" and "if it is 3, the id
            // must be a pet". Effects of other kinds pass without their id being looked up.
            EXPECT_TRUE(e.kind != 2 || x->GetGoodsTable(e.id)) << id;
            EXPECT_TRUE(e.kind != 3 || x->GetPetTable(e.id)) << id;
        }
    }
    // Eight goods have to cover exactly the types 1 to 5, so some types occur more than once.
    // Changing the type of a good that is alone in its type breaks this.
    EXPECT_EQ(goodsTypes, (std::set<int>{1, 2, 3, 4, 5}));
    std::set<int> colours;
    for (int id = 4001; id <= 4006; ++id) {
        const EquipmentTable_s* e = x->GetEquipmentTable(id);
        ASSERT_NE(e, nullptr) << id;
        colours.insert(e->equipment_color);
    }
    // Six pieces of equipment and six colours: each piece must have a colour of its own, since a
    // repeated one would leave the set too small.
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int id = 1; id <= x->GetProductTableCount(); ++id) {
        const ProductTable_s* product = x->GetProductTable(id);
        ASSERT_NE(product, nullptr) << id;
        EXPECT_NE(x->GetGoodsTable(product->goods_id), nullptr) << "product " << id;
    }
    for (int id = 1; id <= x->GetMysteriousProductMapTableCount(); ++id) {
        const MysteriousProductTable_s* product = x->GetMysteriousProductMapTable(id);
        ASSERT_NE(product, nullptr) << id;
        // Here 0 is goods and 1 is equipment, unlike the chapter lists above, where 1 is goods and
        // 2 is equipment. Other kinds are accepted unchecked.
        for (const auto& entry : Entries(product->content)) {
            ASSERT_EQ(entry.size(), 3u);
            EXPECT_TRUE(entry[0] != 0 || x->GetGoodsTable(entry[1])) << "merchant " << id;
            EXPECT_TRUE(entry[0] != 1 || x->GetEquipmentTable(entry[1])) << "merchant " << id;
        }
    }
    for (int id = 1; id <= x->GetTradeMarketTableCount(); ++id) {
        const TradeMarketTable_s* t = x->GetTradeMarketTable(id);
        ASSERT_NE(t, nullptr) << id;
        // The market numbers its types the other way round from the merchant: 0 is equipment and 1
        // is goods.
        EXPECT_TRUE(t->type != 0 || x->GetEquipmentTable(t->sys_id)) << "market " << id;
        EXPECT_TRUE(t->type != 1 || x->GetGoodsTable(t->sys_id)) << "market " << id;
    }
    const FyscombineTable_s* fusion = x->GetFysCombineTable(3202);
    ASSERT_NE(fusion, nullptr);
    // The materials are a flat list read in pairs, with the goods id first in each. For {3001, 2,
    // 3002, 3} the loop looks up 3001 and 3002 and skips the number after each. An odd length
    // would mean a broken pair.
    ASSERT_EQ(fusion->material.size() % 2, 0u);
    for (size_t i = 0; i < fusion->material.size(); i += 2) EXPECT_NE(x->GetGoodsTable(fusion->material[i]), nullptr);
    const CombinelistTable_s* combine = x->GetCombinelistMapTable(3101);
    ASSERT_NE(combine, nullptr);
    // Goods go in and a pet comes out: the first material is looked up among the goods, the first
    // result among the pets.
    EXPECT_NE(x->GetGoodsTable(combine->material[0]), nullptr);
    EXPECT_NE(x->GetPetTable(combine->result[0]), nullptr);
    for (int id = 1; id <= x->GetKeyGiftMapTableCount(); ++id) {
        for (const auto& entry : Entries(x->GetKeyGiftMapTable(id)->gift)) {
            // Gift entries have two numbers and no kind in front, so the first number is directly
            // a goods id.
            ASSERT_EQ(entry.size(), 2u);
            EXPECT_NE(x->GetGoodsTable(entry[0]), nullptr) << "gift " << id;
        }
    }
}

// Code that walks a table by counting from its first id up to the count depends on this numbering.
// With three records numbered 1, 2 and 4, the lookup of 3 gives null and the test fails.
TEST_F(SampleDataTest, WalkedTablesAreNumberedWithoutGaps) {
    for (int id = 1; id <= x->GetServerlistTableCount(); ++id) {
        const ServerlistTable_s* server = x->GetServerlistTable(id);
        ASSERT_NE(server, nullptr) << id;
        // Both addresses must be the loopback address, so the sample data never points a client at
        // another machine.
        EXPECT_EQ(server->login_ip, "127.0.0.1");
        EXPECT_EQ(server->svr_ip, "127.0.0.1");
    }
    EXPECT_EQ(x->GetServerlistTableCount(), 2);
    for (int id = 1; id <= x->GetSmallHelperMapTableCount(); ++id) EXPECT_NE(x->GetSmallHelperMapTable(id), nullptr);
    for (int id = 1; id <= x->GetActivityMapTableCount(); ++id) EXPECT_NE(x->GetActivityMapTable(id), nullptr);
    for (int id = 1; id <= x->GetConstellationMapTableCount(); ++id) {
        EXPECT_NE(x->GetConstellationMapTable(id), nullptr);
    }
    EXPECT_NE(x->GetConstellationMapTable(7), nullptr);  // the star sky's fallback
    // Task ids start at 10000 instead of 1, so five tasks must be numbered 10000 to 10004.
    for (int i = 0; i < x->GetTasklistTableCount(); ++i) EXPECT_NE(x->GetTasklistTable(10000 + i), nullptr);
    for (int id = 1; id <= x->GetStarChapterMapTableCount(); ++id) {
        const StarChapterTable_s* star = x->GetStarChapterMapTable(id);
        ASSERT_NE(star, nullptr) << id;
        EXPECT_NE(x->GetConstellationMapTable(star->constellation_id), nullptr);
        // A pre_chapter_id of 0 marks a star chapter with none before it; otherwise the earlier
        // chapter must exist.
        EXPECT_TRUE(star->pre_chapter_id == 0 || x->GetStarChapterMapTable(star->pre_chapter_id));
    }
    for (int id = 2070; id <= 2074; ++id) EXPECT_NE(csv->GetCsvSoundResource()->GetByID(id), nullptr) << id;
}

// The story dialogs: the chains from the lines no other line leads to (the
// name screen's 27 and the first-pet screen's 105001 among them) take in
// every record, without a missing line or a loop, and every speaker's
// portrait ("88888888" is the player's own, "4191805") is bundled as the
// picture the dialog box shows and as a frame of its portrait sheet.
TEST_F(SampleDataTest, StoryDialogChainsHoldTogetherWithTheirPortraits) {
    // The list must name every dialog record. The count is compared with its length and each id is
    // then looked up, so a new dialog line fails the test until its id is added here.
    const int ids[] = {1, 2, 3, 4, 27, 105001, 105002};
    ASSERT_EQ(x->GetDialogTableCount(), static_cast<int>(sizeof ids / sizeof ids[0]));
    // Collects every id that some line leads to. An id that is not in this set begins a chain,
    // which is how the walk below picks its starting points.
    std::set<int> followers;
    for (int id : ids) {
        const DialogTable_s* line = x->GetDialogTable(id);
        ASSERT_NE(line, nullptr) << id;
        if (line->nextid != 0) followers.insert(line->nextid);
    }
    EXPECT_EQ(followers.count(27), 0u);
    EXPECT_EQ(followers.count(105001), 0u);
    std::set<int> walked;
    std::set<std::string> portraits;
    for (int first : ids) {
        if (followers.count(first)) continue;
        for (int id = first; id != 0;) {
            SCOPED_TRACE("dialog " + std::to_string(id) + " of the chain from " + std::to_string(first));
            // The insert fails when the id was walked before, either earlier on this chain or on
            // another one. The assertion then leaves the test, which also keeps a looping chain
            // from running forever.
            ASSERT_TRUE(walked.insert(id).second) << "a line on two chains, or a loop";
            const DialogTable_s* line = x->GetDialogTable(id);
            ASSERT_NE(line, nullptr);
            // The player's own portrait is stored under another name, so the placeholder is
            // swapped for it before the set is used to look for pictures.
            portraits.insert(line->icon == "88888888" ? "4191805" : line->icon);
            id = line->nextid;
        }
    }
    // Catches a closed loop that nothing leads into. If 3 led to 4 and 4 back to 3, both would be
    // followers, no walk would start at either, and fewer ids would be walked than listed.
    EXPECT_EQ(walked.size(), sizeof ids / sizeof ids[0]);
    EXPECT_EQ(portraits.count("4191805"), 1u);

    eng::testing::LogCapture log;
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The sheet's answer must equal the number of distinct portraits, and each portrait is then
    // looked up as a frame. A dialog with a new speaker therefore needs the sheet extended as well
    // as a picture of its own.
    EXPECT_EQ(frames->addSpriteFramesWithFile("img/ui/banshenxiang/banshenxiang.plist",
                                              "img/ui/banshenxiang/banshenxiang.png"),
              static_cast<int>(portraits.size()));
    for (const std::string& portrait : portraits) {
        EXPECT_NE(frames->spriteFrameByName(portrait + ".png"), nullptr) << portrait;
        EXPECT_NE(eng::TextureCache::getInstance()->addImage("img/unpackimg/half_img/" + portrait + ".png"), nullptr)
            << portrait;
    }
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
}

// The armature of a bundled file, read afresh; null (and a failure) without it.
std::shared_ptr<const eng::ArmatureData> BundledArmature(const std::string& file, const std::string& name) {
    // Uses EXPECT throughout, because ASSERT can't be used in a function that returns a value. The
    // test carries on after a failure, so callers have to cope with a null result.
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    EXPECT_TRUE(data->addArmatureFileInfo(file)) << file;
    std::shared_ptr<const eng::ArmatureData> armature = data->getArmatureData(name);
    EXPECT_NE(armature, nullptr) << name;
    return armature;
}

void ExpectMovements(const eng::ArmatureData* armature, const std::vector<std::string>& movements) {
    // BundledArmature has already reported a null armature, so it is passed over here without a
    // second failure.
    if (!armature) return;
    for (const std::string& m : movements) EXPECT_NE(armature->movement(m), nullptr) << armature->name << " " << m;
}

// A movement that reports `event` before it ends.
void ExpectEvent(const eng::ArmatureData* armature, const std::string& movement, const std::string& event) {
    // A null armature gives a null movement, so the assertion covers both cases and armature->name
    // below is reached only with a real armature. The assertion leaves this helper alone; the
    // calling test goes on.
    const eng::MovementData* m = armature ? armature->movement(movement) : nullptr;
    ASSERT_NE(m, nullptr) << movement;
    bool found = false;
    // The comparison is strict: in a movement of duration 10, an event at 9 counts and one at 10
    // does not.
    for (const eng::FrameEventData& e : m->events) found = found || (e.name == event && e.time < m->duration);
    EXPECT_TRUE(found) << armature->name << " " << movement << " " << event;
}

// First gathers every armature name and movement the pets, monsters and skills refer to, then
// opens each file once. The sets drop duplicates, so a resource shared by several monsters is read
// a single time.
TEST_F(SampleDataTest, EveryArmatureTheTablesNameIsBundledWithTheMovementsTheBattlePlays) {
    eng::testing::LogCapture log;
    // Action armatures: what the state notifications and the animation manager play.
    std::vector<std::string> actions = {"stand", "run", "attack01"};
    for (const char* name : {"stand01", "stand02", "stand03", "run01", "run02", "hitted01", "hitted02", "hitted03",
                             "roll01", "roll02", "dead01", "dead02", "fall01", "fall02", "air01", "air02",
                             "attack01", "attack02", "attack03", "attack04", "spell01", "spell02", "spell03",
                             "spell04", "spell05", "spell06", "spell07", "spell08", "spell09"}) {
        actions.push_back(name);
    }
    // Starts with the skills 2001 to 2010; the chapters' skills join them in the loop below.
    std::set<int> skillIds;
    for (int id = 2001; id <= 2010; ++id) skillIds.insert(id);
    std::set<std::string> resources, normalEffects;
    for (int id = 1001; id <= 1006; ++id) {
        const PetTable_s* pet = x->GetPetTable(id);
        ASSERT_NE(pet, nullptr);
        resources.insert(pet->resource);
        // Neither an empty normal_ani nor "1" names an effect file, so both are left out; the
        // monsters below follow the same rule.
        if (!pet->normal_ani.empty() && pet->normal_ani != "1") normalEffects.insert(pet->normal_ani);
    }
    for (const auto& world : x->GetWorldMapTableMap()) {
        std::vector<int> chapters;
        x->GetChaptersListFromInstanceId(world.first, chapters);
        for (int chapterId : chapters) {
            std::set<int> monsters;
            x->GetAllMonsterIdFromTable(chapterId, monsters);
            // One set serves all chapters, so this counts on GetAllSkillId adding to the ids
            // already there.
            x->GetAllSkillId(chapterId, skillIds);
            for (int monsterId : monsters) {
                const MonsterTable_s* monster = x->GetMonsterTable(monsterId);
                resources.insert(monster->resource);
                if (!monster->normal_ani.empty() && monster->normal_ani != "1") normalEffects.insert(monster->normal_ani);
            }
        }
    }
    for (int id : skillIds) {
        const SkillTable_s* skill = x->GetSkillMapTable(id);
        if (skill && !skill->action.empty()) actions.push_back(skill->action);
    }
    // Every resource must have every action, including those of skills its own pet or monster
    // doesn't use. A skill with a new action name therefore needs that movement, with its "hit"
    // event, in all the action armatures.
    for (const std::string& resource : resources) {
        auto armature = BundledArmature("img/monster/action/" + resource + ".ExportJson", resource);
        ExpectMovements(armature.get(), actions);
        ExpectEvent(armature.get(), "attack01", "hit");
        for (int id : skillIds) {
            const SkillTable_s* skill = x->GetSkillMapTable(id);
            if (skill && !skill->action.empty()) ExpectEvent(armature.get(), skill->action, "hit");
        }
    }
    // Effects: a flying effect sends (its frame event is the hit) and then hits.
    for (int id : skillIds) {
        const SkillTable_s* skill = x->GetSkillMapTable(id);
        // Skill effects join the pets' and monsters' normal effects, because the same two
        // movements and the same event are required of both.
        if (skill && !skill->ani.empty()) normalEffects.insert(skill->ani);
    }
    for (const std::string& effect : normalEffects) {
        auto armature = BundledArmature("img/monster/effect/" + effect + ".ExportJson", effect);
        ExpectMovements(armature.get(), {"send", "hit"});
        ExpectEvent(armature.get(), "send", "hit");
    }
    // The temporary shared pointer lives until the end of the whole statement, so the raw pointer
    // stays valid during the call. The other calls written this way rely on the same rule.
    ExpectMovements(BundledArmature("img/monster/effect/100.ExportJson", "100").get(), {"0001", "0190"});
    // Buffs: "hit" on entry, then "buff"; the counter-attack always shows "buff0010".
    std::set<std::string> buffs = {"buff0010"};
    for (int id : skillIds) {
        const SkillTable_s* skill = x->GetSkillMapTable(id);
        if (skill && !skill->buff_ani.empty()) buffs.insert(skill->buff_ani);
    }
    for (const std::string& buff : buffs) {
        // Each buff lies in a folder of its own name, so "buff0010" is read from
        // img/monster/buff/buff0010/buff0010.ExportJson.
        ExpectMovements(BundledArmature("img/monster/buff/" + buff + "/" + buff + ".ExportJson", buff).get(),
                        {"hit", "buff"});
    }
    auto numbers = BundledArmature("img/s_ui/hit_frame_ani/hit_frame_ani.ExportJson", "hit_frame_ani");
    ExpectMovements(numbers.get(), {"hit", "miss"});
    // This result is kept in a variable and asserted because its bones are read directly below,
    // where a null pointer would crash.
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->bones.at(0).name, "number");
    ExpectMovements(BundledArmature("img/s_ui/tip/tip.ExportJson", "tip").get(), {"Animation1"});
    ExpectMovements(BundledArmature("img/ui/ui_effect/yindao/yindao.ExportJson", "yindao").get(),
                    {"Animation1", "Animation2", "Animation3"});
    // Stricter than the other log checks: any line at all fails, not just an error or a warning.
    EXPECT_TRUE(log.lines().empty());
}

// The listed keys must be present with a text. Beyond them, no row of the table may have an empty
// text, whether or not it is listed.
TEST_F(SampleDataTest, UiTextsHoldEveryKeyOfTheCore) {
    const kxCsvUiText* texts = csv->GetCsvUiText();
    for (const char* key : {
             "UI_Login_InputUser", "UI_Login_InputPwd", "UI_Register_Inputs", "UI_Register_PwdLen",
             "UI_NewRole_Inputs", "UI_LOGIN_USERNAMETOOLANG", "UI_Network_ConnectFailed", "UI_Server_PleaseSelect",
             "UI_Character_Level", "UI_Character_Fumo", "UI_Character_Meiling", "UI_Character_Douluo",
             "UI_CommonInfo_Unknown", "UI_CommonInfo_Yes", "UI_CommonInfo_No", "UI_CommonInfo_Tip",
             "UI_CommonInfo_ToBeContinue", "UI_Enemy_NO_PET_LIST", "UI_Seek_Friend_Not_Enough", "UI_Skill_NameLevel",
             "UI_Skill_CostMana", "UI_Skill_ColdTime", "UI_Sec", "UI_Game_ExitReally", "UI_Game_ExitYes",
             "UI_Game_ExitNo", "Net_Type_Outer", "Net_Type_Inner", "PLAYER_ATTR_GOLD", "PLAYER_ATTR_YB",
             "PET_ATTR_PROPERTY_HP", "CHOU_KA_FREE", "RET_NULL", "RET_LOGIN_VERSION", "RET_LOGIN_NOT_EXIST",
             "RET_CDKEY_ERROR", "RET_BATTLE_SLXK_REACH_MAX_RESET", "RET_ROLE_SKILL_LEVEL_UP_EXCEED_MAX_LEVEL",
         }) {
        EXPECT_FALSE(texts->GetByID(key)->text.empty()) << key;
    }
    int resultKeys = 0;
    for (const auto& row : texts->GetAll()) {
        EXPECT_FALSE(row.second->text.empty()) << row.first;
        // Searching backwards from position 0 can match only at the very start, so a key with
        // "RET_" further in is not counted.
        resultKeys += row.first.rfind("RET_", 0) == 0 ? 1 : 0;
    }
    // A lower bound, so result texts can be added freely, but removing rows until fewer than 209
    // remain fails.
    EXPECT_GE(resultKeys, 209);
}

}  // namespace
