/*
 * Draws one item in a slot and remembers which item it was. Loading the layout puts the slot in
 * its blank state, and ShowItem later fills icon, count, mark and id together from a goods item.
 * SelectItem and SetSlotDisplayer change the mark or the background alone and leave the remembered
 * id as it is.
 */
#include "screens/pets/cvItemSoltLayer.h"

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvGoodsItem.h"

KX_REGISTER_LOADER("cvItemSoltLayer", cvItemSoltLayerLoader)

cvItemSoltLayer* cvItemSoltLayer::create() {
    cvItemSoltLayer* slot = new cvItemSoltLayer;
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

cvItemSoltLayer::~cvItemSoltLayer() {
    // Mirrors the bindings in assignLayoutMember, so a newly bound member has to be added in both
    // places.
    eng::releaseAndClear(mCount);
    eng::releaseAndClear(mItemIcon);
    eng::releaseAndClear(mItemSlot);
    eng::releaseAndClear(mSelectedMarkLayer);
    eng::releaseAndClear(mIsSelectedLabel);
}

bool cvItemSoltLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mCount) || KX_BIND(name, node, mItemIcon) ||
           KX_BIND(name, node, mItemSlot) || KX_BIND(name, node, mSelectedMarkLayer) ||
           KX_BIND(name, node, mIsSelectedLabel);
}

eng::MenuSelector cvItemSoltLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvItemSoltLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvItemSoltLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SelectItem(false);
    cvCardScreens::Show(mCount, false);
}

void cvItemSoltLayer::ShowItem(cvGoodsItem* item, bool showCount) {
    // With no item the slot keeps the previous icon, count and id; passing null does not empty it.
    if (!item) return;
    cvCardScreens::SetFrame(mItemIcon, item->GetItemIconStr());
    // The count text is written even when it stays hidden, so the label holds the current number
    // if it is made visible later.
    cvCardScreens::SetText(mCount, cvCardScreens::Number(item->GetCount()));
    cvCardScreens::Show(mCount, showCount);
    // Takes the item's selection state at this moment; a later change to the item needs another
    // SelectItem or ShowItem call to be seen.
    SelectItem(item->IsSelected());
    mItemId = item->GetUniqueId();
}

void cvItemSoltLayer::SelectItem(bool selected) {
    cvCardScreens::Show(mSelectedMarkLayer, selected);
    cvCardScreens::Show(mIsSelectedLabel, selected);
}

void cvItemSoltLayer::SetSlotDisplayer(eng::SpriteFrame* frame) {
    if (mItemSlot && frame) mItemSlot->setDisplayFrame(frame);
}
