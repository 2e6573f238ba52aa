#pragma once
// A mini row of the first-generation pickers (icon, star level, level, name),
// and the table data source that lays four of them in a cell. Nothing creates
// either; the row exists through its loader, registered as "cvCardMiniLineLayer".
#include "engine/Ref.h"
#include "engine/TableView.h"
#include "ui/CallBackFuncModule.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class Sprite;
}
class InstanceLineoObject;

class cvCardMiniLineLayer : public kxCcbControl, public CallBackFuncModule {
public:
    static cvCardMiniLineLayer* create();
    ~cvCardMiniLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Keeps the line as the row's game object; the level text is its server id.
    void SetLineDataShow(InstanceLineoObject* line);
    // No effect.
    void SetCurSelectShow(bool selected);

    eng::Sprite* mIconHeader = nullptr;
    eng::Label* mTextStarLevel = nullptr;
    eng::Label* mTextLv = nullptr;
    eng::Label* mTextName = nullptr;

protected:
    cvCardMiniLineLayer() = default;
};

class cvOneLineCardMiniDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr const char* kRowLayout = "data/ccb/chongwu/hecheng/xuanzejiemian.ccbi";
    static constexpr float kCellWidth = 620.0f;
    static constexpr float kCellHeight = 155.0f;
    static constexpr int kRowTag = 10;  // + k: row k of a cell
    static constexpr int kRowsPerCell = 4;

    static cvOneLineCardMiniDataSource* create();
    ~cvOneLineCardMiniDataSource() override;

    eng::Array* getArrayList() const { return mArrayList; }
    void setArrayList(eng::Array* list);
    // The row shows the record at an index when it is a chapter line.
    void SetGridData(cvCardMiniLineLayer* row, int index);
    void SetGridSelected(eng::TableViewCell* cell, eng::Ref* record);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvOneLineCardMiniDataSource();

    eng::Array* mArrayList = nullptr;  // retained
};

class cvCardMiniLineLayerLoader : public kxScreenLoader<cvCardMiniLineLayer, cvCardMiniLineLayerLoader> {};
