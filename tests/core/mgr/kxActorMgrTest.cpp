// The actor manager: its arrays and lookups, and the line-up of every battle
// mode with fight points and indexes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/entity/cvPet.h"
#include "core/entity/kxMonster.h"
#include "core/entity/kxNpc.h"
#include "core/entity/kxPlayer.h"
#include "core/entity/kxSkyLv.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/mgr/kxBattleLineupPort.h"
#include "core/table/CXmlReader.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/Integer.h"
#include "engine/Node.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"

namespace {

// A map whose fight point n stands at (10n, n), with the monsters a test places.
class TestMap : public kxBattleLineupPort {
public:
    // The coordinates give the point number away: a monster at (250, 25) stands on point 25.
    eng::Point GetFightPointByNum(int n) override { return eng::Point(10.0f * n, static_cast<float>(n)); }
    // 0 means that no monster is placed there. The count check keeps operator[] from adding an
    // entry for every point that is asked about.
    int GetMonsterIdByIndex(int n) override { return monsters.count(n) ? monsters[n] : 0; }
    int StarrySkyBattleId() override { return starChapter; }

    // Fight point number to monster table id.
    std::map<int, int> monsters;
    // 0 means that no chapter is being fought.
    int starChapter = 0;
};

// LoadActors takes its input from three places: the world's mode and round, the map behind the
// port, and the owner's pets. The fixture sets up the first two and logIn the third.
class ActorMgrTest : public ::testing::Test {
protected:
    // The tables are read once and shared by the whole suite, so a test must leave them as it
    // found them.
    static void SetUpTestSuite() {
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        CXmlReader::GetInstance()->Read();
    }
    static void TearDownTestSuite() { CXmlReader::DeleteInstance(); }
    void SetUp() override {
        eng::testing::resetEngine();
        // The port keeps the address of a member of this fixture, which is why TearDown registers
        // null before the fixture goes.
        kxBattleLineupPort::Register(&map);
        mgr = kxActorMgr::GetInst();
        // Round 0 of a stage battle is the starting point; tests of other modes change the mode
        // after this.
        world()->setBattleRound(0);
        world()->setBattleMode(BATTLE_MODE_PVE);
    }
    void TearDown() override {
        kxBattleLineupPort::Register(nullptr);
        kxActorMgr::DeleteInst();
        GameWorld::DeleteInst();
        eng::testing::resetEngine();
    }
    static GameWorld* world() { return GameWorld::GetInst(); }
    // A logged-in player with the given (pet id, formation position) pets.
    kxPlayer* logIn(std::vector<std::pair<int, int>> pets = {}) {
        kxPlayer* player = kxPlayer::Create();
        // 900 is well away from the ids 1 to 39 that monsters take from their fight points.
        player->setActorId(900);
        for (const auto& p : pets) player->AddPet(pet(p.first, p.second));
        // Create() without an argument makes a player of the kind that can become the owner, and
        // the first one added does.
        mgr->AddPlayer(player);
        return player;
    }
    static cvPet* pet(int id, int position, std::vector<int> skills = {2001}) {
        cvPet* p = cvPet::Create();
        p->setPetThisId(id);
        // Spreads the ids over the six base pets 1001 to 1006: pet 11 gives 1001 + 5 = 1006, and
        // pet 12 gives 1001.
        p->setPetBaseId(1001 + id % 6);
        cvPet::cvPetProperty_s attributes;
        // This attribute is the formation position, 1 to 9; 0 means that the pet is not in the
        // formation.
        attributes.Set(PET_ATTR_PROPERTY_WZ, position);
        p->setPetProperty(attributes);
        for (int s : skills) p->getPetSkills()->addObject(eng::Integer::create(s));
        return p;
    }
    // Actor id -> fight point index of every monster, in the manager's order.
    std::vector<std::pair<int, int>> lineup() const {
        // The order is kept because the tests compare it too: own pets come before the monsters of
        // the map.
        std::vector<std::pair<int, int>> out;
        for (eng::Ref* r : *mgr->getMonsters()) {
            kxMonster* m = static_cast<kxMonster*>(r);
            out.push_back({m->getActorId(), m->getFightPointIndex()});
        }
        return out;
    }

    TestMap map;
    kxActorMgr* mgr = nullptr;
};

TEST_F(ActorMgrTest, TheOwnerIsTheFirstPlayerOfItsIdAndKind) {
    EXPECT_EQ(mgr->getOwnerPlayer(), nullptr);
    kxPlayer* first = kxPlayer::Create();
    first->setActorId(5);
    kxPlayer* second = kxPlayer::Create();
    second->setActorId(5);
    mgr->AddPlayer(first);
    mgr->AddPlayer(second);
    mgr->AddPlayer(nullptr);
    EXPECT_EQ(mgr->getOwnerPlayer(), first);
    // The second player with id 5 and the null are both turned away, so the list holds one.
    EXPECT_EQ(mgr->GetPlayerListSize(), 1);
    kxPlayer* other = kxPlayer::Create(7);
    other->setActorId(6);
    mgr->AddPlayer(other);
    EXPECT_EQ(mgr->getOwnPlayerId(), 5) << "only a kind-4 player becomes the owner";
    EXPECT_EQ(mgr->GetPlayerByID(6), other);
}

TEST_F(ActorMgrTest, LookupsAndRemovalsByIdAndKind) {
    kxMonster* monster = kxMonster::Create();
    monster->setActorId(21);
    monster->setPetThisId(77);
    mgr->AddMonster(monster);
    // Same id and kind as the first monster, so it is not added; the lookup below has to give the
    // first one back.
    kxMonster* twin = kxMonster::Create();
    twin->setActorId(21);
    mgr->AddMonster(twin);
    kxNpc* npc = kxNpc::Create();
    npc->setActorId(3);
    mgr->AddNpc(npc);
    mgr->AddNpc(nullptr);
    EXPECT_EQ(mgr->GetMonsterListSize(), 1);
    // A lookup needs the id and the kind together: 6 finds monsters and 5 npcs, so id 21 with kind
    // 7 finds nothing.
    EXPECT_EQ(mgr->GetActorByID(21, 6), monster);
    EXPECT_EQ(mgr->GetActorByID(3, 5), npc);
    EXPECT_EQ(mgr->GetActorByID(21, 7), nullptr);
    EXPECT_EQ(mgr->GetMonstersByPetID(77), monster);
    EXPECT_EQ(mgr->GetMonstersByPetID(78), nullptr);
    // A wrong kind and an unknown id both report false and leave the list alone.
    EXPECT_FALSE(mgr->RemoveActorByID(21, 7));
    EXPECT_FALSE(mgr->RemoveActorByID(22, 6));
    EXPECT_EQ(mgr->GetMonsterListSize(), 1);
    EXPECT_TRUE(mgr->RemoveActorByID(21, 6));
    EXPECT_EQ(mgr->GetMonsterListSize(), 0);
    EXPECT_TRUE(mgr->RemoveActorByID(3, 5));
    // The npc was removed just above, so it does not count as a duplicate and CleanupAllActor has
    // something to clear.
    mgr->AddNpc(npc);
    mgr->CleanupAllActor();
    EXPECT_EQ(mgr->GetNpcListSize(), 0);

    eng::Array* same = mgr->getMonsters();
    // Setting the array it already holds must keep it: a setter that released the old array before
    // retaining the new one could free it here.
    mgr->setMonsters(same);
    EXPECT_EQ(mgr->getMonsters(), same);
}

TEST_F(ActorMgrTest, AStageBattleRoundPutsMapMonstersOnItsPointsAndPetsInFormation) {
    logIn({{11, 1}, {12, 5}, {13, 0}, {14, 5}});
    map.monsters = {{21, 1011101}, {25, 1011102}, {31, 1011103}, {29, 999}};
    mgr->LoadActors();
    // Pets stand first, on their positions, then the monsters on points 21 to 29. Pet 13 has
    // position 0 and stays out, pet 14 loses position 5 to pet 12, and point 31 is not part of
    // round 0.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{1, 1}, {5, 5}, {21, 21}, {25, 25}, {29, 29}}));
    kxMonster* pet = mgr->GetMonsterByID(5);
    EXPECT_EQ(pet->getPetThisId(), 12) << "the first pet at position 5";
    // For a pet the formation position serves as actor id, index and monster id alike; its base id
    // goes to the actor tid.
    EXPECT_EQ(pet->getMonsterSysId(), 5);
    EXPECT_EQ(pet->getActorTid(), 1001 + 12 % 6);
    EXPECT_EQ(pet->getAnimDirection(), 4);
    EXPECT_EQ(pet->getBornPosition(), eng::Point(50.0f, 5.0f));
    EXPECT_EQ(pet->getSkills(), (std::vector<int>{2001}));
    kxMonster* slime = mgr->GetMonsterByID(25);
    EXPECT_EQ(slime->getMonsterSysId(), 1011102);
    // Monsters of the map face 12, where the pets face 4.
    EXPECT_EQ(slime->getAnimDirection(), 12);
    EXPECT_EQ(slime->getDisplayPosition(), eng::Point(250.0f, 25.0f));
    EXPECT_NE(slime->GetMonsterRecord(), nullptr);
    EXPECT_EQ(mgr->GetMonsterByID(29)->GetMonsterRecord(), nullptr) << "an unknown monster id still stands";

    // The actors of round 0 are cleared first, so the next line-up shows round 1 alone.
    mgr->CleanupAllMonsters();
    world()->setBattleRound(1);
    map.monsters = {{31, 1011103}, {39, 1011101}, {25, 1011102}};
    mgr->LoadActors();
    // The actor id keeps the point number while the index is ten less, so both rounds use the same
    // indexes. Point 25 belongs to round 0 and is skipped.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{31, 21}, {39, 29}}))
        << "round 1: points 31 to 39, indexes 21 to 29, no pets";
    EXPECT_EQ(mgr->GetMonsterByID(31)->getSkills(), (std::vector<int>{2008}));
}

TEST_F(ActorMgrTest, AMissingSkillIsLeftOutOfAPetActor) {
    kxPlayer* player = logIn();
    // The unknown skill sits between two known ones, so this also shows that the rest keep their
    // order.
    player->AddPet(pet(11, 2, {2005, 99999, 2003}));
    // Capturing has to start before LoadActors, which is where the skills are looked up.
    eng::testing::LogCapture logs;
    mgr->LoadActors();
    EXPECT_EQ(mgr->GetMonsterByID(2)->getSkills(), (std::vector<int>{2005, 2003}));
    EXPECT_TRUE(logs.contains("can not find skillid 99999"));
}

TEST_F(ActorMgrTest, AnArenaPetStandsTwentyPointsAcross) {
    kxPlayer* player = logIn({{1, 1}});
    world()->setBattleMode(BATTLE_MODE_PVP);
    player->AddPetEnemy(pet(51, 3));
    player->AddPetEnemy(pet(52, 9));
    player->AddPetEnemy(pet(53, 3));
    map.monsters = {{22, 1011101}};
    mgr->LoadActors();
    // An enemy pet stands at its position plus 20: 3 gives 23 and 9 gives 29. Pet 53 loses
    // position 3 to pet 51, and the map's monster on point 22 is not used in this mode.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{1, 1}, {23, 23}, {29, 29}}));
    EXPECT_EQ(mgr->GetMonsterByID(23)->getPetThisId(), 51);
    // An arena pet keeps direction 4, although it stands on the points where map monsters get 12.
    EXPECT_EQ(mgr->GetMonsterByID(23)->getAnimDirection(), 4);
}

TEST_F(ActorMgrTest, AStarSkyBattleFieldsTheBossPetsOfItsChapter) {
    kxPlayer* player = logIn({{1, 4}});
    world()->setBattleMode(BATTLE_MODE_SS);
    kxSkyLv* chapter = kxSkyLv::Create();
    chapter->setSkyLvId(301);
    chapter->GetBossPets()->addObject(pet(61, 2));
    chapter->GetBossPets()->addObject(pet(62, 8));
    player->addSkyLvArray(chapter);
    mgr->LoadActors();
    // The player holds the chapter, but the map reports 0, which matches no chapter id, so the own
    // pet stands alone.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{4, 4}})) << "no chapter is being fought";
    mgr->CleanupAllMonsters();
    map.starChapter = 301;
    mgr->LoadActors();
    // Chapter 301 now matches, and its boss pets take their positions plus 20: 2 gives 22 and 8
    // gives 28.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{4, 4}, {22, 22}, {28, 28}}));
    EXPECT_EQ(mgr->GetMonsterByID(28)->getPetThisId(), 62);
}

TEST_F(ActorMgrTest, AGrainCartRaidFieldsTheChosenPetOnPointFive) {
    kxPlayer* player = logIn({{11, 1}, {12, 2}});
    world()->setBattleMode(BATTLE_MODE_LC);
    player->setCurPetId(12);
    map.monsters = {{24, 1011101}};
    mgr->LoadActors();
    // Pet 12 stands on point 5 although its formation position is 2, and pet 11 is left out
    // although it has one. The map's monster is still fielded.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{5, 5}, {24, 24}}));
    EXPECT_EQ(mgr->GetMonsterByID(5)->getPetThisId(), 12);
    EXPECT_FALSE(mgr->GetMonsterByID(5)->getIsAllies());
}

TEST_F(ActorMgrTest, ATeamRaidGivesEveryTeammatePetAnActorOfItsOwn) {
    for (long seed = 1; seed <= 12; ++seed) {
        // The points are drawn at random, so twelve fixed seeds give different draws that repeat
        // on every run.
        srand48(seed);
        // The fixture is shared by all the seeds, so players and monsters of the last round have
        // to go before the next login.
        mgr->CleanupAllPlayers();
        mgr->CleanupAllMonsters();
        kxPlayer* player = logIn({{11, 0}});
        world()->setBattleMode(BATTLE_MODE_LC_TEAM);
        // Position 0 would keep a pet out of a stage battle; here the points are drawn and the
        // position does not matter.
        for (int id : {71, 72, 73}) player->AddPetEnemy(pet(id, 0));
        map.monsters = {{26, 1011101}};
        mgr->LoadActors();

        kxMonster* own = mgr->GetMonstersByPetID(11);
        ASSERT_NE(own, nullptr);
        EXPECT_GE(own->getActorId(), 1);
        EXPECT_LE(own->getActorId(), 3);
        EXPECT_FALSE(own->getIsAllies());
        // Collects the actor ids; a point given out twice would leave fewer than four in the set.
        std::set<int> ids{own->getActorId()};
        for (int petId : {71, 72, 73}) {
            kxMonster* ally = mgr->GetMonstersByPetID(petId);
            ASSERT_NE(ally, nullptr) << "teammate pet " << petId << ", seed " << seed;
            EXPECT_TRUE(ally->getIsAllies());
            EXPECT_EQ(ally->getFightPointIndex(), ally->getActorId());
            // The drawn point has to be used throughout: as actor id, as index and as the place
            // where the ally stands.
            EXPECT_EQ(ally->getBornPosition(), map.GetFightPointByNum(ally->getActorId()));
            ids.insert(ally->getActorId());
        }
        EXPECT_EQ(ids.size(), 4u) << "four actors on four points";
        // The own pet and the first teammate pet share the points 1 to 3; the two that follow are
        // not held to that range.
        kxMonster* firstAlly = mgr->GetMonstersByPetID(71);
        EXPECT_LE(firstAlly->getActorId(), 3) << "the first teammate pet stands on the other chosen point";
        EXPECT_NE(mgr->GetMonsterByID(26), nullptr);
    }
}

TEST_F(ActorMgrTest, TheGuideBattleFieldsItsWaveFourMonstersOnTheOwnSide) {
    world()->setBattleMode(BATTLE_MODE_GUIDE);
    // The guide monsters are looked up by this map, so it has to be set before LoadActors.
    world()->setEnterMapId(10111);
    map.monsters = {{21, 1011101}};
    // The pet is there to show that it is not fielded: point 3 stays empty.
    logIn({{11, 3}});
    mgr->LoadActors();
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{5, 5}, {21, 21}})) << "no pets in the guide battle";
    kxMonster* guide = mgr->GetMonsterByID(5);
    EXPECT_EQ(guide->getMonsterSysId(), 1011104);
    // There is no real pet behind this actor, so its point number fills the pet id.
    EXPECT_EQ(guide->getPetThisId(), 5);
    EXPECT_EQ(guide->getAnimDirection(), 4);
}

TEST_F(ActorMgrTest, OtherModesLoadOnlyTheFormation) {
    world()->setBattleMode(BATTLE_MODE_NONE);
    logIn({{11, 7}});
    map.monsters = {{21, 1011101}};
    mgr->LoadActors();
    // The monster on point 21 is left out, because this mode does not ask the map.
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{7, 7}}));
    mgr->CleanupAllMonsters();
    // Clearing the players removes the owner too, and LoadActors has to cope with there being
    // none.
    mgr->CleanupAllPlayers();
    world()->setBattleMode(BATTLE_MODE_PVE);
    mgr->LoadActors();
    EXPECT_EQ(lineup(), (std::vector<std::pair<int, int>>{{21, 21}})) << "no player: the map's monsters only";
}

TEST_F(ActorMgrTest, EnabledActorsAreScaledByTheirRow) {
    logIn({{11, 1}, {12, 2}, {13, 3}});
    mgr->LoadActors();
    eng::Node* layer = eng::Node::create();
    // The handle nodes read below are there once the actors are enabled, so this comes before the
    // scale checks.
    mgr->EnableActors(layer, nullptr);
    // The row of the actor id sets the scale: 1 for the above row, 1.02 for the middle one and
    // 1.03 for the one below.
    EXPECT_FLOAT_EQ(mgr->GetMonsterByID(1)->getHandleNode()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(mgr->GetMonsterByID(2)->getHandleNode()->getScaleX(), 1.02f);
    EXPECT_FLOAT_EQ(mgr->GetMonsterByID(3)->getHandleNode()->getScaleX(), 1.03f);
    ASSERT_NE(mgr->getOwnerPlayer()->getHandleNode(), nullptr) << "players come first";
    EXPECT_FLOAT_EQ(mgr->getOwnerPlayer()->getHandleNode()->getScaleX(), 1.0f);
    mgr->DisableActors();
    // The actor keeps its handle after being disabled; the node is merely off the layer.
    EXPECT_EQ(mgr->GetMonsterByID(1)->getHandleNode()->getParent(), nullptr);
}

TEST_F(ActorMgrTest, SharedResourcesAreKeptUntilTheLastMonsterGoes) {
    map.monsters = {{21, 1011101}, {22, 1011102}, {23, 1011103}};
    mgr->LoadActors();
    // Asks whether another monster uses the same resource: 21 and 22 are both slimes, 23 is the
    // one wolf, and no monster has id 40.
    EXPECT_TRUE(mgr->IsTheSameRes(21)) << "two slimes";
    EXPECT_FALSE(mgr->IsTheSameRes(23));
    EXPECT_FALSE(mgr->IsTheSameRes(40));
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    const std::string slime = "img/monster/action/mon_slime.ExportJson";
    const std::string wolf = "img/monster/action/mon_wolf.ExportJson";
    // Both files are registered here so that the removals below have something to act on.
    ASSERT_TRUE(armatures->addArmatureFileInfo(slime));
    ASSERT_TRUE(armatures->addArmatureFileInfo(wolf));
    // Monster 22 still needs the slime file, so this call has to leave it loaded; the wolf has no
    // other user, so its file goes.
    mgr->RemoveActorResourceById(mgr->GetMonsterByID(21));
    EXPECT_TRUE(armatures->isFileAdded(slime)) << "the other slime still uses it";
    mgr->RemoveActorResourceById(mgr->GetMonsterByID(23));
    EXPECT_FALSE(armatures->isFileAdded(wolf));

    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child);
    // A finished animation takes its own node off the parent, so callers need not remove it
    // themselves.
    mgr->commonAnimationFinished(child);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
