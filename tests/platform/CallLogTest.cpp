// The platform stand-ins' call logs keep the last calls only, as the audio
// engine's does: a long session of re-logins does not grow them without end.
#include <gtest/gtest.h>

#include <string>

#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"

namespace {

// Makes five calls more than the log holds, with levels counted from 0, so levels 0 to 4 drop out
// and 5 is the oldest left, whatever kKeptCalls is.
TEST(CallLogTest, TheAnalyticsKitKeepsItsLastCalls) {
    platform::AnalyticsKit::Reset();
    const size_t made = platform::AnalyticsKit::kKeptCalls + 5;
    for (size_t i = 0; i < made; ++i) platform::AnalyticsKit::AccountSetLevel(static_cast<int>(i));
    const auto& calls = platform::AnalyticsKit::Calls();
    // Stops the test on a wrong size, because front() and back() below need a log that is not
    // empty.
    ASSERT_EQ(calls.size(), platform::AnalyticsKit::kKeptCalls);
    EXPECT_EQ(calls.front(), "account.setLevel(5)");
    EXPECT_EQ(calls.back(), "account.setLevel(" + std::to_string(made - 1) + ")");
    // Level 4 is the newest call dropped, so a log that kept one too many would show here.
    EXPECT_EQ(platform::AnalyticsKit::CallCount("account.setLevel(4)"), 0);
    platform::AnalyticsKit::Reset();
    EXPECT_TRUE(platform::AnalyticsKit::Calls().empty());
}

TEST(CallLogTest, TheChannelSdkKeepsItsLastCalls) {
    // The log is static and outlives a test, so it is emptied before the count starts.
    platform::ChannelSdk::Reset();
    const size_t made = platform::ChannelSdk::kKeptCalls + 5;
    for (size_t i = 0; i < made; ++i) platform::ChannelSdk::setLogLevel(static_cast<int>(i));
    const auto& calls = platform::ChannelSdk::Calls();
    ASSERT_EQ(calls.size(), platform::ChannelSdk::kKeptCalls);
    EXPECT_EQ(calls.front(), "setLogLevel(5)");
    EXPECT_EQ(calls.back(), "setLogLevel(" + std::to_string(made - 1) + ")");
    platform::ChannelSdk::Reset();
    EXPECT_TRUE(platform::ChannelSdk::Calls().empty());
}

}  // namespace
