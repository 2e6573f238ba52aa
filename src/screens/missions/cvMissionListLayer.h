#pragma once
// The mission list: two tabs, main and daily missions, each a table of
// generated rows (200 main, 300 daily; the first four of each finished). It
// sends nothing, reads no player data and nothing opens it. It takes every
// touch and closes only by its button.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
}
class cvMissionDataSource;

class cvMissionListLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr const char* kRowLayout = "data/ccb/chongwu/renwu/renwu_line.ccbi";
    static constexpr int kMainRows = 200;
    static constexpr int kDailyRows = 300;
    static constexpr int kMainTabTag = 1001;
    static constexpr int kDailyTabTag = 1002;
    static constexpr int kTabMarkTag = 3;
    enum Tab { TAB_MAIN = 0, TAB_DAILY = 1 };

    static cvMissionListLayer* create();
    ~cvMissionListLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed;
    // the generated rows.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The row size from the row layout, the main tab chosen, the table built.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // 200 main rows "zhuxian %d" and 300 daily rows "zhixian %d", content
    // "neirong1%d%d", the first four finished.
    void CreateData();
    // Only the chosen tab's mark (its child of tag 3) shows.
    void clickAtNodeByIndex(int tabTag);
    // A table of whole rows over mScrollViewNode with the main rows.
    void InitTableView();

    void OnItemBtClick(eng::Ref* row, int* missionId);
    void OnBtnClose(eng::Ref* sender);
    void OnClickMainMissionBtn(eng::Ref* sender, unsigned int event);
    void OnClickDailyMissionBtn(eng::Ref* sender, unsigned int event);

    // Out of a drag, an offset a little short of a row's edge moves onto it;
    // an offset past the ends goes back inside.
    void scrollViewDidScroll(eng::ScrollView* view) override;

    int getTab() const { return mTab; }
    eng::Array* getMainRows() const { return mMainRows; }
    eng::Array* getDailyRows() const { return mDailyRows; }
    eng::TableView* getTable() const { return mTable; }
    cvMissionDataSource* getDataSource() const { return mDataSource; }
    const eng::Size& getRowSize() const { return mRowSize; }

    eng::Node* mScrollViewNode = nullptr;
    eng::Node* mControlNode = nullptr;

protected:
    cvMissionListLayer() = default;

    eng::Array* mMainRows = nullptr;   // retained
    eng::Array* mDailyRows = nullptr;  // retained
    cvMissionDataSource* mDataSource = nullptr;  // retained
    eng::TableView* mTable = nullptr;  // a child of mScrollViewNode
    eng::Size mRowSize{869.0f, 119.0f};
    int mTab = TAB_MAIN;
    bool mAdjusting = false;  // a scroll set by scrollViewDidScroll itself
};

class cvMissionListLayerLoader : public kxScreenLoader<cvMissionListLayer, cvMissionListLayerLoader> {};
