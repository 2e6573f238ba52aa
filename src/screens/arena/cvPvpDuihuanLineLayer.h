#pragma once
// One offer of the arena exchange: the item's icon with its count and
// quality frame, its name, the price in arena points, the bought stamp and
// the fragment mark. Its buy button opens the shared buy dialog (kind 2).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class MysteriousManInfo;

class cvPvpDuihuanLineLayer : public kxCcbControl {
public:
    static constexpr int kCountTag = 66;

    static cvPvpDuihuanLineLayer* create();
    ~cvPvpDuihuanLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Nothing to do once the layout has loaded.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void ShowPvpInfo(MysteriousManInfo* entry);
    void SetDataInfo(MysteriousManInfo* entry);
    void OnBtnBuy(eng::Ref* sender);
    MysteriousManInfo* GetEntry() const { return mEntry; }

    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprYiBuys = nullptr;
    eng::Sprite* mSprSuipian = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabMoney = nullptr;
    eng::MenuItemImage* mBtnBuy = nullptr;

protected:
    cvPvpDuihuanLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The count label on the icon, replacing the previous one.
    eng::Node* ShowCount(int count);

    MysteriousManInfo* mEntry = nullptr;
};

class cvPvpDuihuanLineLayerLoader : public kxScreenLoader<cvPvpDuihuanLineLayer, cvPvpDuihuanLineLayerLoader> {};
