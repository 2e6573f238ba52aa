/*
 * Shows one pet as a large card. Creating the card loads the shared card images, and loading the
 * layout binds the nodes, so both come before SetLineDataShow, which joins the pet's table entry
 * with the level in the record and the fighting capacity of the player's own pet. A tap is passed
 * to the callback set on the card, whose answer decides whether the card is removed.
 */
#include "screens/cards/cvCardLineLayer.h"

#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvPet.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvCardLineLayer", cvCardLineLayerLoader)

cvCardLineLayer* cvCardLineLayer::create() {
    cvCardLineLayer* card = new cvCardLineLayer;
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

cvCardLineLayer::~cvCardLineLayer() {
    eng::releaseAndClear(mIconHead);
    eng::releaseAndClear(mIconCategory);
    eng::releaseAndClear(mIconProfession);
    eng::releaseAndClear(mRacePicture);
    eng::releaseAndClear(mJobIcon);
    eng::releaseAndClear(mTextLv);
    for (eng::Sprite*& star : mIconStar) eng::releaseAndClear(star);
    eng::releaseAndClear(mTouchEventBtn);
    eng::releaseAndClear(mFightingCapacityLabel);
}

bool cvCardLineLayer::init() {
    if (!kxCcbControl::init()) return false;
    // Done in init so that the images are requested before SetLineDataShow asks for frames from
    // them.
    cvLoadCardResource::LoadBigCarListResource();
    return true;
}

bool cvCardLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    static const char* const kStars[kStarCount] = {"mIconStar1", "mIconStar2", "mIconStar3", "mIconStar4",
                                                   "mIconStar5"};
    for (int i = 0; i < kStarCount; ++i) {
        if (KX_BIND_MEMBER(name, kStars[i], node, mIconStar[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mIconHead) || KX_BIND(name, node, mIconCategory) ||
           KX_BIND(name, node, mIconProfession) || KX_BIND(name, node, mRacePicture) || KX_BIND(name, node, mJobIcon) ||
           KX_BIND(name, node, mTextLv) || KX_BIND(name, node, mTouchEventBtn) ||
           KX_BIND(name, node, mFightingCapacityLabel);
}

eng::MenuSelector cvCardLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnTouchEvent", &cvCardLineLayer::OnBtnTouchEvent);
    return nullptr;
}

eng::ControlSelector cvCardLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The button starts disabled, so a tap does not reach OnBtnTouchEvent until the button is
    // enabled.
    if (mTouchEventBtn) mTouchEventBtn->setEnabled(false);
}

void cvCardLineLayer::SetLineDataShow(CardIndoObject* record) {
    const PetTable_s* pet = record ? cvCardScreens::PetRecord(record->getPetId()) : nullptr;
    // Without a record or a table entry the card keeps what it showed before.
    if (!pet) return;
    cvCardScreens::SetText(mTextLv, cvCardScreens::Number(record->getPetLv()));
    ShowStart(pet->star);
    cvCardScreens::SetFrame(mRacePicture, cvLoadCardResource::GetBigRaceImageNameByID(pet->race));
    cvCardScreens::SetFrame(mJobIcon, cvLoadCardResource::GetBigJobImageNameByID(pet->job));
    cvCardScreens::SetFrame(mIconHead, cvLoadCardResource::GetCarPortraitHalfImageByID(pet->res_portrait));
    cvCardScreens::SetFrame(mIconProfession, cvLoadCardResource::GetBigNameIcon(pet->res_name));
    // The figure is computed from the player's own pet, so the label is left alone when the record
    // matches none.
    if (cvPet* owned = cvCardScreens::PlayerPet(record->getPetThisId())) {
        cvCardScreens::SetText(mFightingCapacityLabel, cvCardScreens::Number(owned->FreshFightingCapacity()));
    }
}

// Sets every star on each call, so a reused card loses surplus stars: 3 shows stars 1 to 3 and
// hides 4 and 5.
void cvCardLineLayer::ShowStart(int stars) {
    for (int k = 1; k <= kStarCount; ++k) cvCardScreens::Show(mIconStar[k - 1], k <= stars);
}

void cvCardLineLayer::OnBtnTouchEvent(eng::Ref*) {
    retain();  // the parent may hold the last reference
    // The callback may itself take the card out of its parent. The reference taken above keeps the
    // card valid until release, after which no member may be used.
    if (executeCallBackFunc(nullptr)) removeFromParent();
    release();
}
