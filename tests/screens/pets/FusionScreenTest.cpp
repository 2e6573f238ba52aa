// The pet fusion screen opened from its layout: the pair's rate and cost with
// the kept pet, the lock, the pills reserved and given back, the check order,
// the request, and the reply's animation that consumes the pills.
#include <gtest/gtest.h>

#include "PetsFixture.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/pets/cvChooseShiLingLayer.h"
#include "screens/spirit/cvRoleInfoMainLayer.h"
#include "screens/pets/cvDanyaoChooseLayer.h"
#include "screens/pets/cvDanyaoItemLayer.h"
#include "screens/pets/cvRongLingLayer.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"

namespace {

class FusionScreenTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        ASSERT_TRUE(connect());
        // Growth sums 3300 and 3000; levels 50 and 1.
        givePet(31, 1001, 50, {{PET_ATTR_PROPERTY_BLCZ, 1200}, {PET_ATTR_PROPERTY_LQCZ, 1100}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
        givePet(32, 1002, 1, {{PET_ATTR_PROPERTY_BLCZ, 1000}, {PET_ATTR_PROPERTY_LQCZ, 1000}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
        screen = openLayout<cvRongLingLayer>(cvRongLingLayer::kLayoutFile);
        ASSERT_NE(screen, nullptr);
    }
    // Opens the pet chooser of a side and picks the pet as the chooser does
    // (it closes itself); answers the ids the chooser was told to leave out.
    std::vector<int> pickPet(bool mainSide, int petId) {
        if (mainSide) {
            screen->OnBtnPetMain(nullptr, 0);
        } else {
            screen->OnBtnPetAssistance(nullptr, 0);
        }
        std::vector<int> hidden;
        if (auto* chooser = kxUIMgr::FindUI<cvChooseShiLingLayer>()) {
            hidden = chooser->GetPingBiList();
            chooser->removeFromParent();
        }
        screen->UpdateSelectPet(petId);
        return hidden;
    }
    // Opens the pill picker of a side and puts in its row of that item.
    void putInPill(bool mainSide, int goodsId) {
        if (mainSide) {
            screen->OnBtnItemMain(nullptr, 0);
        } else {
            screen->OnBtnItemAssistance(nullptr, 0);
        }
        frame();
        auto* picker = kxUIMgr::FindUI<cvDanyaoChooseLayer>();
        ASSERT_NE(picker, nullptr);
        for (eng::Ref* r : *picker->GetTableView()->getCellsInUse()) {
            auto* row = dynamic_cast<cvDanyaoItemLayer*>(static_cast<eng::Node*>(r)->getChildByTag(cvDanyaoChooseLayer::kRowTag));
            if (row && row->GetDataInfo() == goodsId) {
                tapOn(row->mBtnPutIn);
                return;
            }
        }
        ADD_FAILURE() << "no row for " << goodsId;
    }

    cvRongLingLayer* screen = nullptr;
};

TEST_F(FusionScreenTest, TheRateAndCostFollowThePairAndTheKeptPetAndTheLockRaisesThePrice) {
    EXPECT_EQ(screen->mTextFailPercent->getString(), "0");
    EXPECT_EQ(screen->mTextCost->getString(), "0");
    EXPECT_TRUE(screen->mIconPetMainBk->isVisible());
    EXPECT_FALSE(screen->mIconPetMain->isVisible());
    EXPECT_EQ(pickPet(true, 31), std::vector<int>{0});
    EXPECT_EQ(screen->GetSide(), cvRongLingLayer::SIDE_MAIN_PET);
    EXPECT_TRUE(screen->mIconPetMain->isVisible());
    EXPECT_FALSE(screen->mIconPetMainBk->isVisible());
    EXPECT_EQ(screen->mTextLiLiangCZ->getString(), "1.2");
    EXPECT_EQ(screen->mTextCost->getString(), "0");
    EXPECT_EQ(pickPet(false, 32), std::vector<int>{31});
    EXPECT_EQ(screen->mTextFailPercent->getString(), "65");  // row: the main pet's star 3, column: star 2
    EXPECT_EQ(screen->mTextCost->getString(), "34884");      // the main pet (level 50) keeps its growth
    tapOn(screen->mBtnLockRight);
    EXPECT_EQ(screen->GetLock(), cvRongLingLayer::LOCK_ASSISTANT);
    EXPECT_EQ(screen->mTextCost->getString(), "41860");  // whichever side is locked
    EXPECT_TRUE(screen->mSprLockRight->isVisible());
    EXPECT_EQ(screen->mIconPetAssistance->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_EQ(screen->mIconPetMain->getColor(), eng::Color3B::white());
    tapOn(screen->mBtnLockRight);  // the same side again clears it
    EXPECT_EQ(screen->GetLock(), cvRongLingLayer::LOCK_NONE);
    EXPECT_EQ(screen->mTextCost->getString(), "34884");
    EXPECT_FALSE(screen->mSprLockRight->isVisible());
    // Swapping the sides changes the rate (the table is not symmetric); a tie keeps the main pet.
    pickPet(true, 32);
    pickPet(false, 31);
    EXPECT_EQ(screen->mTextFailPercent->getString(), "75");
    EXPECT_EQ(screen->mTextCost->getString(), "34884");
}

TEST_F(FusionScreenTest, LockingWithoutAPetShowsTheTipAndTheChecksComeInOrder) {
    tapOn(screen->mBtnLockLeft);
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("UI_TEXT_RONGLING_LOCK_TIPS_ONE")});
    tapOn(screen->mBtnOk);  // nothing chosen: cost 0, so the missing pets are what is said
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), UiText("RET_PET_FUSE_NO_Select_Pet"));
    pickPet(true, 31);
    pickPet(false, 31);  // the hidden-pet list failed: the same pet on both sides
    tapOn(screen->mBtnOk);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), UiText("RET_PET_FUSE_Same_Card"));
    pickPet(false, 32);
    player->setGold(34883);
    tapOn(screen->mBtnOk);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), UiText("RET_PET_FUSE_Money_Not_Enough"));
    expectNothingSent();
    player->setGold(34884);  // gold equal to the cost is enough
    tapOn(screen->mBtnLockLeft);
    EXPECT_EQ(screen->mTextCost->getString(), "41860");
    player->setGold(41860);
    tapOn(screen->mBtnOk);
    const cl::CltPetQue q = nextPetQue();
    EXPECT_EQ(q.sub_cmd(), cl::PET_TYPE_QUE_XJ);
    EXPECT_EQ(q.pet_id(), 31u);
    EXPECT_EQ(q.append1(), 32u);
    EXPECT_EQ(q.append2(), 0u);
    EXPECT_EQ(q.append3(), 0u);
    EXPECT_EQ(q.append4(), 1u);  // the lock
    EXPECT_NE(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(cvRongLingLayer::mPetCZValue, (std::map<int, int>{{2, 1200}, {3, 1100}, {4, 1000}}));
    EXPECT_EQ(screen->mComparePetBaseId, 1001);
    EXPECT_EQ(screen->mComparePetLv, 50);
    kxLoadingControl::RemoveMask();
}

TEST_F(FusionScreenTest, PillsAreReservedGivenBackWhenReplacedOrClosedAndConsumedByAFusion) {
    cvGoodsItem* a = giveGoods(801, 8001, 2);  // material sub-type 1: the assistant side's list
    cvGoodsItem* b = giveGoods(802, 8001, 1);
    cvGoodsItem* c = giveGoods(803, 8002, 1);  // sub-type 2: the main side's list
    putInPill(false, 801);
    EXPECT_EQ(screen->GetAssistantPill(), 801);
    EXPECT_EQ(a->GetCount(), 1);
    EXPECT_EQ(kxUIMgr::FindUI<cvDanyaoChooseLayer>(), nullptr);  // the put-in closed the picker
    EXPECT_TRUE(screen->mBtnRemoveItem_2->isVisible());
    EXPECT_FALSE(screen->mBtnRemoveItem_1->isVisible());
    EXPECT_FALSE(screen->mLabItemAssistance->isVisible());
    putInPill(false, 802);  // replacing gives the first back
    EXPECT_EQ(a->GetCount(), 2);
    EXPECT_EQ(b->GetCount(), 0);
    putInPill(true, 803);
    EXPECT_EQ(screen->GetMainPill(), 803);
    tapOn(screen->mBtnRemoveItem_1);
    EXPECT_EQ(c->GetCount(), 1);
    EXPECT_EQ(screen->GetMainPill(), 0);
    EXPECT_TRUE(screen->mLabItemMain->isVisible());
    putInPill(true, 803);

    // A completed fusion consumes them.
    pickPet(true, 31);
    pickPet(false, 32);
    player->setNewPetId(31);
    cvRongLingLayer::mPetCZValue = {{2, 1200}, {3, 1100}, {4, 1000}};  // as the OK button kept them
    screen->ShowAni();
    eng::Node* comparison = screen->GetComparison();
    ASSERT_NE(comparison, nullptr);
    EXPECT_FALSE(comparison->isVisible());
    // The comparison was filled from the kept values.
    auto* filled = dynamic_cast<cvRoleInfoMainLayer*>(comparison);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->mPreValue[0]->getString(), "1.2");
    eng::Armature* armature = screen->GetResultArmature();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "Animation2");  // no growth went up
    eng::testing::stepFrames(50);
    EXPECT_EQ(screen->GetResultArmature(), nullptr);
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_EQ(screen->GetMainPill(), 0);
    EXPECT_EQ(screen->GetAssistantPill(), 0);
    EXPECT_EQ(screen->GetMainPetId(), 0);
    EXPECT_EQ(c->GetCount(), 0);  // not given back
    EXPECT_EQ(b->GetCount(), 0);
    tapOn(screen->mBtnClose);
    EXPECT_EQ(c->GetCount(), 0);
    EXPECT_EQ(b->GetCount(), 0);
}

TEST_F(FusionScreenTest, ClosingGivesBothPillsBackAndTheGrowthsComparePlaysTheFirstMovement) {
    cvGoodsItem* a = giveGoods(801, 8001, 2);
    cvGoodsItem* c = giveGoods(803, 8002, 2);
    putInPill(false, 801);
    putInPill(true, 803);
    cvRongLingLayer::mPetCZValue = {{2, 1000}, {3, 1000}, {4, 1000}};
    player->setNewPetId(31);  // BLCZ 1200: up by 200
    EXPECT_EQ(screen->CompareCZValue(2), 200);
    EXPECT_EQ(screen->CompareCZValue(4), 0);
    screen->ShowAni();
    EXPECT_EQ(screen->GetResultArmature()->getAnimation()->getCurrentMovementID(), "Animation1");
    eng::testing::stepFrames(80);
    EXPECT_TRUE(cvRongLingLayer::mPetCZValue.empty());  // the reset empties it
    // The comparison shown after the fusion is closed first.
    cvRoleInfoMainLayer* shown = kxUIMgr::FindUI<cvRoleInfoMainLayer>();
    ASSERT_NE(shown, nullptr);
    shown->OnBtnClosed(nullptr);
    putInPill(false, 801);
    putInPill(true, 803);
    tapOn(screen->mBtnClose);
    EXPECT_EQ(a->GetCount(), 1);  // the first put-in was consumed, the second given back
    EXPECT_EQ(c->GetCount(), 1);
    EXPECT_EQ(kxUIMgr::FindUI<cvRongLingLayer>(), nullptr);
}

}  // namespace
