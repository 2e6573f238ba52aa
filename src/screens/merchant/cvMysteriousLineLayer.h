#pragma once
// One offer cell of the travelling merchant: the item's icon with its count
// and quality frame, its name, the price with its currency, the bought stamp
// and the fragment mark. Tapping it opens the shared buy dialog for the offer.
// The cell keeps (retains) the offer it shows; a cell without one opens
// nothing, nor does an offer the player no longer holds.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class LabelAtlas;
class MenuItemImage;
class Sprite;
}  // namespace eng
class MysteriousManInfo;

class cvMysteriousLineLayer : public kxCcbControl {
public:
    static constexpr int kCountTag = 66;
    static constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";

    static cvMysteriousLineLayer* create();
    ~cvMysteriousLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the goods, equipment and soul-jade icon sheets.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the cell from the offer and keeps it.
    void ShowInfo(MysteriousManInfo* entry);
    // Keeps the offer (null: none) as the button's entry.
    void SetDataInfo(MysteriousManInfo* entry);
    // Opens the buy dialog for the cell's offer, with the merchant's currency kind.
    void OnBtnShow(eng::Ref* sender);

    MysteriousManInfo* GetEntry() const { return mEntry; }

    eng::MenuItemImage* mBtnShow = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprMoney1 = nullptr;
    eng::Sprite* mSprMoney2 = nullptr;
    eng::Sprite* mSprYiBuys = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabPrice = nullptr;
    eng::Label* mLabNum = nullptr;
    eng::Sprite* mSprSuipian = nullptr;

protected:
    cvMysteriousLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The count label of an item on the icon, replacing the previous one.
    void ShowCount(int count);

    MysteriousManInfo* mEntry = nullptr;
};

class cvMysteriousLineLayerLoader : public kxScreenLoader<cvMysteriousLineLayer, cvMysteriousLineLayerLoader> {};
