// What every screen writes the same way: the logged-in player, and the writes
// into nodes and labels that a layout may lack.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Label.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/ScreenKit.h"

namespace {

class ScreenKitTest : public UiTest {
protected:
    void TearDown() override {
        kxActorMgr::DeleteInst();
        UiTest::TearDown();
    }
};

TEST_F(ScreenKitTest, ThePlayerIsTheLoggedInOneAndTheManagerIsMadeOnFirstUse) {
    kxActorMgr::DeleteInst();
    EXPECT_EQ(ScreenKit::Player(), nullptr);
    EXPECT_TRUE(kxActorMgr::HasInst());
    kxPlayer* player = kxPlayer::Create(kxPlayer::kPlayerKind);
    kxActorMgr::GetInst()->AddPlayer(player);
    EXPECT_EQ(ScreenKit::Player(), player);
}

TEST_F(ScreenKitTest, ANumberIsWrittenInDecimalIntoALabelThereIs) {
    eng::Label* label = eng::Label::create();
    struct Case {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"}, {7, "7"}, {-35, "-35"}, {2147483647, "2147483647"}, {100000000000LL, "100000000000"},
    };
    for (const Case& c : cases) {
        ScreenKit::SetNumber(label, c.value);
        EXPECT_EQ(label->getString(), c.text) << c.value;
    }
    ScreenKit::SetNumber(nullptr, 5);  // a layout without the label: nothing is written
    ScreenKit::SetText(label, "left");
    ScreenKit::SetText(nullptr, "none");
    EXPECT_EQ(label->getString(), "left");
    ScreenKit::Show(label, false);
    ScreenKit::Show(nullptr, true);
    EXPECT_FALSE(label->isVisible());
}

}  // namespace
