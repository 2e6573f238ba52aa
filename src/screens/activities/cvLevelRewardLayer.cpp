#include "screens/activities/cvLevelRewardLayer.h"

#include "core/entity/kxTask.h"
#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/kxTaskLinksPort.h"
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

bool finished(int tag) { return cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(tag); }

}  // namespace

cvLevelRewardLayer* cvLevelRewardLayer::create() {
    cvLevelRewardLayer* screen = new cvLevelRewardLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvLevelRewardLayer::~cvLevelRewardLayer() {
    eng::releaseAndClear(mNodeScr);
    eng::releaseAndClear(mBtnClosed);
    eng::releaseAndClear(mTasks);
    eng::releaseAndClear(mTableView);
}

bool cvLevelRewardLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvLevelRewardLayer::removeFromParent() {
    retain();
    kxCcbControl::removeFromParent();
    GuideManager::GetInst()->ClearupRegisterGuide(kClassName);
    release();
}

bool cvLevelRewardLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND_MEMBER(name, "mNodeScr", node, mNodeScr) ||
           KX_BIND_MEMBER(name, "mBtnClosed", node, mBtnClosed);
}

eng::MenuSelector cvLevelRewardLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvLevelRewardLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvLevelRewardLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

void cvLevelRewardLayer::onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) {
    (void)node;
    (void)loader;
    SetToVisiblePos(mRootNode);
    eng::assignRetained(mTableView, cvTaskScreens::AddListTo(mNodeScr, this, this));
    UpdataUI();
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, GUIDE_STEP_OPENED);
}

void cvLevelRewardLayer::UpdataUI() {
    eng::assignRetained(mTasks, cvPlayerTasks::OtherTasks(kLevelRewardSubType));
    mCellCount = mTasks->count();
    if (mTableView) mTableView->reloadData();
}

void cvLevelRewardLayer::OnBtnClose(eng::Ref* sender) {
    (void)sender;
    kxTaskLinksPort::CloseReward();
    removeFromParent();
}

eng::Size cvLevelRewardLayer::tableCellSizeForIndex(eng::TableView* table, unsigned int idx) {
    (void)table;
    (void)idx;
    return eng::Size(kCellWidth, kCellHeight);
}

eng::TableViewCell* cvLevelRewardLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell =
        cvTaskScreens::CellWithRow(table, kRowClass, eng::Size(kCellWidth, kCellHeight), kRowTag);
    cell->setTag(static_cast<int>(idx));  // the row stays under its own tag
    if (cvLevelRewardLineLayer* row = cvTaskScreens::RowIn<cvLevelRewardLineLayer>(cell, kRowTag)) {
        const unsigned int count = mTasks ? mTasks->count() : 0;
        if (idx < count) row->ShowInfo(static_cast<kxTask*>(mTasks->objectAtIndex(count - 1 - idx)));
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

unsigned int cvLevelRewardLayer::numberOfCellsInTableView(eng::TableView* table) {
    (void)table;
    return mCellCount;
}

void cvLevelRewardLayer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    (void)table;
    (void)cell;
}

cvLevelRewardLineLayer* cvLevelRewardLayer::RowOfTask(int taskId) const {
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
            if (finished(GUIDE_TAG_ANY_ACTIVE) && !finished(kGuideOpenTask)) GuideLoop(GUIDE_STEP_DELAY);
            return;
        case GUIDE_STEP_DELAY:
            cvTaskScreens::GuideStepLater(mRootNode, this,
                                          eng::callfuncNDSelector(&cvLevelRewardLayer::GuidedelayTimeCallFun),
                                          GUIDE_STEP_SHOW);
            return;
        case GUIDE_STEP_SHOW:
            if (cvLevelRewardLineLayer* row = RowOfTask(kGuideTaskId)) {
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

void cvLevelRewardLayer::GuidedelayTimeCallFun(eng::Node* node, void* data) {
    (void)node;
    GuideLoop(cvTaskScreens::StepOf(data));
}

void cvLevelRewardLayer::GuideDialogCallFunc(eng::Node* node, void* data) {
    (void)node;
    GuideLoop(cvTaskScreens::StepOf(data));
}
