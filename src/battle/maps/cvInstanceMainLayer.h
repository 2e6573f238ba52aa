#pragma once
// An early chapter ("instance") list screen: a table of selectable lines
// with buttons to the formation screen and to the loading stage. Nothing
// opens it (no layout is registered for it).
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class InstanceLineoObject;
class cvOneLineDataSource;

class cvInstanceMainLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr int kPlaceholderLines = 6;

    static cvInstanceMainLayer* create();
    ~cvInstanceMainLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // A touched cell clears its lines' selection marks.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    // Every line shows its selection mark when its record is the selected one.
    void SelectOneLine(InstanceLineoObject* record);
    void UpdateScrollView() {}
    cvOneLineDataSource* GetDataSource() const { return mDataSource; }
    eng::TableView* GetTable() const { return mTable; }

    void OnBtnClose(eng::Ref* sender);
    void OnBtnLayout(eng::Ref* sender);
    void OnBtnBattle(eng::Ref* sender);
    void OnBtnXuan(eng::Ref*) {}
    void OnBtnDi(eng::Ref*) {}
    void OnbtnTian(eng::Ref*) {}

    eng::Node* mNodeToScrollview = nullptr;

protected:
    cvInstanceMainLayer() = default;

    cvOneLineDataSource* mDataSource = nullptr;  // owned
    eng::TableView* mTable = nullptr;
};

class cvInstanceMainLayerLoader : public kxScreenLoader<cvInstanceMainLayer, cvInstanceMainLayerLoader> {};
