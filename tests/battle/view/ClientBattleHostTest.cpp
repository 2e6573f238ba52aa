// The client's answers to the battle engine: the game flow's values and the
// anger gauge from the game world, skill records from the skill table.
#include <gtest/gtest.h>

#include "battle/ai/BattleEngine.h"
#include "battle/ai/BattleHost.h"
#include "battle/ai/Loader.h"
#include "battle/view/ClientBattleHost.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/kxGameMap.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/table/CXmlReader.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/testing/EngineReset.h"
#include "ui/UiFixture.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

namespace {

// Asks the battle engine's host for values and compares them with what the game world and the
// skill table hold, then lets an engine change the anger and count combos through the same path.
// The world, the tables and the anger are global state, so every test starts from a reset engine
// and leaves them cleared. The skill test depends on this, because it must find the table unread
// at first.
class ClientBattleHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    }
    void TearDown() override {
        // The anger is a static of the class and survives the deletion of the world instance, so
        // it is cleared separately.
        GameWorld::g_battelTotalAnger = 0;
        GameWorld::DeleteInst();
        CXmlReader::DeleteInstance();
        eng::testing::resetEngine();
    }
};

TEST_F(ClientBattleHostTest, TheEngineAsksTheGameWorldAndKeepsTheAngerThere) {
    // The test registers nothing: the client's host must already be the one the engine reaches.
    ASSERT_EQ(ai::BattleHost::Get(), ClientBattleHost::Instance());
    GameWorld* world = GameWorld::GetInst();
    world->setBattleMode(BATTLE_MODE_GUIDE);
    world->setBattleRound(2);
    world->setBattlePause(true);
    ai::BattleHost* host = ai::BattleHost::Get();
    EXPECT_EQ(host->GetBattleMode(), BATTLE_MODE_GUIDE);
    EXPECT_EQ(host->GetBattleRound(), 2);
    EXPECT_TRUE(host->GetBattlePause());
    EXPECT_EQ(host->GetFrameWidth(), world->getFrameWidth());
    // The values return to a plain stage battle before an engine is built on them.
    world->setBattleMode(BATTLE_MODE_PVE);
    world->setBattleRound(0);
    world->setBattlePause(false);

    // 280 + 50 would be 330, but the gauge stops at 300. The change lands in the game world's
    // static, as the engine keeps no anger of its own here.
    GameWorld::g_battelTotalAnger = 280;
    ai::BattleEngine engine(0, 1, nullptr, nullptr);
    EXPECT_EQ(engine.ChangedResidualAnger(50), 3);
    EXPECT_EQ(GameWorld::g_battelTotalAnger, 300);
    engine.AddComboCount();  // no battle map: nothing to show it
    EXPECT_EQ(engine.GetComboCount(), 1);
}

TEST_F(ClientBattleHostTest, SkillRecordsComeFromTheSkillTable) {
    ai::BattleHost* host = ai::BattleHost::Get();
    // A lookup before the table is read gives null and must not be remembered as a miss, since the
    // same id has to be found after ReadSkill.
    EXPECT_EQ(host->GetSkillMapTable(2001), nullptr);  // not read yet
    CXmlReader::GetInstance()->ReadSkill();
    const ai::SkillRecord* bite = host->GetSkillMapTable(2001);
    ASSERT_NE(bite, nullptr);
    const SkillTable_s* row = CXmlReader::GetInstance()->GetSkillMapTable(2001);
    EXPECT_EQ(bite->name, row->name);
    EXPECT_EQ(bite->type, row->type);
    EXPECT_EQ(bite->harm, row->harm);
    EXPECT_EQ(bite->cooltime, row->cooltime);
    EXPECT_EQ(bite->ani, row->ani);
    EXPECT_EQ(bite->ratio, row->ratio);
    // The second lookup returns the same address: the host holds on to the converted record and
    // does not build a new one for each call.
    EXPECT_EQ(host->GetSkillMapTable(2001), bite);  // kept
    host->ShowMessageBox("can not find skill 5", "counting damage error");
    ASSERT_EQ(eng::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(eng::shownMessageBoxes()[0].title, "counting damage error");
}

// The battle screen hears of combos through the battle map only (HudTest
// shows the count through the map): without a map, an open battle screen
// shows none, while the engine counts.
class ClientBattleHostScreenTest : public UiTest {
protected:
    void TearDown() override {
        // The game world holds the battle engine this test created, so it is deleted here, ahead
        // of the base class's teardown.
        GameWorld::GetInst()->DeleteBattleEngine();
        UiTest::TearDown();
    }
};

TEST_F(ClientBattleHostScreenTest, WithoutABattleMapTheOpenBattleScreenShowsNoCombo) {
    // Nothing is overridden, so the engine gets the base loader's own answers and no client data.
    struct NoData : ai::Loader {} loader;
    GameWorld::GetInst()->CreateBattleEngine(&loader, nullptr);
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    ASSERT_NE(engine, nullptr);
    auto* hud = dynamic_cast<cvBattleMainLayer*>(
        kxUIMgr::CreateUI(cvCcbMgr::PathOf("cvBattleMainLayer"), kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(hud, nullptr);
    // The rest of the test rests on this: with a map present, the combos could reach the screen.
    ASSERT_EQ(kxGameMap::GetCurrGameMap(), nullptr);
    engine->AddComboCount();
    engine->AddComboCount();
    EXPECT_EQ(engine->GetComboCount(), 2);
    // The engine has counted 2, yet the screen has neither the widget nor a number, so the count
    // did not reach it by another way.
    EXPECT_EQ(hud->mNodeCombo->getChildByTag(cvBattleMainLayer::kComboWidgetTag), nullptr);
    EXPECT_EQ(hud->getbm_combo_count(), 0);
}

}  // namespace
