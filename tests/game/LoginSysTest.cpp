// The login facade in the running game against loopback servers: the input
// checks, the password's digest on the wire, in the settings and never in
// the log, the login reply, the role-list branches, the role login, and the
// refusals of registration and role creation.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/config/GameStore.h"
#include "base/config/SystemConfig.h"
#include "base/utils/Md5Digest.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "flow/GameStage.h"
#include "game/GameStages.h"
#include "network/MessageListener.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "peer/RefusingPort.h"
#include "platform/AnalyticsKit.h"
#include "protos/CltAskLogin.pb.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/account/cvInputNameLayer.h"
#include "screens/account/cvRoleListLayer.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/MessageBoxLayer.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// Seven bytes, so it passes the six-byte minimum of the registration check. Change it together
// with kDigest, because the tests look for the plain text in traffic, settings and log, and
// compare what was sent and stored with the digest.
const char* const kPassword = "secret1";
const char* const kDigest = "e52d98c459819a11775936d8dfbb7929";  // its MD5 form

// A body that does not parse is recorded with EXPECT, since gtest's ASSERT macros cannot be used
// in a function that returns a value. The test goes on with whatever the message holds, so field
// checks after a parse failure may fail as a consequence.
template <class Message>
Message parse(const testpeer::Frame& frame) {
    Message message;
    EXPECT_TRUE(message.ParseFromString(frame.body)) << "frame " << frame.msgCmd;
    return message;
}

// Two loopback peers take the parts of the login server and the game server. A test calls a
// request function of cvLoginSys, waits for the frame at the peer that should get it, and plays
// the server's answer by calling the matching response function directly. Because those functions
// are static and run on the test's thread, their effects can be checked right after the call,
// while frames cross TCP and must be waited for.
class LoginSysTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());  // the login stage, with the chosen server copied in
        // The settings are loaded once per process: read this test's empty store.
        GameStore::GetInst()->LoadRMS();
        // Must come after the first frame: that frame copies the chosen server into the
        // configuration and would overwrite the peers' ports.
        pointAt(login.port(), game.port());
    }

    // The login address and the game address are separate settings, so a test can tell from the
    // receiving peer which of the two a request used.
    static void pointAt(int loginPort, int gamePort) {
        SystemConfig* config = SystemConfig::GetInstance();
        config->setLoginIp("127.0.0.1");
        config->setLoginPort(loginPort);
        config->setIp("127.0.0.1");
        config->setPort(gamePort);
    }

    // With no toast shown this gives an empty string instead of reading the back of an empty
    // vector. A text key without a text would then compare equal to no toast, which is why callers
    // also check that the expected text is not empty or count the toasts.
    static std::string lastToast() {
        std::vector<std::string> texts = toasts();
        return texts.empty() ? std::string() : texts.back();
    }
    static bool maskShown() { return kxUIMgr::FindUI<kxLoadingControl>() != nullptr; }

    // Searches need the raw bytes of the frames rather than parsed fields, so that a password is
    // found in whatever field it might turn up.
    static std::string allBytes(const testpeer::GameServerPeer& peer) {
        std::string bytes;
        for (const testpeer::Frame& f : peer.frames()) bytes += f.bytes();
        return bytes;
    }
    // The search goes line by line, so a text split over two log lines is not found.
    static bool logMentions(const eng::testing::LogCapture& log, const std::string& text) {
        for (const std::string& line : log.lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Both peers are built with the fixture, before SetUp runs, so their ports are known when the
    // configuration is filled. gtest makes a new fixture for each test, so frame and connection
    // counts start at zero.
    testpeer::GameServerPeer login;
    testpeer::GameServerPeer game;
};

struct InputCase {
    const char* what;
    // A plain function pointer, so the cases can only use lambdas without captures.
    void (*act)();
    const char* key;
};

TEST_F(LoginSysTest, InputChecksAnswerWithTheirTextsBeforeAnyNetworkUse) {
    const InputCase cases[] = {
        {"17-byte role name", [] { cvLoginSys::doCreateCharacter(0, 0, "ABCDEFGHIJKLMNOPQ"); },
         "UI_LOGIN_USERNAMETOOLANG"},
        {"six CJK characters (18 bytes)",
         [] {
             // The limit counts bytes, not characters: six characters of three UTF-8 bytes each
             // make 18, which is over 16, although a name of six letters would pass.
             cvLoginSys::doCreateCharacter(
                 0, 0, "\xE5\xA4\xA9\xE5\x9C\xB0\xE7\x8E\x84\xE9\xBB\x84\xE5\xAE\x87\xE5\xAE\x99");
         },
         "UI_LOGIN_USERNAMETOOLANG"},
        {"empty role name", [] { cvLoginSys::doCreateCharacter(0, 0, ""); }, "UI_NewRole_Inputs"},
        {"null role name", [] { cvLoginSys::doCreateCharacter(0, 0, nullptr); }, "UI_NewRole_Inputs"},
        {"five-character password", [] { cvLoginSys::doRegister("alice", "12345"); }, "UI_Register_PwdLen"},
        {"registration without account", [] { cvLoginSys::doRegister("", kPassword); }, "UI_Register_Inputs"},
        {"registration without password", [] { cvLoginSys::doRegister("alice", ""); }, "UI_Register_Inputs"},
        {"login without account", [] { cvLoginSys::doLogin("", kPassword, false); }, "UI_Login_InputUser"},
        {"login without password", [] { cvLoginSys::doLogin("alice", nullptr, false); }, "UI_Login_InputPwd"},
        {"channel login without ticket", [] { cvLoginSys::UCdoLogin("uc", "", false); }, "UI_Login_InputPwd"},
    };
    for (const InputCase& c : cases) {
        ASSERT_TRUE(frame());  // each in a frame of its own: a frame shows a text once
        // Toasts pile up over the cases, so each case is measured against the count before it.
        // Exactly one more must appear, which also catches a check that reports twice.
        size_t before = toasts().size();
        c.act();
        ASSERT_EQ(toasts().size(), before + 1) << c.what;
        EXPECT_EQ(lastToast(), UiText(c.key)) << c.what;
        EXPECT_FALSE(UiText(c.key).empty()) << c.key;
    }
    // Checked after all the cases: a single connection from any of them would show that a request
    // got past its input check.
    EXPECT_EQ(login.connectionCount(), 0u);
    EXPECT_EQ(game.connectionCount(), 0u);
    EXPECT_FALSE(maskShown());

    // The limits themselves pass: six password bytes, a 16-byte role name.
    cvLoginSys::doRegister("alice", "123456");
    // Sent over the connection the registration opened, so it arrives at the login peer as the
    // second frame. The 3 and the 1 differ so that swapped picture and sex arguments would be
    // noticed below.
    cvLoginSys::doCreateCharacter(3, 1, "ABCDEFGHIJKLMNOP");
    ASSERT_TRUE(login.waitForFrames(2));
    EXPECT_EQ(login.frames()[0].msgCmd, 1033u);
    EXPECT_EQ(parse<cl::CltRegisterQue>(login.frames()[0]).password(), "e14fcd72fc01736928c70c08a0328de5");
    EXPECT_EQ(login.frames()[1].msgCmd, 1024u);
    cl::CltCreateRole create = parse<cl::CltCreateRole>(login.frames()[1]);
    EXPECT_EQ(create.name(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(create.img(), 3u);
    EXPECT_EQ(create.sex(), 1u);
    EXPECT_TRUE(maskShown());
}

TEST_F(LoginSysTest, APasswordIsSentAndKeptOnlyAsItsDigestAndAStoredDigestPassesUnchanged) {
    eng::testing::LogCapture log;
    cvLoginSys::mCurrentSelectedSever = 1;
    cvLoginSys::doLogin("alice", kPassword, true);
    ASSERT_TRUE(login.waitForFrames(1));
    // The remembered login is written when the login succeeds, not when it is sent, so the reply
    // has to be played before the store is read.
    cvLoginSys::loginResponse(true, 77, 0, 1700000000, 4242, 5);

    // Prefilled from the remembered login: the stored digest goes out as it is.
    GameStore* store = GameStore::GetInst();
    EXPECT_EQ(store->getLastLoginUsername(), "alice");
    EXPECT_EQ(store->getLastLoginPassword(), kDigest);
    EXPECT_TRUE(store->getIsRememberPwd());
    cvLoginSys::doLogin("alice", store->getLastLoginPassword().c_str(), true);
    // Typed again: the same digest.
    cvLoginSys::doLogin("alice", kPassword, false);
    // Another account with the digest as its typed password: hashed like any text.
    cvLoginSys::doLogin("bob", kDigest, false);
    ASSERT_TRUE(login.waitForFrames(4));

    std::vector<testpeer::Frame> frames = login.frames();
    // A digest passes unchanged only for the account it was stored with. Bob's typed text merely
    // looks like a digest, so it is hashed once more; sending it as it is would log him in with a
    // different password from the one he typed.
    const std::string expected[] = {kDigest, kDigest, kDigest, Md5Digest::Hex(kDigest)};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].msgCmd, 1020u);
        EXPECT_EQ(parse<cl::CltAskLoginQue>(frames[i]).password(), expected[i]) << "login " << i;
    }
    EXPECT_EQ(parse<cl::CltAskLoginQue>(frames[0]).account(), "alice");

    const std::string settings = settingsFile();
    EXPECT_NE(settings.find(kDigest), std::string::npos);
    EXPECT_EQ(settings.find(kPassword), std::string::npos);
    EXPECT_EQ(allBytes(login).find(kPassword), std::string::npos);
    EXPECT_FALSE(logMentions(log, kPassword));
    EXPECT_FALSE(logMentions(log, kDigest));
}

TEST_F(LoginSysTest, AQuickStartRegistersAGeneratedAccountAndKeepsOnlyItsDigest) {
    eng::testing::LogCapture log;
    cvLoginSys::mCurrentSelectedSever = 1;
    // A fixed seed lets the test replay the same draws further down. Nothing else may draw from
    // lrand48 between this line and the making of the name.
    srand48(42);
    cvLoginSys::DoQuitStart();
    ASSERT_TRUE(login.waitForFrames(1));
    EXPECT_TRUE(cvLoginSys::m_Quit_start);
    EXPECT_TRUE(maskShown());

    // The name follows the random generator; the password does not.
    srand48(42);
    std::string name, fromGenerator;
    for (int i = 0; i < 10; ++i) name.push_back(static_cast<char>('A' + lrand48() % 26));
    // Continues the replayed sequence: draws 1 to 10 gave the name, and draws 11 to 20 are what
    // the password would be if it came from the same generator. A draw of 27, for example, gives
    // 27 % 26 = 1 and so the letter B.
    for (int i = 0; i < 10; ++i) fromGenerator.push_back(static_cast<char>('A' + lrand48() % 26));
    const std::string password = cvLoginSys::mTempPwd_QS;
    EXPECT_EQ(cvLoginSys::mTempUser_QS, name);
    ASSERT_EQ(password.size(), 10u);
    for (char c : password) EXPECT_TRUE(c >= 'A' && c <= 'Z') << password;
    EXPECT_NE(password, fromGenerator);

    cl::CltRegisterQue registration = parse<cl::CltRegisterQue>(login.frames()[0]);
    EXPECT_EQ(registration.account(), name);
    const std::string digest = Md5Digest::Hex(password);
    EXPECT_EQ(registration.password(), digest);

    // An accepted registration does three things in this one call: it ends the quick start, stores
    // the account with the digest, and sends the login for it, which is the second frame awaited
    // below.
    cvLoginSys::registerResponse(true, 0);
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    GameStore* store = GameStore::GetInst();
    EXPECT_EQ(store->getOneKeyUsername(), name);
    EXPECT_EQ(store->getOneKeyPassword(), digest);
    ASSERT_TRUE(login.waitForFrames(2));
    cl::CltAskLoginQue loginRequest = parse<cl::CltAskLoginQue>(login.frames()[1]);
    EXPECT_EQ(loginRequest.account(), name);
    EXPECT_EQ(loginRequest.password(), digest);
    cvLoginSys::loginResponse(true, 78, 0, 1700000000, 1, 5);

    // The next quick start logs into the stored account with the stored digest.
    cvLoginSys::DoQuitStart();
    ASSERT_TRUE(login.waitForFrames(3));
    // A login and not another registration: the stored account decides which of the two requests a
    // quick start sends.
    EXPECT_EQ(login.frames()[2].msgCmd, 1020u);
    EXPECT_EQ(parse<cl::CltAskLoginQue>(login.frames()[2]).password(), digest);

    const std::string settings = settingsFile();
    EXPECT_NE(settings.find(digest), std::string::npos);
    EXPECT_EQ(settings.find(password), std::string::npos);
    EXPECT_EQ(allBytes(login).find(password), std::string::npos);
    EXPECT_FALSE(logMentions(log, password));
}

TEST_F(LoginSysTest, TheLoginReplyKeepsItsValuesAndTheServerTimeOffset) {
    eng::testing::ManualClock clock(1700000000);
    // Set by hand because no login request ran in this test; the analytics call checked below
    // reports this name.
    cvLoginSys::mTempUser = "alice";
    // The offset is server time minus local time: 1700000120 - 1700000000 = 120. The version has
    // four different bytes, so a lost or swapped byte would show.
    cvLoginSys::loginResponse(true, 77, 3, 1700000120, 4242, 0x01020304);
    EXPECT_EQ(cvLoginSys::GetTimeServerCutSysTime(), 120);
    EXPECT_EQ(cvLoginSys::mLoginLocalTime, 1700000000);
    EXPECT_EQ(GameWorld::GetInst()->getLoginAccountId(), 77);
    EXPECT_EQ(cvLoginSys::mClt_id, 77);
    EXPECT_EQ(cvLoginSys::mClt_state, 3);
    EXPECT_EQ(cvLoginSys::mRan_key, 4242);
    EXPECT_EQ(cvLoginSys::mVersion, 0x01020304);
    EXPECT_TRUE(cvLoginSys::m_IsDownRes);
    EXPECT_EQ(platform::AnalyticsKit::CallCount("account.login(alice)"), 1);
    EXPECT_EQ(platform::AnalyticsKit::CallCount("account.setAccountType(1)"), 1);
    EXPECT_EQ(platform::AnalyticsKit::CallCount("account.setGameServer(" + UiText("Net_Type_Inner") + ")"), 1);
    // The remember switch was off: the remembered login stays as it was.
    EXPECT_EQ(GameStore::GetInst()->getLastLoginUsername(), "");

    // A server behind the local clock gives a negative offset.
    clock.set(1700000500);
    // 1700000000 - 1700000500 = -500.
    cvLoginSys::loginResponse(true, 77, 3, 1700000000, 4242, 1);
    EXPECT_EQ(cvLoginSys::GetTimeServerCutSysTime(), -500);

    // A server time that would put the offset beyond the int range (a hostile
    // reply) gives the nearer end of it.
    cvLoginSys::loginResponse(true, 77, 3, INT_MIN, 4242, 1);
    EXPECT_EQ(cvLoginSys::GetTimeServerCutSysTime(), INT_MIN);
    // A local clock before 1970 reaches the other end: 2147483647 + 1700000000 = 3847483647, which
    // is clamped to INT_MAX.
    clock.set(-1700000000);
    cvLoginSys::loginResponse(true, 77, 3, INT_MAX, 4242, 1);
    EXPECT_EQ(cvLoginSys::GetTimeServerCutSysTime(), INT_MAX);
}

TEST_F(LoginSysTest, TheRoleListResultStartsTheGuideBattleOrTheNameInputOrSelectsTheFirstRole) {
    // 1012: the account has no role yet, whatever the list said.
    cvLoginSys::acquireCharacterListResponse(eng::Array::create());
    kxLoadingControl::CreateMask();
    cvLoginSys::acquireCharacterListResultResponse(1012);
    EXPECT_FALSE(maskShown());
    EXPECT_TRUE(cvGuideProcessChecker::GetInst()->HasProcessTag(108021));
    EXPECT_TRUE(GameWorld::GetInst()->IsGuide());
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOADING);
    EXPECT_EQ(kxUIMgr::FindUI<cvInputNameLayer>(), nullptr);
    // A requested stage is entered in a later frame, so one runs here before the next branch is
    // tried.
    ASSERT_TRUE(frame());

    // An empty list: the name input.
    cvLoginSys::acquireCharacterListResultResponse(0);
    EXPECT_NE(kxUIMgr::FindUI<cvInputNameLayer>(), nullptr);
    EXPECT_EQ(game.connectionCount(), 0u);

    // Roles: the first is selected, its player made, and the game server asked.
    cvLoginSys::mClt_id = 77;
    cvLoginSys::mRan_key = 4242;
    cvLoginSys::mVersion = 5;
    eng::Array* roles = eng::Array::create();
    roles->addObject(eng::Integer::create(501));
    roles->addObject(eng::Integer::create(502));
    // The list and its result are two separate messages. The first only keeps the roles and the
    // second acts on them, so the order of these calls matters.
    cvLoginSys::acquireCharacterListResponse(roles);
    cvLoginSys::acquireCharacterListResultResponse(0);
    EXPECT_EQ(cvLoginSys::mSelRoleId, 501);
    kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getRoleId(), 501);
    ASSERT_TRUE(game.waitForFrames(1));
    EXPECT_EQ(game.frames()[0].msgCmd, 1026u);
    cl::CltRoleLoginQue roleLogin = parse<cl::CltRoleLoginQue>(game.frames()[0]);
    EXPECT_EQ(roleLogin.user_id(), 77u);
    EXPECT_EQ(roleLogin.role_id(), 501u);
    EXPECT_EQ(roleLogin.rand_id(), 4242u);
    EXPECT_EQ(roleLogin.version(), 5u);
}

// A later login's role-list request that fails (no list comes back) selects
// nothing of the earlier login's list; each selection makes the one player.
TEST_F(LoginSysTest, ARoleSelectionUsesThisLoginsRoleListAndMakesTheOnePlayer) {
    eng::Array* roles = eng::Array::create();
    roles->addObject(eng::Integer::create(501));
    cvLoginSys::acquireCharacterListResponse(roles);
    cvLoginSys::acquireCharacterListResultResponse(0);
    ASSERT_TRUE(game.waitForFrames(1));
    kxPlayer* first = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(first, nullptr);
    // The pet marks this player object. Comparing addresses would not prove that a new one was
    // made, since a new object may get the old one's address. The pointer must not be used after
    // the next selection.
    first->AddPet(cvPet::Create());

    // The same role selected again: a new player without the old one's pets.
    cvLoginSys::SetSelRoleId(501);
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 1);
    kxPlayer* again = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPetCount(), 0);

    // The next login asks for its roles; the request fails.
    cvLoginSys::doAcquireCharacterList();
    EXPECT_EQ(cvLoginSys::mRoleList, nullptr);
    ASSERT_TRUE(game.waitForFrames(2));
    EXPECT_EQ(game.frames()[1].msgCmd, 1022u);
    cvLoginSys::acquireCharacterListResultResponse(10);
    EXPECT_NE(kxUIMgr::FindUI<cvInputNameLayer>(), nullptr);
    // An absent frame can only be shown by waiting: the call must run into its 300 ms limit and
    // return false.
    EXPECT_FALSE(game.waitForFrames(3, std::chrono::milliseconds(300))) << "no role login for the old role";
}

TEST_F(LoginSysTest, TheRoleLoginEntersTheMainSceneOrTheFirstPetChoiceOrGoesBackToTheRoleList) {
    cvLoginSys::selectCharacterResponse(false);
    EXPECT_NE(kxUIMgr::FindUI<cvRoleListLayer>(), nullptr);

    // A new role (first-enter 0) chooses its first pet.
    cvLoginSys::SetSelRoleId(601);
    kxPlayer* player = kxActorMgr::GetInst()->getOwnerPlayer();
    ASSERT_NE(player, nullptr);
    // Cleared so that the 601 checked below can only have been put there by the response, which
    // takes it from the selected role.
    player->setRoleId(0);
    cvLoginSys::selectCharacterResponse(true);
    EXPECT_EQ(player->getRoleId(), 601);
    EXPECT_NE(kxUIMgr::FindUI<cvCreateActorLayer>(), nullptr);
    // The pet choice is a screen within the login stage, so no stage change may have been
    // requested yet.
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOGIN);

    // A role that has played before goes to the main scene.
    player->setFirstEnter(1);
    cvLoginSys::selectCharacterResponse(true);
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
}

TEST_F(LoginSysTest, ARefusedRegistrationOnTheRegistrationScreenShowsItsTextAndStartsNothing) {
    cvLoginSys::doRegister("alice", kPassword);
    ASSERT_TRUE(login.waitForFrames(1));
    cvLoginSys::registerResponse(false, 2301);
    EXPECT_EQ(lastToast(), MessageListener::GetErrorTipsString(2301));
    EXPECT_FALSE(lastToast().empty());
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    EXPECT_FALSE(maskShown());
    // Outside a quick start a refusal must not trigger another registration, so the first frame
    // stays the only one.
    EXPECT_FALSE(login.waitForFrames(2, std::chrono::milliseconds(200)));
}

TEST_F(LoginSysTest, AQuickStartRetriesARefusedRegistrationThreeTimesThenStops) {
    cvLoginSys::DoQuitStart();
    std::vector<std::string> names{cvLoginSys::mTempUser_QS};
    // The first attempt plus three retries make four registrations, and the fourth refusal ends
    // the quick start. The frame counts 4 and 5 below are written out and must change with the
    // constant.
    for (int refusal = 1; refusal <= cvLoginSys::kQuickStartRegisterRetries; ++refusal) {
        // With the mask gone, seeing it again after the response proves that the retry put it up
        // itself.
        kxLoadingControl::RemoveMask();  // as the dispatcher does on every refusal
        cvLoginSys::registerResponse(false, 2301);
        EXPECT_TRUE(cvLoginSys::m_Quit_start);
        EXPECT_TRUE(maskShown());
        EXPECT_TRUE(toasts().empty());
        // Each retry makes a new name and overwrites the previous one, so it is noted here for the
        // comparison with the frames.
        names.push_back(cvLoginSys::mTempUser_QS);
    }
    ASSERT_TRUE(login.waitForFrames(4));
    kxLoadingControl::RemoveMask();
    cvLoginSys::registerResponse(false, 2301);
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(lastToast(), MessageListener::GetErrorTipsString(2301));
    EXPECT_FALSE(login.waitForFrames(5, std::chrono::milliseconds(200)));
    std::vector<testpeer::Frame> frames = login.frames();
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].msgCmd, 1033u);
        EXPECT_EQ(parse<cl::CltRegisterQue>(frames[i]).account(), names[i]);
    }

    // A new press of the button starts over.
    cvLoginSys::DoQuitStart();
    // Four frames from the first round and one from this press. The retry count must have started
    // again, or the button would do nothing after one failed round.
    EXPECT_TRUE(login.waitForFrames(5));
    EXPECT_TRUE(cvLoginSys::m_Quit_start);
}

TEST_F(LoginSysTest, AFailedQuickStartLoginForgetsTheStoredAccountAndRegistersANewOne) {
    GameStore* store = GameStore::GetInst();
    store->setOneKeyUsername("OLDACCOUNT");
    store->setOneKeyPassword(kDigest);
    cvLoginSys::DoQuitStart();
    ASSERT_TRUE(login.waitForFrames(1));
    EXPECT_EQ(parse<cl::CltAskLoginQue>(login.frames()[0]).password(), kDigest);
    cvLoginSys::InitAccoutAndDoQuitStart();  // the dispatcher's answer to the refused login
    // The store is already empty while the new registration is still unanswered; the new account
    // is written only once the server accepts it.
    EXPECT_EQ(store->getOneKeyUsername(), "");
    EXPECT_EQ(store->getOneKeyPassword(), "");
    ASSERT_TRUE(login.waitForFrames(2));
    EXPECT_EQ(login.frames()[1].msgCmd, 1033u);
    EXPECT_TRUE(cvLoginSys::m_Quit_start);
}

TEST_F(LoginSysTest, ARefusedRoleCreationStaysOnTheCreationScreen) {
    // No login ran in this test, so the connection that role creation sends over is opened by
    // hand.
    ASSERT_TRUE(kxMsgMgr::ConnectServer(login.host(), login.port(), true));  // the login server's connection
    GameStages::GetInst()->OpenScreen("cvInputNameLayer");
    // A leftover id, so that entering the game with whatever role was last selected would show as
    // a connection to the game peer.
    cvLoginSys::mSelRoleId = 400;  // an older role
    cvLoginSys::doCreateCharacter(0, 0, "Hero");
    ASSERT_TRUE(login.waitForFrames(1));
    cvLoginSys::createCharacterResultResponse(1102);
    // A success that brought no role id is not entered either.
    cvLoginSys::doCreateCharacter(0, 0, "Hero");
    cvLoginSys::createCharacterResultResponse(0);
    EXPECT_FALSE(game.waitForConnections(1, std::chrono::milliseconds(200)));
    EXPECT_NE(kxUIMgr::FindUI<cvInputNameLayer>(), nullptr);

    cvLoginSys::doCreateCharacter(0, 0, "Hero");
    // The new role's id arrives in its own message ahead of the result. Only with that id in hand
    // does the success that follows lead to the role login.
    cvLoginSys::createCharacterResponse(true, 777);
    cvLoginSys::createCharacterResultResponse(0);
    ASSERT_TRUE(game.waitForFrames(1));
    EXPECT_EQ(parse<cl::CltRoleLoginQue>(game.frames()[0]).role_id(), 777u);
}

TEST_F(LoginSysTest, TheChannelTicketIsSentUnchangedAndNeverLoggedOrStored) {
    const std::string ticket = "sid-7f3a9c-TICKET";
    eng::testing::LogCapture log;
    cvLoginSys::mCurrentSelectedSever = 1;
    // The ticket travels in the password field but skips the hashing. The remember switch is on,
    // so the settings check below shows that even then it is not written.
    cvLoginSys::UCdoLogin("uc-1001", ticket.c_str(), true);
    ASSERT_TRUE(login.waitForFrames(1));
    EXPECT_EQ(parse<cl::CltAskLoginQue>(login.frames()[0]).password(), ticket);
    cvLoginSys::loginResponse(true, 90, 0, 1700000000, 1, 1);
    EXPECT_EQ(settingsFile().find(ticket), std::string::npos);
    EXPECT_FALSE(logMentions(log, ticket));
}

TEST_F(LoginSysTest, WithoutALoginServerAQuickStartShowsTheFailureAndLeavesNoMask) {
    testpeer::RefusingPort refusing;
    // Both addresses refuse, so the attempt cannot succeed by way of the game server.
    pointAt(refusing.port(), refusing.port());
    cvLoginSys::DoQuitStart();
    // No frame runs in between: the failed connection is reported, and the quick start ended,
    // before DoQuitStart returns.
    EXPECT_EQ(lastToast(), UiText("UI_Network_ConnectFailed"));
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOGIN);
}

TEST_F(LoginSysTest, AFirstGenerationServerWithoutAddressAsksForAServer) {
    cvLoginSys::doConnectGameServer(ServerInfo::create());
    MessageBoxLayer* box = kxUIMgr::FindUI<MessageBoxLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), UiText("UI_Server_PleaseSelect"));
    // The configuration still holds the game peer's working address, so this shows that an empty
    // server entry does not fall back to it.
    EXPECT_EQ(game.connectionCount(), 0u);
}

}  // namespace
