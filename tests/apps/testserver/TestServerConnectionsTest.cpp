// The test server's connections: closed on request, bodies held as their
// bytes come, the most served at once, and silent ones closed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RawClient.h"
#include "TestServerFixture.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "protos/CltAskLogin.pb.h"

using testserver::TestServerOptions;

namespace {


TEST_F(TestServerTest, ClosesConnectionsOnRequest) {
    start();
    RawClient client;
    cl::CltAskLoginRep login;
    registerAndLogin(client, "CLOSED", login);
    server->CloseConnections();
    EXPECT_TRUE(client.ReadsEnd());
    // The listener stays: the account logs in again.
    RawClient again;
    ASSERT_TRUE(again.Connect(server->LoginPort()));
    sendLogin(again, "CLOSED", kDigest);
    EXPECT_TRUE(ReadMessage(again, PACKET_ID_ASK_LOGIN_REP, login));
}

// Polls `ready` every 5 ms for at most `wait`.
bool eventually(const std::function<bool()>& ready, std::chrono::milliseconds wait = RawClient::kWait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A header announcing a frame of 4 MiB (the longest allowed), and the
// first `bodyBytes` of its body.
std::string announcedFrame(size_t bodyBytes) {
    PacketHeader header = PacketHeader::ForBody(PACKET_ID_ASK_LOGIN_QUE, 0);
    header.frame_length = 4u << 20;
    char bytes[PacketHeader::kSize];
    header.ToWire(bytes);
    return std::string(bytes, sizeof(bytes)) + std::string(bodyBytes, 'x');
}

// 200 connections that announce 4 MiB each and send a kilobyte of it: the
// server holds what came, not what was announced, and still serves a new
// client; once they go, it holds next to nothing.
TEST_F(TestServerTest, HoldsWhatCameOfAnnouncedBodiesAndServesNewClients) {
    constexpr size_t kConnections = 200;
    constexpr size_t kSent = 1000;
    start();
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (size_t i = 0; i < kConnections; ++i) {
        stalled.push_back(std::make_unique<RawClient>());
        ASSERT_TRUE(stalled.back()->Connect(server->LoginPort())) << i;
        ASSERT_TRUE(stalled.back()->SendBytes(announcedFrame(kSent))) << i;
    }
    ASSERT_TRUE(eventually([&] { return server->BufferedBytes() >= kConnections * kSent; }))
        << server->BufferedBytes() << " bytes held";
    EXPECT_EQ(server->OpenConnections(), kConnections);
    EXPECT_LE(server->BufferedBytes(), 2 * kConnections * kSent);  // not 200 x 4 MiB
    RawClient client;
    cl::CltAskLoginRep login;
    registerAndLogin(client, "NEWCOMER", login);
    stalled.clear();
    EXPECT_TRUE(eventually([&] { return server->OpenConnections() == 1; }));
    EXPECT_LT(server->BufferedBytes(), kSent);  // the newcomer's last request
}

// Beyond its most connections the server closes a new one at once; a place
// that comes free is taken again.
TEST_F(TestServerTest, ClosesConnectionsBeyondItsMost) {
    TestServerOptions options;
    options.maxConnections = 3;
    start(options);
    std::vector<std::unique_ptr<RawClient>> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(std::make_unique<RawClient>());
        ASSERT_TRUE(open.back()->Connect(server->LoginPort()));
    }
    ASSERT_TRUE(eventually([&] { return server->OpenConnections() == 3; }));
    RawClient fourth;
    ASSERT_TRUE(fourth.Connect(server->LoginPort()));
    EXPECT_TRUE(fourth.ReadsEnd());
    EXPECT_TRUE(logged("[testserver] #4 refused: 3 connections are open, the most served at once"));
    open.pop_back();
    ASSERT_TRUE(eventually([&] { return server->OpenConnections() == 2; }));
    RawClient fifth;
    cl::CltAskLoginRep login;
    registerAndLogin(fifth, "FIFTH", login);
}

// A connection silent for the idle time is closed, also one in the middle
// of a frame; one that keeps sending is kept.
TEST_F(TestServerTest, ClosesConnectionsSilentForTheIdleTime) {
    TestServerOptions options;
    options.idleSeconds = 1;
    start(options);
    RawClient halfHeader;
    ASSERT_TRUE(halfHeader.Connect(server->LoginPort()));
    ASSERT_TRUE(halfHeader.SendBytes(announcedFrame(0).substr(0, 8)));
    RawClient halfBody;
    ASSERT_TRUE(halfBody.Connect(server->LoginPort()));
    ASSERT_TRUE(halfBody.SendBytes(announcedFrame(100)));
    RawClient busy;
    cl::CltAskLoginRep login;
    registerAndLogin(busy, "BUSY", login);
    const auto started = std::chrono::steady_clock::now();
    // The busy client sends a request every 200 ms while the others wait.
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(1600)) {
        sendLogin(busy, "BUSY", kDigest);
        ASSERT_TRUE(ReadMessage(busy, PACKET_ID_ASK_LOGIN_REP, login));
        ASSERT_TRUE(expectResult(busy, PACKET_ID_ASK_LOGIN_QUE, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(halfHeader.ReadsEnd());
    EXPECT_TRUE(halfBody.ReadsEnd());
    EXPECT_TRUE(logged("nothing received for 1 s; closing the connection"));
    EXPECT_TRUE(eventually([&] { return server->OpenConnections() == 1; }));
    sendLogin(busy, "BUSY", kDigest);
    EXPECT_TRUE(ReadMessage(busy, PACKET_ID_ASK_LOGIN_REP, login));
}

// A client that sends role logins and never reads their replies: once the
// replies the server cannot write exceed its most, the connection is closed
// and what it held is given back; another client is served.
TEST_F(TestServerTest, ClosesAConnectionThatLeavesTooManyBytesUnwritten) {
    constexpr size_t kMost = 64 * 1024;
    constexpr int kMostRequests = 100000;  // some 1 kB of replies each: far beyond the socket buffers
    TestServerOptions options;
    options.maxUnsentBytes = kMost;
    start(options);
    RawClient client;
    cl::CltAskLoginRep login;
    uint32_t roleId = 0;
    accountWithRole(client, "DEAF", "Deaf", login, roleId);
    Packet roleLogin;
    ASSERT_TRUE(MessageBuilder::CreateSelCharacterRequest(&roleLogin, static_cast<int>(login.clt_id()),
                                                          static_cast<int>(roleId), static_cast<int>(login.ran_key()),
                                                          static_cast<int>(login.version())));
    int sent = 0;
    while (sent < kMostRequests && client.Send(roleLogin)) {
        ++sent;
        if (sent % 500 == 0 && logged("; closing the connection")) break;
    }
    EXPECT_TRUE(eventually(
        [&] { return logged("bytes not yet written, more than the most (65536); closing the connection"); }))
        << sent << " role logins sent, " << server->BufferedBytes() << " bytes held";
    EXPECT_TRUE(eventually([&] { return server->OpenConnections() == 0; }));
    EXPECT_LT(server->BufferedBytes(), kMost);
    RawClient next;
    cl::CltAskLoginRep again;
    registerAndLogin(next, "HEARING", again);
}

}  // namespace
