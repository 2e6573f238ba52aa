#pragma once
// A row of the first-generation store: a product's name, description, price
// and picture, and its buy button, which asks the open store for the buy popup.
#include <string>

#include "engine/Selectors.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvStoreLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvStoreLineLayer";

    static cvStoreLineLayer* create();
    ~cvStoreLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The button's menu takes touches; the selection mark is hidden.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The texts of a product's row; the picture is the texture cached under `icon`.
    void SetContent(int productId, const std::string& name, const std::string& brief, const std::string& price, int row,
                    const std::string& icon);
    void OnClickBuy(eng::Ref* sender);
    // A listener nothing calls.
    void RegistClickListen(eng::Ref* target, eng::MenuSelector callback);
    void Selected();
    void UnSelected();

    int GetProductId() const { return mProductId; }
    int GetRow() const { return mRow; }

    eng::Node* mGoodsNode = nullptr;
    eng::Label* mGoodsName = nullptr;
    eng::Label* mGoodsBrief = nullptr;
    eng::Label* mGoodsPrice = nullptr;
    eng::Sprite* mGoodsPicture = nullptr;
    eng::Sprite* mGoodsIcon = nullptr;
    eng::Menu* mDispatcher = nullptr;
    eng::MenuItemImage* mBtnGetAttouch = nullptr;
    eng::Sprite* mSelectedPicture = nullptr;

protected:
    cvStoreLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mRow = 0;
    int mProductId = 0;
    eng::Ref* mListenerTarget = nullptr;
    eng::MenuSelector mListener = nullptr;
};

class cvStoreLineLayerLoader : public kxScreenLoader<cvStoreLineLayer, cvStoreLineLayerLoader> {};
