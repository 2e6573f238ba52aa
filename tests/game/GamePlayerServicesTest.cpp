// What the player's state asks of the game: the screens it refreshes when
// they are open (and only then), the analytics report, the selected role,
// and the stamina-recovery request that reaches a real server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/AnalyticsKit.h"
#include "GameFixture.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "core/entity/cvBag.h"
#include "core/entity/cvCommonTipsCtrller.h"
#include "core/entity/cvGoodsItem.h"
#include "core/entity/cvTimerController.h"
#include "core/entity/kxLottery.h"
#include "core/entity/kxPlayer.h"
#include "core/entity/kxTask.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Armature.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/testing/ManualClock.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/bag/cvBagLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cards/cvCardLineLayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace {

class GamePlayerServicesTest : public GameWithPlayerTest {
protected:
    static eng::Node* open(const char* className) { return openScreen(className); }

    // Connected to the peer, with a recovery due: stamina 3 of 10, the last
    // recovery 60 s before the server's time (the clock at 1700000000 plus a
    // 40-second offset); the timer starts and the clock moves on a second.
    void makeRecoveryDue(testpeer::GameServerPeer& peer, eng::testing::ManualClock& clock) {
        cvLoginSys::Xctiem = 40;
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
        ASSERT_TRUE(peer.waitForConnections(1));
        player->setStamina(3);
        player->setMaxStamina(10);
        player->setTiliUpdataTime(1700000000 + 40 - 60);
        player->StartTimer();
        clock.set(1700000001);
    }
    // The server time a stamina-recovery request carries (its one item).
    static uint32_t recoveryTime(const testpeer::Frame& sent) {
        EXPECT_EQ(sent.msgCmd, 1032u);
        cl::CltAttrModifyQue request;
        EXPECT_TRUE(request.ParseFromString(sent.body));
        EXPECT_EQ(request.sub_cmd(), cl::RA_MODIFY_SUB_CMD_TIME_LIFE);
        EXPECT_EQ(request.ra_list_size(), 1);
        return request.ra_list_size() == 1 && request.ra_list(0).label() == 0 ? request.ra_list(0).value() : 0;
    }
};

TEST_F(GamePlayerServicesTest, TheRecordsRefreshTheScreensThatAreOpen) {
    // The timer's tick runs the open arena's cooldown clock.
    cvPvpLayer* arena = static_cast<cvPvpLayer*>(open("cvPvpLayer"));
    ASSERT_NE(arena, nullptr);
    arena->mLabTime->setString("--:--");
    player->GetTimerController()->TimerDealer(1700000000);
    EXPECT_EQ(arena->mLabTime->getString(), "00:00");
    kxUIMgr::CloseAllUI();

    // A goods update reloads the open first-generation bag.
    cvBagLayer* firstBag = static_cast<cvBagLayer*>(open("cvBagLayer"));
    ASSERT_EQ(firstBag->GetGoodsTableView()->numberOfCells(), 0u);
    cl::CltGoodsUpdate arrival;
    cl::GoodsData* potion = arrival.add_goods_data();
    potion->set_id(78);
    potion->set_sys_id(3001);
    potion->set_repeat_num(1);
    player->ParseBagGoods(arrival);
    EXPECT_EQ(firstBag->GetGoodsTableView()->numberOfCells(), 1u);
    kxUIMgr::CloseAllUI();

    cvBag40Layer* bag = static_cast<cvBag40Layer*>(open("cvBag40Layer"));
    // A new fragment puts the tip on the fragment tab of the open bag.
    cl::CltGoodsUpdate goods;
    cl::GoodsData* fragment = goods.add_goods_data();
    fragment->set_id(77);
    fragment->set_sys_id(3101);
    fragment->set_repeat_num(2);
    player->ParseBagGoods(goods);
    player->GetCommonTipsCtrller()->CheckStoreWatch();
    eng::Node* holder = bag->mNodeCommonTips->getChildByTag(cvBag40Layer::TipHolderTagOfMode(2));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    cl::CltCombineRep reply;
    cl::CltItem* item = reply.add_combine_item();
    item->set_label(2);
    item->set_value(4003);
    player->ParseFYSCombine(reply);
    EXPECT_EQ(bag->GetHechengKind(), 2);
    EXPECT_EQ(bag->GetHechengId(), 4003);
}

// The player's records reach the open home screen and its town: the bag-full
// mark, the store-room and spirit-hall tips, the task tip and, with the
// timer's server time, the activity and free-draw tips.
TEST_F(GamePlayerServicesTest, TheRecordsRefreshTheOpenHomeScreenAndItsTown) {
    kxTask* main = kxTask::Create();
    main->setTaskId(10000);  // a main task of the bundled table
    main->setTaskState(3);
    main->LoadTaskLocalData();
    player->AddTask(main);
    kxLottery* draw = kxLottery::Create();
    draw->setSysId(100);  // the ordinary single draw: free once its cooldown has passed
    player->addChouKaArray(draw);
    for (int i = 0; i < 200; ++i) player->GetBag()->GetGoodsArray()->addObject(cvGoodsItem::Create());

    // Closed: nothing to refresh.
    player->ParseBagEquipments(cl::CltEquipmentUpdate());
    player->GetTimerController()->TimerDealer(1700000000);

    auto* home = static_cast<cvBaseMainViewLayer*>(kxMainSys::CreateUI());
    ASSERT_NE(home, nullptr);
    cvMainScrollLayer* town = home->GetTown();
    ASSERT_NE(town, nullptr);
    town->mSprBagFull->setVisible(false);
    player->ParseBagEquipments(cl::CltEquipmentUpdate());
    EXPECT_TRUE(town->mSprBagFull->isVisible());

    home->SetStoreTipsTag(true);
    home->SetShlinggeTipsTag(true);
    player->GetCommonTipsCtrller()->CheckStoreFull();  // nothing new in the bag
    player->GetCommonTipsCtrller()->CheckShilinggeTips();  // no pet below the player's level
    EXPECT_EQ(town->mNodeStoreTips->getChildrenCount(), 0u);
    EXPECT_EQ(town->mNodeShilinggeTips->getChildrenCount(), 0u);

    home->GetTaskTip()->setVisible(false);
    kxTask::Create()->UpdateData(kxTask::Create());
    EXPECT_TRUE(home->GetTaskTip()->isVisible());

    player->GetTimerController()->TimerDealer(1700000000);  // never a tribute yet; the draw is free
    EXPECT_NE(home->mBtnBonus->getChildByTag(cvBaseMainViewLayer::kTipTag), nullptr);
    EXPECT_NE(home->mBtnStore->getChildByTag(cvBaseMainViewLayer::kTipTag), nullptr);
}

// A pet update message refreshes the open card detail screen, keeping the
// chosen skill slot, unless the player's pet-update state holds it back.
TEST_F(GamePlayerServicesTest, APetUpdateRefreshesTheOpenCardDetailScreen) {
    auto update = [](int level) {
        cl::CltPetUpdate message;
        cl::CltPet* pet = message.add_clt_pet();
        pet->set_role_id(321);
        pet->set_pet_id(7);
        pet->set_sys_id(1001);
        pet->add_sys_skillid(2001);
        pet->add_sys_skillid(2007);
        cl::CltItem* attr = pet->add_attr_list();
        attr->set_label(14);
        attr->set_value(static_cast<uint32_t>(level));
        return message;
    };
    player->ParsePetUpdate(update(3));  // no screen open
    auto* screen = dynamic_cast<cvCardInfoMainLayer*>(
        kxUIMgr::CreateUI("data/ccb/chongwu/kapai/pet_main.ccbi", kxUIMgr::LAYOUT_CENTER));
    ASSERT_NE(screen, nullptr);
    screen->SetLineDataShow(CardIndoObject::createFromPet(player->GetPetById(7)));
    screen->ShowSkill(1);
    ASSERT_EQ(screen->mCarNode->mTextLv->getString(), "3");
    player->ParsePetUpdate(update(9));
    EXPECT_EQ(screen->mCarNode->mTextLv->getString(), "9");
    EXPECT_EQ(screen->GetShownSkill(), 1);
    player->setCurrentPetUpdateSate(1);
    player->ParsePetUpdate(update(12));
    EXPECT_EQ(screen->mCarNode->mTextLv->getString(), "9");
}

TEST_F(GamePlayerServicesTest, CurrenciesAreReportedAndTheSelectedRoleIsThePlayers) {
    EXPECT_EQ(player->getRoleId(), 321);
    EXPECT_EQ(player->getActorId(), 321);
    cl::CltAttrUpdate update;
    for (uint32_t label : {6u, 13u, 1u}) {
        cl::CltItem* attr = update.add_attr_list();
        attr->set_label(label);
        attr->set_value(10);
    }
    platform::AnalyticsKit::Reset();
    player->ParseAttrUpdate(update);
    int coinReports = 0;
    for (const std::string& call : platform::AnalyticsKit::Calls()) coinReports += call.rfind("coin.setCoinNum(", 0) == 0;
    EXPECT_EQ(coinReports, 2);
}

TEST_F(GamePlayerServicesTest, TheTimerAsksTheServerToRecoverStamina) {
    eng::testing::ManualClock clock(1700000000);
    testpeer::GameServerPeer peer;
    ASSERT_NO_FATAL_FAILURE(makeRecoveryDue(peer, clock));
    for (int i = 0; i < 46; ++i) frame();
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(recoveryTime(peer.frames()[0]), 1700000041u);
    kxMsgMgr::CreateNewClient();
}

// The server refuses the recovery: the timer is free again, and asks once more
// one interval after the refused request, not on every tick before it.
TEST_F(GamePlayerServicesTest, ARefusedStaminaRecoveryIsAskedAgainAtTheNextInterval) {
    eng::testing::ManualClock clock(1700000000);
    testpeer::GameServerPeer peer;
    cl::CltInfoResult refusal;
    refusal.set_msg_cmd(1032);
    refusal.set_sub_cmd(cl::RA_MODIFY_SUB_CMD_TIME_LIFE);
    refusal.set_result(353);
    peer.answer(1032, testpeer::encodeFrame(1000, refusal.SerializeAsString()));
    ASSERT_NO_FATAL_FAILURE(makeRecoveryDue(peer, clock));
    for (int i = 0; i < 46; ++i) frame();
    ASSERT_TRUE(peer.waitForFrames(1));
    cvTimerController* timer = player->GetTimerController();
    for (int i = 0; i < 2000 && !timer->GetRecoverFlag(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    ASSERT_TRUE(timer->GetRecoverFlag()) << "the refusal frees the timer";

    clock.set(1700000001 + 59);  // 59 s after the refused request
    for (int i = 0; i < 46 * 2; ++i) frame();
    EXPECT_FALSE(peer.waitForFrames(2, std::chrono::milliseconds(200)));
    clock.set(1700000001 + 60);
    for (int i = 0; i < 46; ++i) frame();
    ASSERT_TRUE(peer.waitForFrames(2));
    EXPECT_EQ(recoveryTime(peer.frames()[1]), 1700000101u);
    kxMsgMgr::CreateNewClient();
}

}  // namespace
