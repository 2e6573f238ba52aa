#pragma once
// The trade market's category column: twenty buttons in three groups (spirits
// "mBtnSL", equipment "mBtnWP", soul jades "mBtnHY"). Each of the seventeen
// value buttons sets the filter value - the `tag` of the trade-market
// records - and highlights itself; the group button of equipment sets value 3
// and leaves the highlights; the other two group buttons do nothing. The
// buttons answer through the market screen's touch agents only: the panel's
// own menus take no touches.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItemImage;
}

class cvFilterLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvFilterLayer";
    static constexpr int kButtonCount = 20;
    static constexpr int kValueButtonCount = 17;

    static cvFilterLayer* create();
    ~cvFilterLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // InitUI, then the menus of the three groups stop taking touches.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Gives the value buttons their highlight values 1 to 17.
    void InitUI();
    // Shows the value buttons of that highlight value selected, the others not.
    void UpdateBtnListState(int value);
    // Runs the handler of one of the twenty buttons; anything else does nothing.
    void BtnsDispather(eng::Ref* button);
    // Hands the current filter value to the open market screen.
    void RefreshStockUI();

    int GetFilterValue() const { return mFilterValue; }
    // The twenty buttons in column order: "mBtnSL", "mBtnSL1", "mBtnSL2",
    // "mBtnWP", "mBtnWP1" .. "mBtnWP5", "mBtnHY", "mBtnHY1" .. "mBtnHY10".
    eng::MenuItemImage* GetButton(int index) const {
        return index >= 0 && index < kButtonCount ? mButtons[index] : nullptr;
    }
    static const char* ButtonName(int index);
    // The highlight value of a button index (0 for the group buttons) and the
    // filter value it sets (0 for none).
    static int HighlightValue(int index);
    static int FilterValue(int index);

    eng::Node* mNodeWeapon = nullptr;
    eng::Node* mNodeShiling = nullptr;
    eng::Node* mNodeHunYu = nullptr;

protected:
    cvFilterLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    eng::MenuItemImage* mButtons[kButtonCount] = {};
    int mFilterValue = 3;
};

class cvFilterLayerLoader : public kxScreenLoader<cvFilterLayer, cvFilterLayerLoader> {};
