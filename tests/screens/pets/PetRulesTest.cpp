// The level-up and fusion rules: the experience by star, the success rates,
// both screens' gold costs and their money rules, and the level-up requests
// of the workshop's detail page (anima checked for +1, not for +5).
#include <gtest/gtest.h>

#include "PetsFixture.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "screens/pets/cvCardHeChengLayer.h"
#include "screens/pets/cvPetFusionRules.h"
#include "screens/pets/cvShilingHeChengDataSource.h"
#include "ui/UiText.h"

namespace {

class PetRulesTest : public PetsTest {};

TEST_F(PetRulesTest, TheLevelUpCostReadsTheColumnOfThePetsStar) {
    // 1001 is a star-3 pet: rows 10, 11 and 15 hold 900, 1000 and 1600 in exp_min3.
    struct Case {
        int base, level, target, cost;
        bool known;
    } cases[] = {
        {1001, 10, 11, 100, true}, {1001, 10, 15, 700, true}, {1006, 2, 3, 100, true},  // star 1: 300 - 200
        {1005, 2, 7, 2500, true},                                                    // star 5: 3500 - 1000
        {1001, 18, 23, 0, false},                                                    // no row 23
        {9999, 1, 2, 0, false},                                                      // no pet record
    };
    for (const Case& c : cases) {
        int cost = 0;
        EXPECT_EQ(cvPetFusionRules::LevelUpCost(c.base, c.level, c.target, cost), c.known) << c.base << " " << c.target;
        EXPECT_EQ(cost, c.cost) << c.base << " " << c.level << " to " << c.target;
    }
}

TEST_F(PetRulesTest, TheRateTableByStarsIsCheckedAndNotSymmetric) {
    struct Case {
        int first, second, rate;
    } cases[] = {{1, 1, 100}, {2, 3, 75}, {3, 2, 65}, {5, 5, 8}, {4, 1, 70}, {0, 3, 0},
                 {3, 0, 0},   {6, 1, 0},  {1, 7, 0},  {-1, 2, 0}, {2, -4, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(cvPetFusionRules::SuccessRate(c.first, c.second), c.rate) << c.first << "," << c.second;
    }
}

TEST_F(PetRulesTest, TheWorkshopCostAndTheFusionScreenCost) {
    cvPet* first = givePet(1, 1001, 10, {{PET_ATTR_PROPERTY_BLCZ, 1200}, {PET_ATTR_PROPERTY_LQCZ, 1100}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
    cvPet* second = givePet(2, 1004, 10, {{PET_ATTR_PROPERTY_BLCZ, 1000}, {PET_ATTR_PROPERTY_LQCZ, 1000}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
    EXPECT_EQ(cvPetFusionRules::WorkshopFusionCost(first, second), 345);  // (3300 + 3000) / 20 + 3 x 10
    EXPECT_EQ(cvPetFusionRules::WorkshopFusionCost(second, first), 345);  // the star term uses the second pet: also 3
    // Pets of different stars: the second pet's star gives the star term.
    cvPet* lower = givePet(4, 1002, 10, {{PET_ATTR_PROPERTY_BLCZ, 1000}, {PET_ATTR_PROPERTY_LQCZ, 1000}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
    EXPECT_EQ(cvPetFusionRules::WorkshopFusionCost(first, lower), 335);  // 315 + star 2 x 10
    EXPECT_EQ(cvPetFusionRules::WorkshopFusionCost(lower, first), 345);  // 315 + star 3 x 10
    struct Case {
        int level, plain, locked;
    } cases[] = {{1, 500, 600}, {50, 34884, 41860}, {100, 200000, 240000}};
    for (const Case& c : cases) {
        EXPECT_EQ(cvPetFusionRules::FusionScreenCost(c.level, false), c.plain) << c.level;
        EXPECT_EQ(cvPetFusionRules::FusionScreenCost(c.level, true), c.locked) << c.level;
    }
    // The kept pet: the larger growth sum, the main pet on a tie.
    EXPECT_EQ(cvPetFusionRules::KeptPet(first, second), first);
    EXPECT_EQ(cvPetFusionRules::KeptPet(second, first), first);
    cvPet* twin = givePet(3, 1002, 10, {{PET_ATTR_PROPERTY_BLCZ, 1000}, {PET_ATTR_PROPERTY_LQCZ, 1000}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
    EXPECT_EQ(cvPetFusionRules::KeptPet(second, twin), second);
    EXPECT_EQ(cvPetFusionRules::KeptPet(twin, second), twin);
    // Each screen's money rule: the workshop wants more than the cost, the
    // fusion screen takes gold equal to it.
    EXPECT_TRUE(cvPetFusionRules::IsWorkshopGoldEnough(346, 345));
    EXPECT_FALSE(cvPetFusionRules::IsWorkshopGoldEnough(345, 345));
    EXPECT_TRUE(cvPetFusionRules::IsFusionScreenGoldEnough(345, 345));
    EXPECT_FALSE(cvPetFusionRules::IsFusionScreenGoldEnough(344, 345));
}

class LevelUpTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        ASSERT_TRUE(connect());
    }
    // The workshop on the detail page of the pet.
    cvCardHeChengLayer* openDetail() {
        auto* screen = openLayout<cvCardHeChengLayer>(cvCardHeChengLayer::kLayoutFile);
        if (!screen) return nullptr;
        screen->OnBtnPage2(nullptr);
        frame();
        tapOn(screen->mDetailMenu);
        return screen;
    }
};

TEST_F(LevelUpTest, PlusOneChecksTheAnimaAndEqualIsEnoughPlusFiveSendsTheTargetLevel) {
    givePet(41, 1001, 10);
    cvCardHeChengLayer* screen = openDetail();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_DETAIL);
    EXPECT_EQ(screen->mS1XYLingQiLabel->getString(), "100");
    EXPECT_EQ(screen->mS2XYLingQiLabel->getString(), "700");
    EXPECT_EQ(screen->mLiqiLabel->getString(), "5000");
    EXPECT_TRUE(screen->mUpLv1Menu->isEnabled());

    player->setAnima(99);
    tapOn(screen->mUpLv1Menu);
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("RET_PET_LEVEL_UP_ANIMA_NOT_ENOUGH")});
    expectNothingSent();

    player->setAnima(100);  // exactly the cost
    tapOn(screen->mUpLv1Menu);
    cl::CltPetQue q = nextPetQue();
    EXPECT_EQ(q.sub_cmd(), cl::PET_TYPE_QUE_LEVEL_UP);
    EXPECT_EQ(q.pet_id(), 41u);
    EXPECT_EQ(q.append1(), 11u);  // the target level, not the levels added

    player->setAnima(0);  // +5 is not checked on the client
    tapOn(screen->mUp5LvMenu);
    q = nextPetQue();
    EXPECT_EQ(q.sub_cmd(), cl::PET_TYPE_QUE_LEVEL_UP);
    EXPECT_EQ(q.append1(), 15u);
}

TEST_F(LevelUpTest, TheLastLevelAndAStarWithoutAColumnShowZeroAndSendNothing) {
    givePet(42, 1001, 20);  // the last row: no rows 21 and 25
    cvCardHeChengLayer* screen = openDetail();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mS1XYLingQiLabel->getString(), "0");
    EXPECT_EQ(screen->mS2XYLingQiLabel->getString(), "0");
    EXPECT_FALSE(screen->mUpLv1Menu->isEnabled());
    EXPECT_FALSE(screen->mUp5LvMenu->isEnabled());
    screen->OnUpLv1Click(nullptr);  // the pet reached the last level while the area was shown
    EXPECT_EQ(screen->GetLevelUpReqExp(1001, 20, 21), 0);
    expectNothingSent();
}

TEST_F(LevelUpTest, APetOfAStarOutsideTheColumnsShowsZeroAndSendsNothing) {
    // A pet-table row of star 7: no experience column, no rate.
    std::string pets = "<root><pet><id>1077</id><name>Odd</name><init>1</init><job>1</job><race>1</race><level>1</level>"
                       "<star>7</star><type>1</type><dist>1</dist><normal_ani>a</normal_ani><normal_case_type>1</normal_case_type>"
                       "<res_name>1</res_name><res_portrait>1</res_portrait><resource>r</resource><desc>d</desc></pet></root>";
    folders.writeResource("data/xml/pet.xml", pets);
    CXmlReader::GetInstance()->ReadPet();
    givePet(43, 1077, 5);
    cvCardHeChengLayer* screen = openDetail();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mS1XYLingQiLabel->getString(), "0");
    EXPECT_FALSE(screen->mUpLv1Menu->isEnabled());
    tapOn(screen->mUpLv1Menu);  // disabled
    screen->OnUpLv1Click(nullptr);
    EXPECT_TRUE(toasts().empty());
    expectNothingSent();
}

}  // namespace
