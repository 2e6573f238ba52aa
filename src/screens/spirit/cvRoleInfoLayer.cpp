/*
 * Shows the player's current pet as a card with portrait, stars, name, power and level. Loading
 * the layout only binds and places the nodes; the data appears when RefreshUI is called, and it
 * has to be called again after the pet or its values change. No pet id is kept here, because each
 * refresh asks the player for it.
 */
#include "screens/spirit/cvRoleInfoLayer.h"

#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvRoleInfoLayer", cvRoleInfoLayerLoader)

cvRoleInfoLayer* cvRoleInfoLayer::create() { return kxNewScreen<cvRoleInfoLayer>(); }

cvRoleInfoLayer::~cvRoleInfoLayer() {
    for (eng::Sprite*& star : mSprStar) eng::releaseAndClear(star);
    kxReleaseMembers(mSprMainPetImg, mSprPetType, mSprProgressBg, mSprProgress, mLabelZhandouli, mLabelPetLevel,
                     mLabelPetName);
}

bool cvRoleInfoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The prefix has no trailing underscore, but none of the names bound below begins with it.
    const int i = cvSpiritScreens::NumberedMember(name, "mSprStar", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mSprMainPetImg) || KX_BIND(name, node, mSprPetType) ||
           KX_BIND(name, node, mSprProgressBg) || KX_BIND(name, node, mSprProgress) ||
           KX_BIND(name, node, mLabelZhandouli) || KX_BIND(name, node, mLabelPetLevel) ||
           KX_BIND(name, node, mLabelPetName);
}

eng::MenuSelector cvRoleInfoLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvRoleInfoLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // The button sends a control event, not a menu one, so it is resolved here and the menu
    // resolver returns null.
    KX_CONTROL_SELECTOR(name, "OnBtnClick", &cvRoleInfoLayer::OnBtnClick);
    return nullptr;
}

void cvRoleInfoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

void cvRoleInfoLayer::RefreshUI() {
    // Loaded ahead of the portrait frame lookup at the end, which needs these sheets.
    cvLoadCardResource::LoadBigCarListResource();
    kxPlayer* player = cvItemScreens::Player();
    // A missing player, pet or record all end at the one check below, which leaves the card as it
    // was.
    cvPet* pet = player ? cvCardScreens::PlayerPet(player->getNewPetId()) : nullptr;
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    if (!record) return;
    cvSpiritScreens::ShowStars(mSprStar, record->star);
    // Power and level are read from this pet itself, whereas stars, name and portrait come from
    // the table record.
    cvCardScreens::SetText(mLabelZhandouli, cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_POWER)));
    cvCardScreens::SetText(mLabelPetName, record->name);
    cvCardScreens::SetText(mLabelPetLevel, cvCardScreens::Number(pet->GetPetProperty(PET_ATTR_PROPERTY_LV)));
    cvCardScreens::SetFrame(mSprMainPetImg, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
}
