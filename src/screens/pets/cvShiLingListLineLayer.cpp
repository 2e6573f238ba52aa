#include "screens/pets/cvShiLingListLineLayer.h"

#include "core/entity/cvPet.h"

KX_REGISTER_LOADER("cvShiLingListLineLayer", cvShiLingListLineLayerLoader)

cvShiLingListLineLayer* cvShiLingListLineLayer::create() { return createScreen<cvShiLingListLineLayer>(); }

cvShiLingListLineLayer::~cvShiLingListLineLayer() { eng::releaseAndClear(mLayerIconArea); }

bool cvShiLingListLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target == this && KX_BIND_MEMBER(name, "mLayerIconArea", node, mLayerIconArea)) return true;
    return kxPlaceholderScreen::assignLayoutMember(target, name, node);
}

void cvShiLingListLineLayer::ShowPet(cvPet* pet) { mPetId = pet ? pet->getPetThisId() : 0; }

void cvShiLingListLineLayer::SelectedItem(bool selected) { (void)selected; }

void cvShiLingListLineLayer::SetOnFireListWithLabel(bool onFire) { mOnFire = onFire; }
