// The login road's requests against a loopback peer: a registration, a
// login, a role list, a role creation, a role login or the first pet whose
// connection closes, or that gets no answer in ten seconds, ends as a failed
// connect does (one log line, the connection closed, no mask, the
// connect-failed text, the login stage); so does one made after the peer
// closed; an answered request is left alone, and a bare success for the
// login is no answer to it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "GameFixture.h"
#include "base/config/GameStore.h"
#include "base/config/SystemConfig.h"
#include "core/LoginAnswerWatch.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "flow/GameStage.h"
#include "network/MessageProcessor.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"

namespace {

class LoginAnswerWatchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());
        GameStore::GetInst()->LoadRMS();
        SystemConfig* config = SystemConfig::GetInstance();
        config->setLoginIp(peer.host());
        config->setLoginPort(peer.port());
        config->setIp(peer.host());
        config->setPort(peer.port());
        cvLoginSys::mCurrentSelectedSever = 1;
    }
    // The peer answers every login with a generic result of `code` alone.
    void answerLoginWith(int code) {
        cl::CltInfoResult result;
        result.set_msg_cmd(PACKET_ID_ASK_LOGIN_QUE);
        result.set_result(static_cast<uint32_t>(code));
        peer.answer(PACKET_ID_ASK_LOGIN_QUE, testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
    }
    bool toastShown(const std::string& text) {
        for (const std::string& t : toasts()) {
            if (t == text) return true;
        }
        return false;
    }

    eng::testing::ManualClock clock;
    eng::testing::LogCapture log;
    testpeer::GameServerPeer peer;
};

struct Request {
    const char* what;
    int msgCmd;
    const char* name;
    std::function<void()> send;
};

std::vector<Request> requests() {
    return {
        {"registration", PACKET_ID_REGISTER_QUE, "CltRegisterQue", [] { cvLoginSys::doRegister("alice", "secret1"); }},
        {"login", PACKET_ID_ASK_LOGIN_QUE, "CltAskLoginQue", [] { cvLoginSys::doLogin("alice", "secret1", true); }},
        {"role list", PACKET_ID_GET_ROLE_QUE, "CltGetRoleQue",
         [] {
             if (cvLoginSys::connectLoginServer()) cvLoginSys::doAcquireCharacterList();
         }},
        {"role creation", PACKET_ID_CREATE_ROLE, "CltCreateRole",
         [] {
             if (cvLoginSys::connectLoginServer()) cvLoginSys::doCreateCharacter(0, 0, "Hero");
         }},
        {"role login", PACKET_ID_ROLE_LOGIN_QUE, "CltRoleLoginQue", [] { cvLoginSys::DoConnectGameServer(); }},
        {"first pet", PACKET_ID_PET_QUE, "CltPetQue",
         [] {
             if (cvLoginSys::connectLoginServer()) kxMainSys::OnRequestPetBirth(100, 0);
         }},
    };
}

TEST_F(LoginAnswerWatchTest, ARequestWhoseConnectionClosesEndsInTheConnectFailedText) {
    size_t connections = 0;
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.what);
        log.clear();
        r.send();
        kxLoadingControl::CreateMask();  // as the account form does
        ASSERT_TRUE(peer.waitForConnections(++connections));
        ASSERT_TRUE(peer.waitForFrames(connections));
        EXPECT_EQ(LoginAnswerWatch::Watched(), r.msgCmd);
        peer.closeConnection();
        const std::string line =
            std::string("[ERROR] login: the connection closed before the ") + r.name + " (" + std::to_string(r.msgCmd) +
            ") was answered";
        ASSERT_TRUE(framesUntil([&] { return log.contains(line); })) << line;
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());
        EXPECT_EQ(log.count("[ERROR] login: "), 1u);
        EXPECT_TRUE(toastShown(UiText("UI_Network_ConnectFailed")));
        EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
        EXPECT_EQ(LoginAnswerWatch::Watched(), 0);
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(frame());  // the toast goes
    }
}

TEST_F(LoginAnswerWatchTest, ARequestWithoutAnAnswerForTenSecondsEndsInTheConnectFailedText) {
    size_t connections = 0;
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.what);
        log.clear();
        cvLoginSys::m_Quit_start = true;  // a quick start ends with it
        r.send();
        kxLoadingControl::CreateMask();
        ASSERT_TRUE(peer.waitForConnections(++connections));
        ASSERT_TRUE(peer.waitForFrames(connections));
        clock.advanceMilliseconds(LoginAnswerWatch::kAnswerSeconds * 1000 - 1);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
        EXPECT_FALSE(log.contains("[ERROR] login: "));
        EXPECT_TRUE(kxMsgMgr::IsServerConect());
        clock.advanceMilliseconds(1);
        ASSERT_TRUE(frame());
        EXPECT_EQ(log.count(std::string("[ERROR] login: no answer to the ") + r.name + " (" +
                            std::to_string(r.msgCmd) + ") in 10 s; closing the connection"),
                  1u);
        ASSERT_TRUE(peer.waitForDisconnects(connections));
        EXPECT_TRUE(framesUntil([] { return !kxMsgMgr::IsServerConect(); }));
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());
        EXPECT_EQ(log.count("[ERROR] login: "), 1u);
        EXPECT_TRUE(toastShown(UiText("UI_Network_ConnectFailed")));
        EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
        EXPECT_FALSE(cvLoginSys::m_Quit_start);
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(frame());
    }
}

// A refused login is answered: however long the player then waits, the
// connection stays and nothing more is said.
TEST_F(LoginAnswerWatchTest, AnAnsweredRequestIsLeftAlone) {
    answerLoginWith(1027);
    cvLoginSys::doLogin("alice", "secret1", true);
    ASSERT_TRUE(framesUntil([] { return LoginAnswerWatch::Watched() == 0; }));
    clock.advanceMilliseconds(60 * 1000);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(log.contains("[ERROR] login: "));
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    EXPECT_FALSE(toastShown(UiText("UI_Network_ConnectFailed")));
}

// An answer that came before the close is the answer, even while it still
// waits behind more than a frame's budget of other messages: the close ends
// the wait only once what came before it has been handed on.
TEST_F(LoginAnswerWatchTest, AnAnswerQueuedBeforeTheCloseIsAnAnswerHoweverLongTheQueue) {
    cl::CltInfoResult result;
    result.set_msg_cmd(PACKET_ID_ASK_LOGIN_QUE);
    result.set_result(1027);
    // Three messages of an id nothing handles, one frame's budget each.
    const std::string filler = testpeer::encodeFrame(
        1355, std::string(MessageProcessor::kFrameBudget - MessageProcessor::kMessageOverhead, 'x'));
    peer.answer(PACKET_ID_ASK_LOGIN_QUE,
                filler + filler + filler + testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
    cvLoginSys::doLogin("alice", "secret1", true);
    kxLoadingControl::CreateMask();
    ASSERT_TRUE(peer.waitForFrames(1));
    ASSERT_TRUE(peer.flush());
    peer.closeConnection();
    // The client reads all of it, then the close; no frame runs meanwhile.
    for (int i = 0; i < 5000 && kxMsgMgr::IsServerConect(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(kxMsgMgr::IsServerConect());
    ASSERT_EQ(MessageProcessor::Queued().messages, 4u);
    EXPECT_EQ(LoginAnswerWatch::Watched(), PACKET_ID_ASK_LOGIN_QUE);
    ASSERT_TRUE(framesUntil([] { return MessageProcessor::Queued().messages == 0; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(LoginAnswerWatch::Watched(), 0);
    EXPECT_FALSE(log.contains("[ERROR] login: "));
}

// A success result for the login without its reply is not the login's
// answer: the login goes on waiting, and its time runs out.
TEST_F(LoginAnswerWatchTest, ABareSuccessForTheLoginIsNoAnswer) {
    answerLoginWith(0);
    cvLoginSys::doLogin("alice", "secret1", true);
    kxLoadingControl::CreateMask();
    ASSERT_TRUE(framesUntil([] { return kxMsgMgr::GetInst()->getOpenSocketAlive(); }));  // the result came
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(LoginAnswerWatch::Watched(), PACKET_ID_ASK_LOGIN_QUE);
    clock.advanceMilliseconds(LoginAnswerWatch::kAnswerSeconds * 1000);
    ASSERT_TRUE(frame());
    EXPECT_EQ(log.count("[ERROR] login: no answer to the CltAskLoginQue (1020) in 10 s; closing the connection"), 1u);
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
}

// A peer that closes right after answering the role list (an empty one:
// the name screen opens): the name then entered waits on a connection that
// is gone, and ends as a close does.
TEST_F(LoginAnswerWatchTest, ARequestMadeAfterThePeerClosedEndsInTheConnectFailedText) {
    cl::CltGetRoleRep roles;
    cl::CltInfoResult result;
    result.set_msg_cmd(PACKET_ID_GET_ROLE_QUE);
    result.set_result(0);
    peer.answer(PACKET_ID_GET_ROLE_QUE, testpeer::encodeFrame(PACKET_ID_GET_ROLE_REP, roles.SerializeAsString()) +
                                            testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
    ASSERT_TRUE(cvLoginSys::connectLoginServer());
    cvLoginSys::doAcquireCharacterList();
    ASSERT_TRUE(peer.waitForFrames(1));
    ASSERT_TRUE(peer.flush());
    peer.closeConnection();
    ASSERT_TRUE(framesUntil([] { return LoginAnswerWatch::Watched() == 0 && !kxMsgMgr::IsServerConect(); }));
    ASSERT_NE(findScreen("cvInputNameLayer"), nullptr);
    log.clear();
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(frame());  // the name is typed

    cvLoginSys::doCreateCharacter(0, 0, "Hero");
    ASSERT_TRUE(framesUntil([this] { return log.contains("[ERROR] login: "); }, 10));
    EXPECT_EQ(log.count("[ERROR] login: the connection closed before the CltCreateRole (1024) was answered"), 1u);
    EXPECT_TRUE(toastShown(UiText("UI_Network_ConnectFailed")));
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(LoginAnswerWatch::Watched(), 0);
}

}  // namespace
