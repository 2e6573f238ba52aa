#pragma once
// What each server message the client handles is, beside the dispatch table
// (MessageListener::Register): the answer to one of the client's requests,
// or a message the server sends on its own (updates, notices). The
// dispatcher asks Admit before any handler runs:
// - the generic result (1000) answers the request its msg_cmd and sub_cmd
//   name; it is handed on only while such a request waits, and ends its wait;
// - a reply answers the request its row names (its id and sub_cmd, or any
//   sub_cmd); it is handed on only while such a request waits that has not
//   had this reply yet;
// - a message of the server's own is handed on as it comes.
// Anything else gets one log line and is dropped, whatever its handler or
// its result's route would do. Every id with a handler has a row here
// (AnswerTableTest holds the two tables together). Main thread.
#include <vector>

class MessageListener;

enum class AnswerKind {
    kAnswer,    // to a request of the client's: the result, or a reply of its own
    kOnItsOwn,  // sent by the server whenever it likes
};

struct AnswerRow {
    int messageId;  // the server message
    AnswerKind kind;
    // For an answer: the request it answers and its sub_cmd
    // (AwaitedAnswers::kAnySubCmd for any); for the result, kNamedInResult.
    int requestId;
    int subCmd;
    // A reply that must come before its request's success result: a success
    // without it is no answer (the login's reply: the road goes on from it).
    bool beforeSuccess;
};

class AnswerTable final {
public:
    // The request of the generic result is the one its msg_cmd names.
    static constexpr int kNamedInResult = 0;

    // Every row, in rising message id; a message answering requests of
    // several kinds has a row for each.
    static const std::vector<AnswerRow>& Rows();
    // Whether the message `msgCmd` with its body may be handed to its
    // handler; when not, the reason has been logged. A message without a
    // row, and a result whose body does not parse (its handler says so), are
    // handed on.
    static bool Admit(int msgCmd, const void* body, int length);
    // The ids that `listener` hands to a handler of their own but that have
    // no row, in rising order.
    static std::vector<int> IdsWithoutRow(const MessageListener& listener);
    // The ids that have a row but no handler of their own in `listener`.
    static std::vector<int> RowsWithoutHandler(const MessageListener& listener);
};
