/*
 * Fills a small pet card and leads from it to the card detail screen. ShowPet writes the labels
 * and icons and keeps the pet's instance id; OnShowInfoItemClick later uses that id to find the
 * pet again. ShowPet therefore has to run before a click can find the right pet.
 */
#include "screens/cards/cvLittleCardLayer.h"

#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvPet.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvLittleCardLayer", cvLittleCardLayerLoader)

cvLittleCardLayer* cvLittleCardLayer::create() {
    cvLittleCardLayer* card = new cvLittleCardLayer;
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

cvLittleCardLayer::~cvLittleCardLayer() {
    eng::releaseAndClear(mSelectedPicture);
    eng::releaseAndClear(nHeadIcon);
    eng::releaseAndClear(mJobIcon);
    eng::releaseAndClear(mStarCountLabel);
    eng::releaseAndClear(mLeve);
}

bool cvLittleCardLayer::init() { return kxCcbControl::init(); }

bool cvLittleCardLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSelectedPicture) || KX_BIND(name, node, nHeadIcon) ||
           KX_BIND(name, node, mJobIcon) || KX_BIND(name, node, mStarCountLabel) || KX_BIND(name, node, mLeve);
}

eng::MenuSelector cvLittleCardLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvLittleCardLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvLittleCardLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // Runs after the members are bound, so the selection mark is there to be hidden.
    UnSelected();
}

void cvLittleCardLayer::ShowPet(cvPet* pet) {
    if (!pet) return;
    // Kept before the table record is checked, so the card can open the details of a pet that has
    // no record.
    mPetThisId = pet->getPetThisId();
    cvCardScreens::SetText(mLeve, "Lv" + cvCardScreens::Number(pet->getPetProperty().Get(PET_ATTR_PROPERTY_LV)));
    // Has to come before the SetFrame calls below: a frame that is not in the cache by then leaves
    // its sprite unchanged.
    cvLoadCardResource::LoadSmallCarListResource();
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    // The level is already set here, while job icon, head and star count keep what they showed
    // before; this matters when a card is filled a second time.
    if (!record) return;
    cvCardScreens::SetFrame(mJobIcon, cvLoadCardResource::GetSmallJobImageNameByID(record->job));
    cvCardScreens::SetFrame(nHeadIcon, cvLoadCardResource::GetCarHeadImageByID(record->res_portrait));
    cvCardScreens::SetText(mStarCountLabel, cvCardScreens::Number(record->star));
}

void cvLittleCardLayer::Selected() { cvCardScreens::Show(mSelectedPicture, true); }

void cvLittleCardLayer::UnSelected() { cvCardScreens::Show(mSelectedPicture, false); }

void cvLittleCardLayer::OnShowInfoItemClick() {
    // Looking the pet up by id at each click avoids holding a pointer to a pet that may be gone by
    // then.
    CardIndoObject* record = CardIndoObject::createFromPet(cvCardScreens::PlayerPet(mPetThisId));
    if (record) cvCardScreens::OpenCardDetail(record);
}
