#pragma once
// A row of the first-generation bag: a goods item (name and description) or
// an equipment item (name, level and two attribute texts), its count, a
// button that calls the row's listener with the item's id, and a selection mark.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvBagLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvBagLineLayer";
    // A listener's member function: (the row, pointer to the row's item id).
    using ItemClickListener = void (eng::Ref::*)(eng::Ref* sender, int* id);

    static cvBagLineLayer* create();
    ~cvBagLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The goods variant shown, the equipment variant and the mark hidden.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the row; the picture is the texture cached under `icon`, the
    // button shown with its captions only when `showButton`.
    void SetBagItemData(int kind, const std::string& name, const std::string& brief, const std::string& text3,
                        const std::string& text4, int id, int count, bool equipment, const std::string& icon,
                        bool showButton);
    // The target is not retained: it is the screen that holds the row.
    void SetItemClickListener(eng::Ref* target, ItemClickListener callback);
    void Selected(bool on);
    bool IsSelected() const;
    void SetVisibleBtn(bool on);
    void OnClickStrengthenBtn(eng::Ref* sender);

    int GetItemId() const { return mItemId; }
    int GetKind() const { return mKind; }

    eng::Node* mGoodsNode = nullptr;
    eng::Label* mGoodName = nullptr;
    eng::Label* mGoodBrief = nullptr;
    eng::Sprite* mGoodsSprite = nullptr;
    eng::Label* mUseLabel = nullptr;
    eng::Node* mEquipmentNode = nullptr;
    eng::Label* mEquName = nullptr;
    eng::Label* mEquLv = nullptr;
    eng::Label* mEquHP = nullptr;
    eng::Label* mEquSpeed = nullptr;
    eng::Label* mStrenghedLabel = nullptr;
    eng::Sprite* mGoodsIcon = nullptr;
    eng::Label* mCount = nullptr;
    eng::Menu* mDispatcher = nullptr;
    eng::MenuItemImage* mBtnGetAttouch = nullptr;
    eng::Sprite* mSelectedPicture = nullptr;

protected:
    cvBagLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mItemId = 0;
    int mKind = 0;
    eng::Ref* mListenerTarget = nullptr;
    ItemClickListener mListener = nullptr;
};

class cvBagLineLayerLoader : public kxScreenLoader<cvBagLineLayer, cvBagLineLayerLoader> {};
