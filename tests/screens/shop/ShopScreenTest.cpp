// The shop screen opened from its bundled layout: goods pages, tabs, the
// free-draw countdowns and prices, the draw buttons and the draw results, and
// the tutorial's first draw; requests read back from a loopback game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltPet.pb.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/ShopFixture.h"
#include "screens/spirit/cvChouKa5LianLayer.h"
#include "screens/spirit/cvChouKaLayer.h"
#include "screens/spirit/cvChouKaScreens.h"
#include "state/entity/cvPet.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxArmatureFileUse.h"
#include "ui/kxLoadingControl.h"

namespace {

// One row of the paging test: the goods put in the list, the arrow calls made from page 1, and
// what the screen must show afterwards. A page holds six cells, so 13 goods split into 6 + 6 + 1,
// which is three pages with a single cell on the last.
struct Paging {
    int products;
    int pages;
    std::vector<int> taps;  // +1 right, -1 left, from page 1
    int page;
    // One flag for each of the six cells, true where the cell is visible; compared as a whole with
    // cellsShown().
    std::vector<bool> cells;
    bool left;
    bool right;
};

// Each case opens its own shop, so the arrow calls start from page 1. The empty list is the odd
// one: it counts 0 pages and the total reads "0", yet the current page stays 1.
TEST_F(ShopTest, GoodsPagesWithTheirArrows) {
    const std::vector<bool> all(6, true);
    const std::vector<bool> none(6, false);
    const std::vector<Paging> cases = {
        {13, 3, {}, 1, all, false, true},
        {13, 3, {+1}, 2, all, true, true},
        {13, 3, {+1, +1}, 3, {true, false, false, false, false, false}, true, false},
        {13, 3, {+1, +1, +1}, 3, {true, false, false, false, false, false}, true, false},  // kept on the last page
        {13, 3, {-1}, 1, all, false, true},                                                  // kept on page 1
        {6, 1, {}, 1, all, false, false},
        {0, 0, {+1}, 1, none, false, false},  // an empty list hides every cell
    };
    for (const Paging& c : cases) {
        SCOPED_TRACE(std::to_string(c.products) + " products, " + std::to_string(c.taps.size()) + " taps");
        setProducts(shop::Products(c.products));
        cvStore40Layer* screen = openShop();
        ASSERT_NE(screen, nullptr);
        // The handlers are called directly instead of touching the arrows. On page 3 of 3 the
        // right arrow is expected to be disabled, and the direct call still puts a third +1 to the
        // screen, so the handler itself has to keep the page in range.
        for (int tap : c.taps) {
            if (tap > 0) {
                screen->OnBtnRight(nullptr);
            } else {
                screen->OnBtnLeft(nullptr);
            }
        }
        EXPECT_EQ(screen->GetPageCount(), c.pages);
        EXPECT_EQ(screen->GetPage(), c.page);
        EXPECT_EQ(textOf(screen->mLabRightNum), std::to_string(c.pages));
        // A case without arrow calls checks its page through GetPage() alone; the current-page
        // label is compared only after at least one call.
        if (!c.taps.empty()) {
            EXPECT_EQ(textOf(screen->mLabLeftNum), std::to_string(c.page));
        }
        EXPECT_EQ(cellsShown(screen), c.cells);
        EXPECT_EQ(screen->mBtnLeft->isEnabled(), c.left);
        EXPECT_EQ(screen->mBtnRight->isEnabled(), c.right);
        // The shop is removed before the next case changes the goods list, so that no screen built
        // for the old list is left over.
        screen->removeFromParent();
        frame();
    }
}

// Here the arrows are really touched, which also proves that they are wired to the paging handlers
// called directly in the test before.
TEST_F(ShopTest, APageShowsItsEntriesInIdOrderAndTheArrowsPageByTouch) {
    setProducts(shop::Products(8));
    cvStore40Layer* screen = openShop();
    EXPECT_EQ(screen->mCccbdaoju[0]->GetProductId(), 149001);
    EXPECT_EQ(textOf(screen->mCccbdaoju[5]->mLabPrice), "15");
    tapOn(screen->mBtnRight);
    EXPECT_EQ(screen->GetPage(), 2);
    // The second cell of page 2 is entry 6 + 1 = 7 counted from 0, hence id 149001 + 7 = 149008.
    // Two of the eight goods are left for this page, so four cells are hidden.
    EXPECT_EQ(screen->mCccbdaoju[1]->GetProductId(), 149008);
    EXPECT_EQ(cellsShown(screen), (std::vector<bool>{true, true, false, false, false, false}));
    tapOn(screen->mBtnLeft);
    EXPECT_EQ(screen->GetPage(), 1);
}

TEST_F(ShopTest, TheTabsShowTheirContent) {
    cvStore40Layer* screen = openShop();
    // The button of the open tab is the disabled one. The shop opens on the goods tab, so
    // mBtnProperty starts disabled and becomes enabled again only when another tab is opened.
    EXPECT_FALSE(screen->mBtnProperty->isEnabled());
    EXPECT_TRUE(screen->mBtnProperty->isSelected());
    EXPECT_FALSE(screen->mBtnGiftBag->isEnabled());
    // Switching swaps two groups: mZhaoHuanNode on one side, the goods scroll together with its
    // page numbers in mNodeNum on the other. The way back is checked too, as a node left visible
    // would lie over the other tab.
    tapOn(screen->mBtnCallUp);
    EXPECT_TRUE(screen->mZhaoHuanNode->isVisible());
    EXPECT_FALSE(screen->mShopScroll->isVisible());
    EXPECT_FALSE(screen->mNodeNum->isVisible());
    EXPECT_FALSE(screen->mBtnCallUp->isEnabled());
    EXPECT_TRUE(screen->mBtnProperty->isEnabled());
    tapOn(screen->mBtnProperty);
    EXPECT_FALSE(screen->mZhaoHuanNode->isVisible());
    EXPECT_TRUE(screen->mShopScroll->isVisible());
    EXPECT_TRUE(screen->mNodeNum->isVisible());
    EXPECT_TRUE(screen->mBtnCallUp->isEnabled());
}

// The label names do not match the player's fields: gold is shown in mTextCopper and money in
// mTextGold. The two amounts differ so that a swap would fail here.
TEST_F(ShopTest, TheCurrenciesAreShown) {
    player->setGold(1234);
    player->setMoney(56);
    cvStore40Layer* screen = openShop();
    EXPECT_EQ(textOf(screen->mTextCopper), "1234");
    EXPECT_EQ(textOf(screen->mTextGold), "56");
}

// --- free draws

struct FreeTime {
    const char* what;
    // Each record is a draw id, the time of the last draw in seconds and the free draws already
    // used. For draw 100 five are allowed, so a used count of 1 must show "4" left and 5 must show
    // "0".
    std::vector<std::vector<long long>> draws;
    bool homeOpen;
    std::string freeCost;
    bool yibanShown;
    // Compared even when yibanShown is false: the hidden label still has to hold the text for 0
    // minutes.
    std::string yiban;
    std::string cishu;
    std::string moneyCost;
    std::string teshu;
    // Expected only when a draw is free and the home screen is open; the same free draw with home
    // closed gives no tip.
    bool tip;
};

// Remaining time is rounded up to whole units: 61 s read as 2 minutes, 5400 s as 2 hours and 30 s
// as 1 hour. A cooldown that has passed reads 0 and does not go negative. Being free needs both a
// passed cooldown and a draw left, which the last case shows with one special draw used.
TEST_F(ShopTest, TheFreeDrawClocksAndPrices) {
    const long long ordinaryCooldown = 10 * 60;
    // 2880 minutes are 172800 s, or 48 hours, which is what a special draw made at kNow has to
    // show.
    const long long specialCooldown = 2880 * 60;
    const std::string one100 = FormatUiTextKey("HOW_MUCH_ONE", {100});
    const std::string one280 = FormatUiTextKey("HOW_MUCH_ONE", {280});
    const std::string free = UiText("CHOU_KA_FREE");
    auto minutes = [](int n) { return FormatUiTextKey("DUOSHAO_FEN_FREE", {n}); };
    auto hours = [](int n) { return FormatUiTextKey("DUOSHAO_FEN_FREE_HOURS", {n}); };
    const long long used = kNow - specialCooldown - 1;  // the special cooldown passed
    const std::vector<FreeTime> cases = {
        {"ordinary free", {{100, 0, 0}, {102, kNow, 0}}, true, free, true, minutes(0), "5", one280, hours(specialCooldown / 3600), true},
        {"ordinary free, home closed", {{100, 0, 0}, {102, kNow, 0}}, false, free, true, minutes(0), "5", one280, hours(48), false},
        {"no free draw left", {{100, 0, 5}, {102, kNow, 0}}, true, one100, false, minutes(0), "0", one280, hours(48), false},
        {"ordinary 61 s away", {{100, kNow - ordinaryCooldown + 61, 1}, {102, kNow, 0}}, true, one100, true, minutes(2), "4",
         one280, hours(48), false},
        {"special 90 min away", {{100, 0, 5}, {102, kNow - specialCooldown + 5400, 0}}, true, one100, false, minutes(0),
         "0", one280, hours(2), false},
        {"special 30 s away", {{100, 0, 5}, {102, kNow - specialCooldown + 30, 0}}, true, one100, false, minutes(0), "0",
         one280, hours(1), false},
        {"special free", {{100, 0, 5}, {102, used, 0}}, true, one100, false, minutes(0), "0", free, hours(0), true},
        {"special passed, none left", {{100, 0, 5}, {102, used, 1}}, true, one100, false, minutes(0), "0", one280, hours(0),
         false},
    };
    for (const FreeTime& c : cases) {
        SCOPED_TRACE(c.what);
        cvBaseMainViewLayer* home = c.homeOpen ? openHome() : nullptr;
        if (c.homeOpen) {
            ASSERT_NE(home, nullptr);
        }
        setDraws(c.draws);
        // This second call names neither 100 nor 102, and the checks below still expect the case's
        // values for them, so it has to add to the records set just before and not replace them.
        setDraws({{101, 0, 0}, {103, 0, 0}});  // the multi draws: prices only
        cvStore40Layer* screen = openShop();
        // Called directly so that the labels can be read at once, without stepping frames until
        // the clock ticks.
        screen->ShowFreeTime();
        EXPECT_EQ(textOf(screen->mLabFreeCost), c.freeCost);
        EXPECT_EQ(screen->mLabYibanFree->isVisible(), c.yibanShown);
        EXPECT_EQ(textOf(screen->mLabYibanFree), c.yiban);
        EXPECT_EQ(textOf(screen->mLabCishu), c.cishu);
        EXPECT_EQ(textOf(screen->mLabMoneyCost), c.moneyCost);
        EXPECT_EQ(textOf(screen->mLabTeshuFree), c.teshu);
        // The multi-draw prices are the same in each case, as neither the cooldown nor the free
        // count of the single draws may change them.
        EXPECT_EQ(textOf(screen->mLabFreeCost1), FormatUiTextKey("HOW_MUCH_WU", {900}));
        EXPECT_EQ(textOf(screen->mLabMoneyCost1), FormatUiTextKey("HOW_MUCH_WU", {2500}));
        EXPECT_EQ(screen->mNodePos->getChildByTag(cvStore40Layer::kTipTag) != nullptr, c.tip);
        // Closes the home screen along with the shop. The second case needs home closed and
        // follows one that opened it.
        kxUIMgr::CloseAllUI();
        frame();
    }
}

// Record 999 belongs to no draw; it must neither stop the clock nor disturb the label of draw 100.
TEST_F(ShopTest, TheClockTicksEverySecondAndRecordsWithoutARowAreSkipped) {
    setDraws({{100, kNow - 10 * 60 + 61, 1}, {999, 0, 0}});
    cvStore40Layer* screen = openShop();
    // A little over one second, so that a one-second tick is sure to have fired before the label
    // is read.
    eng::testing::stepSeconds(1.05);
    EXPECT_EQ(textOf(screen->mLabYibanFree), FormatUiTextKey("DUOSHAO_FEN_FREE", {2}));
    // The last draw was at kNow - 600 + 61, so its 600 s end exactly at kNow + 61. The price turns
    // free at zero seconds left, not one second later, and the open shop notices it on its next
    // tick.
    clock.set(kNow + 61);
    eng::testing::stepSeconds(1.05);
    EXPECT_EQ(textOf(screen->mLabFreeCost), UiText("CHOU_KA_FREE"));
}

// --- draws

TEST_F(ShopTest, TheDrawButtonsSendTheirKindsAndTwoOfThemWaitUnderTheMask) {
    cvStore40Layer* screen = openShop();
    tapOn(screen->mBtnCallUp);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        tapOn(screen->mBtnChouKa[i]);
        const cl::CltLotteryQue draw = nextRequest<cl::CltLotteryQue>(1131);
        EXPECT_EQ(draw.sub_cmd(), 1u);
        EXPECT_EQ(draw.sys_id(), static_cast<uint32_t>(100 + i));
        EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>() != nullptr, i == 0 || i == 2);
        // The mask is taken down by hand because no answer is dispatched here. Left up, it would
        // still be found in the next turn, where the multi draw must show none.
        kxLoadingControl::RemoveMask();
        frame();
    }
}

// This is the button that does raise the mask after a successful send. With a failed send no
// answer would ever come to remove it, so the mask must not appear.
TEST_F(ShopTest, ADrawThatCannotBeSentLeavesNoMask) {
    cvStore40Layer* screen = openShop();
    kxMsgMgr::CreateNewClient();  // not connected
    screen->OnBtnChouKa_1(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
}

// The table id shared by the pets in these tests; only their pet ids tell them apart.
constexpr uint32_t kDrawnPet = 1001;

// The player's new pets, as a pet update brings them.
void givePets(kxPlayer* player, const std::vector<int>& ids) {
    cl::CltPetUpdate update;
    for (int id : ids) {
        cl::CltPet* pet = update.add_clt_pet();
        pet->set_role_id(1);
        pet->set_pet_id(static_cast<uint32_t>(id));
        pet->set_sys_id(kDrawnPet);
    }
    player->ParsePetUpdate(update);
}

std::string infoResult(uint32_t msgCmd, uint32_t subCmd, uint32_t result) {
    cl::CltInfoResult info;
    info.set_msg_cmd(msgCmd);
    info.set_sub_cmd(subCmd);
    info.set_result(result);
    return info.SerializeAsString();
}

// Plays the server's result for a request without sending one. The command pair is first noted as
// sent, then the serialized result goes to the listener as message 1000. A result of 0 is success;
// 1603 is the failure used below.
void dispatchResult(uint32_t msgCmd, uint32_t subCmd, uint32_t result) {
    AwaitedAnswers::Sent(static_cast<int>(msgCmd), static_cast<int>(subCmd));  // the draw it answers
    const std::string body = infoResult(msgCmd, subCmd, result);
    g_MsgListener.OnRecv(1000, body.data(), static_cast<int>(body.size()));
}

// A draw is answered in two stages: replies that only collect pet ids in the open shop, then a
// result that opens the screen for what was collected. One id gives the single screen, while 2 + 3
// = 5 ids from two replies give the multi screen.
TEST_F(ShopTest, TheDrawReplyGathersIdsAndTheResultOpensTheSingleOrTheMultiDrawScreen) {
    struct Case {
        std::vector<std::vector<int>> replies;
        bool single;
        bool multi;
    };
    const std::vector<Case> cases = {
        {{{31}}, true, false},
        {{{41, 42}, {43, 44, 45}}, false, true},  // two replies add up
        {{{}}, false, false},                      // no id: no result screen
    };
    for (const Case& c : cases) {
        cvStore40Layer* screen = openShop();
        std::vector<int> all;
        for (const auto& ids : c.replies) {
            givePets(player, ids);
            kxMainSys::OnResponceDrawPets(static_cast<int>(ids.size()), ids);
            all.insert(all.end(), ids.begin(), ids.end());
        }
        EXPECT_EQ(screen->GetChoukaPetIds(), all);
        // No button was tapped, so the mask a real draw would have raised is made here for the
        // result to remove.
        kxLoadingControl::CreateMask();
        dispatchResult(1131, 1, 0);
        EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
        // The result also uses the ids up. Were they kept, the next draw would add to them and
        // show pets of the earlier one.
        EXPECT_TRUE(screen->GetChoukaPetIds().empty());
        EXPECT_EQ(kxUIMgr::FindUI<cvChouKaLayer>() != nullptr, c.single);
        EXPECT_EQ(kxUIMgr::FindUI<cvChouKa5LianLayer>() != nullptr, c.multi);
        kxUIMgr::CloseAllUI();
        frame();
    }
}

// Removing the mask may not depend on the shop being there to handle the result, or closing the
// shop during a draw would leave the game covered.
TEST_F(ShopTest, TheDrawResultRemovesTheMaskWhateverScreenIsOpen) {
    kxLoadingControl::CreateMask();
    dispatchResult(1131, 1, 0);  // no shop open
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    kxLoadingControl::CreateMask();
    dispatchResult(1131, 1, 1603);  // a failed draw: its text, no mask
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_EQ(lastToast(), UiText("RET_LOTTERY_MONEY_NOT_ENOUGH"));
}

// The armature files are shared by counted use. Closing the result screen gives back its own use
// while the shop keeps one; only when the shop goes as well does the count reach 0 and the file
// get removed.
TEST_F(ShopTest, TheCardArmaturesStayWhileAnyOfTheirScreensIsOpen) {
    const std::string five = cvChouKaScreens::kFiveCardFile;
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    cvStore40Layer* screen = openShop();
    EXPECT_TRUE(armatures->isFileAdded(five));
    givePets(player, {51, 52});
    // Two ids are enough to get the multi-draw screen instead of the single one.
    kxMainSys::OnResponceDrawPets(2, {51, 52});
    dispatchResult(1131, 1, 0);
    cvChouKa5LianLayer* result = kxUIMgr::FindUI<cvChouKa5LianLayer>();
    ASSERT_NE(result, nullptr);
    result->removeFromParent();
    frame();
    EXPECT_TRUE(armatures->isFileAdded(five));  // the shop still uses it
    EXPECT_TRUE(armatures->isFileAdded(cvChouKaScreens::kCardFile));
    screen->removeFromParent();
    frame();
    EXPECT_FALSE(armatures->isFileAdded(five));
    EXPECT_EQ(kxArmatureFileUse::UseCount(five), 0);
}

// --- tutorial

TEST_F(ShopTest, TheTutorialChoosesItsFirstStepByTheRunningTask) {
    struct Case {
        int runningTask;  // 0: none
        int guided;       // the draw button guided after the summon tab (-1: no guide at all)
    };
    const std::vector<Case> cases = {
        {0, -1},       // no tutorial task: no guide
        {108001, 0},   // the first draw: the single ordinary draw
        {108002, 2},   // the second: the single special draw
        {108003, -1},  // both done: no guide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runningTask);
        // The task has to run before the shop opens, since the shop picks its first guide step
        // from it.
        if (c.runningTask != 0) startTutorialTask(c.runningTask);
        cvStore40Layer* screen = openShop();
        eng::testing::stepSeconds(0.05);
        GuideManager* guide = GuideManager::GetInst();
        if (c.guided < 0) {
            EXPECT_EQ(guide->GetGuideTarget(), nullptr);
        } else {
            // The guide moves on by touches on its target: first the summon tab, then the draw
            // button of that task. Tapping the button sends an ordinary request, draw 100 or 102,
            // and leaves no target behind.
            ASSERT_EQ(guide->GetGuideTarget(), screen->mBtnCallUp);
            tapOn(screen->mBtnCallUp);
            EXPECT_TRUE(screen->mZhaoHuanNode->isVisible());
            ASSERT_EQ(guide->GetGuideTarget(), screen->mBtnChouKa[c.guided]);
            tapOn(screen->mBtnChouKa[c.guided]);
            const cl::CltLotteryQue draw = nextRequest<cl::CltLotteryQue>(1131);
            EXPECT_EQ(draw.sys_id(), static_cast<uint32_t>(100 + c.guided));
            EXPECT_EQ(guide->GetGuideTarget(), nullptr);
        }
        kxLoadingControl::RemoveMask();
        kxUIMgr::CloseAllUI();
        // The guide, the process checker and the actor manager are single instances that outlive
        // the screens, so a started task would carry over into the next case. The player was
        // registered with the deleted manager, so a new one is created and added to its successor.
        GuideManager::DeleteInst();
        cvGuideProcessChecker::DeleteInst();
        kxActorMgr::DeleteInst();
        player = kxPlayer::Create();
        kxActorMgr::GetInst()->AddPlayer(player);
        frame();
    }
}

TEST_F(ShopTest, AfterBothDrawsTheTutorialClosesTheShop) {
    startTutorialTask(108003);
    cvStore40Layer* screen = openShop();
    // Enters the closing step directly. It must mark 108002 as finished before the guide points to
    // the close button.
    screen->GuideLoop(1005);
    EXPECT_TRUE(cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(108002));
    ASSERT_EQ(GuideManager::GetInst()->GetGuideTarget(), screen->mBtnClose);
    tapOn(screen->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvStore40Layer>(), nullptr);
    // Closing must also withdraw the shop's registration, or the guide manager would keep an entry
    // for a screen that is gone.
    EXPECT_EQ(GuideManager::GetInst()->GetRegisteredGuide("cvStore40Layer"), nullptr);
}

}  // namespace
