#pragma once
// The arena's and the raid's scene: the growth screens' scene (a logged-in
// player, the icon sheets, a manual clock, the loopback server recording
// requests) with the game's answers to the facades registered, so that a
// battle's end and the server's replies reach the screens, and cached roles.
#include <gtest/gtest.h>

#include <string>

#include "battle/view/cvBattleSys.h"
#include "battle/view/kxBattleScreensPort.h"
#include "game/GameBattleScreens.h"
#include "protos/CltBattle.pb.h"
#include "screens/GrowthScreensFixture.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "state/entity/cvRoleCache.h"

class ArenaTest : public GrowthScreensTest {
protected:
    void SetUp() override {
        GrowthScreensTest::SetUp();
        kxBattleScreensPort::Register(GameBattleScreens::GetInst());
        cvPvpLayer::ResetArena();
        cvLiangCheLayer::ResetBattleMode();
        player->setRoleId(20001);
        player->setNickname("Me");
    }
    void TearDown() override {
        cvPvpLayer::ResetArena();
        cvLiangCheLayer::ResetBattleMode();
        kxBattleScreensPort::Register(nullptr);
        GrowthScreensTest::TearDown();
    }

    // A cached summary of another player.
    cvRoleCache* cacheRole(int roleId, const std::string& name, int fightRank = 0, int portrait = 0, int level = 1) {
        cvRoleCache* role = cvRoleCache::Create();
        role->setRoleId(roleId);
        role->setName(name);
        role->setFightRank(fightRank);
        role->setPortrait(portrait);
        role->setLevel(level);
        role->setFight(roleId % 1000);
        player->AddRoleCache(role);
        return role;
    }
    cl::CltBattleQue nextBattleRequest() { return nextRequest<cl::CltBattleQue>(1061); }
};
