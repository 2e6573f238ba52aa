// The main-scene facade's responses in the running game: each refreshes the
// screens it names when they are open, and only then; the level-up check
// compares against the player's old level; the responses that open, close or
// change stage do so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "battle/maps/cvStarChestsLayer.h"
#include "battle/maps/cvStarConvertLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "flow/GameStage.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltTask.pb.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvTimerController.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxTask.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxCcbControl.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLine4Layer.h"

namespace {

// One response and one screen it refreshes. The generic result that leads to
// the response (msg_cmd, sub_cmd, result, append1) is given with it. A row
// sets the player's state up, opens the screen, changes the state the way the
// server's update messages would, and then reads what the screen shows: the
// screen must not show the change before the response, and must show
// `after` once the response has run. The bag, equipment, first-generation
// store, cultivation, player information, merchant, market, achievements,
// spirit hall and arena screens have their routes shown by their own effects
// (tests/screens/ItemRepliesTest.cpp, GrowthScreenResponsesTest.cpp,
// tests/game/SocialRoadTest.cpp, tests/screens/spirit/SpiritRepliesTest.cpp,
// tests/screens/arena/ArenaTest.cpp).
struct RouteRow {
    int msgCmd;
    int subCmd;
    int result;
    int append1;
    std::function<void()> respond;
    const char* screen;
    std::function<eng::Node*()> open;              // opens the screen
    std::function<void()> setUp;                   // the state before the screen opens
    std::function<void()> change;                  // what the server changed while it was open
    std::function<std::string(eng::Node*)> shows;  // what the screen shows
    std::string after;                             // what it shows after the response
    bool closes = false;                           // the response closes the screen instead
};

using M = kxMainSys;

kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

// The bundled star chapter 1 as the player's record, as message 1321 brings it.
void starChapter(int state, int glory) {
    cl::CltStarChapterUpdate update;
    cl::CltStarChapter* data = update.add_data();
    data->set_star_chapter_id(1);
    data->set_glory_cond_id(static_cast<uint32_t>(glory));
    data->set_boss_role_id(0);
    data->set_victory_times(0);
    data->set_state(static_cast<uint32_t>(state));
    owner()->ParseCltSkyLvUpdata(update);
}
void starResets(int resets) {
    cl::CltConstellationUpdate update;
    cl::CltConstellation* data = update.add_data();
    data->set_constellation_id(1);
    data->set_reset_count(static_cast<uint32_t>(resets));
    owner()->ParseCltStarrySkyUpdata(update);
}
// The bundled star chest 10013 in a state, as message 1160 brings it.
void starChest(cl::TASK_TYPE_STATE state) {
    cl::CltTaskUpdate update;
    cl::CltTaskData* data = update.add_data();
    data->set_task_id(10013);
    data->set_count(0);
    data->set_state_flag(static_cast<uint32_t>(state));
    owner()->OnParseCltTaskUpdate(update);
}
std::string flag(bool on) { return on ? "1" : "0"; }

// The star-sky page's first chapter button and the reset count.
std::string starSkyShows(eng::Node* node) {
    auto* sky = static_cast<cvStarrySkyLayer*>(node);
    eng::MenuItem* button = sky->ChapterButton(sky->GetDayPage(), 0);
    if (!button) return "(no button)";
    return "enabled " + flag(button->isEnabled()) + ", glory star " +
           flag(button->getChildByTag(cvStarrySkyLayer::kStarTag) != nullptr) + ", resets " + sky->mLabNum->getString();
}
// Chapter 1 not open yet, without its glory star, no reset used; then, while
// the screen is open, the chapter opened, won with glory and one reset used.
void starSkySetUp() {
    starChapter(cl::STAR_CHAPTER_STATE_TYPE_NOT_OPEN, 1);
    owner()->GetSkyLvById(1)->setSkyIsRongY(0);
    starResets(0);
}
void starSkyChange() {
    starChapter(cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN, 1);
    owner()->GetSkyLvById(1)->setSkyIsRongY(1);
    starResets(1);
}
// Opens a screen from the layout the registry gives for its class name.
std::function<eng::Node*()> opens(const char* className) {
    return [className] { return kxUIMgr::CreateUI(cvCcbMgr::PathOf(className), kxUIMgr::LAYOUT_CENTER); };
}

std::vector<RouteRow> routeRows() {
    const auto zoneMap = [] { return kxUIMgr::CreateUI(cvZoneMapLayer::kLayoutFile, kxUIMgr::LAYOUT_CENTER); };
    const auto stamina = [](eng::Node* n) {
        return static_cast<cvZoneMapLayer*>(n)->mMoneyLine->mTextStamina->getString();
    };
    const auto starCoins = [](eng::Node* n) { return static_cast<cvStarConvertLayer*>(n)->mLabNowStarNum->getString(); };
    const auto starCoinsSetUp = [] { owner()->setStarMoney(0); };
    const auto starCoinsChange = [] { owner()->setStarMoney(77); };
    const auto none = [] {};
    return {
        {1032, 2, 0, 0, M::OnResponceBuysTili, "cvZoneMapLayer", zoneMap,
         [] {
             owner()->setMaxStamina(120);
             owner()->setStamina(30);
         },
         [] { owner()->setStamina(77); }, stamina, "77/120"},
        {1040, 5, 0, 0, M::OnResponcePetEquipment, "cvEquipmentInfoLayer", opens("cvEquipmentInfoLayer"), none, none,
         nullptr, "", true},
        {1040, 6, 0, 0, M::OnResponcePetSkillGH, "cvSkillInfoLayer", opens("cvSkillInfoLayer"), none, none, nullptr, "",
         true},
        {1040, 6, 0, 0, M::OnResponcePetSkillGH, "cvSkillChangeLayer", opens("cvSkillChangeLayer"), none, none, nullptr,
         "", true},
        {1040, 7, 0, 0, M::OnResponcePetSkillTQ, "cvSkillInfoLayer", opens("cvSkillInfoLayer"), none, none, nullptr, "",
         true},
        {1040, 7, 0, 0, M::OnResponcePetSkillTQ, "cvSkillChangeLayer", opens("cvSkillChangeLayer"), none, none, nullptr,
         "", true},
        // The state asked: the page redrawn with its reset count and glory stars.
        {1061, 9, 0, 0, M::OnResponseQueSLXK, "cvStarrySkyLayer", opens("cvStarrySkyLayer"), starSkySetUp,
         starSkyChange, starSkyShows, "enabled 1, glory star 1, resets 1"},
        // A reset: the same, and every glory star cleared.
        {1061, 12, 0, 0, M::OnResponceSLXKQueRST, "cvStarrySkyLayer", opens("cvStarrySkyLayer"), starSkySetUp,
         starSkyChange, starSkyShows, "enabled 1, glory star 0, resets 1"},
        // A new glory condition drawn for the chapter shown.
        {1061, 13, 0, 0, M::OnResponceSLXKQueCondRefresh, "cvStarFubenLayer", opens("cvStarFubenLayer"),
         [] {
             starChapter(cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN, 1);
             cvStarFubenLayer::mapId = 1;
         },
         [] { starChapter(cl::STAR_CHAPTER_STATE_TYPE_HAD_OPEN, 4); },
         [](eng::Node* n) { return static_cast<cvStarFubenLayer*>(n)->mLabRongYao->getString(); }, "Lose no pet."},
        {1121, 2, 0, 0, M::OnResponceMysteriousBuy, "cvStarConvertLayer", opens("cvStarConvertLayer"), starCoinsSetUp,
         starCoinsChange, starCoins, "77"},
        {1121, 3, 0, 0, M::OnResponceMysteriousRefresh, "cvStarConvertLayer", opens("cvStarConvertLayer"),
         starCoinsSetUp, starCoinsChange, starCoins, "77"},
        {1121, 4, 0, 0, M::OnResponceMysteriousAutoRefresh, "cvStarConvertLayer", opens("cvStarConvertLayer"),
         starCoinsSetUp, starCoinsChange, starCoins, "77"},
        // The draw results reach the shop: ShopDrawTest.
        // The task and activity screens' redraws: TaskResponsesTest.
        // The shown chest completed: its claim button is enabled.
        {1161, 1, 0, 0, M::OnResponceTaskRW, "cvStarChestsLayer", opens("cvStarChestsLayer"),
         [] { starChest(cl::TASK_TYPE_STATE_HAD_OPEN); }, [] { starChest(cl::TASK_TYPE_STATE_COMPLETED); },
         [](eng::Node* n) {
             auto* chests = static_cast<cvStarChestsLayer*>(n);
             return chests->mLabName->getString() + ", claim " + flag(chests->mBtnGet->isEnabled());
         },
         "Star Chest, claim 1"},
        {1360, 0, 0, 9, [] { M::OnResponceKeyGift(9, true); }, "cvInputRewardLayer", opens("cvInputRewardLayer"), none,
         none, nullptr, "", true},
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

    // Runs `respond` with the row's screen closed, then open: the screen is
    // redrawn (or closed) only when it is open, and only by the response.
    static void expectRefreshOnlyWhenOpen(const RouteRow& row, const std::function<void()>& respond) {
        row.setUp();
        respond();
        EXPECT_EQ(findScreen(row.screen), nullptr) << "closed: skipped, not opened";
        kxLoadingControl::RemoveMask();
        row.setUp();
        eng::Node* screen = row.open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(findScreen(row.screen), screen);
        if (row.closes) {
            respond();
            EXPECT_EQ(findScreen(row.screen), nullptr);
        } else {
            const std::string before = row.shows(screen);
            row.change();
            EXPECT_EQ(row.shows(screen), before) << "not redrawn before the response";
            EXPECT_NE(before, row.after);
            respond();
            EXPECT_EQ(row.shows(screen), row.after);
        }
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
        expectRefreshOnlyWhenOpen(row, [&body, &row] {
            AwaitedAnswers::Sent(row.msgCmd, row.subCmd);  // the request it answers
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

    // A refused gift code only removes the mask: the code's screen stays
    // open and no reward shows.
    eng::Node* input = openScreen("cvInputRewardLayer");
    ASSERT_NE(input, nullptr);
    kxLoadingControl::CreateMask();
    kxMainSys::OnResponceKeyGift(1, false);
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_EQ(findScreen("cvInputRewardLayer"), input);
    EXPECT_EQ(findScreen("cvRewardTipLayer"), nullptr);
}

TEST_F(MainSysResponsesTest, ResponsesThatOpenTheirScreenOpenItAndFillIt) {
    // A gift code accepted with its input screen already closed still shows
    // the rewards: the bundled gift 1 holds two.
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
