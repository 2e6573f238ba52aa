// The connection against a real peer on 127.0.0.1: framing on receipt, the
// receive buffer's growth, bad headers, closing, connect failures and
// time-outs, and the order of sent frames.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "network/NetClient.h"
#include "network/RecordingListener.h"
#include "peer/GameServerPeer.h"
#include "peer/RefusingPort.h"
#include "peer/StalledListener.h"

using testpeer::encodeFrame;
using testpeer::encodeHeader;
using Events = std::vector<std::string>;

namespace {

class NetClientTest : public ::testing::Test {
protected:
    void SetUp() override { client = std::make_shared<NetClient>(&listener); }
    void TearDown() override { NetClient::Dispose(client); }

    // Connects and waits until both sides see the new connection.
    void connectToPeer() {
        const size_t connected = listener.count("connected") + 1;
        const size_t accepted = peer.connectionCount() + 1;
        ASSERT_TRUE(client->Connect(peer.host(), peer.port(), 2));
        ASSERT_TRUE(listener.waitFor("connected", connected));
        ASSERT_TRUE(peer.waitForConnections(accepted));
    }

    testpeer::GameServerPeer peer;
    RecordingListener listener;
    std::shared_ptr<NetClient> client;
};

std::string bodyOf(size_t size, char seed) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(seed + i * 7);
    return body;
}

}  // namespace

TEST_F(NetClientTest, DeliversWholeFramesWithTheirHeaderWhateverTheMagicAndReserved) {
    connectToPeer();
    const std::string bodyless = encodeFrame(1000);
    const std::string odd = encodeHeader(0, 16 + 5, 1027, 7) + "hello";
    peer.send(bodyless + odd);
    ASSERT_TRUE(listener.waitForFrames(2));
    EXPECT_EQ(listener.frames(), (std::vector<std::string>{bodyless, odd}));
    EXPECT_EQ(listener.events(), (Events{"connected", "recv 1000 0", "recv 1027 5"}));
}

TEST_F(NetClientTest, ReceiveBufferGrowsToTheFrameAndNeverShrinks) {
    connectToPeer();
    EXPECT_EQ(client->GetRecvBuffer().GetCapacity(), 2048);
    const struct {
        size_t body;
        int capacity;
    } steps[] = {{3000, 3016}, {4000, 8032}, {100, 8032}, {2000, 8032}};
    size_t received = 0;
    for (const auto& step : steps) {
        const std::string frame = encodeFrame(1041, bodyOf(step.body, static_cast<char>(step.body)));
        peer.send(frame);
        ASSERT_TRUE(listener.waitForFrames(++received));
        EXPECT_EQ(listener.frames().back(), frame);
        EXPECT_EQ(client->GetRecvBuffer().GetCapacity(), step.capacity) << "after a body of " << step.body;
        EXPECT_TRUE(client->GetRecvBuffer().IsHeap());
    }
}

TEST_F(NetClientTest, FrameOfTheLargestAllowedLengthIsDelivered) {
    connectToPeer();
    const std::string frame = encodeFrame(1080, bodyOf(NetClient::kMaxFrameLength - 16, 3));
    peer.send(frame);
    ASSERT_TRUE(listener.waitForFrames(1, std::chrono::milliseconds(20000)));
    EXPECT_TRUE(listener.frames()[0] == frame);
    EXPECT_TRUE(client->IsConnected());
}

// A length below the header, negative as a signed word, or above the limit
// closes the connection once and delivers nothing; the peer sees the close.
TEST_F(NetClientTest, BadFrameLengthClosesTheConnectionOnce) {
    const uint32_t lengths[] = {15, 0, 0x80000010u, 0xFFFFFFFFu, NetClient::kMaxFrameLength + 1, 0x7FFFFFFFu};
    size_t closes = 0;
    for (uint32_t length : lengths) {
        SCOPED_TRACE(length);
        connectToPeer();
        // A good frame first, then the bad header and bytes that would
        // complete it.
        peer.send(encodeFrame(1000, "ok") + encodeHeader(testpeer::kMagic, length, 1027, 0) + std::string(64, 'x'));
        ASSERT_TRUE(listener.waitFor("close", ++closes));
        ASSERT_TRUE(peer.waitForDisconnects(closes));
        EXPECT_TRUE(waitUntil([this]() { return !client->IsConnected(); }));
        EXPECT_EQ(listener.count("recv 1000 2"), closes);
        EXPECT_EQ(listener.count("recv 1027 " + std::to_string(static_cast<int32_t>(length) - 16)), 0u);
    }
    EXPECT_EQ(listener.frames().size(), closes);
}

// A frame the listener cannot take closes the connection once; the frames
// behind it, though already read, reach nobody.
TEST_F(NetClientTest, AFrameTheListenerRefusesClosesTheConnectionOnce) {
    struct Refusing : NetClientListener {
        explicit Refusing(NetClientListener* next) : next_(next) {}
        void OnConnected() override { next_->OnConnected(); }
        void OnConnectTimeout() override { next_->OnConnectTimeout(); }
        bool OnRecv(const void* frame, int body_length) override {
            next_->OnRecv(frame, body_length);
            return body_length != 3;  // "bad"
        }
        void OnConnectClose() override { next_->OnConnectClose(); }
        void OnConnectionError(unsigned int code, int value) override { next_->OnConnectionError(code, value); }
        void ShowErrorString(const char* text) override { next_->ShowErrorString(text); }
        NetClientListener* next_;
    } refusing(&listener);
    client->SetRecvListener(&refusing);
    connectToPeer();
    peer.send(encodeFrame(1000, "ok") + encodeFrame(1001, "bad") + encodeFrame(1002, "late"));
    ASSERT_TRUE(listener.waitFor("close"));
    ASSERT_TRUE(peer.waitForDisconnects(1));
    client->CloseConnect();
    EXPECT_TRUE(waitUntil([this]() { return !client->IsConnected(); }));
    EXPECT_EQ(listener.events(), (Events{"connected", "recv 1000 2", "recv 1001 3", "close"}));
    client->SetRecvListener(&listener);
}

TEST_F(NetClientTest, ClosingTwiceOrAfterThePeerClosedNotifiesOnce) {
    connectToPeer();
    client->CloseConnect();
    client->CloseConnect();
    ASSERT_TRUE(peer.waitForDisconnects(1));
    peer.closeConnection();
    // A new connection is a barrier: every notice of the old one comes first.
    connectToPeer();
    EXPECT_EQ(listener.events(), (Events{"connected", "close", "connected"}));

    peer.closeConnection();
    ASSERT_TRUE(listener.waitFor("close", 2));
    client->CloseConnect();
    connectToPeer();
    EXPECT_EQ(listener.events(), (Events{"connected", "close", "connected", "close", "connected"}));
}

TEST_F(NetClientTest, ConnectWhileConnectedClosesTheOldConnectionFirst) {
    connectToPeer();
    connectToPeer();
    EXPECT_EQ(listener.events(), (Events{"connected", "close", "connected"}));
    EXPECT_TRUE(peer.waitForDisconnects(1));
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(NetClientTest, RefusedConnectReportsErrorThenTimeOutAndNeverConnects) {
    testpeer::RefusingPort refusing;
    ASSERT_TRUE(client->Connect(refusing.host(), refusing.port(), 2));
    ASSERT_TRUE(listener.waitFor("timeout"));
    EXPECT_EQ(listener.events(),
              (Events{"error 0 " + std::to_string(ECONNREFUSED), "text Network Connect Timeout.", "timeout"}));
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(NetClientTest, SuccessfulConnectGivesNoTimeOutNotice) {
    connectToPeer();
    // The cancelled timer's handler was queued before this close.
    client->CloseConnect();
    ASSERT_TRUE(listener.waitFor("close"));
    EXPECT_EQ(listener.events(), (Events{"connected", "close"}));
}

// A connect whose time ran out is cancelled: when the server later accepts,
// no connection is made behind the time-out.
TEST_F(NetClientTest, TimedOutConnectLeavesNoConnectionBehind) {
    testpeer::StalledListener stalled;
    ASSERT_TRUE(client->Connect(stalled.host(), stalled.port(), 1));
    ASSERT_TRUE(listener.waitFor("timeout", 1, std::chrono::milliseconds(3000)));
    EXPECT_EQ(listener.events(), (Events{"text Network Connect Timeout.", "timeout"}));
    stalled.release();
    // The connecting side retries its request within a few seconds; the
    // filler is the only connection the listener may see.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_EQ(stalled.acceptedCount(), 1u);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(listener.events(), (Events{"text Network Connect Timeout.", "timeout"}));
}

TEST_F(NetClientTest, FiveSendsArriveAsFiveWholeFramesInCallOrder) {
    connectToPeer();
    std::vector<std::string> sent;
    for (int i = 0; i < 5; ++i) {
        // The third one is larger than the inline storage.
        sent.push_back(encodeFrame(1020 + i, bodyOf(i == 2 ? 5000 : static_cast<size_t>(i * 10), static_cast<char>(i))));
        ASSERT_TRUE(client->Send(sent.back().data(), static_cast<int>(sent.back().size())));
    }
    ASSERT_TRUE(peer.waitForFrames(5));
    std::vector<std::string> received;
    for (const auto& frame : peer.frames()) received.push_back(frame.bytes());
    EXPECT_EQ(received, sent);
}

TEST_F(NetClientTest, UnresolvableHostAnswersFalseAndKeepsHostAndPort) {
    connectToPeer();
    // An empty label fails inside the resolver, without asking a name server.
    EXPECT_FALSE(client->Connect("host..invalid", 1234, 2));
    EXPECT_EQ(client->GetHost(), "127.0.0.1");
    EXPECT_EQ(client->GetPort(), peer.port());
    EXPECT_FALSE(client->Connect(nullptr, 1234, 2));
    EXPECT_EQ(client->GetHost(), "127.0.0.1");
}

TEST_F(NetClientTest, PeerCloseAfterAFrameDeliversItThenClosesOnce) {
    connectToPeer();
    peer.send(encodeFrame(1029, "abc"));
    peer.closeConnection();
    ASSERT_TRUE(listener.waitFor("close"));
    EXPECT_EQ(listener.events(), (Events{"connected", "recv 1029 3", "close"}));
    EXPECT_TRUE(waitUntil([this]() { return !client->IsConnected(); }));
}

// The last share may go on the network thread, with the handler of the
// close: the client is then destroyed there, and its loop after it.
TEST_F(NetClientTest, ClientDroppedWhileConnectedGoesWithItsLastHandler) {
    connectToPeer();
    std::weak_ptr<NetClient> weak = client;
    client.reset();
    EXPECT_FALSE(weak.expired()) << "the pending read holds it";
    peer.closeConnection();
    ASSERT_TRUE(listener.waitFor("close"));
    EXPECT_TRUE(waitUntil([&weak]() { return weak.expired(); }));
}

TEST_F(NetClientTest, InvalidSendIsRefused) {
    EXPECT_FALSE(client->Send(nullptr, 4));
    EXPECT_FALSE(client->Send("abcd", -1));
}

// Reading what is there and cutting the frames out of it: many frames in one
// write, a frame split across writes, and a close in the middle of a frame.
TEST_F(NetClientTest, ManyFramesInOneWriteAndAFrameSplitAcrossWritesArriveWholeAndInOrder) {
    connectToPeer();
    std::vector<std::string> sent;
    std::string stream;
    for (int i = 0; i < 60; ++i) {
        sent.push_back(encodeFrame(1000 + i, bodyOf(static_cast<size_t>(i * 3), static_cast<char>(i))));
        stream += sent.back();
    }
    sent.push_back(encodeFrame(1080, bodyOf(6000, 9)));
    stream += sent.back();
    // The last frame's header is split too.
    const size_t cut = stream.size() - 6000 - 9;
    peer.send(stream.substr(0, cut));
    ASSERT_TRUE(peer.flush());
    ASSERT_TRUE(listener.waitForFrames(60));
    peer.send(stream.substr(cut));
    ASSERT_TRUE(listener.waitForFrames(61));
    EXPECT_EQ(listener.frames(), sent);
    EXPECT_EQ(client->GetRecvBuffer().GetCapacity(), 6016);
}

TEST_F(NetClientTest, PeerCloseInTheMiddleOfAFrameDeliversTheWholeOnesAndClosesOnce) {
    connectToPeer();
    const std::string partial = encodeFrame(1041, bodyOf(300, 1));
    peer.send(encodeFrame(1029, "abc") + partial.substr(0, 100));
    peer.closeConnection();
    ASSERT_TRUE(listener.waitFor("close"));
    EXPECT_EQ(listener.events(), (Events{"connected", "recv 1029 3", "close"}));
}

// More frames than one gather write takes, some of them written in parts,
// in call order.
TEST_F(NetClientTest, BurstOfSendsArrivesWholeAndInCallOrder) {
    connectToPeer();
    std::vector<std::string> sent;
    for (int i = 0; i < 100; ++i) {
        const size_t body = i % 10 == 9 ? 300000 : static_cast<size_t>(i * 11);
        sent.push_back(encodeFrame(1020 + i % 7, bodyOf(body, static_cast<char>(i))));
        ASSERT_TRUE(client->Send(sent.back().data(), static_cast<int>(sent.back().size())));
    }
    ASSERT_TRUE(peer.waitForFrames(100, std::chrono::milliseconds(20000)));
    std::vector<std::string> received;
    for (const auto& frame : peer.frames()) received.push_back(frame.bytes());
    EXPECT_TRUE(received == sent);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(NetClientTest, SendWhileConnectingIsWrittenOnceConnected) {
    ASSERT_TRUE(client->Connect(peer.host(), peer.port(), 2));
    const std::string frame = encodeFrame(1020, "early");
    ASSERT_TRUE(client->Send(frame.data(), static_cast<int>(frame.size())));
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].bytes(), frame);
    EXPECT_EQ(listener.events(), (Events{"connected"}));
}

// A frame sent without a connection is dropped without a notice, and the
// frames sent once connected still leave.
TEST_F(NetClientTest, SendAfterAFailedConnectIsDroppedSilentlyAndLaterSendsLeave) {
    testpeer::RefusingPort refusing;
    ASSERT_TRUE(client->Connect(refusing.host(), refusing.port(), 2));
    ASSERT_TRUE(listener.waitFor("timeout"));
    const std::string dropped = encodeFrame(1020, "lost");
    ASSERT_TRUE(client->Send(dropped.data(), static_cast<int>(dropped.size())));
    connectToPeer();
    const std::string frame = encodeFrame(1022, "kept");
    ASSERT_TRUE(client->Send(frame.data(), static_cast<int>(frame.size())));
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].bytes(), frame);
    EXPECT_EQ(listener.count("close"), 0u);
}

// A peer that reads nothing for a while: the client's writes fill the
// socket, the rest waits until the socket takes more, and everything then
// leaves whole and in order.
TEST_F(NetClientTest, WritesWaitWhileThePeerReadsNothingAndThenLeaveInOrder) {
    using boost::asio::ip::tcp;
    boost::asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    ASSERT_TRUE(client->Connect("127.0.0.1", acceptor.local_endpoint().port(), 2));
    tcp::socket accepted(io);
    acceptor.accept(accepted);
    ASSERT_TRUE(listener.waitFor("connected"));

    // Far more than the socket's buffers hold while nobody reads.
    std::string sent;
    for (int i = 0; i < 12; ++i) {
        const std::string frame = encodeFrame(1020 + i, bodyOf(1000000 + static_cast<size_t>(i), static_cast<char>(i)));
        ASSERT_TRUE(client->Send(frame.data(), static_cast<int>(frame.size())));
        sent += frame;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    std::string received(sent.size(), '\0');
    size_t at = 0;
    accepted.non_blocking(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (at < received.size() && std::chrono::steady_clock::now() < deadline) {
        boost::system::error_code error;
        at += accepted.read_some(boost::asio::buffer(&received[at], received.size() - at), error);
        if (error == boost::asio::error::would_block) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else ASSERT_FALSE(error) << error.message();
    }
    ASSERT_EQ(at, received.size());
    EXPECT_TRUE(received == sent);
    EXPECT_TRUE(client->IsConnected());
}
