// The bag screen opened from its layout with a filled bag: the tidy request,
// the tabs and their lists, the grid's rows and slot hit boxes, the side
// panel, the use rules, the synthesis road, the tab tips and the tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/maps/cvZoneMapLayer.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "protos/CltCombine.pb.h"
#include "screens/ItemScreensFixture.h"
#include "screens/bag/cvBag40DataSource.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/bag/cvBagGridTableView.h"
#include "screens/bag/cvHechengGetLayer.h"
#include "screens/bag/cvSuipianHeChengLayer.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/UiText.h"
#include "ui/kxFlowTipsView.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

using Source = cvBag40DataSource;

// Each test fills the player's bag through the fixture, opens the screen with openBag() and then
// drives it by touches or by direct calls to its handlers. A goods entry reads unique id, goods
// id, count: {11, 3001, 5} is stack 11 of goods 3001 holding five. The goods must be given before
// opening where a test counts on the first listing.
class BagScreenTest : public ItemScreensTest {
protected:
    // Opens the bag and reads the tidy request it sends.
    cvBag40Layer* openBag() {
        cvBag40Layer* bag = open<cvBag40Layer>("cvBag40Layer");
        EXPECT_NE(bag, nullptr);
        // Reading the tidy request here takes it off the queue, so a test's next nextRequest()
        // gets the request the test itself caused and noMoreRequests() can hold right after
        // opening.
        cl::CltRepositoryQue tidy = nextRequest<cl::CltRepositoryQue>(1082);
        EXPECT_EQ(tidy.sub_cmd(), cl::REPOSITORY_TYPE_QUE_FINISHING_BACKPACK);
        EXPECT_EQ(tidy.id(), 0u);
        EXPECT_FALSE(tidy.has_append1());
        return bag;
    }
    // The row cell showing data row r (the grid fills bottom-up).
    static eng::TableViewCell* row(cvBag40Layer* bag, int r) {
        // With 2 rows, data row 0 is cell 1 and data row 1 is cell 0. The list must have a row r:
        // with no rows the index would be -1, which turns into a huge unsigned number.
        const int rows = bag->GetItemDataSource()->GetRowCount();
        return bag->GetItemTableView()->cellAtIndex(static_cast<unsigned int>(rows - 1 - r));
    }
    // Row r counts from the top and k runs from 0 to 4 within the row.
    static eng::Sprite* slot(cvBag40Layer* bag, int r, int k) { return Source::SlotOf(row(bag, r), k); }
    // A sprite's position is given in its parent's space, so the parent does the conversion and
    // not the sprite itself.
    static eng::Point slotCentre(const eng::Sprite* s) { return s->getParent()->convertToWorldSpace(s->getPosition()); }
    // A null label gives "(none)", which keeps a label that was not bound apart from one that is
    // bound and empty.
    static std::string text(const eng::Label* label) { return label ? label->getString() : "(none)"; }
    // Gathers the text of the flow tips lying directly on the UI layer, in child order. Other
    // children fail the cast and are skipped, so open screens don't disturb the result.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (eng::Ref* r : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* t = dynamic_cast<kxFlowTipsView*>(r)) out.push_back(t->getLabel()->getString());
        }
        return out;
    }
    // Null means that the side panel shows no item; the tests use this as their sign of an empty
    // panel.
    static eng::Node* panelIcon(cvBag40Layer* bag) { return bag->mSprSelGrid->getChildByTag(cvBag40Layer::kIconTag); }
    // Holders of the tab tips that hold a tip, by tag.
    static std::vector<int> tipsShown(cvBag40Layer* bag) {
        std::vector<int> tags;
        // The tags are visited in rising order, so the result can be compared with a plain list.
        // All six holders must exist in the layout, as each one is used without a null check.
        for (int tag = 1; tag <= 6; ++tag) {
            if (bag->mNodeCommonTips->getChildByTag(tag)->getChildrenCount() > 0) tags.push_back(tag);
        }
        return tags;
    }
};

TEST_F(BagScreenTest, OpeningTidiesOnceListsTheConsumablesUnderTheFirstTabAndLeavesThePanelEmpty) {
    // Seven consumable stacks and one fragment.
    giveGoods({{11, 3001, 5}, {12, 3002, 1}, {13, 3003, 2}, {14, 3005, 1}, {15, 3001, 9}, {16, 3002, 3},
               {17, 3003, 4}, {18, 3101, 6}});
    cvBag40Layer* bag = openBag();
    // openBag() took the one tidy request, so anything left here would be a second request sent by
    // opening.
    EXPECT_TRUE(noMoreRequests());

    EXPECT_EQ(bag->GetUseMode(), 1);
    EXPECT_TRUE(bag->mBtnShowAll->isSelected());
    EXPECT_EQ(bag->mBtnShowAll->getColor(), eng::Color3B(255, 255, 255));
    for (eng::MenuItemImage* tab : {bag->mBtnShowConsumables, bag->mBtnShowHunyu, bag->mBtnShowMaterial,
                                    bag->mBtnShowEquipment, bag->mBtnShowOther}) {
        EXPECT_FALSE(tab->isSelected());
        EXPECT_EQ(tab->getColor(), eng::Color3B(125, 125, 125));
    }
    EXPECT_EQ(panelIcon(bag), nullptr);
    EXPECT_EQ(text(bag->mLabItemName), "");
    EXPECT_FALSE(bag->mBtnItemUse->isVisible());
    EXPECT_FALSE(bag->mBtnItemHeCheng->isVisible());

    // 7 items make 2 rows: the top one full, slots 2 to 4 of the lower one hidden.
    ASSERT_EQ(bag->GetItemDataSource()->GetRowCount(), 2);
    ASSERT_NE(row(bag, 0), nullptr);
    ASSERT_NE(row(bag, 1), nullptr);
    EXPECT_GT(row(bag, 0)->getPositionY(), row(bag, 1)->getPositionY());
    // Stacks keep the order in which they were given. Goods 3001 appears as stack 11 and again as
    // stack 15, and the two are not merged. Stack 18, the fragment, is absent from this tab.
    const int uniqueIds[] = {11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < 10; ++i) {
        // Index i runs through the grid row by row: i = 6 is row 1, slot 1, the last filled one,
        // and i = 7 is row 1, slot 2, the first hidden one.
        eng::Sprite* s = slot(bag, i / 5, i % 5);
        ASSERT_NE(s, nullptr);
        // Slots stand 112 apart from x = 60, so the fifth slot of a row is at 60 + 4 * 112 = 508.
        EXPECT_EQ(s->getPosition(), eng::Point(60.0f + 112.0f * static_cast<float>(i % 5), 60.0f));
        EXPECT_FLOAT_EQ(s->getScale(), 0.47f);
        // A slot past the end of the list still exists as a sprite. It must be hidden and must
        // also carry no item, or a touch there could find one.
        if (i >= 7) {
            EXPECT_FALSE(s->isVisible()) << i;
            EXPECT_EQ(Source::ItemOf(s), nullptr) << i;
            continue;
        }
        EXPECT_TRUE(s->isVisible()) << i;
        auto* goods = dynamic_cast<cvGoodsItem*>(Source::ItemOf(s));
        ASSERT_NE(goods, nullptr) << i;
        EXPECT_EQ(goods->GetUniqueId(), uniqueIds[i]);
    }
}

TEST_F(BagScreenTest, AGridIconFillsItsSlotWithItsQualityFrameAndCount) {
    giveGoods({{11, 3001, 5}, {21, 10903, 3}, {22, 3101, 8}, {31, 3201, 2}});
    cvBag40Layer* bag = openBag();

    eng::Node* potion = slot(bag, 0, 0)->getChildByTag(Source::kIconTag);
    ASSERT_NE(potion, nullptr);
    EXPECT_TRUE(shows(potion, "goods_potion_small.png"));
    // The picture is 50 wide and the slot 200, which gives a scale of 4. The slot's own 0.47 comes
    // on top of that when it is drawn.
    EXPECT_FLOAT_EQ(potion->getScale(), 200.0f / 50.0f);  // the slot's width
    eng::Node* ring = potion->getChildByTag(cvItemQualityFrame::kFrameTag);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(shows(ring, "40191252.png"));  // star 1
    EXPECT_FLOAT_EQ(ring->getScale(), 1.08f);
    // The frame is a child of the icon, so its place is in the icon's unscaled space: (25, 25) is
    // the middle of a 50 by 50 picture.
    EXPECT_EQ(ring->getPosition(), eng::Point(25, 25));
    auto* count = dynamic_cast<eng::LabelAtlas*>(potion->getChildByTag(Source::kCountTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "5");
    EXPECT_FLOAT_EQ(count->getScale(), 0.36f);
    EXPECT_EQ(count->getAnchorPoint(), eng::Point(0.0f, 0.5f));
    // The count hangs on the icon too, a sixth of the way in from the corner and then 10 to the
    // left: 8.33 - 10 = -1.67 across and 8.33 up. With its left-middle anchor the text grows to
    // the right from there.
    EXPECT_EQ(count->getPosition(), eng::Point(50.0f / 6.0f - 10.0f, 50.0f / 6.0f));

    // Fragments of sub-type 1 get the larger ring; every fragment its mark and a smaller icon.
    bag->OnBtnShowConsumables(nullptr);
    // Despite its name, OnBtnShowConsumables lists the fragments. The icons are looked up again
    // because the slots now show other items: 10903 comes first and 3101 second, as given.
    eng::Node* guide = slot(bag, 0, 0)->getChildByTag(Source::kIconTag);
    eng::Node* fox = slot(bag, 0, 1)->getChildByTag(Source::kIconTag);
    // The usual fill of 200 / 50 = 4 is multiplied by 0.931 for a fragment, which makes 3.724.
    EXPECT_FLOAT_EQ(guide->getScale(), 4.0f * 0.931f);
    EXPECT_FLOAT_EQ(guide->getChildByTag(cvItemQualityFrame::kFrameTag)->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(fox->getChildByTag(cvItemQualityFrame::kFrameTag)->getScale(), 1.3f);
    int marks = 0;
    // The fragment mark is found by its picture among all the children of the icon. Counting
    // instead of stopping at the first match also catches a mark that was added twice.
    for (eng::Ref* r : *guide->getChildren()) {
        if (shows(static_cast<eng::Node*>(r), "40192640.png")) {
            ++marks;
            EXPECT_EQ(static_cast<eng::Node*>(r)->getPosition(), eng::Point(35, 35));
        }
    }
    EXPECT_EQ(marks, 1);

    bag->OnBtnShowHunyu(nullptr);
    eng::Node* jade = slot(bag, 0, 0)->getChildByTag(Source::kIconTag);
    // This picture is 64 wide, so the fill is 200 / 64 = 3.125, and the jade's factor of 0.92
    // brings it to 2.875.
    EXPECT_FLOAT_EQ(jade->getScale(), 200.0f / 64.0f * 0.92f);
}

TEST_F(BagScreenTest, EachTabListsItsOwnItemsAndAnEmptyListShowsNoRow) {
    giveGoods({{11, 3001, 5}, {21, 3101, 3}, {31, 3201, 2}, {32, 3202, 0}, {33, 3203, 4}, {41, 3301, 7}});
    // Item 52 differs from its neighbours by the closing 900, which makes it worn and so keeps it
    // out of the equipment tab.
    giveEquipment({{51, 4001}, {52, 4002, 1, 1, 900}, {53, 4003}});
    cvBag40Layer* bag = openBag();
    // Each case names the tab's handler as a member pointer, so a single loop can run through all
    // six tabs on the same open screen. Each tab must therefore replace the list of the one before
    // it.
    struct Case {
        void (cvBag40Layer::*tab)(eng::Ref*);
        int rows;
        std::vector<int> ids;  // unique ids in grid order
    };
    const Case cases[] = {
        {&cvBag40Layer::OnBtnShowAll, 1, {11}},
        {&cvBag40Layer::OnBtnShowConsumables, 1, {21}},
        {&cvBag40Layer::OnBtnShowHunyu, 1, {31, 33}},  // a jade with count 0 never arrives
        {&cvBag40Layer::OnBtnShowMaterial, 1, {41}},
        {&cvBag40Layer::OnBtnShowEquipment, 1, {51, 53}},  // 52 is worn
        {&cvBag40Layer::OnBtnShowOther, 0, {}},
    };
    for (const Case& c : cases) {
        (bag->*c.tab)(nullptr);
        ASSERT_EQ(bag->GetItemDataSource()->GetRowCount(), c.rows);
        // The table must agree with the data source: after the last case, which has no rows, a
        // cell left over from the equipment tab would be counted here.
        EXPECT_EQ(bag->GetItemTableView()->getCellsInUse()->count(), static_cast<unsigned int>(c.rows));
        std::vector<int> ids;
        // The check of c.rows keeps an empty list from asking the table for a row that isn't
        // there.
        for (int k = 0; c.rows > 0 && k < 5; ++k) {
            eng::Ref* item = Source::ItemOf(slot(bag, 0, k));
            // Goods and equipment keep their ids behind different getters, so both casts are
            // tried. An empty slot gives a null item, which fails both and adds nothing.
            if (auto* g = dynamic_cast<cvGoodsItem*>(item)) ids.push_back(g->GetUniqueId());
            if (auto* e = dynamic_cast<cvEquipItem*>(item)) ids.push_back(e->getId());
        }
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(BagScreenTest, ASlotIsHitOnlyStrictlyInsideItsDrawnBox) {
    giveGoods({{11, 3001, 5}, {12, 3002, 1}});
    cvBag40Layer* bag = openBag();
    const eng::Point first = slotCentre(slot(bag, 0, 0));
    const eng::Point second = slotCentre(slot(bag, 0, 1));
    // Half of the drawn width: the slot is 200 wide and scaled by 0.47, so it reaches 47 to each
    // side of its centre.
    const float half = 0.5f * 0.47f * 200.0f;  // 47 points

    // In the gap between two slots, on the edge of one, and on a hidden slot: nothing.
    for (eng::Point miss : {eng::Point(first.x + 56.0f, first.y), eng::Point(second.x - half, second.y),
                            slotCentre(slot(bag, 0, 2))}) {
        eng::testing::tap(miss);
        // The misses come before any hit, while the selected type is still 0, so a wrong hit shows
        // up at once.
        EXPECT_EQ(bag->GetSelectedType(), 0);
        EXPECT_EQ(panelIcon(bag), nullptr);
    }
    // Just inside the second slot's edge: its item, with its selection mark.
    eng::testing::tap(eng::Point(second.x - half + 0.5f, second.y + half - 0.5f));
    // The touch was half a point inside both the left and the upper edge, close to a corner, so
    // the whole box takes touches and not just its middle.
    EXPECT_EQ(bag->GetSelectedType(), 1);
    EXPECT_EQ(bag->GetSelectedId(), 12);
    EXPECT_TRUE(slot(bag, 0, 1)->getChildByTag(Source::kSelectTag)->isVisible());
    EXPECT_FALSE(slot(bag, 0, 0)->getChildByTag(Source::kSelectTag)->isVisible());
    // A drag is not a touch of a slot.
    eng::testing::touchBegan(first);
    // The finger moves 30 points and is lifted still within the 47 of the first slot. Only the
    // movement can be the reason that item 11 is not selected.
    eng::testing::touchMoved(eng::Point(first.x, first.y + 30.0f));
    eng::testing::touchEnded(eng::Point(first.x, first.y + 30.0f));
    EXPECT_EQ(bag->GetSelectedId(), 12);
    // A tab hides every mark.
    bag->OnBtnShowAll(nullptr);
    EXPECT_FALSE(slot(bag, 0, 1)->getChildByTag(Source::kSelectTag)->isVisible());
}

TEST_F(BagScreenTest, TheSidePanelShowsTheItemAndTheActionsOfItsCategory) {
    giveGoods({{11, 3001, 5}, {21, 3101, 3}, {22, 3501, 2}, {31, 3201, 2}, {41, 3301, 7}});
    giveEquipment({{51, 4003}});
    cvBag40Layer* bag = openBag();
    // The category is the goods type handed to ShowItemInfo. The columns after the icon scale say
    // what must be visible: the three buttons, then the three captions, then the fragment mark.
    struct Case {
        int category, id;
        std::string name, count;
        float iconScale;
        bool use, hecheng, xiangqian, useCaption, hechengCaption, xiangqianCaption, fragmentMark;
    };
    // Button and caption do not always pair up. A fragment shows the use button with the synthesis
    // caption, while iron ore shows no button at all. The scale also varies within a category: the
    // two fragments have 2.0 and 2.4390244.
    const Case cases[] = {
        {1, 11, "Small Potion", "5", 2.4390244f, true, false, false, true, false, false, false},
        {2, 21, "Ember Fox Fragment", "3", 2.0f, true, false, false, false, true, false, true},
        {2, 22, "Boar Fragment", "2", 2.4390244f, true, false, false, false, true, false, true},
        {3, 31, "Ruby Soul Jade", "2", 2.4390244f, false, true, true, false, true, true, false},
        {4, 41, "Iron Ore", "7", 2.4390244f, false, false, false, false, false, false, false},
        {6, 51, "Scale Armour", "1", 2.4390244f, false, true, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        // The panel is filled directly, whatever tab is open. The cases follow one another on the
        // same panel, so each call must also hide what the last item showed.
        bag->ShowItemInfo(c.category, c.id);
        EXPECT_EQ(text(bag->mLabItemName), c.name);
        EXPECT_EQ(text(bag->mLabItemNum), c.count);
        ASSERT_NE(panelIcon(bag), nullptr);
        EXPECT_FLOAT_EQ(panelIcon(bag)->getScale(), c.iconScale) << c.name;
        // The panel's icon is drawn without the quality frame that the same item has in the grid.
        EXPECT_EQ(panelIcon(bag)->getChildByTag(cvItemQualityFrame::kFrameTag), nullptr);
        EXPECT_EQ(bag->mBtnItemUse->isVisible(), c.use) << c.name;
        EXPECT_EQ(bag->mBtnItemHeCheng->isVisible(), c.hecheng) << c.name;
        EXPECT_EQ(bag->mBtnItemXiangQian->isVisible(), c.xiangqian) << c.name;
        EXPECT_EQ(bag->mSprItemUse->isVisible(), c.useCaption) << c.name;
        EXPECT_EQ(bag->mSprItemHeCheng->isVisible(), c.hechengCaption) << c.name;
        EXPECT_EQ(bag->mSprItemXiangQian->isVisible(), c.xiangqianCaption) << c.name;
        EXPECT_EQ(bag->mSprSuipian->isVisible(), c.fragmentMark) << c.name;
        if (c.category == 2) {
            // For a fragment the synthesis caption is moved onto the use button, as that is the
            // button which starts the synthesis.
            EXPECT_EQ(bag->mSprItemHeCheng->getPosition(), bag->mBtnItemUse->getPosition());
        }
        if (c.category == 3) {
            // The fragments before this case moved the caption away, so showing a jade has to put
            // it back on its own button.
            EXPECT_EQ(bag->mSprItemHeCheng->getPosition(), bag->mBtnItemHeCheng->getPosition());
        }
    }
    // The panel still shows the last case of the loop, the Scale Armour.
    EXPECT_EQ(text(bag->mLabItemEffect), "Overlapping scales that turn blades.");
    bag->ShowItemInfo(2, 22);
    EXPECT_EQ(text(bag->mLabItemEffect), "About Boar Fragment.");
}

TEST_F(BagScreenTest, UseSendsTheUseRequestOnlyForAHeldUsableGoods) {
    giveGoods({{11, 3001, 5}, {14, 3005, 1}, {21, 3101, 3}});
    cvBag40Layer* bag = openBag();

    bag->OnBtnItemUse(nullptr);  // nothing selected
    bag->ShowItemInfo(1, 14);    // a letter cannot be used
    bag->OnBtnItemUse(nullptr);
    // Both refusals leave a toast and send nothing. The order tells them apart: first the one for
    // no selection, then the one for goods that can't be used.
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("RET_TRADE_MARKET_GOODS"), UiText("GOODS_NO_ZHIJIE_USE")}));
    // The comparison above would also hold between a blank toast and a blank text, so the text
    // itself is checked to be there.
    EXPECT_FALSE(toasts()[0].empty());

    tapOn(slot(bag, 0, 0));  // the potion
    ASSERT_EQ(bag->GetSelectedId(), 11);
    tapOn(bag->mBtnItemUse);
    // This is the first request since opening, which also shows that the two refused uses sent
    // none.
    cl::CltRepositoryQue use = nextRequest<cl::CltRepositoryQue>(1082);
    EXPECT_EQ(use.sub_cmd(), cl::REPOSITORY_TYPE_QUE_USE_GOODS);
    EXPECT_EQ(use.id(), 11u);
    EXPECT_EQ(use.append1(), 1u);
    // The screen only asks for one use. The local stack still holds 5 until an update arrives.
    EXPECT_EQ(player->GetBag()->getGoodsItemById(1, 11)->GetCount(), 5);  // the server changes counts

    // In the fragment list the same button opens the synthesis popup instead;
    // the other-goods tab makes it use the selected goods again.
    bag->OnBtnShowConsumables(nullptr);
    // Potion 11 is still the selected item here. The open tab, and not the category of the
    // selection, decides that the button opens the popup.
    bag->OnBtnItemUse(nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), nullptr);
    EXPECT_TRUE(noMoreRequests());
    bag->OnBtnShowOther(nullptr);
    bag->OnBtnItemUse(nullptr);
    // The selection has outlived both tab changes, so the request names stack 11 again.
    EXPECT_EQ(nextRequest<cl::CltRepositoryQue>(1082).id(), 11u);
}

TEST_F(BagScreenTest, AfterUseTheCountFollowsTheBagAndAVanishedItemLeavesTheLabelsEmpty) {
    giveGoods({{11, 3001, 5}, {12, 3002, 1}});
    cvBag40Layer* bag = openBag();
    bag->ShowItemInfo(1, 11);
    // An entry with a known unique id updates that stack, so the five potions become four and no
    // second stack appears.
    giveGoods({{11, 3001, 4}});
    // The panel is filled again from the bag for the item selected last, so the bag has to be
    // updated before this call.
    bag->UpdataItemAfterUse();
    EXPECT_EQ(text(bag->mLabItemNum), "4");
    EXPECT_NE(panelIcon(bag), nullptr);

    bag->ShowItemInfo(1, 12);
    giveGoods({{12, 3002, 0}});  // used up: the stack leaves the bag
    bag->UpdataItemAfterUse();
    EXPECT_EQ(panelIcon(bag), nullptr);
    EXPECT_EQ(text(bag->mLabItemName), "");
    EXPECT_EQ(text(bag->mLabItemNum), "");
    EXPECT_EQ(text(bag->mLabItemEffect), "");
    EXPECT_TRUE(bag->mBtnItemUse->isVisible());  // the buttons stay as they were
    // Only stack 11 is left: the used-up stack is gone from the list as well as from the panel.
    EXPECT_EQ(bag->GetItemDataSource()->GetItemArray()->count(), 1u);
}

TEST_F(BagScreenTest, SynthesisTakesTheSecondMaterialNumberSendsEachTapAndShowsTheResult) {
    // Both stacks are fragments. 10903 is given first, so it is the one in the first slot of the
    // fragment tab.
    giveGoods({{21, 10903, 3}, {22, 3501, 9}});
    cvBag40Layer* bag = openBag();
    bag->OnBtnShowConsumables(nullptr);
    tapOn(slot(bag, 0, 0));
    tapOn(bag->mBtnItemUse);
    cvSuipianHeChengLayer* popup = kxUIMgr::FindUI<cvSuipianHeChengLayer>();
    ASSERT_NE(popup, nullptr);
    frame();
    EXPECT_EQ(text(popup->mLabItemName), "Guide Fragment");
    EXPECT_EQ(text(popup->mLabHaveCount), "3");
    // The player holds 3 and the recipe asks for 4, yet the popup neither blocks the button nor
    // warns.
    EXPECT_EQ(text(popup->mLabNeedCount), "4");  // "10903,4": held below needed is the server's business
    EXPECT_FLOAT_EQ(popup->mSprIcon->getScale(), 0.8333333f);
    EXPECT_TRUE(shows(popup->mSprIcon, "goods_fragment_guide.png"));

    tapOn(popup->mBtnHecheng);
    tapOn(popup->mBtnHecheng);
    // Each tap sends its own request at once; there is no lock while a reply is awaited. The id
    // sent is the fragment's goods id 10903, not the unique id 21.
    for (int i = 0; i < 2; ++i) {
        cl::CltCombineQue combine = nextRequest<cl::CltCombineQue>(1100);
        EXPECT_EQ(combine.sub_cmd(), cl::COMBINE_TYPE_QUE_FRAGMENT);
        EXPECT_EQ(combine.combine_id(), 10903u);
    }
    // Finding the same popup shows that the taps did not close it. Without this check the later
    // closing could not be put down to the result.
    EXPECT_EQ(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), popup);  // the button's touches stay with it

    // The combine reply's pairs, then the success result.
    bag->GetHechengRS(2, 4001);
    bag->GetHechengRS(1, 1006);
    // The fragments leave the bag before the result is shown, so the list that is rebuilt with it
    // already lacks stack 21.
    giveGoods({{21, 10903, 0}});
    bag->ShowHechengResult();
    EXPECT_EQ(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), nullptr);
    cvHechengGetLayer* result = kxUIMgr::FindUI<cvHechengGetLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(text(result->mLabName), CXmlReader::GetInstance()->GetPetTable(1006)->name);
    EXPECT_FLOAT_EQ(result->mSprIcon->getScale(), 1.08f);
    // The result has a list mode of its own, which is why no tab is lit below although the
    // fragments are still listed.
    EXPECT_EQ(bag->GetItemDataSource()->GetListMode(), Source::MODE_SYNTHESIS_RESULT);
    EXPECT_EQ(bag->GetItemDataSource()->GetItemArray()->count(), 1u);  // the fragments left
    for (eng::MenuItemImage* tab : {bag->mBtnShowAll, bag->mBtnShowConsumables, bag->mBtnShowHunyu,
                                    bag->mBtnShowMaterial, bag->mBtnShowEquipment, bag->mBtnShowOther}) {
        EXPECT_FALSE(tab->isSelected());
    }
    EXPECT_EQ(panelIcon(bag), nullptr);  // the synthesised fragments are gone
    // The use button keeps its fragment meaning, so with stack 22 still listed a further synthesis
    // can start from here.
    EXPECT_EQ(bag->GetUseMode(), 2);
    frame();
    eng::testing::tap(eng::Point(5, 5));  // any touch closes the result
    EXPECT_EQ(kxUIMgr::FindUI<cvHechengGetLayer>(), nullptr);
}

TEST_F(BagScreenTest, AFragmentWithoutAFullRecipeKeepsTheLayoutCountAndSendsRecipeZero) {
    giveGoods({{22, 3501, 9}});
    cvBag40Layer* bag = openBag();
    bag->OnBtnShowConsumables(nullptr);
    bag->ShowItemInfo(2, 22);
    bag->OnBtnItemUse(nullptr);
    cvSuipianHeChengLayer* popup = kxUIMgr::FindUI<cvSuipianHeChengLayer>();
    ASSERT_NE(popup, nullptr);
    // The player holds 9 of these, so the 0 does not come from the held count. The recipe text has
    // only the goods id, and the label is left untouched.
    EXPECT_EQ(text(popup->mLabNeedCount), "0");  // the layout's text: "3501" has no second number
    EXPECT_FLOAT_EQ(popup->mSprIcon->getScale(), 1.010101f);
    popup->OnBtnHecheng(nullptr);
    // The request is still sent, with 0 in place of the recipe, because the id is taken only from
    // a recipe that has both numbers.
    EXPECT_EQ(nextRequest<cl::CltCombineQue>(1100).combine_id(), 0u);
    frame();
    // The touch begins in the middle of the popup and ends near the screen's corner, so the place
    // where it is lifted plays no part in closing.
    eng::testing::touchBegan(centreOf(popup->mRootNode));
    eng::testing::touchEnded(eng::Point(3, 3));  // ended outside: it still closes
    EXPECT_EQ(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), nullptr);
}

TEST_F(BagScreenTest, TheResultPopupShowsEquipmentAndIgnoresOtherKinds) {
    auto* result = open<cvHechengGetLayer>("cvHechengGetLayer");
    ASSERT_NE(result, nullptr);
    cvLoadCardResource::LoadEquipmentResource();  // the bag loaded it in the game
    // The unknown kind comes first, while the popup is still as its layout made it: an ignored
    // call is visible as an empty name and a scale of 1. After the cap it could not be told from a
    // leftover.
    result->ShowInfo(3, 4001);
    EXPECT_EQ(text(result->mLabName), "");
    EXPECT_FLOAT_EQ(result->mSprIcon->getScale(), 1.0f);
    result->ShowInfo(2, 4001);
    EXPECT_EQ(text(result->mLabName), "Leather Cap");
    EXPECT_FLOAT_EQ(result->mSprIcon->getScale(), 1.25f);
    EXPECT_TRUE(shows(result->mSprIcon, "equip_cap_white.png"));
}

// The tip controller reports goods type n; the tab that lists type n shows
// the tip (each tab its own type: the equipment tab equipment, the
// other-goods tab type 5).
TEST_F(BagScreenTest, EachTabsTipFollowsTheTypeItLists) {
    // The bag is opened empty, so no new goods can bring up tips of their own beside those set
    // here.
    cvBag40Layer* bag = openBag();
    struct Case {
        int goodsType, holderTag, tab;
    };
    // Holder tags and tab numbers do not follow the goods type throughout. Types 2 and 3 have
    // their holders crossed, tags 3 and 2, and types 5 and 6 have their tabs crossed, 6 and 5.
    // Taking one number for another would light the wrong tab.
    const Case cases[] = {{1, 1, 1}, {2, 3, 2}, {3, 2, 3}, {4, 4, 4}, {5, 5, 6}, {6, 6, 5}};
    for (const Case& c : cases) {
        bag->SetCommontips(c.goodsType, true);
        // The whole list is compared, so a tip on a second holder fails as well as a missing one.
        EXPECT_EQ(tipsShown(bag), std::vector<int>{c.holderTag}) << c.goodsType;
        auto* tip = dynamic_cast<eng::Armature*>(
            bag->mNodeCommonTips->getChildByTag(c.holderTag)->getChildren()->objectAtIndex(0));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getName(), "tip");
        EXPECT_TRUE(tip->hasData());
        EXPECT_EQ(tip->getAnimation()->getCurrentMovementID(), "Animation1");
        EXPECT_EQ(cvBag40Layer::TipHolderTagOfMode(c.tab), c.holderTag);
        EXPECT_EQ(cvBag40Layer::GoodsTypeOfMode(c.tab), c.goodsType);
        // The tip has to be taken away again before the next case, which expects exactly one
        // holder to be filled.
        bag->SetCommontips(c.goodsType, false);
        EXPECT_TRUE(tipsShown(bag).empty());
    }
}

TEST_F(BagScreenTest, NewGoodsMarkTheirTabUntilItIsOpened) {
    giveGoods({{11, 3001, 5}, {21, 3101, 3}});
    cvBag40Layer* bag = openBag();
    eng::testing::stepFrames(2);  // the tip check runs 0.01 s after opening
    // Opening dropped the consumables' marks; the fragment's is on its own tab.
    EXPECT_EQ(tipsShown(bag), std::vector<int>{cvBag40Layer::TipHolderTagOfMode(2)});
    tapOn(bag->mBtnShowConsumables);
    EXPECT_TRUE(tipsShown(bag).empty());
    // The list of new goods is empty only now: opening the bag dealt with the potion, and opening
    // the fragment tab with the fragment.
    EXPECT_TRUE(player->GetBag()->GetNewAddItemList().empty());
}

TEST_F(BagScreenTest, WhileTheZoneMapIsOpenGridFramesAreDrawnLarger) {
    giveGoods({{11, 3001, 5}});
    auto* map = dynamic_cast<cvZoneMapLayer*>(
        kxCcbControl::GetLoaderLibrary()->getNodeLoader("cvZoneMapLayer")->createNode(nullptr, nullptr));
    ASSERT_NE(map, nullptr);
    // The map has to be on the UI layer before the bag opens, since the frames get their size when
    // the grid is built.
    kxUIMgr::GetUILayer()->addChild(map);
    cvBag40Layer* bag = openBag();
    eng::Node* icon = slot(bag, 0, 0)->getChildByTag(Source::kIconTag);
    // The map's factor of 1.3 multiplies the usual 1.08, which gives 1.404.
    EXPECT_FLOAT_EQ(icon->getChildByTag(cvItemQualityFrame::kFrameTag)->getScale(), 1.3f * 1.08f);
    map->removeFromParent();
    // Removing the map doesn't resize icons already drawn. The tab is pressed to build the grid
    // again, and the icon is then looked up anew.
    bag->OnBtnShowAll(nullptr);
    icon = slot(bag, 0, 0)->getChildByTag(Source::kIconTag);
    EXPECT_FLOAT_EQ(icon->getChildByTag(cvItemQualityFrame::kFrameTag)->getScale(), 1.08f);
}

// The tutorial from the fragment tab to one synthesis of goods 10903, driven
// by touches on the guide's targets.
TEST_F(BagScreenTest, TheTutorialLeadsFromTheFragmentTabToOneSynthesis) {
    // Goods 3101 stands before 10903, so the guide can't pass by simply pointing at the first
    // slot. The four held are just what the recipe "10903,4" asks for.
    giveGoods({{11, 3001, 5}, {21, 3101, 2}, {22, 10903, 4}});
    startTutorialTask(108011);
    cvBag40Layer* bag = openBag();
    GuideManager* guide = GuideManager::GetInst();
    // The guide moves on with the frames, so every step of this test lets frames pass before it
    // reads the target, and again before it touches it.
    eng::testing::stepFrames(2);
    ASSERT_EQ(guide->GetGuideTarget(), bag->mBtnShowConsumables);
    eng::testing::stepFrames(2);
    tapOn(bag->mBtnShowConsumables);
    EXPECT_EQ(bag->GetUseMode(), 2);
    eng::Sprite* target = bag->GetGuideHechengTargetNode();
    ASSERT_NE(target, nullptr);
    // The target is the second slot, where 10903 lies. It can be found only once the fragment tab
    // has filled the grid.
    EXPECT_EQ(target, slot(bag, 0, 1));
    ASSERT_EQ(guide->GetGuideTarget(), target);
    eng::testing::stepFrames(2);
    tapOn(target);
    EXPECT_EQ(bag->GetSelectedId(), 22);
    eng::testing::stepFrames(2);
    ASSERT_EQ(guide->GetGuideTarget(), bag->mBtnItemUse);
    eng::testing::stepFrames(2);
    tapOn(bag->mBtnItemUse);
    cvSuipianHeChengLayer* popup = kxUIMgr::FindUI<cvSuipianHeChengLayer>();
    ASSERT_NE(popup, nullptr);
    eng::testing::stepFrames(3);
    // The guide's last target belongs to the popup and no longer to the bag, so the popup must be
    // open and have had its frames first.
    ASSERT_EQ(guide->GetGuideTarget(), popup->mBtnHecheng);
    eng::testing::stepFrames(2);
    tapOn(popup->mBtnHecheng);
    EXPECT_EQ(nextRequest<cl::CltCombineQue>(1100).combine_id(), 10903u);
}

TEST_F(BagScreenTest, WithoutTheTutorialTaskOrTheGoodsTheTutorialStaysQuiet) {
    giveGoods({{21, 3101, 2}});
    cvBag40Layer* bag = openBag();
    eng::testing::stepFrames(3);
    // Without the task the open bag alone sets no target.
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), nullptr);
    startTutorialTask(108011);
    bag->OnBtnShowConsumables(nullptr);
    // Now the task runs but the bag holds no 10903. The steps are called directly, since no target
    // leads to them, and must end without a target and without a selection.
    bag->GuideLoop(1003);
    bag->GuideLoop(1004);
    eng::testing::stepFrames(3);
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), nullptr);
    EXPECT_EQ(bag->GetSelectedType(), 0);
}

TEST_F(BagScreenTest, ClosingLeavesTheTutorial) {
    cvBag40Layer* bag = openBag();
    // The screen registers under its layout name. Closing must remove the entry, as the guide
    // would otherwise keep a pointer to a screen that is gone.
    ASSERT_EQ(GuideManager::GetInst()->GetRegisteredGuide("cvBag40Layer"), bag);
    bag->OnBtnClose(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvBag40Layer>(), nullptr);
    EXPECT_EQ(GuideManager::GetInst()->GetRegisteredGuide("cvBag40Layer"), nullptr);
}

}  // namespace
