// The card detail screen: its pages, the attribute list and its layout, the
// skill slots and the skill detail with its next level, and the refresh.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "base/table/kxCsvMgr.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cards/cvCardLineLayer.h"
#include "screens/cards/cvCardScreens.h"

namespace {

// Drives one detail screen, opened afresh for each test without a pet, through its public calls
// and through taps at fixed points of its nodes. A test gives the player a pet, passes a record
// made from it to the screen with show, and then reads labels, visibility and scroll offsets.
// Later changes to the pet reach the screen when UpdateData is called. The expected layout is
// recomputed from the label heights, so it does not depend on the font's exact size.
class CardDetailTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        screen = openLayout<cvCardInfoMainLayer>(cvCardScreens::kCardDetailLayout);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(screen, nullptr);
    }
    // The texts of the attribute lines, in order.
    std::vector<std::string> lines() const {
        // The cast is unchecked and relies on the array holding nothing but labels.
        std::vector<std::string> out;
        for (eng::Ref* r : *screen->GetAttributeLines()) out.push_back(static_cast<eng::Label*>(r)->getString());
        return out;
    }
    void show(cvPet* pet) { screen->SetLineDataShow(CardIndoObject::createFromPet(pet)); }

    // Belongs to the UI, not to the fixture; once a test has closed the screen the pointer must
    // not be used.
    cvCardInfoMainLayer* screen = nullptr;
};

TEST_F(CardDetailTest, OpensOnTheAttributePageWithTheLayoutsSuffixAndScrollView) {
    EXPECT_TRUE(screen->mNodeAttribute->isVisible());
    EXPECT_FALSE(screen->mSkillNode->isVisible());
    EXPECT_FALSE(screen->mEquipmentNode->isVisible());
    EXPECT_FALSE(screen->mTextNode->isVisible());
    // The suffix keeps its leading space, so a level of 1 later reads "1 lv". The label stays
    // blank until a skill is shown.
    EXPECT_EQ(screen->GetLevelSuffix(), " lv");
    EXPECT_EQ(screen->mSkillLvLabel->getString(), "");
    EXPECT_EQ(screen->mTextDesc->getDimensions(), eng::Size(637, 100));
    eng::ScrollView* view = screen->GetAttributeScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), screen->mAttributeScrollNode);
    EXPECT_EQ(view->getViewSize(), screen->mAttributeScrollNode->getContentSize());
    EXPECT_EQ(view->getDirection(), eng::ScrollViewDirection::Vertical);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->getDelegate(), screen);
    EXPECT_FALSE(screen->mCarNode->mTouchEventBtn->isEnabled());
    // No pet has been handed over yet, which the screen reports as id 0.
    EXPECT_EQ(screen->GetPetThisId(), 0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->isSwallowsTouches());
}

TEST_F(CardDetailTest, TheAttributeLinesSkipZerosAndGrowthsBelowOne) {
    cvPet* pet = givePet(7, 1001, 14,
                         {{PET_ATTR_PROPERTY_HP, 500}, {PET_ATTR_PROPERTY_BLCZ, 900}, {PET_ATTR_PROPERTY_LQCZ, 1500},
                          {PET_ATTR_PROPERTY_NXCZ, 1000}, {PET_ATTR_PROPERTY_BL, 12}, {PET_ATTR_PROPERTY_SB, 3},
                          {PET_ATTR_PROPERTY_WZ, 2}, {PET_ATTR_PROPERTY_POWER, 80}});
    show(pet);
    // Growths are stored in thousandths: 1500 reads 1.5, 1000 is just enough for a line reading
    // 1.0, and 900 is dropped. The level, PET_ATTR_PROPERTY_WZ and PET_ATTR_PROPERTY_POWER are set
    // but get no line either.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Health: 500", "Agility growth: 1.5", "Intellect growth: 1.0",
                                                 "Strength: 12", "Dodge: 3"}));
    // This label of the layout serves as the pattern for the created lines, so font and alignment
    // are compared with it and not with fixed values.
    const eng::Label* style = screen->mCardInfo_ArmorGrow;
    for (eng::Ref* r : *screen->GetAttributeLines()) {
        const eng::Label* line = static_cast<eng::Label*>(r);
        EXPECT_EQ(line->getFontName(), style->getFontName());
        EXPECT_EQ(line->getFontSize(), style->getFontSize());
        EXPECT_EQ(line->getHorizontalAlignment(), style->getHorizontalAlignment());
        EXPECT_EQ(line->getVerticalAlignment(), style->getVerticalAlignment());
    }
    EXPECT_EQ(screen->mTextDesc->getString(), "A quick fox whose tail never stops burning.");
    EXPECT_EQ(screen->mCarNode->mTextLv->getString(), "14");
}

TEST_F(CardDetailTest, TheLinesAreLaidOutDownwardsAndAShortListDoesNotScroll) {
    show(givePet(7, 1001, 1, {{PET_ATTR_PROPERTY_HP, 500}, {PET_ATTR_PROPERTY_BL, 12}}));
    eng::ScrollView* view = screen->GetAttributeScrollView();
    eng::Node* holder = view->getContainer()->getChildByTag(cvCardInfoMainLayer::kAttributeNodeTag);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 1u);
    int y = 0;
    for (eng::Ref* r : *screen->GetAttributeLines()) {
        eng::Label* line = static_cast<eng::Label*>(r);
        EXPECT_EQ(line->getParent(), holder);
        EXPECT_EQ(line->getAnchorPoint(), eng::Point(0, 0));
        // The cast drops the fraction at every line, not once at the end: a height of 22.5 gives
        // -22, and the next line counts on from there. Summing in floats would drift from the
        // expected positions.
        y = static_cast<int>(y - line->getContentSize().height);
        EXPECT_EQ(line->getPosition(), eng::Point(50, static_cast<float>(y)));
        y -= 10;
    }
    EXPECT_EQ(view->getContainer()->getContentSize(), eng::Size(640, static_cast<float>(30 - y)));
    EXPECT_EQ(holder->getPosition(), eng::Point(0, static_cast<float>(20 - y)));
    // The view is 400 high, so content of 90 is lifted by 310 to bring its top edge to the top of
    // the view.
    EXPECT_EQ(view->getContentOffset(), eng::Point(0, static_cast<float>(400 - (30 - y))));
    EXPECT_FALSE(view->isTouchEnabled());
}

TEST_F(CardDetailTest, ALongListShowsItsTopAndCannotBeDraggedPastItsEnds) {
    // Ids 1 to 13 and 15 to 18 make 17 pairs, and each must yield a line. The values 1200, 1300
    // and 1400 are high enough not to be dropped as growths below one.
    std::initializer_list<std::pair<int, int>> all = {{1, 500}, {2, 1200}, {3, 1300}, {4, 1400}, {5, 5},  {6, 6},
                                                      {7, 7},   {8, 8},    {9, 9},    {10, 10},  {11, 11}, {12, 12},
                                                      {13, 13}, {15, 15},  {16, 16},  {17, 17},  {18, 18}};
    show(givePet(7, 1001, 1, all));
    ASSERT_EQ(screen->GetAttributeLines()->count(), 17u);
    eng::ScrollView* view = screen->GetAttributeScrollView();
    ASSERT_GT(view->getContainer()->getContentSize().height, 400.0f);
    EXPECT_TRUE(view->isTouchEnabled());
    // With content taller than the view the offset turns negative: a height of 600 would give 400
    // - 600 = -200.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());  // the top shows
    const eng::Point top = screen->mAttributeScrollNode->convertToWorldSpace(eng::Point(320, 390));
    const eng::Point bottom = screen->mAttributeScrollNode->convertToWorldSpace(eng::Point(320, 10));
    // One touch makes both moves, and the offsets are read before it ends, so the limits must hold
    // during the drag although the view is bounceable. The way back is 380 long, which reaches the
    // other end only if the content overhangs the view by no more than that.
    eng::testing::touchBegan(top);
    eng::testing::touchMoved(bottom);  // pulls the top down
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    eng::testing::touchMoved(top);  // pushes the list past its bottom
    EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
    eng::testing::touchEnded(top);
}

TEST_F(CardDetailTest, TheValueButtonCyclesThePagesBackInThreePresses) {
    const struct {
        int flag;
        bool attributes, skills, equipment;
    } steps[] = {{1, false, true, false}, {2, false, false, true}, {0, true, false, false}};
    for (const auto& step : steps) {
        tapIn(screen->mControlNode, eng::Point(1100, 60));  // "OnRoleValueBtn"
        EXPECT_EQ(screen->GetPageFlag(), step.flag);
        EXPECT_EQ(screen->mNodeAttribute->isVisible(), step.attributes) << step.flag;
        EXPECT_EQ(screen->mSkillNode->isVisible(), step.skills) << step.flag;
        EXPECT_EQ(screen->mEquipmentNode->isVisible(), step.equipment) << step.flag;
    }
}

TEST_F(CardDetailTest, ThreeSkillsFillThreeSlotsAndTheDetailShowsTheNextLevel) {
    show(givePet(7, 1001, 5, {}, {2001, 2003, 2006}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screen->mSkillIcon[i]->isVisible(), i < 3) << i;
        EXPECT_EQ(screen->mSkillLevel[i]->isVisible(), i < 3) << i;
    }
    EXPECT_EQ(screen->mSkillLevel[0]->getString(), "1");
    // Slot 1: Fire Bite, 1 star, its next level Fire Bite II at level 10.
    EXPECT_EQ(screen->GetShownSkill(), 0);
    EXPECT_EQ(screen->mSkillName->getString(), "Fire Bite");
    EXPECT_EQ(screen->mSkillLvLabel->getString(), "1 lv");
    EXPECT_EQ(screen->mRquestLv->getString(), "1 lv");
    // Descriptions are compared with the table's own records, so rewording the table does not
    // break the test.
    EXPECT_EQ(screen->mDesc->getString(), CXmlReader::GetInstance()->GetSkillMapTable(2001)->desc);
    EXPECT_EQ(screen->mNextDesc->getString(), CXmlReader::GetInstance()->GetSkillMapTable(2002)->desc);
    EXPECT_EQ(screen->mNextRquestLv->getString(), "10 lv");
    EXPECT_TRUE(screen->mNextLevLabel->isVisible());
    EXPECT_TRUE(screen->mNextLevNeedLabel->isVisible());
    // The star marks are the children tagged 1001 to 1005, visible up to the skill's star count.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(screen->mSkillNode->getChildByTag(1000 + k)->isVisible(), k <= 1) << k;

    // The skill node is hidden at first, so the page has to be turned before a button inside it
    // can be tapped.
    tapIn(screen->mControlNode, eng::Point(1100, 60));  // to the skill page
    tapIn(screen->mSkillNode, eng::Point(240, 80));     // "OnClickSkill3Btn": Moonbeam, 3 stars, no next level
    EXPECT_EQ(screen->GetShownSkill(), 2);
    EXPECT_EQ(screen->mSkillName->getString(), "Moonbeam");
    EXPECT_EQ(screen->mRquestLv->getString(), "5 lv");
    EXPECT_EQ(screen->mNextDesc->getString(), "");
    EXPECT_EQ(screen->mNextRquestLv->getString(), "");
    EXPECT_FALSE(screen->mNextLevLabel->isVisible());
    EXPECT_FALSE(screen->mNextLevNeedLabel->isVisible());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(screen->mSkillNode->getChildByTag(1000 + k)->isVisible(), k <= 3) << k;

    // Called directly, with slot index 3 while the pet's skills fill 0 to 2; the slot shown before
    // must stay.
    screen->OnClickSkill4btn(nullptr, 0);  // beyond the pet's skills: nothing changes
    EXPECT_EQ(screen->GetShownSkill(), 2);
    EXPECT_EQ(screen->mSkillName->getString(), "Moonbeam");
}

TEST_F(CardDetailTest, AnUpdateKeepsTheShownSlotAndAGonePetChangesNothing) {
    cvPet* pet = givePet(7, 1001, 5, {{PET_ATTR_PROPERTY_HP, 500}}, {2001, 2003});
    show(pet);
    screen->ShowSkill(1);
    setLevel(pet, 9);
    // This is a copy, so the new value counts only after it is set back on the pet.
    cvPet::cvPetProperty_s property = pet->getPetProperty();
    property.Set(PET_ATTR_PROPERTY_BL, 40);
    pet->setPetProperty(property);
    screen->UpdateData();
    EXPECT_EQ(screen->mCarNode->mTextLv->getString(), "9");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Health: 500", "Strength: 40"}));
    EXPECT_EQ(screen->GetShownSkill(), 1);
    EXPECT_EQ(screen->mSkillName->getString(), "Shell Guard");
    // With id 7 gone, the update finds no pet and leaves the last level and both lines standing.
    // The local pet pointer is not used from here on.
    player->RemovePetById(7);
    screen->UpdateData();
    EXPECT_EQ(screen->mCarNode->mTextLv->getString(), "9");
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(CardDetailTest, EquipmentSlotMarksFollowTheCount) {
    screen->SetEquipment(2);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(screen->mEquipmentNode->getChildByTag(1000 + k)->isVisible(), k <= 2) << k;
}

TEST_F(CardDetailTest, ClosingReleasesTheAttributeLines) {
    show(givePet(7, 1001, 1, {{PET_ATTR_PROPERTY_HP, 500}}));
    eng::Ref* line = screen->GetAttributeLines()->objectAtIndex(0);
    // The extra reference keeps the label alive after the screen is gone, so that its count can
    // still be read.
    line->retain();
    tapIn(screen->mControlNode, eng::Point(1220, 660));  // "OnBtnClose"
    EXPECT_EQ(kxUIMgr::FindUI<cvCardInfoMainLayer>(), nullptr);
    frame();
    // After the frame only the test's own reference may be left; a higher count would mean that
    // something still holds the line.
    EXPECT_EQ(line->retainCount(), 1u);
    line->release();
}

TEST_F(CardDetailTest, AnAttributeTextWithOtherConversionsCanOnlyPlaceTheValue) {
    folders.writeResource("data/csv/ui_text.csv",
                          "key,text\nstring,string\nUI_TEXT_PET_ATTR_PROPERTY_HP,%d%n%s hp %s 100%%\n");
    // Must come after the file is written and before show, or the texts loaded earlier would be
    // used.
    kxCsvMgr::DeleteInst();  // read again, from the file above
    show(givePet(7, 1001, 1, {{PET_ATTR_PROPERTY_HP, 500}, {PET_ATTR_PROPERTY_BL, 12}}));
    // Only the first %s takes the value and %% becomes a single percent sign; %d, %n and the
    // second %s stay as plain text. The attribute without a key keeps its line, with an empty
    // text.
    EXPECT_EQ(lines(), (std::vector<std::string>{"%d%n500 hp %s 100%", ""}));  // no text for the missing key
}

TEST_F(CardDetailTest, ATableTextCanOnlyPlaceTheValue) {
    EXPECT_EQ(cvCardScreens::FormatText("%d%n hp %s, 100%% %s", "500"), "%d%n hp 500, 100% %s");
    // Without a %s the value is left out, and a lone percent sign at the end is copied as it is.
    EXPECT_EQ(cvCardScreens::FormatText("Health", "500"), "Health");
    EXPECT_EQ(cvCardScreens::FormatText("%", "5"), "%");
}

}  // namespace
