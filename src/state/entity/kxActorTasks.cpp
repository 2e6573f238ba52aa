/*
 * Keeps the actor's task list in step with server messages and answers questions about it. Each
 * message entry is parsed into a fresh task and merged: an unknown id joins the list, while a
 * known one passes its progress to the held task, which may then leave the list as finished.
 * Lookups by id and the category filters accept a list that is still null. The filters judge a
 * task by its table record and build a new array per call.
 */
#include "state/entity/kxActor.h"

#include "base/table/TasklistTable_s.h"
#include "engine/Array.h"
#include "protos/CltTask.pb.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "state/entity/kxTask.h"

namespace {

constexpr eng::Array::KeyOf kTaskId = eng::keyOf<kxTask, &kxTask::getTaskId>;

// Task categories that stay in the list once their reward is taken:
// assistant tasks, achievements and other tasks.
bool keepsFinishedTask(const kxTask* task) {
    // Without a table record the answer is false, so such a task is dropped once it is finished.
    const TasklistTable_s* record = task->GetTaskLocalData();
    return record && record->type >= 3 && record->type <= 5;
}

// The category (`type`) and sub-type of a task's table record; 0 without one.
int categoryOf(const kxTask* task) {
    const TasklistTable_s* record = task->GetTaskLocalData();
    return record ? record->type : 0;
}

int subTypeOf(const kxTask* task) {
    const TasklistTable_s* record = task->GetTaskLocalData();
    return record ? record->sub_type : 0;
}

}  // namespace

void kxActor::AddTask(kxTask* task) {
    if (task) m_taskList->addObject(task);
}

void kxActor::CleanupTaskList() { m_taskList->removeAllObjects(); }

kxTask* kxActor::GetTaskById(int id) const {
    return m_taskList ? static_cast<kxTask*>(m_taskList->findByKey(kTaskId, id)) : nullptr;
}

bool kxActor::RemoveTaskById(int id) { return m_taskList && m_taskList->removeByKey(kTaskId, id); }

// True only when the id was already held, even if the held task is then removed; false for null or
// a newly added task. Callers use this to decide on a screen refresh.
bool kxActor::MergeTask(kxTask* task) {
    if (!task) return false;
    kxTask* existing = GetTaskById(task->getTaskId());
    if (!existing) {
        AddTask(task);
        return false;
    }
    // Progress is copied before the state is tested, so the merged state decides the removal.
    existing->CopyProgress(task);
    // The held task is the first of its id.
    if (!keepsFinishedTask(existing) && existing->getTaskState() == 4) RemoveTaskById(task->getTaskId());
    return true;
}

void kxActor::UpdateTask(kxTask* task) {
    if (MergeTask(task)) kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::CompletedTasks);
}

void kxActor::OnParseCltTaskUpdate(const cl::CltTaskUpdate& update) {
    bool merged = false;
    for (const cl::CltTaskData& data : update.data()) {
        kxTask* task = kxTask::Create();
        task->ParseCltTaskData(data);
        // MergeTask stands first because || would otherwise skip the call, and lose the entry,
        // once merged is true. Three entries with two known ids still give one refresh, after the
        // loop.
        merged = MergeTask(task) || merged;
    }
    if (merged) kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::CompletedTasks);
}

int kxActor::GetTaskStateByID(int id) const {
    kxTask* task = GetTaskById(id);
    return task ? task->getTaskState() : 0;
}

int kxActor::GetTaskStateById(int) const {
    return 0;
}

int kxActor::GetTaskDoTimesById(int id) const {
    kxTask* task = GetTaskById(id);
    return task ? task->getTaskDoTimes() : 0;
}

// This is the server's type, not the table category that the filters below use. An unknown id
// gives 0.
int kxActor::GetTaskTypeById(int id) const {
    kxTask* task = GetTaskById(id);
    return task ? static_cast<int>(task->getTaskServerType()) : 0;
}

void kxActor::ResetTraceId() {
    // With an empty list the old trace id stays.
    if (m_taskList && m_taskList->count() > 0) {
        m_traceTaskId = static_cast<kxTask*>(m_taskList->objectAtIndex(0))->getTaskId();
    }
}

// Keeps list order and returns an empty array, not null, when nothing fits. A task without a
// record is offered as (0, 0), which none of the filters below accepts.
eng::Array* kxActor::TasksWhere(const std::function<bool(int category, int subType)>& keep) const {
    eng::Array* found = eng::Array::create();
    if (!m_taskList) return found;
    for (eng::Ref* r : *m_taskList) {
        kxTask* task = static_cast<kxTask*>(r);
        if (keep(categoryOf(task), subTypeOf(task))) found->addObject(task);
    }
    return found;
}

eng::Array* kxActor::GetMTaskArray() const {
    return TasksWhere([](int category, int) { return category == 1 || category == 2; });
}

eng::Array* kxActor::GetAssistantArray(int subType) const {
    return TasksWhere([subType](int category, int sub) { return category == 3 && sub == subType; });
}

eng::Array* kxActor::GetChengjiuArray() const {
    return TasksWhere([](int category, int) { return category == 4; });
}

eng::Array* kxActor::GetChengjiuByType(int subType) const {
    return TasksWhere([subType](int category, int sub) { return category == 4 && sub == subType; });
}

eng::Array* kxActor::GetChengjiuToBigType() const {
    eng::Array* firsts = eng::Array::create();
    for (int subType = 1; subType <= 7; ++subType) {
        eng::Array* ofType = GetChengjiuByType(subType);
        // Sub-types without tasks are skipped, so a position is not a sub-type: with tasks only in
        // 2 and 5, the result has two entries.
        if (ofType->count() > 0) firsts->addObject(ofType->objectAtIndex(0));
    }
    return firsts;
}

eng::Array* kxActor::GetOtherTaskArray() const {
    return TasksWhere([](int category, int) { return category == 5; });
}

eng::Array* kxActor::GetSonOtherTaskBySubType(int subType) const {
    return TasksWhere([subType](int category, int sub) { return category == 5 && sub == subType; });
}
