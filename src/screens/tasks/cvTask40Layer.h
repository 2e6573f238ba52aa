#pragma once
// The task list: the player's main tasks, one row each, ordered by state, with
// the reward claim of a completed task; a second tab (activities) is empty.
// Part of the tutorial under its class name.
#include <string>
#include <vector>

#include "screens/tasks/cvTaskList.h"
#include "screens/tasks/cvTaskGuideScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class MenuItemImage;
}  // namespace eng
class cvTask40LineLayer;
class kxTask;

class cvTask40Layer : public cvTaskGuideScreen,
                      public cvTaskList {
public:
    enum SELECT_TYPE { SELECT_TYPE_TASK = 0, SELECT_TYPE_ACTIVITY = 1 };

    static constexpr const char* kClassName = "cvTask40Layer";
    static constexpr const char* kRowClass = "cvTask40LineLayer";
    static constexpr int kRowTag = 10;
    static constexpr int kGuideCell = 1;  // the row the tutorial points at

    static cvTask40Layer* create();
    ~cvTask40Layer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    // Places the root, loads the icon sheets, makes the list of tab 0 and
    // joins the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Rebuilds the list of the current tab (after a successful claim).
    void UpdataUI();
    // Tab 0: the main tasks sorted by state; tab 1: no rows; any other tab
    // changes nothing.
    void createTaskListView(int tab);
    // The main tasks ordered by state, equal states in the player's order.
    void SortTask();
    // The sorted tasks (null before the first list).
    eng::Array* getTaskArrayIsCanShow() const { return mTaskArray; }
    int GetSelectType() const { return mSelectType; }

    void GuideLoop(int step) override;

    void OnBtnShowTask(eng::Ref* sender);
    void OnBtnShowhuod(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);

    // Table view: 666 by 149 cells, cell i showing sorted task i.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;

    // Whether a task's display condition lets a player of that level see it:
    // true for no condition or a first number other than 1; for 1, whether
    // the level reaches the second number (a condition without it: false).
    static bool IsTaskCanShowByLV(const std::vector<int>& condition, int level);

    eng::MenuItemImage* mBtnShowTask = nullptr;
    eng::MenuItemImage* mBtnShowhuod = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::Node* mNodeTaskScr = nullptr;

protected:
    friend class cvTaskScreens;
    cvTask40Layer();
    // The row of a cell in view, or null.
    cvTask40LineLayer* RowOfCell(unsigned int idx) const;

    int mSelectType = SELECT_TYPE_TASK;
    eng::Array* mTaskArray = nullptr;  // held
};

class cvTask40LayerLoader : public kxScreenLoader<cvTask40Layer, cvTask40LayerLoader> {};

// The list order: a's state below b's.
bool compByTaskState(const kxTask* a, const kxTask* b);
// Functions of the task screen that nothing calls.
// The zone's battle, or the toast of an empty formation.
void JumpToBattle(int zoneId);
// Opens panel 1 (spirit hall), 2 (furnace), 3 (arena) or 4 (shop); nothing otherwise.
void JumpToPanel(int panel);
// The UI text of role attribute tag + 1 (tags 0 to 17); "error " for any other tag.
std::string GetPlayerAttrLabelByTag(int tag);
