// Request/reply round trips over loopback. The whole path: a request built
// by MessageBuilder, kxMsgMgr::SendPacket, the send queue and the network
// thread, the peer's echo, the receive buffer and the receive queue, and
// the per-frame pump called in a loop (no frame pacing) until the reply has
// been dispatched. Beside it, a bare blocking Asio echo of the same bytes on
// its own socket to the same peer. Prints both and their ratio.
#include <benchmark/benchmark.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/flow/GameWorld.h"
#include "network/MessageBuilder.h"
#include "network/MessageListener.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"

namespace {

using boost::asio::ip::tcp;

const char kAccount[] = "benchmark-account";
const char kPassword[] = "0123456789abcdef0123456789abcdef";
const char kWholePath[] = "WholePathRoundTrip";
const char kBareEcho[] = "BareAsioEchoRoundTrip";

testpeer::GameServerPeer& echoPeer() {
    static testpeer::GameServerPeer* peer = []() {
        auto* p = new testpeer::GameServerPeer;
        p->echo(true);
        p->onFrame([](const testpeer::Frame&) {});  // echo without keeping the frames
        return p;
    }();
    return *peer;
}

int g_replies = 0;

// The echoed request comes back with the request's id. Main thread.
bool onReply(const void*, int) {
    ++g_replies;
    return true;
}

void WholePathRoundTrip(benchmark::State& state) {
    GameWorld::GetInst();
    testpeer::GameServerPeer& peer = echoPeer();
    if (!kxMsgMgr::IsServerConect() && !kxMsgMgr::ConnectServer(peer.host(), peer.port(), true)) {
        state.SkipWithError("cannot connect to the echo peer");
        return;
    }
    g_MsgListener.SetMsgContext(PACKET_ID_ASK_LOGIN_QUE, &onReply);
    Packet packet;
    for (auto _ : state) {
        MessageBuilder::CreateUserLoginRequest(&packet, kAccount, kPassword);
        const int expected = g_replies + 1;
        if (!kxMsgMgr::SendPacket(&packet)) {
            state.SkipWithError("send failed");
            break;
        }
        while (g_replies < expected) kxMsgMgr::Update(0.0f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * packet.GetLength() * 2);
}

void BareAsioEchoRoundTrip(benchmark::State& state) {
    testpeer::GameServerPeer& peer = echoPeer();
    Packet packet;
    MessageBuilder::CreateUserLoginRequest(&packet, kAccount, kPassword);
    const std::string request(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
    std::string reply(request.size(), '\0');

    boost::asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code error;
    socket.connect(tcp::endpoint(boost::asio::ip::make_address(peer.host()), static_cast<unsigned short>(peer.port())),
                   error);
    if (error) {
        state.SkipWithError("cannot connect to the echo peer");
        return;
    }
    socket.set_option(tcp::no_delay(true));
    for (auto _ : state) {
        boost::asio::write(socket, boost::asio::buffer(request));
        boost::asio::read(socket, boost::asio::buffer(&reply[0], reply.size()));
        benchmark::DoNotOptimize(reply.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * request.size() * 2);
}

BENCHMARK(BareAsioEchoRoundTrip)->Name(kBareEcho)->UseRealTime()->MinTime(2.0);
BENCHMARK(WholePathRoundTrip)->Name(kWholePath)->UseRealTime()->MinTime(2.0);

// The console report, then the ratio of the two round trips (of the
// medians when the benchmarks are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0) {
                times_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = true;
                times_[name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto whole = times_.find(kWholePath);
        auto bare = times_.find(kBareEcho);
        if (whole == times_.end() || bare == times_.end() || bare->second <= 0) return;
        std::printf("\nwhole path %.2f us, bare echo %.2f us per round trip: ratio %.2f (goal: under 2)\n",
                    whole->second / 1000.0, bare->second / 1000.0, whole->second / bare->second);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
