/*
 * Steps through the star stages of one pet by arithmetic on its table id. CreateWithEid stores the
 * pet and draws its own stage; the two buttons then move mShowStar between 1 and 5 and redraw.
 * Each step starts again from the pet's own id and star, supplied by Base, and not from the id
 * drawn last.
 */
#include "screens/spirit/cvShilingYulanLayer.h"

#include <algorithm>

#include "base/table/PetTable_s.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvShilingYulanLayer", cvShilingYulanLayerLoader)

cvShilingYulanLayer* cvShilingYulanLayer::create() { return kxNewScreen<cvShilingYulanLayer>(); }

cvShilingYulanLayer* cvShilingYulanLayer::CreateWithEid(int petId) {
    cvShilingYulanLayer* screen = cvSpiritScreens::Open<cvShilingYulanLayer>(kClassName);
    if (!screen) return nullptr;
    // The pet id must be set before ShowPetInfo, because Base finds the pet through it.
    screen->mPetId = petId;
    screen->ShowPetInfo();
    return screen;
}

cvShilingYulanLayer::~cvShilingYulanLayer() {
    for (eng::Sprite*& star : mSprStar) eng::releaseAndClear(star);
    kxReleaseMembers(mSprMainPetImg);
}

bool cvShilingYulanLayer::init() {
    if (!kxCcbControl::init()) return false;
    // Touch is switched on here so that onTouchEnded can close the preview.
    setTouchEnabled(true);
    return true;
}

bool cvShilingYulanLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    const int i = cvSpiritScreens::NumberedMember(name, "mSprStar", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mSprMainPetImg);
}

eng::MenuSelector cvShilingYulanLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnPrePet", &cvShilingYulanLayer::OnBtnPrePet);
    KX_MENU_SELECTOR(name, "OnBtnNextPet", &cvShilingYulanLayer::OnBtnNextPet);
    return nullptr;
}

eng::ControlSelector cvShilingYulanLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvShilingYulanLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

void cvShilingYulanLayer::onTouchEnded(eng::Touch*) {
    // This may drop the last reference to the preview, so no member may be used after it.
    removeFromParent();
}

// Both outputs are written only on success; on false the caller's values stay untouched.
bool cvShilingYulanLayer::Base(int& base, int& star) const {
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    if (!pet) return false;
    const PetTable_s* record = cvCardScreens::PetRecord(pet->getPetBaseId());
    if (!record) return false;
    base = pet->getPetBaseId();
    star = record->star;
    return true;
}

void cvShilingYulanLayer::ShowPetInfo() {
    int base = 0;
    int star = 0;
    if (!Base(base, star)) return;
    // The buttons count from this star, so it has to match the stage drawn first.
    mShowStar = star;
    RefreshPanelWithSysId(base);
}

void cvShilingYulanLayer::RefreshPanelWithSysId(int tableId) {
    const PetTable_s* record = cvCardScreens::PetRecord(tableId);
    // The check comes before any change, so portrait, stars and mShownTableId keep describing the
    // same stage.
    if (!record) return;
    mShownTableId = tableId;
    cvCardScreens::SetFrame(mSprMainPetImg, cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
    cvSpiritScreens::ShowStars(mSprStar, record->star);
}

void cvShilingYulanLayer::OnBtnNextPet(eng::Ref*) {
    int base = 0;
    int star = 0;
    if (!Base(base, star)) return;
    mShowStar = std::min(mShowStar + 1, 5);
    // The distance in stars is the distance in ids: a pet with id 103 and star 3, stepped to star
    // 4, shows 103 + 4 - 3 = 104. At star 5 the clamp makes a further press redraw the same stage.
    if (star >= 1 && star <= 5) RefreshPanelWithSysId(base + mShowStar - star);
}

void cvShilingYulanLayer::OnBtnPrePet(eng::Ref*) {
    int base = 0;
    int star = 0;
    if (!Base(base, star)) return;
    // The lower clamp keeps the offset from going below the one-star stage; for id 103 with star
    // 3, a first press gives star 2 and id 102.
    mShowStar = std::max(mShowStar - 1, 1);
    if (star >= 2 && star <= 5) RefreshPanelWithSysId(base + mShowStar - star);
}
