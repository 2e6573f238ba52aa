// Answers a server sends beside the ones the client asked for, on a real
// peer on 127.0.0.1: a login reply while only the registration waits does
// not derail the quick start's login road, and copies of a draw's reply
// count once, so one free draw shows one card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/config/GameStore.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/testing/LogCapture.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltLottery.pb.h"
#include "screens/spirit/cvChouKa5LianLayer.h"
#include "screens/spirit/cvChouKaLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

std::string loginReply(uint32_t cltId, uint32_t svrTime, uint32_t ranKey) {
    cl::CltAskLoginRep reply;
    reply.set_clt_id(cltId);
    reply.set_clt_state(1);
    reply.set_svr_time(svrTime);
    reply.set_ran_key(ranKey);
    reply.set_version(1);
    return testpeer::encodeFrame(PACKET_ID_ASK_LOGIN_REP, reply.SerializeAsString());
}

std::vector<uint32_t> requestsSeen(const testpeer::GameServerPeer& peer) {
    std::vector<uint32_t> ids;
    for (const testpeer::Frame& f : peer.frames()) {
        if (f.msgCmd != PACKET_ID_HEARTBEAT) ids.push_back(f.msgCmd);
    }
    return ids;
}

class StrayLoginReplyTest : public GameAtLoginTest {
protected:
    eng::testing::LogCapture log;
};

// The server's login reply (fields 7, 1, 1000, 5, 1) while only the quick
// start's registration waits: it is dropped, nothing of it is kept, and the
// registration's own result goes on with the login it asks for.
TEST_F(StrayLoginReplyTest, ALoginReplyWhileOnlyTheRegistrationWaitsIsDropped) {
    const std::string stray = loginReply(7, 1000, 5);
    ASSERT_EQ(stray.size(), 27u);
    peer.answer(PACKET_ID_REGISTER_QUE, stray + resultFrame(PACKET_ID_REGISTER_QUE, 0, 0));
    peer.answer(PACKET_ID_ASK_LOGIN_QUE, loginReply(9, 2000, 11) + resultFrame(PACKET_ID_ASK_LOGIN_QUE, 0, 0));
    GameStore::GetInst()->setOneKeyUsername(std::string());
    GameStore::GetInst()->setOneKeyPassword(std::string());
    cvLoginSys::DoQuitStart();
    ASSERT_TRUE(framesUntil([&] { return requestsSeen(peer).size() >= 3; }));
    EXPECT_EQ(requestsSeen(peer), (std::vector<uint32_t>{PACKET_ID_REGISTER_QUE, PACKET_ID_ASK_LOGIN_QUE,
                                                         PACKET_ID_GET_ROLE_QUE}))
        << "the login before the role list";
    EXPECT_EQ(log.count("[WARN] network: a CltAskLoginRep (1021) for the CltAskLoginQue (1020, any sub_cmd) came but "
                        "no such request waits for it; dropped"),
              1u);
    EXPECT_EQ(cvLoginSys::mClt_id, 9) << "the login's own reply, not the stray's";
    EXPECT_EQ(cvLoginSys::mRan_key, 11);
    EXPECT_EQ(cvLoginSys::mSvr_time, 2000);
    EXPECT_TRUE(kxMsgMgr::GetInst()->getOpenSocketAlive());
}

class DrawCopiesTest : public GameWithPlayerTest {
protected:
    eng::testing::LogCapture log;
    testpeer::GameServerPeer peer;
};

// Five copies of the draw's reply before its result: the first is the
// answer, the others are dropped, and the one free draw shows one card.
TEST_F(DrawCopiesTest, CopiesOfADrawsReplyCountOnce) {
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));
    ASSERT_NE(openScreen("cvStore40Layer"), nullptr);
    std::string copies;
    for (uint32_t pet = 7; pet < 12; ++pet) {
        cl::CltDrawPetRep drawn;
        drawn.set_nums(1);
        drawn.add_pet_id(pet);
        copies += testpeer::encodeFrame(PACKET_ID_DRAW_PET_REP, drawn.SerializeAsString());
    }
    peer.answer(PACKET_ID_LOTTERY_QUE, copies + resultFrame(PACKET_ID_LOTTERY_QUE, 1, 0));
    ASSERT_TRUE(kxMainSys::OnRequestLottery(100));
    kxLoadingControl::CreateMask();
    ASSERT_TRUE(framesUntil([] { return kxUIMgr::FindUI<cvChouKaLayer>() != nullptr; }));
    // The card shown is the first reply's pet (one the test's player lacks).
    EXPECT_TRUE(log.contains("the drawn pet 7 is not among the player's pets"));
    EXPECT_FALSE(log.contains("the drawn pet 8 "));
    EXPECT_EQ(kxUIMgr::FindUI<cvChouKa5LianLayer>(), nullptr);
    EXPECT_EQ(log.count("[WARN] network: a CltDrawPetRep (1132) for the CltLotteryQue (1131, any sub_cmd) came but no "
                        "such request waits for it; dropped"),
              4u);
    EXPECT_FALSE(kxLoadingControl::IsShown());
}

}  // namespace
