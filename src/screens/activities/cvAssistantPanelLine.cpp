/*
 * Fills one task row and carries out its go button. The panel hands a task to SetAssistantInfo,
 * which draws it and stores the pointer on the button. A later tap reads it back from there,
 * checks the state the task has at that moment and follows its table link.
 */
#include "screens/activities/cvAssistantPanelLine.h"

#include <cstdio>

#include "base/table/TasklistTable_s.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/activities/cvAssistantPanel.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/cvTaskTexts.h"
#include "state/entity/kxTask.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvAssistantPanelLine", cvAssistantPanelLineLoader)

namespace {

void showNumber(eng::Label* label, int value) {
    if (!label) return;
    // Sixteen bytes hold any 32-bit number: at most 11 characters and the ending zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->setString(text);
}

}  // namespace

cvAssistantPanelLine* cvAssistantPanelLine::create() { return cvTaskScreens::Create<cvAssistantPanelLine>(); }

cvAssistantPanelLine::~cvAssistantPanelLine() {
    eng::releaseAndClear(mLabAssName);
    eng::releaseAndClear(mLabNum);
    eng::releaseAndClear(mLabAssNum);
    eng::releaseAndClear(mLabStated);
    eng::releaseAndClear(mLabStateing);
    eng::releaseAndClear(mBtnState);
}

bool cvAssistantPanelLine::init() { return kxCcbControl::init(); }

bool cvAssistantPanelLine::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabAssName) || KX_BIND(name, node, mLabNum) ||
           KX_BIND(name, node, mLabAssNum) || KX_BIND(name, node, mLabStated) || KX_BIND(name, node, mLabStateing) ||
           KX_BIND(name, node, mBtnState);
}

eng::MenuSelector cvAssistantPanelLine::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnState", &cvAssistantPanelLine::OnBtnState);
    return nullptr;
}

eng::ControlSelector cvAssistantPanelLine::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvAssistantPanelLine::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvAssistantPanelLine::SetAssistantInfo(kxTask* task) {
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    // Without a table record the row is left exactly as it was, the button's task included.
    if (!record) return;
    SetDataInfo(task);
    if (mLabAssName) mLabAssName->setString(record->name);
    const bool done = task->getTaskState() == 3 || task->getTaskState() == 4;
    if (mBtnState) mBtnState->setEnabled(!done);
    if (mLabStated) mLabStated->setVisible(done);
    if (mLabStateing) mLabStateing->setVisible(!done);
    showNumber(mLabNum, task->getTaskDoTimes());
    int points = 0;
    // If no count can be read from the bonus text, the points label keeps its text instead of
    // showing the starting 0.
    if (!record->bonus.empty() && cvTaskTexts::LastRewardCount(record->bonus, points)) showNumber(mLabAssNum, points);
}

void cvAssistantPanelLine::SetDataInfo(kxTask* task) {
    // This is a plain pointer without a reference: the task array held by the panel keeps the task
    // alive. OnBtnState casts it back to this same type.
    if (mBtnState) mBtnState->setUserData(task);
}

void cvAssistantPanelLine::OnBtnState(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    kxTask* task = button ? static_cast<kxTask*>(button->getUserData()) : nullptr;
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    // A record implies a task, so the state can be read without a second null test.
    if (!record || task->getTaskState() != kRunningState) return;
    const std::vector<std::vector<int>> link = cvTaskTexts::Pieces(record->link);
    // Both kinds need their argument: a link of one number leads nowhere.
    if (link.empty() || link[0].size() < 2) return;
    // Only the first piece of the link counts. The numbers 2 and 3 mean kind 2 with argument 3, so
    // the assistant panel closes and the arena opens; 1 and 3 lead to the battle of zone 3.
    const int kind = link[0][0];
    const int argument = link[0][1];
    if (kind == kGoBattle) {
        JumpToBattleAssistant(argument);
    } else if (kind == kGoPanel) {
        retain();  // closing the panel lets this row go
        if (cvAssistantPanel* panel = kxUIMgr::FindUI<cvAssistantPanel>()) panel->removeFromParent();
        JumpToPanelAssistant(argument);
        // Comes last, since it may destroy the row; no member may be used after it.
        release();
    }
}
