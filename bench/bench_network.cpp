// Request/reply round trips over loopback through the whole path: a request
// built by MessageBuilder, kxMsgMgr::SendPacket, the hand-over to the network
// thread and its write, the peer's echo, the network thread's read and the
// receive queue, and the per-frame pump that dispatches the reply to its
// handler. Side by side in every iteration, the honest baseline: a bare
// blocking Asio echo of the same bytes on a socket of its own to the same
// peer. Three cases:
//   RoundTrip   one request, then its reply, the pump called in a loop;
//   RoundTripWoken  the same, the main thread asleep until the network
//               thread has queued the reply, then pumping: no thread spins;
//   Burst8      eight requests, then their eight replies;
//   FramePaced  one request per frame, the pump called once per 22.2 ms
//               frame as the game does: the latency a player sees, next to
//               the time the pipeline itself takes and a bare echo at the
//               same pace.
// See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "flow/GameWorld.h"
#include "network/MessageBuilder.h"
#include "network/MessageListener.h"
#include "network/MessageReceiver.h"
#include "network/NetClient.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"

namespace {

using boost::asio::ip::tcp;

const char kAccount[] = "benchmark-account";
const char kPassword[] = "0123456789abcdef0123456789abcdef";
constexpr int kBlock = 32;      // round trips of each kind per iteration
constexpr int kBurst = 8;       // requests in flight together in Burst8
constexpr double kFrame = 1.0 / 45;  // the game's frame

testpeer::GameServerPeer& echoPeer() {
    static testpeer::GameServerPeer* peer = []() {
        auto* p = new testpeer::GameServerPeer;
        p->echo(true);
        p->onFrame([](const testpeer::Frame&) {});  // echo without keeping the frames
        return p;
    }();
    return *peer;
}

// The request of every case: a login request, 69 bytes with its header.
const Packet& request() {
    static Packet* packet = []() {
        auto* p = new Packet;
        MessageBuilder::CreateUserLoginRequest(p, kAccount, kPassword);
        return p;
    }();
    return *packet;
}

// ---- The whole path. The echoed request comes back with the request's id.

int g_replies = 0;          // main thread
double g_dispatchedAt = 0;  // main thread: when the handler ran last

bool onReply(const void*, int) {
    ++g_replies;
    g_dispatchedAt = bench::now();
    return true;
}

// Passes every notice to the message manager's own receiver, noting when
// each frame was handed to the receive queue; a main thread that sleeps
// until a frame is queued is woken. Network thread.
class StampingListener : public NetClientListener {
public:
    // With `cpu`, also the network thread's processor time (a system call).
    StampingListener(NetClientListener* next, bool cpu) : next_(next), cpu_(cpu) {}
    void OnConnected() override { next_->OnConnected(); }
    void OnConnectTimeout() override { next_->OnConnectTimeout(); }
    bool OnRecv(const void* frame, int body_length) override {
        // Stamped before the frame enters the queue: the main thread may
        // dispatch it at once and read the stamps.
        queuedAt.store(bench::now(), std::memory_order_release);
        if (cpu_) cpuAt.store(bench::threadCpu(), std::memory_order_release);
        const bool taken = next_->OnRecv(frame, body_length);
        {
            std::lock_guard<std::mutex> guard(mutex_);
            ++queued_;
        }
        arrived_.notify_one();
        return taken;
    }
    void OnConnectClose() override { next_->OnConnectClose(); }
    void OnConnectionError(unsigned int code, int value) override { next_->OnConnectionError(code, value); }
    void ShowErrorString(const char* text) override { next_->ShowErrorString(text); }

    // Sleeps until a frame was queued since the last call (1 s at most).
    // Main thread.
    void WaitForFrame() {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(1), [this] { return queued_ > 0; });
        queued_ = 0;
    }

    std::atomic<double> queuedAt{0};  // wall clock
    std::atomic<double> cpuAt{0};     // the network thread's processor time

private:
    NetClientListener* next_;
    bool cpu_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    long queued_ = 0;
};

// Puts a stamping listener in front of the message manager's receiver for
// as long as it lives. Main thread.
class Stamping {
public:
    explicit Stamping(bool cpu) : listener(kxMsgMgr::GetInst()->GetReceiver(), cpu) {
        kxMsgMgr::GetInst()->GetClient()->SetRecvListener(&listener);
    }
    ~Stamping() { kxMsgMgr::GetInst()->GetClient()->SetRecvListener(kxMsgMgr::GetInst()->GetReceiver()); }
    Stamping(const Stamping&) = delete;
    Stamping& operator=(const Stamping&) = delete;

    StampingListener listener;
};

bool connectWholePath(benchmark::State& state) {
    GameWorld::GetInst();
    testpeer::GameServerPeer& peer = echoPeer();
    if (!kxMsgMgr::IsServerConect() && !kxMsgMgr::ConnectServer(peer.host(), peer.port(), true)) {
        state.SkipWithError("cannot connect to the echo peer");
        return false;
    }
    g_MsgListener.SetMsgContext(PACKET_ID_ASK_LOGIN_QUE, &onReply);
    return true;
}

// Where the time of the whole path's round trips went, summed.
struct Breakdown {
    double transit = 0;  // from the first send to the last reply in the receive queue
    double pickup = 0;   // from there to the last reply's handler
};

// How the main thread waits for the replies: pumping in a loop, or asleep
// until the network thread has queued a reply, then pumping.
enum class Pump { Spinning, Woken };

// Sends `count` requests, then pumps until all their replies have been
// dispatched. Main thread.
bool wholeRoundTrip(int count, Pump pump, StampingListener& stamps, Breakdown& breakdown) {
    const int expected = g_replies + count;
    const double sent = bench::now();
    for (int i = 0; i < count; ++i) {
        if (!kxMsgMgr::SendPacket(&request())) return false;
    }
    while (g_replies < expected) {
        if (pump == Pump::Woken) stamps.WaitForFrame();
        kxMsgMgr::Update(0.0f);
    }
    const double queued = stamps.queuedAt.load(std::memory_order_acquire);
    breakdown.transit += queued - sent;
    breakdown.pickup += g_dispatchedAt - queued;
    return true;
}

// ---- The baseline: a blocking echo on a socket of its own.

class BareEcho {
public:
    explicit BareEcho(const testpeer::GameServerPeer& peer)
        : bytes_(reinterpret_cast<const char*>(request().GetData()), request().GetLength()), socket_(io_) {
        socket_.connect(tcp::endpoint(boost::asio::ip::make_address(peer.host()), static_cast<unsigned short>(peer.port())),
                        error_);
        if (!error_) socket_.set_option(tcp::no_delay(true), error_);
        reply_.resize(bytes_.size() * kBurst);
    }
    bool ok() const { return !error_; }

    // `count` writes of the request, then one read of all the echoes.
    void roundTrip(int count) {
        for (int i = 0; i < count; ++i) boost::asio::write(socket_, boost::asio::buffer(bytes_));
        boost::asio::read(socket_, boost::asio::buffer(&reply_[0], bytes_.size() * static_cast<size_t>(count)));
        benchmark::DoNotOptimize(reply_.data());
    }

private:
    std::string bytes_;
    std::string reply_;
    boost::asio::io_context io_;
    tcp::socket socket_;
    boost::system::error_code error_;
};

// Blocks of bare and whole-path round trips of `count` requests each, in
// turn; per round trip.
void sideBySide(benchmark::State& state, int count, Pump pump) {
    if (!connectWholePath(state)) return;
    BareEcho bare(echoPeer());
    if (!bare.ok()) {
        state.SkipWithError("cannot connect the bare echo");
        return;
    }
    auto bareBlock = [&bare, count] {
        for (int k = 0; k < kBlock; ++k) bare.roundTrip(count);
        return true;
    };
    Stamping stamping(false);
    Breakdown breakdown;
    auto wholeBlock = [&state, &stamping, &breakdown, count, pump] {
        for (int k = 0; k < kBlock; ++k) {
            if (!wholeRoundTrip(count, pump, stamping.listener, breakdown)) {
                state.SkipWithError("send failed");
                return false;
            }
        }
        return true;
    };
    const std::vector<double> seconds = bench::inTurn(state, {bareBlock, wholeBlock});
    const double trips = static_cast<double>(state.iterations()) * kBlock;
    state.counters["bare_us"] = seconds[0] / trips * 1e6;
    state.counters["whole_us"] = seconds[1] / trips * 1e6;
    state.counters["ratio"] = seconds[0] > 0 ? seconds[1] / seconds[0] : 0;
    state.counters["transit_us"] = breakdown.transit / trips * 1e6;
    state.counters["pickup_us"] = breakdown.pickup / trips * 1e6;
}

void RoundTrip(benchmark::State& state) { sideBySide(state, 1, Pump::Spinning); }
void RoundTripWoken(benchmark::State& state) { sideBySide(state, 1, Pump::Woken); }
void Burst8(benchmark::State& state) { sideBySide(state, kBurst, Pump::Spinning); }

// The game's pace: the pump runs once per 22.2 ms frame, and a request is
// sent right after a frame's pump (where a reply handler or a screen would
// send it). Each iteration takes three frames: the request is sent after the
// first frame's pump and handled in the second's; at the start of the third
// a bare echo makes the same trip, so that both find the machine as idle.
// Figures: the latency a player sees (send to handler), the time in transit
// (send to the receive queue: the pipeline and the wire), the bare echo's
// round trip, the time from the start of the pump to the handler, and the
// processor time each of the two threads spends on one request.
void FramePaced(benchmark::State& state) {
    if (!connectWholePath(state)) return;
    BareEcho bare(echoPeer());
    if (!bare.ok()) {
        state.SkipWithError("cannot connect the bare echo");
        return;
    }
    Stamping stamps(true);
    const StampingListener& stamping = stamps.listener;

    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto next = Clock::now() + frame;
    auto nextFrame = [&next, &frame]() {
        std::this_thread::sleep_until(next);
        next += frame;
        // A frame that ran late does not make the following ones run early.
        if (next < Clock::now()) next = Clock::now() + frame;
    };
    double transit = 0;
    double pump = 0;
    double latency = 0;
    double echo = 0;
    double mainCpu = 0;
    double networkCpu = 0;
    double lastNetworkCpu = -1;
    long requests = 0;
    long cycles = 0;  // requests whose whole cycle on the network thread was measured
    for (auto _ : state) {
        nextFrame();
        kxMsgMgr::Update(static_cast<float>(kFrame));
        const int expected = g_replies + 1;
        const double sent = bench::now();
        double cpu = bench::threadCpu();
        if (!kxMsgMgr::SendPacket(&request())) {
            state.SkipWithError("send failed");
            break;
        }
        mainCpu += bench::threadCpu() - cpu;
        double pumpStart = 0;
        while (g_replies < expected) {
            nextFrame();
            pumpStart = bench::now();
            cpu = bench::threadCpu();
            kxMsgMgr::Update(static_cast<float>(kFrame));
        }
        mainCpu += bench::threadCpu() - cpu;
        const double seen = g_dispatchedAt - sent;
        transit += stamping.queuedAt.load(std::memory_order_acquire) - sent;
        pump += g_dispatchedAt - pumpStart;
        latency += seen;
        ++requests;
        // Between two replies the network thread wrote one request and read one reply.
        const double networkNow = stamping.cpuAt.load(std::memory_order_acquire);
        if (lastNetworkCpu >= 0) {
            networkCpu += networkNow - lastNetworkCpu;
            ++cycles;
        }
        lastNetworkCpu = networkNow;
        state.SetIterationTime(seen);

        nextFrame();
        const double echoStart = bench::now();
        bare.roundTrip(1);
        echo += bench::now() - echoStart;
    }
    if (requests == 0) return;
    const double count = static_cast<double>(requests);
    state.counters["latency_ms"] = latency / count * 1e3;
    state.counters["transit_us"] = transit / count * 1e6;
    state.counters["bare_us"] = echo / count * 1e6;
    state.counters["pump_us"] = pump / count * 1e6;
    state.counters["overhead_us"] = (transit - echo + pump) / count * 1e6;
    state.counters["main_cpu_us"] = mainCpu / count * 1e6;
    if (cycles > 0) state.counters["net_cpu_us"] = networkCpu / static_cast<double>(cycles) * 1e6;
}

BENCHMARK(RoundTrip)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(RoundTripWoken)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(Burst8)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(FramePaced)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void roundTrips(const bench::SummaryReporter& report, const char* name, const char* first, const char* last) {
    using R = bench::SummaryReporter;
    std::printf("  bare Asio echo      %s us\n", R::format(report.counter(name, "bare_us")).c_str());
    std::printf("  whole path          %s us\n", R::format(report.counter(name, "whole_us")).c_str());
    std::printf("  whole / bare        %s%s\n", R::format(report.counter(name, "ratio")).c_str(),
                std::string(name) == "RoundTrip" ? " (goal: under 2)" : "");
    std::printf("  whole path: %s to %s in the receive queue %s us, from there to its handler %s us\n", first, last,
                R::format(report.counter(name, "transit_us")).c_str(),
                R::format(report.counter(name, "pickup_us")).c_str());
}

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("Round trip of one %u-byte request and its echo, the pump called in a loop:\n", request().GetLength());
    roundTrips(report, "RoundTrip", "send", "the reply");
    std::printf("The same, the main thread asleep until the reply is queued:\n");
    roundTrips(report, "RoundTripWoken", "send", "the reply");
    std::printf("%d requests, then their %d echoes (per burst), the pump called in a loop:\n", kBurst, kBurst);
    roundTrips(report, "Burst8", "first send", "the last reply");
    std::printf("One request per frame, the pump once per %.1f ms frame:\n", kFrame * 1e3);
    std::printf("  latency a player sees (send to handler)   %s ms\n",
                R::format(report.counter("FramePaced", "latency_ms")).c_str());
    std::printf("  of which in transit (send to the queue)   %s us\n",
                R::format(report.counter("FramePaced", "transit_us")).c_str());
    std::printf("  and in the pump (its start to handler)    %s us\n",
                R::format(report.counter("FramePaced", "pump_us")).c_str());
    std::printf("  a bare Asio echo at the same pace         %s us\n",
                R::format(report.counter("FramePaced", "bare_us")).c_str());
    std::printf("  the pipeline's own time (transit - bare echo + pump)  %s us\n",
                R::format(report.counter("FramePaced", "overhead_us")).c_str());
    std::printf("  processor time per request: main thread (send and pump) %s us, network thread %s us\n",
                R::format(report.counter("FramePaced", "main_cpu_us")).c_str(),
                R::format(report.counter("FramePaced", "net_cpu_us")).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
