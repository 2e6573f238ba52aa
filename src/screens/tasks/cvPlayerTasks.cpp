#include "screens/tasks/cvPlayerTasks.h"

#include "core/entity/kxPlayer.h"
#include "core/entity/kxTask.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/TasklistTable_s.h"
#include "engine/Array.h"

namespace {
constexpr int kAnySubType = -1;
}

kxPlayer* cvPlayerTasks::Player() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

eng::Array* cvPlayerTasks::MainTasks() { return Tasks(kMainType, kMainType2, kAnySubType); }

eng::Array* cvPlayerTasks::AssistantTasks(int subType) { return Tasks(kAssistantType, kAssistantType, subType); }

eng::Array* cvPlayerTasks::OtherTasks(int subType) { return Tasks(kOtherType, kOtherType, subType); }

kxTask* cvPlayerTasks::TaskById(int taskId) {
    kxPlayer* player = Player();
    return player ? player->GetTaskById(taskId) : nullptr;
}

eng::Array* cvPlayerTasks::Tasks(int type, int otherType, int subType) {
    eng::Array* found = eng::Array::create();
    kxPlayer* player = Player();
    eng::Array* all = player ? player->getTaskList() : nullptr;
    if (!all) return found;
    for (eng::Ref* r : *all) {
        kxTask* task = dynamic_cast<kxTask*>(r);
        const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
        if (!record || (record->type != type && record->type != otherType)) continue;
        if (subType != kAnySubType && record->sub_type != subType) continue;
        found->addObject(task);
    }
    return found;
}
