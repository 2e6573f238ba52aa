#pragma once
// The detail popup of a pet equipment item, added as a child node by its user:
// it describes a pet equipment goods item of the bag
// (category 2): name, level requirement, arm, inner and spirit power (the
// goods-table effects of kind 1 on attributes 6, 8 and 7; the last entry of an
// attribute counts), its slot, a worn mark and, against a second item, the
// difference of each power in the up or down format and colour its layout's
// labels carry. A touch that reaches the popup and ends outside its root
// node's box removes it.
#include <string>

#include "engine/Color3B.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}
class cvGoodsItem;
class cvItemSoltLayer;

// The three powers of a goods item's kind-1 effects.
struct cvGoodsPowers {
    int arm = 0;     // attribute 6 (BL)
    int inner = 0;   // attribute 8 (NX)
    int spirit = 0;  // attribute 7 (LQ)

    static cvGoodsPowers Of(const cvGoodsItem* item);
};

class cvGoodsDetailLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/xiangxidaoju1.ccbi";

    static cvGoodsDetailLayer* create();
    ~cvGoodsDetailLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Keeps the formats and colours of the layout's labels.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The category-2 goods item of that unique id, compared with the other
    // (0 = none); an item the bag lacks leaves the popup as it is.
    void ShowEquipMent(int itemId, int otherItemId, bool worn);
    // The down format with otherValue - value in the down colour when value is
    // below otherValue, else the up format with value - otherValue in the up colour.
    void SetLabelComparetResult(eng::Label* label, int value, int otherValue);

    const std::string& GetUpFormat() const { return mUpFormat; }
    const std::string& GetDownFormat() const { return mDownFormat; }
    const std::string& GetLevelFormat() const { return mLevelFormat; }

    eng::Label* mGoodsNameLabel = nullptr;
    eng::Label* mEquipmentLVLabel = nullptr;
    eng::Label* mArmPowerLabel = nullptr;
    eng::Label* mInnerLabel = nullptr;
    eng::Label* mLingliLabel = nullptr;
    eng::Label* mIsOnEquip = nullptr;
    eng::Label* mArmAppendLabel = nullptr;
    eng::Label* mInnerAppenLabel = nullptr;
    eng::Label* mLingliAppenLabel = nullptr;
    cvItemSoltLayer* mItemSlot = nullptr;

protected:
    cvGoodsDetailLayer() = default;

    std::string mUpFormat;
    std::string mDownFormat;
    std::string mLevelFormat;
    eng::Color3B mUpColor;
    eng::Color3B mDownColor;
};

class cvGoodsDetailLayerLoader : public kxScreenLoader<cvGoodsDetailLayer, cvGoodsDetailLayerLoader> {};
