#pragma once
// The reward popup: one item box per reward, four to a row, two rows to a
// screen, in a vertical scroll view over `mNodeScr`; touching a box opens
// the item information popup. It opens empty; its opener fills it with a
// claimed task's rewards (ShowReward) or a redeemed gift code's
// (ShowRewardByKeyGiftId). A modal popup: it takes every touch that reaches it.
#include <string>
#include <vector>

#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItem;
namespace gui {
class ScrollView;
class TouchGroup;
}  // namespace gui
}  // namespace eng
class kxTask;

class cvRewardTipLayer : public kxCcbControl {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRowsPerScreen = 2;
    static constexpr int kBoxTag = 1;
    static constexpr int kGiftItemKind = 1;

    static cvRewardTipLayer* create();
    ~cvRewardTipLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Into the visible area, the item sheets loaded, the scroll view made.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The item-box kind of a task reward type: 3 goods (1), 4 equipment (2), others 0.
    static int ItemKindOfRewardType(int type);

    // The rewards of a task's task-table `bonus` text ("type,id,count;...");
    // an entry of fewer than three numbers is skipped.
    void ShowReward(kxTask* task);
    // Empties the view, then shows the gift-code row's `gift` text
    // ("goods id,count;..."); an entry that is not exactly two numbers is
    // skipped. An id the table lacks shows the error box and leaves it empty.
    void ShowRewardByKeyGiftId(int giftId);
    // Closes the popup.
    void OnBtnGetReward(eng::Ref* sender);

    // The boxes' cells, in order.
    const std::vector<eng::gui::Layout*>& GetCells() const { return mCells; }
    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }
    void CellTouched(eng::Ref* sender, eng::gui::TouchEventType type);

    eng::Node* mNodeScr = nullptr;
    eng::MenuItem* mBtnGetReward = nullptr;

protected:
    cvRewardTipLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // One reward: (item id, item-box kind, count).
    struct Reward {
        int id;
        int kind;
        int count;
    };
    // Lays out the grid for `entries` entries of the reward text and adds a
    // box per reward.
    void FillGrid(size_t entries, const std::vector<Reward>& rewards);
    void CreateScrollView();

    eng::gui::TouchGroup* mTouchGroup = nullptr;  // a child of mNodeScr
    eng::gui::ScrollView* mScrollView = nullptr;  // retained
    std::vector<eng::gui::Layout*> mCells;        // held by the scroll view
};

class cvRewardTipLayerLoader : public kxScreenLoader<cvRewardTipLayer, cvRewardTipLayerLoader> {};
