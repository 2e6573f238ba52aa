// The answer table beside the dispatch table: every message the dispatcher
// hands to a handler of its own has its row (an answer to which request, or
// a message of the server's own), so that a new reply cannot come without
// its rule; and every answer names a request the client sends.
#include <gtest/gtest.h>

#include <vector>

#include "network/AnswerTable.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "network/MessageNames.h"
#include "network/PacketId.h"
#include "peer/TestMessageIds.h"

namespace {

TEST(AnswerTable, EveryHandledMessageHasItsRowAndEveryRowItsHandler) {
    EXPECT_EQ(AnswerTable::IdsWithoutRow(g_MsgListener), std::vector<int>{});
    EXPECT_EQ(AnswerTable::RowsWithoutHandler(g_MsgListener), std::vector<int>{});
    int previous = 0;
    for (const AnswerRow& row : AnswerTable::Rows()) {
        SCOPED_TRACE(row.messageId);
        EXPECT_LE(previous, row.messageId) << "rows in rising id";
        previous = row.messageId;
        EXPECT_NE(FindServerMessageName(row.messageId), nullptr);
        if (row.kind != AnswerKind::kAnswer) continue;
        if (row.messageId == PACKET_ID_INFO_RESULT) {
            EXPECT_EQ(row.requestId, AnswerTable::kNamedInResult);
            continue;
        }
        EXPECT_NE(FindRequestMessageName(row.requestId), nullptr) << "a request the client sends";
        EXPECT_TRUE(row.subCmd >= 0 || row.subCmd == AwaitedAnswers::kAnySubCmd);
    }
}

bool plantedHandler(const void*, int) { return true; }

// A handler registered for an id that has no row is found: the check above
// fails on it.
TEST(AnswerTable, AHandlerWithoutARowIsFound) {
    MessageListener listener;
    ASSERT_EQ(AnswerTable::IdsWithoutRow(listener), std::vector<int>{});
    listener.SetMsgContext(testpeer::kFirstTestMsgCmd, &plantedHandler);
    listener.SetMsgContext(PACKET_ID_FRIEND_QUE, &plantedHandler);
    EXPECT_EQ(AnswerTable::IdsWithoutRow(listener), (std::vector<int>{PACKET_ID_FRIEND_QUE, testpeer::kFirstTestMsgCmd}));
    listener.SetMsgContext(PACKET_ID_TOP_UPDATE, &MessageListener::OnMsgDefault);
    EXPECT_EQ(AnswerTable::RowsWithoutHandler(listener), std::vector<int>{PACKET_ID_TOP_UPDATE});
}

}  // namespace
