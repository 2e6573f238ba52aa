// The unpacker's costs at the updater's frame budget, for many empty files
// deep in folders, N of them against 10 N side by side in every iteration
// (SideBySide.h):
//   DeepUnpack       an archive of N empty files 250 folders deep, unpacked by
//                    ZipUnpacker one Step of the updater's frame budget at a
//                    time, as the update stage does once a frame: the whole
//                    unpack, its longest step, and the most heap it held
//                    beyond what it held before; beside them 10 N files in
//                    one folder, whose longest step shows what a step of the
//                    budget takes without deep folders;
//   LeftoverRemoval  a staging folder of a killed unpack holding N such files:
//                    ZipUnpacker::RemoveLeftoverStagingFolders as the start-up
//                    calls it, then engine frames until the folder is gone,
//                    the call counted in the first frame: the whole removal
//                    and its longest frame.
// Only the unpack and the removal are timed: the archive, the leftover folder
// and the clearing of what was unpacked are not. The files go to a folder of
// their own on the memory file system (/dev/shm) when it is writable, in the
// default temporary folder otherwise, removed at the end. Linear work gives a
// whole of about 10 times N's; a step or frame held to its budget a longest
// one about as long for 10 N as for N.
// See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "base/utils/ZipUnpacker.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/testing/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFew = 1000;
constexpr int kMany = 10 * kFew;
constexpr int kDepth = 250;
// The update stage's work a frame (Downloader::kUnpackBytesPerFrame).
constexpr unsigned long long kFrameBudget = 1024ULL * 1024;
constexpr float kDt = 1.0f / 45.0f;
constexpr const char* kLeftover = ".unpacking-bench0";

std::string g_folder;  // the writable folder, ending with "/"

// "d/d/.../d/" of kDepth folders.
std::string deepFolders() {
    std::string out;
    for (int i = 0; i < kDepth; ++i) out += "d/";
    return out;
}

// `files` empty files in `folders`.
std::string archiveOf(int files, const std::string& folders) {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(static_cast<size_t>(files));
    for (int i = 0; i < files; ++i) entries.push_back({folders + std::to_string(i), ""});
    return eng::testing::buildZip(entries, eng::testing::ZipMethod::Stored);
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What one unpack or removal took: the whole, its longest step or frame, and
// the most heap held beyond the start.
struct Run {
    double seconds = -1;
    double longest = 0;
    double heap = 0;
};

// Unpacks the archive, whose last file is `last`, and clears away what it
// unpacked, the top folder `top`.
Run unpack(const std::string& zipName, const std::string& last, const std::string& top) {
    Run run;
    ZipUnpacker unpacker(zipName);
    const size_t before = heapInUse();
    size_t most = before;
    const double start = bench::now();
    ZipUnpacker::State state = ZipUnpacker::State::Working;
    while (state == ZipUnpacker::State::Working) {
        const double stepStart = bench::now();
        state = unpacker.Step(kFrameBudget);
        run.longest = std::max(run.longest, bench::now() - stepStart);
        most = std::max(most, heapInUse());
    }
    const double seconds = bench::now() - start;
    std::error_code ec;
    const bool right = state == ZipUnpacker::State::Succeeded && fs::exists(g_folder + last, ec);
    fs::remove_all(g_folder + top, ec);
    run.heap = static_cast<double>(most - before);
    if (right) run.seconds = seconds;
    return run;
}

// A staging folder of the form the unpacker makes, as a killed unpack leaves
// it: `files` empty files kDepth folders deep.
bool makeLeftover(int files) {
    std::string folder = g_folder + kLeftover;
    if (::mkdir(folder.c_str(), 0755) != 0) return false;
    for (int i = 0; i < kDepth; ++i) {
        folder += "/d";
        if (::mkdir(folder.c_str(), 0755) != 0) return false;
    }
    for (int i = 0; i < files; ++i) {
        const int fd = ::open((folder + "/" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0) return false;
        ::close(fd);
    }
    return true;
}

Run removeLeftover(int files) {
    Run run;
    if (!makeLeftover(files)) return run;
    const std::string folder = g_folder + kLeftover;
    eng::Director* director = eng::Director::getInstance();
    std::error_code ec;
    const double start = bench::now();
    ZipUnpacker::RemoveLeftoverStagingFolders();
    director->mainLoop(kDt);  // the call and the first frame: the start-up's frame
    run.longest = bench::now() - start;
    // Every piece of work is one file or folder: no more frames than pieces.
    for (long frames = 0; fs::exists(folder, ec) && frames < 2L * files + 2 * kDepth + 10; ++frames) {
        const double frameStart = bench::now();
        director->mainLoop(kDt);
        run.longest = std::max(run.longest, bench::now() - frameStart);
    }
    const double seconds = bench::now() - start;
    if (!fs::exists(folder, ec)) {
        run.seconds = seconds;
    } else {
        fs::remove_all(folder, ec);
    }
    return run;
}

// Runs the parts in turn, each of N, 10 N and (with a third) 10 N in one
// folder only; answers false (after SkipWithError) when one failed.
bool SideBySide(benchmark::State& state, const std::vector<std::function<Run()>>& parts, bool withHeap) {
    std::vector<Run> most(parts.size());
    std::vector<std::function<double()>> timed;
    for (size_t i = 0; i < parts.size(); ++i) {
        timed.push_back([&, i] {
            const Run run = parts[i]();
            most[i].longest = std::max(most[i].longest, run.longest);
            most[i].heap = std::max(most[i].heap, run.heap);
            return run.seconds;
        });
    }
    const std::vector<double> seconds = bench::inTurnTimedByParts(state, timed);
    if (seconds.size() != parts.size() || std::any_of(seconds.begin(), seconds.end(), [](double x) { return x <= 0; })) {
        state.SkipWithError("the unpack or the removal did not end as it should");
        return false;
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["few_ms"] = seconds[0] / count * 1e3;
    state.counters["many_ms"] = seconds[1] / count * 1e3;
    state.counters["ratio"] = seconds[1] / seconds[0];
    state.counters["few_longest_ms"] = most[0].longest * 1e3;
    state.counters["many_longest_ms"] = most[1].longest * 1e3;
    state.counters["longest_ratio"] = most[1].longest / most[0].longest;
    if (parts.size() > 2) {
        state.counters["shallow_longest_ms"] = most[2].longest * 1e3;
        state.counters["over_shallow"] = most[1].longest / most[2].longest;
    }
    if (withHeap) {
        state.counters["few_heap_mb"] = most[0].heap / 1e6;
        state.counters["many_heap_mb"] = most[1].heap / 1e6;
    }
    return true;
}

void DeepUnpack(benchmark::State& state) {
    const std::string deep = deepFolders();
    static const bool written = writeFile(g_folder + "few.zip", archiveOf(kFew, deep)) &&
                                writeFile(g_folder + "many.zip", archiveOf(kMany, deep)) &&
                                writeFile(g_folder + "shallow.zip", archiveOf(kMany, "s/"));
    if (!written) {
        state.SkipWithError("the archives cannot be written");
        return;
    }
    const std::string fewLast = deep + std::to_string(kFew - 1);
    const std::string manyLast = deep + std::to_string(kMany - 1);
    const std::string shallowLast = "s/" + std::to_string(kMany - 1);
    SideBySide(state,
               {[&] { return unpack("few.zip", fewLast, "d"); }, [&] { return unpack("many.zip", manyLast, "d"); },
                [&] { return unpack("shallow.zip", shallowLast, "s"); }},
               true);
}

void LeftoverRemoval(benchmark::State& state) {
    SideBySide(state, {[] { return removeLeftover(kFew); }, [] { return removeLeftover(kMany); }}, false);
}

BENCHMARK(DeepUnpack)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LeftoverRemoval)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// One figure of a benchmark for N and 10 N files (`prefix` "" for the whole,
// "longest_" for the longest step or frame), with their ratio and its goal.
void printFigure(const bench::SummaryReporter& report, const char* benchmark, const char* what,
                 const std::string& prefix, int decimals, double goal) {
    using R = bench::SummaryReporter;
    std::printf("%s, %s:\n", benchmark, what);
    std::printf("  %6d files  %s ms\n", kFew,
                R::format(report.counter(benchmark, "few_" + prefix + "ms"), 1, decimals).c_str());
    std::printf("  %6d files  %s ms\n", kMany,
                R::format(report.counter(benchmark, "many_" + prefix + "ms"), 1, decimals).c_str());
    const std::string ratio = prefix.empty() ? "ratio" : prefix + "ratio";
    std::printf("  many / few   %s (goal: at most %g)\n", R::format(report.counter(benchmark, ratio)).c_str(), goal);
}

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("%d and %d empty files %d folders deep, %llu bytes of work a step or frame:\n", kFew, kMany, kDepth,
                kFrameBudget);
    printFigure(report, "DeepUnpack", "the whole unpack", "", 1, 12);
    printFigure(report, "DeepUnpack", "its longest step", "longest_", 2, 2);
    std::printf("  %6d files in one folder  %s ms\n", kMany,
                R::format(report.counter("DeepUnpack", "shallow_longest_ms"), 1, 2).c_str());
    std::printf("  deep / in one folder, %d files  %s (goal: at most 4)\n", kMany,
                R::format(report.counter("DeepUnpack", "over_shallow")).c_str());
    std::printf("DeepUnpack, the most heap held:\n");
    std::printf("  %6d files  %s MB\n", kFew, R::format(report.counter("DeepUnpack", "few_heap_mb"), 1, 2).c_str());
    std::printf("  %6d files  %s MB\n", kMany, R::format(report.counter("DeepUnpack", "many_heap_mb"), 1, 2).c_str());
    printFigure(report, "LeftoverRemoval", "the whole removal", "", 1, 12);
    printFigure(report, "LeftoverRemoval", "its longest frame (the first one holds the call)", "longest_", 2, 2);
}

// A folder of its own on the memory file system when there is one.
std::string makeFolder() {
    std::error_code ec;
    std::string base = "/dev/shm";
    if (::access(base.c_str(), W_OK) != 0) base = fs::temp_directory_path(ec).string();
    std::string pattern = base + "/petcard-bench-unzip-XXXXXX";
    if (!::mkdtemp(&pattern[0])) return std::string();
    return pattern + "/";
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    g_folder = makeFolder();
    if (g_folder.empty()) {
        std::fprintf(stderr, "bench_unzip: no temporary folder\n");
        return 1;
    }
    eng::FileUtils::getInstance()->setWritablePath(g_folder);
    bench::SummaryReporter reporter(summary);
    const int status = bench::run(argc, argv, reporter);
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    return status;
}
