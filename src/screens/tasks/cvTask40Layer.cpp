/*
 * Runs the task list screen. Loading the layout brings in the icon sheets, makes the table, fills
 * it for the task tab and joins the tutorial. Each later refresh goes through createTaskListView,
 * which sorts the main tasks into mTaskArray and reloads the table; tableCellAtIndex then reads
 * that array by row number. GuideLoop is a state machine over tutorial steps: opening the screen
 * leads to the claim button of one row or to the close button, depending on which progress tags
 * are done.
 */
#include "screens/tasks/cvTask40Layer.h"

#include <algorithm>

#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTask40LineLayer.h"
#include "screens/tasks/cvTaskScreens.h"
#include "state/entity/kxTask.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUILayer.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvTask40Layer", cvTask40LayerLoader)

namespace {

constexpr float kCellWidth = 666.0f;
constexpr float kCellHeight = 149.0f;
constexpr const char* kDroppedSheet = "img/ui/renwuhuodongjiem40/renwuhuodongjiemian40.plist";
constexpr const char* kEquipmentIconSheet = "img/ui/version40/zhuangbeitubiao40/zhuangbeitubiao40.plist";
constexpr const char* kGoodsSheet = "img/ui/daoju/daoju40.plist";

// Tutorial steps of the screen.
enum {
    kStepClaim = 1003,
    kStepClose = 1004,
    kStepHome = 1005,
    kStepAfterLevelUp = 1006,
};
constexpr int kGuideFirstClaimTask = 108005;
constexpr int kGuideTasksFrom = 108011;
constexpr int kGuideTasksTo = 108016;

// Indexed directly by tag; GetPlayerAttrLabelByTag repeats the length 18 in its range check, so
// the two must change together.
const char* const kAttrKeys[18] = {
    "PLAYER_ATTR_LV",          "PLAYER_ATTR_EX",           "PLAYER_ATTR_MAXEX",
    "PLAYER_ATTR_TILI",        "PLAYER_ATTR_MAXTILI",      "PLAYER_ATTR_GOLD",
    "PLAYER_ATTR_FIRSTLOGIN",  "PLAYER_ATTR_CANGKUITEMSIZE", "PLAYER_ATTR_CANGKUEQUIPSIZE",
    "PLAYER_ATTR_CANGKUPETSIZE", "PLAYER_ATTR_SEX",        "PLAYER_ATTR_JOB",
    "PLAYER_ATTR_MONEY",       "PLAYER_ATTR_LING",         "PLAYER_ATTR_JIFEN",
    "PLAYER_ATTR_RONGYU",      "PLAYER_ATTR_ZHANDOU",      "PLAYER_ATTR_TIAOZHANNUM",
};

}  // namespace

// Compares with a strict less-than, as the sort requires, and reads both tasks without a null
// check.
bool compByTaskState(const kxTask* a, const kxTask* b) { return a->getTaskState() < b->getTaskState(); }

void JumpToBattle(int zoneId) { cvTaskScreens::GoToBattle(zoneId); }

void JumpToPanel(int panel) { cvTaskScreens::OpenPanel(panel, cvTaskScreens::kTaskPanels); }

std::string GetPlayerAttrLabelByTag(int tag) {
    if (tag < 0 || tag >= 18) return "error ";
    return UiText(kAttrKeys[tag]);
}

cvTask40Layer* cvTask40Layer::create() { return cvTaskScreens::Create<cvTask40Layer>(); }

cvTask40Layer::cvTask40Layer() : cvTaskGuideScreen(kClassName), cvTaskList(eng::Size(kCellWidth, kCellHeight)) {
    // The frame cache is shared, so the sheet's frames are gone for other users too until the
    // sheet is added again.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kDroppedSheet);
}

// The table view is not released here; the cvTaskList base does that in its own destructor.
cvTask40Layer::~cvTask40Layer() {
    eng::releaseAndClear(mBtnShowTask);
    eng::releaseAndClear(mBtnShowhuod);
    eng::releaseAndClear(mBtnClose);
    eng::releaseAndClear(mNodeTaskScr);
    eng::releaseAndClear(mTaskArray);
}

bool cvTask40Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeTaskScr) || KX_BIND(name, node, mBtnShowTask) ||
           KX_BIND(name, node, mBtnShowhuod) || KX_BIND(name, node, mBtnClose);
}

eng::MenuSelector cvTask40Layer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnShowTask", &cvTask40Layer::OnBtnShowTask);
    KX_MENU_SELECTOR(name, "OnBtnShowhuod", &cvTask40Layer::OnBtnShowhuod);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvTask40Layer::OnBtnClose);
    return nullptr;
}

void cvTask40Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The sheets are loaded ahead of the first list, so that the rows' reward icons can find their
    // frames by name.
    frames->addSpriteFramesWithFile(kEquipmentIconSheet);
    frames->addSpriteFramesWithFile(kGoodsSheet);
    cvLoadCardResource::LoadHeadResource();
    // Must come before the first fill, because ReloadList skips the reload while there is no
    // table.
    MakeList(mNodeTaskScr);
    createTaskListView(SELECT_TYPE_TASK);
    // createTaskListView leaves the tab buttons alone, so the opening tab gets its button state
    // here, the same that OnBtnShowTask gives it.
    cvTaskScreens::SetButton(mBtnShowTask, false, true);
    // Joining comes last because the guide's first step may lead to a row, and the rows must exist
    // by then.
    JoinGuide();
}

void cvTask40Layer::UpdataUI() { createTaskListView(mSelectType); }

void cvTask40Layer::createTaskListView(int tab) {
    if (tab == SELECT_TYPE_TASK) {
        // The tab is stored only in the two known branches, so UpdataUI repeats the last valid tab
        // even after a call with another number.
        mSelectType = tab;
        SortTask();
        ReloadList(mTaskArray->count());
    } else if (tab == SELECT_TYPE_ACTIVITY) {
        mSelectType = tab;
        // mTaskArray keeps its tasks here; the row count of 0 is what empties the list.
        ReloadList(0);
    }
}

void cvTask40Layer::SortTask() {
    eng::Array* tasks = cvPlayerTasks::MainTasks();
    std::vector<kxTask*> sorted;
    for (eng::Ref* r : *tasks) sorted.push_back(static_cast<kxTask*>(r));
    // Stable, so that tasks of one state keep the player's order.
    std::stable_sort(sorted.begin(), sorted.end(), compByTaskState);
    eng::Array* array = eng::Array::create();
    for (kxTask* task : sorted) array->addObject(task);
    // The new array is autoreleased and would not outlast the frame; the rows need it later,
    // whenever a cell scrolls into view.
    eng::assignRetained(mTaskArray, array);
}

eng::TableViewCell* cvTask40Layer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = RowCell(table, idx, kRowClass, kRowTag);
    if (cvTask40LineLayer* row = cvTaskScreens::RowIn<cvTask40LineLayer>(cell, kRowTag)) {
        // The index is checked against the array because the table's row count is kept separately,
        // in cvTaskList.
        if (mTaskArray && idx < mTaskArray->count()) row->ShowTask(static_cast<kxTask*>(mTaskArray->objectAtIndex(idx)));
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

void cvTask40Layer::OnBtnShowTask(eng::Ref*) {
    cvTaskScreens::SetButton(mBtnShowTask, false, true);
    cvTaskScreens::SetButton(mBtnShowhuod, true, false);
    createTaskListView(SELECT_TYPE_TASK);
}

void cvTask40Layer::OnBtnShowhuod(eng::Ref*) {
    cvTaskScreens::SetButton(mBtnShowhuod, false, true);
    cvTaskScreens::SetButton(mBtnShowTask, true, false);
    createTaskListView(SELECT_TYPE_ACTIVITY);
}

void cvTask40Layer::OnBtnClose(eng::Ref*) {
    // This reaches the override in cvTaskGuideScreen, which also takes the screen out of the
    // tutorial.
    removeFromParent();
}

bool cvTask40Layer::IsTaskCanShowByLV(const std::vector<int>& condition, int level) {
    // For example, {1, 20} hides the task at level 19 and shows it at level 20, {2, 20} shows it
    // at every level, and {1} alone hides it.
    if (condition.empty() || condition[0] != 1) return true;
    return condition.size() >= 2 && level >= condition[1];
}

cvTask40LineLayer* cvTask40Layer::RowOfCell(unsigned int idx) const {
    // Without a table, or with the cell out of view, RowIn is handed null; callers must check the
    // result.
    eng::TableViewCell* cell = mTableView ? mTableView->cellAtIndex(idx) : nullptr;
    return cvTaskScreens::RowIn<cvTask40LineLayer>(cell, kRowTag);
}

void cvTask40Layer::GuideLoop(int step) {
    switch (step) {
        case GUIDE_STEP_OPENED: {
            if (!GuideTagDone(GUIDE_TAG_ANY_ACTIVE)) return;
            // An unfinished first claim takes precedence over closing: the guide goes to the claim
            // button by way of the delay step.
            if (!GuideTagDone(kGuideFirstClaimTask)) {
                GuideLoop(GUIDE_STEP_DELAY);
                return;
            }
            // The first unfinished tag from 108011 to 108016 sends the player to the close button;
            // when all six are done, no guide is shown.
            for (int task = kGuideTasksFrom; task <= kGuideTasksTo; ++task) {
                if (!GuideTagDone(task)) {
                    GuideLoop(kStepClose);
                    return;
                }
            }
            return;
        }
        case GUIDE_STEP_DELAY:
            // GuideLater comes back into this function with GUIDE_STEP_SHOW once the wait is over.
            GuideLater(GUIDE_STEP_SHOW);
            return;
        case GUIDE_STEP_SHOW:
            // The row may be out of view or missing: then there is nothing to point at.
            if (cvTask40LineLayer* row = RowOfCell(kGuideCell)) {
                // No selector is passed for the claim button, because kStepClaim makes the claim
                // itself; the close button's guide passes OnBtnClose instead.
                if (row->mBtnAward) GuideManager::GetInst()->GreateGuide(this, row->mBtnAward, nullptr, kStepClaim);
            }
            return;
        case kStepClaim:
            // The row is looked up again instead of being remembered, since its cell may have left
            // the view since the guide was shown.
            if (cvTask40LineLayer* row = RowOfCell(kGuideCell)) row->OnBtnAward(row->mBtnAward);
            return;
        case kStepClose:
            if (mBtnClose) {
                GuideManager::GetInst()->GreateGuide(this, mBtnClose, eng::menuSelector(&cvTask40Layer::OnBtnClose),
                                                     kStepHome);
            }
            return;
        case kStepHome:
            // Hands the tutorial over to the main view, starting there at its opening step.
            GuideManager::GetInst()->ExecuteGuide("cvBaseMainViewLayer", GUIDE_STEP_OPENED);
            return;
        case kStepAfterLevelUp:
            if (GuideTagDone(GUIDE_TAG_ANY_ACTIVE)) GuideLoop(kStepClose);
            return;
        default:
            return;
    }
}
