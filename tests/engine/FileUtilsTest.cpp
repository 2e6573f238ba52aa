#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstring>

#include "EngineFixture.h"
#include "engine/FileUtils.h"
#include "engine/ZipFile.h"
#include "engine/testing/TempFolders.h"

namespace {

class FileUtilsTest : public EngineTest {
protected:
    eng::testing::TempFolders folders;
};

TEST_F(FileUtilsTest, FullPathSearchesTheSearchPathsInOrder) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    folders.writeResource("data/a.txt", "root");
    folders.writeResource("update/data/a.txt", "update");
    EXPECT_EQ(f->fullPathForFilename("data/a.txt"), folders.resourceRoot() + "data/a.txt");
    f->setSearchPaths({folders.resourceRoot() + "update", folders.resourceRoot()});
    EXPECT_EQ(f->fullPathForFilename("data/a.txt"), folders.resourceRoot() + "update/data/a.txt");
    EXPECT_EQ(f->fullPathForFilename("/abs/x"), "/abs/x");
    EXPECT_TRUE(f->isFileExist("data/a.txt"));
    EXPECT_FALSE(f->isFileExist("data/b.txt"));
    EXPECT_FALSE(f->isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndAnswersNullWhenMissing) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    std::string content("a\0b\r\nc", 6);
    folders.writeResource("x.bin", content);
    for (const char* mode : {"r", "rb"}) {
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
    zipWriteInFileInZip(z, text, sizeof text - 1);
    zipCloseFileInZip(z);
    zipClose(z, nullptr);

    unsigned long size = 0;
    unsigned char* data = eng::FileUtils::getInstance()->getFileDataFromZip(zipPath, "dir/hello.txt", &size);
    ASSERT_NE(data, nullptr);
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
    EXPECT_FALSE(zip.goToNextEntry());
}

TEST_F(FileUtilsTest, NotAZipIsReportedNotCrashed) {
    folders.writeWritable("bad.zip", "this is not a zip archive");
    eng::ZipFile zip(folders.writable() + "bad.zip");
    EXPECT_FALSE(zip.isOpen());
    unsigned long count = 0;
    EXPECT_FALSE(zip.getEntryCount(&count));
}

}  // namespace
