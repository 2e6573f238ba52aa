// The battle map: the tiled map's grid and fight points, the monsters of each
// round, the next round, darkening, shaking, the difficulty names, the
// armature lists and the forwards to the battle screen.
#include <gtest/gtest.h>

#include "engine/LabelAtlas.h"

#include <set>
#include <string>

#include "BattleFixture.h"
#include "ai/Astar.h"
#include "battle/view/cvBattleMainLayer.h"
#include "engine/LayerColor.h"
#include "engine/TMXLayer.h"
#include "engine/testing/TiledMapBuilder.h"
#include "platform/AnalyticsKit.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxGameLayer.h"

namespace {

// Adds to the battle fixture a way to swap the tiled map file and a way to open the battle screen.
// The map is not handed the screen; its forwards find it once it is open, so the order of opening
// and calling matters in the tests below.
class GameMapTest : public BattleTest {
protected:
    // A tiled map of its own in place of the bundled one.
    void writeMap(const eng::testing::TiledMapBuilder& map) {
        // Written under chapter 10111's own file name, so it has to be in place before
        // CreateMapWithID(10111) or Init(10111) reads it.
        folders.writeResource("data/tmx/10111.tmx", map.tmx());
    }
    static cvBattleMainLayer* openHud() {
        return dynamic_cast<cvBattleMainLayer*>(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvBattleMainLayer"), 16));
    }
};

TEST_F(GameMapTest, TheTiledMapGivesTheGridAndTheFightPointsOfTheRound) {
    kxGameMap* map = kxGameMap::CreateMapWithID(10111);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapWidth(), 128);
    EXPECT_EQ(map->getMapHeight(), 24);
    EXPECT_EQ(map->getBlockWidth(), 32);
    // The picture size is blocks times block size: 128 * 32 = 4096 and 24 * 32 = 768.
    EXPECT_EQ(map->getMapPicWidth(), 4096);
    EXPECT_EQ(map->getMapPicHeight(), 768);
    EXPECT_EQ(map->getContentSize(), eng::Size(4096.0f, 768.0f));
    EXPECT_EQ(map->GetObstacleVec(), std::vector<unsigned char>(128 * 24, 0)) << "every block is free";
    EXPECT_EQ(map->getAStar()->GetWidth(), 128);
    EXPECT_EQ(map->GetMapId(), 10111);
    EXPECT_TRUE(map->IsFuben());
    // Nine points for the own side and nine for each of three rounds. In a monster point's number
    // the tens digit is the round plus 2 and the last digit the position, so 25 is position 5 of
    // round 0 and 35 the same position of round 1.
    EXPECT_EQ(map->GetFightPoints().size(), 9u + 27u);
    EXPECT_EQ(map->GetFightPointByNum(1), eng::Point(480.0f, 440.0f));
    EXPECT_EQ(map->GetFightPointByNum(25), eng::Point(940.0f, 320.0f));
    // A number the map lacks gives the default point, not an error.
    EXPECT_EQ(map->GetFightPointByNum(99), eng::Point());
    // Round 0 fields wave 0 of the chapter: positions 4 and 5 on 24 and 25.
    EXPECT_EQ(map->GetMonsterIdByIndex(24), 1011105);
    EXPECT_EQ(map->GetMonsterIdByIndex(25), 1011106);
    EXPECT_FALSE(map->HasMonsterId(21));
    EXPECT_FALSE(map->HasMonsterId(32)) << "a later round's point asks its wave in round 0";
    EXPECT_FALSE(map->HasMonsterId(5)) << "the own side's points carry no monster";
    // GetMonsterIdFromCsv goes by the world's current round. Once that is 1, point 35 has a
    // monster and 25, which belongs to round 0, gives 0.
    world()->setBattleRound(1);
    EXPECT_EQ(map->GetMonsterIdFromCsv(35), 1011102) << "35 in round 1: wave 1, position 5";
    EXPECT_EQ(map->GetMonsterIdFromCsv(25), 0);

    // An unknown chapter still yields a map object, so callers must look at the map id, which
    // stays 0, and not at the pointer.
    EXPECT_EQ(kxGameMap::CreateMapWithID(1)->GetMapId(), 0) << "a chapter the table lacks";
    EXPECT_FALSE(kxGameMap::CreateMapWithID(10110)->IsFuben());
}

TEST_F(GameMapTest, AMissingFileMakesNoMapAndAnEmptyOneKeepsItsFields) {
    folders.writeResource("data/tmx/10111.tmx", "not a map");
    // An unreadable file, in contrast to an unknown chapter, gives a null map.
    EXPECT_EQ(kxGameMap::CreateMapWithID(10111), nullptr);

    eng::testing::TiledMapBuilder noSpawn(10, 4, 16, 16);
    // Fight points are read from the group named spawn only; the point in this other group is
    // ignored, yet the map itself is made.
    noSpawn.objectGroup("other").pointObject("1", 5, 5);
    writeMap(noSpawn);
    kxGameMap* map = kxGameMap::CreateMapWithID(10111);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->GetFightPoints().empty());
    EXPECT_EQ(map->GetFightPointByNum(1), eng::Point());

    eng::testing::TiledMapBuilder twice(10, 4, 16, 16);
    // Both points with number 21 are kept in the list, but a lookup stops at the first, at x 100.
    twice.objectGroup("spawn").pointObject("21", 100, 10).pointObject("21", 200, 20);
    writeMap(twice);
    map = kxGameMap::CreateMapWithID(10111);
    ASSERT_EQ(map->GetFightPoints().size(), 2u);
    EXPECT_EQ(map->GetFightPointByNum(21).x, 100.0f) << "the first of two with one number";

    // The map made from the previous file is initialised again from one without size. It keeps its
    // width of 10 and its two points instead of being left half filled.
    writeMap(eng::testing::TiledMapBuilder(0, 0, 16, 16));
    map->Init(10111);
    EXPECT_EQ(map->getMapWidth(), 10) << "a map of no size changes nothing";
    EXPECT_EQ(map->GetFightPoints().size(), 2u);
}

TEST_F(GameMapTest, TheNextRoundReadsTheMapAgainAndBringsItsWaveIn) {
    logIn({{501, 1001, 1, {}, {}}, {502, 1002, 5, {}, {}}});
    kxGameMap* map = enterMap();
    ASSERT_NE(map, nullptr);
    // Counted before the round changes: the next round reads the file again, and these totals show
    // whether the old tile layers were replaced or piled up.
    size_t tileLayers = map->getLayers().size();
    unsigned int children = map->getChildrenCount();
    ai::BattleEngine* engine = startBattle();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetMonstersInBattle().size(), 4u);
    // Forgets the calls made while entering the map and starting the battle, so the count at the
    // end covers GoNextRound alone.
    platform::AnalyticsKit::Reset();
    map->GoNextRound();
    EXPECT_EQ(world()->getBattleRound(), 1);
    EXPECT_EQ(map->GetMapId(), 10111);
    EXPECT_EQ(map->getLayers().size(), tileLayers) << "the tile layers are not doubled";
    EXPECT_EQ(map->getChildrenCount(), children);
    EXPECT_EQ(map->GetMonsterIdByIndex(32), 1011101);
    EXPECT_EQ(map->GetMonsterIdByIndex(35), 1011102);
    ASSERT_NE(sprite(32), nullptr);
    // The monster of point 32 stands on point 22, ten lower: later waves use the standing places
    // of the first one.
    EXPECT_EQ(sprite(32)->getFightPointIndex(), 22);
    EXPECT_EQ(sprite(35)->getMonsterSysId(), 1011102);
    EXPECT_NE(engine->FindActorFromTroopByUid(35, 6), nullptr) << "the battle took the wave in";
    // Wave 1 brings two fighters, on 32 and 35, so four become six; the first wave is not taken
    // off this list.
    EXPECT_EQ(engine->GetMonstersInBattle().size(), 6u);
    // The statistic counts rounds from 1, so round 1 is reported as level 2.
    EXPECT_EQ(platform::AnalyticsKit::CallCount("levels.begin(2, 10111)"), 1);
}

TEST_F(GameMapTest, DarkeningAddsOneLayerOverTheTiles) {
    kxGameMap* map = kxGameMap::CreateMapWithID(10111);
    unsigned int children = map->getChildrenCount();
    map->SetMapDark(false);
    EXPECT_EQ(map->getChildrenCount(), children) << "only the flag";
    map->SetMapDark(true);
    // The second call finds the layer already there and adds none, hence exactly one child more.
    map->SetMapDark(true);
    EXPECT_EQ(map->getChildrenCount(), children + 1);
    eng::LayerColor* dark = dynamic_cast<eng::LayerColor*>(map->GetDarkLayer());
    ASSERT_NE(dark, nullptr);
    // The dark layer lies at depth 0, below the ground effects at 1 and the middle layer at 3, so
    // only what is drawn beneath them is dimmed. An opacity of 150 out of 255 lets the tiles show
    // through.
    EXPECT_EQ(dark->getZOrder(), 0);
    EXPECT_EQ(dark->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(dark->getOpacity(), 150);
    EXPECT_EQ(dark->getContentSize(), map->getContentSize());
    EXPECT_EQ(map->getLayerMiddle()->getZOrder(), 3);
    EXPECT_EQ(map->getFullScreenGroundGxLayer()->getZOrder(), 1);
    // Lightening removes the layer and also clears the pointer, so the map can be darkened again
    // later.
    map->SetMapDark(false);
    EXPECT_EQ(map->getChildrenCount(), children);
    EXPECT_EQ(map->GetDarkLayer(), nullptr);
}

TEST_F(GameMapTest, ShakingMovesTheMapUpAndDownAndBack) {
    struct Case {
        int amplitude;
        // Two full swings, then one of half size. The half is an integer division that rounds
        // towards zero: 5 gives 2 and -3 gives -1. Each swing goes out and back, so the moves add
        // up to 0.
        std::vector<float> moves;
    } cases[] = {{5, {5, -5, 5, -5, 2, -2}}, {-3, {-3, 3, -3, 3, -1, 1}}};
    for (const Case& c : cases) {
        kxGameMap* map = kxGameMap::CreateMapWithID(10111);
        // Actions run only on a node that is part of the running scene, so without this the map
        // would not move.
        scene->addChild(map);
        map->ShakeScreen(c.amplitude);
        float y = 0.0f;
        for (float move : c.moves) {
            // Each move takes 0.04 seconds, so one frame of that length completes exactly one. For
            // amplitude 5 the height goes 5, 0, 5, 0, 2, 0.
            eng::testing::stepFrames(1, 0.04f);
            y += move;
            EXPECT_NEAR(map->getPositionY(), y, 1e-3) << c.amplitude;
            EXPECT_EQ(map->getPositionX(), 0.0f);
        }
        EXPECT_NEAR(map->getPositionY(), 0.0f, 1e-3);
        map->removeFromParent();
    }
}

TEST_F(GameMapTest, DepthAndDifficultyNames) {
    // Depth falls as y grows, so a fighter lower on the screen is drawn over one standing higher.
    EXPECT_EQ(kxGameMap::GetNodeZOder(300), 12500);
    EXPECT_GT(kxGameMap::GetNodeZOder(100), kxGameMap::GetNodeZOder(300)) << "higher up, further back";
    EXPECT_EQ(kxGameMap::GetMapHard(10117), "");
    EXPECT_EQ(kxGameMap::GetMapHard(10110), "");
    // The name is chosen by the chapter's last digit, 3 here; 0 and 7 have no name and give an
    // empty string.
    EXPECT_EQ(kxGameMap::GetMapHard(10113), UiText("UI_TeamOperate_HardName_3"));
    // Without this the comparison above would also pass if the text were missing and both sides
    // were empty.
    EXPECT_FALSE(kxGameMap::GetMapHard(10113).empty());
}

TEST_F(GameMapTest, TheArmatureListsOfAStageBattle) {
    logIn({{501, 1001, 1, {2001}, {}}, {502, 1002, 2, {}, {}}});
    kxGameMap* map = kxGameMap::CreateMapWithID(10111);
    // Each list function must empty the set before filling it, so this entry may not survive. The
    // same set is then handed to the next functions, where names from the previous list would show
    // up as extras.
    std::set<std::string> files = {"left over"};
    map->GetMonsterResoursePVE(files);
    EXPECT_EQ(files, (std::set<std::string>{"img/monster/action/pet_ember_fox.ExportJson",
                                            "img/monster/action/pet_tide_turtle.ExportJson",
                                            "img/monster/action/mon_slime.ExportJson",
                                            "img/monster/action/mon_wolf.ExportJson"}));
    // Normal-attack effects: "1" and an empty field name none.
    map->GetMonsterCommonSkillsResoursePVE(files);
    EXPECT_EQ(files, (std::set<std::string>{"img/monster/effect/atk_wolf.ExportJson",
                                            "img/monster/effect/atk_fire.ExportJson"}));
    map->GetMonsterSkillsResoursePVE(files);
    EXPECT_EQ(files.count("img/monster/effect/skill_fire_bite.ExportJson"), 1u) << "the wolf's and the fox's skill";
    map->GetMonsterResourse(files, 2);
    EXPECT_EQ(files, (std::set<std::string>{"img/monster/action/mon_wolf.ExportJson"}));
    // The skill ids are gathered in a set, so a skill shared by several fighters appears once.
    std::set<int> ids;
    map->GetAllMonsterSkillForPVE(ids);
    EXPECT_EQ(ids, (std::set<int>{111, 112, 113, 2001, 2008})) << "the chapter's, the pets' and the ultimates";
}

TEST_F(GameMapTest, ANormalAttackFieldOfOneNamesNoFile) {
    // "1" and "1abc" read as the integer 1; "10" does not.
    struct Case {
        const char* field;
        bool file;
    } cases[] = {{"1", false}, {"1abc", false}, {"10", true}, {"", false}, {"atk_wolf", true}};
    for (const Case& c : cases) {
        // A pet table with a single pet, 1001, whose normal attack field holds the value under
        // test. The other fields only make up a complete record.
        std::string xml = std::string("<?xml version=\"1.0\"?><root><pet><id>1001</id><name>Fox</name><init>0</init>"
                                      "<job>1</job><race>1</race><level>1</level><star>1</star><type>1</type>"
                                      "<dist>1</dist><normal_ani>") +
                          c.field +
                          "</normal_ani><normal_case_type>0</normal_case_type><res_name>1</res_name>"
                          "<res_portrait>1</res_portrait><resource>pet_ember_fox</resource><desc>d</desc></pet></root>";
        folders.writeResource("data/xml/pet.xml", xml);
        // Only the pet table is read again, and before the login, so the player's pet is looked up
        // in the new record.
        CXmlReader::GetInstance()->ReadPet();
        logIn({{501, 1001, 1, {}, {}}});
        std::set<std::string> files;
        // The table has no chapter 1, so the map brings no monsters of its own and the one
        // possible file comes from the player's pet.
        kxGameMap::CreateMapWithID(1)->GetMonsterCommonSkillsResoursePVP(files);
        EXPECT_EQ(files.size(), c.file ? 1u : 0u) << c.field;
        // Drops the player so that the next case logs in with a single pet again.
        kxActorMgr::DeleteInst();
    }
}

TEST_F(GameMapTest, TheBattleScreenHearsOfUltimatesThroughTheMap) {
    kxGameMap* map = kxGameMap::CreateMapWithID(10111);
    scene->addChild(map);
    // The preview is shown by the battle screen, and none is open yet. The flag must stay false,
    // or the map would wait for a preview that nobody plays.
    map->ShowBiShaPreAni(3);
    EXPECT_FALSE(map->getIsDuringUltAni()) << "no battle screen: nothing";

    cvBattleMainLayer* hud = openHud();
    ASSERT_NE(hud, nullptr);
    // The two numbers are added up separately over the calls: 40 + 2 gives 42 and 0 + 5 gives 5,
    // shown together as 42:5.
    map->SetUltimateSkillHitCount(40, 0);
    map->SetUltimateSkillHitCount(2, 5);
    auto* damage = dynamic_cast<eng::LabelAtlas*>(hud->mNodeComboHitnum->getChildByTag(cvBattleMainLayer::kIconTag));
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->getString(), "42:5");
    EXPECT_TRUE(hud->mNodeComboHitnum->isVisible());
    map->ShowBaoJiDieAni();
    EXPECT_EQ(hud->mNodeBiShaAni->getChildren()->count(), 1u) << "the ink of a critical kill";

    map->ShowBiShaPreAni(3);
    EXPECT_TRUE(map->getIsDuringUltAni());
    EXPECT_NE(hud->mNodeBiShaAni->getChildByTag(cvBattleMainLayer::kPreviewTag), nullptr);
    EXPECT_TRUE(GameWorld::GetInst()->getBattlePause()) << "the preview pauses the battle";
    // Stopping undoes all three effects of the preview: the flag on the map, the node on the
    // screen and the pause of the battle.
    map->StopBiShaPreAni();
    EXPECT_FALSE(map->getIsDuringUltAni());
    EXPECT_EQ(hud->mNodeBiShaAni->getChildByTag(cvBattleMainLayer::kPreviewTag), nullptr);
    EXPECT_FALSE(GameWorld::GetInst()->getBattlePause());
}

TEST_F(GameMapTest, APreviewThatNeverEndsCountsAsEndedAfterTenSeconds) {
    kxGameMap* map = kxGameMap::CreateMapWithID(10111);
    scene->addChild(map);
    // The screen has to be open first, as without it the preview would not start and there would
    // be nothing to time out.
    ASSERT_NE(openHud(), nullptr);
    map->ShowBiShaPreAni(3);
    EXPECT_TRUE(map->getIsDuringUltAni());
    // 9.9 seconds lie just under the limit, and the further 0.2 make 10.1, just over it. At that
    // point the flag and the pause are both cleared, so the battle goes on.
    eng::testing::stepSeconds(9.9);
    EXPECT_TRUE(map->getIsDuringUltAni());
    eng::testing::stepSeconds(0.2);
    EXPECT_FALSE(map->getIsDuringUltAni());
    EXPECT_FALSE(GameWorld::GetInst()->getBattlePause()) << "a preview whose name plays nothing does not hold the battle";
}

TEST_F(GameMapTest, ThePlayersWalkFindsItsPathOnTheMap) {
    kxGameMap::OnEnterMapRespone();
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(kxGameLayer::GetInst()->getContentSize(), eng::Size(4096.0f, 768.0f));
    // The target is passed by reference, since the map may change it. It must not here, because
    // every block of this map is free.
    eng::Point target(500.0f, 300.0f);
    map->MoveCommond(1, target);
    EXPECT_EQ(target, eng::Point(500.0f, 300.0f)) << "a free block keeps its point";
    std::vector<ai::Point> path;
    // FindPath takes positions on the map, not block indices: x 900 would lie far outside a grid
    // 128 blocks wide, but well within a picture 4096 wide.
    EXPECT_TRUE(map->getAStar()->FindPath(ai::Point(100, 100), ai::Point(900, 300), path));
    EXPECT_FALSE(path.empty());
}

}  // namespace
