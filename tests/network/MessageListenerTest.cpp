// The dispatch table's skeleton and the result-code texts.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/table/kxCsvMgr.h"
#include "engine/FileUtils.h"
#include "engine/testing/TempFolders.h"
#include "network/MessageListener.h"

namespace {

// The result codes and their keys, one group of codes per line, as the
// protocol lists them.
const char* const kResultCodeGroups = R"(
- 1 to 10 (5 codes): 1 "RET_NULL"; 2 "RET_SYSTEM"; 3 "RET_DATABASE"; 4 "RET_ERROR"; 10 "RET_NO_LOGIN".
- 101 to 110 (6 codes): 101 "RET_CLOSE_CMD"; 102 "RET_CLOSE_SIZE"; 103 "RET_CLOSE_STATUS"; 104 "RET_CLOSE_INSIDE"; 105 "RET_CLOSE_AGAIN"; 110 "RET_CLOSE_MAXSIZE".
- 200 to 204 (5 codes): 200 "RET_COM_ERROR"; 201 "RET_COM_TYPE"; 202 "RET_COM_PARAM"; 203 "RET_COM_SERVER"; 204 "RET_COM_REALIZE".
- 300 to 362 (22 codes): 300 "RET_COM_ATTR_ERROR"; 301 "RET_COM_ATTR_LIFE_MAX"; 302 "RET_COM_ATTR_SILVER_MAX"; 303 "RET_COM_ATTR_PEOPLE_MAX"; 304 "RET_COM_ATTR_FOOD_MAX"; 305 "RET_COM_ATTR_SOLDIER_MAX"; 306 "RET_COM_ATTR_HEART_MAX"; 307 "RET_COM_ATTR_DURABLE_MAX"; 308 "RET_COM_ATTR_TRADE_MAX"; 309 "RET_COM_ATTR_ORDER_MAX"; 351 "RET_COM_ATTR_LIFE"; 352 "RET_COM_ATTR_EXPLOIT"; 353 "RET_COM_ATTR_GOLD"; 354 "RET_COM_ATTR_SILVER"; 355 "RET_COM_ATTR_PEOPLE"; 356 "RET_COM_ATTR_FOOD"; 357 "RET_COM_ATTR_SOLDIER"; 358 "RET_COM_ATTR_HEART"; 359 "RET_COM_ATTR_FRIEND"; 360 "RET_COM_ATTR_DURABLE"; 361 "RET_COM_ATTR_ORDER"; 362 "RET_COM_ATTR_VIRTUE".
- 400 to 404 (5 codes): 400 "RET_COM_GOODS_ERROR"; 401 "RET_COM_GOODS_EXIST"; 402 "RET_COM_GOODS_SYSID"; 403 "RET_COM_GOODS_COUNT"; 404 "RET_COM_GOODS_MAX".
- 500 to 504 (5 codes): 500 "RET_COM_HERO_ERROR"; 501 "RET_COM_HERO_EXIST"; 502 "RET_COM_HERO_SYSID"; 503 "RET_COM_HERO_COUNT"; 504 "RET_COM_HERO_MAX".
- 1000 to 1027 (21 codes): 1000 "RET_LOGIN_ERROR"; 1001 "RET_LOGIN_MAX"; 1002 "RET_LOGIN_EXIST"; 1003 "RET_LOGIN_VERSION"; 1005 "RET_LOGIN_LOAD"; 1012 "RET_LOGIN_NOT_EXIST"; 1013 "RET_LOGIN_USER_ATTR"; 1014 "RET_LOGIN_ROLE_ATTR"; 1015 "RET_LOGIN_PET"; 1016 "RET_LOGIN_INSTANCE"; 1017 "RET_LOGIN_REPOSITORY"; 1018 "RET_LOGIN_MALL"; 1019 "RET_LOGIN_LOTTERY"; 1020 "RET_LOGIN_PVP_LOG"; 1021 "RET_LOGIN_DELAY_DATA"; 1022 "RET_LOGIN_FRIEND"; 1023 "RET_LOGIN_TASK"; 1024 "RET_LOGIN_ROLE_SKILL"; 1025 "RET_LOGIN_NAME_ILLEGAL"; 1026 "RET_LOGIN_NAME_NOT_EXIST"; 1027 "RET_LOGIN_PW_ERROR".
- 1100 to 1105 (6 codes): 1100 "RET_CREATE_ROLE_CLIENT_ERR"; 1101 "RET_CREATE_ROLE_EXISTED"; 1102 "RET_CREATE_ROLE_NAME_EXISTED"; 1103 "RET_CREATE_ROLE_NAME_ERR"; 1104 "RET_CREATE_ROLE_SEX_ERR"; 1105 "RET_CREATE_ROLE_JOB_ERR".
- 1200 to 1226 (27 codes): 1200 "RET_PET_ERROR"; 1201 "RET_PET_BIRTH_FIRST"; 1202 "RET_PET_NOT_EXIST"; 1203 "RET_PET_SKILL_NOT_EXIST"; 1204 "RET_PET_SKILL_GOLD"; 1205 "RET_PET_SKILL_LEVEL"; 1206 "RET_PET_FUSE_SAME_ID_ERROR"; 1207 "RET_PET_FUSE_LEVEL_ERROR"; 1208 "RET_PET_FUSE_BDD_NOT_EXIST"; 1209 "RET_PET_FUSE_SLD_NOT_EXIST"; 1210 "RET_PET_FUSE_BDD_SUB_TYPE_ERROR"; 1211 "RET_PET_FUSE_SLD_SUB_TYPE_ERROR"; 1212 "RET_PET_FUSE_NEW_PET_NOT_EXIST"; 1213 "RET_PET_FUSE_PET_IN_USED"; 1214 "RET_PET_FUSE_GOLD_NOT_ENOUGH"; 1215 "RET_PET_LEVEL_UP_LEVEL_NOT_EXIST"; 1216 "RET_PET_LEVEL_UP_ANIMA_NOT_ENOUGH"; 1217 "RET_PET_LEVEL_UP_LEVEL_REACH_ROLE"; 1218 "RET_PET_LEVEL_UP_LEVEL_REACH_MAX"; 1219 "RET_PET_EQUIP_PET_NOT_SIT"; 1220 "RET_PET_EQUIP_EQUIPMENT_NOT_EXIST"; 1221 "RET_PET_EQUIP_POS_ERROR"; 1222 "RET_PET_EQUIP_JOB_ERROR"; 1223 "RET_PET_EQUIP_HAD_EQUIPED"; 1224 "RET_PET_IMG"; 1225 "RET_PET_FUSE_PARAS_ERROR"; 1226 "RET_PET_SKILL_GOODS_NOT_EXIST".
- 1300 to 1322 (23 codes): 1300 "RET_BATTLE_ERROR"; 1301 "RET_BATTLE_NOT_EXIST"; 1302 "RET_BATTLE_LIFT"; 1303 "RET_BATTLE_PET_NOT_EXIST"; 1304 "RET_BATTLE_PET_NOT_SIT"; 1305 "RET_BATTLE_PET_NUM_MAX"; 1306 "RET_BATTLE_CHALLENAGE_ROLE"; 1307 "RET_BATTLE_CHALLENAGE_LIST"; 1308 "RET_BATTLE_CHALLENAGE_RANDKEY"; 1309 "RET_BATTLE_NOT_TEAM"; 1310 "RET_BATTLE_ROBBERY_NOT_TIME"; 1311 "RET_BATTLE_ROBBERY_NOT_EXIST"; 1312 "RET_BATTLE_ROLE_LV_NOT_ENOUGH"; 1313 "RET_BATTLE_EXCEEDED_MAX_VICTORY_TIMES"; 1314 "RET_BATTLE_SLXK_ROLE_LV_NOT_ENOUGH"; 1315 "RET_BATTLE_SLXK_STAR_CHAPTER_NOT_EXIST"; 1316 "RET_BATTLE_SLXK_REACH_MAX_VICTORY"; 1317 "RET_BATTLE_SLXK_CONSTELLATION_NOT_EXIST"; 1318 "RET_BATTLE_SLXK_REACH_MAX_RESET"; 1319 "RET_BATTLE_SLXK_RESET_MONEY_NOT_ENOUGH"; 1320 "RET_BATTLE_SLXK_REFRESH_MONEY_NOT_ENOUGH"; 1321 "RET_BATTLE_SLXK_STAR_CHAPTER_NOT_OPEN"; 1322 "RET_BATTLE_SLXK_CONSTELLATION_NOT_OPEN".
- 1400 to 1436 (37 codes): 1400 "RET_REPOSITORY_ERROR"; 1401 "RET_REPOSITORY_GOODS_NOT_EXIST"; 1402 "RET_REPOSITORY_GOODS_NOT_STACK"; 1403 "RET_REPOSITORY_GOODS_STAR_ERROR"; 1404 "RET_REPOSITORY_EQUIPMENT_NOT_EXIST"; 1405 "RET_REPOSITORY_EQUIPMENT_EQUIPED"; 1406 "RET_REPOSITORY_EQUIPMENT_LOCKED"; 1407 "RET_REPOSITORY_EQUIPMENT_QUE_GOLD_NOT_ENOUGH"; 1408 "RET_REPOSITORY_EQUIPMENT_FULL_LEVEL"; 1409 "RET_REPOSITORY_EQUIPMENT_LEVEL_EXCEED"; 1410 "RET_REPOSITORY_EQUIPMENT_SMELTING_NUM_NOT_ENOUGH"; 1411 "RET_REPOSITORY_EQUIPMENT_SMELTING_ID_SAME"; 1412 "RET_REPOSITORY_EQUIPMENT_SMELTING_ID_NOT_EXIST"; 1413 "RET_REPOSITORY_EQUIPMENT_SMELTING_ID_HAD_EQUIP"; 1414 "RET_REPOSITORY_EQUIPMENT_SMELTING_ID_HAD_LOCKED"; 1415 "RET_REPOSITORY_EQUIPMENT_SMELTING_COLOR_NOT_SAME"; 1416 "RET_REPOSITORY_EQUIPMENT_SMELTING_COLOR_EXCEED"; 1417 "RET_REPOSITORY_SOUL_JADE_EMBEDDED_SYS_ID_NOT_EXIST"; 1418 "RET_REPOSITORY_GOODS_NOT_SOUL_JADE"; 1419 "RET_REPOSITORY_SOUL_JADE_EMBEDDED_POS_ERROR"; 1420 "RET_REPOSITORY_SOUL_JADE_EMBEDDED_EQUIPMENT_LEVEL_NOT_ENOUGH"; 1421 "RET_REPOSITORY_SOUL_JADE_REMOVE_NOT_EXIST"; 1422 "RET_REPOSITORY_SOUL_JADE_POS_EXCEED_EQUIPMENT_SLOTS"; 1423 "RET_REPOSITORY_SOUL_JADE_LEVEL_EXCEED_EQUIPMENT_LEVEL_LIMITED"; 1424 "RET_REPOSITORY_SOUL_JADE_POS_HAD_EMBEDDED_OTHER"; 1425 "RET_REPOSITORY_SOUL_JADE_TYPE_HAD_EMBEDDED"; 1426 "RET_REPOSITORY_SOUL_JADE_NOT_ENOUGH"; 1427 "RET_REPOSITORY_SOUL_JADE_SMELTING_NUM_NOT_ENOUGH"; 1428 "RET_REPOSITORY_SOUL_JADE_SMELTING_NOT_EXIST"; 1429 "RET_REPOSITORY_SOUL_JADE_SMELTING_TYPE_ERROR"; 1430 "RET_REPOSITORY_SOUL_JADE_HAD_LOCKED"; 1431 "RET_REPOSITORY_SOUL_JADE_SMELTING_LEVEL_NOT_THE_SAME"; 1432 "RET_REPOSITORY_GOODS_CANT_USE_DIRECTLY"; 1433 "RET_REPOSITORY_GOODS_LOCKED"; 1434 "RET_REPOSITORY_GOODS_USE_ROLE_LEVEL_NOT_ENOUGH"; 1435 "RET_REPOSITORY_SPACE_NOT_ENOUGH"; 1436 "RET_REPOSITORY_EQUIPMENT_NOT_ENOUGH".
- 1500 to 1512 (12 codes): 1500 "RET_PRODUCT_ERROR"; 1501 "RET_PRODUCT_NOT_EXIST"; 1502 "RET_PRODUCT_VIP_NOT_REACH"; 1503 "RET_PRODUCT_LEVEL_NOT_REACH"; 1504 "RET_PRODUCT_NOT_IN_LIMIT_TIME"; 1505 "RET_PRODUCT_REACH_MAX_STACKS"; 1506 "RET_PRODUCT_REPOSITORY_NOT_ENOUGH"; 1507 "RET_PRODUCT_MONEY_NOT_ENOUGH"; 1508 "RET_PRODUCT_GOLD_NOT_ENOUGH"; 1510 "RET_PRODUCT_POINT_NOT_ENOUGH"; 1511 "RET_PRODUCT_STAR_COIN_NOT_ENOUGH"; 1512 "RET_PRODUCT_OTHER_PRODUCT_TYPE_ERROR".
- 1601 to 1604 (4 codes): 1601 "RET_LOTTERY_NOT_EXIST"; 1602 "RET_LOTTERY_REPOSITORY_NOT_ENOUGH"; 1603 "RET_LOTTERY_MONEY_NOT_ENOUGH"; 1604 "RET_LOTTERY_GOLD_NOT_ENOUGH".
- 1700 to 1704 (5 codes): 1700 "RET_FRIEND_ERROR"; 1701 "RET_FRIEND_NAME"; 1702 "RET_FRIEND_EXIST"; 1703 "RET_FRIEND_MAX"; 1704 "RET_FRIEND_MYSELF".
- 1800 to 1809 (10 codes): 1800 "RET_TASK_ERROR"; 1801 "RET_TASK_NOT_EXIST"; 1802 "RET_TASK_NOT_COMPLETED"; 1803 "RET_TASK_ALREADY_GAIN"; 1804 "RET_TASK_REPOSITORY_PET_CAPASITY_NOT_ENOUGH"; 1805 "RET_TASK_REPOSITORY_GOODS_CAPASITY_NOT_ENOUGH"; 1806 "RET_TASK_REPOSITORY_EQUIPMENT_CAPASITY_NOT_ENOUGH"; 1807 "RET_TASK_ALREADY_REST"; 1808 "RET_TASK_NOT_IN_REST_TIME"; 1809 "RET_TASK_ALREADY_TRIBUTE".
- 2000 to 2006 (7 codes): 2000 "RET_ROLE_SKILL_ERROR"; 2001 "RET_ROLE_SKILL_PARA_ERROR"; 2002 "RET_ROLE_SKILL_ID_NOT_EXIST"; 2003 "RET_ROLE_SKILL_LEVEL_UP_EXCEED_MAX_LEVEL"; 2004 "RET_ROLE_SKILL_LEVEL_UP_PRACTICE_PIONTS_NOT_ENOUGH"; 2005 "RET_ROLE_SKILL_ID_NOT_OPEN"; 2006 "RET_ROLE_SKILL_CLEAR_MONEY_NOT_ENOUGH".
- 2100 to 2105 (6 codes): 2100 "RET_TRADE_MARKET_ERROR"; 2101 "RET_TRADE_MARKET_STOP"; 2102 "RET_TRADE_MARKET_GOODS"; 2103 "RET_TRADE_MARKET_GOLD"; 2104 "RET_TRADE_MARKET_MONEY"; 2105 "RET_TRADE_MARKET_CHANGE".
- 2300 to 2301 (2 codes): 2300 "RET_REGISTER_NAME_ILLEGAL"; 2301 "RET_REGISTER_NAME_ALREADY_EXIST".
- 2400 to 2400 (1 codes): 2400 "RET_CDKEY_ERROR".
)";

// Turns the listed text into a code-to-key map that the ResultCodes tests and the bundled-text
// test compare against. Each group line is matched as a whole, then its rows are picked out one by
// one, so 1012 "RET_LOGIN_NOT_EXIST" becomes table[1012]. The text is parsed again on each call,
// so every caller gets its own map.
std::map<int, std::string> resultCodeTable() {
    std::map<int, std::string> table;
    std::istringstream in(kResultCodeGroups);
    std::string line;
    // regex_match needs the whole line to fit, so the empty line that opens the raw string is
    // skipped, and so is a group line that strays from this form. The first and last code of the
    // range are matched but not captured; the number of codes is captured and checked below.
    const std::regex group(R"(^- \d+ to \d+ \((\d+) codes\): (.*)$)");
    // The pattern itself holds a closing parenthesis followed by a quote, which would end a plain
    // raw string early, hence the re delimiter. The full stop and semicolons between rows match
    // nothing and are passed over.
    const std::regex row(R"re((\d+) "([A-Z0-9_]+)")re");
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, group)) continue;
        // The regex iterator keeps iterators into the string it searches, so the rows need a named
        // string that outlives the loop; a temporary built from m[2] would leave them dangling.
        const std::string rows = m[2];
        size_t count = 0;
        for (auto it = std::sregex_iterator(rows.begin(), rows.end(), row); it != std::sregex_iterator(); ++it) {
            // A code listed twice would overwrite its first key here while still being counted
            // twice, so the group count would not reveal it. The total size checked in
            // EveryCodeMapsToItsKey would.
            table[std::stoi((*it)[1])] = (*it)[2];
            ++count;
        }
        // Compares the rows found with the number the group line states, which can be smaller than
        // its range: 1500 to 1512 spans 13 numbers but has 12 codes, as 1509 is absent. An ASSERT
        // macro could not be used here, because it needs a function returning void.
        EXPECT_EQ(count, static_cast<size_t>(std::stoi(m[1]))) << line;
    }
    return table;
}

// Handlers are plain function pointers and cannot carry state, so the recording handler reports
// through these two globals. They outlive a single test, so a test that checks calls sets it to
// zero first.
int calls = 0;
int lastLength = -1;

// Returns false on purpose: the default handler and ignored ids make OnRecv answer true, so a
// false result shows that this handler ran and that its answer was passed on.
bool recordingHandler(const void*, int length) {
    ++calls;
    lastLength = length;
    return false;
}

// A UI text table of the given rows ("key,text" lines), read afresh.
class UiTextFixture : public ::testing::Test {
protected:
    // The instance is dropped both before and after each test, so a table read under one test's
    // folders is not carried into the next.
    void SetUp() override { kxCsvMgr::DeleteInst(); }
    void TearDown() override { kxCsvMgr::DeleteInst(); }

    // Writes the table file with two header lines ahead of the rows, then drops the instance so
    // that the next lookup reads the new file. The rows are appended as given, so each must bring
    // its own comma and line end.
    void useTexts(const std::string& rows) {
        folders.writeResource("data/csv/ui_text.csv", "key,text\nkey,text\n" + rows);
        kxCsvMgr::DeleteInst();
    }

    // Built anew with the fixture object for each test and destroyed after TearDown, so the
    // folders outlast the table instance that was read from them.
    eng::testing::TempFolders folders;
};

}  // namespace

TEST(MessageListener, AfterIniMsgSizeEveryIdReachesTheDefaultHandler) {
    MessageListener listener;
    listener.IniMsgSize();
    // Both ends are included, which makes 361 ids from 1000 to 1360.
    for (int id = 1000; id <= 1360; ++id) {
        EXPECT_EQ(listener.GetMsgContext(id), &MessageListener::OnMsgDefault) << id;
        EXPECT_TRUE(listener.OnRecv(id, "", 0)) << id;
    }
    // The direct neighbours of the range have no entry, and asking for one answers null.
    EXPECT_EQ(listener.GetMsgContext(999), nullptr);
    EXPECT_EQ(listener.GetMsgContext(1361), nullptr);
    // The default handler accepts a null buffer with length 0 and still answers true.
    EXPECT_TRUE(MessageListener::OnMsgDefault(nullptr, 0));
}

TEST(MessageListener, HandlersAreStoredAndCalledOnlyInsideTheIdRange) {
    // IniMsgSize is deliberately not called until later, so the entries used at first are those
    // set here.
    MessageListener listener;
    calls = 0;
    listener.SetMsgContext(1000, &recordingHandler);
    listener.SetMsgContext(1360, &recordingHandler);
    // Storing outside the range must be a silent no-op; the OnRecv checks below confirm that
    // neither handler is reached.
    listener.SetMsgContext(999, &recordingHandler);
    listener.SetMsgContext(1361, &recordingHandler);
    // A null handler may be stored inside the range; receiving that id is then treated as handled
    // and answers true.
    listener.SetMsgContext(1100, nullptr);

    EXPECT_FALSE(listener.OnRecv(1000, "abc", 3));
    EXPECT_EQ(lastLength, 3);
    EXPECT_FALSE(listener.OnRecv(1360, "", 0));
    EXPECT_EQ(calls, 2);

    // From here on, true together with an unchanged call count means that no recorded handler ran.
    EXPECT_TRUE(listener.OnRecv(999, "", 0));
    EXPECT_TRUE(listener.OnRecv(1361, "", 0));
    EXPECT_TRUE(listener.OnRecv(-5, "", 0));
    EXPECT_TRUE(listener.OnRecv(1100, "", 0));
    EXPECT_EQ(calls, 2);

    // Filling the table again replaces handlers set earlier, so id 1000 goes back to the default
    // one and the count stays at 2.
    listener.IniMsgSize();
    EXPECT_TRUE(listener.OnRecv(1000, "", 0));
    EXPECT_EQ(calls, 2);
    listener.Release();
}

// Any 32-bit word may come as the id; none outside the table reaches a
// handler, and the check does no arithmetic that could overflow.
TEST(MessageListener, IdsAtTheEndsOfTheIntegerRangeAreIgnored) {
    MessageListener listener;
    listener.IniMsgSize();
    calls = 0;
    // The values near INT_MIN sit where subtracting a range end would overflow: INT_MIN + 999
    // minus 1000 falls one below the smallest int, while INT_MIN + 1000 minus 1000 just fits. The
    // remaining ones cover the neighbours of the range and the top end.
    for (int id : {INT_MIN, INT_MIN + 999, INT_MIN + 1000, INT_MIN + 1360, -1, 0, 999, 1361, INT_MAX - 1, INT_MAX}) {
        listener.SetMsgContext(id, &recordingHandler);
        EXPECT_TRUE(listener.OnRecv(id, "", 0)) << id;
    }
    EXPECT_EQ(calls, 0);
    // Had one of the rejected stores landed in a table slot, the recording handler would answer
    // false for that id here.
    for (int id = 1000; id <= 1360; ++id) EXPECT_TRUE(listener.OnRecv(id, "", 0)) << id;
}

// No IniMsgSize call comes first: the global object must already hold its handlers when the tests
// start. Some ids have their own handler and 1360 keeps the default. The test only reads, because
// the object is shared by the whole program.
TEST(MessageListener, TheGlobalListenerIsReadyAtLoad) {
    EXPECT_EQ(g_MsgListener.GetMsgContext(1000), &MessageListener::OnResponse_CltInfoResult);
    EXPECT_EQ(g_MsgListener.GetMsgContext(1027), &MessageListener::OnResponse_CltRoleInfo);
    EXPECT_EQ(g_MsgListener.GetMsgContext(1360), &MessageListener::OnMsgDefault);
}

TEST(ResultCodes, EveryCodeMapsToItsKey) {
    const std::map<int, std::string> table = resultCodeTable();
    // 209 is the sum of the group counts. ASSERT stops the test here, since with an empty or short
    // table the loop below would pass while checking little or nothing.
    ASSERT_EQ(table.size(), 209u);
    for (const auto& [code, key] : table) EXPECT_EQ(MessageListener::GetErrorTipsKey(code), key) << code;
}

TEST(ResultCodes, NoOtherCodeHasAKey) {
    const std::map<int, std::string> table = resultCodeTable();
    // The sweep covers every listed code, 1 to 2400, with a margin on both sides. Of its 3101
    // values, the 209 listed ones are skipped and the other 2892 must give an empty key.
    for (int code = -100; code <= 3000; ++code) {
        if (table.count(code) == 0) {
            EXPECT_EQ(MessageListener::GetErrorTipsKey(code), "") << code;
        }
    }
    // Names gaps inside and between groups, such as 1004 and 1509, without relying on the parsed
    // table. Only 1 << 30 lies beyond the sweep above.
    for (int code : {0, 5, 11, 505, 1004, 1509, 1600, 1900, 2200, 2401, -1, 1 << 30})
        EXPECT_EQ(MessageListener::GetErrorTipsKey(code), "") << code;
}

// These pairs are written out by hand, so they hold independently of the parser above.
TEST(ResultCodes, SpotChecks) {
    EXPECT_EQ(MessageListener::GetErrorTipsKey(501), "RET_COM_HERO_EXIST");
    EXPECT_EQ(MessageListener::GetErrorTipsKey(1021), "RET_LOGIN_DELAY_DATA");
    EXPECT_EQ(MessageListener::GetErrorTipsKey(1502), "RET_PRODUCT_VIP_NOT_REACH");
    EXPECT_EQ(MessageListener::GetErrorTipsKey(1803), "RET_TASK_ALREADY_GAIN");
    EXPECT_EQ(MessageListener::GetErrorTipsKey(1223), "RET_PET_EQUIP_HAD_EQUIPED");
    EXPECT_EQ(MessageListener::GetErrorTipsKey(1224), "RET_PET_IMG");
}

// Follows the full path from code to key to text: 1012 gives RET_LOGIN_NOT_EXIST, whose row holds
// "No such account". The rows are not in code order, so the lookup must go by key.
TEST_F(UiTextFixture, KnownCodesAnswerTheTextOfTheirKey) {
    useTexts("RET_LOGIN_NOT_EXIST,No such account\nRET_LOGIN_VERSION,Please update the game\n"
             "RET_CDKEY_ERROR,Wrong code\n");
    EXPECT_EQ(MessageListener::GetErrorTipsString(1012), "No such account");
    EXPECT_EQ(MessageListener::GetErrorTipsString(1003), "Please update the game");
    EXPECT_EQ(MessageListener::GetErrorTipsString(2400), "Wrong code");
}

TEST_F(UiTextFixture, AKeyMissingFromTheTableAnswersNothing) {
    // Code 1 has a key, RET_NULL, but no row here. The row for code 2 proves that the file was
    // read, so the empty answer comes from the absent row and not from an unread table.
    useTexts("RET_SYSTEM,System error\n");
    EXPECT_EQ(MessageListener::GetErrorTipsString(1), "");
    EXPECT_EQ(MessageListener::GetErrorTipsString(2), "System error");
}

TEST_F(UiTextFixture, CodesWithoutAKeyAnswerNothing) {
    // The table has rows for the real codes 0 and 5 could be confused with, so an unknown code
    // must not borrow the text of a group's general error or of RET_NULL.
    useTexts("RET_NULL,Nothing\nRET_LOGIN_ERROR,Login failed\n");
    for (int code : {0, 5, 11, 505, 1004, 1509, 1600, 1900, 2200, 2401, -3})
        EXPECT_EQ(MessageListener::GetErrorTipsString(code), "") << code;
}

TEST_F(UiTextFixture, TheBundledTextsCoverEveryCode) {
    // Leaves the temporary folders and reads the game's own assets, whose path the build supplies
    // as a macro. The root must change before the instance is dropped, so that the next lookup
    // loads from the new place.
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    kxCsvMgr::DeleteInst();
    // Only the presence of a text is required, not its wording. The loop covers just what the
    // parser returns; the full size is asserted in EveryCodeMapsToItsKey.
    for (const auto& [code, key] : resultCodeTable())
        EXPECT_NE(MessageListener::GetErrorTipsString(code), "") << code << " " << key;
}
