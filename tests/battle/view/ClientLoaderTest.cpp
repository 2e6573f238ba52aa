// The battle loader: the map model from the battle map, one battle monster
// per monster sprite, its numbers by battle mode and side, its skills and
// ultimates, and the next wave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "ai/Map.h"
#include "ai/Skill.h"
#include "base/table/MonsterTable_s.h"
#include "engine/testing/LogCapture.h"
#include "ui/UiText.h"

namespace {

// Places monster sprites in the actor manager, lets the loader turn them into battle monsters and
// checks the numbers, camp and skills each one gets. Some tests start a whole battle through the
// fixture, others call the loader for a single sprite against a bare engine held by the test. The
// loader draws on the battle mode, the sprite's ids, the logged-in player's pets and the monster
// table, so all of these must be in place before a monster is created.
class ClientLoaderTest : public BattleTest {
protected:
    // A monster sprite of the actor manager on fight point n.
    static kxMonster* addSprite(int n, int monsterId, int petThisId = 0, bool allies = false) {
        kxMonster* m = kxMonster::Create();
        m->setActorId(n);
        m->setFightPointIndex(n);
        m->setMonsterSysId(monsterId);
        m->setPetThisId(petThisId);
        m->setIsAllies(allies);
        m->setBornPosition(eng::Point(10.0f * n, 300.0f));
        m->setDisplayPosition(eng::Point(10.0f * n, 300.0f));
        // Loading the local data comes after the ids are set because it looks the records up by
        // them. A test that changes an id later has to load again.
        m->LoadMonsterLocalData();
        kxActorMgr::GetInst()->AddMonster(m);
        return m;
    }
    // Monsters made here join no battle, so the test owns them and notes them for deletion. A null
    // result is handed on and not noted.
    ai::Monster* create(kxMonster* sprite) {
        ai::Monster* m = ClientLoader::Instance()->CreateMonster(&engine, sprite->getActorId(), sprite);
        if (m) made.push_back(m);
        return m;
    }
    void TearDown() override {
        // The models go first, while the actor manager with their sprites still exists; the base
        // teardown deletes it.
        for (ai::Monster* m : made) delete m;
        BattleTest::TearDown();
    }
    // Monsters of the guide battle, written as a table of their own.
    void writeGuideMonsters() {
        std::string xml = "<?xml version=\"1.0\"?><root>";
        // All rows carry the same numbers, so differences between these monsters in a test come
        // from their ids alone. Within a row the combat values differ from each other, so a value
        // read from the wrong column shows.
        for (int id : {1000001, 1000002, 1000003, 1000004, 1000005, 1000305, 1000009}) {
            xml += "<monster><id>" + std::to_string(id) +
                   "</id><level>3</level><hp>500</hp><wgqd>30</wgqd><ngqd>20</ngqd><wfhj>10</wfhj><nfkx>9</nfkx>"
                   "<wgbj>5</wgbj><ngbj>6</ngbj><mz>90</mz><sb>4</sb><wbcf>11</wbcf><nbcf>12</nbcf><gdcf>13</gdcf>"
                   "<skill1>0</skill1><skill2>0</skill2><skill3>0</skill3><skill4>0</skill4><skill5>0</skill5>"
                   "<chapter_id>1000</chapter_id><wave>4</wave><pos>1</pos><resource>mon_slime</resource><dist>1</dist>"
                   "<normal_ani>1</normal_ani><normal_case_type>0</normal_case_type>"
                   "<interval_time>900</interval_time></monster>";
        }
        folders.writeResource("data/xml/monster.xml", xml + "</root>");
        // The fixture's set-up has already read the bundled monsters, so the new file takes effect
        // only through this second read.
        CXmlReader::GetInstance()->ReadMonster();
    }

    ai::BattleEngine engine{0, 1, nullptr, nullptr};
    std::vector<ai::Monster*> made;
};

TEST_F(ClientLoaderTest, AStageBattleFieldsEveryMonsterSpriteOnItsSide) {
    logIn({{501, 1001, 1, {2001}, {}}, {502, 1002, 4, {}, {}}});
    // The map is entered without loading the round's actors, so the battle holds only the sprites
    // placed below.
    kxGameMap::OnEnterMapRespone();
    for (int n : {21, 22, 25}) addSprite(n, 1011105);
    kxActorMgr* actors = kxActorMgr::GetInst();
    // A null entry among the sprites must be passed over: the camp list below has five monsters
    // and no gap.
    actors->AddMonster(nullptr);
    kxMonster* fox = addSprite(1, 1, 501);
    fox->setPetSysId(1001);
    // addSprite loaded the data before the pet's base id was known, so it is loaded again to bring
    // in the pet's record, from which the "atk_fire" animation comes.
    fox->LoadMonsterLocalData();
    fox->setSkills({2001});
    addSprite(4, 4, 502);
    ai::BattleEngine* battle = startBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->GetMap(), nullptr);
    EXPECT_EQ(battle->GetMap()->GetWidth(), 128);
    EXPECT_EQ(battle->GetMap()->GetBlockWidth(), 32);
    EXPECT_EQ(battle->GetMap()->GetPictureWidth(), 4096);
    // One entry per block: 128 blocks of 32 make the picture's width of 4096, in 24 rows.
    EXPECT_EQ(battle->GetMap()->GetObstacles().size(), 128u * 24u);
    std::vector<std::pair<int, int>> camps;
    for (ai::Actor* a : battle->GetMonstersInBattle()) camps.emplace_back(a->GetUid(), a->GetCamp());
    // The monsters keep the order in which their sprites were added, enemies first here, and
    // points 21 to 25 belong to camp 2, points 1 and 4 to camp 1.
    EXPECT_EQ(camps, (std::vector<std::pair<int, int>>{{21, 2}, {22, 2}, {25, 2}, {1, 1}, {4, 1}}));
    const MonsterTable_s* slime = CXmlReader::GetInstance()->GetMonsterTable(1011105);
    EXPECT_EQ(model(21)->GetAttackInterval(), slime->interval_time);
    EXPECT_EQ(model(21)->GetMaxHealth(), slime->hp);
    EXPECT_EQ(model(21)->GetPetThisId(), 1011105);
    // The sprite was created with pet id 0, so the loader writes the monster's table id back to
    // the sprite as well as into the model.
    EXPECT_EQ(sprite(21)->getPetThisId(), 1011105);
    EXPECT_EQ(model(1)->GetAttackInterval(), 1500);
    EXPECT_EQ(model(1)->GetMaxHealth(), 1600);
    EXPECT_EQ(model(1)->GetPetThisId(), 501);
    EXPECT_EQ(model(1)->GetNormalAnimationName(), "atk_fire") << "from the sprite's pet record";
    EXPECT_EQ(model(1)->GetCombat().physicalCriticalBonus, 11);
    EXPECT_EQ(model(1)->GetCombat().skillCriticalBonus, 12);
    EXPECT_EQ(model(1)->GetMoveSpeed(), 250);
    EXPECT_EQ(model(1)->GetBodyHalfSize(), 15);
    EXPECT_EQ(model(1)->get_born_point().x, 10.0f);
    EXPECT_EQ(model(1)->get_end_point().x, 1240.0f);
    ASSERT_NE(model(1)->GetSkillById(2001), nullptr);
    ai::Skill* normal = model(1)->GetSkillById(ai::Skill::kNormalAttackId);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->GetName(), "Attack") << "the skill CSV's row";
    // The normal attack's cooldown equals the pet's attack interval of 1500.
    EXPECT_EQ(normal->GetCooldown(), 1500);
    EXPECT_EQ(sprite(21)->getHandleNode()->getParent(), kxGameMap::GetCurrGameMap()->getLayerMiddle())
        << "enabled on the middle layer as it joined";
}

TEST_F(ClientLoaderTest, ThePetsUltimatesInTheirOrder) {
    logIn({{501, 1001, 1, {}, {113, 111, 112}}});
    ai::Monster* m = create(addSprite(1, 1, 501));
    ASSERT_NE(m, nullptr);
    // The list is not ascending, so sorting it or collecting it by id would fail here.
    EXPECT_EQ(m->GetUltimateSkillId(), (std::vector<int>{113, 111, 112}));
}

TEST_F(ClientLoaderTest, NumbersBySideAndBattleMode) {
    kxPlayer* player = logIn({{501, 1001, 1, {}, {}}});
    // Pet 601 is known only as an enemy's pet. The last case, an ally in a team battle, must still
    // find its numbers there, as the enemy side does in a PVP battle.
    player->AddPetEnemy(makePet({601, 1003, 2, {}, {}}));
    // Table monsters get 360 health and an interval of 1000, pets 1600 and 1500, so the numbers
    // tell which source was used. Without a battle mode a monster is still created, but with camp
    // 0 and no numbers.
    struct Case {
        int mode;
        int point;
        int monsterId;
        int petThisId;
        bool allies;
        int camp;
        int health;   // 0: no numbers
        int interval;
    } cases[] = {
        {BATTLE_MODE_PVE, 21, 1011105, 0, false, 2, 360, 1000},
        {BATTLE_MODE_GUIDE, 22, 1011105, 0, false, 2, 360, 1000},
        {BATTLE_MODE_LC, 23, 1011105, 0, false, 2, 360, 1000},
        {BATTLE_MODE_LC_TEAM, 24, 1011105, 0, false, 2, 360, 1000},
        {BATTLE_MODE_PVP, 25, 0, 601, false, 2, 1600, 1500},
        {BATTLE_MODE_NONE, 26, 1011105, 0, false, 0, 0, 0},
        {BATTLE_MODE_PVE, 1, 0, 501, false, 1, 1600, 1500},
        {BATTLE_MODE_LC_TEAM, 2, 0, 601, true, 1, 1600, 1500},
    };
    for (const Case& c : cases) {
        // The loader reads the mode while it creates the monster, so it must be set before the
        // call.
        world()->setBattleMode(c.mode);
        ai::Monster* m = create(addSprite(c.point, c.monsterId, c.petThisId, c.allies));
        ASSERT_NE(m, nullptr) << c.mode << "/" << c.point;
        EXPECT_EQ(m->GetCamp(), c.camp) << c.mode << "/" << c.point;
        EXPECT_EQ(m->GetMaxHealth(), c.health) << c.mode << "/" << c.point;
        EXPECT_EQ(m->GetAttackInterval(), c.interval) << c.mode << "/" << c.point;
    }
}

TEST_F(ClientLoaderTest, TheGuidesOwnSideGetsItsUltimatesByMonster) {
    // The table has to be written before any sprite is added, because addSprite loads the sprite's
    // data from it.
    writeGuideMonsters();
    world()->setBattleMode(BATTLE_MODE_GUIDE);
    struct Case {
        int monsterId;
        std::vector<int> ultimates;
    } cases[] = {
        {1000001, {111, 112, 113}}, {1000002, {135, 136, 137}}, {1000003, {141, 142, 143}},
        {1000004, {132, 133, 134}}, {1000005, {123, 124, 125}}, {1000009, {}},
    };
    int point = 1;
    for (const Case& c : cases) {
        // The six cases stand on points 1 to 6, the own side. 1000009 has a table row but no
        // ultimates, which gives an empty list and no failure.
        ai::Monster* m = create(addSprite(point++, c.monsterId));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetCamp(), 1);
        EXPECT_EQ(m->GetUltimateSkillId(), c.ultimates) << c.monsterId;
        EXPECT_EQ(m->GetPetThisId(), c.monsterId);
        EXPECT_EQ(m->GetPetBaseId(), c.monsterId);
        EXPECT_EQ(m->GetAttackInterval(), 900) << "the monster table's";
        EXPECT_EQ(m->GetCombat().parryChance, 13);
    }
    // Point 21 puts this one on the other side, where the same ultimate fills all three places.
    ai::Monster* boss = create(addSprite(21, 1000305));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetUltimateSkillId(), (std::vector<int>{10001, 10001, 10001}));
}

TEST_F(ClientLoaderTest, ASpriteWithoutItsRecordsStaysOut) {
    eng::testing::LogCapture log;
    logIn({});
    EXPECT_EQ(create(addSprite(21, 999)), nullptr);
    EXPECT_EQ(create(addSprite(1, 1, 777)), nullptr) << "no such pet";
    // Each refused sprite logs once: the unknown monster 999 and the missing pet 777 make 2.
    EXPECT_EQ(log.count("has no record"), 2u);
}

TEST_F(ClientLoaderTest, TheNextWaveLeavesThePreviousOneAlone) {
    logIn({{501, 1001, 1, {}, {}}});
    enterMap();
    ai::BattleEngine* battle = startBattle();
    ai::Monster* first = model(24);
    ASSERT_NE(first, nullptr);
    // The reduced health marks this model. If the next wave built it again, the health would be
    // back at its table value.
    first->SetHealth(5);
    kxMonster* extra = addSprite(35, 1011102);
    // The sprite keeps actor id 35 but stands on point 25, which the first wave already used. The
    // loader must take it as a new monster by its actor id and put it in camp 2.
    extra->setFightPointIndex(25);
    ClientLoader::Instance()->LoadBattleNext(battle);
    EXPECT_EQ(model(24), first);
    EXPECT_EQ(first->GetHealth(), 5);
    ASSERT_NE(model(35), nullptr);
    EXPECT_EQ(model(35)->GetCamp(), 2);
    EXPECT_EQ(ClientLoader::Instance()->CreateText(battle, "UI_Instance_Finish"), UiText("UI_Instance_Finish"));
    // An unknown key gives an empty text, not the key itself.
    EXPECT_EQ(ClientLoader::Instance()->CreateText(battle, "no such key"), "");
}

}  // namespace
