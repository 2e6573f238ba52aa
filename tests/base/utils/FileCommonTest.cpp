/*
 * Drives the FileCommon helpers against real temporary folders: making folders, saving and reading
 * files, and unpacking zip archives. The unpacking tests build an archive with writeZip, hand its
 * bare name to UnzippingData, then compare what is on disk with what should be there. The rule
 * they enforce is all or nothing: an archive that is refused or fails part way changes nothing in
 * the writable folder.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/utils/FileCommon.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

namespace fs = std::filesystem;

// folders is a member, so it is built before SetUp and destroyed after TearDown, and both engine
// resets run while the temporary folders exist.
class FileCommonTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }

    // Writes a zip archive in the writable folder with the given entries
    // (a name ending with "/" is a folder entry).
    void writeZip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string path = folders.writable() + name;
        zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(z, nullptr);
        for (const auto& e : entries) {
            zip_fileinfo info{};
            ASSERT_EQ(zipOpenNewFileInZip(z, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                      ZIP_OK);
            // An entry with no content is still recorded by the open and close around this line;
            // folder entries and empty files rely on that.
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
            if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".zip") == 0) continue;
            out.push_back(rel);
        }
        std::sort(out.begin(), out.end());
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
    // The zero in the middle shows that the length, not a terminator, decides how much is written
    // and read.
    const unsigned char bytes[] = {1, 2, 0, 3};
    EXPECT_TRUE(FileCommon::SaveFile("res/v/versions.db", bytes, sizeof bytes));
    EXPECT_TRUE(FileCommon::IsFileExistedExtendedDir("res/v/versions.db"));
    EXPECT_FALSE(FileCommon::IsFileExistedExtendedDir("res/v/other.db"));
    unsigned long size = 0;
    unsigned char* read = FileCommon::ReadExtendedFile("res/v/versions.db", &size);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(size, sizeof bytes);
    EXPECT_EQ(std::memcmp(read, bytes, size), 0);
    // The caller owns the returned buffer and frees it as an array.
    delete[] read;
    EXPECT_EQ(FileCommon::ReadExtendedFile("missing", &size), nullptr);
}

TEST_F(FileCommonTest, SaveAndMakeDirReportFailure) {
    folders.writeWritable("blocker", "a file where a folder should be");
    eng::testing::LogCapture capture;
    const unsigned char b = 7;
    EXPECT_FALSE(FileCommon::SaveFile("blocker/inner.txt", &b, 1));
    EXPECT_FALSE(FileCommon::MakeDir(folders.writable() + "blocker"));
    // MakeDir makes a single level, so a missing parent is a failure; MakeNeedDirs is the one that
    // builds a chain.
    EXPECT_FALSE(FileCommon::MakeDir(folders.writable() + "no/such/parent"));
    EXPECT_TRUE(FileCommon::MakeDir(folders.writable() + "fresh"));
    EXPECT_TRUE(FileCommon::MakeDir(folders.writable() + "fresh"));  // an existing folder is fine
}

TEST_F(FileCommonTest, UnzipsFoldersAndFiles) {
    std::string big(50000, 'x');  // more than one read chunk
    // img/ui and data/xml have no entry of their own, so the unpacker has to make the parents of a
    // file itself.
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
    // Absolute paths, ".." parts at the start or in the middle, drive letters, backslashes and a
    // name of 513 characters, one more than SafeNamesAreAccepted uses. A single bad name refuses
    // the whole archive.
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
    // writable() ends with a slash, so the first parent_path only strips it and the second gives
    // the folder above, where "../evil" would land.
    EXPECT_FALSE(fs::exists(fs::path(folders.writable()).parent_path().parent_path() / "evil"));
}

// "..X/xx" with the X turned into a NUL byte in both of the archive's copies
// of the name: checked whole it has no ".." part, cut at the NUL it names
// the parent folder.
TEST_F(FileCommonTest, ANameWithANulByteIsRefused) {
    writeZip("nul.zip", {{"good/ok.txt", "fine"}, {"..X/xx", "payload"}});
    std::string bytes;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(folders.writable() + "nul.zip", bytes));
    size_t patched = 0;
    // A zip stores each name in the entry's local header and again in the central directory, hence
    // two hits to patch. The replacement keeps the length, so the offsets in the archive stay
    // valid.
    for (size_t at = bytes.find("..X/xx"); at != std::string::npos; at = bytes.find("..X/xx", at + 1), ++patched) {
        bytes[at + 2] = '\0';
    }
    ASSERT_EQ(patched, 2u);
    ASSERT_TRUE(eng::testing::TempFolders::writeFile(folders.writable() + "nul.zip", bytes));
    // The explicit length 6 keeps the NUL and what follows; without it the string would end after
    // "..".
    EXPECT_FALSE(FileCommon::IsSafeEntryName(std::string("..\0/xx", 6)));
    eng::testing::LogCapture capture;
    EXPECT_FALSE(FileCommon::UnzippingData("nul.zip"));
    EXPECT_TRUE(capture.contains("outside its folder"));
    EXPECT_TRUE(writtenPaths().empty());
}

// A small archive that unpacks to more than the limit stops there, reports
// failure and leaves nothing behind.
TEST_F(FileCommonTest, UnpackingStopsAtTheByteLimit) {
    const unsigned long long limit = FileCommon::GetUnzipByteLimit();
    EXPECT_GE(limit, 512ull * 1024 * 1024);  // far above any real pack
    const std::string zeros(300000, '\0');
    writeZip("bomb.zip", {{"a.bin", zeros}, {"b.bin", zeros}, {"c.bin", zeros}});
    // 300000 bytes round up to 74 blocks of 4096, or 303104, per entry. Two entries make 606208
    // and fit under 800000; the third brings the sum to 909312 and goes over it.
    FileCommon::SetUnzipByteLimit(800000);
    eng::testing::LogCapture capture;
    // The limit is static state, so it is put back straight after the call, before the result is
    // checked.
    const bool ok = FileCommon::UnzippingData("bomb.zip");
    FileCommon::SetUnzipByteLimit(limit);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(capture.contains("unpacks to more than 800000 bytes"));
    EXPECT_TRUE(writtenPaths().empty());
    // Exactly at the limit is fine: each entry takes 74 disk blocks.
    FileCommon::SetUnzipByteLimit(3 * 74 * 4096);
    const bool atLimit = FileCommon::UnzippingData("bomb.zip");
    FileCommon::SetUnzipByteLimit(limit);
    EXPECT_TRUE(atLimit);
    EXPECT_EQ(writtenPaths(), (std::vector<std::string>{"a.bin", "b.bin", "c.bin"}));
}

// An archive whose later entry fails writes none of its entries and leaves
// what was there before as it was.
TEST_F(FileCommonTest, AFailedArchiveLeavesNothingBehind) {
    folders.writeWritable("one.txt", "old");
    // Every case has a valid entry first, so a later failure must not let that one through. In the
    // first, two/a.txt makes two a folder before a file claims that name; in the second, one.txt
    // would have to be a file and a folder at once; in the third, the clash is with the file
    // already on disk.
    const std::vector<std::pair<const char*, std::vector<std::pair<std::string, std::string>>>> archives = {
        {"a file then a folder of its name", {{"one.txt", "new"}, {"two/a.txt", "a"}, {"two", "x"}, {"two/b.txt", "b"}}},
        {"a file where a folder is", {{"one.txt", "new"}, {"one.txt/inner", "x"}}},
        {"a folder where a file is", {{"new.txt", "new"}, {"one.txt/", ""}}},
    };
    int i = 0;
    for (const auto& [what, entries] : archives) {
        SCOPED_TRACE(what);
        const std::string zipName = "failing" + std::to_string(i++) + ".zip";
        writeZip(zipName, entries);
        eng::testing::LogCapture capture;
        EXPECT_FALSE(FileCommon::UnzippingData(zipName));
        EXPECT_EQ(writtenPaths(), std::vector<std::string>{"one.txt"});
        std::string content;
        ASSERT_TRUE(eng::testing::TempFolders::readFile(folders.writable() + "one.txt", content));
        EXPECT_EQ(content, "old");
    }
}

TEST_F(FileCommonTest, AnArchiveReplacesFilesOfTheSameName) {
    folders.writeWritable("data/one.txt", "old");
    folders.writeWritable("data/kept.txt", "kept");
    writeZip("update.zip", {{"data/one.txt", "new"}, {"data/two.txt", "two"}});
    ASSERT_TRUE(FileCommon::UnzippingData("update.zip"));
    std::string content;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(folders.writable() + "data/one.txt", content));
    EXPECT_EQ(content, "new");
    ASSERT_TRUE(eng::testing::TempFolders::readFile(folders.writable() + "data/kept.txt", content));
    EXPECT_EQ(content, "kept");
    // The full listing also shows that no temporary file or folder of the unpacker stays behind.
    EXPECT_EQ(writtenPaths(), (std::vector<std::string>{"data", "data/kept.txt", "data/one.txt", "data/two.txt"}));
}

TEST_F(FileCommonTest, SafeNamesAreAccepted) {
    // "..a" and "a..b" contain two dots but no path part that is exactly ".."; 512 characters is
    // the longest name accepted.
    const std::vector<std::string> names = {"a.txt", "dir/", "a/b/c.png", "..a/b", "a..b", std::string(512, 'n')};
    for (const auto& name : names) {
        EXPECT_TRUE(FileCommon::IsSafeEntryName(name)) << name;
    }
}

TEST_F(FileCommonTest, BadArchivesAnswerFalse) {
    eng::testing::LogCapture capture;
    EXPECT_FALSE(FileCommon::UnzippingData("missing.zip"));
    // The text starts with the signature of a zip entry but has no central directory, so opening
    // it fails.
    folders.writeWritable("junk.zip", "PK\x03\x04 but not really a zip");
    EXPECT_FALSE(FileCommon::UnzippingData("junk.zip"));
    EXPECT_TRUE(capture.contains("cannot open the archive"));
}

}  // namespace
