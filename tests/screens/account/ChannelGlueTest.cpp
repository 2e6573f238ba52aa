// The channel glue: the login check's POST and its XML reply over a real HTTP
// server on 127.0.0.1, the channel login button, the SDK's callback codes,
// the payment with its custom info and confirmation, the analytics reports
// and the Java side's download.
#include "screens/account/AccountFixture.h"

#include "core/UpdatePackage.h"
#include "core/cvDataeyesMgr.h"
#include "engine/Director.h"
#include "engine/testing/Frames.h"
#include "engine/testing/HttpTraffic.h"
#include "engine/testing/LogCapture.h"
#include "network/PacketId.h"
#include "peer/HttpServerPeer.h"
#include "protos/CltAskLogin.pb.h"
#include "ui/UiText.h"

namespace {

// The plus sign, the slash and the space all change under percent-encoding, so the raw and the
// encoded ticket can't be mistaken for each other in a request body or a log line.
constexpr const char* kTicket = "st+ck/et 42";

class ChannelGlueTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        ChannelSettings& settings = ChannelSettings::Get();
        settings.loginServer = http.url();
        settings.payServer = http.url();
        // The space must come out as %20 in the check's query string.
        settings.platformId = "p 7";
        SystemConfig* config = SystemConfig::GetInstance();
        // The base fixture points only the server list's entry at the peer; the login itself goes
        // to the configuration's address, as in the form tests.
        config->setLoginIp(peer.host());
        config->setLoginPort(peer.port());
    }
    // The channel SDK's login succeeds with the ticket: its callback starts the check.
    void sdkLogin(const std::string& reply) {
        // The reply has to be in place before the login is answered, because that answer already
        // sends the check.
        http.serve(ChannelSettings::kLoginPath, {200, reply});
        platform::ChannelSdk::SetSid(kTicket);
        SdkManage::GetInst()->Uclogin();
        ASSERT_TRUE(platform::ChannelSdk::AnswerLogin(UCSdkCallback::kSuccess));
        // Comparing the answers with all exchanges so far, not with a fixed number, lets one test
        // call this helper several times. A failed assertion in here leaves only the helper, and
        // the calling test runs on.
        ASSERT_TRUE(eng::testing::stepFramesUntil([this] { return traffic.answered() == traffic.exchanges().size(); }));
    }
    static bool logMentions(const eng::testing::LogCapture& log, const std::string& part) {
        for (const std::string& line : log.lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // As a member it is constructed before SetUp runs, which already needs its address.
    testpeer::HttpServerPeer http;
    eng::testing::HttpTraffic traffic;
};

// Follows one ticket from the SDK's callback through the POST to the stored result: encoded on the
// wire, but kept as it came for the later game login.
TEST_F(ChannelGlueTest, TheLoginCheckPostsTheEncodedTicketWithItsTag) {
    // Captures from before the login, so that the last check covers everything the login check
    // logs.
    eng::testing::LogCapture log;
    sdkLogin("<root><code>1</code><uc_id>42</uc_id><nickName>Ann</nickName></root>");
    ASSERT_EQ(http.requests().size(), 1u);
    const testpeer::HttpRequestSeen seen = http.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/platformapi/wa/login.php/login?pid=p%207");
    // In a form body a bare plus would be read as a space, so it must travel as %2B; the slash
    // becomes %2F and the space %20.
    EXPECT_EQ(seen.body, "sid=st%2Bck%2Fet%2042");
    ASSERT_EQ(traffic.exchanges().size(), 1u);
    EXPECT_EQ(traffic.exchanges()[0].tag, "uc_tag_request");
    EXPECT_TRUE(SdkManage::isUcLogin);
    EXPECT_EQ(SdkManage::mUcId, "42");
    EXPECT_EQ(SdkManage::mName, "Ann");
    EXPECT_EQ(SdkManage::mSId, kTicket);
    EXPECT_TRUE(UCSdk::s_logined);
    // The floating menu comes with the login.
    const std::vector<std::string>& calls = platform::ChannelSdk::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showFloatButton(100, 30, true)"), calls.end());
    EXPECT_FALSE(logMentions(log, "st+ck"));
}

TEST_F(ChannelGlueTest, TheLoginCheckReadsItsReply) {
    // Only code 1 means yes. The other fields are read independently of it: code 2 still leaves
    // the id "42", a missing element gives an empty string, and a reply that can't be parsed
    // leaves everything empty.
    const struct {
        const char* reply;
        bool yes;
        const char* ucId;
        const char* name;
    } cases[] = {
        {"<r><code>1</code><uc_id>42</uc_id><nickName>Ann</nickName></r>", true, "42", "Ann"},
        {"<r><code>2</code><uc_id>42</uc_id></r>", false, "42", ""},
        {"<r><uc_id>42</uc_id></r>", false, "42", ""},
        {"<r><code>1</code></r>", true, "", ""},
        {"this is not XML <<", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The check before said yes for another account: each check starts afresh.
        SdkManage::isUcLogin = true;
        // The last two rows expect an empty id and would find this "7" if a check kept old values.
        // The name is tested by the order of the rows: the first leaves "Ann" and the second
        // expects none.
        SdkManage::mUcId = "7";
        sdkLogin(c.reply);
        EXPECT_EQ(SdkManage::isUcLogin, c.yes);
        EXPECT_EQ(SdkManage::mUcId, c.ucId);
        EXPECT_EQ(SdkManage::mName, c.name);
    }
}

TEST_F(ChannelGlueTest, AFailedCheckIsIgnoredAndTheLoginButtonSaysSo) {
    // The body alone would be a yes for account 42, so only the HTTP status can make this check
    // fail.
    http.serve(ChannelSettings::kLoginPath, {500, "<r><code>1</code><uc_id>42</uc_id></r>"});
    platform::ChannelSdk::SetSid(kTicket);
    UCSdkCallback::login_callback(UCSdkCallback::kSuccess, "");
    // An error status counts as an answer too, so the wait ends here as well.
    ASSERT_TRUE(eng::testing::stepFramesUntil([this] { return traffic.answered() == 1; }));
    EXPECT_FALSE(SdkManage::isUcLogin);
    cvDataeyesMgr::GetInstence()->UcComeIn();
    EXPECT_EQ(toasts(), std::vector<std::string>{"Connect fail! "});
    // Waits 200 ms for a frame that must not come; the toast alone would not show that no login
    // was sent.
    EXPECT_FALSE(peer.waitForFrames(1, std::chrono::milliseconds(200)));
}

// The button's effect depends on the state: without an SDK login it starts one, and after a
// successful check it sends the game login with the checked id as the account.
TEST_F(ChannelGlueTest, TheLoginButtonLogsInWithTheCheckedAccountAndTheTicketUnhashed) {
    cvDataeyesMgr::GetInstence()->UcComeIn();  // no SDK login yet: it starts one
    EXPECT_EQ(platform::ChannelSdk::Calls(), std::vector<std::string>{"login(true, ZIVU)"});
    eng::testing::LogCapture log;
    sdkLogin("<r><code>1</code><uc_id>42</uc_id></r>");
    cvDataeyesMgr::GetInstence()->UcComeIn();
    cl::CltAskLoginQue sent;
    ASSERT_TRUE(sent.ParseFromString(nextBody(PACKET_ID_ASK_LOGIN_QUE)));
    EXPECT_EQ(sent.account(), "42");
    // The account forms send an MD5 digest here; the channel ticket must arrive exactly as the SDK
    // gave it.
    EXPECT_EQ(sent.password(), kTicket);
    EXPECT_TRUE(masked());
    // Unlike the login form, which always asks to remember the password, the channel login leaves
    // this off.
    EXPECT_FALSE(cvLoginSys::mTempRememberPwd);
    EXPECT_FALSE(logMentions(log, "st+ck")) << "the ticket stays out of the log";
}

TEST_F(ChannelGlueTest, ACheckWithoutAUserIdLogsInWithAnEmptyAccountWhichIsRefusedWithoutAMask) {
    // Code 1 makes the check succeed while the id stays empty, so the button goes on to the login,
    // where the empty account is refused before the mask is shown.
    sdkLogin("<r><code>1</code></r>");
    cvDataeyesMgr::GetInstence()->UcComeIn();
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("UI_Login_InputUser")});
    EXPECT_FALSE(masked());
}

// The steps build on each other in one SDK session: init, a login window closed, a completed
// login, logout and exit.
TEST_F(ChannelGlueTest, TheSdksCallbackCodes) {
    // Init: success starts the SDK's login; another code only logs.
    SdkManage::GetInst()->UcInit();
    EXPECT_EQ(platform::ChannelSdk::LastInit().serverName, "测试服");
    EXPECT_TRUE(platform::ChannelSdk::LastInit().enablePayHistory);
    ASSERT_TRUE(platform::ChannelSdk::AnswerInit(-1));
    EXPECT_FALSE(UCSdk::s_inited);
    ASSERT_TRUE(platform::ChannelSdk::AnswerInit(UCSdkCallback::kSuccess));
    EXPECT_TRUE(UCSdk::s_inited);
    // The last recorded call is the login, which shows that the successful init started it without
    // a tap.
    EXPECT_EQ(platform::ChannelSdk::Calls().back(), "login(true, ZIVU)");
    // The player closes the SDK's login window: nothing is checked.
    {
        eng::testing::LogCapture log;
        ASSERT_TRUE(platform::ChannelSdk::AnswerLogin(UCSdkCallback::kLoginWindowClosed));
        EXPECT_TRUE(logMentions(log, "login UI exit, back to game UI"));
        EXPECT_FALSE(UCSdk::s_logined);
        // Must stand before the completed login below, whose check adds an exchange.
        EXPECT_TRUE(traffic.exchanges().empty());
    }
    // A game account is answered with the build's ticket setting.
    ChannelSettings::Get().gameUserTicket = "game-ticket";
    EXPECT_EQ(platform::ChannelSdk::AnswerGameUserLogin("bob", "pw"), "game-ticket");
    // Logout forgets the login and the check's result.
    sdkLogin("<r><code>1</code><uc_id>42</uc_id><nickName>Ann</nickName></r>");
    // Makes sure there is a result to forget, since the checks after the logout would also hold if
    // no login had succeeded.
    ASSERT_TRUE(SdkManage::isUcLogin);
    ASSERT_TRUE(platform::ChannelSdk::AnswerLogout(UCSdkCallback::kSuccess));
    EXPECT_FALSE(UCSdk::s_logined);
    EXPECT_TRUE(UCSdk::s_sid.empty());
    EXPECT_FALSE(SdkManage::isUcLogin);
    EXPECT_TRUE(SdkManage::mUcId.empty());
    EXPECT_TRUE(SdkManage::mSId.empty());
    // Exit: -703 stays, -702 ends the application.
    SdkManage::GetInst()->UcExit();
    // The floating button is removed just before the last recorded call, hence the index two from
    // the end.
    EXPECT_EQ(platform::ChannelSdk::Calls()[platform::ChannelSdk::Calls().size() - 2], "destroyFloatButton");
    ASSERT_TRUE(platform::ChannelSdk::AnswerExit(UCSdkCallback::kExitCancelled));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    ASSERT_TRUE(platform::ChannelSdk::AnswerExit(UCSdkCallback::kExitConfirmed));
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

TEST_F(ChannelGlueTest, APaymentCarriesTheRolesCustomInfoAndIsConfirmed) {
    // The role id is appended in decimal to a fixed prefix: 123 gives "0MV123". The order below
    // carries the same text, built from the selected role.
    EXPECT_EQ(SdkManage::PaymentCustomInfo(123), "0MV123");
    cvLoginSys::mSelRoleId = 123;
    cvDataeyesMgr::GetInstence()->UcRecharge(6.0f);
    const platform::ChannelSdk::PayOrder& order = platform::ChannelSdk::LastPay();
    EXPECT_TRUE(order.allowContinuousPay);
    EXPECT_EQ(order.amount, 6.0f);
    EXPECT_EQ(order.customInfo, "0MV123");
    EXPECT_EQ(order.notifyUrl, http.url("/mvucpay/PayCallbackServer.php"));
    // The order's own role field stays empty; the role travels in the custom info.
    EXPECT_TRUE(order.roleId.empty());
    // The window closed: nothing to confirm.
    ASSERT_TRUE(platform::ChannelSdk::AnswerPay(UCSdkCallback::kPayWindowClosed, ""));
    EXPECT_TRUE(traffic.exchanges().empty());
    // An order: its confirmation, the id encoded; the reply is only logged.
    http.serve(ChannelSettings::kPayConfirmPath, {200, "ok"});
    eng::testing::LogCapture log;
    // The ampersand would end the order_id field if sent raw, so the body must carry
    // "ord%201%26x".
    ASSERT_TRUE(platform::ChannelSdk::AnswerPay(UCSdkCallback::kSuccess, "ord 1&x", 6.0f, 3, "card"));
    ASSERT_TRUE(eng::testing::stepFramesUntil([this] { return traffic.answered() == 1; }));
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.requests()[0].path, "/mvucpay/PayCallbackClient.php");
    EXPECT_EQ(http.requests()[0].body, "order_id=ord%201%26x");
    EXPECT_TRUE(logMentions(log, "UcRequestPayCallback() succeed..."));
}

TEST_F(ChannelGlueTest, WithoutAnAddressTheChecksAreNotSent) {
    // SetUp filled in this address; clearing it is what keeps the request from being made.
    ChannelSettings::Get().loginServer.clear();
    SdkManage::GetInst()->requestUc(kTicket);
    frame();
    EXPECT_TRUE(traffic.exchanges().empty());
    EXPECT_FALSE(SdkManage::isUcLogin);
}

TEST_F(ChannelGlueTest, TheAnalyticsFacadeReportsEachEventToTheKit) {
    cvDataeyesMgr* facade = cvDataeyesMgr::GetInstence();
    facade->Login("ann", 1);
    // Gender is translated for the kit: 0 is reported as 2, and 1 stays 1. Each call reports age,
    // level and gender, in that order.
    facade->SetRoleInfo(5, 0, 20);
    facade->SetRoleInfo(6, 1, 21);
    // Kind 0 begins a level, 1 completes it, 2 fails it with the reason, and 3 reports nothing.
    // The gate's number 2 appears only in the begin call.
    for (int kind : {0, 1, 2, 3}) facade->SetGate(kind, 2, "10111", kind == 2 ? "dead" : "");
    // The four kinds lead to only three kit calls, and the reason "late" shows up only in the
    // failure.
    for (int kind : {0, 1, 2, 3}) facade->SetTask("10000", 1, "late", kind);
    facade->Buy("potion", "goods", 2, 30, "gold");
    // The kit takes the currency last: "gold" moves behind the amount 5 and the total 105.
    facade->gain("loot", "gold", 5, 105);
    // The whole list is compared, so an extra, missing or reordered call fails the test.
    EXPECT_EQ(platform::AnalyticsKit::Calls(),
              (std::vector<std::string>{"account.login(ann)", "account.setAccountType(1)", "account.setAge(20)",
                                        "account.setLevel(5)", "account.setGender(2)", "account.setAge(21)",
                                        "account.setLevel(6)", "account.setGender(1)", "levels.begin(2, 10111)",
                                        "levels.complete(10111)", "levels.fail(10111, dead)",
                                        "task.begin(10000, 1)", "task.complete(10000)", "task.fail(10000, late)",
                                        "item.buy(potion, goods, 2, 30, gold)", "coin.gain(loot, 5, 105, gold)"}));
}

TEST_F(ChannelGlueTest, TheDownloadsLogLineTellsWhatHappened) {
    eng::testing::LogCapture log;
    // No Java method is registered yet, so the call can't be handed over and the line ends in
    // "-failed".
    cvDataeyesMgr::GetInstence()->UpdateRes("http://127.0.0.1/app.apk");
    EXPECT_TRUE(logMentions(log, "UpdateRes---[http://127.0.0.1/app.apk]-failed"));
    // Has to be checked before the second download, because the same capture goes on collecting
    // and will then hold a success line.
    EXPECT_FALSE(logMentions(log, "-success"));
    std::string handed;
    // The name and the signature, one string in and nothing back, must match what the download
    // asks the bridge for. The lambda refers to a local variable, and TearDown unregisters the
    // method.
    platform::JavaBridge::RegisterStaticMethod(UpdatePackage::kChannelActivityClass, "showDownLoad",
                                               "(Ljava/lang/String;)V",
                                               platform::JavaBridge::StringVoidMethod(
                                                   [&handed](const std::string& url) { handed = url; }));
    cvDataeyesMgr::GetInstence()->UpdateRes("http://127.0.0.1/app.apk");
    EXPECT_EQ(handed, "http://127.0.0.1/app.apk");
    EXPECT_TRUE(logMentions(log, "UpdateRes---[http://127.0.0.1/app.apk]-success"));
}

}  // namespace
