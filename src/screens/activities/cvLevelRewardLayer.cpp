/*
 * Shows the level-reward tasks as a scrolling list and walks the tutorial through claiming one of
 * them. Loading the layout places the root, builds the table and has UpdataUI fetch the tasks and
 * reload it before the tutorial is joined. The table asks tableCellAtIndex for cells, which pass
 * their task to a cvLevelRewardLineLayer row, and the row's claim button then carries that task.
 * RowOfTask reads the button back, which is how GuideLoop finds the row to point at.
 */
#include "screens/activities/cvLevelRewardLayer.h"

#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/kxTask.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvLevelRewardLayer", cvLevelRewardLayerLoader)

namespace {

constexpr float kCellWidth = 1120.0f;
constexpr float kCellHeight = 200.0f;
constexpr int kGuideOpenTask = 108012;

enum {
    kStepClaim = 1003,
    kStepHome = 1004,
};

}  // namespace

cvLevelRewardLayer* cvLevelRewardLayer::create() { return cvTaskScreens::Create<cvLevelRewardLayer>(); }

cvLevelRewardLayer::cvLevelRewardLayer() : cvTaskGuideScreen(kClassName), cvTaskList(eng::Size(kCellWidth, kCellHeight)) {}

cvLevelRewardLayer::~cvLevelRewardLayer() {
    eng::releaseAndClear(mNodeScr);
    eng::releaseAndClear(mBtnClosed);
    eng::releaseAndClear(mTasks);
}

bool cvLevelRewardLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScr) || KX_BIND(name, node, mBtnClosed);
}

eng::MenuSelector cvLevelRewardLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvLevelRewardLayer::OnBtnClose);
    return nullptr;
}

void cvLevelRewardLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    // The table has to exist before UpdataUI reloads it, and the rows have to be filled before
    // JoinGuide, since the tutorial looks for a row by the task on its button.
    MakeList(mNodeScr);
    UpdataUI();
    JoinGuide();
}

void cvLevelRewardLayer::UpdataUI() {
    eng::assignRetained(mTasks, cvPlayerTasks::OtherTasks(kLevelRewardSubType));
    ReloadList(mTasks->count());
}

void cvLevelRewardLayer::OnBtnClose(eng::Ref*) {
    kxTaskLinksPort::CloseReward();
    removeFromParent();
}

eng::TableViewCell* cvLevelRewardLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = RowCell(table, idx, kRowClass, kRowTag);
    if (cvLevelRewardLineLayer* row = cvTaskScreens::RowIn<cvLevelRewardLineLayer>(cell, kRowTag)) {
        // Cells count upwards from the bottom, so the index is turned round: of 5 tasks, cell 4
        // takes 5 - 1 - 4 = 0, the first task. The idx < count test keeps the unsigned subtraction
        // from wrapping, also when mTasks is null and count is 0.
        const unsigned int count = mTasks ? mTasks->count() : 0;
        if (idx < count) row->ShowInfo(static_cast<kxTask*>(mTasks->objectAtIndex(count - 1 - idx)));
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

cvLevelRewardLineLayer* cvLevelRewardLayer::RowOfTask(int taskId) const {
    // A row whose button carries no task, as ShowInfo leaves it for an empty require, is passed
    // over.
    for (unsigned int i = 0; mTableView && i < mCellCount; ++i) {
        cvLevelRewardLineLayer* row =
            cvTaskScreens::RowIn<cvLevelRewardLineLayer>(mTableView->cellAtIndex(i), kRowTag);
        kxTask* task = row ? row->GetButtonTask() : nullptr;
        if (task && task->getTaskId() == taskId) return row;
    }
    return nullptr;
}

void cvLevelRewardLayer::GuideLoop(int step) {
    switch (step) {
        case GUIDE_STEP_OPENED:
            if (cvGuideProcessChecker::GetInst()->IsGuideTaskCurrent(kGuideOpenTask)) GuideLoop(GUIDE_STEP_DELAY);
            return;
        case GUIDE_STEP_DELAY:
            GuideLater(GUIDE_STEP_SHOW);
            return;
        case GUIDE_STEP_SHOW:
            if (cvLevelRewardLineLayer* row = RowOfTask(kGuideTaskId)) {
                // No selector is given for the tap, so the kStepClaim case makes the claim itself
                // by calling OnBtnReward with the row's button as sender.
                GuideManager::GetInst()->GreateGuide(this, row->mBtnReward, nullptr, kStepClaim);
            }
            return;
        case kStepClaim:
            if (cvLevelRewardLineLayer* row = RowOfTask(kGuideTaskId)) row->OnBtnReward(row->mBtnReward);
            if (mBtnClosed) {
                GuideManager::GetInst()->GreateGuide(this, mBtnClosed,
                                                     eng::menuSelector(&cvLevelRewardLayer::OnBtnClose), kStepHome);
            }
            return;
        case kStepHome:
            GuideManager::GetInst()->ExecuteGuide("cvBaseMainViewLayer", GUIDE_STEP_OPENED);
            return;
        default:
            return;
    }
}
