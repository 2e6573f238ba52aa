// The login screen: server 1 until one is chosen, with the configuration
// pointed at it before any press; the version text; the login button's SDK
// branches; the login stage's poll asking for the role list once per reply.
#include "screens/account/AccountFixture.h"

#include "core/CJavaMethod.h"
#include "network/PacketId.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/account/cvRegistLayer.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"

namespace {

using LoginScreenTest = AccountScreensTest;

// The two ASSERT-style starting conditions matter here: no server is chosen (-1), and the port is
// deliberately wrong. Opening the screen must then select server 1, fill both labels and copy the
// peer's host and port into the login pair as well as the game pair of the configuration.
TEST_F(LoginScreenTest, AFirstStartShowsServerOneAndPointsTheConfigurationAtItBeforeAnyPress) {
    ASSERT_EQ(cvLoginSys::mCurrentSelectedSever, -1);
    // Port 1 is not the peer's port, so the port check below fails unless opening the screen has
    // rewritten it.
    SystemConfig::GetInstance()->setLoginPort(1);
    cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(cvLoginSys::mCurrentSelectedSever, 1);
    EXPECT_EQ(login->mLabelRegionId->getString(), "1");
    EXPECT_EQ(login->mServerLabel->getString(), "Dawn");
    EXPECT_TRUE(login->mLabelQu->isVisible());
    SystemConfig* config = SystemConfig::GetInstance();
    EXPECT_EQ(config->getLoginIp(), peer.host());
    EXPECT_EQ(config->getLoginPort(), peer.port());
    EXPECT_EQ(config->getIp(), peer.host());
    EXPECT_EQ(config->getPort(), peer.port());
}

TEST_F(LoginScreenTest, TheVersionTextShowsTheFourBytesMostSignificantFirst) {
    const struct {
        int code;
        // Each byte is one part of the text: 0x01020304 gives 1, 2, 3, 4. 0xFF000001 is negative
        // as an int, so a top byte taken with its sign would read -1 where 255 is expected.
        const char* text;
    } cases[] = {{0x01020304, "V1.2.3.4"}, {static_cast<int>(0xFF000001u), "V255.0.0.1"}, {0, "V0.0.0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the method of the previous case. For code 0 nothing is registered again, so that
        // case also covers a missing getVersion, which reads as V0.0.0.0.
        platform::JavaBridge::UnregisterAll();
        if (c.code != 0) {
            const int code = c.code;
            platform::JavaBridge::RegisterStaticMethod(CJavaMethod::kActivityClass, "getVersion", "()I",
                                                       platform::JavaBridge::IntMethod([code] { return code; }));
        }
        cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->mTextVersion->getString(), c.text);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(LoginScreenTest, TheLoginButtonOpensTheAccountFormStartsTheChannelLoginOrDoesNothing) {
    for (int sdkType : {0, 1, 2}) {
        SCOPED_TRACE(sdkType);
        platform::ChannelSdk::Reset();
        // Type 0 opens the account form, type 1 records one SDK login call, and type 2 does
        // neither.
        SystemConfig::GetInstance()->setSdkType(sdkType);
        cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
        ASSERT_TRUE(press(login, "OnClickLoginIn"));
        EXPECT_EQ(kxUIMgr::FindUI<cvRegistLayer>() != nullptr, sdkType == 0);
        // The channel build starts the SDK's own login first.
        EXPECT_EQ(platform::ChannelSdk::Calls(),
                  sdkType == 1 ? std::vector<std::string>{"login(true, ZIVU)"} : std::vector<std::string>{});
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(LoginScreenTest, WithoutAChosenServerTheLoginButtonOnlyAsksForOne) {
    cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
    // Set after opening, because opening the screen with -1 would choose server 1.
    cvLoginSys::mCurrentSelectedSever = -1;
    ASSERT_TRUE(press(login, "OnClickLoginIn"));
    EXPECT_NE(kxUIMgr::FindUI<NoteBox>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvRegistLayer>(), nullptr);
}

TEST_F(LoginScreenTest, ThePollAsksForTheRoleListOncePerLoginReplyAndEndsTheQuickStart) {
    cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
    ASSERT_TRUE(connect());
    login->Update();  // no reply yet: nothing
    kxLoadingControl::CreateMask();
    // The mask and the quick start are switched on first, so that their being off afterwards
    // proves the poll ended them.
    cvLoginSys::m_Quit_start = true;
    cvLoginSys::m_IsDownRes = true;  // the login reply has been processed
    for (int i = 0; i < 3; ++i) login->Update();
    EXPECT_FALSE(cvLoginSys::m_IsDownRes);
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    EXPECT_FALSE(masked());
    nextBody(PACKET_ID_GET_ROLE_QUE);
    // The first of the three updates clears m_IsDownRes, so the other two find nothing to do and
    // no second frame arrives within 200 ms.
    EXPECT_FALSE(peer.waitForFrames(2, std::chrono::milliseconds(200)));
}

}  // namespace
