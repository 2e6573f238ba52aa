/*
 * Describes a goods-table entry by its id alone, without needing an item in the bag. Nodes from
 * the layout reach the fields through assignLayoutMember, and ShowEquipMent then fills them, so it
 * belongs after the layout is loaded. The popup resolves no menu or control callbacks; the end of
 * a touch is the one input it handles.
 */
#include "screens/pets/cvGoodsDetail3Layer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetScreens.h"

KX_REGISTER_LOADER("cvGoodsDetail3Layer", cvGoodsDetail3LayerLoader)

cvGoodsDetail3Layer* cvGoodsDetail3Layer::create() {
    cvGoodsDetail3Layer* popup = new cvGoodsDetail3Layer;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cvGoodsDetail3Layer::~cvGoodsDetail3Layer() {
    // These are the members bound in assignLayoutMember; one added there needs its release here
    // too.
    eng::releaseAndClear(mGoodsNameLabel);
    eng::releaseAndClear(mLabelDesc);
    eng::releaseAndClear(mItemSlot);
}

bool cvGoodsDetail3Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodsNameLabel) || KX_BIND(name, node, mLabelDesc) ||
           KX_BIND(name, node, mItemSlot);
}

eng::MenuSelector cvGoodsDetail3Layer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvGoodsDetail3Layer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGoodsDetail3Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvGoodsDetail3Layer::onTouchEnded(eng::Touch* touch) { cvPetScreens::CloseWhenOutsideRoot(this, touch); }

void cvGoodsDetail3Layer::ShowEquipMent(int goodsId, int, bool) {
    const GoodsTable_s* record = CXmlReader::GetInstance()->GetGoodsTable(goodsId);
    if (!record) return;
    cvCardScreens::SetText(mGoodsNameLabel, record->name);
    cvCardScreens::SetText(mLabelDesc, record->description);
    eng::TextureCache::getInstance()->dumpCachedTextureInfo();
    if (mItemSlot) {
        // The picture replaces the slot's background frame, not its item icon, and the slot
        // ignores a null frame. Id 1203, for example, looks up "1203.png".
        mItemSlot->SetSlotDisplayer(
            eng::SpriteFrameCache::getInstance()->spriteFrameByName(std::to_string(goodsId) + ".png"));
    }
}

void cvGoodsDetail3Layer::SetLabelComparetResult(eng::Label*, int, int) {}
