// The cost of the program's own protocol work next to bare protocol-buffer
// work, in wall time, each pair measured side by side in every iteration.
//
// Requests (Fusion, Cultivation): the bare message built and serialised,
// against the request built, framed and serialised by MessageBuilder.
//
// Replies (RoleInfo, PetUpdate20, GoodsUpdate100), three figures each:
//   bare      the body parsed on one thread;
//   handover  the real receive path with a handler that does nothing: a
//             thread standing in for the network thread hands each frame to
//             MessageReceiver::OnRecv (the receive queue, its lock and the
//             body's copy), and this (the main) thread pumps
//             MessageProcessor::ProcessMessage, which dispatches through
//             g_MsgListener and deletes each message;
//   received  the same path with a handler that parses the body, as a reply
//             handler does.
// Replies go through the path in batches of 64 (the stand-in thread is woken
// once per batch); one reply alone through the hand-over is shown beside.
// The goal: received within 1.1 times bare + handover.
//
// Pump: the receive queue holding 16 goods updates of 256 KiB (4 MiB), and
// 160 (40 MiB), side by side, each drained by the pump called once a frame
// as the game calls it, with a handler that parses each. The figure is the
// longest single pump: with a frame's budget it grows with what one message
// costs, not with what the queue holds (goal: 10 times the queue within 3
// times the longest pump, the pumps that leave messages queued about alike;
// without the budget one pump takes the whole queue, 10 times); the whole
// drain beside it grows with the bytes.
// See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "network/MessageBuilder.h"
#include "network/MessageListener.h"
#include "network/MessageProcessor.h"
#include "network/MessageReceiver.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"

namespace {

constexpr int kRequestBatch = 16;  // requests of each kind per iteration
constexpr int kReplyBatch = 64;    // replies of each kind per iteration

// ---- Requests: a fusion (one CltPetQue) and a cultivation level-up of all
// nine skill types (one CltRoleSkillQue with nine pairs).

const std::vector<int> kSkillIds = {101, 201, 301, 401, 501, 601, 701, 801, 901};
const std::vector<int> kSkillLevels = {1, 2, 1, 3, 1, 1, 2, 1, 4};

void fusionBare() {
    cl::CltPetQue que;
    que.set_sub_cmd(cl::PET_TYPE_QUE_XJ);
    que.set_pet_id(100234);
    que.set_append1(100567);
    que.set_append2(3301);
    que.set_append3(0);
    que.set_append4(1);
    std::string body;
    que.SerializeToString(&body);
    benchmark::DoNotOptimize(body);
}

void fusionFramed() {
    Packet packet;
    MessageBuilder::CreatePetXJRequest(&packet, 100234, 100567, 3301, 0, 1);
    benchmark::DoNotOptimize(packet.GetData());
}

void cultivationBare() {
    cl::CltRoleSkillQue que;
    que.set_sub_cmd(cl::ROLE_SKILL_SUB_CMD_ROLE_SKILL_LV_UP);
    for (size_t k = 0; k < kSkillIds.size(); ++k) {
        cl::CltItem* item = que.add_role_skill_que_list();
        item->set_label(static_cast<uint32_t>(kSkillIds[k]));
        item->set_value(static_cast<uint32_t>(kSkillLevels[k]));
    }
    std::string body;
    que.SerializeToString(&body);
    benchmark::DoNotOptimize(body);
}

void cultivationFramed() {
    Packet packet;
    MessageBuilder::CreateXiulianJDRequest(&packet, kSkillIds, kSkillLevels);
    benchmark::DoNotOptimize(packet.GetData());
}

// Batches of the bare and the framed request in turn; per request.
template <typename Bare, typename Framed>
void requests(benchmark::State& state, Bare bare, Framed framed) {
    auto bareBatch = [&bare] {
        for (int i = 0; i < kRequestBatch; ++i) bare();
        return true;
    };
    auto framedBatch = [&framed] {
        for (int i = 0; i < kRequestBatch; ++i) framed();
        return true;
    };
    const std::vector<double> seconds = bench::inTurn(state, {bareBatch, framedBatch});
    const double count = static_cast<double>(state.iterations()) * kRequestBatch;
    state.counters["bare_ns"] = seconds[0] / count * 1e9;
    state.counters["framed_ns"] = seconds[1] / count * 1e9;
    state.counters["ratio"] = seconds[0] > 0 ? seconds[1] / seconds[0] : 0;
}

void Fusion(benchmark::State& state) { requests(state, fusionBare, fusionFramed); }
void Cultivation(benchmark::State& state) { requests(state, cultivationBare, cultivationFramed); }

// ---- Replies: the role info with all 33 attributes, a pet update with 20
// pets, a goods update with 100 stacks.

cl::CltRoleInfo roleInfo() {
    cl::CltRoleInfo info;
    info.set_name("WanderingSage");
    info.set_role_id(200345);
    for (uint32_t label = 1; label <= 33; ++label) {
        cl::CltItem* item = info.mutable_role_attr()->add_attr_list();
        item->set_label(label);
        item->set_value(label * 1013);
    }
    return info;
}

cl::CltPetUpdate petUpdate() {
    cl::CltPetUpdate update;
    for (uint32_t n = 0; n < 20; ++n) {
        cl::CltPet* pet = update.add_clt_pet();
        pet->set_role_id(200345);
        pet->set_pet_id(100000 + n);
        pet->set_sys_id(3000 + n);
        for (uint32_t s = 0; s < 4; ++s) pet->add_sys_skillid(50000 + n * 10 + s);
        for (uint32_t label = 1; label <= 22; ++label) {
            cl::CltItem* item = pet->add_attr_list();
            item->set_label(label);
            item->set_value(label * 97 + n);
        }
        pet->add_sys_inborn_skillid(60000 + n);
    }
    return update;
}

cl::CltGoodsUpdate goodsUpdate() {
    cl::CltGoodsUpdate update;
    for (uint32_t n = 0; n < 100; ++n) {
        cl::GoodsData* goods = update.add_goods_data();
        goods->set_id(700000 + n);
        goods->set_sys_id(10000 + n);
        goods->set_repeat_num(n % 50 + 1);
        goods->set_level(n % 5);
        goods->set_lock(0);
    }
    return update;
}

// Replies handled so far. Main thread.
int g_handled = 0;

template <typename M>
bool parseReply(const void* body, int length) {
    M message;
    const bool parsed = message.ParseFromArray(body, length);
    benchmark::DoNotOptimize(parsed);
    ++g_handled;
    return parsed;
}

bool ignoreReply(const void*, int) {
    ++g_handled;
    return true;
}

// Stands in for the network thread: on request it hands a number of copies
// of a frame to the real receiver, as the connection does for each frame it
// reads, and waits (on a condition variable) for the next request.
class NetworkStandIn {
public:
    NetworkStandIn() : thread_([this] { run(); }) {}
    ~NetworkStandIn() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    NetworkStandIn(const NetworkStandIn&) = delete;
    NetworkStandIn& operator=(const NetworkStandIn&) = delete;

    // Returns at once; the frames reach the receive queue one by one.
    void Deliver(const std::string& frame, int copies) {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            frame_ = &frame;
            copies_ = copies;
        }
        wake_.notify_one();
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || copies_ > 0; });
            if (stop_) return;
            const std::string* frame = frame_;
            const int copies = copies_;
            copies_ = 0;
            lock.unlock();
            const int body = static_cast<int>(frame->size()) - static_cast<int>(PacketHeader::kSize);
            for (int i = 0; i < copies; ++i) receiver_.OnRecv(frame->data(), body);
            lock.lock();
        }
    }

    MessageReceiver receiver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    const std::string* frame_ = nullptr;
    int copies_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

// The frame as it arrives: header and body.
template <typename M>
std::string frameOf(const M& message, int msg_cmd) {
    Packet packet;
    packet.SerializeMessage(&message, msg_cmd);
    return std::string(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
}

// `count` replies through the receive path with the given handler, from
// waking the stand-in to the last reply handled.
void receive(NetworkStandIn& network, const std::string& frame, int msg_cmd, int count,
             MessageListener::Handler handler) {
    g_MsgListener.SetMsgContext(msg_cmd, handler);
    g_handled = 0;
    network.Deliver(frame, count);
    while (g_handled < count) MessageProcessor::ProcessMessage();
}

// Batches of the three figures in turn; per reply. Beside them, one reply
// alone through the hand-over: mostly the wake-up of the stand-in thread,
// which the batches share among their replies.
template <typename M>
void replies(benchmark::State& state, const M& sample, int msg_cmd) {
    const std::string frame = frameOf(sample, msg_cmd);
    const std::string body = sample.SerializeAsString();
    NetworkStandIn network;
    auto bare = [&body] {
        for (int i = 0; i < kReplyBatch; ++i) {
            M message;
            benchmark::DoNotOptimize(message.ParseFromArray(body.data(), static_cast<int>(body.size())));
        }
        return true;
    };
    auto handover = [&] {
        receive(network, frame, msg_cmd, kReplyBatch, &ignoreReply);
        return true;
    };
    auto received = [&] {
        receive(network, frame, msg_cmd, kReplyBatch, &parseReply<M>);
        return true;
    };
    auto alone = [&] {
        receive(network, frame, msg_cmd, 1, &ignoreReply);
        return true;
    };
    const std::vector<double> seconds = bench::inTurn(state, {bare, handover, received, alone});
    g_MsgListener.SetMsgContext(msg_cmd, &MessageListener::OnMsgDefault);
    const double count = static_cast<double>(state.iterations()) * kReplyBatch;
    state.counters["bare_ns"] = seconds[0] / count * 1e9;
    state.counters["handover_ns"] = seconds[1] / count * 1e9;
    state.counters["received_ns"] = seconds[2] / count * 1e9;
    state.counters["alone_us"] = seconds[3] / static_cast<double>(state.iterations()) * 1e6;
    const double expected = seconds[0] + seconds[1];
    state.counters["ratio"] = expected > 0 ? seconds[2] / expected : 0;
    state.counters["vs_bare"] = seconds[0] > 0 ? seconds[2] / seconds[0] : 0;
}

void RoleInfo(benchmark::State& state) { replies(state, roleInfo(), PACKET_ID_ROLE_INFO); }
void PetUpdate20(benchmark::State& state) { replies(state, petUpdate(), PACKET_ID_PET_UPDATE); }
void GoodsUpdate100(benchmark::State& state) { replies(state, goodsUpdate(), PACKET_ID_GOODS_UPDATE); }

// ---- The pump's frame budget.

constexpr int kPumpMsgCmd = 1355;  // an id no server message uses
constexpr int kFewLarge = 16;
constexpr int kManyLarge = 10 * kFewLarge;
constexpr size_t kLargeBody = (size_t{256} << 10) - 64;  // with the queue's charge, a quarter MiB

// A goods update of as many stacks as fit in kLargeBody bytes.
std::string largeGoodsUpdate() {
    cl::CltGoodsUpdate update;
    for (uint32_t n = 0;; ++n) {
        cl::GoodsData* goods = update.add_goods_data();
        goods->set_id(700000 + n);
        goods->set_sys_id(10000 + n % 1000);
        goods->set_repeat_num(n % 50 + 1);
        goods->set_level(n % 5);
        goods->set_lock(0);
        if (update.ByteSizeLong() > kLargeBody) {
            update.mutable_goods_data()->RemoveLast();
            return update.SerializeAsString();
        }
    }
}

struct Drain {
    double longest = 0;  // seconds of the longest pump
    double held = 0;     // seconds of the longest pump that left messages queued
    double last = 0;     // seconds of the pump that emptied the queue
    double whole = 0;    // seconds of all the pumps
    int pumps = 0;
};

// Queues `messages` large goods updates from a thread of their own, as the
// network thread does (not timed), then pumps until every one is parsed,
// timing each pump in processor time of this thread, which a busy machine
// does not lengthen. The pump that empties the queue also frees the last
// message above the memory the others freed, and the allocator then gives
// all of it back to the system at once: a cost of the memory the queue
// held, shown on its own.
Drain drain(int messages) {
    static const std::string body = largeGoodsUpdate();
    std::thread network([messages] {
        for (int i = 0; i < messages; ++i) {
            MessageProcessor::RecvMessage(kPumpMsgCmd, body.data(), static_cast<int>(body.size()));
        }
    });
    network.join();
    g_handled = 0;
    Drain d;
    while (g_handled < messages) {
        const double start = bench::threadCpu();
        MessageProcessor::ProcessMessage();
        const double spent = bench::threadCpu() - start;
        d.longest = std::max(d.longest, spent);
        if (MessageProcessor::Queued().messages > 0) d.held = std::max(d.held, spent);
        d.last = spent;
        d.whole += spent;
        ++d.pumps;
    }
    return d;
}

// The figures of one queue size over the iterations: the sums of each
// drain's, and the number of pumps of the last.
struct Drains {
    Drain sum;
    int pumps = 0;

    // Drains `messages` once; the seconds of its longest pump.
    double run(int messages) {
        const Drain d = drain(messages);
        sum.longest += d.longest;
        sum.held += d.held;
        sum.last += d.last;
        sum.whole += d.whole;
        pumps = d.pumps;
        return d.longest;
    }
    void report(benchmark::State& state, const std::string& prefix) const {
        const double ms = 1e3 / static_cast<double>(state.iterations());
        state.counters[prefix + "_ms"] = sum.longest * ms;
        state.counters[prefix + "_held_ms"] = sum.held * ms;
        state.counters[prefix + "_last_ms"] = sum.last * ms;
        state.counters[prefix + "_whole_ms"] = sum.whole * ms;
        state.counters[prefix + "_pumps"] = pumps;
    }
};

void Pump(benchmark::State& state) {
    g_MsgListener.SetMsgContext(kPumpMsgCmd, &parseReply<cl::CltGoodsUpdate>);
    Drains few;
    Drains many;
    bench::inTurnTimedByParts(state, {[&] { return few.run(kFewLarge); }, [&] { return many.run(kManyLarge); }});
    g_MsgListener.SetMsgContext(kPumpMsgCmd, &MessageListener::OnMsgDefault);
    few.report(state, "few");
    many.report(state, "many");
    state.counters["ratio"] = few.sum.longest > 0 ? many.sum.longest / few.sum.longest : 0;
    state.counters["held_ratio"] = few.sum.held > 0 ? many.sum.held / few.sum.held : 0;
}

#define PROTOCOL_BENCHMARK(name) \
    BENCHMARK(name)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMicrosecond)

PROTOCOL_BENCHMARK(Fusion);
PROTOCOL_BENCHMARK(Cultivation);
PROTOCOL_BENCHMARK(RoleInfo);
PROTOCOL_BENCHMARK(PetUpdate20);
PROTOCOL_BENCHMARK(GoodsUpdate100);
BENCHMARK(Pump)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond);

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("Requests, per request (ns): bare, framed, framed / bare (goal: under 1.10)\n");
    for (const char* name : {"Fusion", "Cultivation"}) {
        std::printf("  %-15s %s   %s   %s\n", name, R::format(report.counter(name, "bare_ns"), 1, 0).c_str(),
                    R::format(report.counter(name, "framed_ns"), 1, 0).c_str(),
                    R::format(report.counter(name, "ratio")).c_str());
    }
    std::printf(
        "Replies in batches of %d, per reply (ns): bare parse, hand-over alone, received (hand-over and\n"
        "parse), received / (bare + hand-over) (goal: under 1.10), received / bare\n",
        kReplyBatch);
    for (const char* name : {"RoleInfo", "PetUpdate20", "GoodsUpdate100"}) {
        std::printf("  %-15s %s   %s   %s   %s   %s\n", name, R::format(report.counter(name, "bare_ns"), 1, 0).c_str(),
                    R::format(report.counter(name, "handover_ns"), 1, 0).c_str(),
                    R::format(report.counter(name, "received_ns"), 1, 0).c_str(),
                    R::format(report.counter(name, "ratio")).c_str(),
                    R::format(report.counter(name, "vs_bare")).c_str());
    }
    std::printf("One reply alone through the hand-over, the stand-in's wake-up included (us):\n");
    for (const char* name : {"RoleInfo", "PetUpdate20", "GoodsUpdate100"}) {
        std::printf("  %-15s %s\n", name, R::format(report.counter(name, "alone_us"), 1, 1).c_str());
    }
    std::printf("The receive queue holding %d and %d goods updates of up to %zu bytes, drained one pump a frame (ms):\n",
                kFewLarge, kManyLarge, kLargeBody);
    const auto pair = [&report](const char* what, const std::string& key, int decimals) {
        std::printf("  %-48s %s   %s", what, R::format(report.counter("Pump", "few" + key), 1, decimals).c_str(),
                    R::format(report.counter("Pump", "many" + key), 1, decimals).c_str());
    };
    pair("longest pump", "_ms", 3);
    std::printf("   many / few %s (goal: at most 3)\n", R::format(report.counter("Pump", "ratio")).c_str());
    pair("of them the pumps that leave messages queued", "_held_ms", 3);
    std::printf("   many / few %s\n", R::format(report.counter("Pump", "held_ratio")).c_str());
    pair("and the pump that empties the queue", "_last_ms", 3);
    std::printf("\n");
    pair("the whole drain", "_whole_ms", 2);
    std::printf("\n");
    pair("pumps", "_pumps", 0);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
