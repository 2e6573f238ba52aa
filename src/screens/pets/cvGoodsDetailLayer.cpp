/*
 * Shows one equipment item from the bag and, when a second item is given, how its three powers
 * differ from that one's. onLayoutLoaded must run before ShowEquipMent, because it saves the
 * format strings and colours that the labels carry as their initial content. ShowEquipMent reads
 * the powers through cvGoodsPowers::Of, and SetLabelComparetResult turns each pair of values into
 * coloured text from those saved formats.
 */
#include "screens/pets/cvGoodsDetailLayer.h"

#include "base/table/GoodsTable_s.h"
#include "engine/Label.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"

KX_REGISTER_LOADER("cvGoodsDetailLayer", cvGoodsDetailLayerLoader)

cvGoodsPowers cvGoodsPowers::Of(const cvGoodsItem* item) {
    cvGoodsPowers powers;
    // A null item and an item without a table record both give three zeros, so callers can pass a
    // lookup result unchecked.
    const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
    if (!record) return powers;
    for (const goodsEffect& effect : record->effects) {
        if (effect.kind != 1) continue;
        // Assignment rather than addition: with two arm effects of 10 and 25 the result is 25, not
        // 35.
        if (effect.id == PET_ATTR_PROPERTY_BL) powers.arm = effect.value;
        if (effect.id == PET_ATTR_PROPERTY_NX) powers.inner = effect.value;
        if (effect.id == PET_ATTR_PROPERTY_LQ) powers.spirit = effect.value;
    }
    return powers;
}

cvGoodsDetailLayer* cvGoodsDetailLayer::create() {
    cvGoodsDetailLayer* popup = new cvGoodsDetailLayer;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cvGoodsDetailLayer::~cvGoodsDetailLayer() {
    eng::releaseAndClear(mGoodsNameLabel);
    eng::releaseAndClear(mEquipmentLVLabel);
    eng::releaseAndClear(mArmPowerLabel);
    eng::releaseAndClear(mInnerLabel);
    eng::releaseAndClear(mLingliLabel);
    eng::releaseAndClear(mIsOnEquip);
    eng::releaseAndClear(mArmAppendLabel);
    eng::releaseAndClear(mInnerAppenLabel);
    eng::releaseAndClear(mLingliAppenLabel);
    eng::releaseAndClear(mItemSlot);
}

bool cvGoodsDetailLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodsNameLabel) || KX_BIND(name, node, mEquipmentLVLabel) ||
           KX_BIND(name, node, mArmPowerLabel) || KX_BIND(name, node, mInnerLabel) ||
           KX_BIND(name, node, mLingliLabel) || KX_BIND(name, node, mIsOnEquip) ||
           KX_BIND(name, node, mArmAppendLabel) || KX_BIND(name, node, mInnerAppenLabel) ||
           KX_BIND(name, node, mLingliAppenLabel) || KX_BIND(name, node, mItemSlot);
}

eng::MenuSelector cvGoodsDetailLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvGoodsDetailLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGoodsDetailLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The formats have to be copied now, since the first ShowEquipMent overwrites the label text
    // and its placeholder would be gone. The arm label supplies the up style and the inner label
    // the down style for all three comparison labels; the spirit label's own text and colour are
    // not kept.
    if (mArmAppendLabel) {
        mUpFormat = mArmAppendLabel->getString();
        mUpColor = mArmAppendLabel->getColor();
    }
    if (mInnerAppenLabel) {
        mDownFormat = mInnerAppenLabel->getString();
        mDownColor = mInnerAppenLabel->getColor();
    }
    if (mEquipmentLVLabel) mLevelFormat = mEquipmentLVLabel->getString();
}

void cvGoodsDetailLayer::onTouchEnded(eng::Touch* touch) { cvPetScreens::CloseWhenOutsideRoot(this, touch); }

void cvGoodsDetailLayer::ShowEquipMent(int itemId, int otherItemId, bool worn) {
    cvBag* bag = cvPetScreens::Bag();
    cvGoodsItem* item = bag ? bag->getGoodsItemById(2, itemId) : nullptr;
    if (!item) return;
    const cvGoodsPowers powers = cvGoodsPowers::Of(item);
    const bool compared = otherItemId != 0;
    if (compared) {
        // When the lookup gives null the other powers are all zero, so an arm power of 30 is shown
        // as a gain of 30.
        const cvGoodsPowers other = cvGoodsPowers::Of(bag->getGoodsItemById(2, otherItemId));
        SetLabelComparetResult(mArmAppendLabel, powers.arm, other.arm);
        SetLabelComparetResult(mInnerAppenLabel, powers.inner, other.inner);
        SetLabelComparetResult(mLingliAppenLabel, powers.spirit, other.spirit);
    }
    // Set on every call, so that differences left from an earlier comparison are hidden when the
    // popup is shown again without a second item.
    cvCardScreens::Show(mArmAppendLabel, compared);
    cvCardScreens::Show(mInnerAppenLabel, compared);
    cvCardScreens::Show(mLingliAppenLabel, compared);
    const GoodsTable_s* record = item->GetGoodsLocalData();
    cvCardScreens::SetText(mGoodsNameLabel, record ? record->name : std::string());
    // The saved format is filled afresh each time; the label itself already holds the previous
    // result. Without a table record the level shown is 0 and the name is empty.
    cvCardScreens::SetText(mEquipmentLVLabel, cvPetScreens::FormatInt(mLevelFormat, record ? record->require_role_level : 0));
    cvCardScreens::Show(mIsOnEquip, worn);
    cvCardScreens::SetText(mArmPowerLabel, cvCardScreens::Number(powers.arm));
    cvCardScreens::SetText(mInnerLabel, cvCardScreens::Number(powers.inner));
    cvCardScreens::SetText(mLingliLabel, cvCardScreens::Number(powers.spirit));
    if (mItemSlot) mItemSlot->ShowItem(item, false);
}

void cvGoodsDetailLayer::SetLabelComparetResult(eng::Label* label, int value, int otherValue) {
    if (!label) return;
    // The number passed to the format is not negative in either branch, so a sign has to come from
    // the format text. Value 30 against 45 puts 15 in the down format; 45 against 30 puts 15 in
    // the up format, and equal values put 0 there.
    if (value < otherValue) {
        label->setColor(mDownColor);
        label->setString(cvPetScreens::FormatInt(mDownFormat, otherValue - value));
    } else {
        label->setColor(mUpColor);
        label->setString(cvPetScreens::FormatInt(mUpFormat, value - otherValue));
    }
}

