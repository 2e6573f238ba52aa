/*
 * Checks folder creation, saving, reading and zip unpacking by calling the static functions of
 * FileCommon on real temporary folders. Relative paths handed to FileCommon are expected to land
 * under folders.writable(), so the tests look there afterwards. The unpacking tests build their
 * input with writeZip, run UnzippingData, then either read the results back or use writtenPaths to
 * show that nothing was left on disk. A LogCapture is set up where failures are expected, and the
 * unpacking tests also look for the logged reason.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/FileCommon.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

namespace fs = std::filesystem;

class FileCommonTest : public ::testing::Test {
protected:
    // The folders member is constructed before SetUp and destroyed after TearDown, so both resets
    // happen while the temporary folders exist.
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }

    // Writes a zip archive in the writable folder with the given entries
    // (a name ending with "/" is a folder entry).
    void writeZip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string path = folders.writable() + name;
        zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        // ASSERT macros return from the function they stand in, so this helper has to return void,
        // and a failure here does not end the calling test.
        ASSERT_NE(z, nullptr);
        for (const auto& e : entries) {
            zip_fileinfo info{};
            ASSERT_EQ(zipOpenNewFileInZip(z, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                      ZIP_OK);
            // Folder entries and empty files have no data to write, but the entry is still opened
            // and closed so that it appears in the archive.
            if (!e.second.empty()) zipWriteInFileInZip(z, e.second.data(), static_cast<unsigned>(e.second.size()));
            zipCloseFileInZip(z);
        }
        zipClose(z, nullptr);
    }

    // Every file and folder under the writable folder except the archives.
    std::vector<std::string> writtenPaths() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(folders.writable())) {
            std::string rel = fs::relative(entry.path(), folders.writable()).string();
            // The length test keeps size() - 4 from wrapping around on short names.
            if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".zip") == 0) continue;
            out.push_back(rel);
        }
        return out;
    }

    eng::testing::TempFolders folders;
};

TEST_F(FileCommonTest, MakeNeedDirsCreatesOnlyTheFolders) {
    EXPECT_TRUE(FileCommon::MakeNeedDirs("a/b/c.txt"));
    EXPECT_TRUE(fs::is_directory(folders.writable() + "a"));
    EXPECT_TRUE(fs::is_directory(folders.writable() + "a/b"));
    EXPECT_FALSE(fs::exists(folders.writable() + "a/b/c.txt"));
    EXPECT_TRUE(FileCommon::MakeNeedDirs("a\\d\\e.txt"));  // backslashes count as separators
    EXPECT_TRUE(fs::is_directory(folders.writable() + "a/d"));
}

TEST_F(FileCommonTest, SaveReadAndExist) {
    const unsigned char bytes[] = {1, 2, 0, 3};
    EXPECT_TRUE(FileCommon::SaveFile("res/v/versions.db", bytes, sizeof bytes));
    EXPECT_TRUE(FileCommon::IsFileExistedExtendedDir("res/v/versions.db"));
    EXPECT_FALSE(FileCommon::IsFileExistedExtendedDir("res/v/other.db"));
    unsigned long size = 0;
    unsigned char* read = FileCommon::ReadExtendedFile("res/v/versions.db", &size);
    ASSERT_NE(read, nullptr);
    // Fatal because memcmp below reads size bytes from both arrays, and a larger size would run
    // past the end of bytes.
    ASSERT_EQ(size, sizeof bytes);
    EXPECT_EQ(std::memcmp(read, bytes, size), 0);
    // The caller owns the returned buffer and has to free it with delete[].
    delete[] read;
    EXPECT_EQ(FileCommon::ReadExtendedFile("missing", &size), nullptr);
}

TEST_F(FileCommonTest, SaveAndMakeDirReportFailure) {
    folders.writeWritable("blocker", "a file where a folder should be");
    eng::testing::LogCapture capture;
    const unsigned char b = 7;
    EXPECT_FALSE(FileCommon::SaveFile("blocker/inner.txt", &b, 1));
    EXPECT_FALSE(FileCommon::MakeDir(folders.writable() + "blocker"));
    // MakeDir makes one level and fails without a parent, unlike MakeNeedDirs.
    EXPECT_FALSE(FileCommon::MakeDir(folders.writable() + "no/such/parent"));
    EXPECT_TRUE(FileCommon::MakeDir(folders.writable() + "fresh"));
    EXPECT_TRUE(FileCommon::MakeDir(folders.writable() + "fresh"));  // an existing folder is fine
}

TEST_F(FileCommonTest, UnzipsFoldersAndFiles) {
    std::string big(50000, 'x');  // more than one read chunk
    // No entry exists for img/ui or data/xml, so unpacking has to derive those folders from the
    // file names.
    writeZip("pack.zip", {{"img/", ""}, {"img/ui/a.png", "PNGDATA"}, {"data/xml/pet.xml", big}, {"empty.txt", ""}});
    ASSERT_TRUE(FileCommon::UnzippingData("pack.zip"));
    std::string content;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(folders.writable() + "img/ui/a.png", content));
    EXPECT_EQ(content, "PNGDATA");
    ASSERT_TRUE(eng::testing::TempFolders::readFile(folders.writable() + "data/xml/pet.xml", content));
    EXPECT_EQ(content, big);
    EXPECT_TRUE(fs::exists(folders.writable() + "empty.txt"));
}

TEST_F(FileCommonTest, HostileEntryNamesWriteNothing) {
    // The last name has 513 characters, one more than the longest that SafeNamesAreAccepted lets
    // through.
    const std::vector<std::string> hostile = {
        "/etc/evil",         "../evil",       "a/../../evil", "a\\..\\evil",
        "C:/evil",           "c:evil",        "a\\b.txt",     std::string(513, 'n'),
    };
    int i = 0;
    for (const auto& name : hostile) {
        std::string zipName = "hostile" + std::to_string(i++) + ".zip";
        // A good entry first: it must not be written either.
        writeZip(zipName, {{"good/ok.txt", "fine"}, {name, "payload"}});
        eng::testing::LogCapture capture;
        EXPECT_FALSE(FileCommon::UnzippingData(zipName)) << name;
        EXPECT_TRUE(writtenPaths().empty()) << name;
        EXPECT_TRUE(capture.contains("outside its folder")) << name;
    }
    // When writable() ends with a separator, the first parent_path() drops just that separator and
    // the second goes up one folder, where "../evil" would have landed.
    EXPECT_FALSE(fs::exists(fs::path(folders.writable()).parent_path().parent_path() / "evil"));
}

TEST_F(FileCommonTest, SafeNamesAreAccepted) {
    // Two dots count as a step upwards only when they are a whole path part, so "..a" and "a..b"
    // pass.
    const std::vector<std::string> names = {"a.txt", "dir/", "a/b/c.png", "..a/b", "a..b", std::string(512, 'n')};
    for (const auto& name : names) {
        EXPECT_TRUE(FileCommon::IsSafeEntryName(name)) << name;
    }
}

TEST_F(FileCommonTest, BadArchivesAnswerFalse) {
    eng::testing::LogCapture capture;
    EXPECT_FALSE(FileCommon::UnzippingData("missing.zip"));
    // The text starts with the signature of a zip entry, so looking at the first bytes alone would
    // not be enough to refuse it.
    folders.writeWritable("junk.zip", "PK\x03\x04 but not really a zip");
    EXPECT_FALSE(FileCommon::UnzippingData("junk.zip"));
    EXPECT_TRUE(capture.contains("cannot open the archive"));
}

}  // namespace
