#pragma once
// One tile of the recharge panel: a currency pack's amount (drawn with the
// price digits) and icon; its button asks to confirm the amount and the
// currency it buys, and a confirmed tile says that payment is not open.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class LabelAtlas;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvSyceeItemLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvSyceeItemLayer";
    static constexpr const char* kDigitSheet = "img/payPrice.png";
    static constexpr int kDigitWidth = 36;
    static constexpr int kDigitHeight = 44;
    static constexpr int kFirstIconFrame = 40194152;
    static constexpr int kCurrencyPerAmount = 10;

    static cvSyceeItemLayer* create();
    ~cvSyceeItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}

    // The amount, drawn with the digit sheet where "mLabMoney" was.
    void SetData(int amount);
    // The icon frame "<40194152 + index>.png".
    void SetIcon(int index);
    // Asks to confirm the purchase of the amount.
    void mBtnChongzhi(eng::Ref* sender);
    // Yes: the note that payment is not open; no: nothing.
    void ToBuyMoney(bool yes, eng::Ref* param);

    int GetAmount() const { return mAmount; }
    eng::LabelAtlas* GetAmountLabel() const { return mAmountLabel; }

    eng::Label* mLabMoney = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::MenuItemImage* mBtnChongzhiItem = nullptr;

protected:
    cvSyceeItemLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mAmount = 0;
    eng::LabelAtlas* mAmountLabel = nullptr;  // a child of the tile
};

class cvSyceeItemLayerLoader : public kxScreenLoader<cvSyceeItemLayer, cvSyceeItemLayerLoader> {};
