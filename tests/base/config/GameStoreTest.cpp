/*
 * Drives the settings store through its setters, SaveRMS and LoadRMS, and checks what comes back
 * after a simulated restart. A FreshStore holds the fields of one run, while eng::UserDefault
 * holds the keyed values behind them and their file, so a test can look at either layer. The usual
 * order is load, set, save, restart(), then load into a second FreshStore.
 */
#include <gtest/gtest.h>

#include "base/config/GameStore.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

// A fresh store, as at a new start of the process.
class FreshStore : public GameStore {};

// Must stay in lower case: the password setters turn the upper-case spelling of this digest into
// an empty string.
const std::string kMd5 = "e10adc3949ba59abbe56e057f20f883e";  // the MD5 form of "123456"

class GameStoreTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }
    // Ends the "process": the in-memory store is gone, the file stays.
    void restart() { eng::UserDefault::destroyInstance(); }
    // As a member it is built before SetUp and destroyed after TearDown, so both engine resets run
    // while the temporary folders exist.
    eng::testing::TempFolders folders;
};

TEST_F(GameStoreTest, FirstStartGivesTheDefaults) {
    FreshStore s;
    s.LoadRMS();
    EXPECT_EQ(s.getLastLoginUsername(), "");
    EXPECT_EQ(s.getLastLoginPassword(), "");
    EXPECT_TRUE(s.getIsRememberPwd());
    EXPECT_EQ(s.getLastSelectedServerXMLId(), -1);
    EXPECT_EQ(s.getLastSelectedServerPort(), 0);
    EXPECT_EQ(s.getIsOpenBackgroundMusic(), 1);
    EXPECT_EQ(s.getIsOpenGameEffect(), 1);
    EXPECT_EQ(s.getPosOfSkillSheet(), 1);
}

// The flags and the sheet position are set to values other than their defaults (false, 0, 0, 2
// against true, 1, 1, 1), so a key that is not written or not read shows up as a default. The two
// ports and the two addresses differ as well, which exposes swapped keys.
TEST_F(GameStoreTest, EveryStoredFieldSurvivesARestartAfterSaveRMS) {
    {
        FreshStore s;
        s.LoadRMS();
        s.setLastLoginUsername("alice");
        s.setLastLoginPassword(kMd5);
        s.setIsRememberPwd(false);
        s.setOneKeyUsername("QWERTYUIOP");
        s.setOneKeyPassword(kMd5);
        s.setLastSelectedServerXMLId(3);
        s.setLastSelectedServerName("Dawn");
        s.setLastSelectedServerId(12);
        s.setLastSelectedServerAddr("127.0.0.1");
        s.setLastSelectedServerPort(9001);
        s.setLastSelectedLoginIp("127.0.0.2");
        s.setLastSelectedLoginPort(9000);
        s.setLastSelectedCharacterId(77);
        s.setIsOpenBackgroundMusic(0);
        s.setIsOpenGameEffect(0);
        s.setPosOfSkillSheet(2);
        s.SaveRMS();
    }
    // Without this, LoadRMS could be answered from the UserDefault instance in memory and the file
    // would go untested.
    restart();
    FreshStore s;
    s.LoadRMS();
    EXPECT_EQ(s.getLastLoginUsername(), "alice");
    EXPECT_EQ(s.getLastLoginPassword(), kMd5);
    EXPECT_FALSE(s.getIsRememberPwd());
    EXPECT_EQ(s.getOneKeyUsername(), "QWERTYUIOP");
    EXPECT_EQ(s.getOneKeyPassword(), kMd5);
    EXPECT_EQ(s.getLastSelectedServerXMLId(), 3);
    EXPECT_EQ(s.getLastSelectedServerName(), "Dawn");
    EXPECT_EQ(s.getLastSelectedServerId(), 12);
    EXPECT_EQ(s.getLastSelectedServerAddr(), "127.0.0.1");
    EXPECT_EQ(s.getLastSelectedServerPort(), 9001);
    EXPECT_EQ(s.getLastSelectedLoginIp(), "127.0.0.2");
    EXPECT_EQ(s.getLastSelectedLoginPort(), 9000);
    EXPECT_EQ(s.getLastSelectedCharacterId(), 0);  // not stored
    EXPECT_EQ(s.getIsOpenBackgroundMusic(), 0);
    EXPECT_EQ(s.getIsOpenGameEffect(), 0);
    EXPECT_EQ(s.getPosOfSkillSheet(), 2);
}

// A setter changes only the field; SaveRMS carries it to the file. Music is set before the save
// and comes back as 0, the name is set after it and comes back empty.
TEST_F(GameStoreTest, ChangesWithoutSaveRMSAreLost) {
    {
        FreshStore s;
        s.LoadRMS();
        s.setIsOpenBackgroundMusic(0);
        s.SaveRMS();  // as the settings screen does: flushed at once
        s.setLastLoginUsername("bob");  // set, never saved
    }
    restart();
    FreshStore s;
    s.LoadRMS();
    EXPECT_EQ(s.getIsOpenBackgroundMusic(), 0);
    EXPECT_EQ(s.getLastLoginUsername(), "");
}

// SaveRMS writes every field back; with none changed since the last save, or
// since the settings were loaded, the file is not written again.
TEST_F(GameStoreTest, SaveRMSWithNothingChangedLeavesTheFileAlone) {
    const std::string path = eng::UserDefault::getFilePath();
    // Puts an XML comment behind the saved text. A real save replaces the file and drops the mark,
    // so a rewrite can be seen without comparing file times. A failed ASSERT_TRUE leaves only this
    // lambda, not the test.
    const auto mark = [&]() {
        std::string text;
        ASSERT_TRUE(eng::testing::TempFolders::readFile(path, text));
        folders.writeWritable("UserDefault.xml", text + "<!-- mark -->");
    };
    // An unreadable file counts as unmarked, so a lost file fails the EXPECT_TRUE checks too.
    const auto marked = [&]() {
        std::string text;
        return eng::testing::TempFolders::readFile(path, text) && text.find("<!-- mark -->") != std::string::npos;
    };
    {
        FreshStore s;
        s.LoadRMS();
        s.setLastLoginUsername("alice");
        s.SaveRMS();
        mark();
        s.SaveRMS();
        s.SaveRMS();
        EXPECT_TRUE(marked());
        s.setIsOpenBackgroundMusic(0);
        s.SaveRMS();
        EXPECT_FALSE(marked());
    }
    restart();
    FreshStore s;
    s.LoadRMS();
    EXPECT_EQ(s.getIsOpenBackgroundMusic(), 0);
    // Marked after LoadRMS, to cover a store whose values came from the file and not from setters.
    mark();
    s.SaveRMS();
    EXPECT_TRUE(marked());
}

// The fallbacks ("?", true, 0, 9) differ from the stored values, so a missing key fails the test.
// Renaming a key would cut off the settings in files already written.
TEST_F(GameStoreTest, TheStoreUsesTheSpecifiedKeysAndTypes) {
    FreshStore s;
    s.setLastLoginUsername("u");
    s.setIsRememberPwd(false);
    s.setLastSelectedServerXMLId(5);
    s.setPosOfSkillSheet(0);
    s.SaveRMS();
    eng::UserDefault* u = eng::UserDefault::getInstance();
    EXPECT_EQ(u->getStringForKey("username", "?"), "u");
    EXPECT_FALSE(u->getBoolForKey("is_remember_pwd", true));
    EXPECT_EQ(u->getIntegerForKey("select_server_xmlid", 0), 5);
    EXPECT_EQ(u->getIntegerForKey("pos_skillsheet", 9), 0);
    for (const char* key : {"password", "one_key_username", "one_key_password", "select_server_name",
                            "select_server_id", "select_server_addr", "select_server_port",
                            "select_open_background_music", "select_open_game_sound_effect", "select_login_ip",
                            "select_login_port"}) {
        // None of these fields was set here, so SaveRMS must write untouched fields as well.
        EXPECT_TRUE(u->hasKey(key)) << key;
    }
}

TEST_F(GameStoreTest, APasswordInTheClearIsNeverKept) {
    eng::testing::LogCapture capture;
    FreshStore s;
    s.setLastLoginPassword("123456");
    s.setOneKeyPassword("E1DB6F0379E148A24BE84916D1457BD0");  // not the lower-case form
    EXPECT_EQ(s.getLastLoginPassword(), "");
    EXPECT_EQ(s.getOneKeyPassword(), "");
    s.SaveRMS();
    // The fallback is "?", so an empty result means the key is present with an empty value.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("password", "?"), "");
    std::string file;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(eng::UserDefault::getFilePath(), file));
    EXPECT_EQ(file.find("123456"), std::string::npos);
    for (const auto& line : capture.lines()) EXPECT_EQ(line.find("123456"), std::string::npos) << line;
    s.setLastLoginPassword(kMd5);
    EXPECT_EQ(s.getLastLoginPassword(), kMd5);
    s.setLastLoginPassword("");
    EXPECT_EQ(s.getLastLoginPassword(), "");
}

// The value is planted directly in UserDefault, past the setter, so LoadRMS has to check the form
// itself.
TEST_F(GameStoreTest, StoredClearPasswordIsDroppedOnLoad) {
    eng::UserDefault::getInstance()->setStringForKey("password", "hunter2");
    FreshStore s;
    s.LoadRMS();
    EXPECT_EQ(s.getLastLoginPassword(), "");
}

}  // namespace
