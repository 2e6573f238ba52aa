#pragma once
// The ranking popup: the players of ranking type 0, best rank on top, the
// player's own fight rank, and, while the server holds a pending arena
// reward for the player, the reward popup. A touch that ends on it closes it.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}
class cvRankDataSource;

class cvRankListLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static cvRankListLayer* create();
    ~cvRankListLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    void createRankListView();
    using kxCcbControl::UpdatePanel;
    void UpdatePanel();
    void CheckShowReward();
    eng::TableView* GetTable() const { return mTable; }
    cvRankDataSource* GetDataSource() const { return mDataSource; }

    eng::Node* mScrollView = nullptr;
    eng::Label* mLabelRankNum = nullptr;

protected:
    cvRankListLayer();
    template <class T>
    friend T* kxNewScreen();

    cvRankDataSource* mDataSource = nullptr;
    eng::TableView* mTable = nullptr;
};

class cvRankListLayerLoader : public kxScreenLoader<cvRankListLayer, cvRankListLayerLoader> {};
