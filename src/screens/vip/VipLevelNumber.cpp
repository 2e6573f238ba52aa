/*
 * Writes a level as decimal text into a label that the layout supplies; the label is bound by name
 * during loading.
 */
#include "screens/vip/VipLevelNumber.h"

#include "engine/Label.h"

KX_REGISTER_LOADER("VipLevelNumber", VipNumberLayerLoader)

VipLevelNumber* VipLevelNumber::create() { return eng::initAndAutorelease(new VipLevelNumber); }

VipLevelNumber::~VipLevelNumber() { eng::releaseAndClear(LevelNumber); }

bool VipLevelNumber::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, LevelNumber);
}

eng::MenuSelector VipLevelNumber::resolveMenuSelector(eng::Ref*, const char*) { return nullptr; }

eng::ControlSelector VipLevelNumber::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void VipLevelNumber::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void VipLevelNumber::SetLevel(int level) {
    // Until the label is bound the number is dropped, not remembered, so a level set too early has
    // to be set again.
    if (LevelNumber) LevelNumber->setString(std::to_string(level));
}
