// The parts of the login facade that need no server: the server list, the
// saved server, version texts, the package address, role texts and the
// password digest.
#include <gtest/gtest.h>

#include <string>

#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "base/utils/Md5Digest.h"
#include "core/RoleInfo.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/TempFolders.h"

namespace {

// Builds one record of the table. The two addresses differ and the server port is the login port
// plus one, so a mix-up of the login and server fields shows: 8120 goes with 8121.
std::string serverRecord(int id, const char* name, int port) {
    return "<serverlist><id>" + std::to_string(id) + "</id><name>" + name +
           "</name><login_ip>10.0.0.1</login_ip><login_port>" + std::to_string(port) +
           "</login_port><svr_ip>10.0.0.2</svr_ip><svr_port>" + std::to_string(port + 1) + "</svr_port></serverlist>";
}

// cvLoginSys keeps its list, choice and versions in static members, so Reset runs on both sides of
// each test.
class LoginSysTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        cvLoginSys::Reset();
    }
    void TearDown() override {
        cvLoginSys::Reset();
        // The table singletons go too, so records read by one test do not reach the next.
        CXmlReader::DeleteInstance();
        kxCsvMgr::DeleteInst();
        eng::testing::resetEngine();
    }
    // Reads the server-list table of `records` and builds the list.
    void buildServerList(const std::string& records) {
        // The file has to be in place before ReadServerlist, and initSeverList comes last because
        // it builds the list from the records just read. Deleting the old reader in between keeps
        // records of an earlier call out.
        folders.writeResource("data/xml/serverlist.xml", "<?xml version=\"1.0\"?><root>" + records + "</root>");
        CXmlReader::DeleteInstance();
        CXmlReader::GetInstance()->ReadServerlist();
        cvLoginSys::initSeverList();
    }

    // As a member it outlives TearDown, so the temporary folders are there for as long as the test
    // and its clean-up run.
    eng::testing::TempFolders folders;
};

// Ids are tried from 1 up to the number of records, not taken from the records. Three records mean
// the ids 1, 2 and 3; 1 and 2 exist, 3 does not, and 5 lies outside the range. The list therefore
// holds two servers.
TEST_F(LoginSysTest, TheServerListTakesTheIdsOneToTheRecordCount) {
    buildServerList(serverRecord(1, "Dawn", 8020) + serverRecord(2, "Dusk", 8120) + serverRecord(5, "Far", 8520));
    ASSERT_EQ(cvLoginSys::mSeverList->count(), 2u);
    ServerInfo* dusk = cvLoginSys::GetServerInfoById(2);
    ASSERT_NE(dusk, nullptr);
    EXPECT_EQ(dusk->getServerName(), "Dusk");
    EXPECT_EQ(dusk->getServerId(), 2);
    EXPECT_EQ(dusk->getLoginIp(), "10.0.0.1");
    EXPECT_EQ(dusk->getLoginPort(), 8120);
    EXPECT_EQ(dusk->getServerIp(), "10.0.0.2");
    EXPECT_EQ(dusk->getServerPort(), 8121);
    EXPECT_EQ(dusk->getXml_Id(), 2);
    EXPECT_EQ(dusk->getState(), 0);
    EXPECT_EQ(cvLoginSys::GetServerInfoById(5), nullptr);
}

TEST_F(LoginSysTest, TheChosenServerIsSavedWithItsSevenFieldsAndNoChoiceSavesNothing) {
    buildServerList(serverRecord(1, "Dawn", 8020) + serverRecord(2, "Dusk", 8120));
    const std::string file = eng::UserDefault::getFilePath();

    // An unset choice and an id with no entry in the list both return -1 before anything is
    // stored, so the save file is not even created and the stored id stays at -1.
    cvLoginSys::mCurrentSelectedSever = -1;
    EXPECT_EQ(cvLoginSys::WriteCurrentSelectedSever(), -1);
    cvLoginSys::mCurrentSelectedSever = 7;  // not in the list
    EXPECT_EQ(cvLoginSys::WriteCurrentSelectedSever(), -1);
    EXPECT_FALSE(eng::testing::TempFolders::exists(file));
    EXPECT_EQ(GameStore::GetInst()->getLastSelectedServerXMLId(), -1);

    cvLoginSys::mCurrentSelectedSever = 2;
    // A valid choice returns its own id and writes the file at once; no separate flush is called
    // here.
    EXPECT_EQ(cvLoginSys::WriteCurrentSelectedSever(), 2);
    ASSERT_TRUE(eng::testing::TempFolders::exists(file));
    GameStore* store = GameStore::GetInst();
    EXPECT_EQ(store->getLastSelectedServerXMLId(), 2);
    EXPECT_EQ(store->getLastSelectedServerName(), "Dusk");
    EXPECT_EQ(store->getLastSelectedServerId(), 2);
    EXPECT_EQ(store->getLastSelectedServerAddr(), "10.0.0.2");
    EXPECT_EQ(store->getLastSelectedServerPort(), 8121);
    EXPECT_EQ(store->getLastSelectedLoginIp(), "10.0.0.1");
    EXPECT_EQ(store->getLastSelectedLoginPort(), 8120);

    // The saved choice comes back as a ServerInfo with the same values as the list entry.
    ServerInfo* last = cvLoginSys::GetLastServer();
    EXPECT_EQ(last->getServerName(), "Dusk");
    EXPECT_EQ(last->getServerIp(), "10.0.0.2");
    EXPECT_EQ(last->getLoginPort(), 8120);
    EXPECT_EQ(last->getXml_Id(), 2);
}

TEST_F(LoginSysTest, VersionTextsAndThePackageAddress) {
    // Each part of the version takes one byte, highest first: 0x01020304 reads as 1.2.3.4.
    EXPECT_EQ(cvLoginSys::GenVersionString((1 << 24) | (2 << 16) | (3 << 8) | 4), "V1.2.3.4");
    EXPECT_EQ(cvLoginSys::GenVersionString(0), "V0.0.0.0");
    // The top bit makes this int negative. The shifted value has to be masked to a byte, or the
    // first part would print as -1 instead of 255.
    EXPECT_EQ(cvLoginSys::GenVersionString(static_cast<int>(0xFF0000FEu)), "V255.0.0.254");
    cvLoginSys::mVersion = 1234;
    const std::string url = cvLoginSys::GetDownUrl();
    // "/1234.apk" is nine characters long, so the last nine are compared. The rest of the address
    // is left open apart from needing a scheme.
    EXPECT_EQ(url.substr(url.size() - 9), "/1234.apk") << url;
    EXPECT_NE(url.find("://"), std::string::npos);
    cvLoginSys::mLocalVersion = 1234;
    EXPECT_TRUE(cvLoginSys::IsSameVersion());
}

TEST_F(LoginSysTest, RoleTextsComeFromTheUiTexts) {
    // The root has to be set before GetInst, which is called for its effect alone: it brings up
    // the texts that RoleInfo reads.
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    kxCsvMgr::GetInst();
    RoleInfo* role = RoleInfo::create();
    role->setLevel(12);
    role->setJob(4);
    EXPECT_EQ(role->getLevelStr(), "12 level");
    EXPECT_EQ(role->getTypeStr(), "Charmer");
    EXPECT_EQ(RoleInfo::getJobType(3), "Demon Tamer");
    EXPECT_EQ(RoleInfo::getJobType(5), "Warrior");
    // A job number past the known ones gives a text of its own instead of an empty one.
    EXPECT_EQ(RoleInfo::getJobType(6), "Unknown");
}

TEST(Md5DigestTest, GivesThirtyTwoLowerCaseHexDigits) {
    // Standard MD5 results, the empty text included. They are compared as text, so upper-case
    // digits or a lost leading zero would fail.
    EXPECT_EQ(Md5Digest::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Digest::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Digest::Hex("123456"), "e10adc3949ba59abbe56e057f20f883e");
    // What Hex makes has to pass the form check of the store that keeps the password.
    EXPECT_TRUE(GameStore::IsMd5Form(Md5Digest::Hex("secret1")));
}

}  // namespace
