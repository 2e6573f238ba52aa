#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "EngineFixture.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

class UserDefaultTest : public EngineTest {
protected:
    eng::testing::TempFolders folders;
    void restart() { eng::UserDefault::destroyInstance(); }
    eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
};

TEST_F(UserDefaultTest, DefaultsWhenAbsent) {
    EXPECT_EQ(store()->getStringForKey("username", "none"), "none");
    EXPECT_TRUE(store()->getBoolForKey("flag", true));
    EXPECT_EQ(store()->getIntegerForKey("n", -1), -1);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("volume", 0.7f), 0.7f);
}

TEST_F(UserDefaultTest, ValuesSurviveARestartOnlyAfterFlush) {
    store()->setStringForKey("username", "alice");
    store()->setBoolForKey("flag", false);
    store()->setIntegerForKey("n", 42);
    store()->setFloatForKey("volume", 0.25f);
    restart();
    EXPECT_EQ(store()->getStringForKey("username", ""), "");  // never flushed: lost

    store()->setStringForKey("username", "alice");
    store()->setBoolForKey("flag", false);
    store()->setIntegerForKey("n", 42);
    store()->setFloatForKey("volume", 0.25f);
    store()->setStringForKey("odd <key>", "a&b\"c");
    ASSERT_TRUE(store()->flush());
    store()->setStringForKey("username", "bob");  // after the flush: lost at restart
    restart();
    EXPECT_EQ(store()->getStringForKey("username", ""), "alice");
    EXPECT_FALSE(store()->getBoolForKey("flag", true));
    EXPECT_EQ(store()->getIntegerForKey("n", 0), 42);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("volume", 0.0f), 0.25f);
    EXPECT_EQ(store()->getStringForKey("odd <key>", ""), "a&b\"c");
}

TEST_F(UserDefaultTest, InterruptedFlushLeavesThePreviousFileIntact) {
    store()->setStringForKey("username", "alice");
    ASSERT_TRUE(store()->flush());
    std::string before;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(eng::UserDefault::getFilePath(), before));

    store()->setStringForKey("username", "bob");
    eng::FileUtils::setWriteInterruptionForTesting(10);  // dies ten bytes into the write
    eng::testing::LogCapture capture;
    EXPECT_FALSE(store()->flush());
    eng::FileUtils::setWriteInterruptionForTesting(-1);

    std::string after;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(eng::UserDefault::getFilePath(), after));
    EXPECT_EQ(after, before);
    restart();
    EXPECT_EQ(store()->getStringForKey("username", ""), "alice");
}

// A flush writes the file only when the store changed since the file was
// last written or read; either way every value is on disk when it returns.
TEST_F(UserDefaultTest, AFlushWritesOnlyWhatChanged) {
    const std::string path = eng::UserDefault::getFilePath();
    const std::string mark = "<!-- not written since -->";
    // Marks the file as it is, so that a later write of it shows.
    const auto markFile = [&]() {
        std::string text;
        ASSERT_TRUE(eng::testing::TempFolders::readFile(path, text));
        folders.writeWritable("UserDefault.xml", text + mark);
    };
    const auto written = [&]() {
        std::string text;
        return eng::testing::TempFolders::readFile(path, text) && text.find(mark) == std::string::npos;
    };

    // A first start: the file is written, though the store is empty.
    ASSERT_TRUE(store()->flush());
    restart();
    EXPECT_EQ(store()->getFileState(), eng::UserDefault::FileState::Read);

    store()->setStringForKey("username", "alice");
    store()->setIntegerForKey("n", 42);
    store()->setBoolForKey("flag", false);
    ASSERT_TRUE(store()->flush());
    markFile();
    EXPECT_TRUE(store()->flush());  // no change
    EXPECT_FALSE(written());
    // Values equal to the ones held are no change.
    store()->setStringForKey("username", "alice");
    store()->setIntegerForKey("n", 42);
    store()->setBoolForKey("flag", false);
    EXPECT_TRUE(store()->flush());
    EXPECT_FALSE(written());

    // A change is on disk after the flush, also after a restart.
    store()->setIntegerForKey("n", 43);
    EXPECT_TRUE(store()->flush());
    EXPECT_TRUE(written());
    restart();
    EXPECT_EQ(store()->getIntegerForKey("n", 0), 43);

    // The first flush after reading the file: no change, nothing written.
    markFile();
    store()->setStringForKey("username", "alice");
    EXPECT_TRUE(store()->flush());
    EXPECT_FALSE(written());
    store()->setStringForKey("new key", "");  // a key not held is a change, even with an empty value
    EXPECT_TRUE(store()->flush());
    EXPECT_TRUE(written());

    // A file gone from the disk is written again, with no change.
    std::remove(path.c_str());
    EXPECT_TRUE(store()->flush());
    restart();
    EXPECT_EQ(store()->getIntegerForKey("n", 0), 43);

    // A write that failed is tried again by the next flush.
    store()->setStringForKey("username", "bob");
    eng::FileUtils::setWriteInterruptionForTesting(10);
    {
        eng::testing::LogCapture capture;
        EXPECT_FALSE(store()->flush());
    }
    eng::FileUtils::setWriteInterruptionForTesting(-1);
    EXPECT_TRUE(store()->flush());
    restart();
    EXPECT_EQ(store()->getStringForKey("username", ""), "bob");

    // A file that was not read is replaced by the first flush.
    folders.writeWritable("UserDefault.xml", "<userDefaultRoot><entry");
    restart();
    {
        eng::testing::LogCapture capture;
        EXPECT_EQ(store()->getFileState(), eng::UserDefault::FileState::Unreadable);
    }
    EXPECT_TRUE(store()->flush());
    restart();
    EXPECT_EQ(store()->getFileState(), eng::UserDefault::FileState::Read);
}

TEST_F(UserDefaultTest, CorruptFileStartsEmptyWithALogLine) {
    folders.writeWritable("UserDefault.xml", "<userDefaultRoot><entry key=");
    eng::testing::LogCapture capture;
    EXPECT_EQ(store()->getStringForKey("username", "x"), "x");
    EXPECT_TRUE(capture.contains("settings file"));
}

// The store says what became of its file: read, not there yet, or there and
// not read (each of those with a log line).
TEST_F(UserDefaultTest, TheStoreSaysWhetherItsFileWasRead) {
    struct Case {
        const char* what;
        const char* content;  // null: no file; "<dir>": a folder in its place
        eng::UserDefault::FileState state;
        const char* logged;
    };
    const Case cases[] = {
        {"no file", nullptr, eng::UserDefault::FileState::Missing, nullptr},
        {"a good file", "<userDefaultRoot><entry key=\"a\" value=\"1\"/></userDefaultRoot>",
         eng::UserDefault::FileState::Read, nullptr},
        {"an empty store", "<userDefaultRoot/>", eng::UserDefault::FileState::Read, nullptr},
        {"broken XML", "<userDefaultRoot><entry", eng::UserDefault::FileState::Unreadable, "is unreadable"},
        {"another root", "<settings/>", eng::UserDefault::FileState::Unreadable, "holds no userDefaultRoot"},
        {"a folder", "<dir>", eng::UserDefault::FileState::Unreadable, "UserDefault.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        const std::string path = eng::UserDefault::getFilePath();
        std::remove(path.c_str());
        ::rmdir(path.c_str());
        if (c.content && std::string(c.content) == "<dir>") {
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        } else if (c.content) {
            folders.writeWritable("UserDefault.xml", c.content);
        }
        eng::testing::LogCapture capture;
        EXPECT_EQ(store()->getFileState(), c.state);
        if (c.logged) {
            EXPECT_TRUE(capture.contains(c.logged));
        } else {
            EXPECT_TRUE(capture.lines().empty());
        }
    }
    ::rmdir(eng::UserDefault::getFilePath().c_str());
}

// Only a damaged file holds an integer beyond 32 bits: it answers the
// default (with a log line) instead of a wrapped value.
TEST_F(UserDefaultTest, AnIntegerBeyondThirtyTwoBitsAnswersTheDefault) {
    folders.writeWritable("UserDefault.xml",
                          "<userDefaultRoot><entry key=\"big\" value=\"99999999999\"/>"
                          "<entry key=\"low\" value=\"-2147483649\"/><entry key=\"max\" value=\"2147483647\"/>"
                          "<entry key=\"min\" value=\"-2147483648\"/><entry key=\"text\" value=\"12ab\"/>"
                          "</userDefaultRoot>");
    eng::testing::LogCapture capture;
    EXPECT_EQ(store()->getIntegerForKey("big", 7), 7);
    EXPECT_EQ(store()->getIntegerForKey("low", -7), -7);
    EXPECT_EQ(store()->getIntegerForKey("max", 0), 2147483647);
    EXPECT_EQ(store()->getIntegerForKey("min", 0), -2147483647 - 1);
    EXPECT_EQ(store()->getIntegerForKey("text", 0), 12);  // leading digits, as before
    EXPECT_EQ(capture.count("beyond 32 bits"), 2u);
    EXPECT_FALSE(capture.contains("99999999999"));
}

}  // namespace
