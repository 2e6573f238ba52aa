// The spirit pavilion: race pages and the all-races page with their tap
// areas, taps against the atlas data store, and the three panels.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "engine/Control.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/LayoutAnimationManager.h"
#include "screens/cards/AltasDataManager.h"
#include "screens/cards/cvAltasALLLayer.h"
#include "screens/cards/cvAltasDemonLayer.h"
#include "screens/cards/cvAltasGhostLayer.h"
#include "screens/cards/cvAltasGodLayer.h"
#include "screens/cards/cvAltasHumanLayer.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cards/cvEffectLittleCardChooseLayer.h"
#include "screens/cards/cvShilinggeLayer.h"
#include "screens/cards/cvTenSummonResultLayer.h"

namespace {

using eng::gui::Layout;

// Opens the pavilion from its layout before each test and reads its tap areas back through the
// dictionaries kept per race. Races are numbered 1 human, 2 god, 3 demon and 4 ghost, and an
// area's key runs from 1 to 15 within its race.
class PavilionTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        pavilion = openLayout<cvShilinggeLayer>(layoutOf("cvShilinggeLayer"));
        ASSERT_NE(pavilion, nullptr);
    }
    unsigned int areas(int race) const { return pavilion->GetRaceDict(race)->count(); }
    // The key is passed as a long long because these areas are stored under integers, while
    // GetDetachedNodes is read with names. An object that is not a Layout comes back as null.
    Layout* area(int race, int key) const {
        return dynamic_cast<Layout*>(pavilion->GetRaceDict(race)->objectForKey(static_cast<long long>(key)));
    }
    // Each tap area of the race covers its button exactly.
    void expectAreasCover(cvAltasRacePage* page, int race) const {
        // Keys count from 1 and mBtnGrid from 0, so key 15 is checked against mBtnGrid[14].
        for (int key = 1; key <= 15; ++key) {
            SCOPED_TRACE(key);
            Layout* a = area(race, key);
            ASSERT_NE(a, nullptr);
            eng::ControlButton* button = page->mBtnGrid[key - 1];
            EXPECT_EQ(a->getParent(), pavilion->GetScrollView()->getInnerContainer());
            EXPECT_EQ(a->getContentSize(), button->getContentSize());
            // The area hangs in the scroll view's inner container and the button inside the page,
            // so their own positions cannot be compared. Both origins are turned into world
            // coordinates first. With equal sizes, equal origins mean the same rectangle as long
            // as neither is scaled or turned. The 0.01 tolerance absorbs float rounding.
            const eng::Point from = a->convertToWorldSpace(eng::Point(0, 0));
            const eng::Point want = button->convertToWorldSpace(eng::Point(0, 0));
            EXPECT_NEAR(from.x, want.x, 0.01f);
            EXPECT_NEAR(from.y, want.y, 0.01f);
            EXPECT_TRUE(a->isTouchEnabled());
        }
    }
    // The page is the first child of a holder named after the showing layer type, so the holder is
    // found by name and the page taken from it. Call it with a page open: for LAYER_NONE
    // getLayerNameByType gives a null name.
    cvAltasRacePage* shownRacePage() const {
        Layout* holder = dynamic_cast<Layout*>(pavilion->GetScrollView()->getInnerContainer()->getChildByName(
            getLayerNameByType(static_cast<cvShilinggeLayer::ShowingLayerType>(pavilion->GetShowingLayerType()))));
        return holder ? dynamic_cast<cvAltasRacePage*>(holder->getChildren()->objectAtIndex(0)) : nullptr;
    }
    void tapArea(int race, int key) { tapOn(area(race, key)); }
    static bool detailOpen() { return kxUIMgr::FindUI<cvCardInfoMainLayer>() != nullptr; }

    // Set in SetUp and not owned here. A test that closes the pavilion has to ask kxUIMgr::FindUI
    // afterwards instead of using this pointer.
    cvShilinggeLayer* pavilion = nullptr;
};

TEST_F(PavilionTest, OpensOnTheAtlasPanelWithNoPage) {
    EXPECT_EQ(pavilion->GetPanelType(), cvShilinggeLayer::PANEL_ALTAS);
    EXPECT_EQ(pavilion->GetShowingLayerType(), cvShilinggeLayer::LAYER_NONE);
    EXPECT_FALSE(pavilion->mExtractedCar->isVisible());
    EXPECT_FALSE(pavilion->mExtractedCar2->isVisible());
    EXPECT_EQ(pavilion->GetTouchGroup()->getParent(), pavilion->mScrollListNode);
    eng::gui::ScrollView* view = pavilion->GetScrollView();
    EXPECT_EQ(view->getParent(), pavilion->GetTouchGroup()->getRootWidget());
    EXPECT_EQ(view->getContentSize(), pavilion->mScrollListNode->getContentSize());
    EXPECT_EQ(view->getDirection(), eng::gui::SCROLLVIEW_DIR_VERTICAL);
    EXPECT_TRUE(view->isBounceEnabled());
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_TRUE(pavilion->isTouchEnabled());
}

TEST_F(PavilionTest, ARacePageGetsFifteenTapAreasInItsOwnDictionary) {
    pavilion->OnRaceGod(nullptr);
    EXPECT_EQ(pavilion->GetShowingLayerType(), cvShilinggeLayer::LAYER_GOD);
    EXPECT_EQ(areas(2), 15u);
    EXPECT_EQ(areas(1) + areas(3) + areas(4), 0u);
    cvAltasRacePage* page = shownRacePage();
    ASSERT_NE(dynamic_cast<cvAltasGodLayer*>(page), nullptr);
    EXPECT_EQ(page->GetBtnDict()->count(), 15u);
    EXPECT_EQ(page->getPosition(), eng::Point(500, 250));
    EXPECT_EQ(pavilion->GetScrollView()->getInnerContainerSize(), eng::Size(1000, 500));
    // 15 tap areas plus the holder of the page make 16 children.
    EXPECT_EQ(pavilion->GetScrollView()->getInnerContainer()->getChildrenCount(), 16u);
    expectAreasCover(page, 2);
    // Another page replaces this one and its tap areas.
    pavilion->OnRaceDemon(nullptr);
    EXPECT_EQ(areas(2), 0u);
    EXPECT_EQ(areas(3), 15u);
    // Still 16 and not 32: the god page's holder and areas left the container when the demon page
    // came.
    EXPECT_EQ(pavilion->GetScrollView()->getInnerContainer()->getChildrenCount(), 16u);
    expectAreasCover(shownRacePage(), 3);
}

TEST_F(PavilionTest, TheAllRacesPageGetsSixtyTapAreasFifteenPerRace) {
    // Opening a single race first makes the all-races page replace something. Leftovers would show
    // up in the child count of 61 below, which is 4 * 15 areas and one holder.
    pavilion->OnRaceHuman(nullptr);
    pavilion->OnRaceAll(nullptr);
    EXPECT_EQ(pavilion->GetShowingLayerType(), cvShilinggeLayer::LAYER_ALL);
    for (int race = 1; race <= 4; ++race) EXPECT_EQ(areas(race), 15u) << race;
    eng::gui::ScrollView* view = pavilion->GetScrollView();
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(1000, 2000));
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 61u);
    Layout* holder = dynamic_cast<Layout*>(view->getInnerContainer()->getChildByName("cvAltasALLLayer"));
    ASSERT_NE(holder, nullptr);
    cvAltasALLLayer* all = dynamic_cast<cvAltasALLLayer*>(holder->getChildren()->objectAtIndex(0));
    ASSERT_NE(all, nullptr);
    // Four pages of 500 make the height of 2000, and 1750 is the middle of the topmost one: 2000 -
    // 250.
    EXPECT_EQ(all->getPosition(), eng::Point(500, 1750));
    expectAreasCover(all->mAltasHumanLayer, 1);
    expectAreasCover(all->mAltasGodLayer, 2);
    expectAreasCover(all->mAltasDemonLayer, 3);
    expectAreasCover(all->mAltasGhostLayer, 4);
    pavilion->OnRaceGhost(nullptr);  // leaving the all-races page drops all four
    for (int race = 1; race <= 3; ++race) EXPECT_EQ(areas(race), 0u) << race;
    EXPECT_EQ(areas(4), 15u);
}

// Walks through the states a cell can have in the store: nothing there, an object of another
// class, and an Integer. The detail opens for the last one, and then just for a completed tap.
TEST_F(PavilionTest, ATapOpensTheDetailOnlyForACellTheStoreHoldsAnIntegerFor) {
    pavilion->OnRaceGod(nullptr);
    tapArea(2, 7);  // the store is empty
    EXPECT_FALSE(detailOpen());
    pavilion->GetAltasData()->setData(eng::Array::create(), "god", 8);  // not an integer value
    tapArea(2, 8);
    EXPECT_FALSE(detailOpen());
    pavilion->GetAltasData()->setData(eng::Integer::create(1), "god", 7);
    // The point is given in the area's own coordinates and converted, so it follows the area's
    // place in the scroll view. Cell 7 now has its Integer, which leaves the cancel as the sole
    // reason for nothing to open.
    eng::testing::touchBegan(area(2, 7)->convertToWorldSpace(eng::Point(80, 70)));
    eng::testing::touchCancelled();  // a cancelled touch counts for nothing
    frame();
    EXPECT_FALSE(detailOpen());
    tapArea(2, 7);
    EXPECT_TRUE(detailOpen());
}

// With four races on show, the tapped widget alone has to tell its race. getGridTagInAll turns the
// widget into its key and leaves the race in GetFoundRace.
TEST_F(PavilionTest, OnTheAllRacesPageATapFindsItsRace) {
    pavilion->GetAltasData()->setData(eng::Integer::create(1), "human", 3);
    pavilion->OnRaceAll(nullptr);
    tapArea(1, 4);  // the human page is the one in view
    // The race is found although the store holds nothing for human 4, and so no detail opens.
    EXPECT_EQ(pavilion->GetFoundRace(), 1);
    EXPECT_FALSE(detailOpen());
    tapArea(1, 3);
    EXPECT_TRUE(detailOpen());
    EXPECT_EQ(pavilion->getGridTagInAll(area(3, 9)), 9);
    EXPECT_EQ(pavilion->GetFoundRace(), 3);
    // A node that is no tap area gives -1 and leaves the race of the last hit, 3, as it was. Check
    // the returned key before relying on GetFoundRace.
    EXPECT_EQ(pavilion->getGridTagInAll(pavilion), -1);
    EXPECT_EQ(pavilion->GetFoundRace(), 3);
}

// While another panel is shown, the scroll view and its parent are parked in GetDetachedNodes
// under two names and put back on return. Pointers are compared because the same objects have to
// come back, not rebuilt ones.
TEST_F(PavilionTest, ThePanelsDetachTheAtlasOnceAndReattachTheSameView) {
    eng::gui::ScrollView* view = pavilion->GetScrollView();
    eng::Node* parent = view->getParent();
    pavilion->OnRaceGod(nullptr);
    tapIn(pavilion->mFixScreenNode, eng::Point(120, 660));  // "OnBtnTujian" on the atlas: nothing
    EXPECT_EQ(pavilion->GetDetachedNodes()->count(), 0u);
    EXPECT_EQ(view->getParent(), parent);

    // The second press finds the view already detached and must not park it again: the count stays
    // 2 and the entries stay the same.
    for (int press = 0; press < 2; ++press) tapIn(pavilion->mFixScreenNode, eng::Point(280, 660));  // "OnBtnZhangling"
    EXPECT_EQ(pavilion->GetPanelType(), cvShilinggeLayer::PANEL_ZHANGLING);
    EXPECT_EQ(pavilion->GetDetachedNodes()->count(), 2u);
    EXPECT_EQ(pavilion->GetDetachedNodes()->objectForKey("mRaceViewListBg"), parent);
    EXPECT_EQ(pavilion->GetDetachedNodes()->objectForKey("mRaceViewList"), view);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(pavilion->mScrollListNode->isVisible());
    EXPECT_TRUE(pavilion->mExtractedCar->isVisible());
    EXPECT_FALSE(pavilion->mExtractedCar2->isVisible());
    EXPECT_TRUE(pavilion->mRaceBtnLine->isVisible());

    // Going straight from one panel to the other skips the atlas, so the parked nodes must come
    // through the change untouched.
    tapIn(pavilion->mFixScreenNode, eng::Point(440, 660));  // "OnBtnZhaohuan"
    EXPECT_EQ(pavilion->GetPanelType(), cvShilinggeLayer::PANEL_ZHAOHUAN);
    EXPECT_FALSE(pavilion->mExtractedCar->isVisible());
    EXPECT_TRUE(pavilion->mExtractedCar2->isVisible());
    EXPECT_FALSE(pavilion->mRaceBtnLine->isVisible());
    EXPECT_EQ(pavilion->GetDetachedNodes()->objectForKey("mRaceViewListBg"), parent);

    tapIn(pavilion->mFixScreenNode, eng::Point(120, 660));  // back to the atlas
    EXPECT_EQ(pavilion->GetPanelType(), cvShilinggeLayer::PANEL_ALTAS);
    EXPECT_EQ(pavilion->GetScrollView(), view);
    EXPECT_EQ(view->getParent(), parent);
    EXPECT_EQ(pavilion->GetDetachedNodes()->count(), 0u);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(pavilion->mScrollListNode->isVisible());
    EXPECT_TRUE(pavilion->mRaceBtnLine->isVisible());
    EXPECT_NE(dynamic_cast<cvAltasGodLayer*>(shownRacePage()), nullptr);
    EXPECT_EQ(areas(2), 15u);
    pavilion->ChangePanel(7);  // no such panel
    EXPECT_EQ(pavilion->GetPanelType(), cvShilinggeLayer::PANEL_ALTAS);
}

TEST_F(PavilionTest, TheSummonButtonsOpenTheTenSummonOrCloseThePavilion) {
    eng::Node* panel = pavilion->mExtractedCar2;
    pavilion->OnBtnZhaohuan(nullptr, 0);
    frame();
    tapIn(panel, eng::Point(250, 360));  // "OnGeneralExtract1": nothing
    tapIn(panel, eng::Point(750, 160));  // "OnAdvancedExtract10": nothing
    EXPECT_EQ(kxUILayer::GetInst()->getChildrenCount(), 1u);
    tapIn(panel, eng::Point(250, 160));  // "OnGeneralExtract10"
    cvTenSummonResultLayer* result = kxUIMgr::FindUI<cvTenSummonResultLayer>();
    ASSERT_NE(result, nullptr);
    // Opening the result layout alone leaves the cards idle, so a running "Play" shows that the
    // button's handler also started them.
    EXPECT_EQ(dynamic_cast<eng::LayoutAnimationManager*>(result->mSummonCard[0]->getUserObject())
                  ->getRunningSequenceName(),
              "Play");
    result->OnContinue(nullptr);
    frame();
    tapIn(panel, eng::Point(750, 360));  // "OnAdvancedExtract1" closes the pavilion
    EXPECT_EQ(kxUIMgr::FindUI<cvShilinggeLayer>(), nullptr);
}

TEST_F(PavilionTest, TheBackButtonClosesAndTheNamesAndKeysOfTheRaces) {
    EXPECT_STREQ(getLayerNameByType(cvShilinggeLayer::LAYER_ALL), "cvAltasALLLayer");
    EXPECT_STREQ(getLayerNameByType(cvShilinggeLayer::LAYER_DEMON), "cvAltasDemonLayer");
    EXPECT_EQ(getLayerNameByType(cvShilinggeLayer::LAYER_NONE), nullptr);
    EXPECT_EQ(cvShilinggeLayer::GetRaceKey(1), "human");
    EXPECT_EQ(cvShilinggeLayer::GetRaceKey(4), "ghost");
    EXPECT_EQ(cvShilinggeLayer::GetRaceKey(0), "");
    // A store of its own, apart from the pavilion's. An unset cell gives null, and a cell is named
    // by race and number together, so demon 1 says nothing about ghost 1.
    AltasDataManager* store = AltasDataManager::create();
    EXPECT_EQ(store->getData("demon", 1), nullptr);
    store->setData(eng::Integer::create(5), "demon", 1);
    EXPECT_NE(store->getData("demon", 1), nullptr);
    EXPECT_EQ(store->getData("ghost", 1), nullptr);
    tapIn(pavilion->mFixScreenNode, eng::Point(1220, 670));  // "OnBack"
    EXPECT_EQ(kxUIMgr::FindUI<cvShilinggeLayer>(), nullptr);
}

}  // namespace
