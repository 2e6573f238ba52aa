// The cost of the wire frame next to bare protocol-buffer work: building,
// framing and serialising typical requests, and taking typical replies off
// the wire and parsing them. Each pair runs as Bare (the protocol-buffer call
// alone) and Framed (what the client does); the report ends with messages per
// second and the Framed / Bare time ratio of each pair. The goal is a ratio
// below 1.10.
//
// Every iteration handles a batch of messages and is timed with the CPU clock
// of the threads doing the work, so that other load on the machine (a build
// next door) disturbs the figures as little as possible. Run in Release with
// repetitions, for example:
//   bench_protocol --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
// The ratios then use the fastest repetition of each benchmark.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "network/RecvBuffer.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"

namespace {

constexpr int kBatch = 16;  // messages per iteration

// CPU seconds used so far by the calling thread.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `batch` once per iteration, timed with this thread's CPU clock.
template <typename Batch>
void timed(benchmark::State& state, Batch batch) {
    for (auto _ : state) {
        const double start = threadSeconds();
        batch();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// ---- Requests: a fusion (one CltPetQue) and a cultivation level-up of all
// nine skill types (one CltRoleSkillQue with nine pairs).

const std::vector<int> kSkillIds = {101, 201, 301, 401, 501, 601, 701, 801, 901};
const std::vector<int> kSkillLevels = {1, 2, 1, 3, 1, 1, 2, 1, 4};

void Fusion_Bare(benchmark::State& state) {
    timed(state, [] {
        for (int i = 0; i < kBatch; ++i) {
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
    });
}

void Fusion_Framed(benchmark::State& state) {
    timed(state, [] {
        for (int i = 0; i < kBatch; ++i) {
            Packet packet;
            MessageBuilder::CreatePetXJRequest(&packet, 100234, 100567, 3301, 0, 1);
            benchmark::DoNotOptimize(packet.GetData());
        }
    });
}

void Cultivation_Bare(benchmark::State& state) {
    timed(state, [] {
        for (int i = 0; i < kBatch; ++i) {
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
    });
}

void Cultivation_Framed(benchmark::State& state) {
    timed(state, [] {
        for (int i = 0; i < kBatch; ++i) {
            Packet packet;
            MessageBuilder::CreateXiulianJDRequest(&packet, kSkillIds, kSkillLevels);
            benchmark::DoNotOptimize(packet.GetData());
        }
    });
}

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

// The frame as it arrives: header and body.
template <typename M>
std::string frameOf(const M& message, int msg_cmd) {
    Packet packet;
    packet.SerializeMessage(&message, msg_cmd);
    return std::string(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
}

template <typename M>
void parseBare(benchmark::State& state, const M& sample) {
    const std::string body = sample.SerializeAsString();
    timed(state, [&body] {
        for (int i = 0; i < kBatch; ++i) {
            M message;
            benchmark::DoNotOptimize(message.ParseFromArray(body.data(), static_cast<int>(body.size())));
        }
    });
}

// The network thread's share of a received frame: read the header and copy
// the body into a RecvBuffer for the main thread.
RecvBuffer* receive(const std::string& frame) {
    const PacketHeader header = PacketHeader::FromWire(frame.data());
    return new RecvBuffer(static_cast<int>(header.msg_cmd), frame.data() + PacketHeader::kSize,
                          static_cast<int>(header.frame_length - PacketHeader::kSize));
}

// The main thread's share: parse the body, then delete the buffer.
template <typename M>
void dispatch(RecvBuffer* buffer) {
    M message;
    benchmark::DoNotOptimize(message.ParseFromArray(buffer->GetData(), buffer->GetLength()));
    delete buffer;
}

// Stands in for the network thread: on request it turns a batch of frames
// into RecvBuffers and answers the CPU time that took. Waiting is not timed.
class NetworkSide {
public:
    NetworkSide() : thread_([this] { run(); }) {}
    ~NetworkSide() {
        stop_.store(true);
        thread_.join();
    }
    NetworkSide(const NetworkSide&) = delete;
    NetworkSide& operator=(const NetworkSide&) = delete;

    double Receive(const std::string& frame, std::vector<RecvBuffer*>& out) {
        frame_ = &frame;
        out_ = &out;
        request_.store(true, std::memory_order_release);
        while (request_.load(std::memory_order_acquire)) std::this_thread::yield();
        return seconds_;
    }

private:
    void run() {
        while (!stop_.load()) {
            if (!request_.load(std::memory_order_acquire)) {
                std::this_thread::yield();
                continue;
            }
            const double start = threadSeconds();
            for (RecvBuffer*& buffer : *out_) buffer = receive(*frame_);
            seconds_ = threadSeconds() - start;
            request_.store(false, std::memory_order_release);
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<bool> request_{false};
    const std::string* frame_ = nullptr;
    std::vector<RecvBuffer*>* out_ = nullptr;
    double seconds_ = 0;
    std::thread thread_;
};

// The receive path as the program runs it: the copy is made on the network
// side's thread, the parse and the delete on this (the main) thread; the time
// is the sum of both shares.
template <typename M>
void parseFramed(benchmark::State& state, const M& sample, int msg_cmd) {
    const std::string frame = frameOf(sample, msg_cmd);
    NetworkSide network;
    std::vector<RecvBuffer*> buffers(kBatch);
    for (auto _ : state) {
        const double received = network.Receive(frame, buffers);
        const double start = threadSeconds();
        for (RecvBuffer* buffer : buffers) dispatch<M>(buffer);
        state.SetIterationTime(received + threadSeconds() - start);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Both shares on one thread. With glibc the body copy of a large reply (1 KB
// or more) makes the allocator merge the thread's fast free lists, which the
// parse's small allocations then miss; in the program the copy is made on the
// network thread, whose heap arena is its own.
template <typename M>
void parseFramedOneThread(benchmark::State& state, const M& sample, int msg_cmd) {
    const std::string frame = frameOf(sample, msg_cmd);
    timed(state, [&frame] {
        for (int i = 0; i < kBatch; ++i) dispatch<M>(receive(frame));
    });
}

// The frame's own work alone: the header read, the body copy and its delete.
// The report adds it to the bare parse.
template <typename M>
void frameOnly(benchmark::State& state, const M& sample, int msg_cmd) {
    const std::string frame = frameOf(sample, msg_cmd);
    timed(state, [&frame] {
        for (int i = 0; i < kBatch; ++i) {
            RecvBuffer* buffer = receive(frame);
            benchmark::DoNotOptimize(buffer->GetData());
            delete buffer;
        }
    });
}

void RoleInfo_Bare(benchmark::State& state) { parseBare(state, roleInfo()); }
void RoleInfo_FrameOnly(benchmark::State& state) { frameOnly(state, roleInfo(), PACKET_ID_ROLE_INFO); }
void RoleInfo_Framed(benchmark::State& state) { parseFramed(state, roleInfo(), PACKET_ID_ROLE_INFO); }
void RoleInfo_FramedOneThread(benchmark::State& state) {
    parseFramedOneThread(state, roleInfo(), PACKET_ID_ROLE_INFO);
}
void PetUpdate20_Bare(benchmark::State& state) { parseBare(state, petUpdate()); }
void PetUpdate20_FrameOnly(benchmark::State& state) { frameOnly(state, petUpdate(), PACKET_ID_PET_UPDATE); }
void PetUpdate20_Framed(benchmark::State& state) { parseFramed(state, petUpdate(), PACKET_ID_PET_UPDATE); }
void PetUpdate20_FramedOneThread(benchmark::State& state) {
    parseFramedOneThread(state, petUpdate(), PACKET_ID_PET_UPDATE);
}
void GoodsUpdate100_Bare(benchmark::State& state) { parseBare(state, goodsUpdate()); }
void GoodsUpdate100_FrameOnly(benchmark::State& state) { frameOnly(state, goodsUpdate(), PACKET_ID_GOODS_UPDATE); }
void GoodsUpdate100_Framed(benchmark::State& state) { parseFramed(state, goodsUpdate(), PACKET_ID_GOODS_UPDATE); }
void GoodsUpdate100_FramedOneThread(benchmark::State& state) {
    parseFramedOneThread(state, goodsUpdate(), PACKET_ID_GOODS_UPDATE);
}

double fastest(const std::vector<double>& runs) {
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

#define PROTOCOL_BENCHMARK(name) BENCHMARK(name)->UseManualTime()->ComputeStatistics("min", fastest)

PROTOCOL_BENCHMARK(Fusion_Bare);
PROTOCOL_BENCHMARK(Fusion_Framed);
PROTOCOL_BENCHMARK(Cultivation_Bare);
PROTOCOL_BENCHMARK(Cultivation_Framed);
PROTOCOL_BENCHMARK(RoleInfo_Bare);
PROTOCOL_BENCHMARK(RoleInfo_Framed);
PROTOCOL_BENCHMARK(RoleInfo_FramedOneThread);
PROTOCOL_BENCHMARK(RoleInfo_FrameOnly);
PROTOCOL_BENCHMARK(PetUpdate20_Bare);
PROTOCOL_BENCHMARK(PetUpdate20_Framed);
PROTOCOL_BENCHMARK(PetUpdate20_FramedOneThread);
PROTOCOL_BENCHMARK(PetUpdate20_FrameOnly);
PROTOCOL_BENCHMARK(GoodsUpdate100_Bare);
PROTOCOL_BENCHMARK(GoodsUpdate100_Framed);
PROTOCOL_BENCHMARK(GoodsUpdate100_FramedOneThread);
PROTOCOL_BENCHMARK(GoodsUpdate100_FrameOnly);

// Prints the usual table, then messages per second and the Framed / Bare
// ratio of each pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the fastest run stands for the benchmark; otherwise the one run.
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                fromMin_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !fromMin_[name]) {
                seconds_[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-30s %14s %14s %8s\n", "pair", "bare msg/s", "framed msg/s", "ratio");
        // A _FrameOnly figure is the frame's own work: it is added to the bare parse.
        for (const auto& [name, measured] : seconds_) {
            const size_t cut = name.find("_Frame");
            if (cut == std::string::npos) continue;
            const auto bare = seconds_.find(name.substr(0, cut) + "_Bare");
            if (bare == seconds_.end() || bare->second <= 0 || measured <= 0) continue;
            const bool added = name.compare(cut, std::string::npos, "_FrameOnly") == 0;
            const double framed = added ? bare->second + measured : measured;
            std::printf("%-30s %14.0f %14.0f %8.3f\n", name.c_str(), kBatch / bare->second, kBatch / framed,
                        framed / bare->second);
        }
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> fromMin_;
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
