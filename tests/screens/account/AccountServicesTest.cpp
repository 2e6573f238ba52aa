// The analytics facade's version question and the starting-pet screen's new
// random seed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/CJavaMethod.h"
#include "engine/Clock.h"
#include "platform/JavaBridge.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/account/cvDataeyesMgr.h"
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

TEST_F(AccountServicesTest, TheStartingPetScreenSeedsTheGeneratorWithTheWallClockMilliseconds) {
    eng::Clock::setSource([] { return eng::WallTime{1700000000, 123456}; });
    srand48(1700000000123L);
    const long expected = lrand48();
    srand48(1);
    cvCreateActorLayer::create();
    EXPECT_EQ(lrand48(), expected);
}

}  // namespace
