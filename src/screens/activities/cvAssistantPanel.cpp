/*
 * Shows the day's points, four reward chests and a scrolling list of tasks, and sends the claim
 * for a tapped chest. Loading the layout makes the list first, then draws points and rows from one
 * task query and the chests from another; both arrays are held so that table cells and taps can
 * read them later. A tap on a chest leaves its task id behind, which the reward popup looks up
 * afterwards. The first tab redraws this panel in place, while the other two open the helper
 * screen and close this one.
 */
#include "screens/activities/cvAssistantPanel.h"

#include <algorithm>
#include <cstdio>

#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/activities/cvAssistantPanelLine.h"
#include "screens/activities/cvSmallHelperLayer.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvAssistantPanel", cvAssistantPanelLoader)

namespace {

constexpr float kCellWidth = 550.0f;
constexpr float kCellHeight = 60.0f;
// Task state 3 lets a chest be claimed; in state 4 its mark stays on show but a tap sends nothing.
constexpr int kClaimableState = 3;
constexpr int kClaimedState = 4;

}  // namespace

void JumpToBattleAssistant(int zoneId) { cvTaskScreens::GoToBattle(zoneId); }

void JumpToPanelAssistant(int panel) { cvTaskScreens::OpenPanel(panel, cvTaskScreens::kAssistantPanels); }

cvAssistantPanel* cvAssistantPanel::create() { return cvTaskScreens::Create<cvAssistantPanel>(); }

cvAssistantPanel::cvAssistantPanel() : cvTaskList(eng::Size(kCellWidth, kCellHeight)) {}

// The two task arrays were retained through assignRetained, so they are let go here along with the
// bound nodes. The frame cache is shared, and the last line takes the sheet's frames out of it for
// everybody.
cvAssistantPanel::~cvAssistantPanel() {
    eng::releaseAndClear(mNodeAssScroll);
    eng::releaseAndClear(mNodePanelXZS);
    eng::releaseAndClear(mLabelTouchMask1);
    eng::releaseAndClear(mLabelTouchMask2);
    for (int k = 0; k < kChests; ++k) {
        eng::releaseAndClear(mBtnReward[k]);
        eng::releaseAndClear(mSprFinish[k]);
    }
    eng::releaseAndClear(mBtnSmallHelp);
    eng::releaseAndClear(mBtnZhiyin);
    eng::releaseAndClear(mBtnFAQ);
    eng::releaseAndClear(mBtnClosed);
    eng::releaseAndClear(mSprProgress);
    eng::releaseAndClear(mLabProgressNum);
    eng::releaseAndClear(mListTasks);
    eng::releaseAndClear(mChestTasks);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool cvAssistantPanel::init() {
    if (!kxCcbControl::init()) return false;
    // Without this the panel gets no touches, and onTouchEnded could not close it.
    setTouchEnabled(true);
    return true;
}

void cvAssistantPanel::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

bool cvAssistantPanel::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    static const char* const kRewards[kChests] = {"mBtnReward1", "mBtnReward2", "mBtnReward3", "mBtnReward4"};
    static const char* const kMarks[kChests] = {"mSprFinish1", "mSprFinish2", "mSprFinish3", "mSprFinish4"};
    // Array elements have no member name that could match the layout's numbered names, so the two
    // tables pair them by position: mBtnReward3 lands in mBtnReward[2].
    for (int k = 0; k < kChests; ++k) {
        if (KX_BIND_MEMBER(name, kRewards[k], node, mBtnReward[k]) || KX_BIND_MEMBER(name, kMarks[k], node, mSprFinish[k])) {
            return true;
        }
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeAssScroll) || KX_BIND(name, node, mNodePanelXZS) ||
           KX_BIND(name, node, mLabelTouchMask1) || KX_BIND(name, node, mLabelTouchMask2) ||
           KX_BIND(name, node, mBtnSmallHelp) || KX_BIND(name, node, mBtnZhiyin) || KX_BIND(name, node, mBtnFAQ) ||
           KX_BIND(name, node, mBtnClosed) || KX_BIND(name, node, mSprProgress) || KX_BIND(name, node, mLabProgressNum);
}

eng::MenuSelector cvAssistantPanel::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // Handlers are found by their text names, so a name changed here must change in the layout
    // too; an unknown one gives null.
    KX_MENU_SELECTOR(name, "OnBtnReward1", &cvAssistantPanel::OnBtnReward1);
    KX_MENU_SELECTOR(name, "OnBtnReward2", &cvAssistantPanel::OnBtnReward2);
    KX_MENU_SELECTOR(name, "OnBtnReward3", &cvAssistantPanel::OnBtnReward3);
    KX_MENU_SELECTOR(name, "OnBtnReward4", &cvAssistantPanel::OnBtnReward4);
    KX_MENU_SELECTOR(name, "OnBtnSmallHelp", &cvAssistantPanel::OnBtnSmallHelp);
    KX_MENU_SELECTOR(name, "OnBtnZhiyin", &cvAssistantPanel::OnBtnZhiyin);
    KX_MENU_SELECTOR(name, "OnBtnFAQ", &cvAssistantPanel::OnBtnFAQ);
    KX_MENU_SELECTOR(name, "OnBtnClosed", &cvAssistantPanel::OnBtnClosed);
    return nullptr;
}

eng::ControlSelector cvAssistantPanel::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvAssistantPanel::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvTaskScreens::SetButton(mBtnSmallHelp, false, false);
    // The table has to exist before CreateAssistantView, which reloads it.
    MakeList(mNodeAssScroll);
    CreateAssistantView();
    // CreateAssistantView returns early when there are no list tasks, so this call draws the
    // chests in that case too.
    ShowBtnState();
}

void cvAssistantPanel::CreateAssistantView() {
    // ShowBtnState shows marks but does not hide them, so a mark from an earlier state would stay
    // without this.
    for (eng::Sprite* mark : mSprFinish) {
        if (mark) mark->setVisible(false);
    }
    cvTaskScreens::SetButton(mBtnSmallHelp, false, true);
    cvTaskScreens::SetButton(mBtnZhiyin, true, false);
    cvTaskScreens::SetButton(mBtnFAQ, true, false);

    kxPlayer* player = cvPlayerTasks::Player();
    const int points = player ? player->getActivePoint() : 0;
    if (mLabProgressNum) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", points, kMaxPoints);
        mLabProgressNum->setString(text);
    }
    // The bar stops at full: points beyond the maximum do not stretch it.
    if (mSprProgress) {
        // The division is done in float: 150 points give 0.75 and 260 give 1.0, while the label
        // still reads 260/200.
        mSprProgress->setScaleX(std::min(1.0f, static_cast<float>(points) / static_cast<float>(kMaxPoints)));
    }

    eng::Array* tasks = cvPlayerTasks::AssistantTasks(kListSubType);
    if (tasks->count() == 0) return;
    // Held before the reload, since tableCellAtIndex takes its tasks from mListTasks whenever the
    // table asks for a cell.
    eng::assignRetained(mListTasks, tasks);
    ReloadList(tasks->count());
    ShowBtnState();
}

void cvAssistantPanel::ShowBtnState() {
    eng::assignRetained(mChestTasks, cvPlayerTasks::AssistantTasks(kChestSubType));
    // With fewer than four chest tasks the remaining buttons keep their look, and tasks beyond the
    // fourth are left out. Buttons and tasks are paired by position, so the order of the query
    // decides which chest is which.
    const unsigned int shown = std::min<unsigned int>(mChestTasks->count(), kChests);
    for (unsigned int k = 0; k < shown; ++k) {
        const int state = static_cast<kxTask*>(mChestTasks->objectAtIndex(k))->getTaskState();
        const bool claimable = state == kClaimableState;
        cvTaskScreens::SetButton(mBtnReward[k], claimable, !claimable);
        if ((claimable || state == kClaimedState) && mSprFinish[k]) mSprFinish[k]->setVisible(true);
    }
}

// Chest numbers start at 1 and array positions at 0, so chest 3 reads position 2. A number outside
// the array sets the remembered id to 0. A chest that is not claimable is still remembered, but no
// request goes out for it.
void cvAssistantPanel::ClaimChest(int k) {
    kxTask* chest = mChestTasks && k >= 1 && static_cast<unsigned int>(k) <= mChestTasks->count()
                        ? static_cast<kxTask*>(mChestTasks->objectAtIndex(static_cast<unsigned int>(k - 1)))
                        : nullptr;
    mLastChestId = chest ? chest->getTaskId() : 0;
    if (chest && chest->getTaskState() == kClaimableState) kxMainSys::OnRequestCltTaskQue(chest->getTaskId(), 0);
}

// Goes by id because ShowBtnState may have replaced the chest array since the tap.
void cvAssistantPanel::ShowRewardTip() {
    if (mLastChestId == 0) return;
    kxTaskLinksPort::Reward(cvPlayerTasks::TaskById(mLastChestId));
}

void cvAssistantPanel::OnBtnSmallHelp(eng::Ref*) {
    CreateAssistantView();
}

void cvAssistantPanel::OnBtnZhiyin(eng::Ref*) {
    cvTaskScreens::SetButton(mBtnSmallHelp, true, false);
    cvTaskScreens::SetButton(mBtnZhiyin, false, true);
    cvTaskScreens::SetButton(mBtnFAQ, true, false);
    OpenHelper(cvSmallHelperLayer::kGuidePage);
}

void cvAssistantPanel::OnBtnFAQ(eng::Ref*) {
    cvTaskScreens::SetButton(mBtnSmallHelp, true, false);
    cvTaskScreens::SetButton(mBtnZhiyin, true, false);
    cvTaskScreens::SetButton(mBtnFAQ, false, true);
    OpenHelper(cvSmallHelperLayer::kFaqPage);
}

// The page is set only if the opened screen has the expected type; the panel closes either way.
// Removal comes last, as it can drop the last reference to this object.
void cvAssistantPanel::OpenHelper(int page) {
    if (auto* helper = dynamic_cast<cvSmallHelperLayer*>(cvTaskScreens::Open("cvSmallHelperLayer"))) {
        helper->CreateHelpView(page);
    }
    removeFromParent();
}

void cvAssistantPanel::OnBtnClosed(eng::Ref*) {
    removeFromParent();
}

// Rows run backwards: with 5 tasks, cell 0 shows task 4 and cell 4 shows task 0. The test of idx
// against the count is needed because the unsigned subtraction would wrap to a huge index once idx
// reaches the count.
eng::TableViewCell* cvAssistantPanel::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = RowCell(table, idx, kRowClass, kRowTag);
    if (cvAssistantPanelLine* row = cvTaskScreens::RowIn<cvAssistantPanelLine>(cell, kRowTag)) {
        const unsigned int count = mListTasks ? mListTasks->count() : 0;
        if (idx < count) row->SetAssistantInfo(static_cast<kxTask*>(mListTasks->objectAtIndex(count - 1 - idx)));
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}
