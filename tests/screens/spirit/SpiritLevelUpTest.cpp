// The LingQi level-up popup over the spirit hall: the pour's rate, what a
// hold, a release and a cancel send, and the refusals.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GuiWidget.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "screens/spirit/SpiritScreensFixture.h"
#include "screens/spirit/cvShilingLevelUpLayer.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "ui/UiText.h"

namespace {

// Drives the pour with simulated touches: openFor sets up one pet and a stock, a touch on the
// agent's centre starts the pour, stepped frames run its ticks, and ending or cancelling the touch
// finishes it. The outcome is read from the popup's own state, the hall's bar and the requests
// that reach the loopback server. expectLevelUp takes a request off the queue, so noMoreRequests
// after it means nothing further was sent. openFor must run before barShare, which reads the hall
// it stores.
class SpiritLevelUpTest : public SpiritScreensTest {
protected:
    // The hall over one pet of table 1001 (star 3), and the popup for it.
    cvShilingLevelUpLayer* openFor(int level, int inside, int stock) {
        givePets({{41, 1001, level, {{PET_ATTR_PROPERTY_ANIMA, inside}}}});
        player->setAnima(stock);
        hall = open<cvShilingge40layer>("cvShilingge40layer");
        EXPECT_NE(hall, nullptr);
        cvShilingLevelUpLayer* popup = cvShilingLevelUpLayer::CreateWithEid(41);
        frame();
        // gtest's ASSERT macros need a function returning void, so this one can only record the
        // failure; each caller repeats the check with ASSERT_NE before it uses the popup.
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // One frame shorter than the pour's 0.02 s: the first tick runs in it, alone.
    static void oneTick() { eng::testing::stepFrames(1, 0.01f); }
    static eng::Point agentCentre(cvShilingLevelUpLayer* popup) { return centreOf(popup->GetPressAgent()); }
    // The share of the hall's bar shown.
    float barShare() const {
        const eng::Sprite* bar = hall->mSprLingQITiao;
        // The left edge is the position minus half the width, which holds for a sprite anchored at
        // its centre. The share is then the mask's distance from that edge over the bar's width.
        const float left = bar->getPositionX() - bar->getContentSize().width * 0.5f;
        return (hall->GetLingQiMask()->getPositionX() - left) / bar->getContentSize().width;
    }
    void expectLevelUp(int amount) {
        const cl::CltPetQue request = nextPetRequest();
        EXPECT_EQ(request.sub_cmd(), 4);
        EXPECT_EQ(request.pet_id(), 41u);
        EXPECT_EQ(request.append1(), static_cast<uint32_t>(amount));
    }

    cvShilingge40layer* hall = nullptr;
};

struct StepCase {
    int level;
    float step;
};

TEST_F(SpiritLevelUpTest, EachTickPoursTheLevelsNeedOverItsFillTime) {
    // With a need of 100 and a tick of 0.02 s, a step of 4.0 fills the level in 25 ticks (0.5 s)
    // and 0.6667 in 150 ticks (3 s). The steps between fit a fill time that grows evenly with the
    // level: level 50 takes 0.5 + 49 * 2.5 / 99 = 1.737 s, about 86.9 ticks, and 100 / 86.9 is
    // 1.151.
    for (const StepCase& c : {StepCase{1, 4.0f}, StepCase{2, 3.8077f}, StepCase{50, 1.1512f}, StepCase{100, 0.6667f}}) {
        EXPECT_NEAR(cvShilingLevelUpLayer::PourStep(c.level, 100), c.step, 1e-4) << c.level;
    }
}

TEST_F(SpiritLevelUpTest, AHoldThatFillsTheLevelSendsNeedMinusTheRestOnceAndTheReleaseNothing) {
    // Level 1, star 3: a need of 120, 20 already inside.
    cvShilingLevelUpLayer* popup = openFor(1, 20, 1000);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetShilingTotalValue(1), 120);
    EXPECT_EQ(text(popup->mLableLingQi), "1000");
    eng::testing::touchBegan(agentCentre(popup));
    oneTick();
    // After one tick (4.8) the bar already shows 24 of 120.
    EXPECT_NEAR(barShare(), 24.0f / 120.0f, 1e-4);
    // The missing 100 takes 21 ticks of 4.8, about 0.42 s, so within this second the pour ends by
    // itself while the finger is still down.
    eng::testing::stepSeconds(1.0);
    EXPECT_TRUE(popup->IsPourStopped());
    expectLevelUp(100);
    EXPECT_NEAR(barShare(), 1.0f, 1e-4);
    eng::testing::touchEnded(agentCentre(popup));
    frame();
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(SpiritLevelUpTest, AStockSmallerThanThePourSendsTheWholeStockAndShowsZero) {
    cvShilingLevelUpLayer* popup = openFor(1, 0, 30);
    ASSERT_NE(popup, nullptr);
    eng::testing::touchBegan(agentCentre(popup));
    eng::testing::stepSeconds(1.0);
    // The need is 120, but 30 runs out in the seventh tick (6 * 4.8 = 28.8), and the amount sent
    // is the stock, not 7 * 4.8 = 33.6.
    expectLevelUp(30);
    EXPECT_EQ(text(popup->mLableLingQi), "0");
    eng::testing::touchEnded(agentCentre(popup));
    frame();
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(SpiritLevelUpTest, AReleaseSendsTheWholeUnitsPouredAndACancelSendsNothing) {
    cvShilingLevelUpLayer* popup = openFor(1, 0, 1000);
    ASSERT_NE(popup, nullptr);
    // One tick pours 4.8: the release sends 4.
    eng::testing::touchBegan(agentCentre(popup));
    oneTick();
    eng::testing::touchEnded(agentCentre(popup));
    frame();
    expectLevelUp(4);
    EXPECT_FLOAT_EQ(popup->GetPouredLingQi(), 0.0f);
    // A cancelled hold clears what it poured and sends nothing.
    eng::testing::touchBegan(agentCentre(popup));
    eng::testing::stepFrames(3);
    // Without something poured here, the zero after the cancel would prove nothing.
    EXPECT_GT(popup->GetPouredLingQi(), 0.0f);
    eng::testing::touchCancelled();
    frame();
    EXPECT_FLOAT_EQ(popup->GetPouredLingQi(), 0.0f);
    EXPECT_TRUE(noMoreRequests());
}

TEST_F(SpiritLevelUpTest, APourAboveZeroAndBelowOneSendsNothing) {
    // Level 60 has a span of 20: one tick pours about 0.2.
    cvShilingLevelUpLayer* popup = openFor(60, 0, 1000);
    ASSERT_NE(popup, nullptr);
    eng::testing::touchBegan(agentCentre(popup));
    oneTick();
    // Both bounds matter: the pour did start, yet its whole part is 0, and a release with no whole
    // unit sends no request.
    EXPECT_GT(popup->GetPouredLingQi(), 0.0f);
    EXPECT_LT(popup->GetPouredLingQi(), 1.0f);
    eng::testing::touchEnded(agentCentre(popup));
    frame();
    EXPECT_TRUE(noMoreRequests());
}

// Each case trips one refusal only. Stock 0 meets level 1, far below the player's 80 set by the
// base fixture, and level 80 meets a full stock of 1000.
struct RefusalCase {
    int stock;
    int level;
    const char* toast;
};

TEST_F(SpiritLevelUpTest, AnEmptyStockOrAPetAtThePlayersLevelToastsAndSendsNothing) {
    for (const RefusalCase& c : {RefusalCase{0, 1, "RET_PET_LEVEL_UP_ANIMA_NOT_ENOUGH"},
                                 RefusalCase{1000, 80, "RET_PET_LEVEL_UP_LEVEL_REACH_ROLE"}}) {
        SCOPED_TRACE(c.toast);
        kxUIMgr::CloseAllUI();
        // The second pass gives pet 41 again, so the first one has to go. The toasts are compared
        // with a one-element list, so a toast left from the first pass would fail the second.
        player->RemovePetById(41);
        cvShilingLevelUpLayer* popup = openFor(c.level, 0, c.stock);
        ASSERT_NE(popup, nullptr);
        eng::testing::touchBegan(agentCentre(popup));
        frame();
        EXPECT_TRUE(popup->IsPourStopped());
        EXPECT_EQ(toasts(), std::vector<std::string>{UiText(c.toast)});
        eng::testing::touchEnded(agentCentre(popup));
        frame();
        EXPECT_TRUE(noMoreRequests());
    }
}

TEST_F(SpiritLevelUpTest, APetThatLeftThePlayerPoursNothingAndToastsNothing) {
    cvShilingLevelUpLayer* popup = openFor(10, 0, 1000);
    ASSERT_NE(popup, nullptr);
    // Removed only once the popup is open, so the hold starts for a pet the player no longer has.
    // It stops like the refusals above, but silently.
    player->RemovePetById(41);
    eng::testing::touchBegan(agentCentre(popup));
    frame();
    EXPECT_TRUE(popup->IsPourStopped());
    EXPECT_TRUE(toasts().empty());
    eng::testing::touchEnded(agentCentre(popup));
    frame();
    EXPECT_TRUE(noMoreRequests());
}

}  // namespace
