#pragma once
// The message ids the tests keep for themselves, 1356 to 1359: the last ids
// below the end of the dispatch table (1360), outside the decades where the
// next replies go. No message of either direction has one of them and the
// dispatch registers no handler for them (MessageNames.TheTestsOwnIdsAreNoMessages
// holds it), so a test may give them handlers of its own, or send them as
// ids nothing handles, and a new reply never meets a test's handler.
namespace testpeer {

constexpr int kFirstTestMsgCmd = 1356;
constexpr int kTestMsgCmds = 4;

}  // namespace testpeer
