#pragma once
// The activity list: one row per activity of the activity table, first
// activity on top, redrawn every 30 s from the server-corrected clock; a
// start opens the activity's screen and closes the list. Part of the
// tutorial under its class name.
#include "engine/Size.h"
#include "engine/TableView.h"
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class MenuItemImage;
}  // namespace eng
class cvSpecialTaskLineLayer;

class cvSpecialTaskLayer : public kxCcbControl,
                           public eng::TableViewDataSource,
                           public eng::TableViewDelegate,
                           public GuideDispatcher {
public:
    static constexpr const char* kClassName = "cvSpecialTaskLayer";
    static constexpr const char* kRowClass = "cvSpecialTaskLineLayer";
    static constexpr int kRowTag = 100;
    static constexpr float kReloadInterval = 30.0f;

    static cvSpecialTaskLayer* create();
    ~cvSpecialTaskLayer() override;
    bool init() override;
    // The common close, then the screen leaves the tutorial.
    void removeFromParent() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the root, makes the list, reloads it every 30 s and joins the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Takes the activity list (building it when the home screen has not) and makes the table.
    void CreateScrView();
    // Draws every row again.
    void UpdateScr(float dt);
    void OnClose();
    void OnBtnClose(eng::Ref* sender);
    // The tutorial's tap on a start button: the start of the button's kind.
    void OnBtnClickStart(eng::Ref* sender);
    eng::Array* GetActivities() const { return mActivities; }
    eng::TableView* GetTableView() const { return mTableView; }

    void GuideLoop(int step) override;
    void GuidedelayTimeCallFun(eng::Node* node, void* data);
    void GuideDialogCallFunc(eng::Node* node, void* data);
    void GuideScrollBtnTouchCallFunc(eng::Node* node, void* data) {
        (void)node;
        (void)data;
    }

    // Table view: 940 by 160 cells, cell i showing activity (count - 1 - i).
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    eng::Node* mNodePos = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;

protected:
    cvSpecialTaskLayer() = default;

    eng::Array* mActivities = nullptr;  // held
    unsigned int mCellCount = 0;
    eng::TableView* mTableView = nullptr;  // held
};

class cvSpecialTaskLayerLoader : public kxScreenLoader<cvSpecialTaskLayer, cvSpecialTaskLayerLoader> {};
