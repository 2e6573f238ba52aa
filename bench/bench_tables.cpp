// Loading the 30 XML data tables of a generated data set, 100 times the
// bundled sample (the same record shapes, new ids), side by side in every
// iteration with a bare TinyXML-2 parse of the same files that builds no
// record. Prints both and their ratio; the goal is a full load no slower
// than the bare parse. See SummaryReporter.h for the repetitions and the
// figures.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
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

void fullLoad() {
    CXmlReader* reader = CXmlReader::GetInstance();
    reader->Read();
    benchmark::DoNotOptimize(reader->GetMonsterTableCount());
}

void bareParse() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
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

// A full load and a bare parse in turn.
void Tables(benchmark::State& state) {
    auto full = [] {
        fullLoad();
        return true;
    };
    auto bare = [] {
        bareParse();
        return true;
    };
    const std::vector<double> seconds = bench::inTurn(state, {full, bare});
    const double count = static_cast<double>(state.iterations());
    state.counters["full_ms"] = seconds[0] / count * 1e3;
    state.counters["bare_ms"] = seconds[1] / count * 1e3;
    state.counters["ratio"] = seconds[1] > 0 ? seconds[0] / seconds[1] : 0;
}

BENCHMARK(Tables)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("%d tables, %.1f MB:\n", static_cast<int>(sizeof kTables / sizeof kTables[0]), gDataBytes / 1e6);
    std::printf("  full load          %s ms\n", R::format(report.counter("Tables", "full_ms"), 1, 1).c_str());
    std::printf("  bare parse         %s ms\n", R::format(report.counter("Tables", "bare_ms"), 1, 1).c_str());
    std::printf("  full / bare        %s (goal: at most 1.00)\n", R::format(report.counter("Tables", "ratio")).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    char folder[] = "/tmp/bench-tables-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    gDataRoot = std::string(folder) + "/";
    if (!GenerateDataSet(gDataRoot)) return 1;
    eng::FileUtils::getInstance()->setResourceRoot(gDataRoot);
    eng::setLogSink([](const std::string&) {});

    bench::SummaryReporter reporter(summary);
    const int result = bench::run(argc, argv, reporter);
    CXmlReader::DeleteInstance();
    std::filesystem::remove_all(folder);
    return result;
}
