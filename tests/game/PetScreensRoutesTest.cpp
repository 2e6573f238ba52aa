// The main-scene facade's replies reach the real fusion screen and furnace:
// the fusion reply plays the result and lets the card detail's refresh go
// again, the smelting replies show the result, a role update redraws the
// fusion screen's gold.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "protos/CltInfoResult.pb.h"
#include "screens/pets/cvRongLingLayer.h"
#include "screens/pets/cvRongluLayer.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLineLayer.h"

namespace {

class PetScreensRoutesTest : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        kxUIMgr::CloseAllUI();
    }
    void TearDown() override {
        kxLoadingControl::RemoveMask();
        GameWithPlayerTest::TearDown();
    }
    static void genericResult(int msgCmd, int subCmd, int result) {
        AwaitedAnswers::Sent(msgCmd, subCmd);  // the request it answers
        cl::CltInfoResult info;
        info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
        info.set_sub_cmd(static_cast<uint32_t>(subCmd));
        info.set_result(static_cast<uint32_t>(result));
        const std::string body = info.SerializeAsString();
        EXPECT_TRUE(g_MsgListener.OnRecv(1000, body.data(), static_cast<int>(body.size())));
    }
};

TEST_F(PetScreensRoutesTest, TheFusionReplyPlaysTheResultAndReleasesThePetUpdateHold) {
    player->setCurrentPetUpdateSate(1);  // a workshop fusion was sent
    genericResult(1040, 3, 0);
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 0);
    auto* fusion = dynamic_cast<cvRongLingLayer*>(openScreen("cvRongLingLayer"));
    ASSERT_NE(fusion, nullptr);
    genericResult(1040, 3, 0);
    EXPECT_NE(fusion->GetResultArmature(), nullptr);
    player->setGold(4321);
    kxMainSys::UpdateRoleInfo();
    EXPECT_EQ(fusion->mCcbMoneyLine->mTextGold->getString(), "4321");
}

// A refused fusion lets the card detail's refresh go as well: the next pet
// update reaches the card information screen again.
TEST_F(PetScreensRoutesTest, ARefusedFusionReleasesThePetUpdateHold) {
    player->setCurrentPetUpdateSate(1);
    genericResult(1040, 3, 1200);
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 0);
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    genericResult(1040, 2, 1200);  // another refused pet request leaves the state alone
    player->setCurrentPetUpdateSate(1);
    genericResult(1040, 1, 1200);
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 1);
}

TEST_F(PetScreensRoutesTest, TheSmeltingRepliesShowTheFurnacesResult) {
    for (int subCmd : {3, 4}) {
        auto* furnace = dynamic_cast<cvRongluLayer*>(openScreen("cvRongluLayer"));
        ASSERT_NE(furnace, nullptr);
        if (subCmd == 4) furnace->OnBtnHunyuRL(nullptr);
        EXPECT_FALSE(furnace->mBtnjixuRL->isVisible());
        genericResult(1082, subCmd, 0);
        EXPECT_TRUE(furnace->mBtnjixuRL->isVisible()) << subCmd;
        EXPECT_FALSE(furnace->mBtnYijianPutIn->isVisible());
        kxUIMgr::CloseAllUI();
    }
}

}  // namespace
