#pragma once
// The pending arena rank reward: the rank, the amounts of gold, money and
// arena points, and a horizontal list of the reward's goods and equipment.
// A touch that ends on it closes it.
#include <vector>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
namespace gui {
class Layout;
class ScrollView;
}  // namespace gui
}  // namespace eng

class cvPvpRewardTipsLayer : public kxCcbControl {
public:
    static constexpr int kBoxTag = 101;

    static cvPvpRewardTipsLayer* create();
    ~cvPvpRewardTipsLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    void RefleshPanel(int rewardId);
    void SetRankNum(int rank);
    void ShowItems(int rewardId);
    void CreateScrollView();
    // The items of the list, in order.
    const std::vector<eng::gui::Layout*>& GetItems() const { return mItems; }

    eng::Node* mNodeRankNum = nullptr;
    eng::Node* mNodeScr = nullptr;
    eng::Label* mLabelGold = nullptr;
    eng::Label* mLabelMoney = nullptr;
    eng::Label* mLabelJiFen = nullptr;

protected:
    cvPvpRewardTipsLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // Appends one item to the horizontal list (the list's default item: a
    // square layout as high as the list).
    eng::gui::Layout* PushDefaultItem();

    eng::gui::ScrollView* mItemList = nullptr;
    std::vector<eng::gui::Layout*> mItems;
};

class cvPvpRewardTipsLayerLoader : public kxScreenLoader<cvPvpRewardTipsLayer, cvPvpRewardTipsLayerLoader> {};
