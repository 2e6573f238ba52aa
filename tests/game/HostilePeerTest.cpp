// A server that floods the running game, on a real peer on 127.0.0.1: a
// burst of 200 000 failure results is handled in a few frames, with a few
// toasts on screen however many arrive, while the frames and the heartbeat
// go on; a stream the game does not take off its receive queue fills the
// queue to its bound, and then the connection closes and the game goes back
// to the login stage.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "GameFixture.h"
#include "engine/testing/LogCapture.h"
#include "flow/GameStage.h"
#include "network/MessageProcessor.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltInfoResult.pb.h"
#include "ui/kxUIMgr.h"

namespace {

class HostilePeerTest : public GameWithPlayerTest {
protected:
    void TearDown() override {
        kxMsgMgr::SetTrafficWatcher(nullptr);
        MessageProcessor::SetLimit(0);
        GameWithPlayerTest::TearDown();
    }
    void connect() {
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
        ASSERT_TRUE(peer.waitForConnections(1));
    }
    size_t heartbeats() const {
        size_t count = 0;
        for (const testpeer::Frame& f : peer.frames()) count += f.msgCmd == PACKET_ID_HEARTBEAT ? 1 : 0;
        return count;
    }

    eng::testing::LogCapture log;  // 200 000 error lines stay out of the test's output
    testpeer::GameServerPeer peer;
};

TEST_F(HostilePeerTest, ABurstOfFailureResultsIsHandledInAFewFramesWithAFewToasts) {
    constexpr int kResults = 200000;
    // Frames are bounded, not timed: each gives the network a millisecond.
    constexpr int kMostFrames = 3000;
    connect();
    kxMsgMgr::OnOpenSocketAlive(true);
    kxMsgMgr::GetInst()->setSockAliveTime(100);  // a heartbeat every fifth frame
    int handled = 0;
    kxMsgMgr::SetTrafficWatcher([&handled](bool outgoing, int msgCmd, int) {
        if (!outgoing && msgCmd == PACKET_ID_INFO_RESULT) ++handled;
    });
    // Most are the result of an unknown request with code 1 (body 08 f9 07 10
    // 01); every eighth has a code of its own, so that a frame has several texts.
    const int codes[] = {2, 3, 4, 10, 101, 102, 103};
    std::string burst;
    for (int i = 0; i < kResults; ++i) {
        cl::CltInfoResult result;
        result.set_msg_cmd(1017);
        result.set_result(static_cast<uint32_t>(i % 8 == 7 ? codes[(i / 8) % 7] : 1));
        burst += testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString());
    }
    ASSERT_EQ(burst.substr(16, 5), std::string("\x08\xf9\x07\x10\x01", 5));
    peer.send(burst);

    int frames = 0;
    size_t mostToasts = 0;
    size_t mostChildren = 0;
    while (handled < kResults && frames < kMostFrames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(frame());
        ++frames;
        mostToasts = std::max(mostToasts, toasts().size());
        mostChildren = std::max<size_t>(mostChildren, kxUIMgr::GetUILayer()->getChildrenCount());
    }
    EXPECT_EQ(handled, kResults) << "after " << frames << " frames";
    EXPECT_EQ(log.count("ERROE CODE[msg_cmd:1017 result:"), static_cast<size_t>(kResults));
    // A toast lasts a second (46 frames); a frame starts at most four.
    const size_t toastsAtMost = 46 * kxUIMgr::kMaxToastsPerFrame;
    EXPECT_GT(mostToasts, 1u);
    EXPECT_LE(mostToasts, toastsAtMost);
    EXPECT_LE(mostChildren, toastsAtMost + 10);
    // The frames went on: a second later the toasts are gone, and the
    // heartbeat has left every fifth frame meanwhile.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(frame());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    ASSERT_TRUE(peer.waitForFrames(static_cast<size_t>((frames + 50) / 5 - 1)));
    EXPECT_GE(heartbeats(), static_cast<size_t>((frames + 50) / 5 - 1));
}

TEST_F(HostilePeerTest, AFloodFillsTheReceiveQueueToItsBoundThenTheConnectionClosesAndTheGameLogsIn) {
    constexpr size_t kLimit = 1 << 20;
    constexpr size_t kBody = 1024;
    MessageProcessor::SetLimit(kLimit);
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    connect();
    // Four times the bound of 1 KiB frames of an id nothing handles, while
    // no frame runs to take them off the queue.
    const std::string frameBytes = testpeer::encodeFrame(1355, std::string(kBody, 'x'));
    std::string flood;
    for (size_t sent = 0; sent < 4 * kLimit; sent += frameBytes.size()) flood += frameBytes;
    peer.send(flood);
    ASSERT_TRUE(peer.waitForDisconnects(1));
    const MessageProcessor::Held held = MessageProcessor::Queued();
    EXPECT_LE(held.bytes, kLimit);
    EXPECT_GT(held.bytes, kLimit - (kBody + MessageProcessor::kMessageOverhead));
    EXPECT_EQ(held.bytes, held.messages * (kBody + MessageProcessor::kMessageOverhead));
    EXPECT_EQ(log.count("the receive queue is full"), 1u);
    EXPECT_TRUE(log.contains("closing the connection"));
    // The peer may see the close before the main thread hears of it: frames
    // run (bounded, each giving the network a millisecond) until the close
    // notice has sent the game back to the login stage.
    constexpr int kMostFrames = 3000;
    int frames = 0;
    while (!GameWorld::IsBeInStage(GAME_STAGE_LOGIN) && frames < kMostFrames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(frame());
        ++frames;
    }
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN)) << "after " << frames << " frames";
    EXPECT_FALSE(kxMsgMgr::IsServerConect());
    EXPECT_EQ(MessageProcessor::Queued().messages, 0u);
}

TEST_F(HostilePeerTest, TheReceiveQueuesBoundIsASettingWithAGenerousDefault) {
    EXPECT_EQ(MessageProcessor::GetLimit(), MessageProcessor::kDefaultLimit);
    EXPECT_GE(MessageProcessor::kDefaultLimit, size_t{16} * 4 * 1024 * 1024);  // sixteen of the longest frames
    MessageProcessor::SetLimit(4096);
    EXPECT_EQ(MessageProcessor::GetLimit(), 4096u);
    MessageProcessor::SetLimit(0);
    EXPECT_EQ(MessageProcessor::GetLimit(), MessageProcessor::kDefaultLimit);
}

}  // namespace
