// The whole receive and send path under load: the peer streams 100 000
// frames of random sizes up to 64 KiB, cut into writes at random byte
// boundaries, while the main thread sends 10 000 frames of its own and pumps
// the receive queue. Every frame must arrive whole and in order on both
// sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "flow/GameWorld.h"
#include "network/MessageListener.h"
#include "network/MessageProcessor.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "peer/TestMessageIds.h"

namespace {

constexpr int kPeerFrames = 100000;
constexpr int kClientFrames = 10000;
constexpr uint32_t kMaxFrame = 64 * 1024;
constexpr int kPeerMsgCmd = testpeer::kFirstTestMsgCmd;  // no message uses it
constexpr int kClientMsgCmd = 1020;

// The bodies of one direction: sizes from a seeded generator, bytes cut out
// of one shared block of random bytes, so that both sides can compute the
// frame they expect next.
class FrameSequence {
public:
    explicit FrameSequence(uint32_t seed) : sizes_(seed) {}

    // The body of the next frame (at most 64 KiB - 16 bytes), as a view
    // into the shared block.
    std::pair<const char*, size_t> next() {
        const size_t length = std::uniform_int_distribution<size_t>(0, kMaxFrame - 16)(sizes_);
        const size_t offset = (index_++ * 7919u) % kMaxFrame;
        return {block().data() + offset, length};
    }

private:
    static const std::string& block() {
        static const std::string bytes = []() {
            std::mt19937 random(12345);
            std::string out(2 * kMaxFrame, '\0');
            for (char& c : out) c = static_cast<char>(random());
            return out;
        }();
        return bytes;
    }

    std::mt19937 sizes_;
    size_t index_ = 0;
};

// What the main thread's handler checks. Main thread only.
struct ClientSide {
    FrameSequence expected{1};
    int received = 0;
    int mismatches = 0;
};
ClientSide* g_client = nullptr;

bool checkPeerFrame(const void* body, int length) {
    auto want = g_client->expected.next();
    if (static_cast<size_t>(length) != want.second || std::memcmp(body, want.first, want.second) != 0) {
        ++g_client->mismatches;
    }
    ++g_client->received;
    return true;
}

// Cuts the stream into writes: a quarter of them a few bytes long (so that
// headers are split too), the others up to 128 KiB.
void sendInRandomPieces(testpeer::GameServerPeer& peer, const std::string& stream, std::mt19937& random) {
    size_t at = 0;
    while (at < stream.size()) {
        const bool tiny = random() % 4 == 0;
        size_t piece = tiny ? 1 + random() % 40 : 1 + random() % (2 * kMaxFrame);
        piece = std::min(piece, stream.size() - at);
        peer.send(stream.substr(at, piece));
        at += piece;
    }
}

}  // namespace

TEST(NetworkStress, HundredThousandFramesInAndTenThousandOutArriveWholeAndInOrder) {
    GameWorld::DeleteInst();
    GameWorld::GetInst();
    kxMsgMgr::CreateNewClient();
    MessageProcessor::ProcessMessage();

    ClientSide client;
    g_client = &client;
    const MessageListener::Handler replaced = g_MsgListener.GetMsgContext(kPeerMsgCmd);
    g_MsgListener.SetMsgContext(kPeerMsgCmd, &checkPeerFrame);

    testpeer::GameServerPeer peer;
    std::atomic<int> peerReceived{0};
    std::atomic<int> peerMismatches{0};
    FrameSequence peerExpects(2);  // peer thread only
    peer.onFrame([&](const testpeer::Frame& frame) {
        auto want = peerExpects.next();
        if (frame.msgCmd != static_cast<uint32_t>(kClientMsgCmd) || frame.body.size() != want.second ||
            std::memcmp(frame.body.data(), want.first, want.second) != 0) {
            ++peerMismatches;
        }
        ++peerReceived;
    });
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));

    std::atomic<bool> producerDone{false};
    std::thread producer([&]() {
        FrameSequence frames(1);
        std::mt19937 random(7);
        std::string stream;
        size_t unflushed = 0;
        for (int i = 0; i < kPeerFrames; ++i) {
            auto body = frames.next();
            stream += testpeer::encodeFrame(kPeerMsgCmd, std::string(body.first, body.second));
            if (stream.size() >= (1u << 20) || i == kPeerFrames - 1) {
                sendInRandomPieces(peer, stream, random);
                unflushed += stream.size();
                stream.clear();
            }
            // Keep at most a few MiB waiting in the peer.
            if (unflushed >= (8u << 20)) {
                if (!peer.flush(std::chrono::seconds(60))) break;
                unflushed = 0;
            }
        }
        producerDone = true;
    });

    FrameSequence clientFrames(2);
    int sent = 0;
    Packet packet;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while ((client.received < kPeerFrames || peerReceived < kClientFrames) && std::chrono::steady_clock::now() < deadline &&
           kxMsgMgr::IsServerConect()) {
        // One frame out for every ten in, as long as the peer keeps up.
        if (sent < kClientFrames && sent * 10 <= client.received && sent - peerReceived < 1000) {
            auto body = clientFrames.next();
            const std::string frame = testpeer::encodeFrame(kClientMsgCmd, std::string(body.first, body.second));
            packet.SetContent(frame.data(), static_cast<unsigned int>(frame.size()));
            if (!kxMsgMgr::SendPacket(&packet)) break;
            ++sent;
        }
        kxMsgMgr::Update(0.0f);
        if (sent >= kClientFrames || sent * 10 > client.received) std::this_thread::yield();
    }
    producer.join();

    EXPECT_TRUE(producerDone);
    EXPECT_EQ(client.received, kPeerFrames);
    EXPECT_EQ(client.mismatches, 0);
    EXPECT_EQ(sent, kClientFrames);
    EXPECT_EQ(peerReceived.load(), kClientFrames);
    EXPECT_EQ(peerMismatches.load(), 0);
    EXPECT_TRUE(kxMsgMgr::IsServerConect());

    kxMsgMgr::CreateNewClient();
    MessageProcessor::ProcessMessage();
    g_MsgListener.SetMsgContext(kPeerMsgCmd, replaced);
    g_client = nullptr;
    GameWorld::DeleteInst();
}
