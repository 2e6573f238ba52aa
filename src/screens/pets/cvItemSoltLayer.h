#pragma once
// One item slot of the pet screens: the item's icon, its count, a selected
// mark (a colour layer and a caption shown together) and the empty-slot
// picture. It keeps the unique id of the goods item it shows.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class LayerColor;
class Sprite;
class SpriteFrame;
}
class cvGoodsItem;

class cvItemSoltLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/daojukuang_lin.ccbi";

    static cvItemSoltLayer* create();
    ~cvItemSoltLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Unmarked, the count hidden.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The item's icon and count (the count visible exactly when asked), its
    // selected mark, and its id; nothing for no item.
    void ShowItem(cvGoodsItem* item, bool showCount);
    void SelectItem(bool selected);
    // The empty-slot picture takes the frame (none changes nothing).
    void SetSlotDisplayer(eng::SpriteFrame* frame);
    // The unique id of the shown item; 0 before the first ShowItem.
    int GetItemID() const { return mItemId; }

    eng::Label* mCount = nullptr;
    eng::Sprite* mItemIcon = nullptr;
    eng::Sprite* mItemSlot = nullptr;
    eng::LayerColor* mSelectedMarkLayer = nullptr;
    eng::Label* mIsSelectedLabel = nullptr;

protected:
    cvItemSoltLayer() = default;

    int mItemId = 0;
};

class cvItemSoltLayerLoader : public kxScreenLoader<cvItemSoltLayer, cvItemSoltLayerLoader> {};
