// The town in the home screen: a tap on every building opens its screen, the
// buildings' looks while pressed, the parallax of the land layers, the
// cultivation's level, the bag-full mark and the tip holders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include "HomeFixture.h"
#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxLoadingControl.h"

namespace {

// Drives the town of an opened home screen with simulated touches and direct handler calls, and
// checks the outcome in the UI root layer and in the town's own nodes. SetUp leaves the home
// screen open and view set to its scroll view, so the tests start from there. Touches land at
// screen positions, so a building is first scrolled into view and only then tapped. What the tap
// opened is then looked up by type or as the newest screen; the screen count and that lookup both
// leave out the loading mask, so they agree on what a screen is.
class TownTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        openHome();
        view = home->GetTownScrollView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(town(), nullptr);
    }

    // Scrolls the town so that the building is in view, as far as it goes.
    void bringIntoView(eng::Node* building) {
        // The distance the container can travel; it is a divisor below, so the container must be
        // wider than the view.
        const float range = view->getInnerContainerSize().width - view->getContentSize().width;
        // Converting into the container's own space makes x independent of how far the town is
        // scrolled now.
        const float x = view->getInnerContainer()->convertToNodeSpace(centreOf(building)).x;
        // Half the view's width is taken off so that the building ends up in the middle of the
        // view. With a view of 1000 and a container of 3000 the range is 2000: a building at x
        // 1500 gives (1500 - 500) / 2000 = 50 percent, while one at 200 gives -15, which the clamp
        // turns into 0, the left end.
        const float percent = std::clamp((x - view->getContentSize().width / 2.0f) / range * 100.0f, 0.0f, 100.0f);
        view->jumpToPercentHorizontal(percent);
        frame();
    }
    // The screen the town opens last: the newest child of the UI root layer
    // that is not the loading mask (a screen that asks the server on opening,
    // as the arena does for its match list, waits behind the mask).
    static eng::Node* newestScreen() {
        eng::Array* children = kxUIMgr::GetUILayer()->getChildren();
        // The count is made signed before 1 is taken off: an empty layer then gives -1 and the
        // loop does not run, where an unsigned count would wrap round to a huge index.
        for (int i = static_cast<int>(children->count()) - 1; i >= 0; --i) {
            auto* child = static_cast<eng::Node*>(children->objectAtIndex(static_cast<unsigned int>(i)));
            if (child != kxLoadingControl::_mStaticLdgCtl) return child;
        }
        // Reached when the layer is empty or holds nothing but the mask.
        return nullptr;
    }
    // The screens on the UI root layer, the loading mask left out.
    static unsigned int screenCount() {
        const unsigned int all = kxUIMgr::GetUILayer()->getChildrenCount();
        // The mask object can exist without being shown, so it is subtracted only while it has a
        // parent. That parent is taken to be the UI root layer.
        const bool masked = kxLoadingControl::_mStaticLdgCtl && kxLoadingControl::_mStaticLdgCtl->getParent();
        return masked ? all - 1 : all;
    }

    eng::gui::ScrollView* view = nullptr;
};

TEST_F(TownTest, EveryBuildingOpensItsScreenWhenTapped) {
    checkLog = false;  // the screens opened report their own missing pictures
    // The cultivation building answers with a note instead of its screen below level 10.
    player->setLevel(10);
    struct Case {
        const char* building;
        eng::MenuItem* cvMainScrollLayer::*member;
        const char* screen;  // its class name in the layout registry
    };
    // Pointers to members rather than to items: the item is read from the current town when its
    // row's turn comes.
    const Case cases[] = {
        {"battle", &cvMainScrollLayer::mBtnBattle, "kxWorldMapLayer"},
        {"arena", &cvMainScrollLayer::mBtnPvP, "cvPvpLayer"},
        {"spirit hall", &cvMainScrollLayer::mShilingge, "cvShilingge40layer"},
        {"trade market", &cvMainScrollLayer::mYishi, "cvStockLayer"},
        {"furnace", &cvMainScrollLayer::mHeCheng, "cvRongluLayer"},
        {"fusion", &cvMainScrollLayer::mRank, "cvRongLingLayer"},
        {"cultivation", &cvMainScrollLayer::mBtnToXiulian, "cvPersonXiulianLayer"},
        {"merchant", &cvMainScrollLayer::mBtnShenmiShangren, "cvMysteriousBusinessmanLayer"},
        {"bag", &cvMainScrollLayer::mBeiBao, "cvBag40Layer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        eng::MenuItem* building = town()->*c.member;
        ASSERT_NE(building, nullptr);
        bringIntoView(building);
        // Counted after the scrolling and just before the tap, so the difference is the tap's
        // alone.
        const unsigned int before = screenCount();
        tap(building);
        // Stops the test on a mismatch, because with no new screen the lookup below would return
        // an older one and compare the wrong type.
        ASSERT_EQ(screenCount(), before + 1);
        eng::Node* opened = newestScreen();
        // A second instance is built from the layout named in the row, and the dynamic types of
        // the two nodes are compared. The null check comes first because typeid on a dereferenced
        // null pointer throws.
        eng::Node* expected = kxCcbControl::ReadCcbNode(layoutOf(c.screen));
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(typeid(*opened), typeid(*expected));
        EXPECT_FALSE(building->isSelected());
        // Puts the layer back as it was before the tap, so that the next building is not covered
        // and its count starts from the same state.
        static_cast<kxCcbControl*>(opened)->removeFromParent();
        kxLoadingControl::RemoveMask();  // no server answers here
    }

    // The guild has no screen yet: a note says so.
    bringIntoView(town()->mBangPai);
    tap(town()->mBangPai);
    NoteBox* note = open<NoteBox>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->mLableText->getString(), UiText("UI_CommonInfo_ToBeContinue"));
}

TEST_F(TownTest, CultivationOpensFromLevelTen) {
    checkLog = false;  // the screen opened reports its own missing pictures
    bringIntoView(town()->mBtnToXiulian);
    // One below the limit, then exactly at it: 9 must give the note and 10 the screen.
    player->setLevel(9);
    tap(town()->mBtnToXiulian);
    NoteBox* note = open<NoteBox>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->mLableText->getString(), UiText("RET_ROLE_SKILL_OPEN_BY_10"));
    // Without this the check for no note after the second tap would find the one left by the
    // first.
    note->removeFromParent();
    player->setLevel(10);
    tap(town()->mBtnToXiulian);
    EXPECT_EQ(open<NoteBox>(), nullptr);
    EXPECT_NE(kxCcbControl::GetLoaderLibrary()->getNodeLoader("cvPersonXiulianLayer"), nullptr);
    eng::Node* opened = newestScreen();
    EXPECT_EQ(typeid(*opened), typeid(*kxCcbControl::ReadCcbNode(layoutOf("cvPersonXiulianLayer"))));
}

TEST_F(TownTest, APressedBuildingLooksPressedAndLightsUpUntilTheFingerLifts) {
    eng::MenuItem* hall = town()->mShilingge;
    bringIntoView(hall);
    // The building's look is an armature hung under the menu item itself and found by its tag, so
    // the item and its picture move together.
    eng::Armature* armature =
        dynamic_cast<eng::Armature*>(hall->getChildByTag(cvBaseMainViewLayer::kBuildingArmatureTag));
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getName(), "shilinge");
    EXPECT_EQ(armature->getZOrder(), -1);
    // The display node of the click bone is the lit look: hidden at rest, shown while the finger
    // is down, hidden again afterwards.
    eng::Node* click = armature->getBone(cvBaseMainViewLayer::kClickBone)->getDisplayRenderNode();
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->isVisible());
    eng::testing::touchBegan(centreOf(hall));
    frame();
    EXPECT_TRUE(click->isVisible());
    // Cancelled rather than ended, so that the light goes out without the building opening its
    // screen.
    eng::testing::touchCancelled();
    frame();
    EXPECT_FALSE(click->isVisible());
    EXPECT_EQ(open<kxCcbControl>(), static_cast<kxCcbControl*>(home));  // nothing opened

    // The building handlers drive the menu item's look.
    town()->TouchEventCallFunc_BangPai(nullptr, eng::gui::TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(town()->mBangPai->isSelected());
    town()->TouchEventCallFunc_BangPai(nullptr, eng::gui::TOUCH_EVENT_CANCELED);
    EXPECT_FALSE(town()->mBangPai->isSelected());
}

TEST_F(TownTest, TheBuildingMenusTakeNoTouchesButTheMailsDoes) {
    for (eng::MenuItem* building :
         {town()->mShilingge, town()->mBeiBao, town()->mRank, town()->mHeCheng, town()->mBangPai, town()->mYishi,
          town()->mBtnPvP, town()->mBtnBattle, town()->mBtnToXiulian, town()->mBtnShenmiShangren}) {
        // The parent of each item is its menu. The buildings are touched through the separate
        // touch areas checked further down, which leaves the mail as the item here whose menu
        // still takes touches itself.
        EXPECT_FALSE(static_cast<eng::Menu*>(building->getParent())->isTouchEnabled());
    }
    EXPECT_TRUE(static_cast<eng::Menu*>(town()->mYoujian->getParent())->isTouchEnabled());
    EXPECT_EQ(town()->mShilingge->getPosition(), eng::Point(-140, -80));
    EXPECT_EQ(town()->mRank->getPosition(), eng::Point(-150, -85));
    EXPECT_EQ(town()->mBeiBao->getPosition(), eng::Point(-145, -90));
    EXPECT_EQ(town()->mBtnShenmiShangren->getContentSize(), eng::Size(100, 180));
    // Ten touch areas, each as large as its building and centred on it.
    int areas = 0;
    // Only layouts with a name count as touch areas; other children of the container are passed
    // over. Each area carries its building as its user object.
    for (eng::Ref* child : *view->getInnerContainer()->getChildren()) {
        auto* area = dynamic_cast<eng::gui::Layout*>(child);
        if (!area || area->getName().empty()) continue;
        ++areas;
        auto* building = static_cast<eng::Node*>(area->getUserObject());
        EXPECT_EQ(area->getContentSize().width, building->getContentSize().width) << area->getName();
        // Area and building have different parents, so their centres are compared in world
        // coordinates, with a small tolerance for the rounding of the conversion.
        const eng::Point a = centreOf(area), b = centreOf(building);
        EXPECT_NEAR(a.x, b.x, 0.01) << area->getName();
        EXPECT_NEAR(a.y, b.y, 0.01) << area->getName();
    }
    EXPECT_EQ(areas, 10);
}

TEST_F(TownTest, TheLandLayersMoveAgainstTheScrollButNotAtTheEnds) {
    // The container's x runs from 0 at the left end to -range at the right end, so -range / 2 is
    // the middle.
    const float range = view->getInnerContainerSize().width - view->getContentSize().width;
    EXPECT_EQ(view->getInnerContainerSize().width, town()->getContentSize().width + 250.0f);
    EXPECT_NEAR(view->getInnerContainer()->getPosition().x, -range / 2.0f, 0.01);  // starts in the middle

    view->jumpToPercentHorizontal(25.0f);
    home->ScrollViewEventCallFunc(view, eng::gui::SCROLLVIEW_EVENT_SCROLLING);
    // The shift grows with the distance from the middle, 0.5, and is halved; each layer takes its
    // own amount off the range. With a range of 1650, 25 percent gives 1000 * 0.25 * 0.5 = 125 for
    // the second layer and 1350 * 0.25 * 0.5 = 168.75 for the first, both to the right.
    EXPECT_NEAR(town()->mNodeLand2->getPosition().x, -((range - 650.0f) * (0.25f - 0.5f) * 0.5f), 0.01);
    EXPECT_NEAR(town()->mNodeLand1->getPosition().x, -((range - 300.0f) * (0.25f - 0.5f) * 0.5f), 0.01);
    // The touch areas follow their buildings.
    const eng::Point area = centreOf(view->getInnerContainer()->getChildByName("Battle"));
    EXPECT_NEAR(area.x, centreOf(town()->mBtnBattle).x, 0.01);

    // The positions from 25 percent are kept, because the event at either end must leave the
    // layers where they last were. With the range of 1650, the formula would put the first layer
    // at 337.5 for 0 percent, not at 168.75.
    const eng::Point land1 = town()->mNodeLand1->getPosition(), land2 = town()->mNodeLand2->getPosition();
    for (float end : {0.0f, 100.0f}) {
        view->jumpToPercentHorizontal(end);
        home->ScrollViewEventCallFunc(view, eng::gui::SCROLLVIEW_EVENT_SCROLLING);
        EXPECT_EQ(town()->mNodeLand1->getPosition(), land1);
        EXPECT_EQ(town()->mNodeLand2->getPosition(), land2);
    }

    // A finger's drag scrolls the town and moves the land.
    view->jumpToPercentHorizontal(50.0f);
    // At 50 percent the shift is zero, which gives the drag below a known start: any move to the
    // left then shows as a negative x.
    home->ScrollViewEventCallFunc(view, eng::gui::SCROLLVIEW_EVENT_SCROLLING);
    EXPECT_NEAR(town()->mNodeLand1->getPosition().x, 0.0f, 0.01);
    eng::testing::touchBegan(eng::Point(900, 400));
    frame();
    eng::testing::touchMoved(eng::Point(800, 400));
    frame();
    eng::testing::touchMoved(eng::Point(700, 400));
    frame();
    eng::testing::touchEnded(eng::Point(700, 400));
    frame();
    EXPECT_LT(view->getInnerContainer()->getPosition().x, -range / 2.0f);
    EXPECT_LT(town()->mNodeLand1->getPosition().x, 0.0f);
}

TEST_F(TownTest, TheBagIsFullFromTwoHundredGoodsAndFreeEquipmentTogether) {
    cvBag* bag = player->GetBag();
    // Empties the bag first, so that each call sets the exact contents and does not add to the
    // previous ones.
    auto fill = [bag](int goods, int equipment) {
        bag->CleanBag();
        for (int i = 0; i < goods; ++i) {
            cvGoodsItem* item = cvGoodsItem::Create();
            item->SetCount(1);
            bag->GetGoodsArray()->addObject(item);
        }
        for (int i = 0; i < equipment; ++i) {
            cvEquipItem* item = cvEquipItem::Create();
            item->setId(1000 + i);
            bag->AddEquipments(item);
        }
    };
    // Just below and just at the limit: 150 + 49 = 199 shows no mark, 150 + 50 = 200 does. Neither
    // kind reaches 200 alone, so the sum must be what counts.
    fill(150, 49);
    town()->IsBagFull();
    EXPECT_FALSE(town()->mSprBagFull->isVisible());
    fill(150, 50);
    town()->IsBagFull();
    EXPECT_TRUE(town()->mSprBagFull->isVisible());
    // IsBagFull sets the mark's visibility, so it has to be called after each change of the bag;
    // here it must also take the mark away again.
    fill(0, 0);
    town()->IsBagFull();
    EXPECT_FALSE(town()->mSprBagFull->isVisible());
}

TEST_F(TownTest, ATipFlagSetTwiceLeavesOneMarkAndClearingItEmptiesTheHolder) {
    home->SetShlinggeTipsTag(true);
    home->SetShlinggeTipsTag(true);
    ASSERT_EQ(town()->mNodeShilinggeTips->getChildrenCount(), 1u);
    auto* tip = dynamic_cast<eng::Armature*>(town()->mNodeShilinggeTips->getChildren()->objectAtIndex(0));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getName(), "tip");
    home->SetStoreTipsTag(true);
    EXPECT_EQ(town()->mNodeStoreTips->getChildrenCount(), 1u);
    // A node that is no tip mark: clearing the flag must remove everything in the holder, not just
    // the mark it put there.
    town()->mNodeStoreTips->addChild(eng::Node::create());
    home->SetStoreTipsTag(false);
    EXPECT_EQ(town()->mNodeStoreTips->getChildrenCount(), 0u);
    home->SetShlinggeTipsTag(false);
    EXPECT_EQ(town()->mNodeShilinggeTips->getChildrenCount(), 0u);
}

}  // namespace
