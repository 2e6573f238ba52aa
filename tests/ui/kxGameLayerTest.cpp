/*
 * Checks how the game layer records touches, shakes, and holds a battle map with its background
 * tiles. The tests drive it through injected touches, stepped frames and small pictures written to
 * the test folders, then read back positions and children. The map id reaches the layer through a
 * registered port, while the stage and the battle mode are set on the game before the layer is
 * used. The layer is a shared instance, so a test sets the position it starts from wherever that
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/TouchInjector.h"
#include "ui/kxGameMapPort.h"

namespace {

// Answers one chosen map id, so a test decides which chapter the layer looks up without a running
// battle.
class FixedMap : public kxGameMapPort {
public:
    explicit FixedMap(int id) : id_(id) {}
    int GetCurrentMapId() override { return id_; }

private:
    int id_;
};

class kxGameLayerTest : public UiTest {
protected:
    // The port is registered by address and lives on a test's stack, so it is unregistered here,
    // before the base teardown runs, to leave no dangling pointer for the next test.
    void TearDown() override {
        kxGameMapPort::Register(nullptr);
        UiTest::TearDown();
    }
    kxGameLayer* game() { return kxGameLayer::GetInst(); }
};

TEST_F(kxGameLayerTest, ATouchIsRecordedOnlyInTheMainSceneAndTheMainBattle) {
    struct Case {
        int stage;
        bool recorded;
    } cases[] = {{GAME_STAGE_LOGIN, false}, {GAME_STAGE_MAIN_SCENE, true}, {GAME_STAGE_LOADING, false},
                 {GAME_STAGE_MAIN_BATTLE, true}};
    for (const Case& c : cases) {
        enterStage(c.stage);
        // Forgets the previous case's touch. Without this, the loading stage would still read the
        // 100, 200 recorded in the main scene.
        game()->CleanupTouchPos();
        // The fractions show that coordinates are cut to whole numbers: 100.7 reads back as 100
        // and 200.2 as 200.
        eng::testing::touchBegan(eng::Point(100.7f, 200.2f));
        int x = 0, y = 0;
        game()->GetTouchPos(x, y);
        EXPECT_EQ(x, c.recorded ? 100 : -1) << c.stage;
        EXPECT_EQ(y, c.recorded ? 200 : -1) << c.stage;
        eng::testing::touchEnded(eng::Point(100, 200));
    }
    // Relative to the layer: a shaken layer shifts the recorded position.
    game()->setPosition(10, 0);
    // The last case left the main battle stage on, so this tap is recorded: 100 - 10 gives x = 90,
    // and y stays 50.
    eng::testing::tap(eng::Point(100, 50));
    int x = 0, y = 0;
    game()->GetTouchPos(x, y);
    EXPECT_EQ(x, 90);
    EXPECT_EQ(y, 50);
    game()->CleanupTouchPos();
    game()->GetTouchPos(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(kxGameLayerTest, ItClaimsEveryTouchWithoutSwallowingIt) {
    struct Later : eng::TouchDelegate {
        int began = 0;
        // The count is raised before the comparison, so the answer is true from the first touch
        // on.
        bool onTouchBegan(eng::Touch*) override { return ++began > 0; }
    } later;
    EXPECT_EQ(dispatcher()->getPriority(game()), kxGameLayer::kTouchPriority);
    EXPECT_FALSE(dispatcher()->swallowsTouches(game()));
    // Lower numbers are served first, so priority 2 comes after the game layer. The delegate can
    // count a touch only if the layer let it through.
    dispatcher()->addTargetedDelegate(&later, 2, true);
    enterStage(GAME_STAGE_LOGIN);
    eng::testing::tap(eng::Point(5, 5));
    EXPECT_EQ(later.began, 1);
    // The delegate is a local object and must leave the dispatcher before it goes out of scope.
    dispatcher()->removeDelegate(&later);
}

TEST_F(kxGameLayerTest, ShakeScreenMovesBackAndForthAndEndsWhereItBegan) {
    game()->setPosition(0, 0);
    game()->ShakeScreen(5);
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        // One frame of 0.04 seconds completes exactly one move of the shake, so each sample is the
        // position between two moves.
        eng::testing::stepFrames(1, 0.04f);
        xs.push_back(game()->getPositionX());
    }
    // Moves of +5, -5, +5, -5, +2, -2.
    std::vector<float> expected{5, 0, 5, 0, 2, 0};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4) << i;
    EXPECT_EQ(game()->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(game()->getPositionY(), 0.0f);
}

TEST_F(kxGameLayerTest, AMapBringsItsBackgroundTilesAndNullEmptiesTheLayer) {
    // The chapter 10111 of the bundled tables has background 1.
    CXmlReader::GetInstance()->ReadZoneMap();
    FixedMap port(10111);
    kxGameMapPort::Register(&port);
    eng::testing::writePng(folders, "img/scene/1/3_01.png", 200, 120);  // bottom row, first column
    eng::testing::writePng(folders, "img/scene/1/3_02.png", 200, 120);
    eng::testing::writePng(folders, "img/scene/1/1_16.png", 100, 240);  // top row, last column
    // A position other than the origin, so that the reset made by SetGameMap can be seen.
    game()->setPosition(30, 40);
    eng::Node* map = eng::Node::create();
    game()->SetGameMap(map);
    EXPECT_EQ(game()->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(game()->GetGameMap(), map);
    EXPECT_EQ(map->getParent(), game());
    EXPECT_EQ(map->getZOrder(), -1);
    eng::Layer* tiles = game()->getLayerBackGroud();
    EXPECT_EQ(tiles->getZOrder(), -2);
    ASSERT_EQ(tiles->getChildrenCount(), 3u);  // the missing tiles are skipped
    // Children come bottom row first, so 0 and 1 are the two tiles of row 3 and 2 is the tile of
    // row 1.
    auto tile = [&](unsigned i) { return static_cast<eng::Node*>(tiles->getChildren()->objectAtIndex(i)); };
    // Each tile is scaled to 240 points high and placed by its centre.
    EXPECT_FLOAT_EQ(tile(0)->getScale(), 2.0f);
    // A 200 x 120 picture at scale 2 covers 400 x 240, so its centre is at 200, 120 and the next
    // column's at 400 + 200 = 600.
    EXPECT_EQ(tile(0)->getPosition(), eng::Point(200, 120));
    EXPECT_EQ(tile(1)->getPosition(), eng::Point(600, 120));
    EXPECT_FLOAT_EQ(tile(2)->getScale(), 1.0f);
    // Column 16 has 15 widths of 100 to its left plus half a tile, x = 1550; the top row is 2 x
    // 240 + 120 = 600 up.
    EXPECT_EQ(tile(2)->getPosition(), eng::Point(15 * 100 + 50, 600));

    game()->SetGameMap(nullptr);
    EXPECT_EQ(game()->GetGameMap(), nullptr);
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_EQ(tiles->getChildrenCount(), 0u);
    EXPECT_EQ(game()->getPosition(), eng::Point(0, 0));
}

TEST_F(kxGameLayerTest, AnArenaBattleUsesFiveColumnsOfItsOwnTiles) {
    // Must be set before SetGameMap, which picks the tile set while it builds the background.
    GameWorld::GetInst()->setBattleMode(BATTLE_MODE_PVP);
    // Writes one column more than an arena uses, so a count of five proves the limit and not
    // merely a lack of files.
    for (int c = 1; c <= 6; ++c) {
        char name[64];
        std::snprintf(name, sizeof name, "img/scene/pvp/2_%02d.png", c);
        eng::testing::writePng(folders, name, 240, 240);
    }
    game()->SetGameMap(eng::Node::create());
    EXPECT_EQ(game()->getLayerBackGroud()->getChildrenCount(), 5u);
    EXPECT_FLOAT_EQ(static_cast<eng::Node*>(game()->getLayerBackGroud()->getChildren()->objectAtIndex(0))->getPositionY(),
                    360.0f);  // the middle row
}

}  // namespace
