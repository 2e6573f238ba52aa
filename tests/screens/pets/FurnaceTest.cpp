// The furnace opened from its layout: picks through the item picker with their
// reservations, the set's validity and cost, the colour messages, the
// one-click groupings for equipment and soul jades, the requests, the result
// and the continue and close buttons.
#include <gtest/gtest.h>

#include "PetsFixture.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/pets/cvDanyaoChooseLayer.h"
#include "screens/pets/cvDanyaoItemLayer.h"
#include "screens/pets/cvRongluFill.h"
#include "screens/pets/cvRongluLayer.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"

namespace {

class FurnaceTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        ASSERT_TRUE(connect());
        screen = openLayout<cvRongluLayer>(cvRongluLayer::kLayoutFile);
        ASSERT_NE(screen, nullptr);
    }
    // Taps a slot button and puts in the picker's row of that id.
    void pick(eng::MenuItemImage* slotButton, int id) {
        tapOn(slotButton);
        auto* picker = kxUIMgr::FindUI<cvDanyaoChooseLayer>();
        ASSERT_NE(picker, nullptr);
        for (eng::Ref* r : *picker->GetTableView()->getCellsInUse()) {
            auto* row = dynamic_cast<cvDanyaoItemLayer*>(static_cast<eng::Node*>(r)->getChildByTag(cvDanyaoChooseLayer::kRowTag));
            if (row && row->GetDataInfo() == id) {
                tapOn(row->mBtnPutIn);
                return;
            }
        }
        ADD_FAILURE() << "no row for " << id << " among " << picker->GetItems()->count() << " items, "
                      << picker->GetTableView()->numberOfCells() << " cells";
    }
    std::vector<int> equipIds() const {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k) out.push_back(screen->GetEquipId(k));
        return out;
    }
    std::vector<int> jadeIds() const { return {screen->GetHunyuId(1), screen->GetHunyuId(2), screen->GetHunyuId(3)}; }

    cvRongluLayer* screen = nullptr;
};

TEST_F(FurnaceTest, OpensOnTheEquipmentTabAndHandPicksSendFiveOfOneColour) {
    EXPECT_FALSE(screen->mBtnEquipRL->isEnabled());
    EXPECT_TRUE(screen->mNodeEquip->isVisible());
    EXPECT_FALSE(screen->mNodeHunyu->isVisible());
    EXPECT_TRUE(screen->mBtnYijianPutIn->isVisible());
    EXPECT_FALSE(screen->mBtnRonglian->isVisible());
    EXPECT_EQ(screen->mLabCostMoney->getString(), "0");
    EXPECT_EQ(screen->mTextCopper->getString(), "100000");
    for (int id = 1; id <= 5; ++id) giveEquip(id, 4601);  // colour 6
    giveEquip(6, 4101);                                   // colour 1
    giveEquip(7, 4201, 99);                               // worn: not offered
    for (int k = 1; k <= 4; ++k) pick(screen->mBtnEquipSelect[k - 1], k);
    EXPECT_TRUE(bag()->getEquipmentById(1)->getIsSelect());
    EXPECT_TRUE(screen->mBtnYijianPutIn->isVisible());
    pick(screen->mBtnEquipSelect[4], 6);  // four of colour 6 and one of colour 1
    EXPECT_TRUE(screen->mBtnRonglian->isVisible());
    EXPECT_EQ(screen->mLabCostMoney->getString(), "0");
    tapOn(screen->mBtnRonglian);
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("RET_REPOSITORY_EQUIPMENT_SMELTING_COLOR_EXCEED")});
    pick(screen->mBtnEquipSelect[4], 5);  // the piece it replaces is unmarked
    EXPECT_FALSE(bag()->getEquipmentById(6)->getIsSelect());
    EXPECT_EQ(screen->mLabCostMoney->getString(), "100");
    ASSERT_NE(screen->EquipIcon(5)->getChildByTag(cvRongluLayer::kFrameTag), nullptr);  // the colour frame
    tapOn(screen->mBtnRonglian);  // five of colour 6 are sent
    const cl::CltRepositoryQue q = nextRepositoryQue();
    EXPECT_EQ(q.sub_cmd(), cl::REPOSITORY_TYPE_QUE_EQUIPMENT_SMELTING);
    EXPECT_EQ(q.id(), 1u);
    EXPECT_EQ(q.append1(), 2u);
    EXPECT_EQ(q.append4(), 5u);
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
    kxLoadingControl::RemoveMask();
}

TEST_F(FurnaceTest, MixedColoursBelowFiveGiveTheNotSameMessage) {
    for (int id = 1; id <= 4; ++id) giveEquip(id, 4101);
    giveEquip(5, 4201);
    for (int k = 1; k <= 5; ++k) pick(screen->mBtnEquipSelect[k - 1], k);
    tapOn(screen->mBtnRonglian);
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("RET_REPOSITORY_EQUIPMENT_SMELTING_COLOR_NOT_SAME")});
    expectNothingSent();
}

TEST_F(FurnaceTest, TheOneClickFillGroupsByColourThenPartThenJob) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pieces;  // (id, table id)
        std::vector<int> chosen;
    } cases[] = {
        // Five free pieces of colour 1 and six of colour 2: colour 1.
        {"colour order", {{1, 4201}, {2, 4101}, {3, 4201}, {4, 4101}, {5, 4201}, {6, 4101}, {7, 4201}, {8, 4101},
                          {9, 4201}, {10, 4101}, {11, 4202}},
         {2, 4, 6, 8, 10}},
        // Seven of colour 2, four of part 1 and three of part 2: no part group, the first five.
        {"no part group", {{1, 4202}, {2, 4201}, {3, 4202}, {4, 4201}, {5, 4202}, {6, 4201}, {7, 4201}}, {1, 2, 3, 4, 5}},
        // Six of colour 3 and part 3: jobs 1 and 2 have three each, so the part's first five.
        {"no job group", {{1, 4301}, {2, 4302}, {3, 4301}, {4, 4302}, {5, 4301}, {6, 4302}}, {1, 2, 3, 4, 5}},
        // A part group and a job group: the job's five.
        {"job group", {{1, 4202}, {2, 4201}, {3, 4201}, {4, 4201}, {5, 4201}, {6, 4201}, {7, 4202}}, {2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        bag()->CleanBag();
        for (const auto& piece : c.pieces) giveEquip(piece.first, piece.second);
        std::vector<int> ids;
        for (cvEquipItem* item : cvRongluFill::ChooseEquipment(bag())) ids.push_back(item->getId());
        EXPECT_EQ(ids, c.chosen) << c.name;
    }
    // Through the button: the pieces are marked and the smelt is offered.
    tapOn(screen->mBtnYijianPutIn);
    EXPECT_EQ(equipIds(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(bag()->getEquipmentById(2)->getIsSelect());
    EXPECT_TRUE(screen->mBtnRonglian->isVisible());
    EXPECT_FALSE(screen->mBtnYijianPutIn->isVisible());
    EXPECT_EQ(screen->mLabCostMoney->getString(), "100");
}

TEST_F(FurnaceTest, AFailedOneClickFillEmptiesTheSlotsAndAFollowingSmeltSendsNothing) {
    for (int id = 1; id <= 5; ++id) giveEquip(id, 4501);  // colour 5: never filled automatically
    for (int k = 1; k <= 5; ++k) pick(screen->mBtnEquipSelect[k - 1], k);
    screen->OnBtnYijianPutIn(nullptr);  // hidden behind the smelt button; the tutorial can still press it
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), UiText("RET_REPOSITORY_FIT_NUM_NOT_ENOUGH"));
    EXPECT_EQ(equipIds(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(bag()->getEquipmentById(1)->getIsSelect());
    EXPECT_FALSE(screen->mBtnRonglian->isVisible());
    screen->OnBtnRonglian(nullptr);
    expectNothingSent();
}

TEST_F(FurnaceTest, TheJadeFillCasesAndTheirReservations) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> stacks;  // (count, table id); unique ids 11, 12, ...
        std::vector<int> slots;
    } cases[] = {
        {"(3)", {{3, 7001}}, {11, 11, 11}},
        {"(1,1,1)", {{1, 7001}, {1, 7003}, {1, 7001}}, {11, 12, 13}},
        {"(2,1)", {{2, 7001}, {1, 7003}}, {11, 11, 12}},
        {"(1,2)", {{1, 7001}, {2, 7003}}, {12, 12, 11}},
        {"levels differ", {{2, 7001}, {1, 7002}}, {}},
    };
    for (const Case& c : cases) {
        bag()->CleanBag();
        int id = 11;
        for (const auto& stack : c.stacks) giveGoods(id++, stack.second, stack.first);
        std::vector<int> slots;
        for (cvGoodsItem* jade : cvRongluFill::ChooseJades(bag())) slots.push_back(jade->GetUniqueId());
        EXPECT_EQ(slots, c.slots) << c.name;
    }
    bag()->CleanBag();
    cvGoodsItem* first = giveGoods(11, 7001, 2);
    cvGoodsItem* second = giveGoods(12, 7003, 1);
    tapOn(screen->mBtnHunyuRL);
    EXPECT_FALSE(screen->mNodeEquip->isVisible());
    EXPECT_TRUE(screen->HunyuAddMark(1)->isVisible());
    tapOn(screen->mBtnYijianPutIn);
    EXPECT_EQ(jadeIds(), (std::vector<int>{11, 11, 12}));
    EXPECT_EQ(first->GetCount(), 0);
    EXPECT_EQ(second->GetCount(), 0);
    EXPECT_FALSE(screen->HunyuAddMark(1)->isVisible());
    EXPECT_TRUE(screen->HunyuIcon(1)->isVisible());
    EXPECT_EQ(screen->HunyuIcon(1), screen->mSprHunyu[2]);  // slot 1 is drawn in mSprHunyu3
    screen->OnBtnYijianPutIn(nullptr);  // twice in a row does not drain the counts
    EXPECT_EQ(first->GetCount(), 0);
    EXPECT_EQ(second->GetCount(), 0);
    EXPECT_EQ(jadeIds(), (std::vector<int>{11, 11, 12}));
    tapOn(screen->mBtnRonglian);
    const cl::CltRepositoryQue q = nextRepositoryQue();
    EXPECT_EQ(q.sub_cmd(), cl::REPOSITORY_TYPE_QUE_SOUL_JADE_SMELTING);
    EXPECT_EQ(q.id(), 11u);
    EXPECT_EQ(q.append1(), 11u);
    EXPECT_EQ(q.append2(), 12u);
    kxLoadingControl::RemoveMask();
    // The reply: the counts back to the server's, the new jade shown, continue offered.
    giveGoods(13, 7002, 1);
    player->setNewHunyuId(7002);
    screen->ShowResult();
    EXPECT_EQ(first->GetCount(), 2);
    EXPECT_TRUE(screen->mSprRonglianResult->isVisible());
    EXPECT_EQ(jadeIds(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(screen->mBtnjixuRL->isVisible());
    EXPECT_FALSE(screen->mBtnRonglian->isVisible());
    tapOn(screen->mBtnjixuRL);
    EXPECT_TRUE(screen->mBtnYijianPutIn->isVisible());
    EXPECT_FALSE(screen->mSprRonglianResult->isVisible());
}

TEST_F(FurnaceTest, AFailedJadeFillGivesTheCountsBackAndMixedLevelsCostNothing) {
    cvGoodsItem* a = giveGoods(11, 7001, 2);
    cvGoodsItem* b = giveGoods(12, 7002, 1);
    tapOn(screen->mBtnHunyuRL);
    pick(screen->mBtnHunyuSelect[0], 11);
    pick(screen->mBtnHunyuSelect[1], 11);
    EXPECT_EQ(a->GetCount(), 0);
    pick(screen->mBtnHunyuSelect[2], 12);  // two of level 3 and one of level 4
    EXPECT_EQ(screen->mLabCostMoney->getString(), "0");
    tapOn(screen->mBtnRonglian);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), UiText("RET_REPOSITORY_SOUL_JADE_SMELTING_LEVEL_NOT_THE_SAME"));
    screen->OnBtnYijianPutIn(nullptr);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), UiText("RET_REPOSITORY_SOUL_JADE_SMELTING_NUM_NOT_ENOUGH"));
    EXPECT_EQ(a->GetCount(), 2);
    EXPECT_EQ(b->GetCount(), 1);
    EXPECT_EQ(jadeIds(), (std::vector<int>{0, 0, 0}));
    screen->OnBtnRonglian(nullptr);
    expectNothingSent();
    // Closing resets every shown count and unmarks the equipment.
    pick(screen->mBtnHunyuSelect[0], 11);
    cvEquipItem* gear = giveEquip(1, 4101);
    gear->setIsSelect(true);
    tapOn(screen->mBtnClose);
    EXPECT_EQ(a->GetCount(), 2);
    EXPECT_FALSE(gear->getIsSelect());
    EXPECT_EQ(kxUIMgr::FindUI<cvRongluLayer>(), nullptr);
}

}  // namespace
