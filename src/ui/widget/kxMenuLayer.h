#pragma once
// A button menu whose tap only fires while its touch condition is set. A page
// strip sets the condition when a touch starts inside it and clears it once
// the finger has moved more than 10 points, so dragging the pages never
// presses a button on them. A tap clears the condition, so outside a page
// strip the menu answers its first tap only. Layout files name it "kxMenuLayer".
#include "engine/Menu.h"
#include "engine/StandardLoaders.h"
#include "ui/kxScreenLoader.h"

class kxMenuLayer : public eng::Menu {
public:
    static kxMenuLayer* create();
    ~kxMenuLayer() override;
    bool init() override;

    void SetTouchCondition(bool condition) { mTouchCondition = condition; }
    bool GetTouchCondition() const { return mTouchCondition; }
    // With the condition set the selected item is activated (and the condition
    // cleared); without it the touch only unselects the item.
    void onTouchEnded(eng::Touch* touch) override;

protected:
    kxMenuLayer() = default;

    bool mTouchCondition = true;
};

class kxMenuLayerLoader : public kxScreenLoader<kxMenuLayer, kxMenuLayerLoader, eng::MenuLoader> {};
