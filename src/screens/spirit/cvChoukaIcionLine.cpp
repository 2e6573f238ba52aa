/*
 * Fills one icon cell from a pet instance id, going from the id to the player's pet, to its table
 * record, and to the head frame and stars. Drawing and remembering are separate: ShowPetInfo does
 * not store the id and SetPetId does not redraw, so a caller that wants both makes both calls.
 */
#include "screens/spirit/cvChoukaIcionLine.h"

#include <cstdint>

#include "base/table/PetTable_s.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvChoukaIcionLine", cvChoukaIcionLineLoader)

cvChoukaIcionLine* cvChoukaIcionLine::create() { return kxNewScreen<cvChoukaIcionLine>(); }

cvChoukaIcionLine::~cvChoukaIcionLine() {
    for (eng::Sprite*& star : mStar) eng::releaseAndClear(star);
    kxReleaseMembers(mSprIcon);
}

bool cvChoukaIcionLine::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    const int i = cvSpiritScreens::NumberedMember(name, "mStar_", kStars);
    if (i >= 0) return BindMember(name, name, node, mStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIcon);
}

eng::MenuSelector cvChoukaIcionLine::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvChoukaIcionLine::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvChoukaIcionLine::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
}

void cvChoukaIcionLine::ShowPetInfo(int petId) {
    const PetTable_s* record = cvCardScreens::PetRecordOf(cvCardScreens::PlayerPet(petId));
    // A cell filled earlier keeps its old head and stars in this case.
    if (!record) return;
    cvLoadCardResource::LoadSmallCarListResource();
    cvCardScreens::SetFrame(mSprIcon, cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
    cvSpiritScreens::ShowStars(mStar, record->star);
}

// The pointer value is the id itself and must not be dereferenced. Going through intptr_t matches
// the pointer's width; null user data reads as 0.
int cvChoukaIcionLine::GetPetId() const { return static_cast<int>(reinterpret_cast<intptr_t>(getUserData())); }

void cvChoukaIcionLine::SetPetId(int petId) { setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(petId))); }
