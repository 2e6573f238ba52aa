// The battle facade: entering each kind of battle, the arena's opponent
// check, the server's challenge, robbery, formation and loot answers, and the
// role summary request.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/cvSuccessLayer.h"
#include "engine/Array.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/ConnectedUiTest.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/NoteBox.h"
#include "ui/kxLoadingControl.h"

namespace {

// Most of these tests call the facade's answer handlers directly and need no connection, so the
// fixture does not open one; the role summary test connects by itself. Only the facade's result
// and key are reset here. Tests that depend on the world's mode, map or round set them first.
class BattleSysTest : public ConnectedUiTest {
protected:
    void SetUp() override {
        ConnectedUiTest::SetUp();
        cvBattleSys::mResult = cvBattleSys::BattleResult();
        cvBattleSys::mRandKey = 0;
    }
    void TearDown() override {
        kxActorMgr::DeleteInst();
        ConnectedUiTest::TearDown();
    }
    // The logged-in player, with `opponents` opponent pets.
    static kxPlayer* logIn(int opponents) {
        kxPlayer* player = kxPlayer::Create();
        player->setActorId(8);
        // The pets are left blank because the arena check only asks whether there are opponents at
        // all.
        for (int i = 0; i < opponents; ++i) player->AddPetEnemy(cvPet::Create());
        kxActorMgr::GetInst()->AddPlayer(player);
        return player;
    }
    static GameWorld* world() { return GameWorld::GetInst(); }
};

// One way into a battle and the world it must leave behind. BATTLE_MODE_NONE and 0 are markers for
// no change and are compared with the values the loop sets beforehand, not with themselves.
struct EntryCase {
    const char* name;
    std::function<void()> enter;
    int mode;  // the battle mode after the entry; BATTLE_MODE_NONE: left as it was
    int map;   // the entered map id after the entry; 0: left as it was
    bool reported;
};

TEST_F(BattleSysTest, EveryEntryStartsRoundZeroThroughTheLoadingStage) {
    const EntryCase cases[] = {
        {"EnterBattle", cvBattleSys::EnterBattle, BATTLE_MODE_NONE, 0, false},
        {"OpenBattleLC", cvBattleSys::OpenBattleLC, BATTLE_MODE_NONE, 0, false},
        {"OpenBattleNewGui", cvBattleSys::OpenBattleNewGui, BATTLE_MODE_GUIDE, 1000, true},
        {"OpenBattleStarrySky", cvBattleSys::OpenBattleStarrySky, BATTLE_MODE_SS, 1011, false},
        {"OpenBattlePVP", cvBattleSys::OpenBattlePVP, BATTLE_MODE_PVP, 1011, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass ends in the loading stage, so the next has to start again from the main scene
        // for its own stage request to show.
        enterStage(GAME_STAGE_MAIN_SCENE);
        // Mode LC, map 20301 and round 2 occur in none of the expected values, so a field the
        // entry sets can be told from one it leaves alone.
        world()->setBattleMode(BATTLE_MODE_LC);
        world()->setEnterMapId(20301);
        world()->setBattleRound(2);
        // Starts at the opposite of the expected value, so the entry must really write it. The
        // guide battle closes the latch; the other four open it.
        cvBattleSys::mResult.reported = !c.reported;
        cvBattleSys::mResult.stars = 2;

        c.enter();
        EXPECT_EQ(world()->getBattleRound(), 0);
        EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_LOADING);
        EXPECT_EQ(world()->getBattleMode(), c.mode == BATTLE_MODE_NONE ? BATTLE_MODE_LC : c.mode);
        EXPECT_EQ(world()->getEnterMapId(), c.map == 0 ? 20301 : c.map);
        EXPECT_EQ(cvBattleSys::mResult.reported, c.reported);
        // The entries reset only the latch. The stars of the last battle stay at 2, and
        // GetSLXKResult still returns them.
        EXPECT_EQ(cvBattleSys::GetSLXKResult(), 2);
        // An entry only requests the stage; the change itself happens in the world's next update.
        world()->Update(0.0f);
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOADING));
    }
}

TEST_F(BattleSysTest, TheArenaBattleNeedsOpponentPets) {
    enterStage(GAME_STAGE_MAIN_SCENE);
    cvBattleSys::BattleStarPVP();  // nobody logged in: no opponents
    EXPECT_NE(kxUIMgr::FindUI<NoteBox>(), nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    // The first note box must be gone, or the FindUI after the second attempt would find it again.
    kxUIMgr::CloseAllUI();

    // A logged-in player with an empty opponent list is refused just like no player at all.
    logIn(0);
    cvBattleSys::BattleStarPVP();
    EXPECT_NE(kxUIMgr::FindUI<NoteBox>(), nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    kxUIMgr::CloseAllUI();
}

TEST_F(BattleSysTest, TheArenaBattleStartsWithOpponentPets) {
    enterStage(GAME_STAGE_MAIN_SCENE);
    logIn(2);
    cvBattleSys::BattleStarPVP();
    EXPECT_EQ(kxUIMgr::FindUI<NoteBox>(), nullptr);
    EXPECT_EQ(world()->GetRequestedStage(), GAME_STAGE_LOADING);
    // Mode and map are the ones the table above lists for OpenBattlePVP.
    EXPECT_TRUE(world()->IsPVP());
    EXPECT_EQ(world()->getEnterMapId(), 1011);
}

TEST_F(BattleSysTest, AChallengeKeepsItsKeyAndReplacesTheOpponentPets) {
    kxPlayer* player = logIn(3);
    cl::CltChallenge challenge;
    // The key is larger than 2147483647, the largest signed 32-bit value, so it would come back
    // changed if it were stored in an int on the way.
    challenge.set_rand_key(4000000000u);
    cvBattleSys::ResponseBattlePK(challenge);
    EXPECT_EQ(cvBattleSys::mRandKey, 4000000000u);
    // A challenge without pets still clears the list: the three old opponents are gone.
    EXPECT_EQ(player->getPetsEnemyArray()->count(), 0u);

    for (uint32_t id : {71u, 72u}) {
        cl::CltPet* pet = challenge.add_pet_list();
        pet->set_role_id(5);
        pet->set_pet_id(id);
        pet->set_sys_id(0);
    }
    // The same message, now with two pets. The list holds exactly those two, and the message's
    // pet_id becomes the id that GetPetEnemyById searches for.
    cvBattleSys::ResponseBattlePK(challenge);
    ASSERT_EQ(player->getPetsEnemyArray()->count(), 2u);
    EXPECT_EQ(player->GetPetEnemyById(72)->getPetThisId(), 72);

    // A third opponent is added on this side, then an empty robbery answer clears all three. It
    // replaces the list the same way a challenge does.
    player->AddPetEnemy(cvPet::Create());
    cvBattleSys::ResponseCltRobberyPet(cl::CltRobberyPet());
    EXPECT_EQ(player->getPetsEnemyArray()->count(), 0u);
}

TEST_F(BattleSysTest, TheFormationAnswerRemovesTheMaskWhateverItsResult) {
    for (bool ok : {true, false}) {
        // A new mask for each pass, since the answer of the first pass has already removed the
        // other one.
        kxLoadingControl::CreateMask();
        cvBattleSys::ResponseFormation(ok, 7);
        EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr) << ok;
    }
}

TEST_F(BattleSysTest, TheLootOfADefeatOpensTheDrawAndDefeatScreen) {
    cl::CltBattleLoot loot;
    loot.set_gold(30);
    loot.set_exp(20);
    loot.set_anima(10);
    kxLoadingControl::CreateMask();
    // SetUp left the stars at 0, and that alone marks the defeat: the same loot opens the victory
    // screen below once the stars are 2.
    cvBattleSys::ParseBattleLoot(loot);  // handed on as the answer to the battle's report
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvPlanishLayer>(), nullptr);
    // Closes the defeat screen so that not finding one after the second loot means that none was
    // opened.
    kxUIMgr::CloseAllUI();

    cvBattleSys::mResult.stars = 2;
    cvBattleSys::ParseBattleLoot(loot);
    EXPECT_EQ(kxUIMgr::FindUI<cvPlanishLayer>(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvSuccessLayer>(), nullptr) << "a win's loot opens the victory screen";
}

TEST_F(BattleSysTest, TheRoleSummaryRequestNamesOneRole) {
    // The only test here that reads a frame back, so it opens the connection itself.
    ASSERT_TRUE(connect());
    cvBattleSys::OnRequestUserSimple(77);
    cl::CltUserSimpleQue request;
    ASSERT_TRUE(request.ParseFromString(nextBody(1030)));
    // Fatal on purpose: reading role_list(0) from an empty list would be out of range.
    ASSERT_EQ(request.role_list_size(), 1);
    EXPECT_EQ(request.role_list(0), 77u);
}

}  // namespace
