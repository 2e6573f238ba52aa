// The spirit hall opened from its layout over the player's pets and bag: the
// pet order, the shown pet, the equipment pages and grids, the attribute
// floats, the LingQi bar, the talent line and the tutorial's first step; the
// attribute labels it prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/spirit/SpiritScreensFixture.h"
#include "screens/spirit/cvSL40ViewDataSource.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvShilingLevelUpLayer.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "ui/UiText.h"

namespace {

class SpiritHallTest : public SpiritScreensTest {
protected:
    cvShilingge40layer* openHall() { return open<cvShilingge40layer>("cvShilingge40layer"); }
    // Reads the order from the data source and not from the cells, so rows that have not been
    // built are included as well.
    static std::vector<int> order(cvShilingge40layer* hall) {
        std::vector<int> out;
        for (eng::Ref* r : *hall->GetPetDataSource()->GetPetArray()) out.push_back(static_cast<cvPet*>(r)->getPetThisId());
        return out;
    }
    // The user data pointer carries a plain integer id and is never followed. A node without user
    // data gives 0, which the tests read as an empty grid, while a missing node gives -1 and
    // cannot be mistaken for one.
    static int idOf(const eng::Node* node) {
        return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : -1;
    }
    // The float labels under the portrait: text, colour and opacity.
    struct Float {
        std::string text;
        bool green;
        int opacity;
    };
    // Floats are found as the label children of the portrait, in the order they were added. A
    // label counts as green by its green channel alone. A label still waiting for its turn is
    // included, with opacity 0.
    static std::vector<Float> floats(cvShilingge40layer* hall) {
        std::vector<Float> out;
        for (eng::Ref* r : *hall->mSprMainPetImg->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(r)) {
                out.push_back({label->getString(), label->getColor().g == 255, static_cast<int>(label->getOpacity())});
            }
        }
        return out;
    }
};

TEST_F(SpiritHallTest, PetsAreOrderedFormationFirstThenByStarKeepingListOrderAndListedFromTheTop) {
    // Pet 15 has two stars but leads because of its formation value. Pet 13 follows with four
    // stars, then 12 with three. Pet 11 is first in the player's list and last here, so the two
    // orders cannot be confused.
    givePets({{11, 1006}, {12, 1001}, {13, 1003}, {14, 1004}, {15, 1002, 1, {{PET_ATTR_PROPERTY_WZ, 2}}}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(order(hall), (std::vector<int>{15, 13, 12, 14, 11}));
    // The shown pet is the first of the player's list, and cell 0 is the top row.
    EXPECT_EQ(hall->GetCurPetId(), 11);
    eng::TableView* table = hall->GetPetTableView();
    ASSERT_EQ(table->numberOfCells(), 5u);
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    // A greater y is higher on the screen, so this fixes the direction in which the cells are laid
    // out.
    EXPECT_GT(table->cellAtIndex(0)->getPositionY(), table->cellAtIndex(1)->getPositionY());
    EXPECT_EQ(idOf(table->cellAtIndex(0)), 15);
}

TEST_F(SpiritHallTest, ShowMainPetDrawsStarsNameNumbersJobAndTalentAndANewPetIgnoresAMissingOne) {
    givePets({{21, 1001, 7, {{PET_ATTR_PROPERTY_POWER, 345}}, {2001}, {2001}}, {22, 1003, 3}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->GetCurPetId(), 21);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hall->mSprStar[i]->isVisible(), i < 3) << i;
    EXPECT_EQ(text(hall->GetNameLabel()), "Ember Fox");
    EXPECT_EQ(hall->GetPowerLabel()->getString(), "345");
    EXPECT_EQ(hall->GetLevelLabel()->getString(), "7");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hall->mSprJob[i]->isVisible(), i == 0) << i;
    EXPECT_TRUE(hall->mLabelTianFuDesc->isVisible());
    EXPECT_EQ(text(hall->mLabelTianFuDesc), "Bites one enemy with burning fangs.");
    // The second pet has no talent: its talent line hides instead of reading an empty list.
    hall->SetCurPetId(22);
    // Setting the id is followed by this call to redraw the portrait, stars and labels for the new
    // pet.
    hall->ShowMainPet();
    EXPECT_EQ(text(hall->GetNameLabel()), "Gale Hawk");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hall->mSprStar[i]->isVisible(), i < 4) << i;
    EXPECT_FALSE(hall->mLabelTianFuDesc->isVisible());
    EXPECT_FALSE(hall->mSprTianFuIcon->isVisible());
    // A pet the player lacks changes nothing.
    hall->SetCurPetId(99);
    hall->ShowMainPet();
    // Level 3 belongs to pet 22, so the failed lookup of pet 99 left the earlier drawing in place.
    EXPECT_EQ(hall->GetLevelLabel()->getString(), "3");
}

TEST_F(SpiritHallTest, WithoutPetsTheLevelUpAndStatusButtonsOpenNothing) {
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // An id of 0 means that no pet is shown. Both buttons have to notice this and return quietly:
    // neither a popup nor a toast is expected.
    ASSERT_EQ(hall->GetCurPetId(), 0);
    tapOn(hall->mBtnLevelUp);
    hall->OnBtnPetDetilInfo(nullptr);
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvShilingLevelUpLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvShilingDetilInfoLayer>(), nullptr);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(SpiritHallTest, TouchingAPortraitShowsThatPet) {
    givePets({{31, 1001}, {32, 1005}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->GetCurPetId(), 31);
    // 1005 has five stars: it is listed first.
    eng::TableViewCell* top = hall->GetPetTableView()->cellAtIndex(0);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(idOf(top), 32);
    // The touch is passed straight to the table's callback with the cell, whose user data holds
    // the pet id. The top cell is pet 32 while 31 is shown, so a callback that did nothing would
    // be noticed.
    hall->tableCellTouched(hall->GetPetTableView(), top);
    EXPECT_EQ(hall->GetCurPetId(), 32);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(hall->mSprStar[i]->isVisible()) << i;
}

// One bar reading. Level 1 selects pet 41 and other levels pet 42; ratio is the filled share
// expected for the value.
struct BarCase {
    int level;
    int value;
    float ratio;
};

TEST_F(SpiritHallTest, TheLingQiBarShowsItsShareCappedAtFullAndEmptyWithoutASpan) {
    // Star 3 at level 1: a span of 120. Level 99 has no level record: a span of 0.
    givePets({{41, 1001, 1}, {42, 1001, 99}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    const eng::Point bar = hall->mSprLingQITiao->getPosition();
    const eng::Size size = hall->mSprLingQITiao->getContentSize();
    // With a width of 0 every share would give the same mask position, and the checks below would
    // pass without testing anything.
    ASSERT_GT(size.width, 0.0f);
    // With a span of 120, 60 fills half and 500 is capped at the full bar. At level 99 the span is
    // 0, so the share has to be set to 0 and not divided.
    for (const BarCase& c : {BarCase{1, 60, 0.5f}, BarCase{1, 0, 0.0f}, BarCase{1, 500, 1.0f}, BarCase{99, 50, 0.0f},
                             BarCase{99, 0, 0.0f}}) {
        hall->SetCurPetId(c.level == 1 ? 41 : 42);
        hall->UpdateLingQiLine(c.value);
        // The mask starts half a width left of the bar's centre and moves right with the share. A
        // share of 0 puts it at the left edge, 0.5 at bar.x and 1 at the right edge.
        EXPECT_FLOAT_EQ(hall->GetLingQiMask()->getPositionX(), bar.x - size.width * 0.5f + size.width * c.ratio)
            << c.level << " " << c.value;
        EXPECT_FLOAT_EQ(hall->GetLingQiMask()->getPositionY(), bar.y - size.height * 0.5f);
    }
}

TEST_F(SpiritHallTest, WithoutUnwornEquipmentOnePageAnd21PiecesGiveTwoPagesEvenWhenFewFitTheJob) {
    givePets({{51, 1001}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->GetItemPageView()->getPageCount(), 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(idOf(hall->GetPageCell(i)), 0) << i;
    // 21 unworn pieces: 4004 is for job 3 only, the three others fit job 1.
    std::vector<EquipmentPiece> pieces;
    // These 18 pieces fit another job. They count towards the pages but are not drawn for this
    // pet: 18 + 3 = 21 pieces, one more than the 20 cells of a page, so there are two pages.
    for (int i = 0; i < 18; ++i) pieces.emplace_back(700 + i, 4004);
    pieces.emplace_back(800, 4001);
    pieces.emplace_back(801, 4002);
    pieces.emplace_back(802, 4005);
    giveEquipment(pieces);
    hall->ShowItemPageView();
    EXPECT_EQ(hall->GetItemPageView()->getPageCount(), 2);
    std::vector<int> shown;
    for (int i = 0; i < 20; ++i) shown.push_back(idOf(hall->GetPageCell(i)));
    // The fitting pieces close up from cell 0 without gaps for the refused ones, although those
    // were given first. The 0 after them is the first empty cell.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{800, 801, 802, 0}));
    // The icon and the stored id have to agree: a cell with a piece has the icon child, and an
    // empty cell has none.
    EXPECT_NE(hall->GetPageCell(0)->getChildByTag(cvShilingge40layer::kGridIconTag), nullptr);
    EXPECT_EQ(hall->GetPageCell(3)->getChildByTag(cvShilingge40layer::kGridIconTag), nullptr);
}

TEST_F(SpiritHallTest, GridTapsOpenTheEquipmentPopupOnlyForPiecesAndWornGridsShowTheWornPieces) {
    givePets({{61, 1001}});
    // Piece 90 has no wearer and goes to the page. Piece 91 names pet 61 as its wearer and goes to
    // a worn grid.
    giveEquipment({{90, 4002}, {91, 4001, 1, 1, 61}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // The helmet (type 1) sits in slot 0; the other worn grids are empty.
    EXPECT_EQ(idOf(hall->mSprGrid[0]), 91);
    for (int slot = 1; slot < 5; ++slot) EXPECT_EQ(idOf(hall->mSprGrid[slot]), 0) << slot;
    ASSERT_EQ(idOf(hall->GetPageCell(0)), 90);
    // An empty cell and an empty worn grid open nothing.
    tapOn(hall->GetPageCell(1));
    tapOn(hall->GetWornGridLayout(2));
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), nullptr);
    tapOn(hall->GetPageCell(0));
    frame();
    ASSERT_NE(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), nullptr);
    // The popup from the page cell is removed first, so the one found at the end can only have
    // come from the worn grid.
    kxUIMgr::FindUI<cvEquipmentInfoLayer>()->removeFromParent();
    frame();
    tapOn(hall->GetWornGridLayout(0));
    frame();
    EXPECT_NE(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), nullptr);
}

TEST_F(SpiritHallTest, PuttingOnFloatsTheNewPieceGreenAndTheWornOneRedSpacedAThirdOfASecond) {
    givePets({{71, 1001}});
    giveEquipment({{92, 4001, 1, 1, 71, {{9, 45}, {1, 100}}}, {93, 4006, 1, 1, 0, {{11, 7}, {1, 20}}}});
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    hall->SetAttrsChangeList(93, true);
    // Attribute 1 is in both pieces, yet the maps are not netted: it floats as +20 and as -100,
    // not as one -80.
    EXPECT_EQ(hall->GetAttrsAddMap(), (std::map<int, int>{{1, 20}, {11, 7}}));
    EXPECT_EQ(hall->GetAttrsSubMap(), (std::map<int, int>{{1, 100}, {9, 45}}));
    hall->ShowAttrsChangeList();
    frame();
    const std::string hp = Shilingge_GetAttrLabelStr(1);
    std::vector<Float> now = floats(hall);
    // Gains come before losses, and each group follows its map's ascending ids, which gives 1, 11
    // and then 1, 9.
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[0].text, hp + " +20");
    EXPECT_EQ(now[1].text, Shilingge_GetAttrLabelStr(11) + " +7");
    EXPECT_EQ(now[2].text, hp + " -100");
    EXPECT_EQ(now[3].text, Shilingge_GetAttrLabelStr(9) + " -45");
    EXPECT_TRUE(now[0].green);
    EXPECT_FALSE(now[2].green);
    // Each list starts at once; its second label waits 0.3 s.
    EXPECT_EQ(now[0].opacity, 255);
    EXPECT_EQ(now[1].opacity, 0);
    EXPECT_EQ(now[2].opacity, 255);
    EXPECT_EQ(now[3].opacity, 0);
    // A step of 0.35 seconds goes just past the 0.3 second delay, so the second label of each list
    // is now visible.
    eng::testing::stepSeconds(0.35);
    now = floats(hall);
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[1].opacity, 255);
    EXPECT_EQ(now[3].opacity, 255);
    eng::testing::stepSeconds(2.5);
    // The labels have to remove themselves when their animation ends. Otherwise they would pile up
    // under the portrait with each change.
    EXPECT_TRUE(floats(hall).empty());
    // Taking off floats only the piece's own attributes, in red.
    hall->SetAttrsChangeList(92, false);
    // The call before had filled this map, so each new change has to start from empty maps, or the
    // old gains would float again.
    EXPECT_TRUE(hall->GetAttrsAddMap().empty());
    EXPECT_EQ(hall->GetAttrsSubMap(), (std::map<int, int>{{1, 100}, {9, 45}}));
}

TEST_F(SpiritHallTest, TheRefreshKeepsTheListsScrollOffset) {
    std::vector<PetSpec> pets;
    // Twelve pets take the tables 1001 to 1006 twice, to give the list rows to scroll through.
    for (int i = 0; i < 12; ++i) pets.push_back({100 + i, 1001 + i % 6});
    givePets(pets);
    cvShilingge40layer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    eng::TableView* table = hall->GetPetTableView();
    const eng::Point top = table->getContentOffset();
    const eng::Point scrolled(top.x, top.y + 150.0f);
    table->setContentOffset(scrolled);
    hall->RefleshPanel();
    // The offset is compared with the scrolled position, 150 from the start, so a refresh that
    // reloads the table and lets it jump back fails here.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, scrolled.y);
    hall->LevelUpRefleshPetPanel();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, scrolled.y);
}

struct GuideCase {
    int task;            // the current tutorial task, 0 for none
    const char* target;  // "cell", "close", "levelled", "" (none)
};

TEST_F(SpiritHallTest, TheTutorialsFirstStepChoosesItsBranchByTheCurrentTutorialTask) {
    for (const GuideCase& c : {GuideCase{0, ""}, GuideCase{108007, "cell"}, GuideCase{108010, "close"},
                               GuideCase{108015, "levelled"}}) {
        SCOPED_TRACE(c.target);
        // Each case starts with no screens, new managers and a new player. Without this, the task
        // or the guide target of the case before could decide the next one.
        kxUIMgr::CloseAllUI();
        GuideManager::DeleteInst();
        cvGuideProcessChecker::DeleteInst();
        kxActorMgr::DeleteInst();
        player = kxPlayer::Create();
        kxActorMgr::GetInst()->AddPlayer(player);
        player->setLevel(60);
        if (c.task) startTutorialTask(c.task);
        // Two four-star pets (the last one is the tutorial's), an unworn piece
        // for job 3 and a levelled one (grade 2).
        givePets({{81, 1001}, {82, 1003}, {83, 1003}});
        giveEquipment({{94, 4004}, {95, 4005, 2}});
        cvShilingge40layer* hall = openHall();
        ASSERT_NE(hall, nullptr);
        // The guide target is read after a short time step, so a step that the hall starts with a
        // delay has been able to run.
        eng::testing::stepSeconds(0.05);
        eng::Node* target = GuideManager::GetInst()->GetGuideTarget();
        if (std::string(c.target).empty()) {
            EXPECT_EQ(target, nullptr);
        } else if (std::string(c.target) == "cell") {
            // The hall moves from the first pet to the last four-star one. That pet can wear piece
            // 94, which is for job 3, so the piece appears in cell 0.
            EXPECT_EQ(hall->GetCurPetId(), 83);
            EXPECT_EQ(target, hall->GetPageCell(0));
            EXPECT_EQ(idOf(hall->GetPageCell(0)), 94);
        } else if (std::string(c.target) == "close") {
            EXPECT_EQ(target, hall->mBtnClosed);
        } else {
            // The levelled piece is unworn and fits jobs 1 and 3: the first such pet is shown.
            EXPECT_EQ(hall->GetGuideEquipMode(), cvShilingge40layer::GUIDE_UNWORN_GRID);
            EXPECT_EQ(hall->GetCurPetId(), 81);
            EXPECT_EQ(target, hall->GetPageCell(0));
            // Pet 81 has job 1, so piece 94 is left out and 95 moves up to cell 0. The same bag
            // gives a different first cell in the branch for pet 83.
            EXPECT_EQ(idOf(hall->GetPageCell(0)), 95);
        }
    }
}

TEST_F(SpiritHallTest, AttributeIdsOneToTwentyTwoNameTheirTextsAndOthersFallBack) {
    struct Row {
        int id;
        const char* key;
    };
    // The ids sit on both sides of each limit: 0 and 1 at the lower end, 22 and 23 at the upper. A
    // null key marks an id without a text.
    for (const Row& r : {Row{0, nullptr}, Row{1, "PET_ATTR_PROPERTY_HP"}, Row{21, "PET_ATTR_PROPERTY_ANIMA"},
                         Row{22, "PET_ATTR_PROPERTY_XXLV"}, Row{23, nullptr}}) {
        SCOPED_TRACE(r.id);
        const std::string expected = r.key ? UiText(r.key) : std::string();
        EXPECT_EQ(Shilingge_GetAttrLabelStr(r.id), expected);
        // The two functions agree on known ids but not on the fallback: the hall's gives an empty
        // text, while the equipment popup's gives a fixed label.
        EXPECT_EQ(cvEquipmentInfoLayer::GetAttrLabelByTag(r.id), r.key ? expected : std::string("智力加成"));
    }
}

}  // namespace
