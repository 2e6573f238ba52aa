// The message names by id and direction: each is a message of the cl
// schema, and the ids shared by two messages name one per direction.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>

#include "network/MessageListener.h"
#include "network/MessageNames.h"
#include "network/PacketId.h"
#include "peer/TestMessageIds.h"

namespace {

int countNames(const char* (*find)(int)) {
    int count = 0;
    for (int id = MessageListener::kFirstMsgCmd; id <= MessageListener::kLastMsgCmd; ++id) {
        const char* name = find(id);
        if (name == nullptr) continue;
        ++count;
        EXPECT_NE(google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("cl.") + name),
                  nullptr)
            << id << " " << name;
    }
    return count;
}

TEST(MessageNames, EveryNameIsAMessageOfTheSchema) {
    EXPECT_EQ(countNames(FindRequestMessageName), 18);  // every request the builders make
    EXPECT_EQ(countNames(FindServerMessageName), 38);   // every id with a handler
}

TEST(MessageNames, SharedIdsNameOneMessagePerDirection) {
    EXPECT_STREQ(FindRequestMessageName(PACKET_ID_GET_ROLE_QUE), "CltGetRoleQue");
    EXPECT_STREQ(FindServerMessageName(PACKET_ID_MYSTERIOUS_BUSINESSMAN_UPDATE), "CltOtherProductUpdate");
    EXPECT_STREQ(FindRequestMessageName(PACKET_ID_PET_QUE), "CltPetQue");
    EXPECT_STREQ(FindServerMessageName(PACKET_ID_PET), "CltPet");
    EXPECT_STREQ(FindRequestMessageName(PACKET_ID_ROLE_SKILL_QUE), "CltRoleSkillQue");
    EXPECT_STREQ(FindServerMessageName(PACKET_ID_ROLE_SKILL_DATA), "CltRoleSkillData");
}

TEST(MessageNames, IdsWithoutAMessageAnswerNull) {
    for (int id : {999, int{PACKET_ID_HEARTBEAT}, int{PACKET_ID_ASK_LOGIN_REP}, int{PACKET_ID_COMBINE_REP}, 1361}) {
        EXPECT_EQ(FindRequestMessageName(id), nullptr) << id;
    }
    for (int id : {999, int{PACKET_ID_HEARTBEAT}, int{PACKET_ID_ASK_LOGIN_QUE}, int{PACKET_ID_COMBINE_QUE}, 1361}) {
        EXPECT_EQ(FindServerMessageName(id), nullptr) << id;
    }
}

// The ids the tests give handlers of their own, or send as ids nothing
// handles: no message has them and the dispatch leaves them to its default.
TEST(MessageNames, TheTestsOwnIdsAreNoMessages) {
    for (int id = testpeer::kFirstTestMsgCmd; id < testpeer::kFirstTestMsgCmd + testpeer::kTestMsgCmds; ++id) {
        EXPECT_GE(id, MessageListener::kFirstMsgCmd);
        EXPECT_LE(id, MessageListener::kLastMsgCmd);
        EXPECT_EQ(FindRequestMessageName(id), nullptr) << id;
        EXPECT_EQ(FindServerMessageName(id), nullptr) << id;
        EXPECT_EQ(g_MsgListener.GetMsgContext(id), &MessageListener::OnMsgDefault) << id;
    }
}

}  // namespace
