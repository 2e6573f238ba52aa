#pragma once
// One task of the player: its table id, progress and state, and the task-table
// record of its id.
#include "engine/Ref.h"
#include "svcommon/protos/sv_common_info.pb.h"

namespace cl {
class CltTaskData;
}
namespace eng {
class Array;
}
struct TasklistTable_s;

class kxTask : public eng::Ref {
public:
    // A new autoreleased task with the initial values.
    static kxTask* Create();

    virtual bool init() { return true; }
    virtual int getTaskId() const { return m_taskId; }
    virtual void setTaskId(int id) { m_taskId = id; }
    // The framework's task type (daily until the server says otherwise).
    virtual solvane::TaskType getTaskServerType() const { return m_taskServerType; }
    virtual void setTaskServerType(solvane::TaskType type) { m_taskServerType = type; }
    // Progress count.
    virtual int getTaskDoTimes() const { return m_taskDoTimes; }
    virtual void setTaskDoTimes(int times) { m_taskDoTimes = times; }
    // The reward units (kxTaskBonus).
    virtual eng::Array* getBonusArray() const { return m_bonusArray; }
    virtual void setBonusArray(eng::Array* bonuses);
    // 1 once the task has been parsed from a message.
    virtual int getTaskIsFinish() const { return m_taskIsFinish; }
    virtual void setTaskIsFinish(int finish) { m_taskIsFinish = finish; }
    // 1 not open, 2 open, 3 completed, 4 reward taken.
    virtual int getTaskState() const { return m_taskState; }
    virtual void setTaskState(int state) { m_taskState = state; }

    // Task id, progress and state of the message, the finish flag set; then
    // the table record. Always true.
    bool ParseCltTaskData(const cl::CltTaskData& data);
    // Looks the task-table record of the id up; whether it was found.
    bool LoadTaskLocalData();
    // The task-table record (its type is the task category), or null.
    const TasklistTable_s* GetTaskLocalData() const { return m_record; }
    // Takes over the other task's progress and state; then the open home
    // view checks for completed tasks.
    void UpdateData(const kxTask* other);
    // The same without the check, for a caller that checks once for many.
    void CopyProgress(const kxTask* other);

    ~kxTask() override;

protected:
    kxTask();

    int m_taskId = 0;
    solvane::TaskType m_taskServerType = solvane::kTaskTypeDaily;
    int m_taskDoTimes = 0;
    eng::Array* m_bonusArray = nullptr;
    int m_taskIsFinish = 0;
    int m_taskState = 2;
    const TasklistTable_s* m_record = nullptr;
};
