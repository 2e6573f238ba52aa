// The main-scene facade's responses that redraw the cultivation, player
// information, merchant, buy dialog and market screens in the running game:
// each reaches its screen when it is open, directly and through the generic
// result, and opens nothing when it is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/kxMainSys.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "screens/cultivation/cvPersonInfoLayer.h"
#include "screens/cultivation/cvPersonXiulianLayer.h"
#include "screens/cultivation/cvXiulianItemLayer.h"
#include "screens/market/cvStockLayer.h"
#include "screens/merchant/cvMysteriousBusinessmanLayer.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "screens/merchant/cvMysteriousLineLayer.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

using M = kxMainSys;

// One response, the generic result that leads to it, the screen it redraws,
// what to change in the player before it, and what the screen shows after it.
struct Route {
    // The message and sub command are used in the trace of both tests, but only the generic-result
    // test sends them; the direct test calls `respond` without them.
    int msgCmd;
    int subCmd;
    std::function<void()> respond;
    // The class name opens and finds the screen, and the casts in `change` and `redrawn` rely on
    // it: a row whose name and cast differ would read the wrong type.
    const char* screen;
    // Runs while the screen is open and must not redraw it by itself, or the check before the
    // response fails. It is given the screen too, for a row whose change is to the screen and not
    // to the player.
    std::function<void(kxPlayer*, eng::Node*)> change;
    std::function<bool(eng::Node*)> redrawn;
};

// A missing label gives a text that no row expects, so the check fails instead of reading through
// null.
std::string label(const eng::Label* l) { return l ? l->getString() : "(none)"; }

// The entry id is what the offer is later looked up by, and the product id names the bundled
// product behind it.
void giveOffer(kxPlayer* player, int entryId, int productId) {
    cl::CltOtherProductUpdate update;
    cl::OtherProductData* data = update.add_data();
    data->set_id(static_cast<uint32_t>(entryId));
    data->set_sys_id(static_cast<uint32_t>(productId));
    data->set_buys(0);
    player->ParseCltMysteriousProductUpdate(update);
}

// The id is captured by value because the returned check outlives this call. A first cell without
// an entry counts as not redrawn.
std::function<bool(eng::Node*)> merchantShowsOffer(int entryId) {
    return [entryId](eng::Node* screen) {
        auto* merchant = static_cast<cvMysteriousBusinessmanLayer*>(screen);
        const MysteriousManInfo* shown = merchant->GetCell(0)->GetEntry();
        return shown && shown->getMysteryGoodsId() == entryId;
    };
}

std::vector<Route> routes() {
    // The shop's listing brings a new offer (of a bundled merchant product).
    const auto merchantChange = [](int entryId) {
        // The player is kept from row to row, so each merchant row brings its own id (77, 78, 79).
        // With a shared id, the screen could already show the expected offer when it opens, before
        // the response.
        return [entryId](kxPlayer* player, eng::Node*) {
            player->ExpectMysteriousListing(1);
            giveOffer(player, entryId, 4);
        };
    };
    // Each row's new value differs from what the screen shows on opening: skill level 4, for
    // example, against the 2 given in SetUp. Two rows share 1032/1 because that one response
    // serves two screens, tested one at a time.
    return {
        {1032, 1, M::UpdateRoleInfo, "cvPersonInfoLayer", [](kxPlayer* p, eng::Node*) { p->setNickname("Bea"); },
         [](eng::Node* s) { return label(static_cast<cvPersonInfoLayer*>(s)->mLabPlayerName) == "Bea"; }},
        {1032, 1, M::UpdateRoleInfo, "cvStockLayer", [](kxPlayer* p, eng::Node*) { p->setGold(4321); },
         [](eng::Node* s) { return label(static_cast<cvStockLayer*>(s)->mTextMoney) == "4321"; }},
        {1032, 3, M::OnResponceRecoverTili, "cvPersonInfoLayer",
         [](kxPlayer*, eng::Node* s) {
             // Nothing in the player changes here: the screen's timer is stopped, so that only the
             // response can have started it again.
             s->unschedule(eng::scheduleSelector(&cvPersonInfoLayer::OnScheduleTime));
         },
         [](eng::Node* s) {
             return eng::Director::getInstance()->getScheduler()->isScheduled(
                 eng::scheduleSelector(&cvPersonInfoLayer::OnScheduleTime), s);
         }},
        {1121, 2, M::OnResponceMysteriousBuy, "cvMysteriousBusinessmanLayer", merchantChange(77),
         merchantShowsOffer(77)},
        {1121, 3, M::OnResponceMysteriousRefresh, "cvMysteriousBusinessmanLayer", merchantChange(78),
         merchantShowsOffer(78)},
        {1121, 4, M::OnResponceMysteriousAutoRefresh, "cvMysteriousBusinessmanLayer", merchantChange(79),
         merchantShowsOffer(79)},
        {1181, 1, M::OnResponceXiulianJD, "cvPersonXiulianLayer",
         [](kxPlayer* p, eng::Node*) { p->GetSkillByType(1)->setSkillCurLV(4); },
         [](eng::Node* s) { return label(static_cast<cvPersonXiulianLayer*>(s)->GetIcon(0)->mLabLv) == "4"; }},
        {1181, 2, M::OnResponceXiulianXD, "cvPersonXiulianLayer", [](kxPlayer* p, eng::Node*) { p->setXiulianPoint(88); },
         [](eng::Node* s) { return label(static_cast<cvPersonXiulianLayer*>(s)->mLabxiulianPoint) == "88"; }},
    };
}

class GrowthScreenResponsesTest : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        // The first step of a route expects its screen to be closed, so nothing may be left open
        // from the start.
        kxUIMgr::CloseAllUI();
        // Skill type 1 must exist before the 1181/1 row, which fetches it from the player and sets
        // its level.
        cl::CltRoleSkillUpdate skills;
        cl::CltRoleSkillData* life = skills.add_data();
        life->set_sys_id(1);
        life->set_type(1);
        life->set_cur_level(2);
        life->set_effect(0);
        life->set_open_flag(1);
        player->ParseCltRoleSkillUpdate(skills);
    }
    // Calls `respond` twice, first with the screen closed and then with it open, so it must be
    // repeatable. A failed ASSERT leaves only this function, and the calling loop goes on to the
    // next route.
    void expectRoute(const Route& route, const std::function<void()>& respond) {
        respond();
        EXPECT_EQ(findScreen(route.screen), nullptr) << "a closed screen stays closed";
        eng::Node* screen = openScreen(route.screen);
        ASSERT_NE(screen, nullptr);
        // The change comes after the opening; made earlier, it would be shown by the opening
        // itself and prove nothing about the response.
        route.change(player, screen);
        EXPECT_FALSE(route.redrawn(screen)) << "not before the response";
        respond();
        EXPECT_TRUE(route.redrawn(screen));
        // Three merchant rows in a row use the same screen, so one left open would fail the next
        // row's closed check.
        kxUIMgr::CloseAllUI();
        kxLoadingControl::RemoveMask();
    }
};

TEST_F(GrowthScreenResponsesTest, EachResponseRedrawsItsOpenScreen) {
    for (const Route& route : routes()) {
        SCOPED_TRACE(std::string(route.screen) + " after " + std::to_string(route.msgCmd) + "/" +
                     std::to_string(route.subCmd));
        expectRoute(route, route.respond);
    }
}

TEST_F(GrowthScreenResponsesTest, EachGenericResultReachesItsOpenScreen) {
    for (const Route& route : routes()) {
        SCOPED_TRACE(std::string(route.screen) + " after the result of " + std::to_string(route.msgCmd) + "/" +
                     std::to_string(route.subCmd));
        cl::CltInfoResult info;
        info.set_msg_cmd(static_cast<uint32_t>(route.msgCmd));
        info.set_sub_cmd(static_cast<uint32_t>(route.subCmd));
        info.set_result(0);
        info.set_append1(0);
        const std::string body = info.SerializeAsString();
        expectRoute(route, [&body, &route] {
            // Registered inside the lambda because each of its two runs delivers a result, and
            // each result needs a waiting request of its own.
            AwaitedAnswers::Sent(route.msgCmd, route.subCmd);  // the request it answers
            // The serialized body is handed straight to the listener, so the route is tested
            // without a connection.
            EXPECT_TRUE(g_MsgListener.OnRecv(1000, body.data(), static_cast<int>(body.size())));
        });
    }
}

TEST_F(GrowthScreenResponsesTest, ABuyReplyClosesTheBuyDialogAndAMarketUpdateRefreshesTheMarket) {
    // The offer must be in the player first, as the dialog is opened on the entry looked up by id
    // 5.
    giveOffer(player, 5, 4);
    ASSERT_NE(cvMysteriousBuyLayer::Open(player->GetMysteriousGoodsById(5), CUR_TYPE_MYSTERIOUS), nullptr);
    kxMainSys::OnResponceMysteriousBuy();
    EXPECT_EQ(findScreen("cvMysteriousBuyLayer"), nullptr);

    auto* market = static_cast<cvStockLayer*>(openScreen("cvStockLayer"));
    ASSERT_NE(market, nullptr);
    // The filter is set before any market line has come, so the list starts empty and the later
    // count of 1 can only come from the update.
    market->UpdateFilter(1);
    EXPECT_EQ(market->getCurEquipList()->count(), 0u);
    cl::CltTradeMarketUpdate update;
    cl::CltTradeMarket* line = update.add_list();
    // The tag has to match the filter chosen above, or the line would be left out and the count
    // stay 0.
    line->set_id(1);  // a bundled market entry of tag 1
    line->set_buy(700);
    line->set_sell(900);
    line->set_stop(0);
    // The refresh takes no data of its own, so the line has to be in the player before it is
    // called.
    player->ParseCltTradeMarketUpdate(update);
    kxMainSys::RefreshStock();
    EXPECT_EQ(market->getCurEquipList()->count(), 1u);
}

}  // namespace
