#pragma once
// The assistant panel, the daily activity-points board: the points out of
// 200 with a bar, four reward chests that open as the points grow, and the
// day's assistant tasks with their go buttons. Its other two tabs open the
// small helper's guide and FAQ pages. A touch on the panel itself closes it.
#include "screens/tasks/cvTaskList.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class Layer;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvAssistantPanel : public kxCcbControl, public cvTaskList {
public:
    static constexpr int kMaxPoints = 200;
    static constexpr int kChests = 4;
    static constexpr int kListSubType = 1;
    static constexpr int kChestSubType = 2;
    static constexpr int kRowTag = 10;
    static constexpr const char* kRowClass = "cvAssistantPanelLine";
    static constexpr const char* kSheet = "img/ui/version40/xiangguanzhiying40/xiangguanzhiying40.plist";

    static cvAssistantPanel* create();
    ~cvAssistantPanel() override;
    bool init() override;
    // A touch that reaches the panel itself closes it.
    void onTouchEnded(eng::Touch* touch) override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Makes the list and draws points, list and chests.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The points, their bar (full at 200 and beyond), the tabs and the list.
    void CreateAssistantView();
    // The four chests from the chest tasks read again.
    void ShowBtnState();
    // Opens the reward popup of the chest tapped last (looked up now).
    void ShowRewardTip();
    void OnBtnReward1(eng::Ref*) { ClaimChest(1); }
    void OnBtnReward2(eng::Ref*) { ClaimChest(2); }
    void OnBtnReward3(eng::Ref*) { ClaimChest(3); }
    void OnBtnReward4(eng::Ref*) { ClaimChest(4); }
    void OnBtnSmallHelp(eng::Ref* sender);
    void OnBtnZhiyin(eng::Ref* sender);
    void OnBtnFAQ(eng::Ref* sender);
    void OnBtnClosed(eng::Ref* sender);

    // The id of the chest task tapped last (0 for none).
    int GetLastChestId() const { return mLastChestId; }
    eng::Array* GetListTasks() const { return mListTasks; }

    // Table view: 550 by 60 cells, cell i showing list task (count - 1 - i).
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;

    eng::Node* mNodeAssScroll = nullptr;
    eng::Node* mNodePanelXZS = nullptr;
    eng::Layer* mLabelTouchMask1 = nullptr;
    eng::Layer* mLabelTouchMask2 = nullptr;
    eng::MenuItemImage* mBtnReward[kChests] = {};
    eng::MenuItemImage* mBtnSmallHelp = nullptr;
    eng::MenuItemImage* mBtnZhiyin = nullptr;
    eng::MenuItemImage* mBtnFAQ = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;
    eng::Sprite* mSprProgress = nullptr;
    eng::Sprite* mSprFinish[kChests] = {};
    eng::Label* mLabProgressNum = nullptr;

protected:
    friend class cvTaskScreens;
    cvAssistantPanel();
    // Chest k (1 to 4) becomes the one tapped last; claimed when in state 3.
    void ClaimChest(int k);
    // Opens the small helper on page 0 (guides) or 1 (FAQ) and closes the panel.
    void OpenHelper(int page);

    eng::Array* mListTasks = nullptr;   // held
    eng::Array* mChestTasks = nullptr;  // held, read again by each ShowBtnState
    int mLastChestId = 0;
};

class cvAssistantPanelLoader : public kxScreenLoader<cvAssistantPanel, cvAssistantPanelLoader> {};

// The zone's battle, or the toast of an empty formation; the panel stays open.
void JumpToBattleAssistant(int zoneId);
// Opens panel 1 to 7 (spirit hall, furnace, arena, shop, trade market,
// tribute, inn); nothing otherwise.
void JumpToPanelAssistant(int panel);
