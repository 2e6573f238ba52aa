// The ten-summon result with its staggered card timelines and the repeating
// light, the summon panel, the card animation shells and the race shell.
#include <gtest/gtest.h>

#include <functional>

#include "CardsFixture.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayoutAnimationManager.h"
#include "screens/cards/cvCardBackLayer.h"
#include "screens/cards/cvCardChoiseLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/cards/cvCardsChooseLayer.h"
#include "screens/cards/cvEffectCardAnimationFlyOutLayer.h"
#include "screens/cards/cvEffectJumpOutLayer.h"
#include "screens/cards/cvEffectLittleCardChooseLayer.h"
#include "screens/cards/cvEffectOpenBoxLayer.h"
#include "screens/cards/cvEffectShineCardLayer.h"
#include "screens/cards/cvEffectStarLayer.h"
#include "screens/cards/cvEffectTombstoneLayer.h"
#include "screens/cards/cvEffectTreasureBoxLayer.h"
#include "screens/cards/cvExtractCardLayer.h"
#include "screens/cards/cvRaceLayer.h"
#include "screens/cards/cvShilinggeLayer.h"
#include "screens/cards/cvTenSummonResultLayer.h"
#include "ui/widget/cvMoneyLine2Layer.h"

namespace {

using eng::LayoutAnimationManager;

// The animation manager of a layout hangs on its node as the user object. Null comes back for a
// null node, for one without a user object and for one that holds something else.
LayoutAnimationManager* timelinesOf(const eng::Node* node) {
    return node ? dynamic_cast<LayoutAnimationManager*>(node->getUserObject()) : nullptr;
}

// The duration of the node's running timeline, or -1 when none runs.
float runningFor(const eng::Node* node) {
    // The running timeline is recognised by kActionTag. The static_cast relies on that tag being
    // used for timed actions alone. A duration is not negative, so -1 cannot be mistaken for one.
    const eng::Action* action = node ? node->getActionByTag(LayoutAnimationManager::kActionTag) : nullptr;
    return action ? static_cast<const eng::FiniteTimeAction*>(action)->getDuration() : -1.0f;
}

class SummonTest : public CardsTest {
protected:
    cvTenSummonResultLayer* openResult() {
        cvTenSummonResultLayer* result = openLayout<cvTenSummonResultLayer>(cvCardScreens::kTenSummonLayout);
        EXPECT_NE(result, nullptr);
        return result;
    }
    // Steps in frames of 0.05 s so that endings, and what they start, happen in their turn. The
    // 1e-4 margin keeps rounding in the summed t from adding a step: advance(0.1f) makes two, at t
    // = 0 and t = 0.05.
    static void advance(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) eng::testing::stepFrames(1, 0.05f);
    }
};

constexpr float kCardTimeline = 0.5f;  // the bundled small card animation
constexpr float kShineTimeline = 0.8f;

TEST_F(SummonTest, TheTenCardsStartWithTheirTweensInOrder) {
    cvTenSummonResultLayer* result = openResult();
    ASSERT_NE(result, nullptr);
    for (int k = 1; k <= 10; ++k) {
        ASSERT_NE(result->mSummonCard[k - 1], nullptr) << k;
        ASSERT_NE(timelinesOf(result->mSummonCard[k - 1]), nullptr) << k;
        EXPECT_EQ(runningFor(result->mSummonCard[k - 1]), -1.0f) << k;  // the layout state until started
    }
    result->registerAllCardAmintion();
    // Cards 1 to 5 go from 0.2 to 1.0 and cards 6 to 10 from 0.6 to 1.4, in steps of 0.2. The
    // tween comes on top of the 0.5 s timeline, so card 1 runs 0.7 s and card 10 runs 1.9 s.
    const float tweens[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_FLOAT_EQ(runningFor(result->mSummonCard[k - 1]), tweens[k - 1] + kCardTimeline) << k;
    }
}

TEST_F(SummonTest, TheLightStartsWhenTheFirstCardEndsAndRepeatsUntilTheScreenCloses) {
    cvTenSummonResultLayer* result = openResult();
    ASSERT_NE(result, nullptr);
    result->registerAllCardAmintion();
    // 0.65 s is just short of the 0.7 s at which card 1 ends.
    advance(0.65f);
    EXPECT_EQ(result->getChildByTag(cvTenSummonResultLayer::kShineTag), nullptr);
    advance(0.1f);  // card 1 has ended (0.2 + 0.5 s); the others go on
    eng::Node* shine = result->getChildByTag(cvTenSummonResultLayer::kShineTag);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->getParent(), result);
    EXPECT_EQ(shine->getPosition(), result->mSummonCard[0]->getPosition());
    EXPECT_FLOAT_EQ(runningFor(shine), kShineTimeline);
    // Card 10 needs 1.9 s and 0.75 s have passed.
    EXPECT_GT(runningFor(result->mSummonCard[9]), 0.0f);
    const unsigned int children = result->getChildrenCount();
    // 2.4 s more bring the time to 3.15 s, past the end of card 10 and past whole rounds of the
    // light. The same node with a running timeline means that it started again, and the unchanged
    // child count means that the other nine cards added no light.
    advance(3 * kShineTimeline);
    EXPECT_EQ(result->getChildByTag(cvTenSummonResultLayer::kShineTag), shine);
    EXPECT_FLOAT_EQ(runningFor(shine), kShineTimeline);
    EXPECT_EQ(result->getChildrenCount(), children);
    EXPECT_EQ(runningFor(result->mSummonCard[9]), -1.0f);  // every card has ended
    // The reference taken here keeps the light alive after its screen has closed, so its timeline
    // can still be asked about. The release must follow: just EXPECT checks stand in between, so
    // no early return can skip it.
    shine->retain();
    result->OnContinue(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvTenSummonResultLayer>(), nullptr);
    EXPECT_EQ(runningFor(shine), -1.0f);  // closing stopped the light
    shine->release();
}

TEST_F(SummonTest, AnUnreadableLightGivesNothingAndTheCardsGoOn) {
    // The unreadable layout has to be in place before card 1 ends at 0.7 s, the moment the light
    // is wanted.
    folders.writeResource(cvTenSummonResultLayer::kShineLayout, "not a layout");
    cvTenSummonResultLayer* result = openResult();
    ASSERT_NE(result, nullptr);
    const unsigned int children = result->getChildrenCount();
    result->registerAllCardAmintion();
    advance(0.75f);
    EXPECT_EQ(result->getChildByTag(cvTenSummonResultLayer::kShineTag), nullptr);
    EXPECT_EQ(result->getChildrenCount(), children);
    EXPECT_GT(runningFor(result->mSummonCard[9]), 0.0f);
    // One error line means one attempt. At 0.75 s card 1 has ended, and the next card ends at 0.4
    // + 0.5 = 0.9 s.
    EXPECT_EQ(log.count("[ERROR] layout " + std::string(cvTenSummonResultLayer::kShineLayout)), 1u);
    checkLog = false;
}

TEST_F(SummonTest, LookOpensTheCardListAndClosesThePavilionWhenItIsOpen) {
    // Runs with the result alone and then with the pavilion open as well. Both must end the same
    // way, with the card list as the sole child of the UI layer.
    for (bool withPavilion : {false, true}) {
        SCOPED_TRACE(withPavilion);
        if (withPavilion) {
            ASSERT_NE(openLayout<cvShilinggeLayer>(layoutOf("cvShilinggeLayer")), nullptr);
        }
        cvTenSummonResultLayer* result = openResult();
        ASSERT_NE(result, nullptr);
        tapIn(result->mRootNode, eng::Point(480, 60));  // "OnLook"
        EXPECT_EQ(kxUIMgr::FindUI<cvTenSummonResultLayer>(), nullptr);
        EXPECT_EQ(kxUIMgr::FindUI<cvShilinggeLayer>(), nullptr);
        EXPECT_NE(kxUIMgr::FindUI<cvCardChoiseLayer>(), nullptr);
        EXPECT_EQ(kxUILayer::GetInst()->getChildrenCount(), 1u);
        // Clears the card list, or the next round would count it as well.
        kxUIMgr::CloseAllUI();
        frame();
    }
    cvTenSummonResultLayer* result = openResult();
    ASSERT_NE(result, nullptr);
    tapIn(result->mRootNode, eng::Point(800, 60));  // "OnContinue"
    EXPECT_EQ(kxUILayer::GetInst()->getChildrenCount(), 0u);
}

TEST_F(SummonTest, TheSummonPanelsButtonsOnlyLogAndBackCloses) {
    cvExtractCardLayer* panel = openLayout<cvExtractCardLayer>("data/ccb/chongwu/kapai/chouka.ccbi");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->mWallet, nullptr);
    EXPECT_EQ(panel->mGeneralSummonCost->getString(), "100");
    EXPECT_NE(panel->mAdvancedSummonCar10, nullptr);
    EXPECT_TRUE(panel->isTouchEnabled());
    const struct {
        float x;
        const char* line;
    } buttons[] = {{200, "[INFO] OnGeneralSummonOne-----------"},
                   {480, "[INFO] OnGeneralSummonTen-----------"},
                   {800, "[INFO] OnAdvancedSummon-----------"},
                   {1080, "[INFO] OnAdvancedSummonTen-----------"}};
    for (const auto& button : buttons) {
        log.clear();
        tapIn(panel->mRootNode, eng::Point(button.x, 140));
        // The whole log is compared, so a line too many, such as a second handler answering the
        // same tap, fails too.
        EXPECT_EQ(log.lines(), std::vector<std::string>{button.line});
    }
    EXPECT_NE(kxUIMgr::FindUI<cvExtractCardLayer>(), nullptr);
    tapIn(panel->mRootNode, eng::Point(1220, 600));  // "OnBack"
    EXPECT_TRUE(log.contains("[INFO] OnBack-----------"));
    EXPECT_EQ(kxUIMgr::FindUI<cvExtractCardLayer>(), nullptr);
}

// One row for an animation layout: its file name without folder and ending, a test for the class
// its root must have, and whether a menu lookup on it writes a log line.
struct ShellCase {
    const char* layout;
    std::function<bool(eng::Node*)> isOfClass;
    bool logsMenuLookups;
};

// Turns a type into a predicate that can be stored, which lets one loop check ten different
// classes.
template <class T>
std::function<bool(eng::Node*)> ofClass() {
    return [](eng::Node* node) { return dynamic_cast<T*>(node) != nullptr; };
}

TEST_F(SummonTest, EveryShellFillsTheWindowBindsItsRootAndHasNoHandlers) {
    const ShellCase cases[] = {
        {"xuanka", ofClass<cvCardsChooseLayer>(), false},
        {"kabei", ofClass<cvCardBackLayer>(), true},
        {"kapaifeichu", ofClass<cvEffectCardAnimationFlyOutLayer>(), false},
        {"tiaochu", ofClass<cvEffectJumpOutLayer>(), false},
        {"xiaokapaixuanze", ofClass<cvEffectLittleCardChooseLayer>(), true},
        {"kaixiang", ofClass<cvEffectOpenBoxLayer>(), false},
        {"shanguangka", ofClass<cvEffectShineCardLayer>(), false},
        {"xingxing", ofClass<cvEffectStarLayer>(), false},
        {"mubei", ofClass<cvEffectTombstoneLayer>(), false},
        {"baoxiang", ofClass<cvEffectTreasureBoxLayer>(), false},
    };
    for (const ShellCase& c : cases) {
        SCOPED_TRACE(c.layout);
        eng::Node* node = kxCcbControl::ReadCcbNode(("data/ccb/chongwu/donghua/" + std::string(c.layout) + ".ccbi").c_str());
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(c.isOfClass(node));
        cvCardAnimationShell* shell = dynamic_cast<cvCardAnimationShell*>(node);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->getContentSize(), eng::Director::getInstance()->getWinSize());
        ASSERT_NE(shell->GetShellRootNode(), nullptr);
        EXPECT_EQ(shell->GetShellRootNode()->getParent(), shell);
        // The shell gives its root through GetShellRootNode, while the mRootNode member stays null
        // in these classes.
        EXPECT_EQ(shell->mRootNode, nullptr);
        // An arbitrary member name is reported as handled, so names the shell does not know cause
        // no failure here.
        EXPECT_TRUE(shell->assignLayoutMember(shell, "anyName", eng::Node::create()));
        // Cleared so that the lookup line can come from the two resolve calls below alone.
        log.clear();
        EXPECT_EQ(shell->resolveMenuSelector(shell, "OnAnything"), nullptr);
        EXPECT_EQ(shell->resolveControlSelector(shell, "OnAnything"), nullptr);
        EXPECT_EQ(log.contains("[INFO] resolveMenuSelector-----------"), c.logsMenuLookups);
        ASSERT_NE(timelinesOf(shell), nullptr);
        EXPECT_TRUE(timelinesOf(shell)->runAnimationsForSequenceIdTweenDuration(0, 0.0f));
    }
}

// Unlike the animation shells, this class fills mRootNode. It also swallows the touches it claims,
// so what lies below does not get them while it is open, though "OnBack" has no handler here.
TEST_F(SummonTest, TheRaceShellBindsItsRootAndClaimsTouches) {
    cvRaceLayer* race = openLayout<cvRaceLayer>("data/ccb/chongwu/kapai/zhongzu.ccbi");
    ASSERT_NE(race, nullptr);
    EXPECT_NE(race->mRootNode, nullptr);
    EXPECT_TRUE(race->isTouchEnabled());
    EXPECT_TRUE(race->isSwallowsTouches());
    EXPECT_EQ(race->resolveMenuSelector(race, "OnBack"), nullptr);
}

}  // namespace
