// The large card face, the small card widget and the workshop pet card.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardHeChengChoiseLineLayer.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cards/cvCardLineLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/cards/cvLittleCardLayer.h"

namespace {

using R = cvLoadCardResource;

// Compares frames by identity. The null check comes first so that a sprite without a picture
// cannot match a name for which the lookup gives null.
bool shows(const eng::Sprite* sprite, const std::string& frame) {
    return sprite->displayFrame() && sprite->displayFrame() == R::GetSpriteFrame(frame);
}

class SmallCardsTest : public CardsTest {
protected:
    // Reads a layout without opening it in the UI and casts its root to the expected class. A
    // mismatch is recorded and null returned, so callers stop with ASSERT_NE before using the
    // card.
    template <class T>
    static T* read(const char* path) {
        T* card = dynamic_cast<T*>(kxCcbControl::ReadCcbNode(path));
        EXPECT_NE(card, nullptr) << path;
        return card;
    }
};

// Counts the calls it gets. The card face reaches onTouched through a pointer cast to
// CallBackFunc, so the method has to keep its single void* parameter and its void return.
class Listener : public eng::Ref {
public:
    void onTouched([[maybe_unused]] void* argument) {
        ++calls;
    }
    int calls = 0;
};

TEST_F(SmallCardsTest, ARecordGivesTheCardFaceItsPetTableLooksAndThePetsCapacity) {
    CardIndoObject* empty = CardIndoObject::create();
    EXPECT_EQ(empty->getPetThisId() + empty->getPetId() + empty->getPetLv() + empty->getPetHp() +
                  empty->getPetFightNum(),
              0);
    // The arguments are this id 7, pet id 1003, level 12 and then the attributes.
    cvPet* pet = givePet(7, 1003, 12, {{PET_ATTR_PROPERTY_HP, 900}, {PET_ATTR_PROPERTY_BL, 30}});
    CardIndoObject* record = CardIndoObject::createFromPet(pet);
    EXPECT_EQ(record->getPetThisId(), 7);
    EXPECT_EQ(record->getPetId(), 1003);
    EXPECT_EQ(record->getPetLv(), 12);
    EXPECT_EQ(record->getPetHp(), 900);
    EXPECT_EQ(record->getPetFightNum(), 0);

    cvCardLineLayer* face = read<cvCardLineLayer>(cvCardScreens::kCardFaceLayout);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->mTouchEventBtn->isEnabled());
    face->SetLineDataShow(record);  // Gale Hawk: job 3, race 3, 4 stars, pictures 3
    EXPECT_EQ(face->mTextLv->getString(), "12");
    // With 4 stars, k = 4 is still visible and k = 5 is not.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(face->mIconStar[k - 1]->isVisible(), k <= 4) << k;
    EXPECT_TRUE(shows(face->mRacePicture, R::GetBigRaceImageNameByID(3)));
    EXPECT_TRUE(shows(face->mJobIcon, R::GetBigJobImageNameByID(3)));
    EXPECT_TRUE(shows(face->mIconHead, "1_3.png"));
    EXPECT_TRUE(shows(face->mIconProfession, "b_4_3.png"));
    // The label is held against the capacity the pet computes, not against the record, whose
    // getPetFightNum is 0.
    EXPECT_EQ(face->mFightingCapacityLabel->getString(), std::to_string(pet->FreshFightingCapacity()));
    EXPECT_EQ(face->mIconCategory->displayFrame(), nullptr);

    // The level is changed along with the unknown id: a label still at 12 shows that
    // SetLineDataShow gives up before it writes the level.
    record->setPetId(424242);  // no such pet: nothing changes
    record->setPetLv(1);
    face->SetLineDataShow(record);
    EXPECT_EQ(face->mTextLv->getString(), "12");
}

TEST_F(SmallCardsTest, TheFaceRunsARegisteredCallbackAndThenLeavesItsParent) {
    cvCardLineLayer* face = read<cvCardLineLayer>(cvCardScreens::kCardFaceLayout);
    ASSERT_NE(face, nullptr);
    eng::Node* holder = eng::Node::create();
    holder->addChild(face);
    face->OnBtnTouchEvent(nullptr);  // no callback: it stays
    EXPECT_EQ(face->getParent(), holder);
    Listener listener;
    // The cast from a Listener method to the general callback type holds as long as the registered
    // object really is a Listener. The listener lives on the stack and has to outlast the press
    // below.
    face->registerCallBackFunctionD(&listener, static_cast<CallBackFuncModule::CallBackFunc>(&Listener::onTouched));
    face->OnBtnTouchEvent(nullptr);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(face->getParent(), nullptr);
}

TEST_F(SmallCardsTest, TheSmallCardShowsLevelJobHeadAndStarsAndKeepsItsMark) {
    cvLittleCardLayer* card = read<cvLittleCardLayer>(layoutOf("cvLittleCardLayer"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPetThisId(), 0);
    EXPECT_FALSE(card->mSelectedPicture->isVisible());
    EXPECT_EQ(card->mLeve->getString(), "");
    card->ShowPet(givePet(7, 1001, 1));  // 3 stars, job 1, portrait 1
    EXPECT_EQ(card->GetPetThisId(), 7);
    EXPECT_EQ(card->mLeve->getString(), "Lv1");
    EXPECT_EQ(card->mStarCountLabel->getString(), "3");
    EXPECT_TRUE(shows(card->mJobIcon, R::GetSmallJobImageNameByID(1)));
    EXPECT_TRUE(shows(card->nHeadIcon, "3_1.png"));
    // The mark belongs to the card, not to the pet: showing pet 8 afterwards leaves it on, and
    // UnSelected takes it away.
    card->Selected();
    EXPECT_TRUE(card->mSelectedPicture->isVisible());
    card->ShowPet(givePet(8, 1005, 30));  // 5 stars, job 3, portrait 5
    EXPECT_EQ(card->GetPetThisId(), 8);
    EXPECT_EQ(card->mLeve->getString(), "Lv30");
    EXPECT_EQ(card->mStarCountLabel->getString(), "5");
    EXPECT_TRUE(shows(card->mJobIcon, R::GetSmallJobImageNameByID(3)));
    EXPECT_TRUE(shows(card->nHeadIcon, "3_5.png"));
    EXPECT_TRUE(card->mSelectedPicture->isVisible());
    card->UnSelected();
    EXPECT_FALSE(card->mSelectedPicture->isVisible());
}

TEST_F(SmallCardsTest, TheSmallCardOpensTheDetailOfItsPetWhileThePetIsThere) {
    cvLittleCardLayer* card = read<cvLittleCardLayer>(layoutOf("cvLittleCardLayer"));
    ASSERT_NE(card, nullptr);
    card->OnShowInfoItemClick();  // no pet yet: nothing opens
    EXPECT_EQ(kxUIMgr::FindUI<cvCardInfoMainLayer>(), nullptr);
    card->ShowPet(givePet(7, 1002, 6, {{PET_ATTR_PROPERTY_HP, 300}}));
    card->OnShowInfoItemClick();
    cvCardInfoMainLayer* detail = kxUIMgr::FindUI<cvCardInfoMainLayer>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetPetThisId(), 7);
    EXPECT_EQ(detail->mCarNode->mTextLv->getString(), "6");
    // The first detail is closed before the pet goes, or FindUI would still return it at the end
    // and hide the result of the last click.
    detail->OnBtnClose(nullptr);
    player->RemovePetById(7);
    // The card was last given pet 7, which the player no longer has. The click must find that out
    // and open nothing.
    card->OnShowInfoItemClick();
    EXPECT_EQ(kxUIMgr::FindUI<cvCardInfoMainLayer>(), nullptr);
}

TEST_F(SmallCardsTest, TheWorkshopCardShowsItsPetsStarsIconsAndCapacity) {
    cvCardHeChengChoiseLineLayer* card =
        read<cvCardHeChengChoiseLineLayer>(cvCardHeChengChoiseLineLayer::kLayoutFile);
    ASSERT_NE(card, nullptr);
    // The stars carry the tags 101 to 105 under mRootNode.
    auto star = [card](int k) { return card->mRootNode->getChildByTag(100 + k)->isVisible(); };
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(star(k)) << k;
    EXPECT_FLOAT_EQ(card->mPortraitPicture->getScale(), 0.5f);
    EXPECT_TRUE(hasFrame("1_1.png"));  // the sheets are loaded
    EXPECT_TRUE(hasFrame("3_1.png"));
    // A null pet is accepted and shows level 0.
    card->ShowCar(nullptr);
    EXPECT_EQ(card->mTextLv->getString(), "0");

    cvPet* pet = givePet(7, 1005, 20, {{PET_ATTR_PROPERTY_HP, 1000}});  // 5 stars, race 2, job 3, pictures 5
    // Clearing the log ties the lines expected below to this call, as ShowCar has already run once
    // with null.
    log.clear();
    card->ShowCar(pet);
    EXPECT_TRUE(log.contains("[INFO] ShowCar-----------"));
    EXPECT_TRUE(log.contains("textures in the cache"));
    EXPECT_EQ(card->mTextLv->getString(), "20");
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(star(k)) << k;
    EXPECT_TRUE(shows(card->mRacePicture, R::GetSmallRaceImageNameByID(2)));
    EXPECT_TRUE(shows(card->mJobPicture, R::GetSmallJobImageNameByID(3)));
    EXPECT_TRUE(shows(card->mNamePicture, "s_4_5.png"));
    EXPECT_TRUE(shows(card->mPortraitPicture, "1_5.png"));
    EXPECT_EQ(card->mLabelPower->getString(), std::to_string(pet->FreshFightingCapacity()));
    // Going from five stars to two checks that stars 3 to 5 are switched off again, not just that
    // 1 and 2 are lit.
    card->ShowCar(givePet(8, 1002, 2));  // 2 stars
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(star(k), k <= 2) << k;
    card->ShowStar(0);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(star(k)) << k;
}

}  // namespace
