/*
 * Checks how the configuration singleton reads config.xml and picks one server entry out of a
 * network element. LoadConfigXML takes sdk_type, display_stat and version_no in that order and
 * stops at the first one that is missing or unreadable, keeping what it has read so far;
 * LoadNetById treats ip, port and update_url the same way. Failures appear as message boxes or,
 * for an absent or malformed file, as log lines. The instance is shared, so the fixture and the
 * table loops call DeleteInstance before using it afresh.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <climits>
#include <string>
#include <vector>

#include "base/config/SystemConfig.h"
#include "engine/MessageBox.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

// The two entries differ in ip, port and update_url, so a result shows which one was picked. Id 3
// is left free for the case of an unknown id.
const std::string kNetwork =
    "<network>"
    "<net id=\"1\"><ip>10.0.0.1</ip><port>9001</port><update_url>http://10.0.0.1:8041/index.php</update_url></net>"
    "<net id=\"2\"><ip>10.0.0.2</ip><port>9002</port><update_url>http://10.0.0.2:8041/index.php</update_url></net>"
    "</network>";

// The root name is a parameter because one case uses "x" to show that the loader accepts a root of
// any name.
std::string Config(const std::string& body, const std::string& root = "config") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

// EXPECT_EQ does not end the function, so a wrong title is reported and the texts are still
// collected. They keep the order in which the boxes were shown, and comparing the whole list also
// catches an extra or a missing box.
std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : eng::shownMessageBoxes()) {
        EXPECT_EQ(box.title, "error");
        texts.push_back(box.text);
    }
    return texts;
}

class SystemConfigTest : public ::testing::Test {
protected:
    // The singleton outlives a test body, so it is dropped here and again in TearDown; otherwise
    // values set by one test would be the starting values of the next.
    void SetUp() override {
        eng::testing::resetEngine();
        SystemConfig::DeleteInstance();
    }
    void TearDown() override {
        SystemConfig::DeleteInstance();
        eng::testing::resetEngine();
    }
    eng::testing::TempFolders folders;
};

TEST_F(SystemConfigTest, StartsWithTheDefaults) {
    SystemConfig* c = SystemConfig::GetInstance();
    EXPECT_FALSE(c->getLoginIp().empty());
    // The default host is not spelled out: it only has to be non-empty and the same for login and
    // game server.
    EXPECT_EQ(c->getLoginIp(), c->getIp());
    EXPECT_EQ(c->getLoginPort(), 8020);
    EXPECT_EQ(c->getPort(), 8001);
    const std::string& url = c->getUpdateUrl();
    // Has to be an ASSERT: the suffix is 15 characters long, and with a shorter url the unsigned
    // size() - 15 would wrap round and make substr throw.
    ASSERT_GE(url.size(), std::string(":8041/index.php").size());
    EXPECT_EQ(url.substr(url.size() - 15), ":8041/index.php");
    EXPECT_TRUE(c->getDisplayStat());
    EXPECT_FALSE(c->getReadConfigFile());
    EXPECT_EQ(c->getVersionNo(), 0);
    EXPECT_EQ(c->getSdkType(), 0);
    EXPECT_FALSE(c->getIsOuterNet());
}

TEST_F(SystemConfigTest, DeleteInstanceGivesTheDefaultsAgain) {
    SystemConfig* c = SystemConfig::GetInstance();
    c->setPort(1);
    c->setSdkType(1);
    c->setLoginIp("10.1.1.1");
    SystemConfig::DeleteInstance();
    // Fetched again because the earlier pointer belongs to the instance just dropped.
    c = SystemConfig::GetInstance();
    EXPECT_EQ(c->getPort(), 8001);
    EXPECT_EQ(c->getSdkType(), 0);
    EXPECT_NE(c->getLoginIp(), "10.1.1.1");
}

// One config.xml and the state expected after loading it. Fields the loader does not reach are
// expected at their defaults: sdkType 0, displayStat true, versionNo 0.
struct LoadCase {
    const char* name;
    std::string file;  // config.xml's content; empty: no file at all
    std::vector<std::string> boxes;
    // Expected getReadConfigFile(). A missing network element shows a box but still counts as a
    // complete read, as the "no network" row has it.
    bool read;
    int sdkType;
    bool displayStat;
    int versionNo;
    const char* logged;  // a line the detailed error report writes ("{root}": the resource root), or null
};

TEST_F(SystemConfigTest, LoadConfigXmlCases) {
    // Example of a partial read: in "no display_stat" the sdk_type 1 is kept, displayStat stays
    // true, and the version_no 7 in the file is not reached, so 0 is expected. The integer rows
    // test both sides of the 32-bit limits: 2147483647 is taken, 2147483648 is refused. The
    // hexadecimal 0x100000000 would wrap to 0, which is also the default, so there the box and the
    // read flag tell a refusal from a wrapped value.
    const std::vector<LoadCase> cases = {
        {"complete file", Config("<sdk_type>1</sdk_type><display_stat>false</display_stat><version_no>7</version_no>" +
                                 kNetwork),
         {}, true, 1, false, 7, nullptr},
        {"root of any name, numeric boolean",
         Config("<version_no>3</version_no><display_stat>0</display_stat><sdk_type>0</sdk_type><network/>", "x"),
         {}, true, 0, false, 3, nullptr},
        {"no file", "", {}, false, 0, true, 0,
         "[ERROR] error: can not read config.xml: {root}config.xml (src/base/config/SystemConfig.cpp:"},
        {"not XML", "<config><sdk_type>1</config>", {}, false, 0, true, 0,
         "[ERROR] error: can not parse config.xml.syntax error: {root}config.xml"},
        {"no sdk_type", Config("<display_stat>false</display_stat><version_no>7</version_no><network/>"),
         {"can not get element sdk_type"}, false, 0, true, 0, nullptr},
        {"sdk_type not an integer", Config("<sdk_type>one</sdk_type><display_stat>false</display_stat>"),
         {"can not read sdk_type TEXT"}, false, 0, true, 0, nullptr},
        {"sdk_type without text", Config("<sdk_type/><display_stat>false</display_stat>"),
         {"can not read sdk_type TEXT"}, false, 0, true, 0, nullptr},
        {"no display_stat", Config("<sdk_type>1</sdk_type><version_no>7</version_no><network/>"),
         {"can not get element display_stat"}, false, 1, true, 0, nullptr},
        {"display_stat maybe",
         Config("<sdk_type>1</sdk_type><display_stat>maybe</display_stat><version_no>7</version_no><network/>"),
         {"can not read display_stat TEXT"}, false, 1, true, 0, nullptr},
        {"no version_no", Config("<sdk_type>1</sdk_type><display_stat>false</display_stat><network/>"),
         {"can not get element version_no"}, false, 1, false, 0, nullptr},
        {"version_no not an integer",
         Config("<sdk_type>1</sdk_type><display_stat>false</display_stat><version_no>v2</version_no><network/>"),
         {"can not read version_no TEXT"}, false, 1, false, 0, nullptr},
        {"no network", Config("<sdk_type>1</sdk_type><display_stat>true</display_stat><version_no>4</version_no>"),
         {"can not find network"}, true, 1, true, 4, nullptr},
        // An integer that does not fit in 32 bits is unreadable, not wrapped.
        {"sdk_type above 32 bits", Config("<sdk_type>99999999999</sdk_type><display_stat>0</display_stat>"),
         {"can not read sdk_type TEXT"}, false, 0, true, 0, nullptr},
        {"sdk_type below 32 bits", Config("<sdk_type>-99999999999</sdk_type><display_stat>0</display_stat>"),
         {"can not read sdk_type TEXT"}, false, 0, true, 0, nullptr},
        {"version_no one above the largest",
         Config("<sdk_type>1</sdk_type><display_stat>0</display_stat><version_no>2147483648</version_no><network/>"),
         {"can not read version_no TEXT"}, false, 1, false, 0, nullptr},
        {"version_no one below the smallest",
         Config("<sdk_type>1</sdk_type><display_stat>0</display_stat><version_no>-2147483649</version_no><network/>"),
         {"can not read version_no TEXT"}, false, 1, false, 0, nullptr},
        {"version_no hexadecimal above 32 bits",
         Config("<sdk_type>1</sdk_type><display_stat>0</display_stat><version_no>0x100000000</version_no><network/>"),
         {"can not read version_no TEXT"}, false, 1, false, 0, nullptr},
        {"version_no the largest",
         Config("<sdk_type>1</sdk_type><display_stat>0</display_stat><version_no>2147483647</version_no><network/>"),
         {}, true, 1, false, 2147483647, nullptr},
        {"sdk_type the smallest",
         Config("<sdk_type>-2147483648</sdk_type><display_stat>0</display_stat><version_no>1</version_no><network/>"),
         {}, true, INT_MIN, false, 1, nullptr},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SystemConfig::DeleteInstance();
        eng::clearShownMessageBoxes();
        // New folders for each row, so that "no file" does not find the config.xml of the row
        // before.
        eng::testing::TempFolders files;
        if (!c.file.empty()) files.writeResource("config.xml", c.file);
        // Opened before the load, since the log lines to be checked are written during it.
        eng::testing::LogCapture log;
        SystemConfig* config = SystemConfig::GetInstance();
        config->LoadConfigXML();
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(config->getReadConfigFile(), c.read);
        EXPECT_EQ(config->getSdkType(), c.sdkType);
        EXPECT_EQ(config->getDisplayStat(), c.displayStat);
        EXPECT_EQ(config->getVersionNo(), c.versionNo);
        if (c.logged) {
            std::string line = c.logged;
            const size_t at = line.find("{root}");
            // The resource root is a temporary folder known only at run time, so the six
            // characters of "{root}" are swapped for it here.
            if (at != std::string::npos) line.replace(at, 6, files.resourceRoot());
            EXPECT_TRUE(log.contains(line)) << line;
        }
        // The server entries of the file are not applied at start-up.
        EXPECT_EQ(config->getPort(), 8001);
    }
}

// The second file would give sdk_type 0 and a box about the missing display_stat if it were read.
// Keeping 1 and 5 with no box shows that the second call left it alone.
TEST_F(SystemConfigTest, ACompleteReadIsNotRepeated) {
    folders.writeResource("config.xml",
                          Config("<sdk_type>1</sdk_type><display_stat>true</display_stat><version_no>5</version_no>" +
                                 kNetwork));
    SystemConfig* config = SystemConfig::GetInstance();
    config->LoadConfigXML();
    folders.writeResource("config.xml", Config("<sdk_type>0</sdk_type>"));
    config->LoadConfigXML();
    EXPECT_EQ(config->getSdkType(), 1);
    EXPECT_EQ(config->getVersionNo(), 5);
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
}

// One network element, the id to look up and the state expected afterwards. Values taken before a
// failure stay: with no port in the entry, ip is already "b" while port and url keep their
// defaults.
struct NetCase {
    const char* name;
    std::string network;  // the network element
    int id;
    std::vector<std::string> boxes;
    std::string ip;
    int port;
    std::string url;
};

TEST_F(SystemConfigTest, LoadNetByIdCases) {
    // The defaults are asked for, not written out, and copied into strings because the loop
    // deletes the instance they come from.
    const std::string host = SystemConfig::GetInstance()->getIp();
    const std::string url = SystemConfig::GetInstance()->getUpdateUrl();
    // An unknown id changes nothing and shows no box, whereas a network without any net entry does
    // show one. The port 4294975297 is 2^32 + 8001, so wrapping would give 8001, the same as the
    // default; only the expected box reveals that it was refused.
    const std::vector<NetCase> cases = {
        {"second entry", kNetwork, 2, {}, "10.0.0.2", 9002, "http://10.0.0.2:8041/index.php"},
        {"first entry", kNetwork, 1, {}, "10.0.0.1", 9001, "http://10.0.0.1:8041/index.php"},
        {"no such id", kNetwork, 3, {}, host, 8001, url},
        {"entry without id is id 0", "<network><net><ip>a</ip><port>1</port><update_url>u</update_url></net></network>",
         0, {}, "a", 1, "u"},
        {"no net entry", "<network/>", 1, {"can not find network"}, host, 8001, url},
        {"no ip", "<network><net id=\"1\"><port>1</port></net></network>", 1, {"can not get element ip"}, host, 8001,
         url},
        {"empty ip", "<network><net id=\"1\"><ip/><port>1</port></net></network>", 1, {"can not read ip TEXT"}, host,
         8001, url},
        {"no port", "<network><net id=\"1\"><ip>b</ip></net></network>", 1, {"can not get element port"}, "b", 8001,
         url},
        {"port not an integer", "<network><net id=\"1\"><ip>b</ip><port>p</port></net></network>", 1,
         {"can not read port TEXT"}, "b", 8001, url},
        {"port above 32 bits", "<network><net id=\"1\"><ip>b</ip><port>4294975297</port></net></network>", 1,
         {"can not read port TEXT"}, "b", 8001, url},
        {"an id above 32 bits is id 0",
         "<network><net id=\"4294967296\"><ip>c</ip><port>3</port><update_url>v</update_url></net></network>", 0, {},
         "c", 3, "v"},
        {"no update_url", "<network><net id=\"1\"><ip>b</ip><port>2</port></net></network>", 1,
         {"can not get element update_url"}, "b", 2, url},
        {"empty update_url", "<network><net id=\"1\"><ip>b</ip><port>2</port><update_url></update_url></net></network>",
         1, {"can not read url TEXT"}, "b", 2, url},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.name);
        SystemConfig::DeleteInstance();
        eng::clearShownMessageBoxes();
        tinyxml2::XMLDocument doc;
        // The network element is parsed directly, without config.xml. The document owns its
        // elements, so it has to stay alive until LoadNetById returns.
        ASSERT_EQ(doc.Parse(c.network.c_str()), tinyxml2::XML_SUCCESS);
        SystemConfig* config = SystemConfig::GetInstance();
        // By default the login host equals the game host, so an overwritten login address could go
        // unnoticed. Values found in no row make it visible that LoadNetById changes only the game
        // server's side.
        config->setLoginIp("login-host");
        config->setLoginPort(7000);
        config->LoadNetById(doc.FirstChildElement("network"), c.id);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(config->getIp(), c.ip);
        EXPECT_EQ(config->getPort(), c.port);
        EXPECT_EQ(config->getUpdateUrl(), c.url);
        EXPECT_EQ(config->getLoginIp(), "login-host");
        EXPECT_EQ(config->getLoginPort(), 7000);
    }
}

// Only a root that exists but has no network child is reported; a null root returns without a box.
// No port or address is checked here, as choosing an entry is the work of LoadNetById.
TEST_F(SystemConfigTest, LoadNetworkConfigOnlyChecksThePresenceOfNetwork) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<config><sdk_type>1</sdk_type></config>"), tinyxml2::XML_SUCCESS);
    SystemConfig* config = SystemConfig::GetInstance();
    config->LoadNetworkConfig(nullptr);
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
    // Without a name, FirstChildElement gives the root, here the config element, which holds
    // nothing but sdk_type.
    config->LoadNetworkConfig(doc.FirstChildElement());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"can not find network"});
}

}  // namespace
