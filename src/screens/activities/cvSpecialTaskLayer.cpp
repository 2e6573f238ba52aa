/*
 * Shows the activities as rows and guides the tutorial to two taps, the start of the level-reward
 * row and the close button. Loading the layout takes the shared activity list, makes the table and
 * starts a timer that reloads it. ShowActivity works out a row's look anew at each reload, so rows
 * follow the clock without any event. Starts are handled by the static
 * cvSpecialTaskLineLayer::StartActivity, which closes this screen through OnClose.
 */
#include "screens/activities/cvSpecialTaskLayer.h"

#include "engine/Array.h"
#include "engine/MenuItem.h"
#include "screens/activities/ActivityInfo.h"
#include "screens/activities/cvSpecialTaskLineLayer.h"
#include "screens/activities/kxActivitySys.h"
#include "screens/tasks/cvTaskScreens.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvSpecialTaskLayer", cvSpecialTaskLayerLoader)

namespace {

constexpr float kCellWidth = 940.0f;
constexpr float kCellHeight = 160.0f;
constexpr int kGuideOpenTask = 108012;

// kStepStarted and kStepClosed have no case in GuideLoop and end in its default: the guide is
// given the tap's selector, which does the work.
enum {
    kStepStarted = 1003,
    kStepCloseDelay = 2000,
    kStepCloseShow = 2001,
    kStepClosed = 2002,
};

}  // namespace

cvSpecialTaskLayer* cvSpecialTaskLayer::create() { return cvTaskScreens::Create<cvSpecialTaskLayer>(); }

cvSpecialTaskLayer::cvSpecialTaskLayer() : cvTaskGuideScreen(kClassName), cvTaskList(eng::Size(kCellWidth, kCellHeight)) {}

cvSpecialTaskLayer::~cvSpecialTaskLayer() {
    eng::releaseAndClear(mNodePos);
    eng::releaseAndClear(mBtnClosed);
    eng::releaseAndClear(mActivities);
}

bool cvSpecialTaskLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodePos) || KX_BIND(name, node, mBtnClosed);
}

eng::MenuSelector cvSpecialTaskLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvSpecialTaskLayer::OnBtnClose);
    return nullptr;
}

void cvSpecialTaskLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    CreateScrView();
    schedule(eng::scheduleSelector(&cvSpecialTaskLayer::UpdateScr), kReloadInterval);
    JoinGuide();
}

void cvSpecialTaskLayer::CreateScrView() {
    if (!kxActivitySys::mActivityList) kxActivitySys::initActivityList();
    eng::assignRetained(mActivities, kxActivitySys::mActivityList);
    // The count is set before MakeList because nothing in this method reloads the table
    // afterwards.
    mCellCount = mActivities ? mActivities->count() : 0;
    MakeList(mNodePos);
}

void cvSpecialTaskLayer::UpdateScr(float) {
    // The count is left alone; the reload redraws rows so that an activity starting at 10:00 shows
    // as open by about 10:00:30.
    if (mTableView) mTableView->reloadData();
}

void cvSpecialTaskLayer::OnClose() { removeFromParent(); }

void cvSpecialTaskLayer::OnBtnClose(eng::Ref*) {
    OnClose();
}

void cvSpecialTaskLayer::OnBtnClickStart(eng::Ref* sender) { cvSpecialTaskLineLayer::StartActivity(sender); }

eng::TableViewCell* cvSpecialTaskLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = RowCell(table, idx, kRowClass, kRowTag);
    if (cvSpecialTaskLineLayer* row = cvTaskScreens::RowIn<cvSpecialTaskLineLayer>(cell, kRowTag)) {
        const unsigned int count = mActivities ? mActivities->count() : 0;
        // mCellCount dates from when the table was made, while count is read now from the shared
        // list, so idx has to fit both. Cells run from the bottom: of 8 activities, cell 7 takes 8
        // - 1 - 7 = 0, the first.
        if (idx < mCellCount && idx < count) {
            row->ShowActivity(static_cast<ActivityInfo*>(mActivities->objectAtIndex(count - 1 - idx)));
        }
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

void cvSpecialTaskLayer::GuideLoop(int step) {
    switch (step) {
        case GUIDE_STEP_OPENED:
            if (cvGuideProcessChecker::GetInst()->IsGuideTaskCurrent(kGuideOpenTask)) GuideLoop(GUIDE_STEP_DELAY);
            return;
        case GUIDE_STEP_DELAY:
            GuideLater(GUIDE_STEP_SHOW);
            return;
        case GUIDE_STEP_SHOW: {
            if (!mTableView) return;
            // The lowest end of the list, where the last activities are.
            mTableView->setContentOffset(mTableView->maxContainerOffset());
            // The offset is set before the search, as cellAtIndex finds cells in view. The row is
            // picked by the kind stored on its button, not by position, and the first match ends
            // the search.
            for (unsigned int i = 0; i < mCellCount; ++i) {
                auto* row = cvTaskScreens::RowIn<cvSpecialTaskLineLayer>(mTableView->cellAtIndex(i), kRowTag);
                if (!row || !row->mBtnStart ||
                    cvSpecialTaskLineLayer::KindOf(row->mBtnStart) != cvSpecialTaskLineLayer::KIND_LEVEL_REWARD) {
                    continue;
                }
                // The tap runs the start on this screen: the start reads only the button.
                GuideManager::GetInst()->GreateGuide(
                    this, row->mBtnStart, eng::menuSelector(&cvSpecialTaskLayer::OnBtnClickStart), kStepStarted);
                return;
            }
            return;
        }
        case kStepCloseDelay:
            GuideLater(kStepCloseShow);
            return;
        case kStepCloseShow:
            if (mBtnClosed) {
                GuideManager::GetInst()->GreateGuide(this, mBtnClosed,
                                                     eng::menuSelector(&cvSpecialTaskLayer::OnBtnClose), kStepClosed);
            }
            return;
        default:
            return;
    }
}
