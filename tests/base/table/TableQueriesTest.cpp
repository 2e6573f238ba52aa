// The chapter and monster indexes built while loading, and the wave queries
// of battle set-up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/TableSchemas.h"
#include "engine/MessageBox.h"

namespace {

using namespace tablefiles;

// Places a monster in a chapter, wave and position, and spreads the skills over the fields skill1
// to skill5. The loop reads five entries whatever the size of the vector, so a caller who passes
// skills must give at least five, with 0 for an empty slot.
Record Monster(int id, int chapter, int wave, int pos, std::vector<int> skills = {0, 0, 0, 0, 0}) {
    Record r = ValidRecord("monster", id);
    r = With(r, "chapter_id", std::to_string(chapter));
    r = With(r, "wave", std::to_string(wave));
    r = With(r, "pos", std::to_string(pos));
    for (size_t i = 0; i < 5; ++i) r = With(r, "skill" + std::to_string(i + 1), std::to_string(skills[i]));
    return r;
}

Record Chapter(int id, int instance) { return With(ValidRecord("chapter", id), "instance_id", std::to_string(instance)); }

class TableQueriesTest : public TableTest {
protected:
    // The base SetUp deletes the reader, so it has to run before the pointer is fetched. The files
    // must exist before Read, and a box at this point means that the fixture data itself is
    // broken, so the test body is not run.
    void SetUp() override {
        TableTest::SetUp();
        WriteTable(folders, "monster",
                   {
                       Monster(1, 101, 1, 1, {11, 0, 12, 0, 0}),
                       Monster(2, 101, 1, 2, {12, 13, 0, 0, 14}),
                       Monster(3, 101, 1, 2),  // same wave and position as 2, later in the file
                       Monster(4, 101, 2, 5, {15, 0, 0, 0, 0}),
                       Monster(5, 102, 1, 1, {21, 0, 0, 0, 0}),
                       Monster(6, 999, 1, 1),  // names a chapter the chapter table lacks
                   });
        // Chapter 101 appears twice and 103 stands before 102, so that the queries can show how
        // they treat repeats and file order.
        WriteTable(folders, "chapter", {Chapter(101, 1), Chapter(103, 2), Chapter(102, 1), Chapter(101, 1)});
        reader = CXmlReader::GetInstance();
        reader->Read();
        ASSERT_TRUE(eng::shownMessageBoxes().empty());
    }
    CXmlReader* reader = nullptr;
};

TEST_F(TableQueriesTest, MonsterIdFromWave) {
    struct Case {
        int chapter, wave, pos, id;
    };
    // Monsters 2 and 3 share chapter 101, wave 1, position 2, and the later one, 3, is the answer.
    // Chapter 999 still finds monster 6, because the index is built from the monsters' own chapter
    // ids. A slot, wave or chapter without a monster gives 0.
    const std::vector<Case> cases = {
        {101, 1, 1, 1}, {101, 1, 2, 3}, {101, 2, 5, 4}, {101, 2, 1, 0},
        {102, 1, 1, 5}, {103, 1, 1, 0}, {999, 1, 1, 6}, {555, 1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reader->GetMonsterIdFromWave(c.chapter, c.wave, c.pos), c.id)
            << "chapter " << c.chapter << " wave " << c.wave << " pos " << c.pos;
    }
}

TEST_F(TableQueriesTest, SetQueriesAddToWhatIsThere) {
    std::set<int> out = {77};
    reader->GetMonstersFromWave(101, 1, out);
    // Monsters 2 and 3 are both listed although they share a position, and the 77 that was there
    // before stays.
    EXPECT_EQ(out, (std::set<int>{1, 2, 3, 77}));
    std::set<int> none;
    reader->GetMonstersFromWave(103, 1, none);
    reader->GetMonstersFromWave(101, 9, none);
    EXPECT_TRUE(none.empty());

    std::set<int> skills;
    reader->GetAllSkillId(101, skills);
    // Skill 12 belongs to two monsters and appears once, and the zeros of empty slots are left
    // out. Monster 6 has nothing but zeros, so chapter 999 gives no skill at all.
    EXPECT_EQ(skills, (std::set<int>{11, 12, 13, 14, 15}));
    std::set<int> noSkills;
    reader->GetAllSkillId(999, noSkills);
    EXPECT_TRUE(noSkills.empty());

    std::set<int> all;
    reader->GetAllMonsterIdFromTable(101, all);
    EXPECT_EQ(all, (std::set<int>{1, 2, 3, 4}));

    std::set<int> pets;
    reader->GetPetIdFromWave(101, 1, pets);
    // Unlike the skill query, this one keeps a 0, so a wave whose monsters have no pet gives the
    // set {0}. A wave without monsters adds nothing.
    EXPECT_EQ(pets, std::set<int>{0});
    std::set<int> noPets;
    reader->GetPetIdFromWave(101, 9, noPets);
    EXPECT_TRUE(noPets.empty());
}

TEST_F(TableQueriesTest, ChaptersOfAWorldMapInFileOrder) {
    // The old contents must vanish: this query replaces its output, while the set queries above
    // add to theirs.
    std::vector<int> out = {5, 5};
    reader->GetChaptersListFromInstanceId(1, out);
    EXPECT_EQ(out, (std::vector<int>{101, 102, 101}));  // read twice, listed twice
    reader->GetChaptersListFromInstanceId(2, out);
    EXPECT_EQ(out, std::vector<int>{103});
    reader->GetChaptersListFromInstanceId(3, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(TableQueriesTest, AFailedRecordIsNeitherStoredNorIndexed) {
    WriteTable(folders, "chapter", {Chapter(201, 5), Without(Chapter(202, 5), "pic"), Chapter(203, 5)});
    WriteTable(folders, "monster", {Monster(31, 201, 1, 1), Without(Monster(32, 201, 1, 2), "wave")});
    eng::clearShownMessageBoxes();
    reader->Read();
    // The box for the monster table comes first although the chapter file was written first,
    // because Read loads monsters before chapters.
    EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{"can not find \"wave\"", "can not find \"pic\""}));
    std::vector<int> chapters;
    reader->GetChaptersListFromInstanceId(5, chapters);
    // Chapter 203 is complete but follows the broken 202, so it is missing from the index too.
    EXPECT_EQ(chapters, std::vector<int>{201});
    EXPECT_EQ(reader->GetZoneMapTable(202), nullptr);
    std::set<int> monsters;
    reader->GetAllMonsterIdFromTable(201, monsters);
    EXPECT_EQ(monsters, std::set<int>{31});
    // Read starts the indexes afresh: the chapters of the first load are gone.
    reader->GetChaptersListFromInstanceId(1, chapters);
    EXPECT_TRUE(chapters.empty());
}

TEST_F(TableQueriesTest, IndexedIdsWithoutRecordsArePassedOver) {
    // Puts id 404 into the index of chapter 101 without any monster record behind it. The queries
    // must skip such an id, neither following a null record nor reporting it.
    reader->ClassifyMonsterFromChapterId(101, 404);
    EXPECT_EQ(reader->GetMonsterIdFromWave(101, 1, 1), 1);
    std::set<int> all;
    reader->GetAllMonsterIdFromTable(101, all);
    EXPECT_EQ(all, (std::set<int>{1, 2, 3, 4}));
    std::set<int> skills;
    reader->GetAllSkillId(101, skills);
    EXPECT_EQ(skills.count(0), 0u);
}

}  // namespace
