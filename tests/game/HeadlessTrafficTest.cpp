// The headless player's count of requests waiting for their answers, against
// a loopback peer: a generic result answers the request whose id it names
// and no other, and a closed connection leaves no request waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "HeadlessTraffic.h"
#include "engine/testing/LogCapture.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltInfoResult.pb.h"

namespace {

class HeadlessTrafficTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());
        traffic.Watch(&frames);
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
        ASSERT_TRUE(peer.waitForConnections(1));
    }
    void TearDown() override {
        traffic.Stop();
        GameTest::TearDown();
    }
    // A request for the summary of a role (1030): its result routes to nothing.
    static void ask() {
        Packet packet;
        ASSERT_TRUE(MessageBuilder::OnRequestCltUserSimpleQue(&packet, 321));
        ASSERT_TRUE(kxMsgMgr::SendPacket(&packet));
    }
    static std::string result(int msgCmd) {
        cl::CltInfoResult info;
        info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
        info.set_result(0);
        return testpeer::encodeFrame(PACKET_ID_INFO_RESULT, info.SerializeAsString());
    }
    size_t received(int msgCmd) const {
        size_t count = 0;
        const std::string part = "received " + std::to_string(msgCmd) + " ";
        for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    eng::testing::LogCapture log;
    testpeer::GameServerPeer peer;
    std::vector<std::string> lines;
    HeadlessTraffic traffic{[this](const std::string& line) { lines.push_back(line); }};
    unsigned long frames = 0;
};

TEST_F(HeadlessTrafficTest, AResultAnswersTheRequestItNamesOnly) {
    ask();
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(traffic.Outstanding(), 1);
    peer.send(result(PACKET_ID_FRIEND_QUE) + result(1200));  // a friend request, the market
    ASSERT_TRUE(framesUntil([this] { return received(PACKET_ID_INFO_RESULT) == 2; }));
    EXPECT_EQ(traffic.Outstanding(), 1) << "results for other requests";
    peer.send(result(PACKET_ID_USER_SIMPLE_QUE));
    ASSERT_TRUE(framesUntil([this] { return received(PACKET_ID_INFO_RESULT) == 3; }));
    EXPECT_EQ(traffic.Outstanding(), 0);
    peer.send(result(PACKET_ID_USER_SIMPLE_QUE));  // one result too many answers nothing later
    ASSERT_TRUE(framesUntil([this] { return received(PACKET_ID_INFO_RESULT) == 4; }));
    ask();
    EXPECT_EQ(traffic.Outstanding(), 1);
}

TEST_F(HeadlessTrafficTest, AClosedConnectionLeavesNoRequestWaiting) {
    ask();
    ask();
    ASSERT_TRUE(peer.waitForFrames(2));
    EXPECT_EQ(traffic.Outstanding(), 2);
    peer.closeConnection();
    ASSERT_TRUE(framesUntil([] { return !kxMsgMgr::IsServerConect(); }));
    EXPECT_EQ(traffic.Outstanding(), 0);
    // A new connection counts afresh.
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(2));
    ask();
    EXPECT_EQ(traffic.Outstanding(), 1);
}

}  // namespace
