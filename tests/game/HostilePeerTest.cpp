// A server that floods the running game, on a real peer on 127.0.0.1: a
// burst of 200 000 failure results is handled in a few frames, with a few
// toasts on screen however many arrive, while the frames and the heartbeat
// go on; a stream the game does not take off its receive queue fills the
// queue to its bound, and then the connection closes and the game goes back
// to the login stage. Battle results nobody asked for: a loot with no
// battle report waiting opens no result screen, however many come, and a
// second report's loot while the result screen is open refreshes it; a
// result that would start a battle starts none unless the client's own
// request waits for it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/cvSuccessLayer.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/testing/LogCapture.h"
#include "flow/GameStage.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageProcessor.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "peer/TestMessageIds.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/home/cvPlayerLevelUpTipsLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

class HostilePeerTest : public GameWithPlayerTest {
protected:
    void TearDown() override {
        kxMsgMgr::SetTrafficWatcher(nullptr);
        MessageProcessor::SetLimit(0);
        GameWithPlayerTest::TearDown();
    }
    void connect() {
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
        ASSERT_TRUE(peer.waitForConnections(1));
    }
    size_t heartbeats() const {
        size_t count = 0;
        for (const testpeer::Frame& f : peer.frames()) count += f.msgCmd == PACKET_ID_HEARTBEAT ? 1 : 0;
        return count;
    }

    void toMainScene() {
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
        ASSERT_TRUE(frame());
        ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    }
    // The victory and defeat screens open on the UI layer.
    static size_t resultScreens() {
        size_t open = 0;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            open += dynamic_cast<cvSuccessLayer*>(child) || dynamic_cast<cvPlanishLayer*>(child) ? 1 : 0;
        }
        return open;
    }
    static std::string lootFrame(uint32_t exp, int pets) {
        cl::CltBattleLoot loot;
        loot.set_gold(100);
        loot.set_exp(exp);
        loot.set_anima(5);
        for (int i = 0; i < pets; ++i) {
            cl::CltItem* pet = loot.add_pets();
            pet->set_label(1002);
            pet->set_value(1);
        }
        return testpeer::encodeFrame(PACKET_ID_BATTLE_REP, loot.SerializeAsString());
    }
    static std::string resultFrame(int msgCmd, int result, int subCmd, int append1 = 0) {
        cl::CltInfoResult info;
        info.set_msg_cmd(static_cast<uint32_t>(msgCmd));
        info.set_result(static_cast<uint32_t>(result));
        info.set_sub_cmd(static_cast<uint32_t>(subCmd));
        if (append1 != 0) info.set_append1(static_cast<uint32_t>(append1));
        return testpeer::encodeFrame(PACKET_ID_INFO_RESULT, info.SerializeAsString());
    }
    // An arena challenge with one opponent pet, or with none.
    static std::string challengeFrame(bool opponents = true) {
        cl::CltChallenge challenge;
        challenge.set_rand_key(77);
        if (opponents) {
            cl::CltPet* pet = challenge.add_pet_list();
            pet->set_role_id(900);
            pet->set_pet_id(9001);
            pet->set_sys_id(1002);
        }
        return testpeer::encodeFrame(PACKET_ID_CHALLENGE, challenge.SerializeAsString());
    }

    eng::testing::LogCapture log;  // 200 000 error lines stay out of the test's output
    testpeer::GameServerPeer peer;
};

TEST_F(HostilePeerTest, ABurstOfFailureResultsIsHandledInAFewFramesWithAFewToasts) {
    constexpr int kResults = 200000;
    // Frames are bounded, not timed: each gives the network a millisecond.
    constexpr int kMostFrames = 3000;
    connect();
    kxMsgMgr::OnOpenSocketAlive(true);
    kxMsgMgr::GetInst()->setSockAliveTime(100);  // a heartbeat every fifth frame
    int handled = 0;
    kxMsgMgr::SetTrafficWatcher([&handled](bool outgoing, int msgCmd, const void*, int) {
        if (!outgoing && msgCmd == PACKET_ID_INFO_RESULT) ++handled;
    });
    // Most are the result of an unknown request with code 1 (body 08 f9 07 10
    // 01); every eighth has a code of its own, so that a frame has several texts.
    const int codes[] = {2, 3, 4, 10, 101, 102, 103};
    std::string burst;
    for (int i = 0; i < kResults; ++i) {
        cl::CltInfoResult result;
        result.set_msg_cmd(1017);
        result.set_result(static_cast<uint32_t>(i % 8 == 7 ? codes[(i / 8) % 7] : 1));
        burst += testpeer::encodeFrame(PACKET_ID_INFO_RESULT, result.SerializeAsString());
    }
    ASSERT_EQ(burst.substr(16, 5), std::string("\x08\xf9\x07\x10\x01", 5));
    // Each answers a request the client sent: the texts of results nobody
    // waits for are never shown.
    for (int i = 0; i < kResults; ++i) AwaitedAnswers::Sent(1017, 0);
    peer.send(burst);

    int frames = 0;
    size_t mostToasts = 0;
    size_t mostChildren = 0;
    while (handled < kResults && frames < kMostFrames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(frame());
        ++frames;
        mostToasts = std::max(mostToasts, toasts().size());
        mostChildren = std::max<size_t>(mostChildren, kxUIMgr::GetUILayer()->getChildrenCount());
    }
    EXPECT_EQ(handled, kResults) << "after " << frames << " frames";
    EXPECT_EQ(log.count("ERROE CODE[msg_cmd:1017 result:"), static_cast<size_t>(kResults));
    // A toast lasts a second (46 frames); a frame starts at most four.
    const size_t toastsAtMost = 46 * kxUIMgr::kMaxToastsPerFrame;
    EXPECT_GT(mostToasts, 1u);
    EXPECT_LE(mostToasts, toastsAtMost);
    EXPECT_LE(mostChildren, toastsAtMost + 10);
    // The frames went on: a second later the toasts are gone, and the
    // heartbeat has left every fifth frame meanwhile.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(frame());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(kxMsgMgr::IsServerConect());
    ASSERT_TRUE(peer.waitForFrames(static_cast<size_t>((frames + 50) / 5 - 1)));
    EXPECT_GE(heartbeats(), static_cast<size_t>((frames + 50) / 5 - 1));
}

TEST_F(HostilePeerTest, AFloodFillsTheReceiveQueueToItsBoundThenTheConnectionClosesAndTheGameLogsIn) {
    constexpr size_t kLimit = 1 << 20;
    constexpr size_t kBody = 1024;
    MessageProcessor::SetLimit(kLimit);
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    connect();
    // Four times the bound of 1 KiB frames of an id nothing handles, while
    // no frame runs to take them off the queue.
    const std::string frameBytes = testpeer::encodeFrame(testpeer::kFirstTestMsgCmd, std::string(kBody, 'x'));
    std::string flood;
    for (size_t sent = 0; sent < 4 * kLimit; sent += frameBytes.size()) flood += frameBytes;
    peer.send(flood);
    ASSERT_TRUE(peer.waitForDisconnects(1));
    const MessageProcessor::Held held = MessageProcessor::Queued();
    EXPECT_LE(held.bytes, kLimit);
    EXPECT_GT(held.bytes, kLimit - (kBody + MessageProcessor::kMessageOverhead));
    EXPECT_EQ(held.bytes, held.messages * (kBody + MessageProcessor::kMessageOverhead));
    EXPECT_EQ(log.count("the receive queue is full"), 1u);
    EXPECT_TRUE(log.contains("closing the connection"));
    // The peer may see the close before the main thread hears of it: frames
    // run (bounded, each giving the network a millisecond) until the close
    // notice has sent the game back to the login stage.
    constexpr int kMostFrames = 3000;
    int frames = 0;
    while (!GameWorld::IsBeInStage(GAME_STAGE_LOGIN) && frames < kMostFrames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(frame());
        ++frames;
    }
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN)) << "after " << frames << " frames";
    EXPECT_FALSE(kxMsgMgr::IsServerConect());
    EXPECT_EQ(MessageProcessor::Queued().messages, 0u);
}

TEST_F(HostilePeerTest, LootWithNoBattleReportWaitingOpensNoResultScreenHoweverManyCome) {
    constexpr int kLoots = 2000;
    toMainScene();
    connect();
    for (int stars : {2, 0}) {  // after a won battle, and after a lost one
        SCOPED_TRACE(stars);
        log.clear();
        cvBattleSys::mResult.stars = stars;
        std::string loots;
        for (int i = 0; i < kLoots; ++i) loots += lootFrame(40, 1);
        peer.send(loots);
        ASSERT_TRUE(framesUntil([&] { return log.count("no such request waits for it") == kLoots; }, 3000))
            << log.count("no such request waits for it");
        EXPECT_EQ(resultScreens(), 0u);
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    }
}

TEST_F(HostilePeerTest, ASecondLootRefreshesTheOpenResultScreenAndOpensNoOther) {
    toMainScene();
    connect();
    cvBattleSys::mResult.stars = 2;
    cvBattleSys::RequestBattleEnd(10111, 2);  // the report the loot answers
    ASSERT_TRUE(peer.waitForFrames(1));
    peer.send(lootFrame(40, 2));
    ASSERT_TRUE(framesUntil([] { return resultScreens() == 1; }));
    cvSuccessLayer* victory = kxUIMgr::FindUI<cvSuccessLayer>();
    ASSERT_NE(victory, nullptr);
    const size_t stars = victory->mNodeStarAni->getChildrenCount();
    EXPECT_EQ(victory->mNodeRewardPet->getChildrenCount(), 2u);
    // A second report's loot refreshes the open screen; the loot nobody
    // asked for after it is dropped.
    cvBattleSys::RequestBattleEnd(10111, 2);
    ASSERT_TRUE(peer.waitForFrames(2));
    std::string more;
    for (int i = 0; i < 50; ++i) more += lootFrame(41 + static_cast<uint32_t>(i), 1);
    peer.send(more);
    ASSERT_TRUE(framesUntil([&] { return log.count("no such request waits for it") == 49; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(victory->mTextExp->getString(), "41");
    EXPECT_EQ(resultScreens(), 1u);
    EXPECT_EQ(kxUIMgr::FindUI<cvSuccessLayer>(), victory);
    EXPECT_EQ(victory->mNodeStarAni->getChildrenCount(), stars) << "the stars shown once";
    EXPECT_EQ(victory->mNodeRewardPet->getChildrenCount(), 1u) << "the second loot's pets";
}

// A result that would start a battle, with and without the client's own
// request waiting for it, at the login screen and on the home screen.
struct StartRow {
    const char* what;
    int stage;                          // where the result comes
    std::function<void()> request;      // the client's own request, or none
    std::string frames;                 // what the server sends
    bool starts;                        // whether the battle is entered
    size_t requests = 1;                // how many requests `request` sends
};

TEST_F(HostilePeerTest, ABattleStartsOnlyAsTheAnswerToTheClientsOwnRequest) {
    recordChapter(10111);
    const std::vector<StartRow> rows = {
        {"stage battle at the login screen", GAME_STAGE_LOGIN, nullptr, resultFrame(1061, 0, 1), false},
        {"star sky at the login screen", GAME_STAGE_LOGIN, nullptr, resultFrame(1061, 0, 10), false},
        {"raid at the login screen", GAME_STAGE_LOGIN, nullptr, resultFrame(1061, 0, 7, 1), false},
        {"arena at the login screen", GAME_STAGE_LOGIN, nullptr, challengeFrame() + resultFrame(1061, 0, 4), false},
        {"stage battle at home", GAME_STAGE_MAIN_SCENE, nullptr, resultFrame(1061, 0, 1), false},
        {"star sky at home", GAME_STAGE_MAIN_SCENE, nullptr, resultFrame(1061, 0, 10), false},
        {"raid at home", GAME_STAGE_MAIN_SCENE, nullptr, resultFrame(1061, 0, 7, 1), false},
        {"arena at home", GAME_STAGE_MAIN_SCENE, nullptr, challengeFrame() + resultFrame(1061, 0, 4), false},
        {"star sky answering a stage battle", GAME_STAGE_MAIN_SCENE, [] { cvBattleSys::RequestBattleStart(10111); },
         resultFrame(1061, 0, 10), false},
        {"stage battle asked for", GAME_STAGE_MAIN_SCENE, [] { cvBattleSys::RequestBattleStart(10111); },
         resultFrame(1061, 0, 1), true},
        {"star sky asked for", GAME_STAGE_MAIN_SCENE, [] { cvBattleSys::StartStarrySkyBattle(3); },
         resultFrame(1061, 0, 10), true},
        {"raid asked for", GAME_STAGE_MAIN_SCENE,
         [] {
             GameWorld::GetInst()->setBattleMode(BATTLE_MODE_LC);
             cvBattleSys::OnRequestBattleLC(5);
         },
         resultFrame(1061, 0, 7, 1), true},
        {"arena asked for", GAME_STAGE_MAIN_SCENE, [] { cvBattleSys::OnRequestBattlePK(900); },
         challengeFrame() + resultFrame(1061, 0, 4), true},
        // Challenges need no mask: a second may leave before the first's answer.
        {"the second of two arena challenges", GAME_STAGE_MAIN_SCENE,
         [] {
             cvBattleSys::OnRequestBattlePK(900);
             cvBattleSys::OnRequestBattlePK(901);
         },
         challengeFrame(false) + resultFrame(1061, 0, 4) + challengeFrame() + resultFrame(1061, 0, 4), true, 2},
        {"a refused stage battle, then a stray start", GAME_STAGE_MAIN_SCENE,
         [] { cvBattleSys::RequestBattleStart(10111); }, resultFrame(1061, 7, 1) + resultFrame(1061, 0, 1), false},
    };
    connect();
    size_t sent = 0;
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.what);
        GameWorld::ChangeToStage(row.stage);
        ASSERT_TRUE(frame());
        ASSERT_TRUE(GameWorld::IsBeInStage(row.stage));
        log.clear();
        if (row.request) {
            row.request();
            sent += row.requests;
            ASSERT_TRUE(peer.waitForFrames(sent));
        }
        peer.send(row.frames);
        ASSERT_TRUE(framesUntil([&] {
            const int stage = GameWorld::GetInst()->GetCurrentStage();
            return stage == GAME_STAGE_LOADING || stage == GAME_STAGE_MAIN_BATTLE ||
                   log.contains("no such request waits for it");
        }));
        const int stage = GameWorld::GetInst()->GetCurrentStage();
        EXPECT_EQ(stage == GAME_STAGE_LOADING || stage == GAME_STAGE_MAIN_BATTLE, row.starts) << stage;
        EXPECT_EQ(log.contains("no such request waits for it"), !row.starts);
        if (!row.starts) {
            for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
            EXPECT_TRUE(GameWorld::IsBeInStage(row.stage));
        }
        kxUIMgr::CloseAllUI();  // the mask of a request, the note of an arena without opponents
    }
}

// An attribute update that raises the level opens the home screen's
// level-up once, however many level items it holds; more updates while it
// is open show their level on it instead of opening another.
TEST_F(HostilePeerTest, AnUpdateThatRaisesTheLevelOpensTheLevelUpOnce) {
    toMainScene();
    connect();
    player->setLevel(5);
    const auto levelUps = [] {
        size_t open = 0;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            open += dynamic_cast<cvPlayerLevelUpTipsLayer*>(child) ? 1 : 0;
        }
        return open;
    };
    const auto update = [](int first, int items) {
        cl::CltAttrUpdate levels;
        for (int i = 0; i < items; ++i) {
            cl::CltItem* item = levels.add_attr_list();
            item->set_label(cl::RA_LEVEL);
            item->set_value(static_cast<uint32_t>(first + i));
        }
        return testpeer::encodeFrame(PACKET_ID_ATTR_UPDATE, levels.SerializeAsString());
    };
    peer.send(update(6, 20000));
    ASSERT_TRUE(framesUntil([&] { return player->getLevel() == 20005; }));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame(0.5f));  // the guide's wait before the screen
    EXPECT_EQ(levelUps(), 1u);
    std::string more;
    for (int i = 0; i < 20; ++i) more += update(20006 + i, 1);
    peer.send(more);
    ASSERT_TRUE(framesUntil([&] { return player->getLevel() == 20025; }));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame(0.5f));
    EXPECT_EQ(levelUps(), 1u);
}

// Two answers asked for, the second coming while the screen the first
// opened is open: it shows itself on that screen, and no second one opens.
TEST_F(HostilePeerTest, ASecondAnswerShowsItselfOnTheScreenTheFirstOpened) {
    toMainScene();
    connect();
    const auto open = [] {
        size_t gifts = 0, defeats = 0;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            gifts += dynamic_cast<cvRewardTipLayer*>(child) ? 1 : 0;
            defeats += dynamic_cast<cvPlanishLayer*>(child) ? 1 : 0;
        }
        return std::make_pair(gifts, defeats);
    };
    kxMainSys::OnRequestKeyGift("ONE");
    kxMainSys::OnRequestKeyGift("TWO");
    ASSERT_TRUE(peer.waitForFrames(2));
    peer.send(resultFrame(PACKET_ID_CD_KEY, 0, 0, 1) + resultFrame(PACKET_ID_CD_KEY, 0, 0, 2));
    ASSERT_TRUE(framesUntil([&] { return log.count("[WARN]") > 0 || open().first > 0; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(open(), std::make_pair(size_t{1}, size_t{0}));
    kxUIMgr::CloseAllUI();

    // A lost star-sky battle: its reward (no star coin) and its result both
    // show the defeat, on one screen.
    cvBattleSys::mResult.stars = 0;
    cvBattleSys::EndStarrySkyBattle(0, 0);
    ASSERT_TRUE(peer.waitForFrames(3));
    cl::CltStarChapterBonus lost;
    lost.set_star_coin(0);
    lost.set_glory_star_coin(0);
    peer.send(testpeer::encodeFrame(PACKET_ID_Starry_sky_REP, lost.SerializeAsString()) +
              resultFrame(PACKET_ID_BATTLE_QUE, 0, 11));
    ASSERT_TRUE(framesUntil([&] { return !kxLoadingControl::IsShown(); }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(open(), std::make_pair(size_t{0}, size_t{1}));
    EXPECT_FALSE(log.contains("[WARN] network: "));
}

TEST_F(HostilePeerTest, TheReceiveQueuesBoundIsASettingWithAGenerousDefault) {
    EXPECT_EQ(MessageProcessor::GetLimit(), MessageProcessor::kDefaultLimit);
    EXPECT_GE(MessageProcessor::kDefaultLimit, size_t{16} * 4 * 1024 * 1024);  // sixteen of the longest frames
    MessageProcessor::SetLimit(4096);
    EXPECT_EQ(MessageProcessor::GetLimit(), 4096u);
    MessageProcessor::SetLimit(0);
    EXPECT_EQ(MessageProcessor::GetLimit(), MessageProcessor::kDefaultLimit);
}

}  // namespace
