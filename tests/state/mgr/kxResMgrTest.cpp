// The resource manager: a battle's armature files loaded one a frame in list
// order, the next round's load, the end rules, the time-out of a load that
// never completes, the skill effect names and the sheet pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/ArmatureBuilder.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TempFolders.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "state/mgr/kxBattleResourcePort.h"
#include "state/mgr/kxResMgr.h"

namespace {

// A battle map whose lists a test sets; it records which lists were asked for.
class TestMap : public kxBattleResourcePort {
public:
    // Several methods share one list but record different labels, so a test can tell which of them
    // the manager called even when the files are the same.
    void GetMonsterResoursePVE(Files& f) override { give("monsters PVE", monsters, f); }
    void GetMonsterResoursLC(Files& f) override { give("monsters LC", monsters, f); }
    void GetMonsterResoursLCTeam(Files& f) override { give("monsters LC team", monsters, f); }
    void GetMonsterResourseGuide(Files& f) override { give("monsters guide", monsters, f); }
    void GetMonsterResoursePVP(Files& f) override { give("monsters PVP", monsters, f); }
    void GetMonsterSkillsResoursePVE(Files& f) override { give("skills PVE", skills, f); }
    void GetMonsterSkillsResourseForGuide(Files& f) override { give("skills guide", skills, f); }
    void GetMonsterCommonSkillsResoursePVE(Files& f) override { give("common PVE", common, f); }
    void GetMonsterCommonSkillsResourseLC(Files& f) override { give("common LC", common, f); }
    void GetMonsterCommonSkillsResourseLCTeam(Files& f) override { give("common LC team", common, f); }
    void GetMonsterCommonSkillsResourseGuide(Files& f) override { give("common guide", common, f); }
    void GetMonsterCommonSkillsResoursePVP(Files& f) override { give("common PVP", common, f); }
    void GetMonsterResourse(Files& f, int round) override {
        // The label carries the round number, which shows whether the manager asked for the
        // current round or the one after it.
        give("round " + std::to_string(round), roundMonsters, f);
    }
    void GoNextRound() override { ++nextRounds; }

    Files monsters, skills, common, roundMonsters;
    std::vector<std::string> asked;
    // Counts how often the manager moved the map on, so a test can prove it happened once and not
    // on a later step.
    int nextRounds = 0;

private:
    void give(const std::string& list, const Files& from, Files& to) {
        asked.push_back(list);
        // Files are added to the caller's container and nothing already there is removed.
        to.insert(from.begin(), from.end());
    }
};

// Fixture that registers a test map, starts in the PVE mode at round 0 and writes the hit-frame
// file. Armature files are real ones in a temporary folder, and the engine completes their loads
// when a frame is stepped, so a test decides when a load makes progress.
class ResMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        // The port keeps the address of this fixture's map, so it must be unregistered before the
        // fixture is destroyed; TearDown does that first.
        kxBattleResourcePort::Register(&map);
        world()->setBattleMode(BATTLE_MODE_PVE);
        world()->setBattleRound(0);
        // LoadResource puts this file at the end of its list whatever the mode, so it is written
        // for all the tests.
        writeArmature(kxResMgr::kHitFrameFile, "hit_frame_ani");
    }
    void TearDown() override {
        kxBattleResourcePort::Register(nullptr);
        // Mode and round live in the world, so dropping it gives the next test a new one.
        GameWorld::DeleteInst();
        eng::testing::resetEngine();
    }
    static GameWorld* world() { return GameWorld::GetInst(); }
    static kxResMgr* res() { return kxResMgr::SharedResourceManager(); }
    void writeArmature(const std::string& path, const std::string& name) {
        eng::testing::ArmatureBuilder file;
        // The smallest armature these tests need: one bone and one looping movement. It is only
        // written here; loading it is left to the manager.
        file.armature(name).bone("body").movement("stand", 1.0, true);
        folders.writeResource(path, file.json());
    }
    // "img/monster/action/<name>.ExportJson", written.
    std::string action(const std::string& name) {
        std::string path = "img/monster/action/" + name + ".ExportJson";
        writeArmature(path, name);
        return path;
    }
    static bool added(const std::string& path) { return eng::ArmatureDataManager::getInstance()->isFileAdded(path); }
    // One frame of the loading stage: the engine's completions, then the
    // stage's call (twice, which still starts one file).
    static void loadingFrame() {
        // The order matters: stepping delivers the completion of the file in flight, and only then
        // can the manager's call hand on the next one.
        eng::testing::stepFrames(1);
        res()->LoadJsonResourceFile();
        res()->LoadJsonResourceFile();
    }

    eng::testing::TempFolders folders;
    TestMap map;
};

TEST_F(ResMgrTest, ABattleLoadTakesOneFileAFrameInListOrderWithTheHitFrameFileLast) {
    const std::string wolf = action("mon_wolf"), slime = action("mon_slime"), spit = action("skill_spit"),
                      bite = action("atk_bite");
    // Wolf is named before slime here, but the container is ordered, so slime comes first in the
    // expected list.
    map.monsters = {wolf, slime};
    map.skills = {spit};
    map.common = {bite};
    eng::testing::LogCapture log;
    EXPECT_TRUE(res()->LoadResource());
    // Groups keep the order monsters, skills, common skills, and the names are sorted inside a
    // group. Four files and the hit-frame file make the total of 5.
    const std::vector<std::string> order = {slime, wolf, spit, bite, kxResMgr::kHitFrameFile};
    EXPECT_EQ(res()->GetFilesToLoad(), order);
    EXPECT_EQ(res()->GetTotal(), 5);
    EXPECT_TRUE(log.contains("*AddJsonFile*:5, [monsters:2 skills:1 commonSkills:1]"));
    // LoadResource has already requested the first file. This is an index from 0, so it ends at 4
    // when five files are loaded.
    EXPECT_EQ(res()->GetLastRequested(), 0);
    res()->LoadJsonResourceFile();  // the first is still loading: nothing more
    EXPECT_EQ(res()->GetLastRequested(), 0);

    for (size_t frame = 1; frame <= order.size(); ++frame) {
        EXPECT_FALSE(res()->IsAsyncLoadEnd()) << frame;
        loadingFrame();
        // After frame n the first n files are in the engine and the rest are not. In frame 2, for
        // example, slime and wolf are added while spit has just been requested.
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(added(order[i]), i < frame) << "frame " << frame << ": " << order[i];
        EXPECT_EQ(res()->GetLoaded(), static_cast<int>(frame));
    }
    EXPECT_TRUE(res()->IsAsyncLoadEnd());
    EXPECT_EQ(res()->GetLastRequested(), 4);
}

TEST_F(ResMgrTest, EachBattleModeAsksForItsOwnListsAndAStarSkyBattleForNone) {
    struct Case {
        int mode;
        std::vector<std::string> asked;
    } cases[] = {
        {BATTLE_MODE_PVE, {"monsters PVE", "skills PVE", "common PVE"}},
        {BATTLE_MODE_LC, {"monsters LC", "common LC"}},
        {BATTLE_MODE_LC_TEAM, {"monsters LC team", "common LC team"}},
        {BATTLE_MODE_GUIDE, {"monsters guide", "skills guide", "common guide"}},
        {BATTLE_MODE_PVP, {"monsters PVP", "common PVP"}},
        {BATTLE_MODE_SS, {}},
    };
    map.monsters = {action("mon_wolf")};
    for (const Case& c : cases) {
        // The map keeps adding to this record, so it is emptied to compare one mode at a time.
        map.asked.clear();
        world()->setBattleMode(c.mode);
        res()->LoadResource();
        EXPECT_EQ(map.asked, c.asked) << c.mode;
        EXPECT_EQ(res()->GetFilesToLoad().back(), kxResMgr::kHitFrameFile) << c.mode;
        // Lets the file that this load has started complete before the next mode begins its own
        // load.
        eng::testing::stepFrames(1);
    }
}

TEST_F(ResMgrTest, WithoutAMapOnlyTheHitFrameFileLoadsAndTheLoadEndsWithIt) {
    // With no port registered there is nobody to ask for lists, so the manager must manage with
    // its own hit-frame file.
    kxBattleResourcePort::Register(nullptr);
    res()->LoadResource();
    EXPECT_EQ(res()->GetFilesToLoad(), (std::vector<std::string>{kxResMgr::kHitFrameFile}));
    EXPECT_FALSE(res()->IsAsyncLoadEnd());
    loadingFrame();
    EXPECT_TRUE(res()->IsAsyncLoadEnd());
}

TEST_F(ResMgrTest, AFileThatCannotBeReadStillCountsAsDone) {
    // This path is not written to disk, so reading it fails.
    map.monsters = {"img/monster/action/missing.ExportJson"};
    eng::testing::LogCapture log;
    res()->LoadResource();
    // Two frames for two files: the unreadable one and the hit-frame file. A failure has to count,
    // or the number loaded would stay below the total and the load would not end.
    loadingFrame();
    loadingFrame();
    EXPECT_TRUE(res()->IsAsyncLoadEnd());
    EXPECT_TRUE(log.contains("missing.ExportJson"));
}

TEST_F(ResMgrTest, TheNextRoundLoadsTheMonstersOfTheNextRoundThenMovesTheMapOn) {
    // The world stays at round 1 while the map is asked for round 2: the files are fetched ahead
    // of the move.
    world()->setBattleRound(1);
    map.roundMonsters = {action("mon_treant"), action("mon_spider")};
    eng::testing::LogCapture log;
    res()->LoadRes();
    EXPECT_EQ(map.asked, (std::vector<std::string>{"round 2"}));
    EXPECT_TRUE(log.contains("**LoadRes**:[2]"));
    EXPECT_TRUE(res()->IsNextRoundLoading());
    // The list is sorted like a battle's, but the hit-frame file is not added for a following
    // round.
    EXPECT_EQ(res()->GetFilesToLoad(),
              (std::vector<std::string>{"img/monster/action/mon_spider.ExportJson", "img/monster/action/mon_treant.ExportJson"}));
    for (int frame = 0; frame < 2; ++frame) {
        // Update comes before the frame is stepped, so the first pass finds no file loaded and the
        // second finds one of two. The third call, after the loop, finds both and moves the map
        // on.
        res()->Update();  // the battle stage's step
        EXPECT_EQ(map.nextRounds, 0);
        eng::testing::stepFrames(1);
    }
    res()->Update();
    EXPECT_EQ(map.nextRounds, 1);
    EXPECT_FALSE(res()->IsNextRoundLoading());
    // The loading flag is off by now, so another step must not move the map a second time.
    res()->Update();
    EXPECT_EQ(map.nextRounds, 1) << "once";
}

// The end test needs a completed load, so a round without files would never end.
TEST_F(ResMgrTest, ANextRoundWithNoFilesToLoadEndsAtOnce) {
    // No round monsters were set, so the list is empty and no completion will arrive to end the
    // load.
    res()->LoadRes();
    EXPECT_TRUE(res()->GetFilesToLoad().empty());
    EXPECT_FALSE(res()->IsAsyncLoadEnd()) << "nothing loaded: not an ended load";
    // IsAsyncLoadEnd stays false for 0 of 0 files, so Update has to treat the empty list as a case
    // of its own to move on.
    res()->Update();
    EXPECT_EQ(map.nextRounds, 1);
    EXPECT_FALSE(res()->IsNextRoundLoading());
}

TEST_F(ResMgrTest, AFileThatNeverCompletesIsGivenUpAfterTheTimeOutAndItsLateCompletionIgnored) {
    // The clock is taken over before the load begins, so the start of the wait is measured on it
    // as well.
    eng::testing::ManualClock clock;
    const std::string wolf = action("mon_wolf");
    map.monsters = {wolf};
    res()->LoadResource();
    // No frame runs, so the engine's completion does not come. The wall
    // clock set forward or back neither ends nor lengthens the wait.
    const eng::WallTime start = clock.now();
    // An hour is far more than the time-out, so a wait measured on the wall clock would give up
    // here. Setting it back an hour below tests the opposite error, a wait that grows longer.
    clock.set(start.seconds + 3600);
    res()->LoadJsonResourceFile();
    EXPECT_EQ(res()->GetLoaded(), 0);
    clock.set(start.seconds - 3600);
    // One millisecond short of the limit the file is still awaited; the single millisecond added
    // later reaches it exactly.
    clock.advanceMilliseconds(kxResMgr::kLoadTimeoutMs - 1);
    res()->LoadJsonResourceFile();
    EXPECT_EQ(res()->GetLoaded(), 0);
    EXPECT_EQ(res()->GetLastRequested(), 0);
    eng::testing::LogCapture log;
    clock.advanceMilliseconds(1);
    res()->LoadJsonResourceFile();
    EXPECT_TRUE(log.contains("[WARN] resource file " + wolf + " not loaded after 10 s: given up"));
    // A file given up counts as done, just like an unreadable one, so the rest of the list can go
    // on.
    EXPECT_EQ(res()->GetLoaded(), 1);
    EXPECT_EQ(res()->GetLastRequested(), 1) << "the hit-frame file is handed on";
    eng::testing::stepFrames(1);  // the late completion, then the hit-frame file's
    EXPECT_TRUE(log.contains("resource file " + wolf + " completed after it was given up"));
    // Both completions arrive in this frame. The late one is not counted again, so the result is 2
    // and not 3.
    EXPECT_EQ(res()->GetLoaded(), 2);
    EXPECT_TRUE(res()->IsAsyncLoadEnd());

    // A load begun again is not disturbed by an older file's completion.
    res()->LoadResource();
    clock.advanceMilliseconds(kxResMgr::kLoadTimeoutMs);
    res()->LoadJsonResourceFile();  // gives the first file up
    // Two files of the old load are still outstanding at this point, the one given up and the
    // hit-frame file. Neither may add to the count that the new load starts from zero.
    res()->LoadResource();          // a new load begins before the late completions
    eng::testing::stepFrames(1);
    EXPECT_EQ(res()->GetLoaded(), 1) << "only the new load's own first file counted";
}

TEST_F(ResMgrTest, SkillEffectAnimationsAreNamedByEffectAndTheDirectionsAnimationIndex) {
    eng::Animation* north = eng::Animation::create();
    eng::Animation* south = eng::Animation::create();
    // The key joins the effect id and the animation index, not the direction: directions 0 and 8
    // both give index 4, and direction 12 gives 8.
    eng::AnimationCache::getInstance()->addAnimation(north, "skillgxId_12_4");
    eng::AnimationCache::getInstance()->addAnimation(south, "skillgxId_12_8");
    EXPECT_EQ(res()->GetSkillEffectAnimation(12, 0), north);
    EXPECT_EQ(res()->GetSkillEffectAnimation(12, 8), north);
    EXPECT_EQ(res()->GetSkillEffectAnimation(12, 12), south);
    // Directions outside 0 to 15 have no animation index, so both ends return null.
    EXPECT_EQ(res()->GetSkillEffectAnimation(12, 16), nullptr);
    EXPECT_EQ(res()->GetSkillEffectAnimation(12, -1), nullptr);
    EXPECT_EQ(res()->GetSkillEffectAnimation(13, 0), nullptr) << "not cached, and nothing loads it";
}

TEST_F(ResMgrTest, ASheetsPictureLoadsAtOnceOrCountedInTheLoad) {
    // Only the picture is written, not the sheet. The sheet's name serves to work out the
    // picture's name, and the sheet itself is not needed here.
    eng::testing::writePng(folders, "img/ui/icons.png", 32, 32);
    EXPECT_TRUE(res()->LoadPngTextureFromPlistFile("img/ui/icons.plist"));
    EXPECT_NE(eng::TextureCache::getInstance()->textureForKey("img/ui/icons.png"), nullptr);
    // The name is accepted with ".plist" in its middle, so what follows that part is dropped when
    // the picture's name is made.
    EXPECT_TRUE(res()->LoadPngTextureFromPlistFile("img/ui/icons.plist.old"));
    EXPECT_FALSE(res()->LoadPngTextureFromPlistFile("img/ui/missing.plist"));
    eng::testing::LogCapture log;
    EXPECT_FALSE(res()->LoadPngTextureFromPlistFile("img/ui/icons.png"));
    EXPECT_TRUE(log.contains("img/ui/icons.png: not a sheet (.plist) name"));

    // A load of just the hit-frame file is finished first, so the total stands at 1 before the
    // sheet is added.
    kxBattleResourcePort::Register(nullptr);
    res()->LoadResource();
    loadingFrame();
    ASSERT_TRUE(res()->IsAsyncLoadEnd());
    // The picture joins the count of the finished load and raises the total to 2, so the load is
    // open again until a frame completes it. The name refused on the next line is not counted.
    EXPECT_TRUE(res()->LoadPngTextureFromPlistFileAsync("img/ui/icons.plist"));
    EXPECT_FALSE(res()->LoadPngTextureFromPlistFileAsync("icons"));
    EXPECT_EQ(res()->GetTotal(), 2);
    EXPECT_FALSE(res()->IsAsyncLoadEnd());
    eng::testing::stepFrames(1);
    EXPECT_TRUE(res()->IsAsyncLoadEnd());
}

TEST_F(ResMgrTest, FilesSheetsAndTheTraceSets) {
    const std::string wolf = action("mon_wolf");
    EXPECT_TRUE(res()->IsFileExists(wolf.c_str()));
    EXPECT_FALSE(res()->IsFileExists("img/monster/action/none.ExportJson"));
    EXPECT_FALSE(res()->IsFileExists(nullptr));

    eng::testing::writePng(folders, "img/ui/sheet.png", 64, 64);
    folders.writeResource("img/ui/sheet.plist", eng::testing::SheetBuilder().frame("a.png", eng::Rect(0, 0, 8, 8)).plist());
    // The getter gives access to the manager's own container, so the sheet inserted here is the
    // one LoadAllAnimation then loads. It is cleared again below because the manager is shared.
    res()->GetSpriteSheets().insert("img/ui/sheet.plist");
    EXPECT_TRUE(res()->LoadAllAnimation());
    EXPECT_NE(eng::SpriteFrameCache::getInstance()->spriteFrameByName("a.png"), nullptr);
    res()->GetSpriteSheets().clear();

    map.monsters = {wolf};
    res()->LoadResource();
    // AddJsonFile builds its list from the trace sets that LoadResource filled. Once they are
    // emptied the wolf is gone from the list, although the map still offers it, and only the
    // hit-frame file remains.
    res()->CleanupResourceTraceList();
    res()->AddJsonFile();
    EXPECT_EQ(res()->GetFilesToLoad(), (std::vector<std::string>{kxResMgr::kHitFrameFile}));
}

}  // namespace
