// Loading the 30 XML data tables of a generated data set, 100 times the
// bundled sample (the same record shapes, new ids), next to a bare TinyXML-2
// parse of the same files that builds no record. Prints both and their ratio;
// the goal is a full load within 1.5 times the bare parse.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/table/CXmlReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr int kCopies = 100;
constexpr int kIdStride = 10000000;  // copy k of a record gets id + k * stride

const char* const kTables[] = {
    "monster",      "pet",          "instance",   "chapter",       "birth",          "skill",
    "goods",        "level",        "fyscombine", "product",       "pet_level",      "serverlist",
    "dialog",       "lottery",      "task",       "equipment",     "tips",           "roleskills",
    "trade_market", "mysterious_product", "combine", "sound",      "fqa",            "actors_name",
    "activity",     "star_chapter", "constellation", "glory_condition", "arena_reward", "key_gift",
};

std::string gDataRoot;
long long gDataBytes = 0;  // the size of the 30 generated files

// Writes every sample table with each record repeated kCopies times.
bool GenerateDataSet(const std::string& root) {
    for (const char* table : kTables) {
        const std::string relative = std::string("data/xml/") + table + ".xml";
        tinyxml2::XMLDocument sample;
        if (sample.LoadFile((std::string(GAME_ASSETS_DIR) + "/" + relative).c_str()) != tinyxml2::XML_SUCCESS) {
            std::fprintf(stderr, "bench_tables: cannot read the sample %s\n", relative.c_str());
            return false;
        }
        tinyxml2::XMLElement* sampleRoot = sample.FirstChildElement();
        tinyxml2::XMLDocument out;
        out.InsertEndChild(out.NewDeclaration());
        tinyxml2::XMLElement* outRoot = out.NewElement(sampleRoot->Name());
        out.InsertEndChild(outRoot);
        for (int copy = 0; copy < kCopies; ++copy) {
            for (const tinyxml2::XMLElement* record = sampleRoot->FirstChildElement(table); record;
                 record = record->NextSiblingElement(table)) {
                tinyxml2::XMLElement* clone = record->DeepClone(&out)->ToElement();
                tinyxml2::XMLElement* id = clone->FirstChildElement("id");
                id->SetText(id->IntText() + copy * kIdStride);
                outRoot->InsertEndChild(clone);
            }
        }
        const std::string path = root + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (out.SaveFile(path.c_str()) != tinyxml2::XML_SUCCESS) return false;
        gDataBytes += static_cast<long long>(std::filesystem::file_size(path));
    }
    return true;
}

void BM_FullLoad(benchmark::State& state) {
    CXmlReader* reader = CXmlReader::GetInstance();
    for (auto _ : state) {
        reader->Read();
        benchmark::DoNotOptimize(reader->GetMonsterTableCount());
    }
    state.SetBytesProcessed(state.iterations() * gDataBytes);
}

void BM_BareParse(benchmark::State& state) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (auto _ : state) {
        for (const char* table : kTables) {
            unsigned long size = 0;
            unsigned char* data =
                files->getFileData(files->fullPathForFilename(std::string("data/xml/") + table + ".xml"), "r", &size);
            std::string text(reinterpret_cast<const char*>(data), size);
            delete[] data;
            tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
            benchmark::DoNotOptimize(doc.Parse(text.data(), text.size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * gDataBytes);
}

// Repeated, and compared by their medians: single runs vary on a busy machine.
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The console report, keeping the median time per iteration of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    char folder[] = "/tmp/bench-tables-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    gDataRoot = std::string(folder) + "/";
    if (!GenerateDataSet(gDataRoot)) return 1;
    eng::FileUtils::getInstance()->setResourceRoot(gDataRoot);
    eng::setLogSink([](const std::string&) {});

    RatioReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto full = reporter.times.find("BM_FullLoad");
    auto bare = reporter.times.find("BM_BareParse");
    if (full != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("%d tables, %.1f MB: full load / bare parse = %.2f (medians; goal: at most 1.50)\n",
                    static_cast<int>(sizeof kTables / sizeof kTables[0]), gDataBytes / 1e6, full->second / bare->second);
    }
    CXmlReader::DeleteInstance();
    std::filesystem::remove_all(folder);
    return 0;
}
