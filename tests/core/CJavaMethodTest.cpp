/*
 * Checks static calls that go through a registry of Java methods, looked up by class, name and
 * signature: a missing entry gives 0 or no action, plus a log line. The registry is shared by the
 * whole process, so the fixture empties it before and after each of its tests. A separate test
 * checks that a saved login counts as present when both the name and the password are filled.
 */
#include <gtest/gtest.h>

#include "base/config/GameStore.h"
#include "core/CJavaMethod.h"
#include "core/IsUserInforExit.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "platform/JavaBridge.h"

namespace {

class CJavaMethodTest : public ::testing::Test {
protected:
    void SetUp() override { platform::JavaBridge::UnregisterAll(); }
    void TearDown() override { platform::JavaBridge::UnregisterAll(); }
};

TEST_F(CJavaMethodTest, WithoutAJavaSideTheVersionIsZeroAndTheUpdateDoesNothing) {
    eng::testing::LogCapture capture;
    EXPECT_EQ(CJavaMethod::mmGetVersion(), 0);
    CJavaMethod::mmUpdateVersion("http://127.0.0.1/client.apk");
    EXPECT_TRUE(capture.contains("getVersion not found"));
    EXPECT_TRUE(capture.contains("showDownLoad not found"));
}

TEST_F(CJavaMethodTest, CallsTheActivityClassStaticMethods) {
    std::string downloaded;
    platform::JavaBridge::RegisterStaticMethod("com/tarnel/corvel/mireva", "getVersion", "()I",
                                               platform::JavaBridge::IntMethod([] { return 7; }));
    // The callback writes to the local `downloaded` by reference, so the registration must not
    // outlive this test; TearDown drops it.
    platform::JavaBridge::RegisterStaticMethod(
        "com/tarnel/corvel/mireva", "showDownLoad", "(Ljava/lang/String;)V",
        platform::JavaBridge::StringVoidMethod([&](const std::string& url) { downloaded = url; }));
    EXPECT_EQ(CJavaMethod::mmGetVersion(), 7);
    CJavaMethod::mmUpdateVersion("http://127.0.0.1/client.apk");
    EXPECT_EQ(downloaded, "http://127.0.0.1/client.apk");
}

TEST_F(CJavaMethodTest, AMethodOfAnotherSignatureIsNotFound) {
    // The class and name match but ()J stands for a long result, so the lookup misses and the
    // version is 0 instead of 7.
    platform::JavaBridge::RegisterStaticMethod("com/tarnel/corvel/mireva", "getVersion", "()J",
                                               platform::JavaBridge::IntMethod([] { return 7; }));
    EXPECT_EQ(CJavaMethod::mmGetVersion(), 0);
}

TEST(IsUserInforExitTest, NeedsBothTheNameAndThePassword) {
    eng::testing::resetEngine();
    eng::testing::TempFolders folders;
    GameStore* store = GameStore::GetInst();
    store->setLastLoginUsername("");
    store->setLastLoginPassword("");
    EXPECT_FALSE(IsUserInforExit());
    store->setLastLoginUsername("alice");
    EXPECT_FALSE(IsUserInforExit());
    store->setLastLoginPassword("e14fcd72fc01736928c70c08a0328de5");
    EXPECT_TRUE(IsUserInforExit());
    // The password is still set here, so this covers the opposite half: a password without a name.
    store->setLastLoginUsername("");
    EXPECT_FALSE(IsUserInforExit());
    store->setLastLoginPassword("");
}

}  // namespace
