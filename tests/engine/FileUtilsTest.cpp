/*
 * Checks how the file utilities find, read and refuse files, both on disk and inside zip archives.
 * Each test writes what it needs into temporary folders, then asks for it by relative name, full
 * path or archive entry. Failures are expected as return values, namely null, false or -1, with a
 * log line where the path is not a regular file. Buffers returned by the data readers belong to
 * the caller, who frees them with delete[].
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "EngineFixture.h"
#include "engine/FileUtils.h"
#include "engine/ZipFile.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "engine/testing/ZipBuilder.h"

namespace {

class FileUtilsTest : public EngineTest {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so the folders are there
    // through both engine resets.
    eng::testing::TempFolders folders;
};

TEST_F(FileUtilsTest, FullPathSearchesTheSearchPathsInOrder) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    folders.writeResource("data/a.txt", "root");
    folders.writeResource("update/data/a.txt", "update");
    EXPECT_EQ(f->fullPathForFilename("data/a.txt"), folders.resourceRoot() + "data/a.txt");
    // The update folder comes first, so its copy hides the one in the root that the lookup above
    // found. Swapping the two entries would bring the root's copy back.
    f->setSearchPaths({folders.resourceRoot() + "update", folders.resourceRoot()});
    EXPECT_EQ(f->fullPathForFilename("data/a.txt"), folders.resourceRoot() + "update/data/a.txt");
    // An absolute path comes back unchanged, although the test never made such a file; a result
    // here does not prove that the file exists.
    EXPECT_EQ(f->fullPathForFilename("/abs/x"), "/abs/x");
    EXPECT_TRUE(f->isFileExist("data/a.txt"));
    EXPECT_FALSE(f->isFileExist("data/b.txt"));
    EXPECT_FALSE(f->isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndAnswersNullWhenMissing) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    // The explicit length is needed because the text holds a zero byte, at which the constructor
    // would otherwise stop after one character.
    std::string content("a\0b\r\nc", 6);
    folders.writeResource("x.bin", content);
    // Both modes must give the same six bytes: "r" does not turn \r\n into \n or stop at the zero
    // byte.
    for (const char* mode : {"r", "rb"}) {
        // Starting from 99 shows that the call really writes the size, here and in the missing
        // case, where it has to become 0.
        unsigned long size = 99;
        unsigned char* data = f->getFileData("x.bin", mode, &size);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(size, 6u);
        EXPECT_EQ(std::memcmp(data, content.data(), 6), 0);
        delete[] data;
    }
    unsigned long size = 99;
    EXPECT_EQ(f->getFileData("missing.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

// Relative folders are taken from the working directory when they are set;
// a full path answered for them resolves to itself.
TEST_F(FileUtilsTest, RelativeFoldersAreMadeAbsoluteWhenSet) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    folders.writeResource("data/a.txt", "root");
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(folders.resourceRoot());
    // The dots are resolved as well as the working directory, so "./data/../" ends up as the
    // resource root itself.
    f->setResourceRoot("./data/../");
    f->setWritablePath("out");
    std::filesystem::current_path(old);  // later changes of directory do not matter
    EXPECT_EQ(f->getResourceRoot(), folders.resourceRoot());
    // The writable folder gains a closing slash, so file names can be appended directly. It is
    // also created, as the last check shows.
    EXPECT_EQ(f->getWritablePath(), folders.resourceRoot() + "out/");
    const std::string full = f->fullPathForFilename("data/a.txt");
    EXPECT_EQ(full, folders.resourceRoot() + "data/a.txt");
    EXPECT_EQ(f->fullPathForFilename(full), full);
    std::string content;
    EXPECT_TRUE(f->readFile("data/a.txt", content));
    EXPECT_TRUE(f->readFile(full, content));
    EXPECT_EQ(content, "root");
    EXPECT_TRUE(f->isDirectoryExist(folders.resourceRoot() + "out"));
}

// A FIFO (or a folder) in place of a file is not opened for reading in a way
// that could wait for a writer: it gets a log line and reads as missing.
TEST_F(FileUtilsTest, OnlyRegularFilesAreRead) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    const std::string fifo = folders.resourceRoot() + "pipe.xml";
    // Reading this by mistake would hang the test instead of failing it, since opening a FIFO for
    // reading normally waits for a writer.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(folders.resourceRoot() + "folder.xml");
    eng::testing::LogCapture log;
    unsigned long size = 99;
    EXPECT_EQ(f->getFileData("pipe.xml", "r", &size), nullptr);
    EXPECT_EQ(size, 0u);
    std::string content;
    EXPECT_FALSE(f->readFile(fifo, content));
    EXPECT_FALSE(f->readFile("folder.xml", content));
    EXPECT_FALSE(f->isFileExist("pipe.xml"));
    eng::ZipFile zip(fifo);
    EXPECT_FALSE(zip.isOpen());
    // The three lines come from getFileData, readFile and the ZipFile constructor. isFileExist
    // also answers no but writes no line; a log call added there would break this count.
    EXPECT_EQ(log.count("[ERROR] FileUtils: " + fifo + " is not a regular file; it is not read"), 3u);
    EXPECT_EQ(log.count("folder.xml is not a regular file"), 1u);
    EXPECT_EQ(eng::FileUtils::openRegularFile(folders.resourceRoot() + "missing"), -1);
}

TEST_F(FileUtilsTest, WritablePathIsTheTestsFolder) {
    EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), folders.writable());
}

TEST_F(FileUtilsTest, ReadsAnEntryFromAZip) {
    std::string zipPath = folders.writable() + "pack.zip";
    zipFile z = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(z, nullptr);
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip(z, "dir/hello.txt", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6), ZIP_OK);
    const char text[] = "hello zip";
    // The size leaves out the terminating zero, so the entry holds 9 bytes.
    zipWriteInFileInZip(z, text, sizeof text - 1);
    zipCloseFileInZip(z);
    // Closing writes the archive's central directory, without which the entry could not be found
    // by the reads below.
    zipClose(z, nullptr);

    unsigned long size = 0;
    unsigned char* data = eng::FileUtils::getInstance()->getFileDataFromZip(zipPath, "dir/hello.txt", &size);
    ASSERT_NE(data, nullptr);
    // The string is built from the returned size; nothing here relies on a terminating zero in the
    // buffer.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "hello zip");
    delete[] data;
    EXPECT_EQ(eng::FileUtils::getInstance()->getFileDataFromZip(zipPath, "nope", &size), nullptr);

    eng::ZipFile zip(zipPath);
    unsigned long count = 0;
    ASSERT_TRUE(zip.getEntryCount(&count));
    EXPECT_EQ(count, 1u);
    ASSERT_TRUE(zip.goToFirstEntry());
    std::string name;
    ASSERT_TRUE(zip.getCurrentEntryInfo(&name));
    EXPECT_EQ(name, "dir/hello.txt");
    // With a single entry the walk ends here: false means there is no next one.
    EXPECT_FALSE(zip.goToNextEntry());

    // An entry holding fewer bytes than it declares, under a CRC that does
    // not match them, is not read.
    std::string lying = eng::testing::buildZip({{"short.txt", std::string(5000, 's')}});
    // The header fields are altered in memory before the archive is written out. Entry 0 then
    // claims 50000 bytes but unpacks to 5000, so a reader that trusted the claim would return a
    // buffer mostly without data.
    ASSERT_TRUE(eng::testing::declareEntry(lying, 0, 50000, 0x12345678u));
    folders.writeWritable("lying.zip", lying);
    EXPECT_EQ(eng::FileUtils::getInstance()->getFileDataFromZip(folders.writable() + "lying.zip", "short.txt", &size),
              nullptr);
}

TEST_F(FileUtilsTest, NotAZipIsReportedNotCrashed) {
    folders.writeWritable("bad.zip", "this is not a zip archive");
    eng::ZipFile zip(folders.writable() + "bad.zip");
    EXPECT_FALSE(zip.isOpen());
    unsigned long count = 0;
    // An archive that failed to open can still be asked for its count; it answers false.
    EXPECT_FALSE(zip.getEntryCount(&count));
}

}  // namespace
