// The client's requests waiting for their answers: a request built and sent
// counts itself by its id and sub_cmd; its result ends one wait of its kind,
// a reply of its own comes once per waiting request, and what nobody waits
// for counts for nothing. Some waits are watched, each timed from its own
// departure on the steady clock.
#include <gtest/gtest.h>

#include "engine/SteadyClock.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/ScopedPort.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/ScreenReplyPort.h"

namespace {

class AwaitedAnswersTest : public ::testing::Test {
protected:
    void SetUp() override { AwaitedAnswers::ForgetAll(); }
    void TearDown() override { AwaitedAnswers::ForgetAll(); }
    eng::testing::ManualClock clock;
};

TEST_F(AwaitedAnswersTest, AResultEndsOneWaitOfItsKindAndNoOther) {
    AwaitedAnswers::Sent(1061, 1);
    AwaitedAnswers::Sent(1061, 1);
    AwaitedAnswers::Sent(1040, 4);
    EXPECT_EQ(AwaitedAnswers::Outstanding(), 3);
    EXPECT_FALSE(AwaitedAnswers::Result(1061, 10)) << "another operation of the same request";
    EXPECT_FALSE(AwaitedAnswers::Result(1360, 0));
    EXPECT_TRUE(AwaitedAnswers::Result(1061, 1));
    EXPECT_TRUE(AwaitedAnswers::Result(1061, 1));
    EXPECT_FALSE(AwaitedAnswers::Result(1061, 1)) << "two requests, two answers";
    EXPECT_EQ(AwaitedAnswers::Outstanding(), 1);
    AwaitedAnswers::Sent(1061, 2);
    AwaitedAnswers::Forget(1061);
    EXPECT_FALSE(AwaitedAnswers::Result(1061, 2));
    EXPECT_TRUE(AwaitedAnswers::Result(1040, 4)) << "other requests keep waiting";
    AwaitedAnswers::Sent(1040, 4);
    AwaitedAnswers::ForgetAll();
    EXPECT_EQ(AwaitedAnswers::Outstanding(), 0);
    EXPECT_FALSE(AwaitedAnswers::Result(1040, 4));
}

TEST_F(AwaitedAnswersTest, AReplyComesOncePerWaitingRequestBeforeItsResult) {
    EXPECT_FALSE(AwaitedAnswers::Reply(1062, 1061, 2));
    AwaitedAnswers::Sent(1061, 2);
    AwaitedAnswers::Sent(1061, 2);
    EXPECT_TRUE(AwaitedAnswers::Reply(1062, 1061, 2));
    EXPECT_TRUE(AwaitedAnswers::Reply(1062, 1061, 2));
    EXPECT_FALSE(AwaitedAnswers::Reply(1062, 1061, 2));
    EXPECT_TRUE(AwaitedAnswers::Reply(1322, 1061, 2)) << "each reply of its own counts apart";
    // The first result ends the first request, with the reply it had.
    EXPECT_TRUE(AwaitedAnswers::Result(1061, 2));
    EXPECT_FALSE(AwaitedAnswers::Reply(1062, 1061, 2)) << "the second request had its reply";
    AwaitedAnswers::Sent(1061, 2);
    EXPECT_TRUE(AwaitedAnswers::Reply(1062, 1061, 2));
}

TEST_F(AwaitedAnswersTest, APacketKnowsTheKindOfItsRequest) {
    Packet pet;
    ASSERT_TRUE(MessageBuilder::CreatePetLevelUpRequest(&pet, 7, 1));
    EXPECT_EQ(pet.GetMsgCmd(), PACKET_ID_PET_QUE);
    EXPECT_EQ(pet.GetSubCmd(), 4);
    Packet battle;
    ASSERT_TRUE(MessageBuilder::OnRequestBattle(&battle, 10111));
    EXPECT_EQ(battle.GetSubCmd(), 1);
    Packet gift;
    ASSERT_TRUE(MessageBuilder::CreateKeyGiftRequest(&gift, "CODE"));
    EXPECT_EQ(gift.GetMsgCmd(), PACKET_ID_CD_KEY);
    EXPECT_EQ(gift.GetSubCmd(), 0) << "a request without a sub_cmd";
    Packet heartbeat;
    ASSERT_TRUE(heartbeat.SerializeMessage(nullptr, PACKET_ID_HEARTBEAT));
    EXPECT_EQ(heartbeat.GetSubCmd(), 0);
    AwaitedAnswers::Sent(PACKET_ID_HEARTBEAT, 0);
    EXPECT_EQ(AwaitedAnswers::Outstanding(), 0) << "the heartbeat expects no answer";
}

// What a stray server number may hold: a sub_cmd of 0xFFFFFFFF reads as -1,
// the number that stands for any sub_cmd in the reply rows; a result naming
// it answers no request.
TEST_F(AwaitedAnswersTest, AResultNamesOneSubCmdExactly) {
    AwaitedAnswers::Sent(1131, 1);
    EXPECT_FALSE(AwaitedAnswers::Waits(1131, AwaitedAnswers::kAnySubCmd));
    EXPECT_FALSE(AwaitedAnswers::Result(1131, AwaitedAnswers::kAnySubCmd));
    EXPECT_TRUE(AwaitedAnswers::Reply(1132, 1131, AwaitedAnswers::kAnySubCmd)) << "a reply's row may name any";
    EXPECT_TRUE(AwaitedAnswers::HadReply(1132, 1131, 1));
    EXPECT_TRUE(AwaitedAnswers::Result(1131, 1));
}

// The loading mask as the client's waits see it.
class TestMask : public ScreenReplyPort {
public:
    bool MaskShown() override { return shown; }
    bool shown = false;
};

class WatchedWaitsTest : public AwaitedAnswersTest {
protected:
    void SetUp() override {
        AwaitedAnswersTest::SetUp();
        GameWorld::DeleteInst();
    }
    void TearDown() override {
        GameWorld::DeleteInst();
        AwaitedAnswersTest::TearDown();
    }
    static constexpr long long kWait = 10000;
    // The wait that ended at `now`, if any.
    static bool ended(AwaitedAnswers::Ended* out = nullptr) {
        AwaitedAnswers::Ended e;
        const bool any = AwaitedAnswers::TakeEnded(eng::SteadyClock::milliseconds(), kWait, &e);
        if (out) *out = e;
        return any;
    }
    static void changeStage(int stage) {
        GameWorld::ChangeToStage(stage);
        GameWorld::GetInst()->Update(0.0f);
    }
    TestMask mask;
    eng::testing::ScopedPort<ScreenReplyPort> maskPort{&mask};
};

// A request counts from the moment it left, on a clock that a player or
// the network cannot set: the wall clock set back or forward neither ends
// nor lengthens its wait.
TEST_F(WatchedWaitsTest, AWaitLastsTenSecondsOfTimePassingWhateverTheWallClockSays) {
    AwaitedAnswers::Sent(1020, 0);
    AwaitedAnswers::WatchRoad(1020);
    mask.shown = true;
    AwaitedAnswers::Sent(1360, 0);  // and one behind the mask
    ASSERT_TRUE(AwaitedAnswers::Watching());
    const eng::WallTime start = clock.now();
    for (long long jump : {-1LL, -3600LL * 1000, 3600LL * 1000, 48LL * 3600 * 1000}) {
        clock.set(start.seconds + jump / 1000, 0);
        EXPECT_FALSE(ended()) << "the wall clock moved by " << jump << " ms";
    }
    clock.set(start.seconds);
    clock.advanceMilliseconds(kWait - 1);
    clock.set(start.seconds - 3600);
    EXPECT_FALSE(ended());
    clock.advanceMilliseconds(1);
    AwaitedAnswers::Ended e;
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1020);
    EXPECT_TRUE(e.road);
    EXPECT_FALSE(e.closed);
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1360);
    EXPECT_FALSE(e.road);
    EXPECT_FALSE(AwaitedAnswers::Watching()) << "once ended it is no longer waited for";
    EXPECT_EQ(AwaitedAnswers::Outstanding(), 0);
}

// Which requests the watch times, and each from its own departure.
TEST_F(WatchedWaitsTest, TheMaskWatchesTheRequestsSentBehindItOrInTheFrameItRises) {
    AwaitedAnswers::Pumped();
    AwaitedAnswers::Sent(1032, 3);  // a frame earlier, no mask: not watched
    AwaitedAnswers::Pumped();
    AwaitedAnswers::Sent(1061, 1);
    AwaitedAnswers::MaskRaised();  // raised in the frame the request left
    mask.shown = true;
    clock.advanceMilliseconds(4000);
    AwaitedAnswers::Pumped();
    AwaitedAnswers::Sent(1360, 0);  // behind the mask already up
    AwaitedAnswers::MaskRaised();  // a second raise of the mask shown
    clock.advanceMilliseconds(kWait - 4000);
    AwaitedAnswers::Ended e;
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1061);
    EXPECT_FALSE(e.road);
    mask.shown = false;  // removed by anything at all: the other wait goes on
    EXPECT_FALSE(ended());
    clock.advanceMilliseconds(3999);
    EXPECT_FALSE(ended());
    clock.advanceMilliseconds(1);
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1360);
    clock.advanceMilliseconds(60000);
    EXPECT_FALSE(ended()) << "the request sent without the mask is not timed";
    EXPECT_TRUE(AwaitedAnswers::Result(1032, 3));
}

// A wait ends with its own result, not with anything else's; behind the
// mask, a change of stage ends it too (the change closed the mask), while
// the login road's requests are watched in every stage.
TEST_F(WatchedWaitsTest, AWaitEndsWithItsResultOrBehindTheMaskWithAChangeOfStage) {
    mask.shown = true;
    AwaitedAnswers::Sent(1061, 2);
    AwaitedAnswers::Sent(1082, 3);
    EXPECT_TRUE(AwaitedAnswers::Result(1082, 3));
    EXPECT_TRUE(AwaitedAnswers::Reply(1062, 1061, 2)) << "its reply does not end it";
    clock.advanceMilliseconds(kWait);
    AwaitedAnswers::Ended e;
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1061);

    AwaitedAnswers::Sent(1061, 1);
    clock.advanceMilliseconds(5000);
    EXPECT_TRUE(AwaitedAnswers::Result(1061, 1));
    clock.advanceMilliseconds(kWait);
    EXPECT_FALSE(ended());

    AwaitedAnswers::Sent(1061, 10);
    mask.shown = false;
    AwaitedAnswers::Sent(1026, 0);
    AwaitedAnswers::WatchRoad(1026);
    changeStage(GAME_STAGE_MAIN_SCENE);
    clock.advanceMilliseconds(kWait);
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1026) << "the road's request outlives the change";
    EXPECT_FALSE(ended());
    EXPECT_TRUE(AwaitedAnswers::Result(1061, 10)) << "a result still answers it";
}

// Nothing of a connection's waits outlives it: its requests' late answers
// find nothing waiting, and only the login road's request says it was lost.
TEST_F(WatchedWaitsTest, TheWaitsOfAConnectionGoWithIt) {
    mask.shown = true;
    AwaitedAnswers::Sent(1061, 1);
    AwaitedAnswers::Sent(1022, 0);
    AwaitedAnswers::WatchRoad(1022);
    AwaitedAnswers::ConnectionGone();
    EXPECT_FALSE(AwaitedAnswers::Result(1061, 1));
    EXPECT_EQ(AwaitedAnswers::WatchedRoad(), 1022);
    AwaitedAnswers::Ended e;
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1022);
    EXPECT_TRUE(e.closed);
    EXPECT_FALSE(ended()) << "said once";

    AwaitedAnswers::Sent(1024, 0);
    AwaitedAnswers::WatchRoad(1024);
    AwaitedAnswers::ConnectionBegins();
    EXPECT_FALSE(AwaitedAnswers::Waits(1024, 0));
    clock.advanceMilliseconds(kWait);
    EXPECT_FALSE(ended()) << "a new connection waits for nothing of the old";

    AwaitedAnswers::RoadRequestUnsent(1026);
    ASSERT_TRUE(ended(&e));
    EXPECT_EQ(e.requestId, 1026);
    EXPECT_TRUE(e.closed);
}

}  // namespace
