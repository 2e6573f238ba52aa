// The data folder and the writable folder as a user gives them: relative to
// the working directory, missing, or holding something that is not a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "base/utils/FileCommon.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "ui/kxUILayer.h"

namespace fs = std::filesystem;

namespace {

// Runs the test from a working directory of its own; the old one comes back
// afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& folder) : old_(fs::current_path()) {
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    ~WorkingDirectory() { fs::current_path(old_); }

private:
    fs::path old_;
};

std::vector<std::string> linesWith(const eng::testing::LogCapture& log, const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines()) {
        if (line.find(text) != std::string::npos) out.push_back(line);
    }
    return out;
}

class DataFoldersTest : public GameTest {};

// Every table, the layouts, the settings and the saved files of a run whose
// folders were given relative to its working directory.
TEST_F(DataFoldersTest, RelativeDataAndWritableFoldersWorkThroughout) {
    const fs::path cwd = fs::path(folders.writable()) / "cwd";
    WorkingDirectory here(cwd);
    const std::string data = fs::path(GAME_ASSETS_DIR).lexically_relative(cwd).string();
    ASSERT_FALSE(fs::path(data).is_absolute());
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(data);
    files->setWritablePath("state");
    EXPECT_EQ(files->getResourceRoot(), fs::path(GAME_ASSETS_DIR).lexically_normal().string() + "/");
    EXPECT_EQ(files->getWritablePath(), (cwd / "state").string() + "/");
    eng::UserDefault::destroyInstance();

    eng::testing::LogCapture log;
    launch();
    ASSERT_TRUE(frame());
    EXPECT_TRUE(linesWith(log, "[ERROR]").empty());
    EXPECT_TRUE(linesWith(log, "[WARN]").empty());
    EXPECT_TRUE(linesWith(log, "[MessageBox]").empty());
    EXPECT_TRUE(SystemConfig::GetInstance()->getReadConfigFile());
    EXPECT_EQ(CXmlReader::GetInstance()->GetTablesReadWhole(), 30);
    EXPECT_EQ(linesWith(log, "[INFO] XML table ").size(), 30u);
    for (const std::string& name : kxCsvMgr::GetInst()->GetTableNames()) {
        EXPECT_GT(kxCsvMgr::GetInst()->RowCount(name), 0u) << name;
    }
    EXPECT_EQ(kxUILayer::GetInst()->getChildrenCount(), 1u);  // the login screen, read from its layout

    // A flushed setting survives a restart, also after the working directory changed.
    GameStore::GetInst()->setIsOpenBackgroundMusic(0);
    GameStore::GetInst()->SaveRMS();
    EXPECT_TRUE(fs::is_regular_file(cwd / "state" / "UserDefault.xml"));
    WorkingDirectory elsewhere(fs::path(folders.writable()) / "elsewhere");
    eng::UserDefault::destroyInstance();
    GameStore::GetInst()->setIsOpenBackgroundMusic(1);
    GameStore::GetInst()->LoadRMS();
    EXPECT_EQ(GameStore::GetInst()->getIsOpenBackgroundMusic(), 0);

    // A saved file is found and read again.
    const unsigned char bytes[] = {'v', '2', 0, '!'};
    ASSERT_TRUE(FileCommon::SaveFile("res/version.db", bytes, sizeof bytes));
    EXPECT_TRUE(fs::is_regular_file(cwd / "state" / "res" / "version.db"));
    EXPECT_TRUE(FileCommon::IsFileExistedExtendedDir("res/version.db"));
    unsigned long size = 0;
    unsigned char* read = FileCommon::ReadExtendedFile("res/version.db", &size);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read), size), std::string(reinterpret_cast<const char*>(bytes), 4));
    delete[] read;
}

// An empty data folder: every line says what did not happen and names the
// full path it tried.
TEST_F(DataFoldersTest, StartUpLinesReportWhatWasNotRead) {
    eng::FileUtils::getInstance()->setResourceRoot(folders.resourceRoot());
    eng::testing::LogCapture log;
    launch();
    const std::string root = folders.resourceRoot();
    EXPECT_FALSE(log.contains("[INFO] start-up: configuration read"));
    EXPECT_TRUE(log.contains("[WARN] start-up: configuration not read whole"));
    EXPECT_TRUE(log.contains("[ERROR] error: can not read config.xml: " + root + "config.xml (src/base/config/"));
    EXPECT_TRUE(log.contains("[WARN] start-up: CSV tables incomplete: skill 0 rows, ui_text 0 rows, "
                             "sound_resource 0 rows"));
    EXPECT_TRUE(log.contains("[WARN] CSV table ui_text: " + root + "data/csv/ui_text.csv cannot be read"));
    EXPECT_TRUE(log.contains("[WARN] start-up: XML tables incomplete: 0 of 30 tables read whole, 0 records"));
    EXPECT_EQ(linesWith(log, "[ERROR] error: can not read ").size(), 31u);  // config.xml and the 30 tables
    EXPECT_TRUE(log.contains("[ERROR] error: can not read monster.xml: " + root + "data/xml/monster.xml"));
    EXPECT_TRUE(linesWith(log, "[ERROR] : ").empty());  // no failure without a title
    EXPECT_FALSE(log.contains(GAME_SOURCE_DIR));
}

TEST_F(DataFoldersTest, AFailedTableSaysTheTablesAreIncomplete) {
    fs::copy(GAME_ASSETS_DIR, folders.resourceRoot(), fs::copy_options::recursive);
    folders.writeResource("data/xml/goods.xml", "<root><goods><id>99999999999</id></goods></root>");
    eng::FileUtils::getInstance()->setResourceRoot(folders.resourceRoot());
    eng::testing::LogCapture log;
    launch();
    EXPECT_TRUE(log.contains("[INFO] start-up: configuration read"));
    EXPECT_TRUE(log.contains("[INFO] start-up: CSV tables loaded: skill "));
    EXPECT_TRUE(log.contains("[WARN] start-up: XML tables incomplete: 29 of 30 tables read whole"));
    EXPECT_EQ(CXmlReader::GetInstance()->GetGoodsTableCount(), 0);
}

// A FIFO where config.xml, a table, a CSV table and the settings file should
// be: each gets a log line and counts as unreadable, and start-up does not
// wait on any of them.
TEST_F(DataFoldersTest, AFifoInPlaceOfADataFileIsUnreadableAndDoesNotBlock) {
    fs::copy(GAME_ASSETS_DIR, folders.resourceRoot(), fs::copy_options::recursive);
    const std::vector<std::string> fifos = {
        folders.resourceRoot() + "config.xml", folders.resourceRoot() + "data/xml/pet.xml",
        folders.resourceRoot() + "data/csv/ui_text.csv", folders.writable() + "UserDefault.xml"};
    for (const std::string& path : fifos) {
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    }
    eng::FileUtils::getInstance()->setResourceRoot(folders.resourceRoot());
    eng::testing::LogCapture log;
    // On a thread of its own so that a start-up that blocks fails the test
    // instead of hanging it; a blocked open is released by opening the FIFOs
    // for writing.
    std::future<bool> started = std::async(std::launch::async, [this]() {
        launch();
        GameStore::GetInst()->LoadRMS();  // the store exists already when an earlier test of this process made it
        return frame();
    });
    const bool finished = started.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!finished) {
        for (const std::string& path : fifos) {
            FILE* writer = std::fopen(path.c_str(), "w");
            if (writer) std::fclose(writer);
        }
    }
    ASSERT_TRUE(finished) << "start-up blocked on a FIFO";
    EXPECT_TRUE(started.get());
    for (const std::string& path : fifos) {
        EXPECT_EQ(log.count("[ERROR] FileUtils: " + path + " is not a regular file; it is not read"), 1u) << path;
    }
    EXPECT_FALSE(SystemConfig::GetInstance()->getReadConfigFile());
    EXPECT_EQ(CXmlReader::GetInstance()->GetPetTableCount(), 0);
    EXPECT_GT(CXmlReader::GetInstance()->GetMonsterTableCount(), 0);
    EXPECT_EQ(kxCsvMgr::GetInst()->RowCount("ui_text"), 0u);
    EXPECT_EQ(GameStore::GetInst()->getLastSelectedServerXMLId(), -1);  // the settings' defaults
}

// A phone kills an app in the middle of an update: the next start removes the
// temporary pack it left, and the staging folder of the unpack from its
// first frame on, and nothing else.
TEST_F(DataFoldersTest, StartUpRemovesWhatAKilledUpdateLeft) {
    folders.writeWritable(".unpacking-k1LLed/data/xml/pet.xml", std::string(100000, 'p'));
    folders.writeWritable("_tmp/tmp.zip", "PK half a pack");
    folders.writeWritable(".unpacking-abc/mine.txt", "not the unpacker's");
    folders.writeWritable("data/kept.txt", "an installed file");
    eng::testing::LogCapture log;
    launch();
    EXPECT_TRUE(fs::exists(folders.writable() + ".unpacking-k1LLed"));  // the start does not wait for it
    ASSERT_TRUE(frame());
    EXPECT_FALSE(fs::exists(folders.writable() + ".unpacking-k1LLed"));
    EXPECT_FALSE(fs::exists(folders.writable() + "_tmp/tmp.zip"));
    EXPECT_TRUE(fs::exists(folders.writable() + ".unpacking-abc/mine.txt"));
    EXPECT_TRUE(fs::exists(folders.writable() + "data/kept.txt"));
    EXPECT_TRUE(log.contains("[INFO] removed the staging folder " + folders.writable() + ".unpacking-k1LLed"));
    EXPECT_TRUE(log.contains("[INFO] update: removed the temporary pack _tmp/tmp.zip left by an earlier update"));
}

}  // namespace
