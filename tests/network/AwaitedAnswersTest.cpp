// The client's count of its requests waiting for their answers: a request
// built and sent counts itself by its id and sub_cmd; its result ends one
// wait of its kind, a reply of its own comes once per waiting request, and
// what nobody waits for counts for nothing.
#include <gtest/gtest.h>

#include "engine/testing/ManualClock.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketId.h"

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

TEST_F(AwaitedAnswersTest, TheLastRequestIsTheLastOneSentAndWhen) {
    clock.advanceMilliseconds(5000);
    AwaitedAnswers::Sent(1360, 0);
    const long long at = AwaitedAnswers::LastRequestAt();
    clock.advanceMilliseconds(100);
    AwaitedAnswers::Sent(PACKET_ID_HEARTBEAT, 0);
    EXPECT_EQ(AwaitedAnswers::LastRequest(), 1360);
    EXPECT_EQ(AwaitedAnswers::LastRequestAt(), at);
    AwaitedAnswers::Sent(1061, 1);
    EXPECT_EQ(AwaitedAnswers::LastRequest(), 1061);
    EXPECT_EQ(AwaitedAnswers::LastRequestAt(), at + 100);
}

}  // namespace
