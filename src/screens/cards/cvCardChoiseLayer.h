#pragma once
// The first-generation list of all the player's pets: one large card face per
// pet in a table that scrolls sideways, in the order of the player's pet list
// when the screen opened; touching a card opens its detail screen.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvCardLineDataSource;

class cvCardChoiseLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static cvCardChoiseLayer* create();
    ~cvCardChoiseLayer() override;
    // The plain initialisation; the screen claims touches at priority 0.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Into the visible area; the horizontal table over its placeholder, filled.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // One record per pet of the logged-in player (none without a player), then a reload.
    void UpdateList();

    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    void OnBtnClose(eng::Ref* sender);
    void OnBtnSort(eng::Ref* sender);

    cvCardLineDataSource* GetDataSource() const { return mDataSource; }
    eng::TableView* GetTableView() const { return mTableView; }

    eng::Node* mNodeToScrollview = nullptr;
    eng::Node* mBtnClose = nullptr;
    eng::Node* mControlNode = nullptr;

protected:
    cvCardChoiseLayer() = default;

    cvCardLineDataSource* mDataSource = nullptr;  // owned
    eng::TableView* mTableView = nullptr;         // retained
};

class cvCardChoiseLayerLoader : public kxScreenLoader<cvCardChoiseLayer, cvCardChoiseLayerLoader> {};
