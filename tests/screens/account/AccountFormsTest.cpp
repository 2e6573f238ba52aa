// The account forms, driven by taps and typed text: the input rules, the
// masks, the 16-character boxes, the quick start, the login and a successful
// registration filling the login form.
#include "screens/account/AccountFixture.h"

#include <cctype>

#include "base/utils/Md5Digest.h"
#include "network/PacketId.h"
#include "protos/CltAskLogin.pb.h"
#include "screens/account/cvRegistLayer.h"
#include "screens/account/cvZhuceLayer.h"
#include "ui/UiText.h"

namespace {

class AccountFormsTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        // The login screen would have pointed the configuration at server 1.
        SystemConfig* config = SystemConfig::GetInstance();
        config->setLoginIp(peer.host());
        config->setLoginPort(peer.port());
        cvLoginSys::mCurrentSelectedSever = 1;
    }
    template <class Message>
    Message nextMessage(uint32_t id) {
        Message message;
        const std::string body = nextBody(id);
        EXPECT_TRUE(message.ParseFromString(body));
        return message;
    }
};

// Each row: what is typed into the registration form, and the toast (or the
// registration sent when none).
TEST_F(AccountFormsTest, TheRegistrationFormAppliesTheInputRulesInOrder) {
    static const char* const kMarker = "marker";
    const struct {
        const char* account;
        const char* password;
        const char* again;
        const char* refusal;  // null: sent
    } cases[] = {
        {"abcdefghijklmnop", "secret1", "secret1", nullptr},  // 16 letters
        {"Ab_09", "secret1", "secret1", nullptr},
        {"aAzZ09_", "secret1", "secret1", nullptr},  // both ends of each range
        {"ab", "zZ9_aA0", "zZ9_aA0", nullptr},
        {"a-b", "secret1", "secret1", "UI_Login_UserPwd_Contain_Chinese"},
        {"a b", "secret1", "secret1", "UI_Login_UserPwd_Contain_Chinese"},
        {"\xE5\x90\x8D", "secret1", "secret1", "UI_Login_UserPwd_Contain_Chinese"},
        {"ab", "sec\x80" "et", "sec\x80" "et", "UI_Login_UserPwd_Contain_Chinese"},
        {"", "secret1", "secret1", "UI_Register_Inputs"},
        {"ab", "secret1", "", "UI_Register_Inputs"},  // before the passwords are compared
        {"ab", "secret1", "secret2", "UI_Register_Inputs_PW_not_accordance"},
        {"ab", "abc12", "abc12", "UI_Register_PwdLen"},  // the form lets it by, the facade does not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password + " / " + c.again);
        cvZhuceLayer* form = open<cvZhuceLayer>("cvZhuceLayer");
        ASSERT_NE(form, nullptr);
        if (*c.account) {
            ASSERT_TRUE(fill(form->GetAccountBox(), c.account));
        }
        if (*c.password) {
            ASSERT_TRUE(fill(form->GetPasswordBox(), c.password));
        }
        if (*c.again) {
            ASSERT_TRUE(fill(form->GetPasswordAgainBox(), c.again));
        }
        const size_t framesBefore = peer.frames().size();
        ASSERT_TRUE(press(form, "OnUserRegist"));
        if (c.refusal) {
            EXPECT_EQ(toasts(), std::vector<std::string>{UiText(c.refusal)});
            EXPECT_FALSE(UiText(c.refusal).empty());
            // Nothing was sent: the next registration the server reads is a marker sent now.
            cvLoginSys::doRegister(kMarker, "marker1");
            ASSERT_TRUE(peer.waitForFrames(framesBefore + 1));
            cl::CltRegisterQue sent;
            ASSERT_TRUE(sent.ParseFromString(peer.frames()[framesBefore].body));
            EXPECT_EQ(sent.account(), kMarker) << "the refused form sent a registration";
            framesRead = peer.frames().size();
        } else {
            EXPECT_TRUE(toasts().empty());
            ASSERT_TRUE(peer.waitForFrames(framesBefore + 1));
            cl::CltRegisterQue sent;
            ASSERT_TRUE(sent.ParseFromString(peer.frames()[framesBefore].body));
            EXPECT_EQ(sent.account(), c.account);
            EXPECT_EQ(sent.password(), Md5Digest::Hex(c.password));
            framesRead = framesBefore + 1;
        }
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(AccountFormsTest, TheBoxesTakeSixteenCharactersAndThePasswordsShowMasked) {
    cvRegistLayer* form = open<cvRegistLayer>("cvRegistLayer");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->mPassWord->getString(), "");  // no remembered password
    ASSERT_TRUE(fill(form->GetAccountBox(), "abcdefghijklmnopq"));
    EXPECT_EQ(form->GetAccount(), "abcdefghijklmnop");
    EXPECT_EQ(form->mAccount->getString(), "abcdefghijklmnop");
    EXPECT_EQ(form->GetAccountBox()->getText(), "");  // the box is emptied once the text is taken
    ASSERT_TRUE(fill(form->GetPasswordBox(), "secret7"));
    EXPECT_EQ(form->GetPassword(), "secret7");
    EXPECT_EQ(form->mPassWord->getString(), "*******");
    // Typing begins: the label under the box is emptied; ending with nothing typed empties the password.
    ASSERT_TRUE(eng::testing::tapCentreOf(form->GetPasswordBox()));
    EXPECT_EQ(form->mPassWord->getString(), "");
    ASSERT_TRUE(eng::testing::pressReturn());
    EXPECT_EQ(form->GetPassword(), "");
    EXPECT_EQ(form->mPassWord->getString(), "");
    // The account button puts the account back into its box to be typed on.
    ASSERT_TRUE(press(form, "OnBtnInputUserName"));
    EXPECT_EQ(form->GetAccountBox()->getText(), "abcdefghijklmnop");
    EXPECT_TRUE(form->GetAccountBox()->isEditing());
}

TEST_F(AccountFormsTest, TheLoginButtonSendsTheTypedAccountAndTheDigestAndShowsTheMask) {
    cvRegistLayer* form = open<cvRegistLayer>("cvRegistLayer");
    ASSERT_TRUE(fill(form->GetAccountBox(), "alice"));
    ASSERT_TRUE(press(form, "OnClickLoginIn"));
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("UI_Register_Inputs")});  // no password yet
    ASSERT_TRUE(fill(form->GetPasswordBox(), "secret1"));
    ASSERT_TRUE(press(form, "OnClickLoginIn"));
    auto sent = nextMessage<cl::CltAskLoginQue>(PACKET_ID_ASK_LOGIN_QUE);
    EXPECT_EQ(sent.account(), "alice");
    EXPECT_EQ(sent.password(), Md5Digest::Hex("secret1"));
    EXPECT_TRUE(masked());
    EXPECT_TRUE(cvLoginSys::mTempRememberPwd);  // the form always asks to remember
}

TEST_F(AccountFormsTest, TheQuickStartRegistersTenCapitalLetters) {
    cvRegistLayer* form = open<cvRegistLayer>("cvRegistLayer");
    ASSERT_TRUE(press(form, "OnBtnQuitStart"));
    auto sent = nextMessage<cl::CltRegisterQue>(PACKET_ID_REGISTER_QUE);
    ASSERT_EQ(sent.account().size(), 10u);
    for (char c : sent.account()) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << sent.account();
    EXPECT_EQ(sent.password().size(), 32u);  // its digest
    EXPECT_TRUE(cvLoginSys::m_Quit_start);
    EXPECT_TRUE(masked());
}

TEST_F(AccountFormsTest, ASuccessfulRegistrationClosesItsFormAndFillsTheLoginForm) {
    cvRegistLayer* login = open<cvRegistLayer>("cvRegistLayer");
    ASSERT_TRUE(press(login, "OnBtnZheCe"));
    settle();
    cvZhuceLayer* form = kxUIMgr::FindUI<cvZhuceLayer>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(fill(form->GetAccountBox(), "newcomer"));
    ASSERT_TRUE(fill(form->GetPasswordBox(), "secret9"));
    ASSERT_TRUE(fill(form->GetPasswordAgainBox(), "secret9"));
    ASSERT_TRUE(press(form, "OnUserRegist"));
    nextBody(PACKET_ID_REGISTER_QUE);
    cvLoginSys::registerResponse(true);  // the server's result, as the dispatcher hands it over
    EXPECT_EQ(kxUIMgr::FindUI<cvZhuceLayer>(), nullptr);
    EXPECT_EQ(login->mAccount->getString(), "newcomer");
    EXPECT_EQ(login->mPassWord->getString(), "*******");
    // The player taps the login button next.
    ASSERT_TRUE(press(login, "OnClickLoginIn"));
    auto sent = nextMessage<cl::CltAskLoginQue>(PACKET_ID_ASK_LOGIN_QUE);
    EXPECT_EQ(sent.account(), "newcomer");
    EXPECT_EQ(sent.password(), Md5Digest::Hex("secret9"));
}

TEST_F(AccountFormsTest, TheRegistrationFormLogsInOnlyOnTheServersOfItsNetwork) {
    SystemConfig::GetInstance()->setIsOuterNet(true);
    cvZhuceLayer* form = open<cvZhuceLayer>("cvZhuceLayer");
    ASSERT_TRUE(fill(form->GetAccountBox(), "alice"));
    ASSERT_TRUE(fill(form->GetPasswordBox(), "secret1"));
    ASSERT_TRUE(press(form, "OnClickLoginIn"));
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("UI_NET_NO_Match")});
    EXPECT_FALSE(peer.waitForFrames(1, std::chrono::milliseconds(200)));
    SystemConfig::GetInstance()->setIsOuterNet(false);
    ASSERT_TRUE(press(form, "OnClickLoginIn"));
    EXPECT_EQ(nextMessage<cl::CltAskLoginQue>(PACKET_ID_ASK_LOGIN_QUE).account(), "alice");
}

}  // namespace
