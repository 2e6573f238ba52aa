// The analytics facade's version question and the starting-pet screen,
// which leaves the process's random generator alone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/CJavaMethod.h"
#include "core/cvDataeyesMgr.h"
#include "engine/Clock.h"
#include "platform/JavaBridge.h"
#include "screens/account/cvCreateActorLayer.h"
#include "ui/UiFixture.h"

namespace {

class AccountServicesTest : public UiTest {
protected:
    void TearDown() override {
        platform::JavaBridge::UnregisterAll();
        eng::Clock::setSource(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(AccountServicesTest, TheLocalVersionComesFromTheJavaSide) {
    EXPECT_EQ(cvDataeyesMgr::GetInstence()->UpdateLocalVersion(), 0);
    platform::JavaBridge::RegisterStaticMethod(CJavaMethod::kActivityClass, "getVersion", "()I",
                                               platform::JavaBridge::IntMethod([] { return 17; }));
    EXPECT_EQ(cvDataeyesMgr::GetInstence()->UpdateLocalVersion(), 17);
}

// The generator was seeded once at start; a battle's damage rolls and the
// quick start's names draw on from there, whatever screen opens between.
TEST_F(AccountServicesTest, TheStartingPetScreenDoesNotSeedTheGeneratorAgain) {
    eng::Clock::setSource([] { return eng::WallTime{1700000000, 123456}; });
    srand48(1);
    const long first = lrand48();
    const long second = lrand48();
    srand48(1);
    EXPECT_EQ(lrand48(), first);
    cvCreateActorLayer::create();
    EXPECT_EQ(lrand48(), second);
}

}  // namespace
