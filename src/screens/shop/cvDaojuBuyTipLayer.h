#pragma once
// The buy-quantity dialog of a shop product: + and - choose the quantity
// (repeating while held), bounded by the product's remaining purchase count
// and by 255, with the total price; its buy button sends the purchase and
// the dialog stays open, redrawing the remaining count after a success.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class ControlButton;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvDaojuBuyTipLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvDaojuBuyTipLayer";
    static constexpr int kMaxQuantity = 255;
    static constexpr float kTick = 0.1f;
    static constexpr float kRepeatStart = 0.5f;
    static constexpr float kToastPause = 1.2f;

    static cvDaojuBuyTipLayer* create();
    ~cvDaojuBuyTipLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Starts the 0.1 s hold timer and shows the product of the last buy
    // button pressed, at min(1, remaining).
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The goods' icon and fragment mark.
    void ShowIcon(int productId);
    // Remaining count, name, quantity and total price of the product.
    void SetBuyNum(int quantity, int productId);
    // The remaining count of the product last bought, after a success; the
    // quantity is lowered to it.
    void ShowCanBuyNum();
    void AddNum();
    void CutNum();
    void onScheduleMCall(float dt);

    void OnBtnBuy(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnAdd(eng::Ref* sender, unsigned int event);
    void OnBtnCut(eng::Ref* sender, unsigned int event);

    int GetQuantity() const { return mQuantity; }
    int GetBoughtProduct() const { return mBoughtProduct; }
    float GetRepeatStart() const { return mRepeatStart; }

    eng::Sprite* mSprDaojuIcon = nullptr;
    eng::Node* mSprSuipian = nullptr;
    eng::Label* mLabBuyTip = nullptr;
    eng::Node* mLabXianGou = nullptr;
    eng::Label* mLabDayCanBuyNum = nullptr;
    eng::Label* mLabDaojuNum = nullptr;
    eng::Label* mLabDaojuPrice = nullptr;
    eng::Label* mLabBuyGoodsName = nullptr;
    eng::MenuItemImage* mBtnBuy = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::ControlButton* mBtnAdd = nullptr;
    eng::ControlButton* mBtnCut = nullptr;

protected:
    cvDaojuBuyTipLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // A press: one step at once, the hold repeats from kRepeatStart.
    void Pressed();
    // A limit toast: holding waits the toast's time x 1.2 before it repeats.
    void LimitToast(const char* key);
    // Lowers the quantity to what remains of the product; true when it was above.
    bool ClampToRemaining(int productId);

    int mQuantity = 1;
    float mSincePress = 0.0f;
    float mRepeatStart = 0.0f;
    int mBoughtProduct = 0;
};

class cvDaojuBuyTipLayerLoader : public kxScreenLoader<cvDaojuBuyTipLayer, cvDaojuBuyTipLayerLoader> {};
