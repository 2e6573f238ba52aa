// The step-by-step unpacker: what it checks before writing anything, how its
// work is spread over steps, and the staging folders it removes and spares.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/utils/FileCommon.h"
#include "base/utils/ZipUnpacker.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "engine/testing/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// `n` bytes that deflate poorly, different for each seed.
std::string Noise(size_t n, unsigned seed) {
    std::string out(n, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

// Sets the unpacked size every entry declares in the archive's central
// directory (the sizes the unpacker checks) to `size`.
void DeclareSizes(std::string& zip, uint32_t size, size_t onlyEntry = SIZE_MAX) {
    size_t entry = 0;
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4), ++entry) {
        if (onlyEntry != SIZE_MAX && entry != onlyEntry) continue;
        for (int i = 0; i < 4; ++i) zip[at + 24 + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    }
}

class ZipUnpackerTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override {
        FileCommon::SetUnzipByteLimit(savedLimit);
        FileCommon::SetUnzipEntryLimit(savedEntryLimit);
        eng::testing::resetEngine();
    }

    void writeZip(const std::string& name, const Entries& entries) {
        ASSERT_TRUE(eng::testing::TempFolders::writeFile(folders.writable() + name, eng::testing::buildZip(entries)));
    }
    // The names directly in the writable folder.
    std::vector<std::string> topNames() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folders.writable())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Real folders of the staging form directly in the writable folder.
    size_t stagingFolders() const {
        size_t n = 0;
        for (const std::string& name : topNames()) {
            const bool folder = fs::is_directory(fs::symlink_status(folders.writable() + name));
            n += folder && ZipUnpacker::IsStagingFolderName(name) ? 1 : 0;
        }
        return n;
    }
    std::string read(const std::string& name) const {
        std::string text;
        return eng::testing::TempFolders::readFile(folders.writable() + name, text) ? text : "(missing)";
    }

    eng::testing::TempFolders folders;
    const unsigned long long savedLimit = FileCommon::GetUnzipByteLimit();
    const unsigned long long savedEntryLimit = FileCommon::GetUnzipEntryLimit();
};

TEST_F(ZipUnpackerTest, TheFormOfAStagingFolderIsExactlyTheOneItMakes) {
    struct Case {
        std::string name;
        bool staging;
    };
    const std::vector<Case> cases = {
        {".unpacking-Ab12Cd", true}, {".unpacking-zzzzzz", true}, {".unpacking-000000", true},
        {".unpacking-abc", false},   {".unpacking-abcdefg", false}, {".unpacking-ab_def", false},
        {".unpacking-", false},      {"x.unpacking-abcdef", false}, {".Unpacking-abcdef", false},
        {".unpacking-abcde/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZipUnpacker::IsStagingFolderName(c.name), c.staging) << c.name;
}

TEST_F(ZipUnpackerTest, TheDeclaredTotalIsCheckedAgainstTheLimitAndTheFreeSpaceBeforeAnythingIsWritten) {
    const std::string zeros(300000, '\0');
    const std::string three = eng::testing::buildZip({{"a.bin", zeros}, {"b.bin", zeros}, {"c.bin", zeros}});
    // Each entry declaring nearly 4 GiB: together more than the disk holds.
    const fs::space_info space = fs::space(folders.writable());
    const size_t huge = static_cast<size_t>(space.available / 0xFFFFFFF0ull) + 2;
    Entries many;
    for (size_t i = 0; i < huge; ++i) many.push_back({"big" + std::to_string(i) + ".bin", "tiny"});
    std::string beyondTheDisk = eng::testing::buildZip(many);
    DeclareSizes(beyondTheDisk, 0xFFFFFFF0u);
    // Declaring 10 bytes for an entry of 300000.
    std::string understated = three;
    DeclareSizes(understated, 10, 1);
    // 300 entries of one byte in one folder: 300 bytes, but a disk block each.
    Entries tiny;
    for (int i = 0; i < 300; ++i) tiny.push_back({"t/" + std::to_string(i), "x"});
    const std::string tinyZip = eng::testing::buildZip(tiny);
    // One byte under 100 folders, each a disk block.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "d" + std::to_string(i) + "/";
    const std::string deepZip = eng::testing::buildZip({{deep + "x.txt", "x"}});

    struct Case {
        const char* what;
        const std::string& zip;
        unsigned long long limit;
        const char* logged;  // empty: the failure comes while writing
        unsigned long long declared;
        unsigned long long entryLimit = ULLONG_MAX;
    };
    const std::vector<Case> cases = {
        {"over the limit", three, 800000,
         "unpacks to more than 800000 bytes (it declares 900000, 909312 on disk in its 3 entries and their folders); "
         "nothing unpacked",
         900000},
        {"over the free space", beyondTheDisk, ULLONG_MAX, "are free in", huge * 0xFFFFFFF0ull},
        {"more than it declares", understated, ULLONG_MAX, "", 600010},
        {"many tiny entries", tinyZip, 1000000,
         "unpacks to more than 1000000 bytes (it declares 300, 1232896 on disk in its 300 entries", 300},
        {"deep folders", deepZip, 400000, "unpacks to more than 400000 bytes (it declares 1, 413696 on disk", 1},
        {"more entries than allowed", tinyZip, ULLONG_MAX,
         "the archive pack.zip has 300 entries, more than the 299 allowed; nothing unpacked", 0, 299},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(eng::testing::TempFolders::writeFile(folders.writable() + "pack.zip", c.zip));
        FileCommon::SetUnzipByteLimit(c.limit);
        FileCommon::SetUnzipEntryLimit(c.entryLimit);
        eng::testing::LogCapture log;
        ZipUnpacker unpacker("pack.zip");
        if (*c.logged) {
            // The check refuses it: nothing at all is written, not even a staging folder.
            while (unpacker.Step(1024) == ZipUnpacker::State::Working) {
                ASSERT_EQ(unpacker.GetBytesWritten(), 0u);
                ASSERT_EQ(stagingFolders(), 0u);
            }
            EXPECT_EQ(unpacker.GetBytesWritten(), 0u);
            EXPECT_TRUE(log.contains(c.logged));
        }
        while (unpacker.Step(1024) == ZipUnpacker::State::Working) {
        }
        EXPECT_EQ(unpacker.GetDeclaredBytes(), c.declared);
        EXPECT_EQ(unpacker.GetState(), ZipUnpacker::State::Failed);
        EXPECT_LE(unpacker.GetBytesWritten(), unpacker.GetDeclaredBytes());
        EXPECT_EQ(topNames(), std::vector<std::string>{"pack.zip"});  // no staging folder, no file
    }

    // The same 300 entries against a limit of exactly 300 unpack.
    ASSERT_TRUE(eng::testing::TempFolders::writeFile(folders.writable() + "pack.zip", tinyZip));
    FileCommon::SetUnzipByteLimit(ULLONG_MAX);
    FileCommon::SetUnzipEntryLimit(300);
    ZipUnpacker atTheLimit("pack.zip");
    for (int steps = 0; atTheLimit.Step(1 << 20) == ZipUnpacker::State::Working; ++steps) ASSERT_LT(steps, 1000);
    EXPECT_EQ(atTheLimit.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_EQ(read("t/299"), "x");
}

TEST_F(ZipUnpackerTest, AnUnpackIsSpreadOverStepsOfItsBudgetAndPlacedOnlyAtTheEnd) {
    Entries entries = {{"data/", ""}, {"data/empty.txt", ""}};
    for (unsigned i = 0; i < 5; ++i) entries.push_back({"data/f" + std::to_string(i) + ".bin", Noise(300000, i)});
    writeZip("pack.zip", entries);
    constexpr unsigned long long kBudget = 100000;
    ZipUnpacker unpacker("pack.zip");
    int steps = 0;
    unsigned long long before = 0;
    while (unpacker.Step(kBudget) == ZipUnpacker::State::Working) {
        ++steps;
        ASSERT_LT(steps, 1000);
        EXPECT_LE(unpacker.GetBytesWritten() - before, kBudget + 20192);  // at most one read past the budget
        before = unpacker.GetBytesWritten();
        EXPECT_EQ(stagingFolders(), 1u);
        EXPECT_FALSE(fs::exists(folders.writable() + "data"));  // nothing in place before the end
    }
    EXPECT_EQ(unpacker.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_GE(steps, 12);  // 1.5 MB in steps of about 100 kB
    EXPECT_EQ(unpacker.GetBytesWritten(), 1500000u);
    EXPECT_EQ(unpacker.GetDeclaredBytes(), 1500000u);
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_TRUE(read("data/f" + std::to_string(i) + ".bin") == Noise(300000, i)) << i;
    }
    EXPECT_EQ(read("data/empty.txt"), "");
    EXPECT_EQ(stagingFolders(), 0u);

    // Many empty entries are spread over steps as well.
    Entries empties;
    for (int i = 0; i < 100; ++i) empties.push_back({"e/" + std::to_string(i), ""});
    writeZip("empties.zip", empties);
    ZipUnpacker many("empties.zip");
    int manySteps = 0;
    while (many.Step(ZipUnpacker::kEntryCost * 10) == ZipUnpacker::State::Working) ++manySteps;
    EXPECT_EQ(many.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_GE(manySteps, 9);
    EXPECT_TRUE(fs::exists(folders.writable() + "e/99"));
}

// Checking the entries, writing them, checking their places and moving them
// each go a slice a step: an archive of many small entries holds no step up.
TEST_F(ZipUnpackerTest, EveryPhaseOfAnArchiveOfManySmallEntriesIsSpreadOverSteps) {
    constexpr int kEntries = 200;
    constexpr size_t kPerStep = 10;
    Entries entries;
    for (int i = 0; i < kEntries; ++i) entries.push_back({"s/" + std::to_string(i), "x"});
    writeZip("small.zip", entries);
    const auto placed = [&] {
        size_t n = 0;
        if (fs::is_directory(folders.writable() + "s")) {
            for (const auto& e : fs::directory_iterator(folders.writable() + "s")) n += e.is_regular_file() ? 1 : 0;
        }
        return n;
    };
    ZipUnpacker unpacker("small.zip");
    int steps = 0;
    int checking = 0;  // steps before the staging folder is made
    int moving = 0;    // steps that placed files
    size_t before = 0;
    while (unpacker.Step(ZipUnpacker::kEntryCost * kPerStep) == ZipUnpacker::State::Working) {
        ASSERT_LT(++steps, 1000);
        if (stagingFolders() == 0 && unpacker.GetBytesWritten() == 0) ++checking;
        const size_t now = placed();
        EXPECT_LE(now - before, kPerStep);
        if (now > before) ++moving;
        before = now;
    }
    EXPECT_EQ(unpacker.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_EQ(placed(), static_cast<size_t>(kEntries));
    EXPECT_GE(checking, kEntries / static_cast<int>(kPerStep) - 1);
    EXPECT_GE(moving, kEntries / static_cast<int>(kPerStep) - 1);
    // 200 entries and 200 one-byte files are checked, written, then their
    // 201 places (the folder too) checked and moved: about 80 steps of 10.
    EXPECT_GE(steps, 75);
    EXPECT_EQ(unpacker.GetDeclaredBytes(), static_cast<unsigned long long>(kEntries));
    EXPECT_EQ(unpacker.GetDiskBytes(), (kEntries + 1) * ZipUnpacker::kDiskBlock);
    EXPECT_EQ(stagingFolders(), 0u);

    // The staging folder's own folders, emptied by the move, go a slice a step too.
    Entries folderEntries;
    for (int i = 0; i < 100; ++i) folderEntries.push_back({"f" + std::to_string(i) + "/", ""});
    writeZip("folders.zip", folderEntries);
    const auto staged = [&] {
        size_t n = 0;
        for (const std::string& name : topNames()) {
            if (!ZipUnpacker::IsStagingFolderName(name)) continue;
            for (const auto& e : fs::directory_iterator(folders.writable() + name)) n += e.is_directory() ? 1 : 0;
        }
        return n;
    };
    ZipUnpacker emptying("folders.zip");
    int emptyingSteps = 0;
    int emptied = 0;  // steps that removed staged folders
    size_t most = 0;
    size_t left = 0;
    while (emptying.Step(ZipUnpacker::kEntryCost * kPerStep) == ZipUnpacker::State::Working) {
        ASSERT_LT(++emptyingSteps, 1000);
        const size_t now = staged();
        if (now < most && now < left) {
            EXPECT_LE(left - now, kPerStep);
            ++emptied;
        }
        most = std::max(most, now);
        left = now;
    }
    EXPECT_EQ(emptying.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_TRUE(fs::is_directory(folders.writable() + "f99"));
    EXPECT_EQ(most, 100u);
    EXPECT_GE(emptied, 9);
    EXPECT_GE(left, 1u);  // the last step removes what is left
    EXPECT_LE(left, kPerStep);
    EXPECT_EQ(stagingFolders(), 0u);

    // An archive failing at its last entry: what was staged goes a slice a step as well.
    Entries failing;
    for (int i = 0; i < 100; ++i) failing.push_back({"g" + std::to_string(i), "x"});
    failing.push_back({"last.bin", Noise(5000, 9)});
    std::string failingZip = eng::testing::buildZip(failing);
    ASSERT_TRUE(eng::testing::declareEntry(failingZip, 100, 50000, 0x12345678u));
    ASSERT_TRUE(eng::testing::TempFolders::writeFile(folders.writable() + "failing.zip", failingZip));
    const auto stagedFiles = [&] {
        size_t n = 0;
        for (const std::string& name : topNames()) {
            if (!ZipUnpacker::IsStagingFolderName(name)) continue;
            for (const auto& e : fs::directory_iterator(folders.writable() + name)) n += e.is_regular_file() ? 1 : 0;
        }
        return n;
    };
    eng::testing::LogCapture log;
    ZipUnpacker discarding("failing.zip");
    int removing = 0;  // steps after the failure
    size_t stagedBefore = 0;
    while (discarding.Step(ZipUnpacker::kEntryCost * kPerStep) == ZipUnpacker::State::Working) {
        ASSERT_LT(++removing, 1000);
        const size_t now = stagedFiles();
        if (log.contains("holds 5000 bytes in last.bin")) {
            EXPECT_LE(stagedBefore - std::min(now, stagedBefore), kPerStep);
        } else {
            removing = 0;
        }
        stagedBefore = now;
    }
    EXPECT_EQ(discarding.GetState(), ZipUnpacker::State::Failed);
    EXPECT_GE(removing, 10);  // 101 files, 10 a step
    EXPECT_EQ(stagingFolders(), 0u);
    EXPECT_FALSE(fs::exists(folders.writable() + "g0"));
    EXPECT_FALSE(fs::exists(folders.writable() + "last.bin"));
}

// The folders an entry needs are work of that entry, and each is made once:
// an archive whose entries alternate between two chains of 60 folders makes
// no more folders in a step than the step's budget, and writes its entries in
// the steps that its 40 entries and its 120 folders take (made again for
// every entry they would take 60 times as many).
TEST_F(ZipUnpackerTest, EachFolderIsMadeOnceAndCountsInTheStepThatMakesIt) {
    constexpr size_t kPerStep = 10;
    std::string a;
    std::string b;
    for (int i = 0; i < 60; ++i) {
        a += "a" + std::to_string(i) + "/";
        b += "b" + std::to_string(i) + "/";
    }
    Entries entries;
    for (int i = 0; i < 20; ++i) {
        entries.push_back({a + "f" + std::to_string(i), ""});
        entries.push_back({b + "g" + std::to_string(i), "g"});
    }
    writeZip("deep.zip", entries);
    // The folders, or the files, under the staging folder.
    const auto staged = [&](bool wantFolders) {
        size_t n = 0;
        for (const std::string& name : topNames()) {
            if (!ZipUnpacker::IsStagingFolderName(name)) continue;
            for (const auto& e : fs::recursive_directory_iterator(folders.writable() + name)) {
                n += e.is_directory() == wantFolders ? 1 : 0;
            }
        }
        return n;
    };
    ZipUnpacker unpacker("deep.zip");
    int steps = 0;
    int writing = 0;  // steps from the staging folder's making until every file is staged
    bool written = false;
    size_t foldersBefore = 0;
    while (unpacker.Step(ZipUnpacker::kEntryCost * kPerStep) == ZipUnpacker::State::Working) {
        ASSERT_LT(++steps, 1000);
        const size_t now = staged(true);
        if (now > foldersBefore) {
            EXPECT_LE(now - foldersBefore, kPerStep) << "step " << steps;
        }
        foldersBefore = now;
        if (stagingFolders() == 1 && !written) {
            ++writing;
            written = staged(false) == entries.size();
        }
    }
    EXPECT_EQ(unpacker.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_TRUE(written);
    EXPECT_GE(writing, 15);  // 40 entries and 120 folders, 10 a step
    EXPECT_LE(writing, 18);
    EXPECT_EQ(read(a + "f19"), "");
    EXPECT_EQ(read(b + "g19"), "g");
    EXPECT_EQ(stagingFolders(), 0u);
}

// A made folder is known by its own folder and its name: folders of the same
// name under different folders (and under the top) are each made, and each
// holds its file.
TEST_F(ZipUnpackerTest, FoldersOfOneNameUnderDifferentFoldersAreEachMade) {
    const Entries entries = {
        {"res/ui/a.txt", "a"}, {"data/ui/b.txt", "b"}, {"data/res/ui/c.txt", "c"},
        {"ui/d.txt", "d"},     {"ui/ui/e.txt", "e"},   {"res/ui/ui/f.txt", "f"},
    };
    writeZip("pack.zip", entries);
    eng::testing::LogCapture log;
    ZipUnpacker unpacker("pack.zip");
    for (int steps = 0; unpacker.Step(ZipUnpacker::kEntryCost * 4) == ZipUnpacker::State::Working; ++steps) {
        ASSERT_LT(steps, 1000);
    }
    EXPECT_EQ(unpacker.GetState(), ZipUnpacker::State::Succeeded) << (log.lines().empty() ? "" : log.lines().back());
    for (const auto& entry : entries) EXPECT_EQ(read(entry.first), entry.second) << entry.first;
    EXPECT_EQ(stagingFolders(), 0u);
}

// An entry holding fewer bytes than it declares, under a CRC that does not
// match them, is refused, deflated or stored alike: the archive's CRC is only
// checked once the declared size has been read, so the unpacker counts the
// bytes itself. Nothing of the archive is left.
TEST_F(ZipUnpackerTest, AnEntryHoldingFewerBytesThanItDeclaresIsRefused) {
    using eng::testing::ZipMethod;
    for (ZipMethod method : {ZipMethod::Deflated, ZipMethod::Stored}) {
        SCOPED_TRACE(method == ZipMethod::Stored ? "stored" : "deflated");
        std::string zip = eng::testing::buildZip({{"first.txt", "ok"}, {"data/short.bin", Noise(5000, 7)}}, method);
        ASSERT_TRUE(eng::testing::declareEntry(zip, 1, 50000, 0x12345678u));
        ASSERT_TRUE(eng::testing::TempFolders::writeFile(folders.writable() + "pack.zip", zip));
        eng::testing::LogCapture log;
        ZipUnpacker unpacker("pack.zip");
        while (unpacker.Step(1024) == ZipUnpacker::State::Working) {
        }
        EXPECT_EQ(unpacker.GetState(), ZipUnpacker::State::Failed);
        EXPECT_TRUE(log.contains("the archive pack.zip holds 5000 bytes in data/short.bin, which declares 50000; "
                                 "nothing unpacked"));
        EXPECT_EQ(unpacker.GetDeclaredBytes(), 50002u);
        EXPECT_LE(unpacker.GetBytesWritten(), 5002u);
        EXPECT_EQ(topNames(), std::vector<std::string>{"pack.zip"});
    }
}

TEST_F(ZipUnpackerTest, AnAbandonedUnpackLeavesNothingBehind) {
    writeZip("pack.zip", {{"a.bin", Noise(200000, 1)}, {"b.bin", Noise(200000, 2)}});
    {
        ZipUnpacker unpacker("pack.zip");
        ASSERT_EQ(unpacker.Step(50000), ZipUnpacker::State::Working);
        EXPECT_EQ(stagingFolders(), 1u);
    }
    EXPECT_EQ(topNames(), std::vector<std::string>{"pack.zip"});
}

TEST_F(ZipUnpackerTest, StagingFoldersOfAnEarlierProcessAreRemovedAndLiveOnesSpared) {
    folders.writeWritable(".unpacking-Ab12Cd/data/big.bin", Noise(1000, 3));
    fs::create_directories(folders.writable() + ".unpacking-zzzzzz");
    // Names that only look alike, and a link of the form: not the unpacker's.
    const std::vector<std::string> alike = {".unpacking-abc", ".unpacking-abcdefg", ".unpacking-ab_def",
                                            "x.unpacking-abcdef"};
    for (const std::string& name : alike) folders.writeWritable(name + "/kept.txt", "kept");
    folders.writeWritable(".unpacking-QQQQQQ", "a file, not a folder");
    const fs::path outside = fs::path(folders.writable()).parent_path().parent_path() / "outside";
    fs::create_directories(outside);
    eng::testing::TempFolders::writeFile((outside / "precious.txt").string(), "precious");
    fs::create_directory_symlink(outside, folders.writable() + ".unpacking-LINK00");

    writeZip("pack.zip", {{"new.txt", "new"}});
    eng::testing::LogCapture log;
    ASSERT_TRUE(FileCommon::UnzippingData("pack.zip"));
    EXPECT_TRUE(log.contains("removed the staging folder " + folders.writable() + ".unpacking-Ab12Cd"));
    std::vector<std::string> expected = alike;
    expected.insert(expected.end(), {".unpacking-LINK00", ".unpacking-QQQQQQ", "new.txt", "pack.zip"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(topNames(), expected);
    EXPECT_EQ(read("x.unpacking-abcdef/kept.txt"), "kept");
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));

    // The staging folder of an unpack in progress is not a leftover.
    writeZip("slow.zip", {{"a.bin", Noise(100000, 4)}, {"b.bin", Noise(100000, 5)}});
    ZipUnpacker live("slow.zip");
    ASSERT_EQ(live.Step(10000), ZipUnpacker::State::Working);
    EXPECT_EQ(ZipUnpacker::RemoveLeftoverStagingFolders(), 0);
    EXPECT_EQ(stagingFolders(), 1u);
    while (live.Step(10000) == ZipUnpacker::State::Working) {
    }
    EXPECT_EQ(live.GetState(), ZipUnpacker::State::Succeeded);
    EXPECT_TRUE(read("b.bin") == Noise(100000, 5));
}

TEST_F(ZipUnpackerTest, OnlyEntriesOfTheStagingFormAreRefused) {
    struct Case {
        Entries entries;
        bool unpacked;
    };
    const std::vector<Case> cases = {
        {{{".unpacking-abc", "a file of a look-alike name"}}, true},
        {{{".unpacking-abcdefg/x.txt", "x"}}, true},
        {{{"a/.unpacking-abcdef/x.txt", "nested: not in the way"}}, true},
        {{{"ok.txt", "ok"}, {".unpacking-abcdef/x.txt", "x"}}, false},
        {{{".unpacking-ABC123", "a file of the form"}}, false},
        {{{".unpacking-ABC123/", ""}}, false},
        {{{"./.unpacking-ABC123/x.txt", "x"}}, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.back().first);
        const std::string name = "case" + std::to_string(i++) + ".zip";
        writeZip(name, c.entries);
        eng::testing::LogCapture log;
        EXPECT_EQ(FileCommon::UnzippingData(name), c.unpacked);
        EXPECT_EQ(log.contains("named like an unpacking folder"), !c.unpacked);
        EXPECT_EQ(stagingFolders(), 0u);
        if (c.unpacked) {
            EXPECT_TRUE(fs::exists(folders.writable() + c.entries.back().first));
            fs::remove_all(folders.writable() + c.entries.back().first.substr(0, c.entries.back().first.find('/')));
        }
    }
}

// The client's own state files of the writable folder are refused as entry
// names, whatever their case or spelling, as a hostile name is: the whole
// archive is refused. The settings file always; others as the caller names them.
TEST_F(ZipUnpackerTest, TheClientsOwnFilesAreRefusedAsEntries) {
    folders.writeWritable("UserDefault.xml", "settings");
    folders.writeWritable("versions.db", "1:5");
    const std::vector<std::string> reserved = {"versions.db", "_tmp/tmp.zip"};
    struct Case {
        std::string entry;
        bool unpacked;
    };
    const std::vector<Case> cases = {
        {"UserDefault.xml", false},     {"userdefault.XML", false},     {"./UserDefault.xml", false},
        {"UserDefault.xml/", false},    {"UserDefault.xml/x", false},   {"UserDefault.xml.tmp", false},
        {"versions.db", false},         {"VERSIONS.DB", false},         {".//versions.db", false},
        {"_tmp/tmp.zip", false},        {"_tmp", false},                {"_tmp/", false},
        {"data/UserDefault.xml", true}, {"data/versions.db", true},     {"versions.db.bak", true},
        {"UserDefault.xml2", true},     {"_tmp/other.txt", true},       {"_tmpx/tmp.zip", true},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string name = "own" + std::to_string(i++) + ".zip";
        writeZip(name, {{"ok.txt", "ok"}, {c.entry, "payload"}});
        eng::testing::LogCapture log;
        ZipUnpacker unpacker(name, reserved);
        while (unpacker.Step(ULLONG_MAX) == ZipUnpacker::State::Working) {
        }
        EXPECT_EQ(unpacker.GetState() == ZipUnpacker::State::Succeeded, c.unpacked);
        EXPECT_EQ(log.contains("in the place of the client's own"), !c.unpacked);
        EXPECT_EQ(fs::exists(folders.writable() + "ok.txt"), c.unpacked);  // refused whole
        EXPECT_EQ(read("UserDefault.xml"), "settings");
        EXPECT_EQ(read("versions.db"), "1:5");
        EXPECT_FALSE(fs::exists(folders.writable() + "_tmp/tmp.zip"));
        EXPECT_EQ(stagingFolders(), 0u);
        for (const char* made : {"ok.txt", "data", "versions.db.bak", "UserDefault.xml2", "_tmp", "_tmpx"}) {
            fs::remove_all(folders.writable() + made);
        }
    }
    // The settings file is refused without being named, as FileCommon unpacks too.
    writeZip("settings.zip", {{"UserDefault.xml", "<userDefaultRoot/>"}});
    eng::testing::LogCapture log;
    EXPECT_FALSE(FileCommon::UnzippingData("settings.zip"));
    EXPECT_TRUE(log.contains("the archive settings.zip has an entry UserDefault.xml in the place of the client's own "
                             "UserDefault.xml; nothing unpacked"));
    EXPECT_EQ(read("UserDefault.xml"), "settings");
}

}  // namespace
