/*
 * Fills one side of the match screen from a pet. The layout loader binds the head sprite and the
 * name label, after which UpdateUI can be called repeatedly, each time replacing what was shown.
 */
#include "screens/raid/cvMatchLineLayer.h"

#include "base/table/CXmlReader.h"
#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/cvPet.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvMatchLineLayer", cvMatchLineLayerLoader)

cvMatchLineLayer* cvMatchLineLayer::create() { return kxNewScreen<cvMatchLineLayer>(); }

cvMatchLineLayer::~cvMatchLineLayer() { kxReleaseMembers(mIconHead, mTextName); }

bool cvMatchLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mIconHead) || KX_BIND(name, node, mTextName);
}

eng::MenuSelector cvMatchLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvMatchLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMatchLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

// A null pet or one without a table row changes nothing, so the earlier head and name stay
// together. When only the head's frame is missing from the cache, the name is still updated and
// the old head remains.
void cvMatchLineLayer::UpdateUI(cvPet* pet) {
    const PetTable_s* record = pet ? CXmlReader::GetInstance()->GetPetTable(pet->getPetBaseId()) : nullptr;
    if (!record) return;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(
        cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
    if (frame && mIconHead) mIconHead->setDisplayFrame(frame);
    if (mTextName) mTextName->setString(record->name);
}
