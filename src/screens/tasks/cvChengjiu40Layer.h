#pragma once
// The achievements: the player's achievement points, the categories that have
// achievements (the first of each category 1 to 7) on one side and the
// achievements of the selected category (1 at first) on the other, each with
// its progress, completed mark and claim button. A tap on a category lists
// its achievements; a successful claim's answer redraws the points and the
// list. It takes every touch and closes only by its button.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
}  // namespace eng
class cvChengjiuContentDataSource;
class cvChengjiuContentTableView;
class cvChengjiuNameDataSource;
class cvChengjiuNameTableView;

class cvChengjiu40Layer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static cvChengjiu40Layer* create();
    ~cvChengjiu40Layer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the screen, shows the points and builds both tables.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The category table over mNodeName; category 1's achievements in the
    // achievement table over mNodeContent.
    void CreateItemTableView();
    // The points and the selected category's achievements again.
    void UpdataUi();

    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    void OnBtnClose(eng::Ref* sender);

    int getSelectedCategory() const { return mSelectedCategory; }
    eng::Array* getCurrentList() const { return mCurrentList; }
    cvChengjiuNameTableView* getNameTable() const { return mNameTable; }
    cvChengjiuContentTableView* getContentTable() const { return mContentTable; }
    cvChengjiuContentDataSource* getContentSource() const { return mContentSource; }

    eng::Label* mLabChengJiuPoint = nullptr;
    eng::Node* mNodeName = nullptr;
    eng::Node* mNodeContent = nullptr;

protected:
    friend class cvTaskScreens;
    cvChengjiu40Layer() = default;

    void ShowPoints();
    // The player's achievements of the selected category become the current list.
    void FetchCurrentList();

    eng::Array* mCurrentList = nullptr;  // retained
    int mSelectedCategory = 1;
    cvChengjiuNameTableView* mNameTable = nullptr;  // a child of mNodeName
    cvChengjiuNameDataSource* mNameSource = nullptr;  // retained
    cvChengjiuContentTableView* mContentTable = nullptr;  // a child of mNodeContent
    cvChengjiuContentDataSource* mContentSource = nullptr;  // retained
};

class cvChengjiu40LayerLoader : public kxScreenLoader<cvChengjiu40Layer, cvChengjiu40LayerLoader> {};
