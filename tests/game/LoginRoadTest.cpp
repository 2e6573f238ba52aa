// The whole login road, end to end: the real client (the game started as the
// phone would, the player's part played at the account screens) against the
// real loopback test server over TCP.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessPlayer.h"
#include "HeadlessTraffic.h"
#include "RoadFixture.h"
#include "TestServer.h"
#include "base/config/GameStore.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "flow/GameStage.h"
#include "flow/GameWorldScreensPort.h"
#include "game/GameStages.h"
#include "network/MessageListener.h"
#include "network/kxMsgMgr.h"
#include "peer/StalledListener.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/account/cvRegistLayer.h"
#include "screens/account/cvZhuceLayer.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/UiText.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

using Clock = std::chrono::steady_clock;

// One message as the traffic watcher saw it.
struct Sent {
    unsigned long frame;
    std::string line;
};

class LoginRoadTest : public RoadTest {
protected:
    void serverOptions(testserver::TestServerOptions& options) override {
        options.starterTeam.clear();
        options.gamePort = 0;  // a game server of its own: the client switches connections
    }
    void TearDown() override {
        traffic.reset();
        RoadTest::TearDown();
    }

    // Launches the game pointed at the server, with the traffic watcher.
    void start() override {
        RoadTest::start();
        traffic = std::make_unique<HeadlessTraffic>([this](const std::string& line) { lines.push_back(line); });
        traffic->Watch(&current);
    }
    void relaunch() {
        traffic.reset();
        app.reset();
        GameTestTeardown();
        eng::testing::resetEngine();
        eng::UserDefault::destroyInstance();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        lines.clear();
        ran = 0;
        start();
    }

    // Runs frames, each followed by the player's turn, until `done` or the
    // limits; while a request waits for its answer the frames keep real time.
    // (The login road counts its frames for the traffic watcher, so it runs
    // them itself.)
    bool runUntil(const std::function<bool()>& done, unsigned long maxFrames = 2000) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        for (unsigned long i = 0; i < maxFrames && Clock::now() < deadline; ++i) {
            if (traffic->Outstanding() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            current = ran + 1;
            if (!frame()) return false;
            current = ++ran;
            if (player) player->AfterFrame(ran);
            if (done()) return true;
        }
        return false;
    }
    // Runs the player's part to the main scene and checks the road of a new
    // account (registration, login, role list, new role, role login, first
    // pet) and that the role's data is the player's.
    void expectANewRoleInTheMainScene() {
        ASSERT_TRUE(runUntil([] { return inStage(GAME_STAGE_MAIN_SCENE); })) << ::testing::PrintToString(lines);
        EXPECT_EQ(requestsSent(), (std::vector<int>{1033, 1020, 1022, 1024, 1026, 1040}));
        kxPlayer* owner = kxActorMgr::GetInst()->getOwnerPlayer();
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->getRoleId(), cvLoginSys::mSelRoleId);
        EXPECT_FALSE(owner->getNickname().empty());
        EXPECT_LE(owner->getNickname().size(), static_cast<size_t>(cvLoginSys::kMaxRoleNameBytes));
        EXPECT_EQ(owner->getFirstEnter(), 1);
        EXPECT_EQ(owner->getPetsArray()->count(), 1u);
    }
    // Runs `count` frames (a new screen's touches are in order the frame after it opened).
    bool runFrames(unsigned long count) {
        return runUntil([&count] { return --count == 0; });
    }
    static bool inStage(int stage) { return GameWorld::IsBeInStage(stage); }

    // The traffic lines that contain `part`.
    std::vector<std::string> linesWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    // The message ids sent, in order (the heartbeat left out).
    std::vector<int> requestsSent() const {
        std::vector<int> ids;
        for (const std::string& line : linesWith(": sent ")) {
            int id = std::stoi(line.substr(line.find(": sent ") + 7));
            if (id != 1001) ids.push_back(id);
        }
        return ids;
    }
    static unsigned long frameOf(const std::string& line) { return std::stoul(line.substr(6)); }

    std::unique_ptr<HeadlessTraffic> traffic;
    std::vector<std::string> lines;
    unsigned long ran = 0;
    unsigned long current = 0;
};

TEST_F(LoginRoadTest, AQuickStartReachesTheMainSceneKeepsItsHeartbeatAndASecondRunLogsIntoItsAccount) {
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_NO_FATAL_FAILURE(expectANewRoleInTheMainScene());
    kxPlayer* owner = kxActorMgr::GetInst()->getOwnerPlayer();
    const int roleId = owner->getRoleId();
    GameStore* store = GameStore::GetInst();
    const std::string account = store->getOneKeyUsername();
    EXPECT_EQ(account.size(), 10u);
    EXPECT_TRUE(GameStore::IsMd5Form(store->getOneKeyPassword()));

    // The heartbeat leaves on the 682nd frame counted from the one that
    // switched it on: the frame in which the login's result (the first
    // result after the login went out) was dispatched.
    ASSERT_EQ(linesWith("sent 1020 CltAskLoginQue").size(), 1u);
    unsigned long switchedOn = 0;
    bool loginSent = false;
    for (const std::string& line : lines) {
        if (line.find("sent 1020 CltAskLoginQue") != std::string::npos) loginSent = true;
        if (loginSent && line.find("received 1000 CltInfoResult") != std::string::npos) {
            switchedOn = frameOf(line);
            break;
        }
    }
    ASSERT_GT(switchedOn, 0u);
    ASSERT_TRUE(runUntil([this] { return !linesWith("sent 1001 heartbeat").empty(); }, 1000));
    EXPECT_EQ(frameOf(linesWith("sent 1001 heartbeat")[0]), switchedOn + 681);
    EXPECT_TRUE(serverLogged("recv 1001 heartbeat"));
    EXPECT_TRUE(inStage(GAME_STAGE_MAIN_SCENE));

    // The server goes away: the close notice requests the login stage, and
    // the next frame is in it.
    server->CloseConnections();
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (GameWorld::GetInst()->GetRequestedStage() != GAME_STAGE_LOGIN && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOGIN);
    EXPECT_TRUE(inStage(GAME_STAGE_MAIN_SCENE));
    ASSERT_TRUE(frame());
    EXPECT_TRUE(inStage(GAME_STAGE_LOGIN));

    // A second run on the same device logs into the account the first made.
    relaunch();
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return inStage(GAME_STAGE_MAIN_SCENE); })) << ::testing::PrintToString(lines);
    EXPECT_EQ(requestsSent(), (std::vector<int>{1020, 1022, 1026}));
    EXPECT_EQ(GameStore::GetInst()->getOneKeyUsername(), account);
    ASSERT_NE(kxActorMgr::GetInst()->getOwnerPlayer(), nullptr);
    EXPECT_EQ(kxActorMgr::GetInst()->getOwnerPlayer()->getRoleId(), roleId);
}

// As a player with an account of their own: at the login screen a tap on the
// login button, on the account form a tap on "register", the account and the
// password typed twice, a tap on register; the filled login form's login
// button, then the player's part at the name and starting-pet screens.
TEST_F(LoginRoadTest, ATypedRegistrationAndLoginCreateARoleAndReachTheMainScene) {
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvLoginLayer>() != nullptr; }));
    ASSERT_TRUE(runFrames(2));
    cvLoginLayer* login = kxUIMgr::FindUI<cvLoginLayer>();
    ASSERT_TRUE(HeadlessPlayer::Press(login, "OnClickLoginIn"));
    ASSERT_TRUE(runFrames(2));
    cvRegistLayer* form = kxUIMgr::FindUI<cvRegistLayer>();
    ASSERT_TRUE(HeadlessPlayer::Press(form, "OnBtnZheCe"));
    ASSERT_TRUE(runFrames(2));
    cvZhuceLayer* registration = kxUIMgr::FindUI<cvZhuceLayer>();
    ASSERT_NE(registration, nullptr);
    ASSERT_TRUE(HeadlessPlayer::Type(registration->GetAccountBox(), "Alice_01"));
    ASSERT_TRUE(HeadlessPlayer::Type(registration->GetPasswordBox(), "secret1"));
    ASSERT_TRUE(HeadlessPlayer::Type(registration->GetPasswordAgainBox(), "secret1"));
    ASSERT_TRUE(HeadlessPlayer::Press(registration, "OnUserRegist"));
    ASSERT_TRUE(runUntil([] { return kxUIMgr::FindUI<cvZhuceLayer>() == nullptr; }));
    EXPECT_EQ(form->mAccount->getString(), "Alice_01");
    EXPECT_EQ(form->mPassWord->getString(), "*******");

    // The player types the account and password again and logs in; a new role follows.
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::Account, "Alice_01", "secret1",
                                              [](const std::string&) {});
    ASSERT_NO_FATAL_FAILURE(expectANewRoleInTheMainScene());
    // The form asked to remember: the account and the password's digest are stored.
    EXPECT_EQ(GameStore::GetInst()->getLastLoginUsername(), "Alice_01");
    EXPECT_EQ(settingsFile().find("secret1"), std::string::npos);
}

TEST_F(LoginRoadTest, AWrongPasswordShowsItsResultTextAndStoresNothing) {
    ASSERT_TRUE(runUntil([] { return inStage(GAME_STAGE_LOGIN); }));
    cvLoginSys::doRegister("alice", "secret1");
    ASSERT_TRUE(runUntil([this] { return !linesWith("received 1000").empty(); }));
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(cvLoginSys::mTempUser_QS, "alice");

    // Logged in from the login screen with the remember switch on.
    cvLoginSys::doLogin("alice", "secret2", true);
    kxLoadingControl::CreateMask();
    ASSERT_TRUE(runUntil([this] { return linesWith("received 1000").size() == 2; }));
    EXPECT_EQ(toasts(), std::vector<std::string>{MessageListener::GetErrorTipsString(1027)});
    EXPECT_FALSE(toasts()[0].empty());
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_TRUE(inStage(GAME_STAGE_LOGIN));
    GameStore* store = GameStore::GetInst();
    EXPECT_EQ(store->getLastLoginUsername(), "");
    EXPECT_EQ(store->getLastLoginPassword(), "");
    EXPECT_EQ(settingsFile().find("alice"), std::string::npos);
    EXPECT_FALSE(kxMsgMgr::GetInst()->getOpenSocketAlive());
}

TEST_F(LoginRoadTest, AServerThatAnswersNothingTimesOutAndTheClientStaysUsable) {
    testpeer::StalledListener stalled;
    HeadlessPlayer::PointAt(stalled.host(), stalled.port(), stalled.host(), stalled.port());
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return !toasts().empty(); }, 50));
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("UI_Network_ConnectFailed")});
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_TRUE(inStage(GAME_STAGE_LOGIN));

    // The next press of the button, with a server that answers, goes all the way.
    HeadlessPlayer::PointAt(server->Host(), server->LoginPort(), server->Host(), server->GamePort());
    ASSERT_TRUE(frame());  // nothing reopens the login screen: copy the server in as it would
    GameWorldScreensPort::Get()->CloseAllScreens();
    GameStages::GetInst()->OpenScreen("cvLoginLayer");
    player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    ASSERT_TRUE(runUntil([] { return inStage(GAME_STAGE_MAIN_SCENE); })) << ::testing::PrintToString(lines);
}

}  // namespace
