#pragma once
// The detail popup of any goods-table entry, added as a child node by its
// user: name, description and picture. A touch that reaches the popup and
// ends outside its root node's box removes it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}
class cvItemSoltLayer;

class cvGoodsDetail3Layer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/xiangxidaoju3.ccbi";

    static cvGoodsDetail3Layer* create();
    ~cvGoodsDetail3Layer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Name, description and the picture "<id>.png" of a goods-table id (the
    // others are not read); an id the table lacks leaves the popup as it is,
    // a picture the frame cache lacks leaves the empty slot.
    void ShowEquipMent(int goodsId, int otherItemId, bool worn);
    void SetLabelComparetResult(eng::Label* label, int value, int otherValue);

    eng::Label* mGoodsNameLabel = nullptr;
    eng::Label* mLabelDesc = nullptr;
    cvItemSoltLayer* mItemSlot = nullptr;

protected:
    cvGoodsDetail3Layer() = default;
};

class cvGoodsDetail3LayerLoader : public kxScreenLoader<cvGoodsDetail3Layer, cvGoodsDetail3LayerLoader> {};
