#pragma once
// The first-generation activity and task list: one row per record of the
// task table (the task facade's store) side by side in a horizontal scroll
// view over `mScrollNode`. Nothing in the game opens it; a tap on a row finds
// the row's number and does nothing more.
#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Dictionary;
class MenuItem;
namespace gui {
class ScrollView;
class TouchGroup;
}  // namespace gui
}  // namespace eng

class cvTaskListLayer : public kxCcbControl {
public:
    static constexpr const char* kSheet = "img/ui/huodonjiemian/huodongjiemian.plist";
    static constexpr float kRowSpacing = 300.0f;  // the inner width per task
    static constexpr int kRowTag = 11;

    static cvTaskListLayer* create();
    ~cvTaskListLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The sheet, the task store, the scroll view and a cell per task.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Closes the screen.
    void OnBtnClose(eng::Ref* sender);
    // A touch that ends on a cell looks its number up, and that is all.
    void CellTouched(eng::Ref* sender, eng::gui::TouchEventType type);
    // The row number (from 1) of a cell, scanning the numbers from the last; -1 when absent.
    int GetCellNumber(eng::Ref* cell) const;

    eng::Dictionary* GetCells() const { return mCells; }
    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }

    eng::Node* mScrollNode = nullptr;
    eng::MenuItem* mBtnClose = nullptr;  // bound under the member name "OnBtnClose"

protected:
    cvTaskListLayer();
    template <class T>
    friend T* kxNewScreen();

    eng::gui::TouchGroup* mTouchGroup = nullptr;  // a child of mScrollNode
    eng::gui::ScrollView* mScrollView = nullptr;  // retained
    eng::Dictionary* mCells = nullptr;            // row number -> cell
};

class cvTaskListLayerLoader : public kxScreenLoader<cvTaskListLayer, cvTaskListLayerLoader> {};
