// The main-scene facade's responses in the running game: each refreshes the
// screens it names when they are open, and only then; the level-up check
// compares against the player's old level; the responses that open, close or
// change stage do so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/cvLoginSys.h"
#include "core/entity/cvPet.h"
#include "core/entity/cvTimerController.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameStage.h"
#include "core/kxMainSys.h"
#include "core/entity/kxTask.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "network/MessageListener.h"
#include "protos/CltInfoResult.pb.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace {

// One response and one screen it refreshes. The generic result that leads to
// the response (msg_cmd, sub_cmd, result, append1) is given with it. The bag,
// equipment, first-generation store, cultivation, player information,
// merchant, market, achievements, spirit hall and arena screens are real:
// their routes are shown by their own effects (tests/screens/ItemRepliesTest.cpp,
// GrowthScreenResponsesTest.cpp, tests/game/SocialRoadTest.cpp,
// tests/screens/spirit/SpiritRepliesTest.cpp, tests/screens/arena/ArenaTest.cpp).
struct RouteRow {
    int msgCmd;
    int subCmd;
    int result;
    int append1;
    std::function<void()> respond;
    const char* screen;
    std::vector<std::string> calls;  // the operations run on the open screen, in order
    bool closes = false;             // the response closes the screen instead
};

using M = kxMainSys;

std::vector<RouteRow> routeRows() {
    return {
        // The zone map's refresh is its stamina bar (the zone map's own tests).
        {1032, 2, 0, 0, M::OnResponceBuysTili, "cvZoneMapLayer", {}},
        {1040, 5, 0, 0, M::OnResponcePetEquipment, "cvEquipmentInfoLayer", {}, true},
        {1040, 6, 0, 0, M::OnResponcePetSkillGH, "cvSkillInfoLayer", {}, true},
        {1040, 6, 0, 0, M::OnResponcePetSkillGH, "cvSkillChangeLayer", {}, true},
        {1040, 7, 0, 0, M::OnResponcePetSkillTQ, "cvSkillInfoLayer", {}, true},
        {1040, 7, 0, 0, M::OnResponcePetSkillTQ, "cvSkillChangeLayer", {}, true},
        // The star-sky screens' redraws: their own tests.
        {1061, 9, 0, 0, M::OnResponseQueSLXK, "cvStarrySkyLayer", {}},
        {1061, 12, 0, 0, M::OnResponceSLXKQueRST, "cvStarrySkyLayer", {}},
        {1061, 13, 0, 0, M::OnResponceSLXKQueCondRefresh, "cvStarFubenLayer", {}},
        {1121, 2, 0, 0, M::OnResponceMysteriousBuy, "cvStarConvertLayer", {}},
        {1121, 3, 0, 0, M::OnResponceMysteriousRefresh, "cvStarConvertLayer", {}},
        {1121, 4, 0, 0, M::OnResponceMysteriousAutoRefresh, "cvStarConvertLayer", {}},
        // The draw results reach the shop: ShopDrawTest.
        // The task and activity screens' redraws: TaskResponsesTest.
        {1161, 1, 0, 0, M::OnResponceTaskRW, "cvStarChestsLayer", {}},
        {1360, 0, 0, 9, [] { M::OnResponceKeyGift(9, true); }, "cvInputRewardLayer", {}, true},
    };
}

class MainSysResponsesTest : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        kxUIMgr::CloseAllUI();
    }

    // The home screen's stamina label.
    static std::string staminaText(cvBaseMainViewLayer* home) {
        auto* label = dynamic_cast<eng::Label*>(home->mNodeStamina->getChildByTag(1));
        return label ? label->getString() : std::string("(none)");
    }
    // A pet of the player at a level.
    void givePetOfLevel(int level) {
        cvPet* pet = cvPet::Create();
        pet->setPetThisId(static_cast<int>(player->GetPetCount()) + 1);
        cvPet::cvPetProperty_s property;
        property.Set(PET_ATTR_PROPERTY_LV, level);
        pet->setPetProperty(property);
        player->AddPet(pet);
    }

    // The operations recorded on screens of class `screen` since the last clear, in order.
    static std::vector<std::string> callsOn(const std::string& screen) {
        std::vector<std::string> calls;
        const std::string prefix = screen + "::";
        for (const std::string& call : PlaceholderCalls()) {
            if (call.compare(0, prefix.size(), prefix) == 0) calls.push_back(call.substr(prefix.size()));
        }
        return calls;
    }

    // Runs `respond` with the row's screen closed, then open: the screen is
    // refreshed (or closed) only when it is open.
    static void expectRefreshOnlyWhenOpen(const RouteRow& row, const std::function<void()>& respond) {
        ClearPlaceholderCalls();
        respond();
        EXPECT_TRUE(callsOn(row.screen).empty()) << "closed: skipped";
        ASSERT_NE(openScreen(row.screen), nullptr);
        ClearPlaceholderCalls();
        respond();
        EXPECT_EQ(callsOn(row.screen), row.calls);
        EXPECT_EQ(findScreen(row.screen) == nullptr, row.closes);
        kxUIMgr::CloseAllUI();
        kxLoadingControl::RemoveMask();
    }
};

TEST_F(MainSysResponsesTest, EachResponseRefreshesTheScreensItNamesOnlyWhenTheyAreOpen) {
    for (const RouteRow& row : routeRows()) {
        SCOPED_TRACE(std::string(row.screen) + " after " + std::to_string(row.msgCmd) + "/" +
                     std::to_string(row.subCmd));
        expectRefreshOnlyWhenOpen(row, row.respond);
    }
}

TEST_F(MainSysResponsesTest, EachGenericResultReachesItsScreenOnlyWhenItIsOpen) {
    for (const RouteRow& row : routeRows()) {
        SCOPED_TRACE(std::string(row.screen) + " after the result of " + std::to_string(row.msgCmd) + "/" +
                     std::to_string(row.subCmd) + ", code " + std::to_string(row.result));
        cl::CltInfoResult info;
        info.set_msg_cmd(static_cast<uint32_t>(row.msgCmd));
        info.set_sub_cmd(static_cast<uint32_t>(row.subCmd));
        info.set_result(static_cast<uint32_t>(row.result));
        info.set_append1(static_cast<uint32_t>(row.append1));
        const std::string body = info.SerializeAsString();
        expectRefreshOnlyWhenOpen(row, [&body] {
            EXPECT_TRUE(g_MsgListener.OnRecv(1000, body.data(), static_cast<int>(body.size())));
        });
    }
}

// The home screen's player block after a role update and a stamina purchase.
TEST_F(MainSysResponsesTest, TheOpenHomeScreenShowsTheRoleAndTheStaminaBought) {
    player->setNickname("Lin");
    player->setStamina(30);
    player->setMaxStamina(120);
    kxMainSys::UpdateRoleInfo();  // closed: nothing to show
    kxMainSys::OnResponceBuysTili();
    auto* home = static_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    player->setNickname("Mei");
    player->setLevel(12);
    kxMainSys::UpdateRoleInfo();
    EXPECT_EQ(home->mActorName->getString(), "Mei");
    EXPECT_EQ(home->GetLevelAtlas()->getString(), "12");
    player->setStamina(150);
    kxMainSys::OnResponceBuysTili();
    EXPECT_EQ(staminaText(home), "150/120");
}

TEST_F(MainSysResponsesTest, TheLevelUpCheckComparesWithTheOldLevel) {
    player->setLevel(9);
    player->setStamina(17);
    player->setIsLevelUp(false);
    givePetOfLevel(5);  // below the player's level: the spirit hall's red dot

    // Home screen closed: the level-up is marked for it.
    kxMainSys::CheckIsPlayerLevelUp(10);
    EXPECT_TRUE(player->getIsLevelUp());
    EXPECT_EQ(player->getPreStamina(), 17);

    // Home screen open: its tutorial step runs instead (the level-up popup
    // after its short wait), and the spirit hall gets its red dot.
    player->setIsLevelUp(false);
    player->setStamina(20);
    auto* home = static_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    home->SetShlinggeTipsTag(false);
    kxMainSys::CheckIsPlayerLevelUp(10);
    EXPECT_FALSE(player->getIsLevelUp());
    EXPECT_EQ(player->getPreStamina(), 20);
    EXPECT_EQ(home->GetTown()->mNodeShilinggeTips->getChildrenCount(), 1u);
    EXPECT_EQ(findScreen("cvPlayerLevelUpTipsLayer"), nullptr);
    ASSERT_TRUE(frame());
    EXPECT_NE(findScreen("cvPlayerLevelUpTipsLayer"), nullptr);
    kxUIMgr::CloseAllUI();

    // The same level (or a lower one): only the spirit-hall red dot.
    home = static_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(frame());
    home->SetShlinggeTipsTag(false);
    player->setLevel(10);
    player->setStamina(25);
    kxMainSys::CheckIsPlayerLevelUp(10);
    kxMainSys::CheckIsPlayerLevelUp(3);
    EXPECT_EQ(home->GetTown()->mNodeShilinggeTips->getChildrenCount(), 1u);
    ASSERT_TRUE(frame());
    EXPECT_EQ(findScreen("cvPlayerLevelUpTipsLayer"), nullptr);
    EXPECT_EQ(player->getPreStamina(), 20);
    EXPECT_FALSE(player->getIsLevelUp());
}

TEST_F(MainSysResponsesTest, ThePetLevelUpAlsoChecksTheSpiritHallRedDot) {
    auto* home = static_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    player->setLevel(5);
    home->SetShlinggeTipsTag(true);
    kxMainSys::OnResponcePetLevelUp(0);  // no pet below the player's level
    EXPECT_EQ(home->GetTown()->mNodeShilinggeTips->getChildrenCount(), 0u);
    givePetOfLevel(0);
    kxMainSys::OnResponcePetLevelUp(0);
    EXPECT_EQ(home->GetTown()->mNodeShilinggeTips->getChildrenCount(), 1u);
}

TEST_F(MainSysResponsesTest, TheFirstPetEndsInTheMainSceneAndTheRecoveryFreesTheTimer) {
    kxMainSys::OnResponcePetBirth();
    EXPECT_TRUE(cvGuideProcessChecker::GetInst()->HasProcessTag(1));
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);

    player->GetTimerController()->SetRecoverFlag(false);
    kxMainSys::OnResponceRecoverTili();
    EXPECT_TRUE(player->GetTimerController()->GetRecoverFlag());
}

TEST_F(MainSysResponsesTest, TheMaskIsRemovedByTheResponsesThatShowedIt) {
    kxLoadingControl::CreateMask();
    kxMainSys::OnResponcePetSkillUP();
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);

    // A refused gift code only removes the mask.
    kxLoadingControl::CreateMask();
    ClearPlaceholderCalls();
    kxMainSys::OnResponceKeyGift(9, false);
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_EQ(findScreen("cvRewardTipLayer"), nullptr);
    EXPECT_TRUE(PlaceholderCalls().empty());
}

TEST_F(MainSysResponsesTest, ResponsesThatOpenTheirScreenOpenItAndFillIt) {
    // A gift code accepted with its input screen already closed still shows
    // the rewards: the bundled gift 1 holds two.
    ClearPlaceholderCalls();
    kxMainSys::OnResponceKeyGift(1, true);
    auto* rewards = static_cast<cvRewardTipLayer*>(findScreen("cvRewardTipLayer"));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetCells().size(), 2u);
    rewards->removeFromParent();

    kxMainSys::OnResponceSLXKQueRES();
    EXPECT_NE(findScreen("cvPlanishLayer"), nullptr) << "the defeat screen (which keeps its layout's texts)";

    // The level rewards open the reward popup of the reward just claimed
    // (TaskResponsesTest shows the list redrawn).
    kxCcbControl* popup = dynamic_cast<kxCcbControl*>(findScreen("cvRewardTipLayer"));
    if (popup) popup->removeFromParent();
    kxTask* claimed = kxTask::Create();
    claimed->setTaskId(50201);
    player->AddTask(claimed);
    cvLevelRewardLineLayer::lvTaskId = 50201;
    ASSERT_NE(openScreen("cvLevelRewardLayer"), nullptr);
    ClearPlaceholderCalls();
    kxMainSys::OnResponceTaskRW();
    cvLevelRewardLineLayer::lvTaskId = 0;
    auto* claimedRewards = dynamic_cast<cvRewardTipLayer*>(findScreen("cvRewardTipLayer"));
    ASSERT_NE(claimedRewards, nullptr);
    EXPECT_EQ(claimedRewards->GetCells().empty(), claimed->GetTaskLocalData() == nullptr);
}

TEST_F(MainSysResponsesTest, TheDrawnPetsReachTheOpenShopAsACopy) {
    std::vector<int> ids{501, 502};
    kxMainSys::OnResponceDrawPets(2, ids);  // closed: nothing kept
    auto* shop = static_cast<cvStore40Layer*>(openScreen("cvStore40Layer"));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->GetChoukaPetIds().empty());
    kxMainSys::OnResponceDrawPets(2, ids);
    ids.push_back(503);
    EXPECT_EQ(shop->GetChoukaPetIds(), (std::vector<int>{501, 502}));
}

}  // namespace
