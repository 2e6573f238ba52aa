// The message manager against real peers on 127.0.0.1: connecting and
// switching servers, sending, the heartbeat, and the receive queue handed
// to the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/MessageListener.h"
#include "network/MessageProcessor.h"
#include "network/MessageReceiver.h"
#include "network/NetClient.h"
#include "network/Packet.h"
#include "network/RecordingListener.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "peer/RefusingPort.h"
#include "peer/StalledListener.h"
#include "peer/TestMessageIds.h"

using testpeer::encodeFrame;
using Clock = std::chrono::steady_clock;

namespace {

// The tests' own ids, which no message uses; the tear-down puts back the
// handlers that the test's own took the place of.
constexpr int kFirstTestId = testpeer::kFirstTestMsgCmd;
constexpr int kTestIds = testpeer::kTestMsgCmds;
static_assert(kTestIds >= 4, "the handlers below take four ids");

// How a test handler writes down a message: "<id>:<body>" of the test id `index`.
std::string seenAs(int index, const std::string& body) { return std::to_string(kFirstTestId + index) + ":" + body; }
constexpr float kFrame = 1.0f / 45.0f;

class MsgMgrTest;
MsgMgrTest* g_test = nullptr;

class MsgMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameWorld::DeleteInst();
        world = GameWorld::GetInst();
        kxMsgMgr* manager = kxMsgMgr::GetInst();
        kxMsgMgr::CreateNewClient();
        manager->setOpenSocketAlive(false);
        manager->setSockAliveTime(15000);
        manager->setElapsedTime(0);
        MessageProcessor::ProcessMessage();
        g_test = this;
        for (int i = 0; i < kTestIds; ++i) replaced[i] = g_MsgListener.GetMsgContext(kFirstTestId + i);
        g_MsgListener.SetMsgContext(kFirstTestId + 0, &handler<0>);
        g_MsgListener.SetMsgContext(kFirstTestId + 1, &handler<1>);
        g_MsgListener.SetMsgContext(kFirstTestId + 2, &handler<2>);
        g_MsgListener.SetMsgContext(kFirstTestId + 3, &handler<3>);
    }

    void TearDown() override {
        kxMsgMgr::SetTrafficWatcher(nullptr);
        kxMsgMgr::CreateNewClient();
        MessageProcessor::ProcessMessage();
        for (int i = 0; i < kTestIds; ++i) g_MsgListener.SetMsgContext(kFirstTestId + i, replaced[i]);
        g_test = nullptr;
        GameWorld::DeleteInst();
    }

    // Main thread, from the dispatch.
    template <int Index>
    static bool handler(const void* body, int length) {
        g_test->dispatched.push_back(std::to_string(kFirstTestId + Index) + ":" +
                                     std::string(static_cast<const char*>(body), static_cast<size_t>(length)));
        if (g_test->duringDispatch) g_test->duringDispatch();
        return true;
    }

    // Puts the game world in `stage`.
    void enterStage(int stage) {
        GameWorld::ChangeToStage(stage);
        world->Update(0.0f);
        ASSERT_TRUE(GameWorld::IsBeInStage(stage));
    }

    // Records every notice of the manager's connection before passing it on
    // to the manager's receiver.
    RecordingListener& observeConnection() {
        kxMsgMgr::GetInst()->GetClient()->SetRecvListener(&observer);
        return observer;
    }

    // Connects the manager and waits until the peer has accepted too (what
    // the peer sends or closes goes to the connection it accepted last).
    static bool connectTo(testpeer::GameServerPeer& peer) {
        const size_t accepted = peer.connectionCount() + 1;
        return kxMsgMgr::ConnectServer(peer.host(), peer.port(), true) && peer.waitForConnections(accepted);
    }

    // Sends a frame with id `msgCmd` and waits until the peer has it: every
    // frame sent before it has arrived too.
    bool sendMarker(testpeer::GameServerPeer& peer, int msgCmd) {
        Packet marker;
        marker.SerializeMessage(nullptr, msgCmd);
        const size_t before = peer.frames().size();
        return kxMsgMgr::SendPacket(&marker) && peer.waitForFrames(before + 1) && peer.frames().back().msgCmd == static_cast<uint32_t>(msgCmd);
    }

    // Runs the per-frame pump `frames` times with `seconds` each.
    static void runFrames(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) kxMsgMgr::Update(seconds);
    }

    GameWorld* world = nullptr;
    RecordingListener observer{kxMsgMgr::GetInst()->GetReceiver()};
    std::vector<std::string> dispatched;
    std::function<void()> duringDispatch;
    MessageListener::Handler replaced[kTestIds] = {};  // what the test handlers took the place of
};

const std::string kHeartbeat("\xAA\xAA\xAA\x0A\x10\x00\x00\x00\xE9\x03\x00\x00\x00\x00\x00\x00", 16);

}  // namespace

// --- connecting

TEST_F(MsgMgrTest, ConnectServerToTheConnectedHostAndPortAnswersTrueAtOnce) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    const auto start = Clock::now();
    EXPECT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    EXPECT_EQ(peer.connectionCount(), 1u);
    EXPECT_EQ(peer.disconnectCount(), 0u);
}

TEST_F(MsgMgrTest, ServerSwitchKeepsTheStageAndTheNextCloseGoesToLogin) {
    testpeer::GameServerPeer loginServer;
    testpeer::GameServerPeer gameServer;
    enterStage(GAME_STAGE_ROLE_LIST);
    ASSERT_TRUE(connectTo(loginServer));
    eng::testing::LogCapture log;
    ASSERT_TRUE(connectTo(gameServer));
    EXPECT_TRUE(log.contains("[INFO] Close oldIp (127.0.0.1:" + std::to_string(loginServer.port()) + ")"));
    EXPECT_TRUE(loginServer.waitForDisconnects(1));
    EXPECT_TRUE(gameServer.waitForConnections(1));
    EXPECT_EQ(world->GetRequestedStage(), GAME_STAGE_ROLE_LIST);
    EXPECT_FALSE(world->getWaitForNetworkClosed());

    gameServer.closeConnection();
    EXPECT_TRUE(waitUntil([this]() { return world->GetRequestedStage() == GAME_STAGE_LOGIN; }));
    EXPECT_TRUE(waitUntil([]() { return !kxMsgMgr::IsServerConect(); }));
}

// The old connection closes by itself while the switch begins: its close
// went to login before the wait flag was set, so nothing clears the flag but
// the switch itself, and the game server's close must still reach login.
TEST_F(MsgMgrTest, ServerSwitchClearsTheWaitFlagWhenTheOldConnectionHadClosedAlready) {
    testpeer::GameServerPeer loginServer;
    testpeer::GameServerPeer gameServer;
    enterStage(GAME_STAGE_ROLE_LIST);
    ASSERT_TRUE(connectTo(loginServer));
    RecordingListener& connection = observeConnection();

    // Hold the network thread inside the close notice (the close handled,
    // the connection not yet down) until the switch has set the wait flag.
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool open = false;
    connection.onClose([&]() {
        std::unique_lock<std::mutex> lock(gateMutex);
        gateOpened.wait_for(lock, std::chrono::seconds(5), [&]() { return open; });
    });
    loginServer.closeConnection();
    ASSERT_TRUE(waitUntil([this]() { return world->GetRequestedStage() == GAME_STAGE_LOGIN; }));
    GameWorld::ChangeToStage(GAME_STAGE_ROLE_LIST);
    std::thread opener([&]() {
        waitUntil([this]() { return world->getWaitForNetworkClosed(); });
        std::lock_guard<std::mutex> lock(gateMutex);
        open = true;
        gateOpened.notify_all();
    });
    const bool switched = connectTo(gameServer);
    opener.join();
    connection.onClose(nullptr);
    ASSERT_TRUE(switched);
    EXPECT_FALSE(world->getWaitForNetworkClosed());
    EXPECT_EQ(world->GetRequestedStage(), GAME_STAGE_ROLE_LIST);

    ASSERT_TRUE(gameServer.waitForConnections(1));
    gameServer.closeConnection();
    EXPECT_TRUE(waitUntil([this]() { return world->GetRequestedStage() == GAME_STAGE_LOGIN; }));
}

TEST_F(MsgMgrTest, ConnectServerRefusesANullHostOrPortZeroAndLeavesTheConnection) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    EXPECT_FALSE(kxMsgMgr::ConnectServer(nullptr, peer.port(), true));
    EXPECT_FALSE(kxMsgMgr::ConnectServer(peer.host(), 0, true));
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    EXPECT_FALSE(world->getWaitForNetworkClosed());
    EXPECT_EQ(peer.connectionCount(), 1u);
    EXPECT_EQ(peer.disconnectCount(), 0u);
}

TEST_F(MsgMgrTest, ConnectServerAnswersFalseForAnUnresolvableHost) {
    EXPECT_FALSE(kxMsgMgr::ConnectServer("host..invalid", 4000, true));
    EXPECT_FALSE(kxMsgMgr::IsServerConect());
}

TEST_F(MsgMgrTest, RefusedConnectAnswersFalseAfterTheFirstPoll) {
    testpeer::RefusingPort refusing;
    const auto start = Clock::now();
    EXPECT_FALSE(kxMsgMgr::ConnectServer(refusing.host(), refusing.port(), true));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1900));
    EXPECT_TRUE(kxMsgMgr::GetInst()->GetReceiver()->IsConnectTimeout());
    EXPECT_FALSE(kxMsgMgr::IsServerConect());
}

TEST_F(MsgMgrTest, TimedOutConnectAnswersFalseAfterTheTwoSecondTimeOut) {
    testpeer::StalledListener stalled;
    const auto start = Clock::now();
    EXPECT_FALSE(kxMsgMgr::ConnectServer(stalled.host(), stalled.port(), true));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_TRUE(kxMsgMgr::GetInst()->GetReceiver()->IsConnectTimeout());
    EXPECT_FALSE(kxMsgMgr::IsServerConect());
}

TEST_F(MsgMgrTest, ConnectServerGivesUpInTheNetworkErrorStage) {
    testpeer::StalledListener stalled;
    enterStage(GAME_STAGE_NETWORK_ERROR);
    const auto start = Clock::now();
    EXPECT_FALSE(kxMsgMgr::ConnectServer(stalled.host(), stalled.port(), true));
    // One poll, before the 2-second time-out.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1900));
}

TEST_F(MsgMgrTest, ConnectServerWithoutWaitingAnswersAtOnce) {
    testpeer::GameServerPeer peer;
    const auto start = Clock::now();
    EXPECT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), false));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(waitUntil([]() { return kxMsgMgr::IsServerConect(); }));
}

// --- sending and closing

TEST_F(MsgMgrTest, SendPacketNeedsAPacketAndAConnection) {
    Packet packet;
    packet.SerializeMessage(nullptr, 1020);
    EXPECT_FALSE(kxMsgMgr::SendPacket(nullptr));
    EXPECT_FALSE(kxMsgMgr::SendPacket(&packet));

    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    EXPECT_FALSE(kxMsgMgr::SendPacket(nullptr));
    EXPECT_TRUE(kxMsgMgr::SendPacket(&packet));
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].bytes(), std::string(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength()));
}

TEST_F(MsgMgrTest, AClosedConnectionSendsTheGameBackToLogin) {
    testpeer::GameServerPeer peer;
    enterStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(connectTo(peer));
    peer.closeConnection();
    EXPECT_TRUE(waitUntil([this]() { return world->GetRequestedStage() == GAME_STAGE_LOGIN; }));
    EXPECT_TRUE(waitUntil([]() { return !kxMsgMgr::IsServerConect(); }));
}

TEST_F(MsgMgrTest, OnCloseNetClosesAndSwitchesTheHeartbeatOff) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    kxMsgMgr::OnOpenSocketAlive(true);
    kxMsgMgr::OnCloseNet();
    EXPECT_FALSE(kxMsgMgr::GetInst()->getOpenSocketAlive());
    EXPECT_TRUE(peer.waitForDisconnects(1));
    EXPECT_TRUE(waitUntil([]() { return !kxMsgMgr::IsServerConect(); }));
    EXPECT_TRUE(waitUntil([this]() { return world->GetRequestedStage() == GAME_STAGE_LOGIN; }));

    // No heartbeat on the next connection either.
    ASSERT_TRUE(connectTo(peer));
    runFrames(700, kFrame);
    EXPECT_TRUE(sendMarker(peer, kFirstTestId));
    EXPECT_EQ(peer.frames().size(), 1u);
}

// --- heartbeat

TEST_F(MsgMgrTest, HeartbeatLeavesOnFrame682AtFortyFiveFramesPerSecond) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    kxMsgMgr::OnOpenSocketAlive(true);
    runFrames(681, kFrame);
    EXPECT_EQ(kxMsgMgr::GetInst()->getElapsedTime(), 681 * 22);
    ASSERT_TRUE(sendMarker(peer, kFirstTestId));
    EXPECT_EQ(peer.frames().size(), 1u) << "no heartbeat before frame 682";

    kxMsgMgr::Update(kFrame);
    ASSERT_TRUE(peer.waitForFrames(2));
    EXPECT_EQ(peer.frames()[1].bytes(), kHeartbeat);
    EXPECT_EQ(kxMsgMgr::GetInst()->getElapsedTime(), 0);

    runFrames(681, kFrame);
    ASSERT_TRUE(sendMarker(peer, kFirstTestId + 1));
    kxMsgMgr::Update(kFrame);
    ASSERT_TRUE(peer.waitForFrames(4));
    EXPECT_EQ(peer.frames()[3].bytes(), kHeartbeat);
}

TEST_F(MsgMgrTest, NoHeartbeatBeforeItIsSwitchedOn) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    runFrames(1400, kFrame);
    EXPECT_EQ(kxMsgMgr::GetInst()->getElapsedTime(), 0);
    ASSERT_TRUE(sendMarker(peer, kFirstTestId));
    EXPECT_EQ(peer.frames().size(), 1u);
}

TEST_F(MsgMgrTest, HeartbeatCountsNothingWhileDisconnectedOrForFramesBelowOneMillisecond) {
    kxMsgMgr::OnOpenSocketAlive(true);
    runFrames(1400, kFrame);
    EXPECT_EQ(kxMsgMgr::GetInst()->getElapsedTime(), 0);

    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    runFrames(20000, 0.0009f);
    EXPECT_EQ(kxMsgMgr::GetInst()->getElapsedTime(), 0);
    ASSERT_TRUE(sendMarker(peer, kFirstTestId));
    EXPECT_EQ(peer.frames().size(), 1u);
}

TEST_F(MsgMgrTest, CountedTimeCarriesOverWhenTheHeartbeatIsSwitchedOffAndOn) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    kxMsgMgr::OnOpenSocketAlive(true);
    runFrames(100, kFrame);
    kxMsgMgr::OnOpenSocketAlive(false);
    runFrames(100, kFrame);
    kxMsgMgr::OnOpenSocketAlive(true);
    EXPECT_EQ(kxMsgMgr::GetInst()->getElapsedTime(), 2200);
    runFrames(582, kFrame);
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].bytes(), kHeartbeat);
}

// --- the receive queue

TEST_F(MsgMgrTest, MessagesReceivedBetweenFramesAreDispatchedInArrivalOrderNextFrame) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    RecordingListener& connection = observeConnection();
    peer.send(encodeFrame(kFirstTestId + 2, "first") + encodeFrame(kFirstTestId + 0) +
              encodeFrame(kFirstTestId + 1, "third"));
    ASSERT_TRUE(connection.waitForFrames(3));
    EXPECT_TRUE(dispatched.empty());
    kxMsgMgr::Update(kFrame);
    EXPECT_EQ(dispatched, (std::vector<std::string>{seenAs(2, "first"), seenAs(0, ""), seenAs(1, "third")}));
    kxMsgMgr::Update(kFrame);
    EXPECT_EQ(dispatched.size(), 3u);
}

TEST_F(MsgMgrTest, AMessageArrivingDuringTheDispatchWaitsForTheNextFrame) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    RecordingListener& connection = observeConnection();
    bool arrived = false;
    duringDispatch = [&]() {
        if (dispatched.size() != 1) return;
        peer.send(encodeFrame(kFirstTestId + 3, "late"));
        arrived = connection.waitForFrames(3);
    };
    peer.send(encodeFrame(kFirstTestId + 0, "a") + encodeFrame(kFirstTestId + 1, "b"));
    ASSERT_TRUE(connection.waitForFrames(2));
    kxMsgMgr::Update(kFrame);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(dispatched, (std::vector<std::string>{seenAs(0, "a"), seenAs(1, "b")}));
    kxMsgMgr::Update(kFrame);
    EXPECT_EQ(dispatched, (std::vector<std::string>{seenAs(0, "a"), seenAs(1, "b"), seenAs(3, "late")}));
}

// A frame hands on at most the frame's budget of bytes (at least one message,
// however large), the oldest first; the rest wait for the next frames, still
// counted against the queue's bound. Nothing is lost or reordered, and a
// stream of small messages still goes in one frame.
TEST_F(MsgMgrTest, EachFrameHandsOnAtMostItsBudgetInArrivalOrder) {
    constexpr size_t kBudget = MessageProcessor::kFrameBudget;
    constexpr size_t kOverhead = MessageProcessor::kMessageOverhead;
    constexpr size_t kQuarter = kBudget / 4 - kOverhead;  // four fill a frame's budget exactly
    struct Case {
        const char* what;
        std::vector<size_t> bodies;
        std::vector<size_t> perFrame;  // messages handed on in each frame
    };
    const Case cases[] = {
        {"a thousand small ones", std::vector<size_t>(1000, 100), {1000}},
        {"sixteen quarters", std::vector<size_t>(16, kQuarter), {4, 4, 4, 4}},
        {"sixteen quarters and a small one", [&] {
             std::vector<size_t> b(16, kQuarter);
             b.push_back(10);
             return b;
         }(),
         {4, 4, 4, 4, 1}},
        {"one larger than the budget between small ones", {10, 2 * kBudget, 0, 10}, {1, 1, 2}},
        {"three quarters and a half", {kQuarter, kQuarter, kQuarter, kBudget / 2}, {3, 1}},
    };
    // Each body starts with its place in the stream; the handler notes the
    // frame it came in, its place and its length.
    static std::vector<std::string>* seen = nullptr;
    static int frameNumber = 0;
    std::vector<std::string> notes;
    seen = &notes;
    g_MsgListener.SetMsgContext(kFirstTestId, [](const void* body, int length) {
        const std::string text(static_cast<const char*>(body), static_cast<size_t>(std::min(length, 8)));
        seen->push_back(std::to_string(frameNumber) + " " + text.substr(0, text.find('.')) + " " + std::to_string(length));
        return true;
    });
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    RecordingListener& connection = observeConnection();
    size_t framesSent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes.clear();
        std::vector<std::string> bodies;
        std::string stream;
        size_t charged = 0;
        for (size_t i = 0; i < c.bodies.size(); ++i) {
            std::string body;
            if (c.bodies[i] > 0) {
                body = std::to_string(i) + ".";
                body.resize(std::max(c.bodies[i], body.size()), 'x');
            }
            stream += encodeFrame(kFirstTestId, body);
            charged += body.size() + kOverhead;
            bodies.push_back(body);
        }
        peer.send(stream);
        framesSent += bodies.size();
        ASSERT_TRUE(connection.waitForFrames(framesSent));
        ASSERT_EQ(MessageProcessor::Queued().bytes, charged);
        std::vector<std::string> expected;
        size_t place = 0;
        for (size_t f = 0; f < c.perFrame.size(); ++f) {
            frameNumber = static_cast<int>(f);
            kxMsgMgr::Update(kFrame);
            for (size_t k = 0; k < c.perFrame[f]; ++k, ++place) {
                const std::string& body = bodies[place];
                expected.push_back(std::to_string(f) + " " + (body.empty() ? "" : std::to_string(place)) + " " +
                                   std::to_string(body.size()));
                charged -= body.size() + kOverhead;
            }
            EXPECT_EQ(MessageProcessor::Queued().bytes, charged) << "after frame " << f;
        }
        EXPECT_EQ(notes, expected);
        EXPECT_EQ(MessageProcessor::Queued().messages, 0u);
        kxMsgMgr::Update(kFrame);
        EXPECT_EQ(notes.size(), expected.size()) << "nothing more";
    }
    seen = nullptr;
}

// A watcher is told of each frame sent and of each message just before it is
// dispatched; without one nothing is reported.
TEST_F(MsgMgrTest, TheTrafficWatcherSeesEveryFrameSentAndEveryMessageBeforeItsHandler) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    RecordingListener& connection = observeConnection();
    std::vector<std::string> seen;
    kxMsgMgr::SetTrafficWatcher([&](bool outgoing, int msgCmd, const void* body, int length) {
        // The server's bytes are shown, never a request's body.
        std::string bytes = "no body";
        if (!outgoing) bytes = length > 0 ? std::string(static_cast<const char*>(body), static_cast<size_t>(length)) : "";
        else if (body) bytes = "a body";
        seen.push_back(std::string(outgoing ? "out " : "in ") + std::to_string(msgCmd) + "/" + std::to_string(length) +
                       " " + bytes + " after " + std::to_string(dispatched.size()));
    });
    ASSERT_TRUE(sendMarker(peer, kFirstTestId + 3));
    peer.send(encodeFrame(kFirstTestId + 0, "ab") + encodeFrame(kFirstTestId + 1));
    ASSERT_TRUE(connection.waitForFrames(2));
    kxMsgMgr::Update(kFrame);
    const auto id = [](int index) { return std::to_string(kFirstTestId + index); };
    EXPECT_EQ(seen, (std::vector<std::string>{"out " + id(3) + "/0 no body after 0", "in " + id(0) + "/2 ab after 0",
                                              "in " + id(1) + "/0  after 1"}));

    kxMsgMgr::SetTrafficWatcher(nullptr);
    ASSERT_TRUE(sendMarker(peer, kFirstTestId + 3));
    EXPECT_EQ(seen.size(), 3u);
}

// A handler that runs the pump again dispatches what arrived since, inside
// it; the rest of the outer pump's messages follow, and the next frame's
// pump works as before.
TEST_F(MsgMgrTest, AHandlerThatPumpsAgainDispatchesTheNewerMessagesInsideIt) {
    duringDispatch = [&]() {
        if (dispatched.size() != 1) return;
        MessageProcessor::RecvMessage(kFirstTestId + 3, "inner", 5);
        kxMsgMgr::Update(kFrame);
    };
    MessageProcessor::RecvMessage(kFirstTestId + 0, "a", 1);
    MessageProcessor::RecvMessage(kFirstTestId + 1, "b", 1);
    kxMsgMgr::Update(kFrame);
    EXPECT_EQ(dispatched, (std::vector<std::string>{seenAs(0, "a"), seenAs(3, "inner"), seenAs(1, "b")}));
    duringDispatch = nullptr;
    MessageProcessor::RecvMessage(kFirstTestId + 2, "c", 1);
    kxMsgMgr::Update(kFrame);
    EXPECT_EQ(dispatched.back(), seenAs(2, "c"));
    EXPECT_EQ(dispatched.size(), 4u);
}

// The frame that once made the dispatch subtract from INT_MIN (msg_cmd
// 0x80000000), and its neighbours up to the table's width past INT_MIN, from a
// real peer: they are dropped, and what follows is dispatched as usual.
TEST_F(MsgMgrTest, FramesWithIdsOutsideTheTableAreDroppedWithoutArithmetic) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    RecordingListener& connection = observeConnection();
    const std::string reproducer("\xaa\xaa\xaa\x0a\x10\x00\x00\x00\x00\x00\x00\x80\x00\x00\x00\x00", 16);
    peer.send(reproducer + encodeFrame(0x800003E7u, "x") + encodeFrame(0x80000168u) + encodeFrame(0xFFFFFFFFu) +
              encodeFrame(999) + encodeFrame(1361) + encodeFrame(kFirstTestId + 1, "after"));
    ASSERT_TRUE(connection.waitForFrames(7));
    kxMsgMgr::Update(kFrame);
    EXPECT_EQ(dispatched, std::vector<std::string>{seenAs(1, "after")});
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
}

#include "protos/CltRoleAttr.pb.h"

namespace {

// The manager's deletion is one step of the game's tear-down; messages are
// still built after it, so it must leave the protocol library alone.
TEST(MsgMgrLifetimeTest, DeletingTheManagerLeavesTheProtocolUsable) {
    kxMsgMgr::GetInst();
    kxMsgMgr::DeleteInst();
    cl::CltRoleInfo info;
    EXPECT_EQ(info.GetDescriptor()->full_name(), "cl.CltRoleInfo");
    EXPECT_NE(google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("cl.CltRoleInfo"), nullptr);
}

}  // namespace
