// The login road's requests against a loopback peer: a registration, a
// login, a role list, a role creation, a role login or the first pet whose
// connection closes, or that gets no answer in ten seconds, ends as a failed
// connect does (one log line, the connection closed, no mask, the
// connect-failed text, the login stage); so does one made after the peer
// closed; a refused request is answered and left alone, and a bare success
// for the login is no answer to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "battle/view/TestPet.h"
#include "battle/view/cvBattleSys.h"
#include "base/config/GameStore.h"
#include "core/AnswerWatch.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "flow/GameStage.h"
#include "network/MessageProcessor.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "peer/TestMessageIds.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/kxPlayer.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

class AnswerWatchTest : public GameAtLoginTest {
protected:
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
};

struct Request {
    const char* what;
    int msgCmd;
    const char* name;
    std::function<void()> send;
    int refusal;  // a code the server refuses the request with
    int subCmd = 0;
};

std::vector<Request> requests() {
    return {
        {"registration", PACKET_ID_REGISTER_QUE, "CltRegisterQue", [] { cvLoginSys::doRegister("alice", "secret1"); },
         1002},  // the account name is taken
        {"login", PACKET_ID_ASK_LOGIN_QUE, "CltAskLoginQue", [] { cvLoginSys::doLogin("alice", "secret1", true); },
         1027},  // a wrong password
        {"role list", PACKET_ID_GET_ROLE_QUE, "CltGetRoleQue",
         [] {
             if (cvLoginSys::connectLoginServer()) cvLoginSys::doAcquireCharacterList();
         },
         1013},
        {"role creation", PACKET_ID_CREATE_ROLE, "CltCreateRole",
         [] {
             if (cvLoginSys::connectLoginServer()) cvLoginSys::doCreateCharacter(0, 0, "Hero");
         },
         1102},  // the name is taken
        {"role login", PACKET_ID_ROLE_LOGIN_QUE, "CltRoleLoginQue", [] { cvLoginSys::DoConnectGameServer(); }, 1005},
        {"first pet", PACKET_ID_PET_QUE, "CltPetQue",
         [] {
             if (cvLoginSys::connectLoginServer()) kxMainSys::OnRequestPetBirth(100, 0);
         },
         1201, 1},
    };
}

TEST_F(AnswerWatchTest, ARequestWhoseConnectionClosesEndsInTheConnectFailedText) {
    size_t connections = 0;
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.what);
        log.clear();
        r.send();
        kxLoadingControl::CreateMask();  // as the account form does
        ASSERT_TRUE(peer.waitForConnections(++connections));
        ASSERT_TRUE(peer.waitForFrames(connections));
        EXPECT_EQ(AnswerWatch::Watched(), r.msgCmd);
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
        EXPECT_EQ(AnswerWatch::Watched(), 0);
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(frame());  // the toast goes
    }
}

TEST_F(AnswerWatchTest, ARequestWithoutAnAnswerForTenSecondsEndsInTheConnectFailedText) {
    size_t connections = 0;
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.what);
        log.clear();
        cvLoginSys::m_Quit_start = true;  // a quick start ends with it
        r.send();
        kxLoadingControl::CreateMask();
        ASSERT_TRUE(peer.waitForConnections(++connections));
        ASSERT_TRUE(peer.waitForFrames(connections));
        clock.advanceMilliseconds(AnswerWatch::kAnswerSeconds * 1000 - 1);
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

// A refused request is answered, whichever of the road's requests it is:
// however long the player then waits, the connection stays, the stage
// stays and nothing more is said.
TEST_F(AnswerWatchTest, AnAnsweredRequestIsLeftAlone) {
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.what);
        log.clear();
        cl::CltInfoResult result;
        result.set_msg_cmd(static_cast<uint32_t>(r.msgCmd));
        result.set_result(static_cast<uint32_t>(r.refusal));
        result.set_sub_cmd(static_cast<uint32_t>(r.subCmd));
        peer.answer(static_cast<uint32_t>(r.msgCmd),
                    testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
        r.send();
        const std::string refused = "[ERROR] ERROE CODE[msg_cmd:" + std::to_string(r.msgCmd) +
                                    " result:" + std::to_string(r.refusal) + " sub_cmd:" + std::to_string(r.subCmd) + "]";
        ASSERT_TRUE(framesUntil([&] { return log.contains(refused); })) << refused;
        clock.advanceMilliseconds(60 * 1000);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
        EXPECT_FALSE(log.contains("[ERROR] login: "));
        EXPECT_TRUE(kxMsgMgr::IsServerConect());
        EXPECT_FALSE(toastShown(UiText("UI_Network_ConnectFailed")));
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
        kxUIMgr::CloseAllUI();  // the screens a refusal opens
    }
    EXPECT_EQ(peer.connectionCount(), 1u) << "one connection, never closed";
}

// An answer that came before the close is the answer, even while it still
// waits behind more than a frame's budget of other messages: the close ends
// the wait only once what came before it has been handed on.
TEST_F(AnswerWatchTest, AnAnswerQueuedBeforeTheCloseIsAnAnswerHoweverLongTheQueue) {
    cl::CltInfoResult result;
    result.set_msg_cmd(PACKET_ID_ASK_LOGIN_QUE);
    result.set_result(1027);
    // Three messages of an id nothing handles, one frame's budget each.
    const std::string filler = testpeer::encodeFrame(
        testpeer::kFirstTestMsgCmd, std::string(MessageProcessor::kFrameBudget - MessageProcessor::kMessageOverhead, 'x'));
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
    EXPECT_EQ(AnswerWatch::Watched(), PACKET_ID_ASK_LOGIN_QUE);
    ASSERT_TRUE(framesUntil([] { return MessageProcessor::Queued().messages == 0; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(AnswerWatch::Watched(), 0);
    EXPECT_FALSE(log.contains("[ERROR] login: "));
}

// A success result for the login without its reply is not the login's
// answer: the login goes on waiting, and its time runs out.
TEST_F(AnswerWatchTest, ABareSuccessForTheLoginIsNoAnswer) {
    answerLoginWith(0);
    cvLoginSys::doLogin("alice", "secret1", true);
    kxLoadingControl::CreateMask();
    ASSERT_TRUE(framesUntil([this] { return log.contains("came before its CltAskLoginRep (1021); dropped"); }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(kxMsgMgr::GetInst()->getOpenSocketAlive());
    EXPECT_EQ(AnswerWatch::Watched(), PACKET_ID_ASK_LOGIN_QUE);
    clock.advanceMilliseconds(AnswerWatch::kAnswerSeconds * 1000);
    ASSERT_TRUE(frame());
    EXPECT_EQ(log.count("[ERROR] login: no answer to the CltAskLoginQue (1020) in 10 s; closing the connection"), 1u);
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
}

// The login's answer ends the login's wait and no other: the role list it
// asks for waits ten seconds of its own, behind the mask or not, whatever
// the wall clock says meanwhile.
TEST_F(AnswerWatchTest, EachRequestOfTheRoadWaitsItsOwnTimeOnASteadyClock) {
    cl::CltAskLoginRep accepted;
    accepted.set_clt_id(7);
    accepted.set_clt_state(1);
    accepted.set_svr_time(1000);
    accepted.set_ran_key(5);
    accepted.set_version(1);
    cl::CltInfoResult result;
    result.set_msg_cmd(PACKET_ID_ASK_LOGIN_QUE);
    result.set_result(0);
    peer.answer(PACKET_ID_ASK_LOGIN_QUE, testpeer::encodeFrame(PACKET_ID_ASK_LOGIN_REP, accepted.SerializeAsString()) +
                                             testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
    cvLoginSys::doLogin("alice", "secret1", true);
    kxLoadingControl::CreateMask();
    clock.advanceMilliseconds(6000);
    ASSERT_TRUE(framesUntil([] { return AnswerWatch::Watched() == PACKET_ID_GET_ROLE_QUE; }));
    kxLoadingControl::CreateMask();  // a mask over the road's next request too
    const eng::WallTime asked = clock.now();
    clock.advanceMilliseconds(AnswerWatch::kAnswerSeconds * 1000 - 1);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    clock.set(asked.seconds - 3600);  // the wall clock set back an hour
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    clock.set(asked.seconds + 2 * 3600);  // and forward two
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(log.contains("[ERROR] login: "));
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    clock.advanceMilliseconds(1);
    ASSERT_TRUE(frame());
    EXPECT_EQ(log.count("[ERROR] login: no answer to the CltGetRoleQue (1022) in 10 s; closing the connection"), 1u);
    EXPECT_EQ(log.count("[ERROR] login: "), 1u);
}

// A peer that closes right after answering the role list (an empty one:
// the name screen opens): the name then entered waits on a connection that
// is gone, and ends as a close does.
TEST_F(AnswerWatchTest, ARequestMadeAfterThePeerClosedEndsInTheConnectFailedText) {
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
    ASSERT_TRUE(framesUntil([] { return AnswerWatch::Watched() == 0 && !kxMsgMgr::IsServerConect(); }));
    ASSERT_NE(findScreen("cvInputNameLayer"), nullptr);
    log.clear();
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(frame());  // the name is typed

    cvLoginSys::doCreateCharacter(0, 0, "Hero");
    ASSERT_TRUE(framesUntil([this] { return log.contains("[ERROR] login: "); }, 10));
    EXPECT_EQ(log.count("[ERROR] login: the connection closed before the CltCreateRole (1024) was answered"), 1u);
    EXPECT_TRUE(toastShown(UiText("UI_Network_ConnectFailed")));
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(AnswerWatch::Watched(), 0);
}

}  // namespace

namespace {

// A request behind the loading mask, from the home screen, a screen of its
// own or the battle stage, on a peer that keeps the connection open and
// never answers: after ten seconds the wait ends as the login road's does.
struct MaskedRequest {
    const char* what;
    int stage;
    std::function<void()> send;
    const char* line;  // the one log line
};

void PrintTo(const MaskedRequest& r, std::ostream* out) { *out << r.what; }

// A player connected to a peer that answers nothing unless told, with the
// chapter of a stage battle open.
class MaskedFixture : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
        ASSERT_TRUE(peer.waitForConnections(1));
        recordChapter(10111);
    }
    void toStage(int stage) {
        if (stage == GAME_STAGE_MAIN_BATTLE) {
            // A formation of two pets, so that the battle lasts.
            player->AddPet(MakeTestPet(501, 1001, 1, {2001}));
            player->AddPet(MakeTestPet(502, 1002, 2, {2001}));
            GameWorld* world = GameWorld::GetInst();
            world->setEnterMapId(10111);
            world->setBattleMode(BATTLE_MODE_PVE);
            GameWorld::ChangeToStage(GAME_STAGE_LOADING);
        } else {
            GameWorld::ChangeToStage(stage);
        }
        ASSERT_TRUE(framesUntil([stage] { return GameWorld::IsBeInStage(stage); }, 200));
    }

    eng::testing::ManualClock clock;
    eng::testing::LogCapture log;
    testpeer::GameServerPeer peer;
};

class MaskedRequestWatchTest : public MaskedFixture, public ::testing::WithParamInterface<MaskedRequest> {};

TEST_P(MaskedRequestWatchTest, WithoutAnAnswerForTenSecondsItEndsInTheConnectFailedText) {
    const MaskedRequest& r = GetParam();
    toStage(r.stage);
    log.clear();
    r.send();
    ASSERT_TRUE(kxLoadingControl::IsShown());
    ASSERT_TRUE(peer.waitForFrames(1));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    clock.advanceMilliseconds(AnswerWatch::kAnswerSeconds * 1000 - 1);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(log.contains("no answer to the"));
    EXPECT_TRUE(kxLoadingControl::IsShown());
    EXPECT_TRUE(GameWorld::IsBeInStage(r.stage));
    clock.advanceMilliseconds(1);
    ASSERT_TRUE(frame());
    EXPECT_EQ(log.count(r.line), 1u) << r.line;
    ASSERT_TRUE(peer.waitForDisconnects(1));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(log.count("no answer to the"), 1u);
    EXPECT_FALSE(kxLoadingControl::IsShown());
    EXPECT_TRUE(std::find(toasts().begin(), toasts().end(), UiText("UI_Network_ConnectFailed")) != toasts().end());
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
}

std::vector<MaskedRequest> maskedRequests() {
    const char* battleLine = "[ERROR] network: no answer to the CltBattleQue (1061) in 10 s; closing the connection";
    return {
        {"StageBattleAtHome", GAME_STAGE_MAIN_SCENE, [] { cvBattleSys::RequestBattleStart(10111); }, battleLine},
        {"GiftCode", GAME_STAGE_MAIN_SCENE, [] { kxMainSys::OnRequestKeyGift("GIFT"); },
         "[ERROR] network: no answer to the CltCdKey (1360) in 10 s; closing the connection"},
        {"ArenaMatchListFromItsScreen", GAME_STAGE_MAIN_SCENE,
         [] { kxUIMgr::CreateUI(cvCcbMgr::PathOf("cvPvpLayer"), kxUIMgr::LAYOUT_CENTER); }, battleLine},
        {"BattleReportFromTheBattleStage", GAME_STAGE_MAIN_BATTLE,
         [] {
             cvBattleSys::RequestBattleEnd(10111, 2);
             kxLoadingControl::CreateMask();  // as the battle's last round does
         },
         battleLine},
    };
}

std::string maskedRequestName(const ::testing::TestParamInfo<MaskedRequest>& info) { return info.param.what; }

INSTANTIATE_TEST_SUITE_P(EveryStage, MaskedRequestWatchTest, ::testing::ValuesIn(maskedRequests()),
                         maskedRequestName);

// A masked request whose answer removes the mask, and a chain of masked
// requests each answered after nine seconds: none is given up.
TEST_F(MaskedRequestWatchTest, AnAnsweredMaskedRequestIsLeftAlone) {
    toStage(GAME_STAGE_MAIN_SCENE);
    cl::CltInfoResult result;
    result.set_msg_cmd(PACKET_ID_CD_KEY);
    result.set_result(0);
    result.set_append1(1);
    peer.answer(PACKET_ID_CD_KEY, testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
    kxMainSys::OnRequestKeyGift("GIFT");
    ASSERT_TRUE(framesUntil([] { return !kxLoadingControl::IsShown(); }));
    clock.advanceMilliseconds(60 * 1000);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    // Each request of the chain is answered nine seconds after it left.
    peer.answer(PACKET_ID_CD_KEY, std::string());
    for (int i = 0; i < 3; ++i) {
        kxMainSys::OnRequestKeyGift("MORE");
        ASSERT_TRUE(peer.waitForFrames(static_cast<size_t>(i + 2)));
        clock.advanceMilliseconds(9000);
        ASSERT_TRUE(frame());
        peer.send(testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString()));
        ASSERT_TRUE(framesUntil([] { return !kxLoadingControl::IsShown(); }));
        kxUIMgr::CloseAllUI();  // the reward screen
    }
    clock.advanceMilliseconds(60 * 1000);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(log.contains("no answer to the"));
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
}

}  // namespace

namespace {

// What today's messages that remove the mask do to a masked request's wait:
// nothing. The request waits ten seconds from its own departure, whatever
// came meanwhile: an update of the server's own that removes the mask, a
// result or a reply nobody asked for (dropped), or the answer of another
// masked request, which removes the mask for it.
struct MaskRemover {
    const char* what;
    std::function<void(testpeer::GameServerPeer&)> remove;
};

std::function<void(testpeer::GameServerPeer&)> sends(std::string bytes) {
    return [bytes](testpeer::GameServerPeer& peer) { peer.send(bytes); };
}

struct MaskedWait {
    const char* what;
    int stage;
    std::function<void()> send;
    const char* line;
    MaskRemover remover;
};

void PrintTo(const MaskedWait& w, std::ostream* out) { *out << w.what; }

class MaskedWaitTest : public MaskedFixture, public ::testing::WithParamInterface<MaskedWait> {};

TEST_P(MaskedWaitTest, TheTimeOutComesTenSecondsAfterTheRequestWhateverRemovedTheMask) {
    const MaskedWait& w = GetParam();
    toStage(w.stage);
    log.clear();
    w.send();
    ASSERT_TRUE(kxLoadingControl::IsShown());
    ASSERT_TRUE(peer.waitForFrames(1));
    clock.advanceMilliseconds(5000);
    ASSERT_TRUE(frame());
    w.remover.remove(peer);
    ASSERT_TRUE(peer.flush());
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());
    clock.advanceMilliseconds(AnswerWatch::kAnswerSeconds * 1000 - 5000 - 1);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(log.contains("no answer to the"));
    EXPECT_TRUE(GameWorld::IsBeInStage(w.stage));
    clock.advanceMilliseconds(1);
    ASSERT_TRUE(frame());
    EXPECT_EQ(log.count(w.line), 1u) << w.line;
    EXPECT_EQ(log.count("no answer to the"), 1u);
    ASSERT_TRUE(peer.waitForDisconnects(1));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());
    EXPECT_FALSE(kxLoadingControl::IsShown());
    EXPECT_TRUE(std::find(toasts().begin(), toasts().end(), UiText("UI_Network_ConnectFailed")) != toasts().end());
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
}

std::vector<MaskedWait> maskedWaits() {
    const char* report = "[ERROR] network: no answer to the CltBattleQue (1061) in 10 s; closing the connection";
    const auto sendReport = [] {
        cvBattleSys::RequestBattleEnd(10111, 2);
        kxLoadingControl::CreateMask();  // as the battle's last round does
    };
    cl::CltAttrUpdate gold;
    cl::CltItem* item = gold.add_attr_list();
    item->set_label(cl::RA_GOLD);
    item->set_value(5);
    const std::string goldUpdate = testpeer::encodeFrame(PACKET_ID_ATTR_UPDATE, gold.SerializeAsString());
    const std::vector<MaskRemover> removers = {
        {"GoldUpdate", sends(goldUpdate)},
        {"StraySmeltingSuccess", sends(resultFrame(PACKET_ID_REPOSITORY_QUE, 3, 0))},
        {"StraySoulJadeSmeltingSuccess", sends(resultFrame(PACKET_ID_REPOSITORY_QUE, 4, 0))},
        {"StrayPortraitRefusal", sends(resultFrame(PACKET_ID_ATTR_MODIFY_QUE, 1, 4))},
        {"StrayArenaRefresh", sends(resultFrame(PACKET_ID_BATTLE_QUE, 5, 0))},
        {"StrayRaidPet", sends(resultFrame(PACKET_ID_BATTLE_QUE, 8, 0))},
        {"StrayEmptyRoleList", sends(testpeer::encodeFrame(PACKET_ID_GET_ROLE_REP, std::string()))},
        {"AnotherRequestsAnswer",
         [](testpeer::GameServerPeer& peer) {
             peer.answer(PACKET_ID_PET_QUE, resultFrame(PACKET_ID_PET_QUE, 2, 0));
             kxMainSys::OnRequestPetSkillUP(2001, 501, 0);
         }},
    };
    std::vector<MaskedWait> waits;
    for (const MaskRemover& remover : removers) {
        waits.push_back({remover.what, GAME_STAGE_MAIN_BATTLE, sendReport, report, remover});
    }
    waits.push_back({"DrawThenGoldUpdate", GAME_STAGE_MAIN_SCENE,
                     [] {
                         ASSERT_TRUE(kxMainSys::OnRequestLottery(100));
                         kxLoadingControl::CreateMask();
                     },
                     "[ERROR] network: no answer to the CltLotteryQue (1131) in 10 s; closing the connection",
                     {"GoldUpdate", sends(goldUpdate)}});
    return waits;
}

std::string maskedWaitName(const ::testing::TestParamInfo<MaskedWait>& info) { return info.param.what; }

INSTANTIATE_TEST_SUITE_P(EveryMaskRemover, MaskedWaitTest, ::testing::ValuesIn(maskedWaits()), maskedWaitName);

}  // namespace
