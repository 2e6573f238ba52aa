#pragma once
// The friend list: one row per friend of the logged-in player (a copy of the
// player's friend list, taken at load and at each refresh), two tab buttons
// that only change which of them looks selected, and the button that opens
// the friend finder. The table fills from the bottom, cell i showing friend
// i, so the last friend is on top. A touch that no button or the list takes
// closes the screen.
#include <vector>

#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItemImage;
}
class cvFriendItemLayer;

class cvChatLayer : public kxCcbControl, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 404.0f;
    static constexpr float kCellHeight = 141.0f;
    static constexpr int kRowTag = 10;  // the row in its cell
    // The friend screens' sprite sheet, dropped from the frame cache when the list goes.
    static constexpr const char* kSheet = "img/ui/haoyoujiemian40/haoyoujiemian40.plist";

    static cvChatLayer* create();
    ~cvChatLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the screen, copies the friend list and builds the table.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The "my friends" tab shown selected; the table over mNodeScroll, loaded.
    void CreateScrollView();
    // Copies the player's friend list again and reloads the rows.
    void RefreshFriendList();
    // Opens a private chat panel for the role beside the list; nothing when
    // it cannot be opened.
    void OpenPrivateLayer(int roleId);
    void OpenOperateList(int roleId);

    // The table's source and delegate.
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    // A queued cell or a new one holding a friend row; the row shows friend idx.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    virtual int getItemNum() const { return mItemNum; }
    virtual void setItemNum(int count) { mItemNum = count; }

    // The row shows the friend of the index, when there is one.
    void SetGridData(cvFriendItemLayer* row, unsigned int idx);
    // The friend row of a cell, or null.
    static cvFriendItemLayer* FindGridFromCell(eng::TableViewCell* cell);

    // A touch that reaches the screen closes it when it ends.
    void onTouchEnded(eng::Touch* touch) override;

    void OnBtnMyFriend(eng::Ref* sender);
    void OnBtnlatelyConnection(eng::Ref* sender);
    void OnBtnFind(eng::Ref* sender);

    const std::vector<int>& getFriendIds() const { return mFriendIds; }
    eng::TableView* getTableView() const { return mTableView; }

    eng::MenuItemImage* mBtnMyFriend = nullptr;
    eng::MenuItemImage* mBtnlatelyConnection = nullptr;
    eng::MenuItemImage* mBtnFind = nullptr;
    eng::Node* mNodeScroll = nullptr;

protected:
    cvChatLayer() = default;

    // The player's friend list (empty without a player) and its size.
    void CopyFriendList();

    std::vector<int> mFriendIds;
    int mItemNum = 0;
    eng::TableView* mTableView = nullptr;  // a child of mNodeScroll
};

class cvChatLayerLoader : public kxScreenLoader<cvChatLayer, cvChatLayerLoader> {};
