/*
 * Fills one pet card from two sources: the pet itself gives level and fighting capacity, and its
 * table record gives stars and pictures. Loading the layout prepares the card sheets and clears
 * the stars, so it has to come before ShowCar. The card keeps no pointer to the pet; ShowCar must
 * be called again to show a change.
 */
#include "screens/cards/cvCardHeChengChoiseLineLayer.h"

#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvPet.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvCardHeChengChoiseLineLayer", cvCardHeChengChoiseLineLayerLoader)

cvCardHeChengChoiseLineLayer* cvCardHeChengChoiseLineLayer::create() {
    cvCardHeChengChoiseLineLayer* card = new cvCardHeChengChoiseLineLayer;
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

cvCardHeChengChoiseLineLayer::~cvCardHeChengChoiseLineLayer() {
    eng::releaseAndClear(mPortraitPicture);
    eng::releaseAndClear(mRacePicture);
    eng::releaseAndClear(mJobPicture);
    eng::releaseAndClear(mNamePicture);
    eng::releaseAndClear(mTextLv);
    eng::releaseAndClear(mLabelPower);
}

bool cvCardHeChengChoiseLineLayer::init() { return kxCcbControl::init(); }

bool cvCardHeChengChoiseLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mPortraitPicture) || KX_BIND(name, node, mRacePicture) ||
           KX_BIND(name, node, mJobPicture) || KX_BIND(name, node, mNamePicture) || KX_BIND(name, node, mTextLv) ||
           KX_BIND(name, node, mLabelPower);
}

eng::MenuSelector cvCardHeChengChoiseLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvCardHeChengChoiseLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardHeChengChoiseLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The layout's nodes are bound by now, so the root node is there to search for stars.
    ShowStar(0);
    if (mPortraitPicture) mPortraitPicture->setScale(kPortraitScale);
    // Loaded before ShowCar runs, since it sets its pictures by frame names from
    // cvLoadCardResource.
    cvLoadCardResource::LoadBigCarListResource();
    cvLoadCardResource::LoadSmallCarListResource();
}

// The tag is the base plus the star's number: for 3 stars, children 101 to 103 show and 104 and
// 105 are hidden.
void cvCardHeChengChoiseLineLayer::ShowStar(int stars) { cvCardScreens::ShowStarChildren(mRootNode, kStarTag, stars); }

void cvCardHeChengChoiseLineLayer::ShowCar(cvPet* pet) {
    if (!pet) return;
    cvCardScreens::LogHandler("ShowCar");
    // Diagnostic output on every call that has a pet; nothing below depends on it.
    eng::TextureCache::getInstance()->dumpCachedTextureInfo();
    cvCardScreens::SetText(mTextLv, cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_LV)));
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    // Without a record the count is 0, which also clears the stars of a pet shown earlier.
    ShowStar(record ? record->star : 0);
    // A placeholder: the last line of this method replaces it in the same call, with or without a
    // record.
    cvCardScreens::SetText(mLabelPower, "0");
    // The four pictures depend on the record. Without one they stay as they were, while level,
    // stars and capacity are still set.
    if (record) {
        cvCardScreens::SetFrame(mRacePicture, cvLoadCardResource::GetSmallRaceImageNameByID(record->race));
        cvCardScreens::SetFrame(mJobPicture, cvLoadCardResource::GetSmallJobImageNameByID(record->job));
        cvCardScreens::SetFrame(mNamePicture, cvLoadCardResource::GetSmallNameIcon(record->res_name));
        cvCardScreens::SetFrame(mPortraitPicture, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
    }
    cvCardScreens::SetText(mLabelPower, cvCardScreens::Number(pet->FreshFightingCapacity()));
}
