// What becomes of the messages the dispatcher hands on in the running game:
// each reaches the facade, the player's state or the screen that consumes
// it, through the part its consumer registered; without a logged-in player
// the state messages are dropped with a log line.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "battle/view/cvBattleSys.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/testing/LogCapture.h"
#include "flow/GameStage.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"

namespace {

bool dispatch(int id, const google::protobuf::Message& message) {
    const std::string body = message.SerializeAsString();
    return g_MsgListener.OnRecv(id, body.data(), static_cast<int>(body.size()));
}

std::string result(int msgCmd, int subCmd) {
    cl::CltInfoResult info;
    info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
    info.set_sub_cmd(static_cast<uint32_t>(subCmd));
    info.set_result(0);
    return info.SerializeAsString();
}

class ReplyConsumersTest : public GameWithPlayerTest {};

TEST_F(ReplyConsumersTest, EachMessageReachesItsOwner) {
    auto* home = static_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    cl::CltRoleInfo info;
    info.set_name("Lin");
    info.set_role_id(kRoleId);
    cl::CltItem* level = info.mutable_role_attr()->add_attr_list();
    level->set_label(cl::RA_LEVEL);
    level->set_value(3);
    // Each answer comes as the answer to the request the client sent.
    AwaitedAnswers::Sent(1026, 0);
    ASSERT_TRUE(dispatch(1027, info));
    EXPECT_EQ(player->getNickname(), "Lin");
    EXPECT_EQ(player->getLevel(), 3);
    EXPECT_EQ(home->mActorName->getString(), "Lin");  // the home screen redrawn

    cl::CltPetFuseRep fused;
    fused.set_pet_id(77);
    cl::CltEquipmentSmeltingRep smelted;
    smelted.set_equipment_id(78);
    cl::CltSoulJadeSmeltingRep jade;
    jade.set_goods_sys_id(79);
    AwaitedAnswers::Sent(1040, 3);
    AwaitedAnswers::Sent(1082, 3);
    AwaitedAnswers::Sent(1082, 4);
    ASSERT_TRUE(dispatch(1042, fused));
    ASSERT_TRUE(dispatch(1083, smelted));
    ASSERT_TRUE(dispatch(1084, jade));
    EXPECT_EQ(player->getNewPetId(), 77);
    EXPECT_EQ(player->getNewEquipId(), 78);
    EXPECT_EQ(player->getNewHunyuId(), 79);

    cl::CltChapterUpdate chapters;
    cl::ChapterData* chapter = chapters.add_data();
    chapter->set_chapter_id(101);
    chapter->set_stars(2);
    chapter->set_victory_times(1);
    ASSERT_TRUE(dispatch(1060, chapters));
    EXPECT_NE(InstanceSeverData::GetInst()->GetInstDataById(101), nullptr);

    cl::CltGetRoleRep roles;
    roles.add_role_id_list(501);
    roles.add_role_id_list(502);
    AwaitedAnswers::Sent(1022, 0);
    ASSERT_TRUE(dispatch(1023, roles));
    ASSERT_NE(cvLoginSys::mRoleList, nullptr);
    EXPECT_EQ(cvLoginSys::mRoleList->count(), 2u);

    // A bought product refreshes the open shop and its buy dialog.
    auto* shop = dynamic_cast<cvStore40Layer*>(openScreen("cvStore40Layer"));
    auto* dialog = dynamic_cast<cvDaojuBuyTipLayer*>(openScreen("cvDaojuBuyTipLayer"));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(dialog, nullptr);
    shop->mLabRightNum->setString("stale");
    dialog->mLabDayCanBuyNum->setString("stale");
    const std::string bought = result(1121, 1);
    AwaitedAnswers::Sent(1121, 1);
    EXPECT_TRUE(g_MsgListener.OnRecv(1000, bought.data(), static_cast<int>(bought.size())));
    EXPECT_NE(shop->mLabRightNum->getString(), "stale");
    EXPECT_NE(dialog->mLabDayCanBuyNum->getString(), "stale");

    // An accepted stage battle, asked for on the home screen, is entered
    // through the loading stage.
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(frame());
    AwaitedAnswers::Sent(1061, 1);  // the request that this result answers
    const std::string battle = result(1061, 1);
    EXPECT_TRUE(g_MsgListener.OnRecv(1000, battle.data(), static_cast<int>(battle.size())));
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOADING);
}

TEST_F(ReplyConsumersTest, WithoutALoggedInPlayerTheStateMessagesAreDropped) {
    kxActorMgr::GetInst()->CleanupAllPlayers();
    ASSERT_EQ(kxActorMgr::GetInst()->getOwnerPlayer(), nullptr);
    eng::testing::LogCapture log;
    cl::CltPetFuseRep fused;
    fused.set_pet_id(77);
    AwaitedAnswers::Sent(1040, 3);  // a fusion
    EXPECT_TRUE(dispatch(1042, fused));
    EXPECT_TRUE(dispatch(1080, cl::CltGoodsUpdate()));
    EXPECT_TRUE(log.contains("no role is logged in; ShowNewPetXJ dropped"));
    EXPECT_TRUE(log.contains("no role is logged in; ParseBagGoods dropped"));
}

}  // namespace
