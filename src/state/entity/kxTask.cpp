/*
 * Fills a task from a server message together with its table record, and carries progress over
 * between task objects, with or without a refresh of the open view.
 */
#include "state/entity/kxTask.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "protos/CltTask.pb.h"
#include "state/entity/kxScreenRefreshPort.h"

kxTask* kxTask::Create() {
    kxTask* task = new kxTask;
    task->init();
    task->autorelease();
    return task;
}

// Array::create hands out an autoreleased array, so the task takes a reference of its own, given
// back in the destructor.
kxTask::kxTask() : m_bonusArray(eng::Array::create()) { m_bonusArray->retain(); }

kxTask::~kxTask() { eng::releaseAndClear(m_bonusArray); }

void kxTask::setBonusArray(eng::Array* bonuses) { eng::assignRetained(m_bonusArray, bonuses); }

bool kxTask::ParseCltTaskData(const cl::CltTaskData& data) {
    m_taskId = static_cast<int>(data.task_id());
    m_taskIsFinish = 1;
    m_taskDoTimes = static_cast<int>(data.count());
    m_taskState = static_cast<int>(data.state_flag());
    // The lookup result is dropped: an id the table lacks still parses and leaves m_record null.
    LoadTaskLocalData();
    return true;
}

bool kxTask::LoadTaskLocalData() {
    m_record = CXmlReader::GetInstance()->GetTasklistTable(m_taskId);
    return m_record != nullptr;
}

void kxTask::UpdateData(const kxTask* other) {
    if (!other) return;
    // Copied before the refresh, so that the check for completed tasks sees the new state.
    CopyProgress(other);
    kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::CompletedTasks);
}

void kxTask::CopyProgress(const kxTask* other) {
    if (!other) return;
    m_taskDoTimes = other->getTaskDoTimes();
    m_taskState = other->getTaskState();
}
