/*
 * Draws one level-reward row and sends its claim. ShowInfo fills the labels, icon and button from
 * a task and its table record, then stores the task on the claim button through SetDataInfo.
 * OnBtnReward reads the task back from the button that was tapped, keeps its id in the static
 * lvTaskId and sends the request. ShowLvReward turns that id back into a task for the popup, so it
 * needs no row to be alive.
 */
#include "screens/activities/cvLevelRewardLineLayer.h"

#include "base/table/TasklistTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/cvTaskTexts.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/kxTask.h"

KX_REGISTER_LOADER("cvLevelRewardLineLayer", cvLevelRewardLineLayerLoader)

namespace {
constexpr size_t kLevelIndex = 1;  // the second number of a `require` entry
}

int cvLevelRewardLineLayer::lvTaskId = 0;

cvLevelRewardLineLayer* cvLevelRewardLineLayer::create() { return cvTaskScreens::Create<cvLevelRewardLineLayer>(); }

cvLevelRewardLineLayer::~cvLevelRewardLineLayer() {
    eng::releaseAndClear(mSprIcon);
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mLabContent);
    eng::releaseAndClear(mLabStateFinish);
    eng::releaseAndClear(mLabStateNoFinish);
    eng::releaseAndClear(mBtnReward);
    eng::releaseAndClear(mNodeScale);
}

bool cvLevelRewardLineLayer::init() { return kxCcbControl::init(); }

bool cvLevelRewardLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mLabName) ||
           KX_BIND(name, node, mLabContent) || KX_BIND(name, node, mLabStateFinish) ||
           KX_BIND(name, node, mLabStateNoFinish) || KX_BIND(name, node, mBtnReward) || KX_BIND(name, node, mNodeScale);
}

eng::MenuSelector cvLevelRewardLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnReward", &cvLevelRewardLineLayer::OnBtnReward);
    return nullptr;
}

eng::ControlSelector cvLevelRewardLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvLevelRewardLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // ShowInfo looks its icon up by frame name in the shared cache, so the sheet has to be loaded
    // before the first row is filled.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

void cvLevelRewardLineLayer::ShowInfo(kxTask* task) {
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    if (!record) return;
    if (mLabName) mLabName->setString(record->name);
    if (mLabContent) mLabContent->setString(record->description);
    if (mSprIcon) {
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(record->name_icon + ".png")) {
            mSprIcon->setDisplayFrame(frame);
        }
    }
    // State 3 enables the button and shows the level text, state 4 swaps that text for the claimed
    // label and disables the button, and other states show the level text with the button
    // disabled.
    const int state = task->getTaskState();
    if (mLabStateFinish) mLabStateFinish->setVisible(state == kClaimedState);
    if (mLabStateNoFinish) mLabStateNoFinish->setVisible(state != kClaimedState);
    if (mBtnReward) mBtnReward->setEnabled(state == kClaimableState);
    // With no requirement the button is given no task, so a tap returns early in OnBtnReward and
    // RowOfTask skips the row.
    if (record->require.empty()) {
        SetDataInfo(nullptr);
        return;
    }
    for (const std::vector<int>& piece : cvTaskTexts::Pieces(record->require)) {
        // An entry without its level shows nothing.
        if (piece.size() <= kLevelIndex || !mLabStateNoFinish) continue;
        // Entries write to the same label, so the last one with a level wins: with {1, 10} and {1,
        // 20} the text ends up with 20.
        mLabStateNoFinish->setString(cvTaskScreens::FormatNumber("HOW_MANY_LV_CAN_GET", piece[kLevelIndex]));
    }
    SetDataInfo(task);
}

void cvLevelRewardLineLayer::SetDataInfo(kxTask* task) {
    // The button holds a bare void pointer, and both readers cast it to kxTask without a check, so
    // nothing but a task or null may be stored here.
    if (mBtnReward) mBtnReward->setUserData(task);
}

kxTask* cvLevelRewardLineLayer::GetButtonTask() const {
    return mBtnReward ? static_cast<kxTask*>(mBtnReward->getUserData()) : nullptr;
}

void cvLevelRewardLineLayer::OnBtnReward(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    kxTask* task = button ? static_cast<kxTask*>(button->getUserData()) : nullptr;
    if (!task) return;
    lvTaskId = task->getTaskId();
    kxMainSys::OnRequestCltTaskQue(task->getTaskId(), 0);
}

void cvLevelRewardLineLayer::ShowLvReward() {
    if (lvTaskId == 0) return;
    kxTaskLinksPort::Reward(cvPlayerTasks::TaskById(lvTaskId));
}
