// The resource updater against a real HTTP server on 127.0.0.1, with zips
// built in the test.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/config/SystemConfig.h"
#include "base/utils/FileCommon.h"
#include "base/utils/FolderRemovalQueue.h"
#include "base/utils/ZipUnpacker.h"
#include "engine/Array.h"
#include "engine/testing/HttpTraffic.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ZipBuilder.h"
#include "peer/HttpServerPeer.h"
#include "screens/update/Downloader.h"
#include "screens/update/UpdateResPack.h"
#include "ui/UiFixture.h"
#include "ui/UiText.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr float kDt = 1.0f / 45.0f;

struct PackSpec {
    int size;
    int version;
    int stage;
    std::string path;
};

std::string listXml(const std::string& downUrl, const std::vector<PackSpec>& packs) {
    std::string xml = "<?xml version=\"1.0\"?>\n<updateList downUrl=\"" + downUrl + "\">\n";
    for (const PackSpec& p : packs) {
        xml += "  <zipInfo size=\"" + std::to_string(p.size) + "\" version=\"" + std::to_string(p.version) +
               "\" stageId=\"" + std::to_string(p.stage) + "\" path=\"" + p.path + "\"/>\n";
    }
    return xml + "</updateList>\n";
}

// One state of the downloader as a caller sees it.
struct Step {
    int status;
    std::string tip;
    float rate;
};

class DownloaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SystemConfig::GetInstance()->setUpdateUrl(server.url("/index.php"));
        d = Downloader::GetInst();
    }
    void TearDown() override {
        Downloader::DeleteInst();
        SystemConfig::DeleteInstance();
        UiTest::TearDown();
    }

    void serveList(const std::vector<PackSpec>& packs) {
        server.serve("/index.php", {200, listXml(server.url("/packs"), packs)});
    }
    void servePack(const std::string& path, const Entries& entries) {
        server.serve("/packs/" + path, {200, eng::testing::buildZip(entries)});
    }

    void observe() {
        if (!steps.empty() && steps.back().status == d->GetStatus() && steps.back().tip == d->getCurrTip()) return;
        steps.push_back({d->GetStatus(), d->getCurrTip(), d->GetDownloadedRate()});
    }
    bool ended() const {
        return d->GetStatus() == DOWNLOAD_STATUS_FINISHED || d->GetStatus() == DOWNLOAD_STATUS_FAILED;
    }

    // Runs the update as the update stage does, one DoSliceUpdate a frame,
    // until it has finished or failed (at most ten seconds of real time).
    bool runUpdate(bool loadPacks = true) {
        d->RequestDownloadList(loadPacks);
        observe();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng::testing::stepFrames(1, kDt);
            observe();
            if (ended()) break;
            d->DoSliceUpdate(kDt);
            observe();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::vector<std::string> tips() const {
        std::vector<std::string> out;
        for (const Step& s : steps) out.push_back(s.tip);
        return out;
    }
    std::string writable(const std::string& name) const { return folders.writable() + name; }
    std::string read(const std::string& name) const {
        std::string text;
        return eng::testing::TempFolders::readFile(writable(name), text) ? text : "(missing)";
    }
    bool exists(const std::string& name) const { return fs::exists(writable(name)); }
    // Every regular file under the writable folder.
    std::vector<std::string> writtenFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folders.writable())) {
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), folders.writable()).string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    testpeer::HttpServerPeer server;
    Downloader* d = nullptr;
    std::vector<Step> steps;
};

TEST_F(DownloaderTest, TheListRequestCarriesTheInstalledVersions) {
    serveList({});
    std::string longHistory = "1:0";
    for (int stage = 2; stage <= 200; ++stage) {
        longHistory += ":" + std::to_string(stage) + ":" + std::to_string(stage % 7);
    }
    ASSERT_GT(longHistory.size(), 1023u);  // read whole, not cut at 1023 bytes

    struct Case {
        const char* file;  // null: no versions.db
        std::string query;
    };
    const std::vector<Case> cases = {
        {nullptr, "1:0"},
        {"1:3:2:5", "1:3:2:5"},
        {"1:3:2", "1:3"},  // the odd value is dropped
        {"7:1:2:9", "2:9:7:1"},  // ascending by stage
        {"", ""},
        {longHistory.c_str(), longHistory},
    };
    eng::testing::HttpTraffic traffic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        fs::remove(writable("versions.db"));
        if (c.file) folders.writeWritable("versions.db", c.file);
        steps.clear();
        ASSERT_TRUE(runUpdate());
        EXPECT_EQ(server.requests().back().target, "/index.php?isTest=true&versionInfo=" + c.query);
        EXPECT_EQ(d->GetLocalVersionString(), c.query);
        const eng::testing::HttpExchange& e = traffic.exchanges().back();
        EXPECT_EQ(e.tag, "GetList");
        EXPECT_EQ(e.connectTimeout, 3);
        EXPECT_EQ(e.readTimeout, 5);
        d->ClearCache();
    }
    folders.writeWritable("versions.db", "1:3:2");
    d->ReadLocalVersions();
    EXPECT_EQ(d->GetVersionMap(), (std::map<int, int>{{1, 3}}));
}

TEST_F(DownloaderTest, PacksComeOneAtATimeInListOrderWithTheirRatesAndTips) {
    serveList({{100, 1, 2, "a.zip"}, {200, 1, 3, "b.zip"}, {700, 2, 4, "c.zip"}});
    servePack("a.zip", {{"data/", ""}, {"data/a.txt", "A"}});
    servePack("b.zip", {{"data/sub/b.txt", "B"}});
    servePack("c.zip", {{"img/c.png", "C"}, {"data/a.txt", "A2"}});
    eng::testing::HttpTraffic traffic;
    ASSERT_TRUE(runUpdate());

    const std::string load = UiText("UI_Download_LoadPack");
    const std::string unzip = UiText("UI_Download_Unzipping");
    EXPECT_EQ(tips(), (std::vector<std::string>{UiText("UI_Download_RequestList"), load, load + "a.zip", unzip, load,
                                                load + "b.zip", unzip, load, load + "c.zip", unzip,
                                                UiText("UI_Download_Succeed")}));
    std::vector<float> rates;
    for (const Step& s : steps) {
        if (s.status == DOWNLOAD_STATUS_UNZIP) rates.push_back(s.rate);
    }
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_FLOAT_EQ(rates[0], 0.1f);
    EXPECT_FLOAT_EQ(rates[1], 0.3f);
    EXPECT_FLOAT_EQ(rates[2], 1.0f);
    EXPECT_EQ(d->GetTotalSize(), 1000);
    EXPECT_TRUE(d->IsCheckSuccedd());
    EXPECT_TRUE(d->IsResNewest());

    // One request at a time, in list order, each at downUrl/path.
    std::vector<testpeer::HttpRequestSeen> got = server.requests();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1].target, "/packs/a.zip");
    EXPECT_EQ(got[2].target, "/packs/b.zip");
    EXPECT_EQ(got[3].target, "/packs/c.zip");
    EXPECT_EQ(server.maxConcurrent(), 1);
    ASSERT_EQ(traffic.exchanges().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(traffic.exchanges()[i].unansweredAtSend, 0u) << i;
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(traffic.exchanges()[i].url, server.url(got[i].target));
        EXPECT_EQ(traffic.exchanges()[i].tag, "LoadPack");
        EXPECT_EQ(traffic.exchanges()[i].connectTimeout, 5);
        EXPECT_EQ(traffic.exchanges()[i].readTimeout, 90);
    }

    EXPECT_EQ(read("data/a.txt"), "A2");  // the later pack wins
    EXPECT_EQ(read("data/sub/b.txt"), "B");
    EXPECT_EQ(read("img/c.png"), "C");
    EXPECT_EQ(read("versions.db"), "1:0:2:1:3:1:4:2");
    EXPECT_FALSE(exists("_tmp/tmp.zip"));  // deleted after each unpack
}

TEST_F(DownloaderTest, AStageInSeveralPartsIsRecordedAfterItsLastPart) {
    serveList({{10, 7, 4, "p1.zip"}, {10, 7, 4, "p2.zip"}});
    servePack("p1.zip", {{"one.txt", "1"}});
    servePack("p2.zip", {{"two.txt", "2"}});
    d->RequestDownloadList(true);
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        d->DoSliceUpdate(kDt);
        return exists("one.txt") || ended();
    }));
    EXPECT_FALSE(exists("versions.db"));  // the first part alone records nothing
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        if (!ended()) d->DoSliceUpdate(kDt);
        return ended();
    }));
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_EQ(read("two.txt"), "2");
    EXPECT_EQ(read("versions.db"), "1:0:4:7");
}

TEST_F(DownloaderTest, AListWithoutPacksEndsAsNewestWithNothingWritten) {
    serveList({});
    ASSERT_TRUE(runUpdate());
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_BeenNewest"));
    EXPECT_TRUE(d->IsResNewest());
    EXPECT_FALSE(d->IsWorking());
    EXPECT_EQ(d->GetDownloadedRate(), 0.0f);
    EXPECT_EQ(writtenFiles(), std::vector<std::string>());
}

TEST_F(DownloaderTest, WithoutLoadPacksOnlyTheListIsChecked) {
    serveList({{100, 1, 2, "a.zip"}});
    ASSERT_TRUE(runUpdate(false));
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_GetListEnd"));
    EXPECT_FALSE(d->IsResNewest());
    EXPECT_EQ(d->GetPackList()->count(), 1u);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DownloaderTest, IsEndTurnsTrueOnlyAfterTwoSecondsInTheEndState) {
    serveList({});
    ASSERT_TRUE(runUpdate());
    for (int i = 0; i < 4; ++i) d->DoSliceUpdate(0.5f);
    EXPECT_FLOAT_EQ(d->GetElapsed(), 2.0f);
    EXPECT_FALSE(d->IsEnd());
    d->DoSliceUpdate(0.001f);
    EXPECT_TRUE(d->IsEnd());
    d->ClearCache();
    EXPECT_FALSE(d->IsEnd());
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_IDLE);
    EXPECT_TRUE(d->GetVersionMap().empty());
}

TEST_F(DownloaderTest, EveryFailureEndsInStatus6WithItsTip) {
    eng::testing::HttpTimeoutCap cap(300);  // the 5 s read time-out, cut short for the slow server
    const std::string failed = UiText("UI_Download_HttpFailed");
    const std::string good = eng::testing::buildZip({{"good.txt", "g"}});
    std::string corrupt = good;
    corrupt.resize(corrupt.size() / 2);
    // 5000 bytes declared as 50000, under a CRC that matches neither.
    std::string shortDeflated = eng::testing::buildZip({{"good.txt", std::string(5000, 'g')}});
    std::string shortStored =
        eng::testing::buildZip({{"good.txt", std::string(5000, 'g')}}, eng::testing::ZipMethod::Stored);
    ASSERT_TRUE(eng::testing::declareEntry(shortDeflated, 0, 50000, 0x12345678u));
    ASSERT_TRUE(eng::testing::declareEntry(shortStored, 0, 50000, 0x12345678u));

    struct Case {
        const char* name;
        testpeer::HttpReply list;
        testpeer::HttpReply pack;  // served as /packs/p.zip
        std::string tip;           // a prefix of the tip
        std::string detail;        // a part of the tip
    };
    const std::string oneListed = listXml(server.url("/packs"), {{10, 3, 2, "p.zip"}});
    const std::vector<Case> cases = {
        {"list 404", {404, "gone"}, {}, failed + ": ", "404"},
        {"list 500", {500, "oops"}, {}, failed + ": ", "500"},
        {"list not XML", {200, "this is not < xml"}, {}, UiText("UI_Download_ParseListFailed"), ""},
        {"list empty body", {200, ""}, {}, UiText("UI_Download_ParseListFailed"), ""},
        {"slow list", {200, "<l/>", std::chrono::milliseconds(3000)}, {}, failed + ": ", "imed out"},
        {"pack 404", {200, oneListed}, {404, "gone"}, failed + ": ", "404"},
        {"pack with an empty body", {200, oneListed}, {200, ""}, failed + ": ", "empty"},
        {"corrupt zip", {200, oneListed}, {200, corrupt}, UiText("UI_Download_UnzipFailed"), ""},
        {"not a zip", {200, oneListed}, {200, "PK but not really"}, UiText("UI_Download_UnzipFailed"), ""},
        {"a deflated entry short of its size", {200, oneListed}, {200, shortDeflated},
         UiText("UI_Download_UnzipFailed"), ""},
        {"a stored entry short of its size", {200, oneListed}, {200, shortStored}, UiText("UI_Download_UnzipFailed"),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folders.writeWritable("versions.db", "1:5");
        server.serve("/index.php", c.list);
        server.serve("/packs/p.zip", c.pack);
        steps.clear();
        ASSERT_TRUE(runUpdate());
        EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
        EXPECT_EQ(d->getCurrTip().rfind(c.tip, 0), 0u) << d->getCurrTip();
        EXPECT_NE(d->getCurrTip().find(c.detail), std::string::npos) << d->getCurrTip();
        EXPECT_FALSE(d->IsWorking());
        EXPECT_EQ(read("versions.db"), "1:5");  // unchanged
        EXPECT_FALSE(exists("_tmp/tmp.zip"));
        EXPECT_FALSE(exists("good.txt"));
        d->DoSliceUpdate(2.0f);
        EXPECT_FALSE(d->IsEnd());
        d->DoSliceUpdate(0.01f);
        EXPECT_TRUE(d->IsEnd());
        d->ClearCache();
    }
}

TEST_F(DownloaderTest, HostilePacksWriteNothingOutsideAndAreNotRecorded) {
    const fs::path base = fs::path(folders.writable()).parent_path().parent_path();
    // Names that would leave the writable folder, and the client's own files in it.
    const std::vector<std::string> hostile = {"../x",         "/abs/x",          "a/../../x",
                                              "..\\x",        "C:\\x",           std::string(600, 'n'),
                                              "versions.db",  "./versions.db",   "UserDefault.xml",
                                              "_tmp/tmp.zip", "UserDefault.xml.tmp"};
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name.substr(0, 20));
        fs::remove_all(folders.writable());
        fs::create_directories(folders.writable());
        // A good pack first: it stays installed and recorded when the next one fails.
        serveList({{10, 1, 2, "good.zip"}, {10, 1, 3, "bad.zip"}});
        servePack("good.zip", {{"good.txt", "g"}});
        servePack("bad.zip", {{"inside.txt", "i"}, {name, "escaped"}});
        steps.clear();
        ASSERT_TRUE(runUpdate());
        EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
        EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_UnzipFailed"));
        EXPECT_EQ(writtenFiles(), (std::vector<std::string>{"good.txt", "versions.db"}));
        EXPECT_EQ(read("versions.db"), "1:0:2:1");
        EXPECT_FALSE(fs::exists(base / "x"));
        EXPECT_FALSE(fs::exists("/abs/x"));
        std::vector<std::string> outside;
        for (const auto& e : fs::directory_iterator(base)) outside.push_back(e.path().filename().string());
        std::sort(outside.begin(), outside.end());
        EXPECT_EQ(outside, (std::vector<std::string>{"res", "writable"}));
        d->ClearCache();
    }
}

// While it lives the process has no free file descriptor, so every open fails.
class NoFreeFileDescriptors {
public:
    NoFreeFileDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int lowestFree = ::open("/dev/null", O_RDONLY);
        ::close(lowestFree);
        rlimit tight = saved_;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeFileDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(DownloaderTest, AFailedSaveNeverUnpacksAnEarlierZipNorRecordsTheVersion) {
    folders.writeWritable("_tmp/tmp.zip", eng::testing::buildZip({{"stale.txt", "from an earlier pack"}}));
    UpdateResPack* pack = UpdateResPack::create();
    pack->setPackName("new.zip");
    pack->setSize(10);
    pack->setPartNo(5);
    pack->setPartVersion(9);
    d->setCurPack(pack);
    const std::string body = eng::testing::buildZip({{"new.txt", "new"}});
    ASSERT_EQ(UiText("UI_Download_SaveZipFailed"), "The update could not be saved.");  // the table is read now
    {
        NoFreeFileDescriptors block;
        d->ParseZipPack(body.data(), body.size());
    }
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
    EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_SaveZipFailed"));
    EXPECT_EQ(d->GetDownloadedSize(), 0);
    d->DoSliceUpdate(kDt);
    EXPECT_EQ(writtenFiles(), std::vector<std::string>());  // neither the stale zip nor its contents
}

TEST_F(DownloaderTest, PackRecordsReadTheirAttributesWithDefaults) {
    d->ParsePackList("<r downUrl=\"http://h/p\"><zipInfo size=\"5\" version=\"2\" stageId=\"9\" path=\"x/y.zip\"/>"
                     "<other/><zipInfo/><zipInfo size=\" 0 \" version=\"-3\" stageId=\"+2147483647\"/></r>");
    ASSERT_EQ(d->GetPackList()->count(), 3u);
    auto* first = dynamic_cast<UpdateResPack*>(d->GetPackList()->objectAtIndex(0));
    auto* bare = dynamic_cast<UpdateResPack*>(d->GetPackList()->objectAtIndex(1));
    auto* edge = dynamic_cast<UpdateResPack*>(d->GetPackList()->objectAtIndex(2));
    ASSERT_TRUE(first && bare && edge);
    EXPECT_EQ(first->getSize(), 5);
    EXPECT_EQ(first->getPartVersion(), 2);
    EXPECT_EQ(first->getPartNo(), 9);
    EXPECT_EQ(first->GetDownUrl(), "http://h/p/x/y.zip");
    EXPECT_EQ(bare->getSize(), 0);
    EXPECT_EQ(bare->getPackName(), "");
    EXPECT_EQ(bare->GetDownUrl(), "http://h/p/");
    EXPECT_EQ(edge->getSize(), 0);
    EXPECT_EQ(edge->getPartVersion(), -3);
    EXPECT_EQ(edge->getPartNo(), 2147483647);
    EXPECT_EQ(Downloader::GetPackListSize(d->GetPackList()), 5);
    EXPECT_EQ(Downloader::GetPackListSize(nullptr), 0);
    // Listed sizes too large to add up stay in range instead of overflowing.
    d->ClearCache();
    d->ParsePackList("<r><zipInfo size=\"2147483647\"/><zipInfo size=\"2147483647\"/></r>");
    EXPECT_EQ(d->GetTotalSize(), 2147483647);
}

// A number of the list that is not a whole number in the int range refuses the
// whole list: nothing is fetched, counted or recorded.
TEST_F(DownloaderTest, ANumberOfTheListThatDoesNotReadRefusesTheList) {
    struct Case {
        std::string attributes;  // of the second zipInfo
        std::string named;       // what the tip names
    };
    const std::vector<Case> cases = {
        {"size=\"10\" version=\"1\" stageId=\"99999999999\"", "stageId=\"99999999999\""},  // would wrap to 1215752191
        {"size=\"abc\" version=\"1\" stageId=\"3\"", "size=\"abc\""},
        {"size=\"10\" version=\"-99999999999\" stageId=\"3\"", "version=\"-99999999999\""},
        {"size=\"-5\" version=\"1\" stageId=\"3\"", "size=\"-5\""},
        {"size=\"12abc\" version=\"1\" stageId=\"3\"", "size=\"12abc\""},
        {"size=\"10\" version=\"1.5\" stageId=\"3\"", "version=\"1.5\""},
        {"size=\"10\" version=\"1\" stageId=\"\"", "stageId=\"\""},
        {"size=\"10\" version=\"1\" stageId=\"" + std::string(40, '9') + "\"",
         "stageId=\"" + std::string(24, '9') + "...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        folders.writeWritable("versions.db", "1:5");
        server.serve("/index.php", {200, "<list downUrl=\"" + server.url("/packs") +
                                             "\"><zipInfo size=\"10\" version=\"2\" stageId=\"2\" path=\"good.zip\"/>"
                                             "<zipInfo " + c.attributes + " path=\"bad.zip\"/></list>"});
        steps.clear();
        const size_t before = server.requests().size();
        ASSERT_TRUE(runUpdate());
        EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
        EXPECT_EQ(d->getCurrTip(), "The update list could not be read: " + c.named + " is not a whole number in range.");
        EXPECT_EQ(server.requests().size(), before + 1);  // the list only
        EXPECT_EQ(d->GetPackList()->count(), 0u);
        EXPECT_EQ(d->GetTotalSize(), 0);
        EXPECT_EQ(read("versions.db"), "1:5");
        d->ClearCache();
    }
    // versions.db is read with the same reader: a pair that does not read is left out.
    folders.writeWritable("versions.db", "1:3:2:99999999999:4:x:5:6");
    d->ReadLocalVersions();
    EXPECT_EQ(d->GetVersionMap(), (std::map<int, int>{{1, 3}, {5, 6}}));
}

// Left by a process killed during an update: the staging folder of an unpack
// and the temporary pack. The pack goes when a check starts, the staging
// folders from then on and before each unpack writes anything; names that
// only look alike stay.
TEST_F(DownloaderTest, WhatAnEarlierUpdateLeftIsRemovedFromTheCheckOnAndBeforeEachUnpack) {
    folders.writeWritable(".unpacking-Ab12Cd/data/big.bin", std::string(200000, 'b'));
    folders.writeWritable("_tmp/tmp.zip", eng::testing::buildZip({{"stale.txt", "from a killed update"}}));
    folders.writeWritable(".unpacking-abc", "a look-alike file");
    serveList({{10, 1, 2, "a.zip"}, {10, 1, 3, "b.zip"}});
    servePack("a.zip", {{"a.txt", "A"}});
    servePack("b.zip", {{"b.txt", "B"}});
    eng::testing::LogCapture log;
    d->RequestDownloadList(true);
    EXPECT_FALSE(exists("_tmp/tmp.zip"));
    EXPECT_TRUE(log.contains("update: removed the temporary pack _tmp/tmp.zip left by an earlier update"));
    // Another process's unpack, killed while this one downloads the second pack.
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        if (!ended()) d->DoSliceUpdate(kDt);
        return exists("a.txt") || ended();
    }));
    EXPECT_FALSE(exists(".unpacking-Ab12Cd"));
    EXPECT_TRUE(log.contains("[INFO] removed the staging folder " + writable(".unpacking-Ab12Cd") +
                             " left by an earlier unpack"));
    folders.writeWritable(".unpacking-Zz9Zz9/x.bin", "x");
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        if (!ended()) d->DoSliceUpdate(kDt);
        return ended();
    }));
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_FALSE(exists(".unpacking-Zz9Zz9"));
    EXPECT_EQ(writtenFiles(), (std::vector<std::string>{".unpacking-abc", "a.txt", "b.txt", "versions.db"}));
}

// A staging folder of many files, left by an unpack killed part-way, goes a
// slice a frame from the start on: the start itself removes nothing of it,
// no frame more than one slice, a link in it is removed and not followed,
// and nothing else in the writable folder is touched. An unpack begun
// meanwhile makes its own staging folder, and places anything, only once
// the leftover is gone, and the two still remove one slice a frame.
TEST_F(DownloaderTest, ALeftoverStagingFolderGoesASliceAFrameAndAnUnpackWaitsForIt) {
    const fs::path outside = fs::path(folders.writable()).parent_path().parent_path() / "outside";
    fs::create_directories(outside);
    ASSERT_TRUE(eng::testing::TempFolders::writeFile((outside / "precious.txt").string(), "precious"));
    folders.writeWritable(".unpacking-abc/kept.txt", "a look-alike");
    folders.writeWritable("data/kept.txt", "an installed file");
    // 500 files at its top and 500 under 40 folders, and two links out of it.
    const auto leave = [&](const std::string& name) {
        std::string deep = name + "/";
        for (int i = 0; i < 40; ++i) deep += "d" + std::to_string(i) + "/";
        for (int i = 0; i < 500; ++i) {
            folders.writeWritable(name + "/f" + std::to_string(i), "x");
            folders.writeWritable(deep + "g" + std::to_string(i), "");
        }
        fs::create_directory_symlink(outside, writable(name + "/link"));
        fs::create_directory_symlink(outside, writable(deep + "link"));
    };
    // What is left of it: itself and everything under it.
    const auto left = [&](const std::string& name) {
        if (!fs::exists(fs::symlink_status(writable(name)))) return size_t{0};
        size_t n = 1;
        for (auto it = fs::recursive_directory_iterator(writable(name)); it != fs::recursive_directory_iterator();
             ++it) {
            ++n;
        }
        return n;
    };
    const auto stagingFolders = [&] {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(folders.writable())) {
            n += e.is_directory() && ZipUnpacker::IsStagingFolderName(e.path().filename().string()) ? 1 : 0;
        }
        return n;
    };
    const size_t perFrame = FolderRemovalQueue::kWorkPerFrame / FolderRemovalQueue::kPieceCost;
    const std::vector<std::string> untouched = {".unpacking-abc/kept.txt", "data/kept.txt"};

    leave(".unpacking-K1lled");
    const size_t all = left(".unpacking-K1lled");
    ASSERT_EQ(all, 1043u);
    eng::testing::LogCapture log;
    EXPECT_EQ(Downloader::RemoveLeftovers(), 1);
    EXPECT_EQ(left(".unpacking-K1lled"), all);  // the start does not wait for it
    int frames = 0;
    for (size_t before = all; before > 0; ++frames) {
        ASSERT_LT(frames, 100);
        eng::testing::stepFrames(1, kDt);
        const size_t now = left(".unpacking-K1lled");
        EXPECT_LT(now, before);
        EXPECT_LE(before - now, perFrame);
        before = now;
    }
    EXPECT_GE(frames, 5);  // 1043 removed and 42 folders entered, 256 pieces a frame
    EXPECT_TRUE(log.contains("[INFO] removed the staging folder " + writable(".unpacking-K1lled") +
                             " left by an earlier unpack"));
    EXPECT_EQ(writtenFiles(), untouched);
    EXPECT_EQ(read("data/kept.txt"), "an installed file");
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));

    // Left again by another process just as this one's pack has come.
    serveList({{10, 1, 2, "a.zip"}});
    servePack("a.zip", {{"a.txt", "A"}});
    d->RequestDownloadList(true);
    bool leftBehind = false;
    size_t before = 0;
    int waiting = 0;  // frames of the unpack while the leftover is there
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        if (!leftBehind && d->GetStatus() == DOWNLOAD_STATUS_UNZIP) {
            leave(".unpacking-Zz9Zz9");
            leftBehind = true;
            before = left(".unpacking-Zz9Zz9");
        }
        if (!ended()) d->DoSliceUpdate(kDt);
        if (leftBehind) {
            const size_t now = left(".unpacking-Zz9Zz9");
            EXPECT_LE(before - now, perFrame);
            if (now > 0) {
                ++waiting;
                EXPECT_EQ(stagingFolders(), 1u);  // the leftover's alone
                EXPECT_FALSE(exists("a.txt"));
            }
            before = now;
        }
        return ended();
    }));
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_GE(waiting, 4);
    EXPECT_EQ(read("a.txt"), "A");
    EXPECT_EQ(stagingFolders(), 0u);
    std::vector<std::string> expected = {"a.txt", "versions.db"};
    expected.insert(expected.end(), untouched.begin(), untouched.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(writtenFiles(), expected);
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
}

// A pack goes straight into the temporary zip, never into memory, held to its
// listed size with a margin and to the hard limit.
TEST_F(DownloaderTest, APackIsStreamedToTheTemporaryZipAndCappedNearItsListedSize) {
    const unsigned long long hard = Downloader::GetPackByteLimit();
    EXPECT_GE(hard, 256ull * 1024 * 1024);
    struct Cap {
        int listed;
        unsigned long long cap;
    };
    for (const Cap& c : std::vector<Cap>{{10, 10 + 1 + 65536},
                                         {800000, 800000 + 100000 + 65536},
                                         {0, hard},  // no size listed: the hard limit alone
                                         {2147483647, hard}}) {
        EXPECT_EQ(Downloader::PackByteCap(c.listed), c.cap) << c.listed;
    }

    const std::string zip = eng::testing::buildZip({{"p.txt", "pack"}});
    // Listed a little below its real size: within the margin.
    const int listed = static_cast<int>(zip.size()) - 20;
    serveList({{listed, 1, 2, "p.zip"}});
    server.serve("/packs/p.zip", {200, zip});
    eng::testing::HttpTraffic traffic;
    ASSERT_TRUE(runUpdate());
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_EQ(read("p.txt"), "pack");
    ASSERT_EQ(traffic.exchanges().size(), 2u);
    const eng::testing::HttpExchange& list = traffic.exchanges()[0];
    EXPECT_EQ(list.responseFile, "");
    EXPECT_EQ(list.maxResponseBytes, Downloader::kListByteLimit);
    const eng::testing::HttpExchange& pack = traffic.exchanges()[1];
    EXPECT_EQ(pack.responseFile, folders.writable() + "_tmp/tmp.zip");
    EXPECT_EQ(pack.maxResponseBytes, Downloader::PackByteCap(listed));
    EXPECT_EQ(pack.responseBody, "");  // not held in memory
    EXPECT_EQ(pack.responseLength, zip.size());
}

// A reply beyond its cap is cut off, whether its length is declared up front
// or known only as it arrives, and refused with its own tip.
TEST_F(DownloaderTest, AReplyBeyondItsCapIsRefusedWithItsOwnTip) {
    const unsigned long long hard = Downloader::GetPackByteLimit();
    const std::string threeMiB = eng::testing::buildZip({{"big.bin", std::string(1000, 'z')}}) +
                                 std::string(3 * 1024 * 1024, 'z');
    const std::string tooLong = "<list>" + std::string(Downloader::kListByteLimit, ' ') + "</list>";
    struct Case {
        const char* name;
        testpeer::HttpReply list;  // empty body: one pack p.zip listed at `listed`
        int listed;
        testpeer::HttpReply pack;
        unsigned long long hardLimit;
    };
    using Reply = testpeer::HttpReply;
    const std::chrono::milliseconds now(0);
    const std::vector<Case> cases = {
        {"a pack listed at 10 bytes", {}, 10, Reply{200, threeMiB}, hard},
        {"the same sent in chunks", {}, 10, Reply{200, threeMiB, now, "application/zip", true}, hard},
        {"no size listed, past the hard limit", {}, 0, Reply{200, threeMiB, now, "application/zip", true},
         1024 * 1024},
        {"a list past its limit", Reply{200, tooLong, now, "text/xml", true}, 0, Reply{}, hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folders.writeWritable("versions.db", "1:5");
        Downloader::SetPackByteLimit(c.hardLimit);
        if (c.list.body.empty()) {
            serveList({{c.listed, 3, 2, "p.zip"}});
        } else {
            server.serve("/index.php", c.list);
        }
        server.serve("/packs/p.zip", c.pack);
        eng::testing::LogCapture log;
        steps.clear();
        const bool ran = runUpdate();
        Downloader::SetPackByteLimit(hard);
        ASSERT_TRUE(ran);
        EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
        EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_TooLarge"));
        EXPECT_EQ(d->getCurrTip(), "The update server sent more data than expected.");
        EXPECT_TRUE(log.contains("update: the ")) << "a log line says what was refused";
        EXPECT_TRUE(log.contains("bytes"));
        EXPECT_EQ(d->GetDownloadedSize(), 0);
        EXPECT_EQ(writtenFiles(), std::vector<std::string>{"versions.db"});  // no zip, nothing unpacked
        EXPECT_EQ(read("versions.db"), "1:5");
        d->ClearCache();
    }
}

// A large pack is unpacked a slice a frame, with the stage's order of tips
// kept; one that declares more than the unpack limit is refused before
// anything is written.
TEST_F(DownloaderTest, APackIsUnpackedOverSeveralFramesAndADeclaredBombIsRefused) {
    const std::string zeros(3 * 1024 * 1024 + 5, '\0');
    const std::string zip = eng::testing::buildZip({{"data/zeros.bin", zeros}, {"data/small.txt", "s"}});
    serveList({{static_cast<int>(zip.size()), 1, 2, "z.zip"}});
    server.serve("/packs/z.zip", {200, zip});
    int unpackFrames = 0;
    d->RequestDownloadList(true);
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        if (d->GetStatus() == DOWNLOAD_STATUS_UNZIP) {
            ++unpackFrames;
            EXPECT_FALSE(exists("data/zeros.bin"));  // in place only when the whole pack is
            EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_Unzipping"));
        }
        if (!ended()) d->DoSliceUpdate(kDt);
        return ended();
    }));
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_GE(unpackFrames, 4);  // 3 MiB and a little, 1 MiB a frame
    EXPECT_LE(unpackFrames, 6);
    EXPECT_TRUE(read("data/zeros.bin") == zeros);
    EXPECT_EQ(read("versions.db"), "1:0:2:1");

    const unsigned long long limit = FileCommon::GetUnzipByteLimit();
    FileCommon::SetUnzipByteLimit(1024 * 1024);
    std::filesystem::remove_all(folders.writable() + "data");
    d->ClearCache();
    eng::testing::LogCapture log;
    steps.clear();
    serveList({{static_cast<int>(zip.size()), 2, 2, "z.zip"}});
    const bool ran = runUpdate();
    FileCommon::SetUnzipByteLimit(limit);
    ASSERT_TRUE(ran);
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
    EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_UnzipFailed"));
    EXPECT_TRUE(log.contains("unpacks to more than 1048576 bytes (it declares 3145734, 3158016 on disk in its 2 "
                             "entries and their folders)"));
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{"versions.db"});
    EXPECT_EQ(read("versions.db"), "1:0:2:1");
}

// A pack of many small entries is checked, unpacked and moved into place a
// slice a frame; one of more entries than the entry limit is refused before
// anything is written.
TEST_F(DownloaderTest, APackOfManySmallEntriesIsSpreadOverFramesAndTooManyAreRefused) {
    constexpr size_t kEntries = 1024;
    Entries entries;
    for (size_t i = 0; i < kEntries; ++i) entries.push_back({"many/" + std::to_string(i), "x"});
    const std::string zip = eng::testing::buildZip(entries);
    serveList({{static_cast<int>(zip.size()), 1, 2, "m.zip"}});
    server.serve("/packs/m.zip", {200, zip});
    const auto placed = [&] {
        size_t n = 0;
        for (const std::string& file : writtenFiles()) n += file.rfind("many/", 0) == 0 ? 1 : 0;
        return n;
    };
    // Each entry is one piece of work of each phase, 256 a frame.
    const size_t perFrame = Downloader::kUnpackBytesPerFrame / ZipUnpacker::kEntryCost;
    int unpackFrames = 0;
    size_t before = 0;
    d->RequestDownloadList(true);
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] {
        if (d->GetStatus() == DOWNLOAD_STATUS_UNZIP) ++unpackFrames;
        if (!ended()) d->DoSliceUpdate(kDt);
        const size_t now = placed();
        EXPECT_LE(now - before, perFrame);
        before = now;
        return ended();
    }));
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FINISHED);
    EXPECT_EQ(placed(), kEntries);
    EXPECT_GE(unpackFrames, 16);  // checked, written, placed and moved, four frames each
    EXPECT_EQ(read("versions.db"), "1:0:2:1");

    const unsigned long long limit = FileCommon::GetUnzipEntryLimit();
    EXPECT_GE(limit, 65536u);
    FileCommon::SetUnzipEntryLimit(1000);
    fs::remove_all(writable("many"));
    d->ClearCache();
    eng::testing::LogCapture log;
    serveList({{static_cast<int>(zip.size()), 2, 2, "m.zip"}});
    const bool ran = runUpdate();
    FileCommon::SetUnzipEntryLimit(limit);
    ASSERT_TRUE(ran);
    EXPECT_EQ(d->GetStatus(), DOWNLOAD_STATUS_FAILED);
    EXPECT_EQ(d->getCurrTip(), UiText("UI_Download_UnzipFailed"));
    EXPECT_TRUE(
        log.contains("the archive _tmp/tmp.zip has 1024 entries, more than the 1000 allowed; nothing unpacked"));
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{"versions.db"});
    EXPECT_EQ(read("versions.db"), "1:0:2:1");
}

}  // namespace
