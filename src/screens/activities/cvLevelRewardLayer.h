#pragma once
// The level rewards: one row per level-reward task (other tasks of sub-type
// 2), first task on top, each claimable once the player has reached its
// level. Part of the tutorial under its class name.
#include "screens/tasks/cvTaskList.h"
#include "screens/tasks/cvTaskGuideScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class MenuItemImage;
}  // namespace eng
class cvLevelRewardLineLayer;

class cvLevelRewardLayer : public cvTaskGuideScreen,
                      public cvTaskList {
public:
    static constexpr const char* kClassName = "cvLevelRewardLayer";
    static constexpr const char* kRowClass = "cvLevelRewardLineLayer";
    static constexpr int kLevelRewardSubType = 2;
    static constexpr int kRowTag = 10;
    static constexpr int kGuideTaskId = 509001;

    static cvLevelRewardLayer* create();
    ~cvLevelRewardLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    // Places the root, makes the list and joins the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Reads the level-reward tasks again and reloads the list.
    void UpdataUI();
    // Closes the reward popup when it is open, then this screen.
    void OnBtnClose(eng::Ref* sender);
    eng::Array* GetTasks() const { return mTasks; }

    void GuideLoop(int step) override;

    // Table view: 1120 by 200 cells, cell i showing task (count - 1 - i).
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;

    eng::Node* mNodeScr = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;

protected:
    friend class cvTaskScreens;
    cvLevelRewardLayer();
    // The row in view whose claim button carries the task of that id, or null.
    cvLevelRewardLineLayer* RowOfTask(int taskId) const;

    eng::Array* mTasks = nullptr;  // held
};

class cvLevelRewardLayerLoader : public kxScreenLoader<cvLevelRewardLayer, cvLevelRewardLayerLoader> {};
